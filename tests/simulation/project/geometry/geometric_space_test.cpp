/*
 * Builds geometric spaces, mostly from rectangles, and checks what the geometry's sum derives from
 * them: walls, windows, missing floors and roofs, areas, orientation, zone type and local
 * coordinates. The usual path is that AddSpace makes the space, level and flags are set, and
 * SumAll derives the rest before the figures are read. Names and sort order need no sum. Sides are
 * addressed by the numbers 1 to 4; in the 10 by 5 m rectangle 1 and 3 are the long ones.
 */
#include "simulation/project/geometry/geometric_space.h"

#include "geometry_fixture.h"
#include "simulation/project/geometry/geometric_spaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

using Type = TOrvEnveloppeSurfaceType;
using geometry_fixture::AddSpace;
using geometry_fixture::Rectangle;
using geometry_fixture::SumAll;

// Adds a window total to the shared fixture, whose geometry member the tests fill; a test that
// needs an untouched geometry makes its own.
class GeometricSpace : public geometry_fixture::TGeometryTest
{
protected:
    static double WindowsArea(const TOrvGeometricSpace& space)
    {
        double total = 0;
        // Index 0 is summed along with the sides 1 to 4, so area booked there would show up in the
        // total as well.
        for (int o = 0; o <= 4; ++o)
            total += space.OutsideWindowsArea(o);
        return total;
    }
};

TEST_F(GeometricSpace, SpacesSortByLevelThenSection)
{
    struct TCase
    {
        int LevelA, SectionA, LevelB, SectionB, Order;
    };
    // The level decides before the section: level 3 section 0 still sorts after level 2 section
    // 999. The section counts only between equal levels, as in 1-5 against 1-4.
    const TCase cases[] = {{1, 2, 2, 1, -1}, {2, 1, 2, 1, 0}, {3, 0, 2, 999, 1}, {1, 5, 1, 4, 1}};
    TOrvGeometricSpace* a = geometry.NewGeometricSpace();
    TOrvGeometricSpace* b = geometry.NewGeometricSpace();
    for (const TCase& c : cases) {
        a->SetLevelNo(c.LevelA);
        a->SetSectionNo(c.SectionA);
        b->SetLevelNo(c.LevelB);
        b->SetSectionNo(c.SectionB);
        EXPECT_EQ(CompareGeometricSpaces(*a, *b), c.Order) << c.LevelA << '-' << c.SectionA;
        // Swapping the arguments must flip the sign, otherwise a sort using this comparison would
        // have no consistent order.
        EXPECT_EQ(CompareGeometricSpaces(*b, *a), -c.Order) << c.LevelA << '-' << c.SectionA;
    }
}

TEST_F(GeometricSpace, NamesAndSortNumberComeFromLevelAndSection)
{
    TOrvGeometricSpace* space = geometry.NewGeometricSpace();
    space->SetLevelNo(2);
    space->SetSectionNo(3);
    EXPECT_EQ(space->Tag(), QStringLiteral("ZC-2-3"));
    EXPECT_EQ(space->Name(), QStringLiteral("ZC-2-3"));
    EXPECT_EQ(space->AltName(), QStringLiteral("ZC-2-3"));
    // The level counts in thousands: 2 x 1000 + 3 = 2003.
    EXPECT_EQ(space->SortNumber(), 2003);
    EXPECT_EQ(space->RefNo(), 1);
    space->SetName(QStringLiteral("Lobby"));
    EXPECT_EQ(space->Name(), QStringLiteral("Lobby"));
    // A name given by hand replaces Name alone; AltName keeps following level and section until it
    // is set itself.
    EXPECT_EQ(space->AltName(), QStringLiteral("ZC-2-3"));

    // Without a thermal space, a space described without geometry goes by
    // its name rather than asking its own tag for it again.
    geometry.SetIsNonGeometric(true);
    EXPECT_EQ(space->Tag(), QStringLiteral("Lobby"));
    space->SetName(QString());
    EXPECT_EQ(space->Tag(), QStringLiteral("ZC-2-3"));
}

