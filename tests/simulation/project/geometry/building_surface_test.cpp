/*
 * Checks how a building surface gets its size, orientation, boundary condition and tag from its
 * vertices, its type and the space that owns it. Surfaces are created through a space, given their
 * vertices, and then need ExecuteSum before lengths and directions can be read; windows are in
 * turn created by their wall. The order of the vertices decides which side is outside, so it is
 * part of the input and not a matter of style. The last tests search the geometry's list, which
 * also holds the surfaces created by its spaces.
 */
#include "simulation/project/geometry/building_surface.h"

#include "geometry_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

using Type = TOrvEnveloppeSurfaceType;
using geometry_fixture::AddSpace;
using geometry_fixture::Rectangle;

class BuildingSurface : public geometry_fixture::TGeometryTest
{
protected:
    // One wall of Length along the x axis, facing south.
    TOrvCustomBuildingSurface* SouthWall(double Length)
    {
        // The floor is entered counter-clockwise from the origin, which puts the outside to the
        // right of each edge. Entered the other way round, the first edge would face north.
        TOrvGeometricSpace* space = geometry.NewGeometricSpace();
        space->Vertices().AddNew(0, 0, 0);
        space->Vertices().AddNew(Length, 0, 0);
        space->Vertices().AddNew(Length, 5, 0);
        space->Vertices().AddNew(0, 5, 0);
        space->Vertices().ExecuteSum();
        TOrvCustomBuildingSurface* wall = space->NewWall(Type::estExtWall);
        // Raises the wall 3 m on the edge that starts at floor vertex 1, from (0, 0) to (Length,
        // 0).
        wall->AddVertices(1, 3.0);
        wall->ExecuteSum();
        return wall;
    }
};

TEST_F(BuildingSurface, AWallTakesItsBaseEdgeAndItsHeight)
{
    TOrvCustomBuildingSurface* wall = SouthWall(10);
    EXPECT_DOUBLE_EQ(wall->Length(), 10.0);
    EXPECT_DOUBLE_EQ(wall->Height(), 3.0);
    EXPECT_DOUBLE_EQ(wall->Area(), 30.0);
    EXPECT_EQ(wall->Direction(), TOrvOrientation::oSouth);
    // An outdoor wall has no neighbour, and its index is the negative of its orientation number, 3
    // for south.
    EXPECT_EQ(wall->OutsideBoundaryIndex(), -3);
    EXPECT_DOUBLE_EQ(wall->RatioDir(3), 1.0);
    EXPECT_DOUBLE_EQ(wall->LengthDir(3), 10.0);
    EXPECT_DOUBLE_EQ(wall->Tilt(), 90.0);
    EXPECT_EQ(wall->VertexNoOrigin(), 1);
    // A vertical wall sees half sky and half ground.
    EXPECT_DOUBLE_EQ(wall->ViewFactor(), 0.5);
    EXPECT_EQ(wall->Tag(), QStringLiteral("ZC-1-1-EW-1"));
    EXPECT_EQ(wall->OutsideBoundaryCondition(), TOrvBoundaryConditionType::bctOutDoors);
    EXPECT_TRUE(wall->SunExposure());
}

