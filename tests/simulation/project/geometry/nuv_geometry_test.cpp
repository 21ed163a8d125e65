/*
 * Checks how boxes are made for thermal spaces that have areas and side lengths but no drawn
 * geometry. A fake building space hands its figures over in feet, Execute turns its thermal spaces
 * into boxes in metres and gives them back through AddGeometricSpace, and the tests then read
 * those boxes. Execute works on the building space set just before it, and a later run adds its
 * boxes to the same geometry beside the earlier ones.
 */
#include "simulation/project/geometry/nuv_geometry.h"

#include "simulation/model/thermal_space.h"
#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/geometric_space.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using Type = TOrvEnveloppeSurfaceType;
using Zone = TOrvThermalSpaceType;
using enum TOrvOrientation;

// The area factor below is the square of this length factor, so a side of 10 m and an area of 100
// m² still match after both are converted.
constexpr double FtPerM = 3.2808398950130000001;
constexpr double Ft2PerM2 = 10.763910416708912862;

// A building space without geometry, its values given in metres and
// handed over in feet as the building model keeps them.
class TBoxSource : public IOrvBoxSource
{
public:
    double WallHeight = 3.0;
    double UnderGroundHeight = 0.0;
    double UnderGroundWall = 0.0;
    double UnderGroundLength = 0.0;
    bool UnderGround = false;
    TOrvDirValues Ratios{};
    std::vector<std::unique_ptr<TOrvCustomThermalSpace>> Spaces;
    std::vector<double> RoofSides;
    // Plain pointers that are not deleted here; the tests read them while the geometry that made
    // them is still in scope.
    std::vector<TOrvGeometricSpace*> Boxes;

    TOrvCustomThermalSpace& Add(double AreaM2, Zone Type, TOrvOrientation Orientation, double Wall,
                                double Roof)
    {
        auto& space = *Spaces.emplace_back(std::make_unique<TOrvCustomThermalSpace>());
        space.SetArea(AreaM2 * Ft2PerM2);
        space.SetTypeOfZone(Type);
        space.SetTypeOf(Orientation);
        for (TOrvOrientation o : {oNorth, oEast, oSouth, oWest})
            space.SetWallLengthDir(o, Wall * FtPerM);
        RoofSides.push_back(Roof * FtPerM);
        return space;
    }

    double OutsideWallHeight() const override { return WallHeight * FtPerM; }
    double UnderGroundWallHeight() const override { return UnderGroundHeight * FtPerM; }
    double UnderGroundWallArea() const override { return UnderGroundWall * Ft2PerM2; }
    double UnderGroundWallLength() const override { return UnderGroundLength * FtPerM; }
    bool IsUnderGround() const override { return UnderGround; }
    // Fixed and unrelated to the areas of the spaces added, which shows where the geometry's own
    // area comes from.
    double Area() const override { return 250.0 * Ft2PerM2; }
    double WindowToWallRatio(TOrvOrientation Direction) const override
    {
        return Ratios[static_cast<std::size_t>(Direction)];
    }
    int ThermalSpaceCount() const override { return static_cast<int>(Spaces.size()); }
    TOrvCustomThermalSpace* ThermalSpace(int Index) const override
    {
        return Spaces[static_cast<std::size_t>(Index)].get();
    }
    // Spaces are matched by address, because two of them may have equal values; a space not in the
    // list has a roof side of 0.
    double RoofDim(const TOrvCustomThermalSpace& Space) const override
    {
        for (std::size_t i = 0; i < Spaces.size(); ++i)
            if (Spaces[i].get() == &Space)
                return RoofSides[i];
        return 0.0;
    }
    void AddGeometricSpace(TOrvGeometricSpace* Space) override { Boxes.push_back(Space); }
};

// Walls carry their direction as a negative boundary index, so a south wall is the one with minus
// the number of oSouth. Passing oUndefined accepts the first surface of that type whatever its
// direction, and null means there is none.
const TOrvCustomBuildingSurface* FirstOf(const TOrvGeometricSpace& Space, Type Kind,
                                         TOrvOrientation Direction)
{
    for (const TOrvCustomBuildingSurface* surface : Space.Surfaces())
        if (surface->TypeOfSurface() == Kind &&
            (Direction == oUndefined || surface->OutsideBoundaryIndex() == -static_cast<int>(Direction)))
            return surface;
    return nullptr;
}