TEST_F(GeometricSpace, OrientationFromItsExteriorWalls)
{
    // One code per edge of the rectangle, starting at the south edge. The negative ones mark
    // exterior walls: none leaves the space internal, one gives it that wall's side, and walls on
    // two sides (-2 and -1) give the mixed oNESW.
    const struct
    {
        const char* Name;
        std::vector<int> Codes;
        TOrvOrientation Expected;
        bool Internal;
    } cases[] = {
        {"core", {21, 32, 43, 14}, TOrvOrientation::oInternal, true},
        {"north-east corner", {12, -2, -1, 14}, TOrvOrientation::oNESW, false},
        {"south side", {-3, 12, 13, 14}, TOrvOrientation::oSouth, false},
    };
    for (const auto& c : cases) {
        // Each case gets its own geometry, so the spaces of earlier cases cannot take part in its
        // sum.
        TOrvCustomBuildingGeometry g;
        g.SetTypeOf(TOrvBuildingGeometryType::bgtRectangle);
        g.SetWallsHeight(3);
        TOrvGeometricSpace* space = AddSpace(g, 1, 1, Rectangle(0, 0, 10, 5), {}, c.Codes);
        SumAll(g);
        EXPECT_EQ(space->Orientation(), c.Expected) << c.Name;
        EXPECT_EQ(space->OrientationNESW(), c.Expected) << c.Name;
        EXPECT_EQ(space->IsInternal(), c.Internal) << c.Name;
    }
}

TEST_F(GeometricSpace, SummingTwiceGivesTheSameValues)
{
    geometry.SetWindowToWallRatio(1, 0.5);
    geometry.SetWindowToWallRatio(3, 0.25);
    TOrvGeometricSpace* space =
        AddSpace(geometry, 1, 1, Rectangle(0, 0, 10, 5), {}, {}, Type::estSoilFloor, Type::estRoof);
    SumAll(geometry);
    const double windows = WindowsArea(*space);
    // Copied by value, because the second sum recomputes the surface's own points. The floor is
    // item 6 since four walls and two windows come before it; in a space without windows it is
    // item 4.
    const aTOrvxyzValues floorPoints = space->Surfaces().GetItem(6)->Vertices().Points22();
    // Both long walls are 10 x 3 = 30 m², so the ratios give 15 + 7.5 = 22.5 m² of window.
    EXPECT_NEAR(windows, 0.5 * 30 + 0.25 * 30, 1e-9);
    EXPECT_NEAR(space->OutsideWindowsArea(1), 15.0, 1e-9);
    SumAll(geometry);
    // The sum makes the windows from the ratios, so a repeat must replace or keep them; adding
    // them again would double the total to 45.
    EXPECT_NEAR(WindowsArea(*space), windows, 1e-9);
    EXPECT_DOUBLE_EQ(space->Area(), 50.0);
    EXPECT_EQ(space->TypeOfZone(), TOrvThermalSpaceType::tstWithFloorRoof);
    const aTOrvxyzValues again = space->Surfaces().GetItem(6)->Vertices().Points22();
    ASSERT_EQ(again.size(), floorPoints.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_DOUBLE_EQ(again[i].x, floorPoints[i].x);
        EXPECT_DOUBLE_EQ(again[i].y, floorPoints[i].y);
    }
    // Without codes all four walls are exterior, so the floor is exposed along 2 x (10 + 5) = 30
    // m.
    EXPECT_DOUBLE_EQ(space->Surfaces().GetItem(6)->ExternalPerimeter(), 30.0);
    EXPECT_DOUBLE_EQ(space->WallLengthDir(2), 5.0);
    EXPECT_DOUBLE_EQ(space->WindowToWallRatio(1), 0.5);
    EXPECT_DOUBLE_EQ(space->Height(), 3.0);
    EXPECT_TRUE(space->IsConvex());
}

TEST_F(GeometricSpace, AnUndergroundSpaceHasUndergroundWallsOnly)
{
    geometry.SetUnderGroundHeight(3);
    TOrvGeometricSpace* space = AddSpace(geometry, 1, 1, Rectangle(0, 0, 10, 5), {});
    // Level and flag are set before the sum, because the kind of wall the space ends up with
    // follows from them.
    space->SetLevelNo(0);
    space->SetIsUnderGround(true);
    SumAll(geometry);
    EXPECT_EQ(space->Surfaces().NbOfItems(Type::estExtWall), 0);
    EXPECT_EQ(space->Surfaces().NbOfItems(Type::estUgWall), 4);
    // Perimeter times underground height: 30 x 3 = 90 m². The repeated sum below must not add to
    // it.
    EXPECT_DOUBLE_EQ(space->UnderGroundWallArea(), 90.0);
    EXPECT_DOUBLE_EQ(space->OutsideWallsArea(3), 0.0);
    // Wall length counts underground walls too, although the outside wall area of the same side is
    // zero.
    EXPECT_DOUBLE_EQ(space->WallLengthDir(3), 10.0);
    EXPECT_EQ(space->TypeOfZone(), TOrvThermalSpaceType::tstUnderGround);
    EXPECT_DOUBLE_EQ(space->UnderGroundArea(), 50.0);
    SumAll(geometry);
    EXPECT_DOUBLE_EQ(space->UnderGroundWallArea(), 90.0);
    const TOrvCustomBuildingSurface* wall = space->Surfaces().GetItem(0);
    EXPECT_EQ(TableText(BoundaryConditionTexts, wall->OutsideBoundaryCondition()),
              QStringLiteral("GroundFCfactorMethod"));
}

