/*
 * Gives typed access to the heating items of an HVAC system and works out from their sources which
 * water loop the heating uses. The items live in one list and are looked up by kind at each call.
 * Questions about the loop go through GetNeedWaterLoop, whose Mode is the ordinal of a loop use: 0
 * in the spaces, 1 at the central unit, 2 for both.
 */
#include "simulation/model/hvac_heating.h"

#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_system.h"

#include <algorithm>

namespace
{

// Neither the lookup nor the cast is checked, so T must be the class the list makes for Type, and
// the item must exist.
template <class T> T& ItemOf(const TOrvHeatings& Heatings, TOrvHeatingItemType Type)
{
    // The list makes one item of each kind and keeps them.
    return static_cast<T&>(*Heatings.FindHeating(Type));
}

}  // namespace

TOrvHvacCustomHeatingSystem::TOrvHvacCustomHeatingSystem(TOrvHvacCustomSystem* System)
    : TOrvHvacCustomSpec(TOrvEnergyTransfertMode::etmHeating, System), FHeatings(this)
{
}

TOrvVentilationHeating& TOrvHvacCustomHeatingSystem::Ventilation() const
{
    return ItemOf<TOrvVentilationHeating>(FHeatings, TOrvHeatingItemType::hitVentilation);
}

TOrvTerminalHeating& TOrvHvacCustomHeatingSystem::Terminal() const
{
    return ItemOf<TOrvTerminalHeating>(FHeatings, TOrvHeatingItemType::hitZoneHeat);
}

TOrvBaseBoardHeating& TOrvHvacCustomHeatingSystem::BaseBoard() const
{
    return ItemOf<TOrvBaseBoardHeating>(FHeatings, TOrvHeatingItemType::hitBaseBoard);
}

TOrvPreHeating& TOrvHvacCustomHeatingSystem::PreHeat() const
{
    return ItemOf<TOrvPreHeating>(FHeatings, TOrvHeatingItemType::hitPreHeat);
}

TOrvHumidifyingSystem& TOrvHvacCustomHeatingSystem::Humidifier() const
{
    return ItemOf<TOrvHumidifyingSystem>(FHeatings, TOrvHeatingItemType::hitHumidifier);
}

// Tells which loop was chosen, not which sources are present: with both kinds of hot water needed,
// GetWaterLoop returns the hot loop and HasHotLtWater is false.
bool TOrvHvacCustomHeatingSystem::HasHotWater() const
{
    const TOrvCustomWaterLoop* loop = GetWaterLoop();
    return loop && loop->TypeOf() == TOrvWaterLoopType::wltHot;
}

bool TOrvHvacCustomHeatingSystem::HasHotLtWater() const
{
    const TOrvCustomWaterLoop* loop = GetWaterLoop();
    return loop && loop->TypeOf() == TOrvWaterLoopType::wltHotLT;
}

bool TOrvHvacCustomHeatingSystem::VentIsHeatPump() const
{
    return Ventilation().Source().TypeOf() == TOrvHeatingSource::hsHeatPump;
}

// A destination that is not a heating part receives only the common values.
void TOrvHvacCustomHeatingSystem::Assign(TOrvHvacCustomSpec& Dest) const
{
    TOrvHvacCustomSpec::Assign(Dest);
    if (auto* heating = dynamic_cast<TOrvHvacCustomHeatingSystem*>(&Dest))
        FHeatings.Assign(heating->FHeatings);
}

double TOrvHvacCustomHeatingSystem::GetSetTemp() const
{
    // The limit is a ceiling here, where for cooling it is a floor: a limit of 35 and a set
    // temperature of 40 give 35.
    return std::min(LimitTemp(), SetTemp());
}

bool TOrvHvacCustomHeatingSystem::GetNeedWaterLoop(TOrvWaterLoopType LoopType, int Mode) const
{
    if (Mode == 2)
        return TOrvHvacCustomSpec::GetNeedWaterLoop(LoopType, Mode);
    // Translates the loop into the source that draws on it; a loop that is neither of the two hot
    // ones gives hsNone.
    const TOrvHeatingSource source = LoopType == TOrvWaterLoopType::wltHot ? TOrvHeatingSource::hsHotWater
                                     : LoopType == TOrvWaterLoopType::wltHotLT
                                         ? TOrvHeatingSource::hsHotLtWater
                                         : TOrvHeatingSource::hsNone;
    // Without this exit, a question about the chilled loop could match an enabled item that has no
    // source.
    if (source == TOrvHeatingSource::hsNone)
        return false;
    // One matching item is enough. An enabled item on hot water at the central unit answers true
    // for wltHot with Mode 1, but does not count for Mode 0.
    return std::any_of(FHeatings.begin(), FHeatings.end(), [source, Mode](const TOrvCustomHeating* item) {
        return item->GetEnabled() && static_cast<int>(item->TypeOfLoop()) == Mode &&
               item->Source().TypeOf() == source;
    });
}

TOrvCustomWaterLoop* TOrvHvacCustomHeatingSystem::GetWaterLoop() const
{
    const TOrvCustomBuilding* building = HvacSystem()->Building();
    if (!building)
        return nullptr;
    // The hot loop is asked for first and so wins over the low-temperature one. A heating that
    // needs neither gets the undefined loop, so null for want of a building stays a separate case.
    if (GetNeedWaterLoop(TOrvWaterLoopType::wltHot, 2))
        return building->HotWaterLoop();
    if (GetNeedWaterLoop(TOrvWaterLoopType::wltHotLT, 2))
        return building->HotLtWaterLoop();
    return building->WaterLoops().FindLoop(TOrvWaterLoopType::wltUndefined);
}

int TOrvHvacCustomHeatingSystem::GetLimitMode() const
{
    const TOrvHvacCustomSystem& system = *HvacSystem();
    return system.sysZonal() || system.sysDualDuct() ? 0 : 1;
}
