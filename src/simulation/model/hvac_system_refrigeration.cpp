/*
 * Looks up the equipment a system serves and turns its simulated refrigeration results into energy
 * figures. Pools, refrigerated counters and cold rooms are found by searching the building's lists
 * for this system at each call, and a system without a building gets false, null or 0. The monthly
 * energy starts from the engine's defrost and total figures and corrects them for hot gas
 * defrosting. When the input is written, the same lists are asked to execute their items for this
 * system.
 */
#include "simulation/model/custom_building.h"
#include "simulation/model/heat_pumps.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/refrigeration_equipment.h"

bool TOrvHvacCustomSystem::HasPool() const
{
    return FBuilding && FBuilding->Pools().ItemBySystem(this) != nullptr;
}

bool TOrvHvacCustomSystem::HasPoolOA() const
{
    // HasPool comes first, so a system that serves no pool is false whatever its dehumidifier
    // type.
    return HasPool() &&
           FCoolingSystem->DehumidificationSystem().TypeOf() == TOrvDehumificatorType::dhtOutsideAir;
}

bool TOrvHvacCustomSystem::HasRefrigeratedCounter() const
{
    return FBuilding && FBuilding->RefrigeratedCounters().ItemBySystem(this) != nullptr;
}

bool TOrvHvacCustomSystem::HasColdRoom() const
{
    return FBuilding && FBuilding->ColdRooms().ItemBySystem(this) != nullptr;
}

// A counter takes precedence: the cold rooms are searched only when no counter belongs to this
// system. The result is null when neither does, so callers must test it.
TOrvCustomRefrigerationEquipment* TOrvHvacCustomSystem::RefrigerationEquipment() const
{
    if (!FBuilding)
        return nullptr;
    if (TOrvRefrigeratedCounter* counter = FBuilding->RefrigeratedCounters().ItemBySystem(this))
        return counter;
    return FBuilding->ColdRooms().ItemBySystem(this);
}

bool TOrvHvacCustomSystem::HasWaterCooledRefrigeration() const
{
    const TOrvCustomRefrigerationEquipment* equipment = RefrigerationEquipment();
    return equipment && equipment->TypeOfCondenser() == TOrvCondenserType::rctWaterCooled;
}

bool TOrvHvacCustomSystem::NeedAntiFoggingFunction() const
{
    // HasRefrigeratedCounter is false without a building, which is what lets the rest of the
    // method dereference FBuilding.
    if (!HasRefrigeratedCounter() || FBuilding->RefrigeratedCounters().Count() == 0)
        return false;
    return FBuilding->RefrigeratedCounters().GetItem(0)->AntiFogging() !=
           TOrvAntiFoggingControlType::raftNone;
}

TOrvHeatPump* TOrvHvacCustomSystem::HeatPump() const
{
    if (!FBuilding)
        return nullptr;
    const TOrvHeatPumps& units =
        FBuilding->HeatPumps(TOrvHeatPumpType::hptAirToAir, TOrvEnergyTransfertMode::etmHeating);
    return units.Count() > 0 ? units.GetItem(0) : nullptr;
}

// Kind selects the figure: 0 defrost, 1 total, 2 total corrected for hot gas, 3 the correction
// alone; other values give 0. GetCorrRefgKwh sums kind 3 over the systems.
double TOrvHvacCustomSystem::GetRefgEnergy(int Month, int Kind) const
{
    const TOrvCustomRefrigerationEquipment* equipment =
        HasRefrigeration() ? RefrigerationEquipment() : nullptr;
    if (!equipment)
        return 0;
    const double defrost = GetSimulatedRefgDefrostEnergy(Month);
    if (Kind == 0)
        return defrost;
    const double total = GetSimulatedRefgTotalEnergy(Month);
    if (Kind == 1)
        return total;
    double shares = 0;
    const TOrvTemperatureLevels& levels = equipment->TemperatureLevels();
    if (levels.GetHasHotGasDefrosting()) {
        // Hot gas defrosts with the compressor's heat: its share of the
        // defrost energy counts at the level's efficiency instead of in full.
        shares = -defrost;
        // With a defrost of 100, a level of ratio 0.6 without hot gas adds 60, and a hot gas level
        // of ratio 0.4 whose kBtuhPerW / eer is 0.25 adds 10. Shares end at -100 + 60 + 10 = -30,
        // so a total of 500 becomes 470.
        for (const TOrvCustomTemperatureLevel* level : levels) {
            double share = level->GetDefrostRatio() * defrost;
            if (level->Defrosting() == TOrvDefrostingType::rdftHotGas) {
                const double eer = level->GetEER();
                // An EER of 0 drops the level's share instead of dividing by zero.
                share *= eer != 0 ? kBtuhPerW / eer : 0;
            }
            shares += share;
        }
    }
    if (Kind == 2)
        return total + shares;
    return Kind == 3 ? shares : 0;
}

void TOrvHvacCustomSystem::ExecuteEquipment()
{
    // HeatPump returns null without a building, so this can run ahead of the building test.
    if (TOrvHeatPump* unit = HeatPump())
        unit->Execute();
    if (!FBuilding)
        return;
    FBuilding->Pools().ExecuteSystem(this);
    FBuilding->RefrigeratedCounters().ExecuteSystem(this);
    FBuilding->ColdRooms().ExecuteSystem(this);
}
