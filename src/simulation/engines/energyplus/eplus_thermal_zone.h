#pragma once

#include "simulation/model/thermal_zone.h"

// A thermal zone of an EnergyPlus building space.
class TOrvEplusThermalZone : public TOrvCustomThermalZone
{
public:
    using TOrvCustomThermalZone::TOrvCustomThermalZone;
};
