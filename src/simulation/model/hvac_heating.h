#pragma once

#include "simulation/model/hvac_heating_items.h"
#include "simulation/model/hvac_spec.h"

// The heating of an HVAC system: its five heating items and the hot-water
// loop they use. It is enabled when one of its items is.
class TOrvHvacCustomHeatingSystem : public TOrvHvacCustomSpec
{
public:
    explicit TOrvHvacCustomHeatingSystem(TOrvHvacCustomSystem* System);

    TOrvHeatings& Heatings() { return FHeatings; }
    const TOrvHeatings& Heatings() const { return FHeatings; }
    TOrvVentilationHeating& Ventilation() const;
    TOrvTerminalHeating& Terminal() const;
    TOrvBaseBoardHeating& BaseBoard() const;
    TOrvPreHeating& PreHeat() const;
    TOrvHumidifyingSystem& Humidifier() const;

    // Its water loop is the hot-water, the low-temperature one.
    bool HasHotWater() const;
    bool HasHotLtWater() const;
    bool VentIsHeatPump() const;

    bool GetEnabled() const override { return FHeatings.IsValid(); }
    void Assign(TOrvHvacCustomSpec& Dest) const override;
    // The smaller of the limit and the set temperature.
    double GetSetTemp() const override;
    // A loop of hot water (or low-temperature hot water) when an enabled
    // item of that use takes its heat from it.
    bool GetNeedWaterLoop(TOrvWaterLoopType LoopType, int Mode) const override;
    // The hot-water loop it needs, else the low-temperature one, else the
    // undefined loop.
    TOrvCustomWaterLoop* GetWaterLoop() const override;
    // Zonal and dual-duct systems limit by the limit temperature.
    int GetLimitMode() const override;

    // The part-load curve of the common source, the part's keys, every
    // item (enabled or not), then the water loop's name.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;

private:
    TOrvHeatings FHeatings;
};
