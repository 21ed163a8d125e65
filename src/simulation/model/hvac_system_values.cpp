// What an HVAC system derives from its parts and its building's loops.
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/thermal_space.h"

#include <algorithm>
#include <cmath>

namespace
{

// Limits are given to a tenth; a sum that lands on a tenth up to this much
// stays on it.
constexpr double TenthTolerance = 1e-9;

}  // namespace

// Asks for a loop that is both present and enabled; it does not look at whether a heating item
// uses it, which is what HasHotWaterHeating does.
bool TOrvHvacCustomSystem::HasHotWater() const
{
    const TOrvCustomWaterLoop* loop = FHeatingSystem->WaterLoop();
    return loop && loop->GetEnabled();
}

bool TOrvHvacCustomSystem::HasHotWaterHeating() const
{
    const TOrvHeatings& items = FHeatingSystem->Heatings();
    return std::any_of(items.begin(), items.end(), [](const TOrvCustomHeating* item) {
        // The humidifier is left out, so a system whose only hot water user is its humidifier does
        // not count as heated by hot water.
        return item->TypeOf() != TOrvHeatingItemType::hitHumidifier && item->Source().IsHotWater();
    });
}

bool TOrvHvacCustomSystem::HasInternalZones() const
{
    return std::any_of(FThermalSpaces.begin(), FThermalSpaces.end(),
                       [](const TOrvCustomThermalSpace* space) { return space->IsInternal(); });
}

// Passes the question to the part that would use the loop: heating for the hot loops, cooling for
// the chilled ones. The heat pump loop depends on the system alone and ignores Mode.
bool TOrvHvacCustomSystem::GetNeedWaterLoop(TOrvWaterLoopType LoopType, int Mode) const
{
    switch (LoopType) {
    case TOrvWaterLoopType::wltHot:
    case TOrvWaterLoopType::wltHotLT:
        return FHeatingSystem->GetNeedWaterLoop(LoopType, Mode);
    case TOrvWaterLoopType::wltChilled:
    case TOrvWaterLoopType::wltChilledDummy:
        return FCoolingSystem->GetNeedWaterLoop(LoopType, Mode);
    case TOrvWaterLoopType::wltHeatPump:
        return IsHP();
    default:
        return false;
    }
}

// Returns the first fuel source in the order supply heating, preheat, humidifier, or null when
// none burns fuel. With an electric supply and fuel in both other items, the preheat's source is
// returned. The pointer refers to a source inside the heating system and is not owned by the
// caller.
const TOrvCustomSource* TOrvHvacCustomSystem::CommonSource() const
{
    for (const TOrvCustomHeating* item :
         {static_cast<const TOrvCustomHeating*>(&FHeatingSystem->Ventilation()),
          static_cast<const TOrvCustomHeating*>(&FHeatingSystem->PreHeat()),
          static_cast<const TOrvCustomHeating*>(&FHeatingSystem->Humidifier())})
        if (item->Source().IsFuel())
            return &item->Source();
    return nullptr;
}

TOrvHeatingSource TOrvHvacCustomSystem::CommonSourceTypeOf() const
{
    const TOrvCustomSource* source = CommonSource();
    return source ? source->TypeOf() : TOrvHeatingSource::hsNone;
}

// An efficiency of 0 means that no common fuel source exists; callers that invert it have to allow
// for that.
double TOrvHvacCustomSystem::FuelEfficiency() const
{
    const TOrvCustomSource* source = CommonSource();
    return source ? source->FuelEfficiency() : 0;
}

// One loop is enough for variable control: it must have a variable speed drive and be needed by
// some system of the building. The building must exist, as it is dereferenced at once.
TOrvWaterPumpControlType TOrvHvacCustomSystem::WaterPumpControl() const
{
    const TOrvCustomWaterLoop* hot = FBuilding->HotWaterLoop();
    const TOrvHvacSystems& systems = FBuilding->HvacSystems();
    if (hot && hot->VariableSpeedDrive() && systems.NeedWaterLoop(TOrvWaterLoopType::wltHot))
        return TOrvWaterPumpControlType::wpcVariable;
    const TOrvCustomWaterLoop* chilled = FBuilding->ChilledWaterLoop();
    if (!chilled || !chilled->VariableSpeedDrive() || !systems.NeedWaterLoop(TOrvWaterLoopType::wltChilled))
        return TOrvWaterPumpControlType::wpcConstant;
    return TOrvWaterPumpControlType::wpcVariable;
}