TEST_F(GeometricSpace, MissingBottomsAndTopsAreAddedAdiabatic)
{
    // With three floors, level 3 is the top and gets a roof, level 1 is the bottom and gets a soil
    // floor, and what lies between gets a plain floor and a ceiling.
    geometry.SetNbOfFloors(3);
    const struct
    {
        int Level;
        Type Bottom;
        Type Top;
    } cases[] = {{3, Type::estFloor, Type::estRoof},
                 {2, Type::estFloor, Type::estCeiling},
                 {1, Type::estSoilFloor, Type::estCeiling}};
    // Filled in the order of cases, so the same index serves both; spaces[0] is the top level and
    // spaces[2] the lowest.
    std::vector<TOrvGeometricSpace*> spaces;
    for (const auto& c : cases)
        spaces.push_back(AddSpace(geometry, c.Level, 1, Rectangle(0, 0, 4, 4), {0, 0, 3.0 * (c.Level - 1)}));
    SumAll(geometry);
    for (std::size_t i = 0; i < spaces.size(); ++i) {
        const TOrvBuildingSurfaces& surfaces = spaces[i]->Surfaces();
        EXPECT_EQ(surfaces.NbOfItems(cases[i].Bottom), 1) << cases[i].Level;
        EXPECT_EQ(surfaces.NbOfItems(cases[i].Top), 1) << cases[i].Level;
        for (const TOrvCustomBuildingSurface* surface : surfaces) {
            // Only the added bottoms and tops are adiabatic by rule here; walls are left out of
            // the check.
            if (!surface->IsWall()) {
                EXPECT_TRUE(surface->IsAdiabatic()) << cases[i].Level;
            }
        }
    }
    const TOrvCustomBuildingSurface* roof = spaces[0]->Surfaces().FindItem(Type::estRoof, -1, -1, -1);
    ASSERT_NE(roof, nullptr);
    // The top space is placed at z = 3 x (3 - 1) = 6 and its walls are 3 m high, so the roof lies
    // at 9.
    EXPECT_DOUBLE_EQ(roof->Vertices().VminAbs().z, 9.0);
    EXPECT_DOUBLE_EQ(roof->Area(), 16.0);
    EXPECT_EQ(spaces[0]->TypeOfZone(), TOrvThermalSpaceType::tstWithRoof);
    EXPECT_EQ(spaces[2]->TypeOfZone(), TOrvThermalSpaceType::tstWithFloor);
}

TEST_F(GeometricSpace, LookUpsOfTheSpaceList)
{
    geometry.SetPlenumHeight(0.5);
    TOrvGeometricSpace* first = AddSpace(geometry, 1, 1, Rectangle(0, 0, 4, 4), {});
    TOrvGeometricSpace* second = AddSpace(geometry, 1, 2, Rectangle(4, 0, 8, 4), {});
    TOrvGeometricSpace* plenum = AddSpace(geometry, 1, 0, Rectangle(0, 0, 8, 4), {}, {}, {}, {}, true);
    SumAll(geometry);
    const TOrvGeometricSpaces& spaces = geometry.GeometricSpaces();
    // A level of -1 matches any level, so section 2 is enough to find the space.
    EXPECT_EQ(spaces.FindSpaceFromNos(-1, 2), second);
    // This form takes a zero-based position among the spaces of a level, counting plenums and
    // ordinary spaces apart: position 1 is the second ordinary space, and the plenum is position 0
    // of its own kind.
    EXPECT_EQ(spaces.FindSpaceFromNos(1, false, 1), second);
    EXPECT_EQ(spaces.FindSpaceFromNos(1, true, 0), plenum);
    EXPECT_EQ(spaces.FindSpaceFromNos(2, 1), nullptr);
    // The plenum's outline covers this point and the next one as well, yet the ordinary space
    // below it is what the search returns.
    EXPECT_EQ(spaces.FindSpaceFromXY(1, 1, 1), first);
    EXPECT_EQ(spaces.FindSpaceFromXY(1, 6, 1), second);
    EXPECT_EQ(spaces.FindSpaceFromXY(2, 6, 1), nullptr);
    EXPECT_EQ(spaces.FindSpaceFromName(QStringLiteral("zc-1-2")), second);
    second->SetAltName(QStringLiteral("Shop"));
    // Both name searches ignore case. Once an alternative name is set, the level-and-section name
    // no longer finds the space through this search.
    EXPECT_EQ(spaces.FindSpaceFromAltNAme(QStringLiteral("SHOP")), second);
    EXPECT_EQ(spaces.FindSpaceFromAltNAme(QStringLiteral("ZC-1-2")), nullptr);
    // The plenum counts in the area, 16 + 16 + 32 = 64, while the length is the extent of the
    // whole list, from x = 0 to 8, not a sum.
    EXPECT_DOUBLE_EQ(spaces.Area(), 64.0);
    EXPECT_DOUBLE_EQ(spaces.Length(), 8.0);
    EXPECT_EQ(plenum->DrawPolygonNo(), 0);
    EXPECT_EQ(second->DrawPolygonNo(), 1);
}

