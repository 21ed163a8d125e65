/*
 * Checks how EnergyPlus input becomes zones, storeys, surfaces and totals. A fixture loads and
 * executes a two-storey building with a plenum, and its tests compare storey heights, links
 * between surfaces, areas and window ratios. The other tests join Box texts or write raw blocks,
 * put them in the input lines and execute, which is when the geometry is built. They cover version
 * numbers, zones that have no usable position, storeys found from floor heights, and numbers that
 * can't be taken as written.
 */
#include "simulation/project/geometry/eplus_geometry.h"

#include "framework/model/text_lines.h"
#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/geometric_space.h"

#include "geometry_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using Type = TOrvEnveloppeSurfaceType;

using geometry_fixture::SpaceNamed;
using geometry_fixture::SurfaceNamed;

// A zone whose floor lies at Z, with a flat top Height above it (a roof
// when Roof): the text of its three blocks.
std::string Box(const std::string& Name, double Z, double Height, bool Roof)
{
    // std::to_string writes six decimals, which is enough for the 5 mm between two floors
    // (3.005000) to survive in the text.
    const std::string z = std::to_string(Z);
    const std::string h = std::to_string(Height);
    // The points are relative to the zone's origin, so a top at Height ends up at Z + Height. The
    // capture by reference holds because the lambda is called only inside this function.
    const auto surface = [&Name](const std::string& Suffix, const char* Kind, const char* Boundary,
                                 const std::string& Points) {
        return "BuildingSurface:Detailed,\n  " + Name + Suffix + ",  !- Name\n  " + Kind +
               ",  !- Surface Type\n  C,  !- Construction Name\n  " + Name + ",  !- Zone Name\n  " + Boundary +
               ",  !- Outside Boundary Condition\n  ,  !- Outside Boundary Condition Object\n  NoSun,\n"
               "  NoWind,\n  0,\n  4,  !- Number of Vertices\n" +
               Points + "\n";
    };
    // The floor's points run clockwise seen from above and the top's run counter-clockwise, so
    // each faces out of the box. There are no walls, and a top that isn't a roof names no
    // neighbour.
    return "Zone,\n  " + Name + ",  !- Name\n  0,\n  0,\n  0,\n  " + z + ";  !- Z Origin\n\n" +
           surface("-FL", "Floor", "Ground", "  0,10,0,\n  10,10,0,\n  10,0,0,\n  0,0,0;") +
           surface("-TP", Roof ? "Roof" : "Ceiling", Roof ? "Outdoors" : "Surface",
                   "  0,0," + h + ",\n  10,0," + h + ",\n  10,10," + h + ",\n  0,10," + h + ";");
}

class TOpenEplusGeometry : public TOrvEplusBuildingGeometry
{
public:
    using TOrvEplusBuildingGeometry::OutIdfLines;
};

void LoadText(TOpenEplusGeometry& Geometry, const std::string& Text)
{
    Geometry.OutIdfLines().SetText(QString::fromStdString(Text));
    Geometry.Execute();
}

class EplusGeometryFixture : public testing::Test
{
protected:
    // Load names the file and Execute builds the geometry, both before each test body starts.
    EplusGeometryFixture()
    {
        geometry.Load(QStringLiteral(ORV_TEST_FIXTURES "/simulation/geometry/two_storeys.idf"));
        geometry.Execute();
    }

    TOpenEplusGeometry geometry;
};

