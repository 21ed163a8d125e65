#pragma once

#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "simulation/model/sim_enums.h"

#include <QStringList>

class TOrvCustomBuilding;
class TOrvHvacCustomSystem;
class TOrvSimulatedHvacSystems;

// What the engine results tell of one HVAC system after a run. The engine
// classes derive from it and answer its values; here every number is 0.
// Months run 0 to 11, 12 standing for the year. It is linked to the HVAC
// system whose results it holds, and the system to it; either may go first,
// the other forgets it.
class TOrvSimulatedHvacSystem : public TOrvObjectOfList
{
public:
    TOrvSimulatedHvacSystem(int cIdx, TOrvSimulatedHvacSystems* cSystems);
    ~TOrvSimulatedHvacSystem() override;

    TOrvSimulatedHvacSystems* Systems() const { return FSystems; }
    TOrvCustomBuilding* Building() const { return FBuilding; }
    // The linked system's name; empty while unlinked.
    QString Name() const { return FName; }
    TOrvHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    // Links both ways, after unlinking both from their former partners.
    void LinkTo(TOrvHvacCustomSystem* System);
    // Forgets the system without telling it (the system is going).
    void ForgetHvacSystem() { FHvacSystem = nullptr; }

    double VentilationFlow() const { return GetVentilationFlow(); }
    double VentilationReturnFlow() const { return GetVentilationReturnFlow(); }
    double DeservedArea() const { return GetDeservedArea(); }
    QString TypeOf() const { return GetTypeOf(); }
    double ExhaustAirFlow() const { return GetExhaustAirFlow(); }
    double OutsideAirRatio() const { return GetOutsideAirRatio(); }
    double MaxPeople() const { return GetMaxPeople(); }
    double FanValue() const { return GetFanValue(); }

    // A system summary item of a month; a system hourly item of a month.
    virtual double GetSsbValue(int Item, int Month) const;
    virtual double GetSshValue(int Item, int Month) const;
    virtual double GetDeservedArea() const { return 0; }
    virtual double GetRefgDefrostEnergy(int Month) const;
    virtual double GetRefgTotalEnergy(int Month) const;
    // The yearly value of a summary item.
    virtual double GetSsbTotal(int Item) const { return GetSsbValue(Item, 12); }
    virtual double GetExhaustAirFlow() const { return 0; }
    virtual double GetFanValue() const { return 0; }
    virtual double GetMaxPeople() const { return 0; }
    virtual double GetOutsideAirRatio() const { return 0; }
    virtual QString GetTypeOf() const { return QString(); }
    virtual double GetUnitLoad(TOrvEnergyTransfertMode Mode) const;
    virtual double GetHCcapacity(TOrvEnergyTransfertMode Mode) const;
    virtual double GetDesignHCcapacity(TOrvEnergyTransfertMode Mode) const;
    virtual double GetVentilationFlow() const = 0;
    virtual double GetVentilationReturnFlow() const = 0;
    // Under its tag: its flows, area and yearly refrigeration, then each
    // mode's loads and capacities.
    void Vlist(TOrvvarList& sl) override;

private:
    TOrvCustomBuilding* FBuilding;
    TOrvSimulatedHvacSystems* FSystems;
    QString FName;
    TOrvHvacCustomSystem* FHvacSystem = nullptr;
};

// The building's simulated systems, one per system name the engine results
// hold; the engine reader sets the names.
class TOrvSimulatedHvacSystems : public TOrvObjectListOf<TOrvSimulatedHvacSystem>
{
public:
    explicit TOrvSimulatedHvacSystems(TOrvCustomBuilding* cBuilding);

    TOrvCustomBuilding* Building() const { return FBuilding; }
    const QStringList& Names() const { return FNames; }
    int NumberOf() const { return FNumberOf; }
    // The names found in the results, in their order.
    void SetNames(const QStringList& Value);
    // Makes the simulated systems again, one of the calculation's engine
    // class per name, each linked to the first HVAC system whose tag is the
    // name, or whose first thermal space's systems tag is; a name matching
    // no system stays unlinked. Nothing without HVAC systems.
    void Execute() override;

private:
    TOrvCustomBuilding* FBuilding;
    int FNumberOf = 0;
    QStringList FNames;
};