TEST_F(BuildingSurface, AWindowIsCentredWithTheWallsProportions)
{
    TOrvCustomBuildingSurface* wall = SouthWall(10);
    // Both sides of the wall are scaled by the square root of the area ratio: sqrt(0.4) = 0.632
    // turns 10 by 3 into 6.32 by 1.90, which is again 12 m2. The rest is split evenly, leaving
    // about 1.84 at each end and 0.55 below and above.
    TOrvFenestrationSurface* window = wall->NewWindow(0.4 * wall->Area());
    ASSERT_NE(window, nullptr);
    EXPECT_NEAR(window->Area(), 12.0, 1e-12);
    EXPECT_NEAR(window->Length(), 6.324555320336759, 1e-12);
    EXPECT_NEAR(window->Height(), 1.8973665961010275, 1e-12);
    const rTOrvxyzValues low = window->Vertices().Vmin();
    EXPECT_NEAR(low.x, (10 - 6.324555320336759) / 2, 1e-12);
    EXPECT_NEAR(low.z, (3 - 1.8973665961010275) / 2, 1e-12);
    EXPECT_EQ(window->Wall(), wall);
    EXPECT_EQ(wall->Windows().Count(), 1);
    EXPECT_EQ(window->RefNo(), 1);
    EXPECT_EQ(window->Tag(), QStringLiteral("ZC-1-1-EW-1-WD-1"));
    EXPECT_EQ(window->Direction(), TOrvOrientation::oSouth);
    EXPECT_TRUE(window->IsVertical());
}

TEST_F(BuildingSurface, SmallWindowsBecomeSquaresOrNothing)
{
    TOrvCustomBuildingSurface* strip = SouthWall(0.1);
    // Scaled like its wall of 0.1 by 3, this window would be only about 0.009 wide. It becomes a
    // square of the same area instead, sqrt(0.0025) = 0.05 on each side.
    TOrvFenestrationSurface* square = strip->NewWindow(0.0025);
    ASSERT_NE(square, nullptr);
    EXPECT_NEAR(square->Length(), 0.05, 1e-12);
    EXPECT_NEAR(square->Height(), 0.05, 1e-12);
    // A square of 0.0024 would have sides of 0.049, under the 0.05 limit. The caller gets a null
    // pointer and the wall's list does not grow, so the result must be tested before use.
    EXPECT_EQ(strip->NewWindow(0.0024), nullptr);
    EXPECT_EQ(strip->Windows().Count(), 1);
}

TEST_F(BuildingSurface, ADiagonalWallFacesTheCardinalOfItsLargerShare)
{
    const struct
    {
        rTOrvxyzValues A;
        rTOrvxyzValues B;
        TOrvOrientation Direction;
        TOrvOrientation Cardinal;
    } cases[] = {
        {{0, 0, 0}, {-1, 1, 0}, TOrvOrientation::oNE, TOrvOrientation::oNorth},
        {{0, 0, 0}, {1, -1, 0}, TOrvOrientation::oSW, TOrvOrientation::oSouth},
        {{0, 0, 0}, {-1, 3, 0}, TOrvOrientation::oNE, TOrvOrientation::oEast},
        {{0, 0, 0}, {-3, -1, 0}, TOrvOrientation::oNW, TOrvOrientation::oNorth},
        {{0, 0, 0}, {1, 3, 0}, TOrvOrientation::oSE, TOrvOrientation::oEast},
    };
    for (const auto& c : cases) {
        TOrvGeometricSpace* space = geometry.NewGeometricSpace();
        TOrvCustomBuildingSurface* wall = space->NewWall(Type::estExtWall);
        // Upper corner, down to the base, along it and up again: the base edge runs from A to B,
        // and its sense gives the direction.
        wall->Vertices().AddNew(c.A.x, c.A.y, 2);
        wall->Vertices().AddNew(c.A);
        wall->Vertices().AddNew(c.B);
        wall->Vertices().AddNew(c.B.x, c.B.y, 2);
        wall->ExecuteSum();
        EXPECT_EQ(wall->Direction(), c.Direction) << c.B.x << "," << c.B.y;
        EXPECT_EQ(wall->DirectionNESW(), c.Cardinal) << c.B.x << "," << c.B.y;
        double shares = 0;
        for (int o = 1; o <= 4; ++o)
            shares += wall->RatioDir(o);
        EXPECT_NEAR(shares, 1.0, 1e-12);
    }
}

