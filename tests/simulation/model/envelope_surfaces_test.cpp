/*
 * Checks the figures that surfaces derive from their dimensions, their neighbours and the space
 * they belong to. Tests set areas, heights and thermal factors through the space, then read
 * lengths, resistances, conductances, tags and ratios. Several getters return something other than
 * the value that was set, because they depend on another surface or on the height kept by the list
 * of walls.
 */
#include "simulation/model/support/space_fixture.h"

namespace
{

using O = TOrvOrientation;

class Surfaces : public SpaceFixture
{
protected:
    TOrvCustomBuildingSpace& space = AddSpace();
};

// The height belongs to the list of walls. While it is 0 the length is 0 instead of a division by
// zero; at 10 it becomes 300 / 10 = 30 and enables the wall.
TEST_F(Surfaces, AWallWithoutHeightHasNoLengthAndIsDisabled)
{
    TOrvOutsideWall& wall = *space.OutsideWalls().Wall(O::oNorth);
    wall.SetArea(300);
    EXPECT_EQ(wall.Length(), 0);
    EXPECT_FALSE(wall.Enabled());
    space.OutsideWalls().SetHeight(10);
    EXPECT_DOUBLE_EQ(wall.Length(), 30);
    EXPECT_TRUE(wall.Enabled());
    EXPECT_DOUBLE_EQ(space.OutsideWalls().Length(), 30);
}

// The north wall has no area, so the north window reads 0 although 50 was set. The window without
// orientation has no such wall and keeps its 50.
TEST_F(Surfaces, AWindowBesideAWallWithoutAreaHasNone)
{
    space.OutsideWindows().Window(O::oNorth)->SetArea(50);
    space.OutsideWindows().Window(O::oUndefined)->SetArea(50);
    EXPECT_EQ(space.OutsideWindows().Window(O::oNorth)->Area(), 0);
    EXPECT_FALSE(space.OutsideWindows().Window(O::oNorth)->Enabled());
    EXPECT_DOUBLE_EQ(space.OutsideWindows().Window(O::oUndefined)->Area(), 50);
}

TEST_F(Surfaces, UndergroundPerimeterResistance)
{
    TOrvUnderGround& part = space.UnderGround();
    part.SetArea(100);
    part.SetWallArea(400);
    part.SetWallHeight(8);
    part.SetThermTransFac(0.5);
    EXPECT_DOUBLE_EQ(part.WallLength(), 50);
    // The figures agree with 400 / (50 × 0.5) = 16.
    EXPECT_DOUBLE_EQ(part.PerimeterResistance(), 16);
    space.AirFilmRes().Set(0, 20);
    // Taking the film's 20 from 16 would give a negative resistance, so the result is held at
    // 0.01.
    EXPECT_DOUBLE_EQ(part.MaterialResistance(), 0.01);  // the film alone exceeds it
    part.SetArea(0);
    EXPECT_EQ(part.WallArea(), 0);
}

TEST_F(Surfaces, WithoutTransmissionFactorThePerimeterResistanceIs1000)
{
    TOrvUnderGround& part = space.UnderGround();
    part.SetArea(100);
    part.SetWallArea(400);
    part.SetWallHeight(8);
    // The null reference data answer -1 once asked: a factor of 0 asks again.
    part.SetThermTransFac(0);
    EXPECT_NE(part.PerimeterResistance(), 16);
    // Without height there is no wall length to divide by, and the fixed 1000 is returned.
    part.SetWallHeight(0);
    EXPECT_EQ(part.PerimeterResistance(), 1000);
}

// The film's resistance is taken out of the glass: 1 / 0.5 = 2, less the film's 1. The shading
// coefficient is a product, 0.8 × 0.5 = 0.4.
TEST_F(Surfaces, GlassWithoutConductanceOrFilmGivesNothing)
{
    TOrvOutsideWindow& window = *space.OutsideWindows().Window(O::oSouth);
    EXPECT_EQ(window.ComputedGlassConductance(), 0);
    window.SetGlassConductance(0.5);
    space.OutsideWindows().SetAirFilmRes(1);
    EXPECT_DOUBLE_EQ(window.ComputedGlassConductance(), 1.0);  // 1 / (2 - 1)
    window.SetCarsCoeff(0.8);
    space.OutsideWindows().SetShadingCoefFactor(0.5);
    EXPECT_DOUBLE_EQ(window.ShadingCoeff(), 0.4);
}

TEST_F(Surfaces, MaterialTagsAndRatios)
{
    EXPECT_EQ(space.OutsideWalls().Wall(O::oNorth)->TagMat(), QStringLiteral("EW-N"));
    EXPECT_EQ(space.Roof().TagMat(), QStringLiteral("RO"));
    space.Floor().SetTagDir(QStringLiteral("B"));
    EXPECT_EQ(space.Floor().TagMat(), QStringLiteral("UF-B"));
    EXPECT_EQ(space.UnderGround().TagMat(), QStringLiteral("UW"));
    EXPECT_EQ(space.Floor().Inclination(), 0);
    EXPECT_EQ(space.OutsideWalls().Wall(O::oEast)->Inclination(), 90);

    space.OutsideWalls().Wall(O::oNorth)->SetArea(100);
    space.OutsideWalls().Wall(O::oSouth)->SetArea(300);
    // A wall is measured against the total of the walls, 300 / 400, but a roof against the zone
    // area, 100 / 400. The walls have no height here and still count.
    EXPECT_DOUBLE_EQ(space.OutsideWalls().Wall(O::oSouth)->AreaRatio(), 0.75);
    space.SetZoneArea(400);
    space.Roof().SetArea(100);
    EXPECT_DOUBLE_EQ(space.Roof().AreaRatio(), 0.25);

    TOrvCustomOutsideSurface& roof = space.Roof();
    roof.SetIsolation(20);
    roof.SetResistance(4);
    roof.SetConductivity(0.25);
    // The resistance already present is deducted first: (20 - 4) × 0.25 = 4.
    EXPECT_DOUBLE_EQ(roof.IsolationTickness(), 4);
}

}  // namespace
