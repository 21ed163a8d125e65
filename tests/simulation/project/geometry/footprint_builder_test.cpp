/*
 * Checks the spaces that the footprint geometries build from a plan: their number, order, height
 * and surfaces. Several tests change a few settings of the fixture's rectangle, call Execute() and
 * read GeometricSpaces() by index, so the build order is part of what they pin down. Settings have
 * to be made before Execute(), as that call builds the spaces. Two tests skip it and hand tables
 * of points and edge codes directly to NewZoneSpace() and BuildFootprintZones().
 */
#include "simulation/project/geometry/footprint_shapes.h"

#include "framework/base/string_list.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{
using bzl = TOrvBuildingZoneLayoutType;
using Type = TOrvEnveloppeSurfaceType;

int Count(const TOrvGeometricSpace* Space, Type SurfaceType)
{
    return Space->Surfaces().NbOfItems(SurfaceType);
}

// The bottoms and tops a space got, by type.
struct Horizontal
{
    // The zero defaults let an expected value name just the surfaces it wants: {.soil = 1,
    // .ceiling = 1} also demands no floor and no roof.
    int soil = 0, floor = 0, ceiling = 0, roof = 0;
    bool operator==(const Horizontal&) const = default;
};

Horizontal HorizontalOf(const TOrvGeometricSpace* Space)
{
    // Filled by position, so the order has to stay that of the members.
    return {Count(Space, Type::estSoilFloor), Count(Space, Type::estFloor), Count(Space, Type::estCeiling),
            Count(Space, Type::estRoof)};
}

// GoogleTest finds this overload through the argument's namespace and prints the four counts when
// a comparison fails, in place of raw bytes.
void PrintTo(const Horizontal& h, std::ostream* out)
{
    *out << "soil " << h.soil << " floor " << h.floor << " ceiling " << h.ceiling << " roof " << h.roof;
}

class FootprintBuilderTest : public ::testing::Test
{
protected:
    FootprintBuilderTest()
    {
        // 10 by 8 with walls 3 high gives the area of 80 and the level height of 3 that the tests
        // expect. GoogleTest makes a new fixture for each test, so changes don't carry over.
        rectangle.SetLength1(10);
        rectangle.SetWidth1(8);
        rectangle.SetWallsHeight(3);
        rectangle.SetZoneLayout(bzl::bzlSingle);
    }
    const TOrvGeometricSpace* Space(const TOrvCustomBuildingGeometry& g, int i) const
    {
        return g.GeometricSpaces().GetItem(i);
    }

    TOrvRectangleBuildingGeometry rectangle;
};

TEST_F(FootprintBuilderTest, OneZoneOnTwoFloorsStandsOnTheSoilUnderTheRoof)
{
    rectangle.SetNbOfFloors(2);
    rectangle.Execute();
    ASSERT_EQ(rectangle.GeometricSpaces().Count(), 2);
    const TOrvGeometricSpace* first = Space(rectangle, 0);
    const TOrvGeometricSpace* second = Space(rectangle, 1);
    EXPECT_EQ(first->LevelNo(), 1);
    EXPECT_EQ(second->LevelNo(), 2);
    EXPECT_EQ(first->SectionNo(), 1);
    EXPECT_EQ(second->SectionNo(), 1);
    // The bottom space rests on the soil and the top one carries the roof; where the two meet, the
    // lower has a ceiling and the upper a floor.
    EXPECT_EQ(HorizontalOf(first), (Horizontal{.soil = 1, .ceiling = 1}));
    EXPECT_EQ(HorizontalOf(second), (Horizontal{.floor = 1, .roof = 1}));
    EXPECT_EQ(Count(first, Type::estExtWall), 4);
    EXPECT_DOUBLE_EQ(first->Area(), 80.0);
    EXPECT_DOUBLE_EQ(second->Vertices().Origin().z, 3.0);
    // Two floors leave a single entry in Levels(), although the spaces carry level numbers 1 and
    // 2.
    ASSERT_EQ(rectangle.Levels().Count(), 1);
    EXPECT_EQ(first->Level(), rectangle.Levels().GetItem(0));
    EXPECT_EQ(first->GetRefNo(), 1);
    EXPECT_EQ(second->GetRefNo(), 2);
}