TEST_F(BuildingSurface, AWallNearlyAlongAnAxisFacesItsDirectionWholly)
{
    TOrvGeometricSpace* space = geometry.NewGeometricSpace();
    TOrvCustomBuildingSurface* wall = space->NewWall(Type::estExtWall);
    // The base edge is about 0.012 long, more than the tolerance, but 0.008 and 0.009 are each
    // below it. By its normal alone the wall would face south-east.
    for (const rTOrvxyzValues& p : aTOrvxyzValues{{0, 0, 3}, {0, 0, 0}, {0.008, 0.009, 0}, {0.008, 0.009, 3}})
        wall->Vertices().AddNew(p);
    wall->ExecuteSum();
    // Both components under the 1 cm tolerance: counted as facing west.
    EXPECT_EQ(wall->Direction(), TOrvOrientation::oWest);
    EXPECT_DOUBLE_EQ(wall->RatioDir(4), 1.0);
    EXPECT_DOUBLE_EQ(wall->LengthDir(4), wall->Length());
}

TEST_F(BuildingSurface, ConditionsByTypeAndAdiabaticTags)
{
    TOrvGeometricSpace* space = geometry.NewGeometricSpace();
    const struct
    {
        Type SurfaceType;
        bool Adiabatic;
        TOrvBoundaryConditionType Condition;
        const char* Text;
    } cases[] = {
        {Type::estUgWall, false, TOrvBoundaryConditionType::bctOthSideCoeff, "GroundFCfactorMethod"},
        {Type::estSoilFloor, false, TOrvBoundaryConditionType::bctFCfactorMethod, "GroundFCfactorMethod"},
        {Type::estCeiling, false, TOrvBoundaryConditionType::bctSurface, "Surface"},
        {Type::estRoof, false, TOrvBoundaryConditionType::bctOutDoors, "Outdoors"},
        {Type::estExtWall, true, TOrvBoundaryConditionType::bctAdiabatic, "Adiabatic"},
        {Type::estDoor, false, TOrvBoundaryConditionType::bctUndefined, ""},
    };
    for (const auto& c : cases) {
        TOrvCustomBuildingSurface* surface = space->NewBuildingSurface(c.SurfaceType);
        surface->SetIsAdiabatic(c.Adiabatic);
        EXPECT_EQ(surface->OutsideBoundaryCondition(), c.Condition) << c.Text;
        EXPECT_EQ(TableText(BoundaryConditionTexts, surface->OutsideBoundaryCondition()),
                  QString::fromUtf8(c.Text));
        // An adiabatic surface is marked by .0 at the end of its tag, so the flag has to be set
        // before the tag is used as a name.
        EXPECT_EQ(surface->Tag().endsWith(QStringLiteral(".0")), c.Adiabatic) << surface->Tag().toStdString();
    }
    TOrvCustomBuildingSurface* roof = space->NewBuildingSurface(Type::estRoof);
    // A condition set by hand replaces the one given by the type, and wind exposure follows it: a
    // roof against the ground has none.
    roof->SetOutsideBoundaryCondition(TOrvBoundaryConditionType::bctGround);
    EXPECT_EQ(roof->OutsideBoundaryCondition(), TOrvBoundaryConditionType::bctGround);
    EXPECT_FALSE(roof->WindExposure());
    // Numbers count within a type and a space: this is the seventh surface here but only the
    // second roof.
    EXPECT_EQ(roof->Tag(), QStringLiteral("ZC-1-1-RO-2"));
}

TEST_F(BuildingSurface, TheDoe21TagLeavesOutTheSecondDash)
{
    // The shorter tag is checked with both the geometry type and the calculation type set, before
    // the wall is created.
    geometry.SetTypeOf(TOrvBuildingGeometryType::bgtDoe22);
    geometry.SetTypeOfCalc(TOrvCalculationType::ctDOE2);
    TOrvCustomBuildingSurface* wall = SouthWall(4);
    TOrvFenestrationSurface* window = wall->NewWindow(2.0);
    EXPECT_EQ(wall->Tag(), QStringLiteral("ZC-1-1-EW1"));
    EXPECT_EQ(window->Tag(), QStringLiteral("ZC-1-1-EW1WD1"));
}

