#pragma once

#include "document/programme/measure_conditions.h"

// The zone and HVAC-system answers of the measure conditions, read through
// the zone classes; the coefficient functions, the converters and the
// building-wide counts stay the stand-in's. A node that is not of a zone
// class (the classes not installed) gets the stand-in's answer.
class TOrvZoneMeasureServices : public IOrvMeasureServices
{
public:
    bool CanHoldChilledCounters(TXMLNode* Zone) override;
    bool CanHoldWalkInCoolers(TXMLNode* Zone) override;
    bool HasDisplayCasesOnSystem(TXMLNode* Block) override;
    bool HasWalkInsOnSystem(TXMLNode* Block) override;
    double GetTotalDisplayCaseLength(TXMLNode* Block) override;
    int GetServedZoneCount(TXMLNode* System) override;
    bool ServesZone(TXMLNode* System, TXMLNode* Excluded) override;
    TXMLNode* FindZoneByCVC(TXMLNode* Building, const QString& SystemId, const QString& ExcludedId) override;
};

// The one instance the program installs with SetMeasureServices.
TOrvZoneMeasureServices& ZoneMeasureServices();