TEST_F(FootprintBuilderTest, EachLevelHasItsPlenumFirstAndTheTopPlenumTheRoof)
{
    rectangle.SetNbOfFloors(2);
    rectangle.SetPlenumHeight(1);
    rectangle.Execute();
    ASSERT_EQ(rectangle.GeometricSpaces().Count(), 4);
    // Pairs of level and section number in build order: the plenum is section 0 of its level and
    // the occupied zone section 1.
    const std::array<std::pair<int, int>, 4> numbers{{{1, 0}, {1, 1}, {2, 0}, {2, 1}}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Space(rectangle, i)->LevelNo(), numbers[static_cast<std::size_t>(i)].first) << i;
        EXPECT_EQ(Space(rectangle, i)->SectionNo(), numbers[static_cast<std::size_t>(i)].second) << i;
        EXPECT_EQ(Space(rectangle, i)->IsPlenum(), i % 2 == 0) << i;
    }
    // The lower plenum has spaces on both sides, so neither soil nor roof appears, while the zone
    // under it keeps the soil.
    EXPECT_EQ(HorizontalOf(Space(rectangle, 0)), (Horizontal{.floor = 1, .ceiling = 1}));
    EXPECT_EQ(HorizontalOf(Space(rectangle, 1)), (Horizontal{.soil = 1, .ceiling = 1}));
    EXPECT_EQ(HorizontalOf(Space(rectangle, 2)), (Horizontal{.floor = 1, .roof = 1}));
    EXPECT_EQ(HorizontalOf(Space(rectangle, 3)), (Horizontal{.floor = 1, .ceiling = 1}));
    // Plenum walls carry no window; the plenum sits above the occupied part.
    EXPECT_EQ(Count(Space(rectangle, 0), Type::estWindow), 0);
    EXPECT_DOUBLE_EQ(Space(rectangle, 0)->Vertices().Origin().z, 3.0);
    // The second plenum starts above one full level and one more wall height: (3 + 1) + 3 = 7.
    EXPECT_DOUBLE_EQ(Space(rectangle, 2)->Vertices().Origin().z, 7.0);
}

TEST_F(FootprintBuilderTest, ABottomPlenumOnTheFirstFloorHasTheSoilFloor)
{
    rectangle.SetPlenumHeight(1);
    rectangle.SetHaveBottomPlenum(true);
    rectangle.Execute();
    ASSERT_EQ(rectangle.GeometricSpaces().Count(), 2);
    // With the plenum at the bottom the roles swap: the plenum takes the soil and the zone the
    // roof. The build order stays plenum first.
    EXPECT_EQ(HorizontalOf(Space(rectangle, 0)), (Horizontal{.soil = 1, .ceiling = 1}));
    EXPECT_EQ(HorizontalOf(Space(rectangle, 1)), (Horizontal{.floor = 1, .roof = 1}));
    // The zone starts on top of the plenum, which is 1 high.
    EXPECT_DOUBLE_EQ(Space(rectangle, 1)->Vertices().Origin().z, 1.0);
}

TEST_F(FootprintBuilderTest, AnUndergroundLevelComesFirstWithUndergroundWalls)
{
    rectangle.SetUnderGroundHeight(2.5);
    rectangle.SetWindowToWallRatio(1, 0.5);
    rectangle.Execute();
    // The underground level is added to the one floor above ground, so there are two spaces.
    ASSERT_EQ(rectangle.GeometricSpaces().Count(), 2);
    const TOrvGeometricSpace* below = Space(rectangle, 0);
    EXPECT_EQ(below->LevelNo(), 0);
    EXPECT_TRUE(below->IsUnderGround());
    EXPECT_EQ(Count(below, Type::estUgWall), 4);
    EXPECT_EQ(Count(below, Type::estExtWall), 0);
    // The window ratio was set for the whole building, yet it opens a window in the upper space
    // and none below ground.
    EXPECT_EQ(Count(below, Type::estWindow), 0);
    EXPECT_EQ(HorizontalOf(below), (Horizontal{.soil = 1, .ceiling = 1}));
    EXPECT_DOUBLE_EQ(below->Vertices().Origin().z, -2.5);
    EXPECT_EQ(HorizontalOf(Space(rectangle, 1)), (Horizontal{.floor = 1, .roof = 1}));
    EXPECT_EQ(Count(Space(rectangle, 1), Type::estWindow), 1);
    EXPECT_EQ(rectangle.Levels().GetItem(0)->LevelNo(), 0);
}

TEST_F(FootprintBuilderTest, APlenumOverManyZonesFacesEachZoneButRoofsAsOne)
{
    rectangle.SetLength1(30);
    rectangle.SetWidth1(20);
    rectangle.SetZoneLayout(bzl::bzlPerimeterAndCore);
    rectangle.SetNbOfFloors(3);
    rectangle.SetPlenumHeight(1);
    rectangle.Execute();
    // Three levels of one plenum and five zones each give 18 spaces, so the plenums stand at 0, 6
    // and 12.
    ASSERT_EQ(rectangle.GeometricSpaces().Count(), 18);
    const TOrvGeometricSpace* middle = Space(rectangle, 6);
    ASSERT_TRUE(middle->IsPlenum());
    EXPECT_EQ(middle->LevelNo(), 2);
    // The middle plenum is cut five ways on both faces: below by the zones of its own level, above
    // by those of the next level.
    EXPECT_EQ(HorizontalOf(middle), (Horizontal{.floor = 5, .ceiling = 5}));
    const TOrvGeometricSpace* top = Space(rectangle, 12);
    ASSERT_TRUE(top->IsPlenum());
    // Nothing lies above the top plenum, so its roof stays in one piece while its floor is still
    // split over the five zones.
    EXPECT_EQ(HorizontalOf(top), (Horizontal{.floor = 5, .roof = 1}));
    EXPECT_DOUBLE_EQ(top->Area(), 600.0);
    // The core zone has no exterior wall; each perimeter zone has one.
    EXPECT_EQ(Count(Space(rectangle, 17), Type::estExtWall), 0);
    EXPECT_EQ(Count(Space(rectangle, 17), Type::estIntWall), 4);
    EXPECT_EQ(Count(Space(rectangle, 13), Type::estExtWall), 1);
}

