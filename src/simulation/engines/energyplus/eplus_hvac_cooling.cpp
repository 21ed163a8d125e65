/*
 * Picks the supply temperature control number from the system's input-air mode, and matches a
 * water loop type against the system's chiller need and cooling.
 */
#include "simulation/engines/energyplus/eplus_hvac_cooling.h"

#include "simulation/model/hvac_system.h"

int TOrvEplusHvacCoolingSystem::GetTemperatureControl() const
{
    switch (HvacSystem()->VentilationSystem().InputAirTemperatureMode()) {
    case TOrvInputAirTemperatureMode::iatmSeason:
        return 4;
    case TOrvInputAirTemperatureMode::iatmSpaces:
        return 3;
    default:
        return 1;
    }
}

bool TOrvEplusHvacCoolingSystem::GetNeedWaterLoop(TOrvWaterLoopType LoopType, int Mode) const
{
    const TOrvHvacCustomSystem* system = HvacSystem();
    // A part without a system needs no loop, and neither does a system without a chiller for this
    // mode.
    if (system == nullptr || !system->NeedChiller(Mode))
        return false;
    const bool cools = system->HasCooling();
    return LoopType == TOrvWaterLoopType::wltChilled ? cools : !cools;
}
