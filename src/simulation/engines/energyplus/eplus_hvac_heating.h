#pragma once

#include "simulation/model/hvac_heating.h"

// The heating part of an EnergyPlus system: baseboard systems leave their
// heating to the zones, and the supply temperature follows the season or
// stays constant.
class TOrvEplusHvacHeatingSystem : public TOrvHvacCustomHeatingSystem
{
public:
    using TOrvHvacCustomHeatingSystem::TOrvHvacCustomHeatingSystem;

    // Never for a baseboard system, else when one of its items is.
    bool GetEnabled() const override;
    // 4 (reset) when the input-air temperature follows the season, else 1.
    int GetTemperatureControl() const override;
};
