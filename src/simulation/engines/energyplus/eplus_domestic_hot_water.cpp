#include "simulation/engines/energyplus/eplus_domestic_hot_water.h"

#include "framework/base/unit_conversion.h"

namespace
{

// J per m³ of water and kelvin, as the engine's demand takes it.
constexpr double WaterHeatPerCubicMetre = 4180000;

}  // namespace

double TOrvEplusDomesticHotWater::GetDemand() const
{
    const double delta = DeltaT();
    return delta == 0 ? 0 : Capacity() / (delta * WaterHeatPerCubicMetre);
}

double TOrvEplusDomesticHotWater::GetTemperatureIn() const
{
    return FahrenheitToCelsius(TOrvCustomDomesticHotWater::GetTemperatureIn());
}

double TOrvEplusDomesticHotWater::GetTemperatureOut() const
{
    return FahrenheitToCelsius(TOrvCustomDomesticHotWater::GetTemperatureOut());
}