TEST_F(BuildingSurface, ALengthOffTheCompassNamesItsAzimuth)
{
    TOrvGeometricSpace* space = geometry.NewGeometricSpace();
    TOrvCustomBuildingSurface* wall = space->NewWall(Type::estExtWall);
    wall->Vertices().AddNew(0, 0, 3);
    wall->Vertices().AddNew(0, 0, 0);
    // The base edge is sqrt(3 + 1) = 2 long and 30 degrees off the x axis, so it matches no
    // multiple of 45 degrees and the length text adds the azimuth after an @. A wall along an axis
    // shows its length alone.
    wall->Vertices().AddNew(std::sqrt(3.0), 1, 0);
    wall->Vertices().AddNew(std::sqrt(3.0), 1, 3);
    wall->ExecuteSum();
    EXPECT_FALSE(wall->AzimuthIs45());
    EXPECT_TRUE(wall->LengthFmt().startsWith(QStringLiteral("2")));
    EXPECT_TRUE(wall->LengthFmt().contains(QStringLiteral(" @ ")));
    EXPECT_TRUE(SouthWall(4)->LengthFmt().indexOf(u'@') < 0);
}

TEST_F(BuildingSurface, RectanglesAndPlacedVertices)
{
    TOrvGeometricSpace* space = geometry.NewGeometricSpace();
    TOrvCustomBuildingSurface* flat = space->NewBuildingSurface(Type::estRoof);
    // With no tilt the first size runs along y and the second along x, so the corner opposite (1,
    // 2, 3) is (1 + 5, 2 + 4, 3).
    flat->AddVertices(rTOrvxyzValues{1, 2, 3}, 0.0, 4.0, 5.0);
    ASSERT_EQ(flat->Vertices().Count(), 4);
    EXPECT_DOUBLE_EQ(flat->Vertices().GetItem(2)->Start().x, 6.0);
    EXPECT_DOUBLE_EQ(flat->Vertices().GetItem(2)->Start().y, 6.0);
    EXPECT_DOUBLE_EQ(flat->Vertices().GetItem(2)->Start().z, 3.0);

    TOrvCustomBuildingSurface* tilted = space->NewBuildingSurface(Type::estRoof);
    tilted->AddVertices(rTOrvxyzValues{0, 0, 0}, 90.0, 2.0, 1.0);
    // Turned up about the x axis: the rectangle's height becomes vertical.
    EXPECT_NEAR(tilted->Vertices().GetItem(2)->Start().y, 0.0, 1e-12);
    // Only the size of z is checked; whether the rectangle turns up or down is left open by fabs.
    EXPECT_NEAR(std::fabs(tilted->Vertices().GetItem(2)->Start().z), 2.0, 1e-12);

    // A floor given in its own plane is mirrored, put counter-clockwise and
    // turned by azimuth - 360 degrees (90 clockwise) before it is moved to the origin.
    TOrvCustomBuildingSurface* floor = space->NewBuildingSurface(Type::estFloor);
    for (const rTOrvxyzValues& p : Rectangle(0, 0, 4, 2))
        floor->Vertices().AddNew(p);
    floor->ModifVertices(rTOrvxyzValues{10, 20, 1}, 0.0, 90.0);
    // The 4 by 2 floor ends up 2 along x and 4 along y, with its lowest corner on the given
    // origin. Points are compared by index, so the starting corner and the counter-clockwise order
    // count too.
    const aTOrvxyzValues expected{{10, 20, 1}, {12, 20, 1}, {12, 24, 1}, {10, 24, 1}};
    ASSERT_EQ(floor->Vertices().Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const rTOrvxyzValues& p = floor->Vertices().GetItem(i)->Start();
        EXPECT_NEAR(p.x, expected[static_cast<std::size_t>(i)].x, 1e-9) << i;
        EXPECT_NEAR(p.y, expected[static_cast<std::size_t>(i)].y, 1e-9) << i;
        EXPECT_NEAR(p.z, expected[static_cast<std::size_t>(i)].z, 1e-9) << i;
    }
}

