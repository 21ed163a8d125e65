/*
 * Checks how the shapes bound their typed dimensions and whether their outline tables agree with
 * their area formulas. A table of cases runs through Set(), which applies dimensions and layout
 * and calls ExecuteGeom(), and one value is then read back from the shape. The outline tests use
 * the same Set() on random and extreme dimensions and compare the polygon's area with Area(), two
 * results reached by separate ways.
 */
#include "simulation/project/geometry/footprint_shapes.h"

#include "footprint_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace
{
using bzl = TOrvBuildingZoneLayoutType;
using footprint_fixture::AllShapes;
using footprint_fixture::Make;
using footprint_fixture::Maker;

// Filled by position in the case table; dimensions left out at the end stay 0.
struct Dims
{
    double L1 = 0, W1 = 0, L2 = 0, W2 = 0, E1 = 0, E2 = 0, O1 = 0, O2 = 0, O3 = 0;
};

void Set(TOrvCustomBuildingGeometry& g, const Dims& d, bzl Layout)
{
    g.SetLength1(d.L1);
    g.SetWidth1(d.W1);
    g.SetLength2(d.L2);
    g.SetWidth2(d.W2);
    g.SetEnd1(d.E1);
    g.SetEnd2(d.E2);
    g.SetOffSet1(d.O1);
    g.SetOffSet2(d.O2);
    g.SetOffSet3(d.O3);
    g.SetZoneLayout(Layout);
    // Comes last because the bounds depend on the layout: a 2 by 2 rectangle becomes 3 by 3 as a
    // single zone but 9 by 9 with perimeter and core.
    g.ExecuteGeom();
}

// One row of the table. The value function picks the number to compare, so a row can test a single
// dimension, an area or a mix of several.
struct BoundCase
{
    const char* name;
    Maker make;
    bzl layout;
    Dims dims;
    std::function<double(const TOrvCustomBuildingGeometry&)> value;
    double expected;
};

class FootprintBoundTest : public ::testing::TestWithParam<BoundCase>
{};

TEST_P(FootprintBoundTest, GivesTheBoundedValue)
{
    const BoundCase& c = GetParam();
    auto g = c.make();
    Set(*g, c.dims, c.layout);
    EXPECT_NEAR(c.value(*g), c.expected, 1e-9);
}

double Area(const TOrvCustomBuildingGeometry& g)
{
    return g.Area();
}
double CoreArea(const TOrvCustomBuildingGeometry& g)
{
    // Takes the perimeter depth off both sides of each length. For the smallest rectangle that is
    // (9 - 2 * 3) squared, or 9.
    return (g.Length1() - 2 * g.NormDepth()) * (g.Width1() - 2 * g.NormDepth());
}

// An upper bound keeps 3 free: an L end typed as 50 on a width of 20 becomes 17. The H rows add
// End1 and ten times End2 so that one number shows both: 77 stands for 7 and 7, from 20 and 20
// each cut by the excess 40 - 27 = 13. The courtyard gives 30 * 20 - 10 * 6 = 540, and a slanted
// side at exactly 45 degrees counts as north. The names become test names, so they have to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Footprints, FootprintBoundTest,
    ::testing::Values(
        BoundCase{
            "SmallRectangleSingle", Make<TOrvRectangleBuildingGeometry>(), bzl::bzlSingle, {2, 2}, Area, 9.0},
        BoundCase{"SmallRectanglePerimeter",
                  Make<TOrvRectangleBuildingGeometry>(),
                  bzl::bzlPerimeterAndCore,
                  {2, 2},
                  Area,
                  81.0},
        BoundCase{"SmallRectangleCore",
                  Make<TOrvRectangleBuildingGeometry>(),
                  bzl::bzlPerimeterAndCore,
                  {2, 2},
                  CoreArea,
                  9.0},
        BoundCase{"LEndAboveWidth",
                  Make<TOrvLshapeBuildingGeometry>(),
                  bzl::bzlMinimum,
                  {30, 20, 0, 0, 50, 10},
                  [](const TOrvCustomBuildingGeometry& g) { return g.End1(); },
                  17.0},
        BoundCase{"LEndAtBothBounds",
                  Make<TOrvLshapeBuildingGeometry>(),
                  bzl::bzlPerimeterAndCore,
                  {12, 12, 0, 0, 50, 10},
                  [](const TOrvCustomBuildingGeometry& g) { return g.End1(); },
                  9.0},
        BoundCase{"HEndsShrinkTogether",
                  Make<TOrvHshapeBuildingGeometry>(),
                  bzl::bzlMinimum,
                  {30, 20, 0, 12, 20, 20},
                  [](const TOrvCustomBuildingGeometry& g) { return g.End1() + 10 * g.End2(); },
                  77.0},
        BoundCase{"HEndsNeverOverlap",
                  Make<TOrvHshapeBuildingGeometry>(),
                  bzl::bzlPerimeterAndCore,
                  {21, 20, 0, 20, 0, 100},
                  [](const TOrvCustomBuildingGeometry& g) { return g.End1() + 10 * g.End2(); },
                  99.0},
        BoundCase{"TrapezoidWideEnd",
                  Make<TOrvTrapezeBuildingGeometry>(),
                  bzl::bzlSingle,
                  {20, 10, 0, 15},
                  [](const TOrvCustomBuildingGeometry& g) { return g.Width2(); },
                  7.0},
        BoundCase{"PlusArea",
                  Make<TOrvPlusShapeBuildingGeometry>(),
                  bzl::bzlSingle,
                  {30, 20, 0, 0, 10, 8},
                  Area,
                  360.0},
        BoundCase{"HArea",
                  Make<TOrvHshapeBuildingGeometry>(),
                  bzl::bzlMinimum,
                  {30, 20, 0, 12, 6, 6, 3, 3},
                  Area,
                  300.0},
        BoundCase{"CourtyardArea",
                  Make<TOrvCourtYardBuildingGeometry>(),
                  bzl::bzlSingle,
                  {30, 20, 10, 6},
                  Area,
                  540.0},
        BoundCase{
            "CutAt45CountsNorth",
            Make<TOrvCutRectangleBuildingGeometry>(),
            bzl::bzlSingle,
            {20, 20, 0, 0, 10, 10},
            [](const TOrvCustomBuildingGeometry& g) { return g.GetSideLength(TOrvOrientation::oNorth); },
            10.0 + std::hypot(10.0, 10.0)},
        BoundCase{"UnusedDimensionReadsZero",
                  Make<TOrvRectangleBuildingGeometry>(),
                  bzl::bzlSingle,
                  {10, 10, 5, 5, 5, 5, 5, 5, 5},
                  [](const TOrvCustomBuildingGeometry& g) { return g.End1() + g.Width2() + g.OffSet3(); },
                  0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The outline tables are checked against the area formulas on any
// dimensions: a wrong coefficient changes the enclosed area.
TEST(FootprintOutlineTest, EnclosesTheFootprintAreaCounterClockwise)
{
    // A fixed seed repeats the same dimensions on every run, so the trial number in a failure
    // message is enough to find the case again.
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> length(0.0, 120.0);
    const std::vector<double> special{0.0, 1e-9, 1e6};
    for (const Maker& make : AllShapes()) {
        for (bzl layout : {bzl::bzlUndefined, bzl::bzlPerimeterAndCore, bzl::bzlMinimum, bzl::bzlSingle}) {
            for (int trial = 0; trial < 60; ++trial) {
                std::array<double, 9> v{};
                // The first three trials set all nine dimensions to the same extreme, 0, 1e-9 or
                // 1e6, and the others draw them at random.
                for (double& x : v)
                    x = trial < 3 ? special[static_cast<std::size_t>(trial)] : length(random);
                auto g = make();
                Set(*g, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]}, layout);
                const aTOrvxyzValues outline = g->Outline();
                const double area = PolygonAreaXY(outline, false);
                // The tolerance grows with the area, as rounding does, but doesn't fall below 1e-6
                // for small plans.
                ASSERT_NEAR(area, g->Area(), 1e-6 * std::max(1.0, g->Area()))
                    << static_cast<int>(g->TypeOf()) << " layout " << static_cast<int>(layout) << " trial "
                    << trial;
                EXPECT_GT(area, 0.0);
            }
        }
    }
}

TEST(FootprintOutlineTest, CourtyardLeavesTheCourtOut)
{
    TOrvCourtYardBuildingGeometry g;
    Set(g, {30, 20, 10, 6}, bzl::bzlSingle);
    // The wings get half of what the court leaves: (30 - 10) / 2 = 10 and (20 - 6) / 2 = 7.
    EXPECT_DOUBLE_EQ(g.FDepthHor, 10.0);
    EXPECT_DOUBLE_EQ(g.FDepthVer, 7.0);
    EXPECT_NEAR(PolygonAreaXY(g.Outline(), false), 540.0, 1e-9);
}

TEST(FootprintOutlineTest, EvalPointWeighsTheShapesLengths)
{
    TOrvLshapeBuildingGeometry g;
    Set(g, {30, 20, 0, 0, 8, 12}, bzl::bzlPerimeterAndCore);
    // The weights apply to a length of the shape, the perimeter depth of 3 and one of its ends.
    // For x that is 30 - 3 + 12. For y it is 2 * 3 - 9: End1 was typed as 8, but the perimeter
    // layout raises it to 9.
    const rTOrvxyzValues p = g.EvalPoint(FootprintPoint({1, -1, 1}, {0, 2, -1}));
    EXPECT_DOUBLE_EQ(p.x, 30 - 3 + 12);
    EXPECT_DOUBLE_EQ(p.y, 6 - 9);
}
}  // namespace
