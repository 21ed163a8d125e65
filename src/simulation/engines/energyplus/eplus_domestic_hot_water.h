#pragma once

#include "simulation/model/domestic_hot_water.h"

// The domestic hot water of an EnergyPlus building: temperatures in °C, the
// demand as a flow in m³/s and the tank as an hour of it.
class TOrvEplusDomesticHotWater : public TOrvCustomDomesticHotWater
{
public:
    using TOrvCustomDomesticHotWater::TOrvCustomDomesticHotWater;

    // The capacity over the water's heat per m³ and degree; 0 without a
    // temperature difference.
    double GetDemand() const override;
    double GetTankVolume() const override { return GetDemand() * 3600; }
    double GetTemperatureIn() const override;
    double GetTemperatureOut() const override;
};
