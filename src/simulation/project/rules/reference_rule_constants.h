#pragma once

#include "simulation/model/sim_enums.h"

#include <array>

namespace detail
{

// Converts a metric U-value of the reference tables into the engine's
// imperial conductance.
constexpr double SiFactor = 5.6782633411130639715;

// The orientations of a space's walls and windows, north to west.
constexpr std::array<TOrvOrientation, 4> WallOrientations{TOrvOrientation::oNorth, TOrvOrientation::oEast,
                                                          TOrvOrientation::oSouth, TOrvOrientation::oWest};

}  // namespace detail
