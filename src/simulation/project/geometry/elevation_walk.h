#pragma once

#include <vector>

class TOrvCustomBuildingSurface;

// A wall of an elevation: its range along the view, its distance from the
// far side, and whether a part of it is left to draw.
struct rSurf
{
    const TOrvCustomBuildingSurface* su = nullptr;
    double vmin = 0.0;
    double vmax = 0.0;
    double depth = 0.0;
    bool ok = false;
};

// A range of the view already covered by nearer walls.
struct rSide
{
    double vmin = 0.0;
    double vmax = 0.0;
    bool ok = false;
};

// Walks the walls, nearest first, cutting each to what the covered ranges
// leave of its ends and marking it ok when more than a hundredth is left;
// each visible wall then widens or joins the covered ranges it touches.
// A wall hidden only in its middle keeps both ends: one covered range
// per wall is looked at, for each of its ends.
void HideElevationWalls(std::vector<rSurf>& Walls);
