/*
 * Switches heating off for baseboard systems before the base class is asked, and derives the
 * supply temperature control number from the input-air mode.
 */
#include "simulation/engines/energyplus/eplus_hvac_heating.h"

#include "simulation/model/hvac_system.h"

bool TOrvEplusHvacHeatingSystem::GetEnabled() const
{
    // Without a system, the base class alone decides.
    if (HvacSystem() != nullptr && HvacSystem()->IsBaseBoard())
        return false;
    return TOrvHvacCustomHeatingSystem::GetEnabled();
}

int TOrvEplusHvacHeatingSystem::GetTemperatureControl() const
{
    const TOrvInputAirTemperatureMode mode = HvacSystem()->VentilationSystem().InputAirTemperatureMode();
    return mode == TOrvInputAirTemperatureMode::iatmSeason ? 4 : 1;
}