TEST_F(EplusGeometryFixture, ReadsTheStoreysPlenumAndSections)
{
    ASSERT_TRUE(geometry.GetOKLoad());
    EXPECT_EQ(geometry.VersionIdf(), 9);
    EXPECT_DOUBLE_EQ(geometry.Azimuth(), 30.0);
    EXPECT_FALSE(geometry.WorldCoordinates());
    EXPECT_FALSE(geometry.IsNonGeometric());
    ASSERT_EQ(geometry.GeometricSpaces().Count(), 4);
    EXPECT_EQ(geometry.NbOfFloors(), 2);

    struct TCase
    {
        const char* Name;
        const char* AltName;
        int Level, Section;
        bool Plenum;
    };
    // In these names the first number is the storey and the second the section, with 0 for the
    // plenum. The plenum shares storey 1 and doesn't make a storey of its own.
    for (const TCase& c : {TCase{"ZC-1-1", "Bureaux", 1, 1, false}, TCase{"ZC-1-0", "Plenum", 1, 0, true},
                           TCase{"ZC-2-1", "Ouest", 2, 1, false}, TCase{"ZC-2-2", "Est", 2, 2, false}}) {
        const TOrvGeometricSpace* space = SpaceNamed(geometry, c.Name);
        ASSERT_NE(space, nullptr) << c.Name;
        EXPECT_EQ(space->AltName(), QLatin1String(c.AltName));
        EXPECT_EQ(space->LevelNo(), c.Level) << c.Name;
        EXPECT_EQ(space->SectionNo(), c.Section) << c.Name;
        EXPECT_EQ(space->IsPlenum(), c.Plenum) << c.Name;
        EXPECT_FALSE(space->IsUnderGround()) << c.Name;
    }
    const rFloorDimValues first = geometry.FloorDim(1);
    EXPECT_NEAR(first.Level, 0.0, 1e-9);
    EXPECT_NEAR(first.Height, 3.0, 1e-9);
    EXPECT_NEAR(first.PlenumLevel, 3.0, 1e-9);
    EXPECT_NEAR(first.PlenumHeight, 0.9, 1e-9);
    // Storey 2 begins at 3.0 + 0.9 = 3.9 m, and its own 3.0 m bring the top to 6.9 m. The next
    // check gives storey 1 with its plenum, 3.9 m.
    EXPECT_NEAR(geometry.FindFloorLevel(2, 1, true), 6.9, 1e-9);
    EXPECT_NEAR(geometry.FindFloorHeight(1, -1), 3.9, 1e-9);
    EXPECT_NEAR(geometry.WallsHeight(), 3.0, 1e-9);
    EXPECT_NEAR(geometry.PlenumHeight(), 0.9, 1e-9);
}

TEST_F(EplusGeometryFixture, TracesEachStoreyAndLinksTheSurfacesRead)
{
    ASSERT_EQ(geometry.Levels().Count(), 2);
    // The building's area is that of one storey, 100 m², while the floors' area adds up both
    // storeys. The plenum's floor adds nothing to either.
    EXPECT_NEAR(geometry.Area(), 100.0, 1e-6);
    EXPECT_NEAR(geometry.FloorsArea(), 200.0, 1e-6);
    EXPECT_EQ(geometry.UnderGroundArea(), 0.0);

    TOrvCustomBuildingSurface* west = SurfaceNamed(geometry, "ZC-2-1-WE");
    TOrvCustomBuildingSurface* east = SurfaceNamed(geometry, "ZC-2-2-WW");
    ASSERT_NE(west, nullptr);
    ASSERT_NE(east, nullptr);
    EXPECT_EQ(west->TypeOfSurface(), Type::estIntWall);
    EXPECT_EQ(west->OutsideBoundaryCondition(), TOrvBoundaryConditionType::bctSurface);
    // The link has to hold from both sides, each wall pointing at the other one read from the
    // file.
    EXPECT_EQ(west->OutsideBoundaryObject(), east);
    EXPECT_EQ(east->OutsideBoundaryObject(), west);
    // The same kind of slab is told apart by what lies beyond it: a zone above gives a ceiling,
    // the outdoors a roof, the ground a soil floor.
    EXPECT_EQ(SurfaceNamed(geometry, "ZC-1-1-TP")->TypeOfSurface(), Type::estCeiling);
    EXPECT_EQ(SurfaceNamed(geometry, "ZC-2-1-TP")->TypeOfSurface(), Type::estRoof);
    EXPECT_EQ(SurfaceNamed(geometry, "ZC-1-0-FL")->TypeOfSurface(), Type::estFloor);
    EXPECT_EQ(SurfaceNamed(geometry, "ZC-1-1-FL")->TypeOfSurface(), Type::estSoilFloor);

    TOrvCustomBuildingSurface* window = SurfaceNamed(geometry, "ZC-1-1-WS-G1");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsWindow());
    EXPECT_NEAR(window->Area(), 6.0, 1e-9);
    // Both windows face where the south walls face: 9 m² over 60 m².
    const int o = static_cast<int>(window->DirectionNESW());
    EXPECT_NEAR(geometry.WindowToWallRatio(o), 9.0 / 60.0, 1e-9);

    // What was read is copied, the materials only when they are imported.
    const QStringList& copied = geometry.OutIdf().Lines();
    // The filter matches any line containing the text, so these numbers count block headings: 24
    // surfaces and 4 zones.
    EXPECT_EQ(copied.filter(QStringLiteral("BuildingSurface:Detailed")).size(), 24);
    EXPECT_EQ(copied.filter(QStringLiteral("Zone,")).size(), 4);
    EXPECT_TRUE(copied.filter(QStringLiteral("Material")).isEmpty());
}