TEST_F(BuildingSurface, LookUpsOfAList)
{
    // The 12 makes the second edge an inner wall, while -1 leaves the other three as outer walls.
    // The list then holds the walls at 0 to 3, the floor at 4 and the roof at 5.
    TOrvGeometricSpace* space = AddSpace(geometry, 1, 1, Rectangle(0, 0, 6, 4), {}, {-1, 12, -1, -1},
                                         Type::estSoilFloor, Type::estRoof);
    space->Surfaces().GetItem(3)->SetIsAdiabatic(true);
    space->Surfaces().GetItem(0)->SetAltName(QStringLiteral("South face"));
    const TOrvBuildingSurfaces& all = geometry.Surfaces();
    EXPECT_TRUE(all.HasAdiabatic(Type::estExtWall));
    EXPECT_FALSE(all.HasAdiabatic(Type::estRoof));
    EXPECT_EQ(all.GetItemsList(Type::estExtWall)->Count(), 3);
    EXPECT_EQ(all.FindItem(Type::estIntWall, 1, 2, 1), space->Surfaces().GetItem(1));
    // A -1 in the first two numbers leaves them open, so the same wall is found as with 1 and 2.
    EXPECT_EQ(all.FindItem(Type::estIntWall, -1, -1, -2), space->Surfaces().GetItem(1));
    EXPECT_EQ(all.FindItem(Type::estIntWall, 1, -1, -3), nullptr);
    EXPECT_EQ(all.FindItem(Type::estIntWall, 2, -1, -1), nullptr);
    EXPECT_EQ(all.FindItem(QStringLiteral("zc-1-1-ro-1")), space->Surfaces().GetItem(5));
    // Tags and alternative names are compared without regard to case, but when a type is given it
    // has to match too; a roof's tag asked for as a floor gives null.
    EXPECT_EQ(all.FindItem(QStringLiteral("zc-1-1-ro-1"), Type::estSoilFloor), nullptr);
    EXPECT_EQ(all.FindItemByAltName(QStringLiteral("SOUTH FACE")), space->Surfaces().GetItem(0));
    EXPECT_EQ(all.FindItem(Type::estExtWall, TOrvOrientation::oNorth), space->Surfaces().GetItem(2));
}

TEST_F(BuildingSurface, AnAlternativeNameThatLeadsNowhereIsNamedSo)
{
    TOrvGeometricSpace* space = AddSpace(geometry, 1, 1, Rectangle(0, 0, 6, 4), {});
    TOrvCustomBuildingSurface* wall = space->Surfaces().GetItem(0);
    wall->SetOutsideBoundaryObjectAltName(QStringLiteral("elsewhere"));
    wall->SetOutsideBoundaryCondition(TOrvBoundaryConditionType::bctZone);
    // A name that matches no object yields a marker instead of an empty text, and the marker tells
    // whether a zone or a surface was sought.
    EXPECT_EQ(wall->OutsideBoundaryName(), QStringLiteral("???zone"));
    wall->SetOutsideBoundaryCondition(TOrvBoundaryConditionType::bctSurface);
    EXPECT_EQ(wall->OutsideBoundaryName(), QStringLiteral("???surf"));
    // Once a space bears the name, in whatever case, the search succeeds and the result is the
    // space's tag, not the alternative name.
    space->SetAltName(QStringLiteral("Elsewhere"));
    wall->SetOutsideBoundaryCondition(TOrvBoundaryConditionType::bctZone);
    EXPECT_EQ(wall->OutsideBoundaryName(), QStringLiteral("ZC-1-1"));
}

}  // namespace
