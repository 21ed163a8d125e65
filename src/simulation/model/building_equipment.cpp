/*
 * Makes the building's pools, refrigerated counters, cold rooms and heat pumps, hands out new
 * ones, and checks or fills them from variable files. MakeEquipments has to run first, because the
 * other methods dereference the containers it creates. One full list owns the heat pumps, while
 * views sort the same units by type and mode through ViewIndex. A pool reads its values when it is
 * created, but counters and cold rooms wait for BuildRefrigerationFromVarFiles.
 */
#include "framework/base/string_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/heat_pumps.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/refrigeration_equipment.h"

namespace
{

constexpr int PoolSystemWarning = 200007;

// The views in their place: water-to-water heating and cooling,
// water-to-air heating and cooling, air-to-air.
size_t ViewIndex(TOrvHeatPumpType Type, TOrvEnergyTransfertMode Mode)
{
    // Anything other than cooling counts as heating, so an undefined mode lands in a heating view.
    const size_t mode = Mode == TOrvEnergyTransfertMode::etmCooling ? 1 : 0;
    switch (Type) {
    case TOrvHeatPumpType::hptWaterToWater:
        return mode;
    // Water-to-air cooling gives 2 + 1 = 3, just after its heating view at 2.
    case TOrvHeatPumpType::hptWaterToAir:
        return 2 + mode;
    case TOrvHeatPumpType::hptAirToAir:
        // The mode is ignored here: both modes of an air-to-air unit lead to the single view at 4.
        return 4;
    default:
        // Lies past the five places in use. Callers compare the index with the size of
        // FHeatPumpViews before they dereference a view.
        return 5;
    }
}

}  // namespace

void TOrvCustomBuilding::MakeEquipments()
{
    FPools = std::make_unique<TOrvPools>();
    FRefrigeratedCounters = std::make_unique<TOrvRefrigeratedCounters>();
    FColdRooms = std::make_unique<TOrvColdRooms>();
    FRefrigerationEquipments = std::make_unique<TOrvRefrigerationEquipmentsList>(this);
    // The combined list gets plain pointers; the counters and cold rooms stay owned by their own
    // members.
    FRefrigerationEquipments->Add(FRefrigeratedCounters.get());
    FRefrigerationEquipments->Add(FColdRooms.get());
    using H = TOrvHeatPumpType;
    using M = TOrvEnergyTransfertMode;
    FHeatPumps = std::make_unique<TOrvHeatPumpList>(this, M::etmHeating, H::hptUndefined);
    const std::pair<H, M> views[] = {{H::hptWaterToWater, M::etmHeating},
                                     {H::hptWaterToWater, M::etmCooling},
                                     {H::hptWaterToAir, M::etmHeating},
                                     {H::hptWaterToAir, M::etmCooling},
                                     {H::hptAirToAir, M::etmHeating}};
    // The views must exist before the first NewHeatPump call, which adds the new unit to its view.
    for (const auto& [type, mode] : views)
        FHeatPumpViews.at(ViewIndex(type, mode)) = std::make_unique<TOrvHeatPumpsView>(this, mode, type);
    // Each mode gets 5 water-to-water and 15 water-to-air units. With the air-to-air unit below,
    // the full list starts with 2 * 20 + 1 = 41.
    for (M mode : {M::etmHeating, M::etmCooling}) {
        for (int i = 0; i < 5; ++i)
            NewHeatPump(H::hptWaterToWater, mode);
        for (int i = 0; i < 15; ++i)
            NewHeatPump(H::hptWaterToAir, mode);
    }
    NewHeatPump(H::hptAirToAir, M::etmHeating);
}

TOrvHeatPumps& TOrvCustomBuilding::HeatPumps() const
{
    return *FHeatPumps;
}

TOrvHeatPumps& TOrvCustomBuilding::HeatPumps(TOrvHeatPumpType Type, TOrvEnergyTransfertMode Mode) const
{
    const size_t index = ViewIndex(Type, Mode);
    // A type without a view gets the full list, so the caller always has a list to work on.
    if (index < FHeatPumpViews.size())
        return *FHeatPumpViews.at(index);
    return *FHeatPumps;
}

TOrvHeatPump* TOrvCustomBuilding::NewHeatPump(TOrvHeatPumpType Type, TOrvEnergyTransfertMode Mode)
{
    // Ownership goes to the full list; Add returns the place from which GetItem fetches the plain
    // pointer again.
    TOrvHeatPump* unit =
        FHeatPumps->GetItem(FHeatPumps->Add(std::make_unique<TOrvHeatPump>(FHeatPumps.get(), Type, Mode)));
    const size_t index = ViewIndex(Type, Mode);
    if (index < FHeatPumpViews.size()) {
        TOrvHeatPumpsView& view = *FHeatPumpViews.at(index);
        // The number comes from the view's Add, not the full list's, so units are numbered within
        // their type and mode. A unit without a view keeps the number it was made with.
        unit->SetRefNo(view.Add(unit));
    }
    return unit;
}

