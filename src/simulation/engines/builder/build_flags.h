#pragma once

#include "framework/base/sim_types.h"

#include <vector>

class TOrvHvacCustomSystem;

// What one building's build keeps from step to step: fixed at entry, then
// set by the plant, system and zone steps and read by the final fixes.
struct TBuildFlags
{
    bool GeometryMode = false;
    bool NotDoe2 = false;
    TOrvCalculationType Engine = TOrvCalculationType::ctUndefined;
    // Cleared when a preheating or central heating source, a zone terminal
    // energy or a perimeter heating type is hot water.
    bool NoHotWaterHeating = true;
    // A zone got a water-loop heat pump.
    bool HeatPumpLoopUsed = false;
    // Systems whose humidifier takes hot water (not owned).
    std::vector<TOrvHvacCustomSystem*> HotWaterHumidifierSystems;
    // The plenum warning is given at most once per building.
    bool PlenumWarningGiven = false;
    int GeometryIndex = 0;
};