TEST(EplusGeometryTest, TheVersionIsItsWholeNumber)
{
    // The version is cut, not rounded, so 8.9 gives 8, and all digits before the point count, so
    // 22.1.0 gives 22. Text that is no number falls back to 5.
    for (const auto& [text, version] :
         std::initializer_list<std::pair<const char*, int>>{{"7.2.0", 7}, {"8.9", 8}, {"22.1.0", 22}, {"abc", 5}}) {
        TOpenEplusGeometry geometry;
        LoadText(geometry, std::string("Version,") + text + ";\n" + Box("ZC-1-1", 0, 3, true));
        EXPECT_EQ(geometry.VersionIdf(), version) << text;
    }
}

TEST(EplusGeometryTest, ZonesNumberedByOrderHaveNoGeometry)
{
    TOpenEplusGeometry geometry;
    // All six boxes stand at the same place, one inside the other, so the zones can't be told
    // apart by position. The storey numbers in the names are not followed either: one floor is
    // expected.
    const std::string text = Box("ZC-1-N1", 0, 3, true) + Box("ZC-1-S2", 0, 3, true) +
                             Box("ZC-2-E1", 0, 3, true) + Box("ZC-2-HUG4", 0, 3, true) +
                             Box("ZC-3-I5", 0, 3, true) + Box("ZC-3-Q6", 0, 3, true);
    LoadText(geometry, text);
    EXPECT_TRUE(geometry.IsNonGeometric());
    EXPECT_FALSE(geometry.GetOKLoad());  // only a test installation goes on
    EXPECT_EQ(geometry.NbOfFloors(), 1);

    TOpenEplusGeometry quellin;
    quellin.SetGoQuellin(true);
    LoadText(quellin, text);
    ASSERT_TRUE(quellin.GetOKLoad());
    int i = 0;
    // Sections and reference numbers both follow the reading order from 1, and each zone is on
    // level 1.
    for (const TOrvGeometricSpace* space : quellin.GeometricSpaces()) {
        ++i;
        EXPECT_EQ(space->SectionNo(), i);
        EXPECT_EQ(space->LevelNo(), 1);
        EXPECT_EQ(space->GetRefNo(), i);
    }
    // Without this count an empty list would pass the loop unnoticed.
    EXPECT_EQ(i, 6);
    // The code before the number is the orientation, kept through the sums
    // (the boxes' walls are not the building's); an unknown code reads none,
    // and the sums find no exterior wall to take one from.
    using enum TOrvOrientation;
    const std::vector<TOrvOrientation> expected{oNorth, oSouth, oEast, oHUG, oInternal, oInternal};
    // The list is indexed from 0 here, whereas the section numbers above start at 1. "Q" is the
    // unknown code and ends as internal, like "I".
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(quellin.GeometricSpaces().GetItem(static_cast<int>(k))->Orientation(), expected[k]) << k;
}

