/*
 * Applies two late corrections to a building, using the flags gathered while its systems and zones
 * were built. Both depend on those flags being final: run too early, they could clear a loop or
 * change a humidifier that a later zone would have justified.
 */
#include "simulation/engines/builder/building_final_checks.h"

#include "simulation/engines/builder/build_flags.h"
#include "simulation/engines/builder/build_messages.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_heating.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/water_loops.h"

void CheckMixedLoop(TOrvCustomBuilding& Building, const TBuildFlags& Flags)
{
    auto* loop =
        dynamic_cast<TOrvHpWaterLoop*>(Building.WaterLoops().FindLoop(TOrvWaterLoopType::wltHeatPump));
    // Nothing to check when the building has no heat-pump loop, or the one found is of another
    // class.
    if (loop == nullptr)
        return;
    // An unused loop is cleared for any engine, so the geothermal error is raised just for a loop
    // in use.
    if (!Flags.HeatPumpLoopUsed)
        loop->SetCoolingLoopType(TOrvHeatRejectionType::hwltUndefined);
    else if (loop->CoolingLoopType() == TOrvHeatRejectionType::hwltGeothermic &&
             Flags.Engine == TOrvCalculationType::ctEPlus)
        Building.Errors().AddError(OrvBuildMessage::EplusMixedLoopWithHeatPumps, {}, QString());
}

void SwitchHotWaterHumidifiers(TOrvCustomBuilding& Building, const TBuildFlags& Flags)
{
    // The flag is still true only if no step found hot-water heating.
    if (!Flags.NoHotWaterHeating || Flags.Engine != TOrvCalculationType::ctDOE22)
        return;
    // The list does not own its systems, so they must still exist at this point.
    for (TOrvHvacCustomSystem* system : Flags.HotWaterHumidifierSystems) {
        system->HeatingSystem().Humidifier().Source().SetTypeOf(TOrvHeatingSource::hsElectricity);
        Building.Warnings().AddError(
            OrvBuildMessage::Doe22HumidifierToElectricity,
            {QStringLiteral("HvacSystemName=") + system->Name(), QStringLiteral("XMLID=") + system->XMLID()},
            QString());
    }
}
