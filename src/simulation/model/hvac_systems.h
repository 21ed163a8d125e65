#pragma once

#include "framework/base/sim_types.h"
#include "framework/model/orv_object_list_of.h"

#include <QString>

#include <array>

class TOrvCustomBuilding;
class TOrvHvacCustomSystem;

// HVAC systems, owned (the building's list) or viewed (the systems one
// system supplies with outside air), with their look-ups.
class TOrvHvacSystemItems : public TOrvObjectItemsOf<TOrvHvacCustomSystem>
{
public:
    TOrvCustomBuilding* Building() const { return FBuilding; }

    // Identifiers compared without regard to case, tags ("SYST-3") exactly.
    TOrvHvacCustomSystem* ItemByXMLID(const QString& XMLID) const;
    TOrvHvacCustomSystem* FindRefNo(int RefNo) const;
    TOrvHvacCustomSystem* FindHvacFromTag(const QString& Tag) const;
    // The sum of the systems' ventilation supplies.
    double Supply() const;
    // Some system asks to be sized by the engine.
    bool NeedAutoSizing() const;
    // Each multizone make-up air unit whose engine makes it a dummy space
    // writes that space's loads section "LOAD.Z3".
    void AddDummySpace();
    // Some system needs a chiller in either way.
    bool NeedChiller() const;
    // The area of the spaces served by the systems that need a loop of
    // that type in that use (0 spaces, 1 central, 2 either): a system's own
    // (not a make-up air unit's) and those of every system it supplies.
    double AreaWaterLoop(TOrvWaterLoopType LoopType, int Mode) const;
    bool NeedWaterLoop(TOrvWaterLoopType LoopType) const { return AreaWaterLoop(LoopType, 2) > 0; }
    // The heating capacities of the water-loop heat pumps.
    double HeatPumpCapacity() const;
    bool HasHotWaterHeating() const;
    bool HasCooling() const;
    // The spaces of some system need a cooling function.
    bool NeedCoolingFunction() const;
    // Some enabled system has an enabled humidifier of that source.
    bool HasHumidifier(TOrvHeatingSource Source) const;
    // The tags between blanks, a line break and 16 blanks before every
    // fourth system's (the fifth, the ninth...).
    QString ListTags() const;

protected:
    TOrvHvacSystemItems(TOwnership Ownership, TOrvCustomBuilding* Building);

private:
    TOrvCustomBuilding* FBuilding;
};

// The building's own systems. A removed system's number is never given
// again: a new system is numbered the count plus the removals.
class TOrvHvacSystems : public TOrvObjectListOf<TOrvHvacCustomSystem, TOrvHvacSystemItems>
{
public:
    static constexpr int MonthCount = 13;

    explicit TOrvHvacSystems(TOrvCustomBuilding* Building);

    int OfsNo() const { return FofsNo; }
    // Frees a system once its links are cleared, counting the removal.
    void Remove(TOrvHvacCustomSystem* System);
    void Delete(int Index);
    // Each system whose make-up air index names another system of the list
    // (at most 255) is supplied by it; a supplier's positive supply becomes 0.
    void LinkAirMakeUp();
    // The refrigeration and space-heating corrections of months 0 to 11
    // and of the year (12): the stored value and the systems' own.
    double GetCorrRefgKwh(int Month) const;
    void SetCorrRefgKwh(int Month, double Value) { FCorrRefgKwh.at(static_cast<size_t>(Month)) = Value; }
    double GetCorrSpaceHeat(int Month) const;
    void SetCorrSpaceHeat(int Month, double Value) { FCorrSpaceHeat.at(static_cast<size_t>(Month)) = Value; }

    // The systems part of the engine input: the always-on and always-off
    // schedules once, the water loops the systems need (DOE-2.2 writes
    // them with its plant), every enabled system, then the schedules and
    // curves they named.
    void Execute() override;
    // Every enabled system's share of the EnergyPlus expanded input.
    void ExecuteExpanded();
    // The loads of a dummy space for every multizone make-up air unit that
    // asks its engine for one: the tag of its first thermal space and the
    // name of its first building space.
    void AddDummySpace();
    // The auxiliary functions after the systems: the cooling function when
    // a space needs one, then per system the dehumidification of a pool by
    // outside air or the anti-fogging of refrigerated counters.
    void AddFunction();
    // The systems, then their totals.
    void Vlist(TOrvvarList& sl) override;

private:
    // The first system's cooling function set points, from a line of its
    // variable file.
    void ExecuteFunctionSetPoints();
    void ExecutePoolFunction(const TOrvHvacCustomSystem& System);
    void ExecuteAntiFoggingFunction(const TOrvHvacCustomSystem& System);

    int FofsNo = 0;
    std::array<double, MonthCount> FCorrRefgKwh{};
    std::array<double, MonthCount> FCorrSpaceHeat{};
};

// The systems one system supplies with outside air.
class TOrvHvacSystemsView : public TOrvObjectViewOf<TOrvHvacCustomSystem, TOrvHvacSystemItems>
{
public:
    explicit TOrvHvacSystemsView(TOrvCustomBuilding* Building);
};
