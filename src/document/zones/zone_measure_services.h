#pragma once

#include "document/programme/measure_conditions.h"

// The zone, HVAC-system and plant answers of the measure conditions, read
// through the zone classes; the coefficient functions and the converters
// stay the stand-in's. A node that is not of a zone
// class (the classes not installed) gets the stand-in's answer.
class TOrvZoneMeasureServices : public IOrvMeasureServices
{
public:
    bool CanHoldChilledCounters(TXMLNode* Zone) override;
    bool CanHoldWalkInCoolers(TXMLNode* Zone) override;
    bool HasDisplayCasesOnSystem(TXMLNode* Block) override;
    bool HasWalkInsOnSystem(TXMLNode* Block) override;
    double GetTotalDisplayCaseLength(TXMLNode* Block) override;
    int CountActiveBoilerGroups(TXMLNode* Building) override;
    int CountActiveChillerGroups(TXMLNode* Building) override;
    bool HasHeatPumpBoiler(TXMLNode* Building) override;
    bool HasHeatPumpTerminals(TXMLNode* Building) override;
    int GetServedZoneCount(TXMLNode* System) override;
    bool ServesZone(TXMLNode* System, TXMLNode* Excluded) override;
    TXMLNode* FindZoneByCVC(TXMLNode* Building, const QString& SystemId, const QString& ExcludedId) override;
};

// The one instance the program installs with SetMeasureServices.
TOrvZoneMeasureServices& ZoneMeasureServices();
