/*
 * Checks the plane and rotation routines for polygons, first on small cases with known results and
 * then on random shapes. The small cases sit in tables of named values compared within 1e-9, many
 * of them at a tolerance limit or with empty input. The random test draws polygons of up to 1000
 * points and checks what has to survive reversing, turning, restarting and chaining: area,
 * perimeter and order. A counter-clockwise polygon has a positive area, and compass angles run
 * clockwise from north.
 */
#include "simulation/project/geometry/polygon_routines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <random>

namespace
{

const aTOrvxyzValues UnitSquare{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

// Works on a copy, and the last point becomes the first, unlike ReverseKeepFirst, which leaves the
// first in place.
aTOrvxyzValues Reversed(aTOrvxyzValues points)
{
    std::reverse(points.begin(), points.end());
    return points;
}

double Perimeter(const aTOrvxyzValues& points)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i)
        sum += DistanceXY(points[i], points[(i + 1) % points.size()]);
    return sum;
}

void ExpectPoint(const rTOrvxyzValues& actual, const rTOrvxyzValues& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
}

}  // namespace

TEST(PolygonRoutines, ValuesOfSmallCases)
{
    // Directions are measured from the origin, so b alone sets the angle: east is 90, north 0 and
    // west -90, or 270 in Angle360.
    const auto direction = [](rTOrvxyzValues b) {
        rTOrvSegmentDirection result;
        SegmentDirectionXY({0, 0, 0}, b, result);
        return result;
    };
    // An L-shaped hexagon, and a square with a point in the middle of a side.
    const aTOrvxyzValues lShape{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    // The point (1,0) turns neither way; a convexity test that demanded a turn at each corner
    // would reject this square.
    const aTOrvxyzValues squareWithMidpoint{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* name;
        std::function<double()> value;
        double expected;
    };
    // Results are functions, called only in the loop below, and true or false is written as 1 or
    // 0. Normalize360 brings 1000 to 1000 - 720 = 280 and -1000 to -1000 + 1080 = 80, gives 360
    // and not 0 for -360, and turns NaN and infinity into 0. IsMultipleOf45 accepts 134.995, off
    // by 0.005, but not 135.02, off by 0.02, nor 405, which lies beyond one turn.
    const Case cases[] = {
        {"area of the unit square", [] { return PolygonAreaXY(UnitSquare, false); }, 1.0},
        {"area reversed", [] { return PolygonAreaXY(Reversed(UnitSquare), false); }, -1.0},
        {"absolute area reversed", [] { return PolygonAreaXY(Reversed(UnitSquare), true); }, 1.0},
        {"area of nothing", [] { return PolygonAreaXY({}, false); }, 0.0},
        {"reversed square is clockwise", [] { return double(IsClockwise(Reversed(UnitSquare))); }, 1.0},
        {"centroid x", [] { return PolygonCentroidXY(UnitSquare, false, 1.0).x; }, 0.5},
        {"centroid of a clockwise square read reversed",
         [] { return PolygonCentroidXY(Reversed(UnitSquare), true, 1.0).y; }, 0.5},
        {"centroid without area", [] { return PolygonCentroidXY(UnitSquare, false, 0.0).x; }, 0.0},
        {"3-D length",
         [] {
             double length = 0;
             Vector3D({1, 1, 1}, {2, 3, 3}, length);
             return length;
         },
         3.0},
        {"plan distance ignores z",
         [] {
             return DistanceXY({0, 0, 7}, {3, 4, -2});
         },
         5.0},
        {"hypot", [] { return Hypot(-3, 4); }, 5.0},
        {"direction east",
         [&] {
             return direction({1, 0, 0}).AngleDeg;
         },
         90.0},
        {"unit vector east",
         [&] {
             return direction({1, 0, 0}).Unit.x;
         },
         1.0},
        {"direction north",
         [&] {
             return direction({0, 1, 0}).AngleDeg;
         },
         0.0},
        {"direction west",
         [&] {
             return direction({-1, 0, 0}).AngleDeg;
         },
         -90.0},
        {"direction west in [0, 360)",
         [&] {
             return direction({-1, 0, 0}).Angle360;
         },
         270.0},
        {"direction south",
         [&] {
             return direction({0, -2, 0}).Angle360;
         },
         180.0},
        {"direction west with a negative zero dy",
         [&] {
             // Dividing -1 by a negative zero would give plus infinity and so an angle of +90; the
             // sign of the zero must not turn west into east.
             return direction({-1, -0.0, 0}).AngleDeg;
         },
         -90.0},
        {"no direction without plan length",
         [&] {
             return direction({0, 0, 5}).Angle360;
         },
         0.0},
        {"plan length of a direction",
         [] {
             rTOrvSegmentDirection d;
             return SegmentDirectionXY({1, 1, 0}, {4, 5, 9}, d);
         },
         5.0},
        {"signed distance",
         [] {
             // Positive means right of the line as seen from its first point: the line runs east
             // and the point lies 1 to the south.
             return SignedDistanceToLineXY({0, 0, 0}, {1, 0, 0}, {0.5, -1, 0}, 0.01);
         },
         1.0},
        {"signed distance within tolerance",
         [] {
             return SignedDistanceToLineXY({0, 0, 0}, {1, 0, 0}, {0.5, 0.005, 0}, 0.01);
         },
         0.0},
        {"point between the ends",
         [] {
             // The result has three values: 1 between the ends, 0 at an end and -1 away from the
             // segment.
             return double(PointOnSegmentXY({0.5, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0.01));
         },
         1.0},
        {"point on an end",
         [] {
             return double(PointOnSegmentXY({1.005, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0.01));
         },
         0.0},
        {"point beyond the ends",
         [] {
             return double(PointOnSegmentXY({2, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0.01));
         },
         -1.0},
        {"point off the line",
         [] {
             return double(PointOnSegmentXY({0.5, 0.1, 0}, {0, 0, 0}, {1, 0, 0}, 0.01));
         },
         -1.0},
        {"L hexagon is not convex", [&] { return double(IsConvexXY(lShape)); }, 0.0},
        {"collinear midpoint keeps a square convex", [&] { return double(IsConvexXY(squareWithMidpoint)); },
         1.0},
        {"clockwise square is convex", [] { return double(IsConvexXY(Reversed(UnitSquare))); }, 1.0},
        {"point 0.04 from a corner",
         [] {
             // The point lies outside by 0.03 and 0.028, about 0.041 from the corner (1,1), and
             // still counts as inside.
             return double(PointInPolygonXY({1.03, 1.028, 0}, UnitSquare));
         },
         1.0},
        {"point on a level edge",
         [] {
             return double(PointInPolygonXY({0.5, 1, 0}, UnitSquare));
         },
         1.0},
        {"point on a rising edge",
         [] {
             return double(PointInPolygonXY({1, 0.5, 0}, UnitSquare));
         },
         1.0},
        {"point inside",
         [] {
             return double(PointInPolygonXY({0.3, 0.6, 0}, UnitSquare));
         },
         1.0},
        {"point left of the square",
         [] {
             return double(PointInPolygonXY({-1, 0.5, 0}, UnitSquare));
         },
         0.0},
        {"point right of the square",
         [] {
             return double(PointInPolygonXY({2, 0.5, 0}, UnitSquare));
         },
         0.0},
        {"point in the notch of the L",
         [&] {
             // Inside the bounding box of 2 by 2 but beyond both inner edges at 1, so a box test
             // alone would be wrong.
             return double(PointInPolygonXY({1.5, 1.5, 0}, lShape));
         },
         0.0},
        {"point in nothing",
         [] {
             return double(PointInPolygonXY({0, 0, 0}, {}));
         },
         0.0},
        {"normalize -30", [] { return Normalize360(-30); }, 330.0},
        {"normalize 400", [] { return Normalize360(400); }, 40.0},
        {"normalize -360", [] { return Normalize360(-360); }, 360.0},
        {"normalize 1000", [] { return Normalize360(1000); }, 280.0},
        {"normalize -1000", [] { return Normalize360(-1000); }, 80.0},
        {"normalize 359.5", [] { return Normalize360(359.5); }, 359.5},
        {"normalize NaN", [nan] { return Normalize360(nan); }, 0.0},
        {"normalize infinity", [] { return Normalize360(std::numeric_limits<double>::infinity()); }, 0.0},
        {"134.995 is a multiple of 45", [] { return double(IsMultipleOf45(134.995)); }, 1.0},
        {"135.02 is not", [] { return double(IsMultipleOf45(135.02)); }, 0.0},
        {"-90 is", [] { return double(IsMultipleOf45(-90)); }, 1.0},
        {"405 is beyond a turn", [] { return double(IsMultipleOf45(405)); }, 0.0},
        {"same point within tolerance",
         [] {
             // Each axis is compared on its own and the limit itself passes: the straight distance
             // would be about 0.17, above 0.1.
             return double(SamePoint({0, 0, 0}, {0.1, -0.1, 0.1}, 0.1));
         },
         1.0},
        {"same point differs in z",
         [] {
             return double(SamePoint({0, 0, 0}, {0, 0, 0.2}, 0.1));
         },
         0.0},
        {"same plan point ignores z",
         [] {
             return double(SamePointXY({0, 0, 0}, {0, 0, 5}, 0.1));
         },
         1.0},
        {"nearest point, first of equals",
         [] {
             // (1,1) and (0,1) are equally near; the lower index, 2, wins.
             return double(IndexOfNearestXY(UnitSquare, {0.5, 1.5, 0}));
         },
         2.0},
        {"nearest point of nothing",
         [] {
             // 0 is also returned for an empty list, where it is no valid index, so a caller has
             // to check for points first.
             return double(IndexOfNearestXY({}, {0.5, 1.5, 0}));
         },
         0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.value(), c.expected, 1e-9) << c.name;
}

TEST(PolygonRoutines, RotatePointTurnsClockwiseAboutZAndKeepsOrLeavesTheOrigin)
{
    struct Case
    {
        const char* name;
        rTOrvxyzValues result;
        rTOrvxyzValues expected;
    };
    const rTOrvxyzValues origin{1, 1, 0};
    // In RotatePointZ and RotatePointX, a last flag of false leaves the result relative to the
    // origin: (2,1,5) less (1,1,0) is (1,0,5), which turns to (0,-1,5). With true the point is
    // taken as relative and the origin is added after the turn: (1,0,0) becomes (0,-1,0) and then
    // (1,0,0). The case of 0.0005 degrees expects the plain difference; a real turn would be off
    // by about 1e-5, well over the limit of 1e-9.
    const Case cases[] = {
        {"east turns south about z", RotatePointZAtZero({1, 0, 0}, true, 90), {0, -1, 0}},
        {"radians", RotatePointZAtZero({1, 0, 0}, false, std::numbers::pi / 2), {0, -1, 0}},
        {"north turns down about x", RotatePointXAtZero({0, 1, 0}, true, 90), {0, 0, -1}},
        {"about y", RotatePoint(TOrvRotationAxis::raY, {1, 0, 0}, {}, 90, true, true), {0, 0, -1}},
        {"absolute point made relative to the origin",
         RotatePointZ({2, 1, 5}, origin, true, 90, false),
         {0, -1, 5}},
        {"relative point placed at the origin", RotatePointZ({1, 0, 0}, origin, true, 90, true), {1, 0, 0}},
        {"an angle within 0.001 turns nothing",
         RotatePointZ({3, 2, 0}, origin, true, 0.0005, false),
         {2, 1, 0}},
        {"about x, placed at the origin", RotatePointX({0, 2, 0}, origin, true, 180, true), {1, -1, 0}},
    };
    for (const Case& c : cases)
        ExpectPoint(c.result, c.expected, c.name);
}

TEST(PolygonRoutines, ReorderingRoutines)
{
    aTOrvxyzValues points = UnitSquare;
    ReverseKeepFirst(points);
    EXPECT_EQ(points[0].x, 0.0);
    EXPECT_EQ(points[1].y, 1.0);  // (0,1) follows the first point
    EXPECT_EQ(points[3].x, 1.0);
    EXPECT_EQ(points[3].y, 0.0);

    // The return value tells whether the order was changed, so the second call, on points already
    // put right, gives false.
    EXPECT_TRUE(MakeCounterClockwise(points));
    EXPECT_FALSE(MakeCounterClockwise(points));
    EXPECT_DOUBLE_EQ(PolygonAreaXY(points, false), 1.0);

    // The argument is a zero-based index: (1,1) comes first and the points before it move to the
    // end in their order.
    RotateStart(2, points);
    ExpectPoint(points[0], {1, 1, 0}, "point 2 first");
    ExpectPoint(points[3], {1, 0, 0}, "point 1 last");
    RotateStart(0, points);
    ExpectPoint(points[0], {1, 1, 0}, "k = 0 keeps the order");

    aTOrvxyzValues mirrored{{1, 0, 0}, {3, 0, 0}, {3, 1, 0}};
    MirrorX(mirrored, 1.0);
    // x -> 2 - x turns the triangle clockwise; it is put back counter-clockwise.
    ExpectPoint(mirrored[0], {1, 0, 0}, "mirror keeps the first point");
    ExpectPoint(mirrored[1], {-1, 1, 0}, "mirror reversed");
    ExpectPoint(mirrored[2], {-1, 0, 0}, "mirror reversed");
    EXPECT_GT(PolygonAreaXY(mirrored, false), 0.0);
}

TEST(PolygonRoutines, ChainSegmentsOfLooseEnds)
{
    EXPECT_TRUE(ChainSegments({}).empty());
    const aTOrvxyzValues single = ChainSegments({{2, 3, 0}});
    ASSERT_EQ(single.size(), 1u);
    ExpectPoint(single[0], {2, 3, 0}, "a single point");
}

TEST(PolygonRoutines, PropertiesOfRandomStarShapedPolygons)
{
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 60; ++trial) {
        const int n = trial < 3 ? 3 + trial : 3 + static_cast<int>(unit(random) * 998);
        const rTOrvxyzValues centre{unit(random) * 200 - 100, unit(random) * 200 - 100, 0};
        const bool convex = trial % 3 == 0;
        // A convex one has its points evenly spread on a circle: the inside
        // test takes edges rising less than 0.05 for level ones.
        const double phase = unit(random);
        // Once sorted, the angles rise around the centre, which gives the counter-clockwise order
        // that the area check needs.
        std::vector<double> angles;
        for (int i = 0; i < n; ++i)
            angles.push_back((convex ? (i + phase) / n : unit(random)) * 2 * std::numbers::pi);
        std::sort(angles.begin(), angles.end());
        aTOrvxyzValues polygon;
        for (const double angle : angles) {
            const double radius = convex ? 20.0 : 1.0 + unit(random) * 9.0;
            polygon.push_back(
                {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), unit(random)});
        }
        const std::string what = "trial " + std::to_string(trial) + ", " + std::to_string(n) + " points";
        const double area = PolygonAreaXY(polygon, false);
        const double perimeter = Perimeter(polygon);
        // Later limits are 1e-9 times this area, so a zero or negative one would make them
        // meaningless; the test stops here instead.
        ASSERT_GT(area, 0.0) << what;

        aTOrvxyzValues reversed = polygon;
        ReverseKeepFirst(reversed);
        EXPECT_NEAR(PolygonAreaXY(reversed, false), -area, 1e-9 * area) << what;
        EXPECT_TRUE(MakeCounterClockwise(reversed)) << what;
        EXPECT_NEAR(PolygonAreaXY(reversed, false), area, 1e-9 * area) << what;

        const rTOrvxyzValues pivot{unit(random) * 50, unit(random) * 50, 0};
        const double turn = unit(random) * 720 - 360;
        // A shift and a turn about z move the outline without changing its size, so area and
        // perimeter must both survive.
        aTOrvxyzValues moved;
        for (const rTOrvxyzValues& point : polygon)
            moved.push_back(RotatePointZ({point.x + 7, point.y - 3, point.z}, pivot, true, turn, true));
        EXPECT_NEAR(std::fabs(PolygonAreaXY(moved, false)), area, 1e-9 * area) << what;
        EXPECT_NEAR(Perimeter(moved), perimeter, 1e-9 * perimeter) << what;

        aTOrvxyzValues started = polygon;
        RotateStart(n / 2, started);
        EXPECT_NEAR(PolygonAreaXY(started, false), area, 1e-9 * area) << what;

        // The points are already in order, so the chain must return them unchanged, which is why x
        // is compared exactly and not within a limit.
        const aTOrvxyzValues chained = ChainSegments(polygon);
        ASSERT_EQ(chained.size(), polygon.size()) << what;
        for (std::size_t i = 0; i < polygon.size(); ++i)
            ASSERT_EQ(chained[i].x, polygon[i].x) << what << ", point " << i;

        if (convex) {
            EXPECT_TRUE(IsConvexXY(polygon)) << what;
            // A convex polygon holds its own centroid; a star-shaped one need not, so the check is
            // made for convex trials only.
            const rTOrvxyzValues centroid = PolygonCentroidXY(polygon, false, area);
            EXPECT_TRUE(PointInPolygonXY(centroid, polygon)) << what;
            // The positive area goes with the flag that says the points run clockwise; both
            // readings must then give the same centre, up to rounding.
            const rTOrvxyzValues fromClockwise = PolygonCentroidXY(Reversed(polygon), true, area);
            EXPECT_NEAR(fromClockwise.x, centroid.x, 1e-6) << what;
            EXPECT_NEAR(fromClockwise.y, centroid.y, 1e-6) << what;
        }
    }
}
