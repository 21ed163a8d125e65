/*
 * Finds which part of each wall stays in sight by keeping a growing list of covered ranges; it
 * relies on the walls coming nearest first.
 */
#include "simulation/project/geometry/elevation_walk.h"

#include <cmath>

namespace
{

constexpr double Tolerance = 0.01;

bool Within(double v, const rSide& Side)
{
    return (v >= Side.vmin && v <= Side.vmax) || std::abs(v - Side.vmin) <= Tolerance ||
           std::abs(v - Side.vmax) <= Tolerance;
}

void Cover(std::vector<rSide>& Sides, double vmin, double vmax)
{
    rSide* right = nullptr;  // starts where the wall ends
    rSide* left = nullptr;   // ends where the wall starts
    for (rSide& side : Sides) {
        if (!side.ok)
            continue;
        if (!right && std::abs(side.vmin - vmax) <= Tolerance)
            right = &side;
        else if (!left && std::abs(side.vmax - vmin) <= Tolerance)
            left = &side;
    }
    // A wall that closes the gap between two ranges leaves one: with 0 to 2 and 5 to 8, a wall
    // from 2 to 5 makes 0 to 8 and switches the other off.
    if (right && left) {
        left->vmax = right->vmax;
        right->ok = false;
    } else if (right) {
        right->vmin = vmin;
    } else if (left) {
        left->vmax = vmax;
    } else {
        Sides.push_back({vmin, vmax, true});
    }
}

}  // namespace

void HideElevationWalls(std::vector<rSurf>& Walls)
{
    std::vector<rSide> sides;
    for (rSurf& wall : Walls) {
        for (const rSide& side : sides) {
            if (side.ok && Within(wall.vmin, side)) {
                wall.vmin = side.vmax;
                break;
            }
        }
        for (const rSide& side : sides) {
            if (side.ok && Within(wall.vmax, side)) {
                wall.vmax = side.vmin;
                break;
            }
        }
        // Behind a range 0 to 4, a wall from 1 to 3 has become 4 to 0, a negative width, and is
        // hidden.
        wall.ok = wall.vmax - wall.vmin > Tolerance;
        if (wall.ok)
            Cover(sides, wall.vmin, wall.vmax);
    }
}
