#pragma once

#include "framework/base/sim_types.h"
#include "simulation/engines/builder/build_flags.h"

class TOrvCustomBuilding;
class TOrvHvacCustomSystem;
class TXMLCVC;

// The settings of a simulated system just made from a document system:
// cooling and heating coils, preheating, humidifier, supply, recovery,
// return and outside air, controls, limit temperatures and air mixing.
// Preheat is the item's preheating energy as converted for its kind.
void MapHvacSystemParts(TXMLCVC& Item, TOrvHeatingSource Preheat, TOrvHvacCustomSystem& System,
                        TOrvCustomBuilding& Building, TBuildFlags& Flags);