// Combines two independent choices into 0 to 3: 1 for cooling with sub-type sys5, plus 2 for a hot
// water supply. Both together give 3, hot water alone 2.
int TOrvHvacCustomSystem::WaterControlType() const
{
    const int cooled = HasCooling() && FSubType == TOrvHvacSystemType::sys5 ? 1 : 0;
    return FHeatingSystem->Ventilation().Source().TypeOf() == TOrvHeatingSource::hsHotWater ? cooled + 2
                                                                                            : cooled;
}

TOrvZoneThermostatType TOrvHvacCustomSystem::GetThermostatType() const
{
    return HasBaseboardHeating() || !HasZoneHeat() ? TOrvZoneThermostatType::ztProportional
                                                   : TOrvZoneThermostatType::ztReserveAction;
}

// Only sys2 is corrected: cooling and a heat pump together give 0, just one of them 0.5, neither
// 1.
double TOrvHvacCustomSystem::SupplyCorrection() const
{
    if (FTypeOf != TOrvHvacSystemType::sys2)
        return 1;
    const bool cooling = HasCooling();
    const bool heatPump = FHeatingSystem->VentIsHeatPump();
    if (cooling && heatPump)
        return 0;
    return cooling || heatPump ? 0.5 : 1;
}

// The lowest supply air limit the chilled loop allows, rounded up to a tenth so that rounding
// never goes below it. A loop at 44 with margins of 10 and 1.23 gives 55.23, hence 55.3. Without a
// loop the cooling system's default applies.
double TOrvHvacCustomSystem::MinCoolingLimitTemp() const
{
    const TOrvCustomWaterLoop* loop = nullptr;
    if (GetNeedWaterLoop(TOrvWaterLoopType::wltChilled, 2))
        loop = FBuilding->ChilledWaterLoop();
    else if (GetNeedWaterLoop(TOrvWaterLoopType::wltChilledDummy, 2))
        loop = FBuilding->WaterLoops().FindLoop(TOrvWaterLoopType::wltChilledDummy);
    if (!loop)
        return FCoolingSystem->DefaultLimitTemp();
    const double limit = loop->Temperature() + loop->DeltaTlim() + FVentilationSystem.GetComputedDeltaT();
    // The tolerance is taken off after scaling to tenths, so a sum of 55.2 stored a hair too high
    // stays 55.2 instead of becoming 55.3.
    return std::ceil(limit * 10 - TenthTolerance) / 10;
}

// Mirror of MinCoolingLimitTemp: the margins are subtracted and the result is rounded down. A loop
// at 180 with margins of 20 and 1.23 gives 158.77, hence 158.7.
double TOrvHvacCustomSystem::MaxHeatingLimitTemp() const
{
    const TOrvCustomWaterLoop* loop =
        GetNeedWaterLoop(TOrvWaterLoopType::wltHot, 2) ? FBuilding->HotWaterLoop() : nullptr;
    if (!loop)
        return FHeatingSystem->DefaultLimitTemp();
    const double limit = loop->Temperature() - loop->DeltaTlim() - FVentilationSystem.GetComputedDeltaT();
    return std::floor(limit * 10 + TenthTolerance) / 10;
}

// Copies from this system into Dest. FName and FTypeOf are not copied here. With Links, Dest
// points to the same neighbouring systems, and the supplied ones are added to those it already
// lists; without it, Dest keeps its own links.
void TOrvHvacCustomSystem::Assign(TOrvHvacCustomSystem& Dest, bool Links) const
{
    Dest.FXMLID = FXMLID;
    if (Links) {
        Dest.FsysAirMakeUp = FsysAirMakeUp;
        for (TOrvHvacCustomSystem* system : FsysOutsideAirTo)
            Dest.FsysOutsideAirTo.Add(system);
    }
    FVentilationSystem.AssignTo(Dest.FVentilationSystem);
    FCoolingSystem->Assign(*Dest.FCoolingSystem);
    FHeatingSystem->Assign(*Dest.FHeatingSystem);
}