TOrvPool* TOrvCustomBuilding::NewPool(TOrvCustomBuildingSpace* Space)
{
    TOrvPool* pool = FPools->GetItem(FPools->Add(std::make_unique<TOrvPool>(Space)));
    const TOrvvarFile* library = VarBuilding();
    if (library) {
        // The tag comes before each key: a pool tagged P1 would read P1MULT, P1RECVRY, P1DT and
        // P1DESIGN. Without a building variable file the pool keeps the values it was constructed
        // with.
        const QString p = pool->Tag();
        pool->SetMultFactor(library->GetVarF(p + QStringLiteral("MULT"), 0));
        pool->SetEfficiency(library->GetVarF(p + QStringLiteral("RECVRY"), 0));
        pool->SetDeltaT(library->GetVarF(p + QStringLiteral("DT"), 0));
        pool->SetDesignValue(library->GetVarF(p + QStringLiteral("DESIGN"), 0));
    }
    return pool;
}

TOrvRefrigeratedCounter* TOrvCustomBuilding::NewRefrigeratedCounter(TOrvCustomBuildingSpace* Space)
{
    return FRefrigeratedCounters->GetItem(
        FRefrigeratedCounters->Add(std::make_unique<TOrvRefrigeratedCounter>(Space)));
}

TOrvColdRoom* TOrvCustomBuilding::NewColdRoom(TOrvCustomBuildingSpace* Space)
{
    return FColdRooms->GetItem(FColdRooms->Add(std::make_unique<TOrvColdRoom>(Space)));
}

bool TOrvCustomBuilding::HasPools() const
{
    return FPools->Enabled();
}

bool TOrvCustomBuilding::HasRefrigeratedCounters() const
{
    return FRefrigeratedCounters->Enabled();
}

bool TOrvCustomBuilding::HasColdRooms() const
{
    return FColdRooms->Enabled();
}

bool TOrvCustomBuilding::HasWaterCooledRefrigeration() const
{
    return HasRefrigeration() &&
           (FRefrigeratedCounters->HasWaterCooledCondenser() || FColdRooms->HasWaterCooledCondenser());
}

void TOrvCustomBuilding::BuildRefrigerationFromVarFiles()
{
    // With no counter and no cold room the file is not read at all.
    if (FRefrigeratedCounters->Count() == 0 && FColdRooms->Count() == 0)
        return;
    // Both kinds of equipment load from this one list, whose file name carries the building's
    // Tag2.
    const TStringList list = ReadVarBuildList(QStringLiteral("varREFR") + Tag2() + QStringLiteral(".txt"),
                                              QStringLiteral("G.REFR"));
    for (TOrvRefrigeratedCounter* counter : *FRefrigeratedCounters)
        counter->LoadValues(list);
    for (TOrvColdRoom* room : *FColdRooms)
        room->LoadValues(list);
}

void TOrvCustomBuilding::ValidPoolSystem()
{
    if (!HasPools() || FPools->Count() == 0)
        return;
    // Only the first pool's space decides which HVAC system is checked. The count test above is
    // what makes item 0 available.
    const TOrvCustomBuildingSpace* space = FPools->GetItem(0)->BuildingSpace();
    TOrvHvacCustomSystem* system = space ? space->HvacSystem() : nullptr;
    if (!system)
        return;
    TOrvHvacVentilationSystem& ventilation = system->VentilationSystem();
    TOrvHvacVentilationOutsideAirSystem& outside = ventilation.OutsideAirSystem();
    // Nothing is reported when the system already has the four settings a pool calls for, so a
    // warning goes with a real change.
    if (!outside.CO2Sensor() && outside.Control() == TOrvOutsideAirControlType::oacFixed &&
        !ventilation.CentralizedControl() && !ventilation.SetPointReset())
        return;
    // Recorded as a warning, not an error: the settings are corrected just below and the run can
    // go on.
    FWarnings.AddError(
        PoolSystemWarning,
        {QStringLiteral("HvacSystemName=") + system->Name(), QStringLiteral("XMLID=") + system->XMLID()},
        system->XMLID());
    outside.SetCO2Sensor(false);
    ventilation.SetCentralizedControl(false);
    ventilation.SetSetPointReset(false);
    outside.SetControl(TOrvOutsideAirControlType::oacFixed);
}