TEST(NuvGeometryTest, AThermalSpaceGetsABoxOfItsArea)
{
    TBoxSource source;
    source.Ratios[static_cast<std::size_t>(oSouth)] = 0.4;
    source.Add(100.0, Zone::tstWithFloorRoof, oSouth, 10.0, 10.0);
    TOrvNuvBuildingGeometry geometry;
    geometry.SetBuildingSpace(&source);
    geometry.Execute();

    ASSERT_EQ(source.Boxes.size(), 1u);
    const TOrvGeometricSpace& box = *source.Boxes[0];
    EXPECT_TRUE(box.IsNonGeometric());
    EXPECT_EQ(box.LevelNo(), 1);
    EXPECT_EQ(box.TypeOfZone(), Zone::tstWithFloorRoof);
    EXPECT_EQ(box.Orientation(), oSouth);
    EXPECT_NEAR(box.Area(), 100.0, 1e-9);
    const TOrvCustomBuildingSurface* floor = FirstOf(box, Type::estSoilFloor, oUndefined);
    ASSERT_NE(floor, nullptr);
    EXPECT_NEAR(floor->Vertices().Delta().x, 10.0, 1e-9);
    EXPECT_NEAR(floor->Area(), 100.0, 1e-9);
    EXPECT_FALSE(floor->IsAdiabatic());
    const TOrvCustomBuildingSurface* roof = FirstOf(box, Type::estRoof, oUndefined);
    EXPECT_NEAR(roof->Vertices().VminAbs().z, 3.0, 1e-9);
    EXPECT_FALSE(roof->IsAdiabatic());
    for (TOrvOrientation o : {oNorth, oEast, oSouth, oWest}) {
        const TOrvCustomBuildingSurface* wall = FirstOf(box, Type::estExtWall, o);
        ASSERT_NE(wall, nullptr) << static_cast<int>(o);
        EXPECT_EQ(wall->DirectionNESW(), o);
        EXPECT_NEAR(wall->Area(), 30.0, 1e-9);
        EXPECT_EQ(wall->Windows().Count(), o == oSouth ? 1 : 0);
    }
    // The south ratio of 0.4 applied to a wall of 10 m by 3 m gives 12 m².
    EXPECT_NEAR(FirstOf(box, Type::estExtWall, oSouth)->Windows().GetItem(0)->Area(), 12.0, 1e-9);
    // 250 is the building space's figure; the only box has 100, so the area is not summed from the
    // boxes.
    EXPECT_NEAR(geometry.Area(), 250.0, 1e-9);
}

TEST(NuvGeometryTest, BoxesStandInColumnsOfTheirBuildingSpace)
{
    TBoxSource first;
    first.Add(100.0, Zone::tstWithFloorRoof, oNorth, 10.0, 10.0);
    // No wall to the north and no roof: that wall and the roof take the
    // largest side seen and are adiabatic; so is the floor of this type.
    TOrvCustomThermalSpace& inner = first.Add(25.0, Zone::tstNoFloorRoof, oInternal, 5.0, 0.0);
    inner.SetWallLengthDir(oNorth, 0.0);
    TBoxSource second;
    second.Add(16.0, Zone::tstWithRoof, oEast, 4.0, 4.0);

    TOrvNuvBuildingGeometry geometry;
    geometry.SetBuildingSpace(&first);
    geometry.Execute();
    geometry.SetBuildingSpace(&second);
    geometry.Execute();

    ASSERT_EQ(geometry.GeometricSpaces().Count(), 3);
    const TOrvGeometricSpace& low = *first.Boxes[1];
    // The first box is 10 m deep and a gap of 5 m follows, so the second one starts at y = 15.
    EXPECT_NEAR(low.Vertices().Origin().y, 15.0, 1e-9);
    EXPECT_NEAR(low.Vertices().Origin().x, 0.0, 1e-9);
    EXPECT_TRUE(FirstOf(low, Type::estSoilFloor, oUndefined)->IsAdiabatic());
    const TOrvCustomBuildingSurface* roof = FirstOf(low, Type::estRoof, oUndefined);
    EXPECT_TRUE(roof->IsAdiabatic());
    // The roof side was given as 0; the longest side of 5 m takes its place, and 5 x 5 is 25.
    EXPECT_NEAR(roof->Area(), 25.0, 1e-9);
    const TOrvCustomBuildingSurface* north = FirstOf(low, Type::estExtWall, oNorth);
    EXPECT_TRUE(north->IsAdiabatic());
    EXPECT_NEAR(north->Length(), 5.0, 1e-9);
    EXPECT_EQ(low.Orientation(), oInternal);

    // A new building space opens a new column: 10 m for the widest box before it plus the gap of 5
    // m, and y starts at 0 again.
    EXPECT_NEAR(second.Boxes[0]->Vertices().Origin().x, 15.0, 1e-9);
    EXPECT_NEAR(second.Boxes[0]->Vertices().Origin().y, 0.0, 1e-9);
    const TOrvGeometricLevel& storey = *geometry.Levels().GetItem(0);
    EXPECT_EQ(geometry.Levels().Count(), 1);
    // The level's extent keeps the gap after the last box: 15 + 4 + 5 in x, and 15 + 5 + 5 in y.
    EXPECT_NEAR(storey.Vmax().x, 15.0 + 9.0, 1e-9);
    EXPECT_NEAR(storey.Vmax().y, 25.0, 1e-9);
}