TEST_F(GeometricSpace, LocalPointsOfWallsFloorsAndSlopingRoofs)
{
    TOrvGeometricSpace* space =
        AddSpace(geometry, 1, 1, Rectangle(0, 0, 6, 4), {}, {}, Type::estSoilFloor, Type::estCeiling);
    SumAll(geometry);
    const TOrvCustomBuildingSurface* south = space->Surfaces().GetItem(0);
    EXPECT_DOUBLE_EQ(south->Azimuth(), 90.0);
    // Azimuth follows the wall's base, which runs east at 90 degrees; Azimuth22 is the direction
    // the wall faces, a quarter turn further, south.
    EXPECT_DOUBLE_EQ(south->Vertices().Azimuth22(), 180.0);
    EXPECT_EQ(south->VertexNo(), 1);
    EXPECT_EQ(space->Surfaces().GetItem(2)->VertexNo(), 3);

    const TOrvCustomBuildingSurface* floor = space->Surfaces().GetItem(4);
    ASSERT_TRUE(floor->IsBottom());
    // These points fit a frame at plan corner (0, 4) whose y runs along plan x and whose x is plan
    // y less 4: corner (6, 4) becomes (0, 6) and (6, 0) becomes (-4, 6). The swap of axes mirrors
    // the outline, so a floor listed clockwise in plan comes out counter-clockwise.
    const aTOrvxyzValues expected{{0, 0, 0}, {0, 6, 0}, {-4, 6, 0}, {-4, 0, 0}};
    const aTOrvxyzValues& local = floor->Vertices().Points22();
    ASSERT_EQ(local.size(), expected.size());
    for (std::size_t i = 0; i < local.size(); ++i) {
        EXPECT_NEAR(local[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(local[i].y, expected[i].y, 1e-9) << i;
    }
    EXPECT_FALSE(IsClockwise(local));
    EXPECT_DOUBLE_EQ(floor->Vertices().Azimuth22(), 90.0);
    EXPECT_DOUBLE_EQ(floor->Vertices().Origin22().y, 4.0);

    TOrvCustomBuildingGeometry sloped;
    sloped.SetTypeOf(TOrvBuildingGeometryType::bgtRectangle);
    TOrvGeometricSpace* attic = sloped.NewGeometricSpace();
    TOrvCustomBuildingSurface* roof = attic->NewBuildingSurface(Type::estRoof);
    // The roof rises 1 m over a depth of 4 m. Its tilt is therefore atan(1/4), about 14 degrees,
    // and its sloping edge measures sqrt(16 + 1), which is the local y of the third corner.
    for (const rTOrvxyzValues& p : aTOrvxyzValues{{0, 0, 3}, {10, 0, 3}, {10, 4, 4}, {0, 4, 4}})
        roof->Vertices().AddNew(p);
    roof->ExecuteSum();
    EXPECT_TRUE(roof->IsSlopingRoof());
    SumAll(sloped);
    EXPECT_NEAR(roof->Tilt(), std::atan(1.0 / 4.0) * 180.0 / std::numbers::pi, 1e-9);
    EXPECT_NEAR(roof->Vertices().Points22()[2].y, std::sqrt(17.0), 1e-9);
    EXPECT_DOUBLE_EQ(roof->Vertices().Origin22().z, 0.0);
    // The attic was never given an outline; the sum must supply one of four vertices, as many as
    // its roof has.
    EXPECT_EQ(attic->Vertices().Count(), 4);
    EXPECT_TRUE(attic->Surfaces().HaveSlopingRoof());
}

}  // namespace