TEST_F(FootprintBuilderTest, ASingleZoneThatIsNotConvexTakesItsFloorFromTheParts)
{
    TOrvLshapeBuildingGeometry l;
    l.SetLength1(30);
    l.SetWidth1(20);
    l.SetEnd1(8);
    l.SetEnd2(10);
    l.SetWallsHeight(3);
    l.SetZoneLayout(bzl::bzlSingle);
    l.Execute();
    ASSERT_EQ(l.GeometricSpaces().Count(), 1);
    const TOrvGeometricSpace* zone = Space(l, 0);
    EXPECT_FALSE(zone->IsConvex());
    // The non-convex plan is covered by three convex parts, and both soil and roof get one surface
    // for each part. The walls follow the six sides of the outline instead.
    EXPECT_EQ(HorizontalOf(zone), (Horizontal{.soil = 3, .roof = 3}));
    EXPECT_EQ(Count(zone, Type::estExtWall), 6);
    // A bar of 30 by 8 plus the rest of the other wing, 20 - 8 = 12 by 10, makes 360.
    EXPECT_DOUBLE_EQ(zone->Area(), 30 * 8 + 12 * 10);
    EXPECT_NEAR(zone->Surfaces().AreaOfItems(Type::estSoilFloor), zone->Area(), 1e-9);
}

TEST_F(FootprintBuilderTest, APolygonUnderOneSquareMetreMakesNoSpace)
{
    // 1 by 0.99 gives 0.99, just under the limit, while the square of 1 by 1 further down lies
    // exactly on it and is accepted.
    const aTOrvxyzValues small{{0, 0, 0}, {1, 0, 0}, {1, 0.99, 0}, {0, 0.99, 0}};
    const std::array<int, 4> codes{-3, -2, -1, -4};
    EXPECT_EQ(rectangle.NewZoneSpace(0, 0, true, false, false, {}, codes, small, {}), nullptr);
    EXPECT_EQ(rectangle.GeometricSpaces().Count(), 0);
    const aTOrvxyzValues enough{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_NE(rectangle.NewZoneSpace(0, 0, true, false, false, {}, codes, enough, {}), nullptr);
}

TEST_F(FootprintBuilderTest, TablesShorterThanTheirCountsBuildNothing)
{
    // The zone claims four points, but the code tables hold two entries. The call has to stop
    // before it creates a level or a space.
    const std::array<int, 1> counts{4};
    const std::array<int, 2> codes{-3, -2};
    const std::array<rTOrvPointCoefficients, 4> points{};
    rectangle.BuildFootprintZones(1, 4, 0, counts, {}, codes, codes, points, {}, points, points, {});
    EXPECT_EQ(rectangle.GeometricSpaces().Count(), 0);
    EXPECT_EQ(rectangle.Levels().Count(), 0);
}

// The building turns by its azimuth, every space about the same point,
// while its walls keep the orientations of the plan, which the window
// ratios name: the north window stays in the 30 m wall drawn facing north.
TEST_F(FootprintBuilderTest, TheAzimuthTurnsEverySpaceAboutOnePoint)
{
    TStringList keys;
    keys.SetText(QStringLiteral("GTYP=RECT\nGLAY=MAX\nGLEN1=30\nGWID1=20\nGWALH=3\nGWTWN=50\nGAZIM=90"));
    rectangle.LoadVar(keys);
    rectangle.Execute();
    ASSERT_EQ(rectangle.GeometricSpaces().Count(), 5);
    // Collects the windowed walls of all five zones. Comparing the whole vector shows that one
    // wall has windows and that it is a long one.
    std::vector<double> windowed;
    for (const TOrvGeometricSpace* space : rectangle.GeometricSpaces()) {
        EXPECT_DOUBLE_EQ(space->Vertices().Rotation(), 90.0);
        for (const TOrvCustomBuildingSurface* surface : space->Surfaces())
            if (surface->IsWall() && surface->Windows().Count() > 0)
                windowed.push_back(surface->Length());
    }
    EXPECT_EQ(windowed, std::vector<double>{30.0});
    // The expected position is that of the plan corner (30, 0) turned 90 degrees clockwise about
    // the origin: (0, -30).
    const rTOrvxyzValues corner = Space(rectangle, 0)->Vertices().GetItem(1)->StartAbs();
    EXPECT_NEAR(corner.x, 0.0, 1e-9);
    EXPECT_NEAR(corner.y, -30.0, 1e-9);
}

}  // namespace