// Floors 5 mm apart are one level; a level below ground is storey 0.
TEST(EplusGeometryTest, StoreysFollowTheFloorLevels)
{
    TOpenEplusGeometry geometry;
    // The four floor heights -3, 0, 3.0 and 3.005 give three levels, numbered 0, 1 and 2. The two
    // zones merged into level 2 become its sections 1 and 2.
    LoadText(geometry, Box("Cave", -3, 3, false) + Box("Rez", 0, 3, false) + Box("Haut A", 3.0, 3, true) +
                           Box("Haut B", 3.005, 3, true));
    ASSERT_TRUE(geometry.GetOKLoad());
    EXPECT_EQ(geometry.NbOfFloors(), 2);
    EXPECT_EQ(SpaceNamed(geometry, "Cave")->LevelNo(), 0);
    EXPECT_TRUE(SpaceNamed(geometry, "Cave")->IsUnderGround());
    EXPECT_EQ(SpaceNamed(geometry, "Rez")->LevelNo(), 1);
    EXPECT_EQ(SpaceNamed(geometry, "Haut A")->LevelNo(), 2);
    EXPECT_EQ(SpaceNamed(geometry, "Haut B")->LevelNo(), 2);
    EXPECT_EQ(SpaceNamed(geometry, "Haut A")->SectionNo(), 1);
    EXPECT_EQ(SpaceNamed(geometry, "Haut B")->SectionNo(), 2);
    // Only the cave counts as underground, with its 10 x 10 m floor.
    EXPECT_NEAR(geometry.UnderGroundArea(), 100.0, 1e-6);
}

// Counts and numbers come from the file: a vertex count past the
// coordinates given reads those given, a number that is none reads 0.
TEST(EplusGeometryTest, HostileFieldsReadBounded)
{
    TOpenEplusGeometry geometry;
    // The floor claims two billion vertices but gives 13 numbers: four whole points and a lone 5,
    // which is ignored. Its third point has nan as height, read as 0, so the floor stays flat and
    // keeps its 100 m².
    LoadText(geometry,
             "Building,\n  B,  !- Name\n  nan;  !- North Axis\n"
             "Zone,\n  Z,  !- Name\n  1e999,\n  inf, 0, 0;\n"
             "BuildingSurface:Detailed,\n  F,  !- Name\n  Floor,\n  C,\n  Z,\n  Ground,\n  ,\n  NoSun,\n"
             "  NoWind,\n  0,\n  2000000000,  !- Number of Vertices\n  0,10,0,\n  10,10,0,\n  10,0,nan,\n"
             "  0,0,0,\n  5;\n"
             "BuildingSurface:Detailed,\n  R,  !- Name\n  Roof,\n  C,\n  Z,\n  Outdoors,\n  ,\n  NoSun,\n"
             "  NoWind,\n  0,\n  4,\n  0,0,1e308,\n  10,0,3,\n  10,10,3,\n  0,10,3;\n");
    ASSERT_TRUE(geometry.GetOKLoad());
    EXPECT_EQ(geometry.Azimuth(), 0.0);
    TOrvCustomBuildingSurface* floor = SurfaceNamed(geometry, "F");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->Vertices().Count(), 4);
    EXPECT_NEAR(floor->Area(), 100.0, 1e-9);
    // A coordinate beyond any building is bounded: nothing overflows.
    TOrvCustomBuildingSurface* roof = SurfaceNamed(geometry, "R");
    ASSERT_NE(roof, nullptr);
    // Two rules differ here. A finite number that is too large is cut to the limit of 100000,
    // whereas nan, inf and 1e999, which exceeds a double, read as 0, as the zone's origin and
    // azimuth show below.
    EXPECT_EQ(roof->Vertices().VmaxAbs().z, 100000.0);
    EXPECT_TRUE(std::isfinite(roof->Area()));
    EXPECT_TRUE(std::isfinite(geometry.Volume()));
    const TOrvGeometricSpace* zone = SpaceNamed(geometry, "Z");
    EXPECT_EQ(zone->Vertices().Origin().x, 0.0);
    EXPECT_EQ(zone->Azimuth(), 0.0);
}

}  // namespace