TEST(NuvGeometryTest, ASplitUndergroundBoxRaisesOnlyItsOwnExteriorWalls)
{
    TBoxSource source;
    source.UnderGround = true;
    source.UnderGroundHeight = 2.0;
    // 80 m² over 40 m of length is 2 m of height, so each 10 m side gets 20 m² of underground
    // wall.
    source.UnderGroundWall = 80.0;
    source.UnderGroundLength = 40.0;
    source.Add(100.0, Zone::tstSplitUnderGround, oNorth, 10.0, 10.0);
    source.Add(100.0, Zone::tstWithFloor, oNorth, 10.0, 10.0);
    TOrvNuvBuildingGeometry geometry;
    geometry.SetBuildingSpace(&source);
    geometry.Execute();

    const TOrvGeometricSpace& split = *source.Boxes[0];
    EXPECT_EQ(split.LevelNo(), 0);
    const TOrvCustomBuildingSurface* exterior = FirstOf(split, Type::estExtWall, oSouth);
    const TOrvCustomBuildingSurface* under = FirstOf(split, Type::estUgWall, oSouth);
    ASSERT_NE(exterior, nullptr);
    ASSERT_NE(under, nullptr);
    // The exterior walls stand on the 2 m of underground wall, which puts the roof at 2 + 3 = 5.
    EXPECT_NEAR(exterior->Vertices().VminAbs().z, 2.0, 1e-9);
    EXPECT_NEAR(under->Vertices().VminAbs().z, 0.0, 1e-9);
    EXPECT_NEAR(under->Length(), 10.0, 1e-9);
    EXPECT_NEAR(under->Area(), 20.0, 1e-9);
    EXPECT_NEAR(FirstOf(split, Type::estRoof, oUndefined)->Vertices().VminAbs().z, 5.0, 1e-9);
    EXPECT_NEAR(FirstOf(*source.Boxes[1], Type::estExtWall, oSouth)->Vertices().VminAbs().z, 0.0, 1e-9);

    // Without underground wall area the underground walls stand for nothing.
    TBoxSource buried;
    buried.UnderGround = true;
    buried.UnderGroundHeight = 3.0;
    buried.Add(49.0, Zone::tstUnderGround, oUG, 7.0, 7.0);
    TOrvNuvBuildingGeometry below;
    below.SetBuildingSpace(&buried);
    below.Execute();
    const TOrvGeometricSpace& cellar = *buried.Boxes[0];
    EXPECT_EQ(FirstOf(cellar, Type::estExtWall, oUndefined), nullptr);
    const TOrvCustomBuildingSurface* wall = FirstOf(cellar, Type::estUgWall, oWest);
    EXPECT_TRUE(wall->IsAdiabatic());
    EXPECT_NEAR(wall->Length(), 7.0, 1e-9);
    // 3 m and not 6: no exterior wall height is added to the underground height of a space that
    // lies wholly below ground.
    EXPECT_NEAR(FirstOf(cellar, Type::estRoof, oUndefined)->Vertices().VminAbs().z, 3.0, 1e-9);
}

TEST(NuvGeometryTest, WithoutBuildingSpaceNothingIsMade)
{
    TOrvNuvBuildingGeometry geometry;
    geometry.Execute();
    EXPECT_EQ(geometry.GeometricSpaces().Count(), 0);
    EXPECT_DOUBLE_EQ(geometry.Area(), 0.0);
    geometry.Execute0();
    EXPECT_EQ(geometry.NbOfSections(1), 1);
    EXPECT_EQ(geometry.NbOfPlenumSections(1), 0);
    EXPECT_FALSE(geometry.HavePlenumOnLevel(0));
}

}  // namespace
