/*
 * Checks the area and perimeter sums of a space against plain polygon arithmetic, on 200 random
 * convex floor plans. Each round draws a plan, a wall height and four window ratios, builds a
 * one-space geometry from them and sums it. The totals of walls, orientations, floor and space
 * must then agree with values computed from the corner points.
 */
#include "simulation/project/geometry/building_geometry.h"

#include "geometry_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace
{

using Type = TOrvEnveloppeSurfaceType;

// A convex polygon, counter-clockwise, of 3 to 9 corners on a circle.
aTOrvxyzValues RandomConvexPolygon(std::mt19937& random)
{
    std::uniform_int_distribution<int> corners(3, 9);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * std::numbers::pi);
    std::uniform_real_distribution<double> radius(2.0, 40.0);
    std::uniform_real_distribution<double> centre(-100.0, 100.0);
    std::vector<double> angles(static_cast<std::size_t>(corners(random)));
    for (double& a : angles)
        a = angle(random);
    // Rising angles on one circle visit the corners counter-clockwise without crossing edges,
    // which makes the polygon convex.
    std::sort(angles.begin(), angles.end());
    const double r = radius(random);
    const double cx = centre(random);
    const double cy = centre(random);
    aTOrvxyzValues points;
    for (const double a : angles)
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a), 0.0});
    return points;
}

TEST(GeometryProperties, WallsFloorsAndOrientationsOfRandomConvexSpaces)
{
    // The fixed seed repeats the same plans on each run with the same standard library, so a
    // reported round can be found again.
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> height(2.0, 6.0);
    std::uniform_real_distribution<double> ratio(0.0, 0.9);
    for (int round = 0; round < 200; ++round) {
        const aTOrvxyzValues points = RandomConvexPolygon(random);
        TOrvCustomBuildingGeometry geometry;
        geometry.SetTypeOf(TOrvBuildingGeometryType::bgtRectangle);
        const double h = height(random);
        geometry.SetWallsHeight(h);
        for (int o = 1; o <= 4; ++o)
            geometry.SetWindowToWallRatio(o, ratio(random));
        TOrvGeometricSpace* space = geometry_fixture::AddSpace(geometry, 1, 1, points, {0, 0, 0}, {},
                                                               Type::estSoilFloor, Type::estRoof);
        geometry_fixture::SumAll(geometry);

        double perimeter = 0.0;
        // The modulo closes the ring: the last corner is measured to the first.
        for (std::size_t i = 0; i < points.size(); ++i)
            perimeter += DistanceXY(points[i], points[(i + 1) % points.size()]);
        double walls = 0.0;
        double byOrientation = 0.0;
        for (int o = 1; o <= 4; ++o)
            byOrientation += space->OutsideWallsArea(o);
        for (const TOrvCustomBuildingSurface* surface : space->Surfaces()) {
            if (!surface->IsWall())
                continue;
            // The window ratios vary, yet the sum is compared with perimeter times height, so a
            // wall's area here includes its windows.
            walls += surface->Area();
            // The four shares of a wall have to add up to one whole wall, or the areas by
            // orientation would lose or repeat part of it.
            double shares = 0.0;
            for (int o = 1; o <= 4; ++o)
                shares += surface->RatioDir(o);
            EXPECT_NEAR(shares, 1.0, 0.01) << "round " << round;
        }
        const double tolerance = 1e-9 * std::max(1.0, walls);
        EXPECT_NEAR(walls, perimeter * h, tolerance) << "round " << round;
        EXPECT_NEAR(byOrientation, walls, tolerance) << "round " << round;
        EXPECT_NEAR(space->Area(), PolygonAreaXY(points, true), 1e-9 * space->Area()) << "round " << round;
        const TOrvCustomBuildingSurface* floor = space->Surfaces().FindItem(Type::estSoilFloor, -1, -1, -1);
        ASSERT_NE(floor, nullptr);
        EXPECT_NEAR(floor->Area(), space->Area(), 1e-9 * space->Area()) << "round " << round;
        EXPECT_NEAR(floor->ExternalPerimeter(), perimeter, 1e-9 * perimeter) << "round " << round;
        EXPECT_TRUE(space->IsConvex()) << "round " << round;
    }
}

}  // namespace
