#pragma once

#include "simulation/model/hvac_cooling.h"

// The cooling part of an EnergyPlus system: its supply temperature control,
// and the chilled-water or dummy loop its chillers need.
class TOrvEplusHvacCoolingSystem : public TOrvHvacCustomCoolingSystem
{
public:
    using TOrvHvacCustomCoolingSystem::TOrvHvacCustomCoolingSystem;

    // 4 (reset) by season, 3 (warmest) by the spaces, else 1 (constant).
    int GetTemperatureControl() const override;
    // The system needs a chiller of that use: the chilled-water loop when it
    // cools, any other loop when it does not.
    bool GetNeedWaterLoop(TOrvWaterLoopType LoopType, int Mode) const override;
};
