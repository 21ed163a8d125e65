#pragma once

#include "simulation/project/geometry/polygon_routines.h"

#include <cmath>
#include <numbers>

namespace bench_support
{

// A star-shaped outline of Count points, counter-clockwise, whose segments
// run in every direction.
inline aTOrvxyzValues StarOutline(int Count)
{
    aTOrvxyzValues points;
    for (int i = 0; i < Count; ++i) {
        const double angle = 2 * std::numbers::pi * i / Count;
        const double radius = 50.0 + 10.0 * std::sin(7 * angle);
        points.push_back({radius * std::cos(angle), radius * std::sin(angle), 0.0});
    }
    return points;
}

}  // namespace bench_support
