/*
 * Feeds DOE-2 input, from a fixture file or from text built here, to the geometry reader and
 * checks the levels, spaces and surfaces it makes. The fixture loads and executes one three-level
 * building for the tests that share it, while the others put their text in the input lines and
 * execute it themselves. Results exist only after Execute, so each test runs it before looking
 * anything up. Expected values are written in feet and multiplied by the foot factors, because the
 * geometry holds metres. The last tests feed input that is out of order, lacks a polygon or has
 * absurd numbers.
 */
#include "simulation/project/geometry/doe22_geometry.h"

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

// The trailing digits matter: EXPECT_DOUBLE_EQ accepts a difference of 4 units in the last place,
// and a plain 0.3048 is about 200 of them away, so shortening this constant would break the exact
// comparisons below.
constexpr double Ft = 0.30480000000001146047;
constexpr double Ft2 = Ft * Ft;

class TOpenDoe22Geometry : public TOrvDoe22BuildingGeometry
{
public:
    using TOrvDoe22BuildingGeometry::OutIdfLines;
};

// Replaces the input lines and then executes, in that order, since Execute reads what the lines
// hold at that moment. No file is involved.
void LoadText(TOpenDoe22Geometry& Geometry, const std::string& Text)
{
    Geometry.OutIdfLines().SetText(QString::fromStdString(Text));
    Geometry.Execute();
}

using geometry_fixture::SpaceNamed;
using geometry_fixture::SurfaceNamed;

// A 20 x 20 ft room polygon and a floor at Z with an outline of its own.
std::string Floor(const std::string& Name, int Z)
{
    // Each call writes the polygon again, so a text with two floors defines "Sq" twice with the
    // same points. A space height of 10 under a floor height of 12 leaves 2 ft for a plenum.
    return "\"Sq\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 20, 0 )\n V3 = ( 20, 20 )\n V4 = ( 0, 20 )\n ..\n\"" +
           Name + "\" = FLOOR\n Z = " + std::to_string(Z) +
           "\n POLYGON = \"Sq\"\n SPACE-HEIGHT = 10\n FLOOR-HEIGHT = 12\n ..\n";
}

// Values is inserted just before the ".." that ends the block, so each line passed in must bring
// its own newline.
std::string Space(const std::string& Name, const std::string& Values = std::string())
{
    return "\"" + Name + "\" = SPACE\n SHAPE = POLYGON\n POLYGON = \"Sq\"\n" + Values + " ..\n";
}

class Doe22GeometryFixture : public testing::Test
{
protected:
    // googletest constructs the fixture anew for each test, so a test can't see what another did
    // to the geometry.
    Doe22GeometryFixture()
    {
        geometry.SetGoQuellin(true);
        geometry.Load(QStringLiteral(ORV_TEST_FIXTURES "/simulation/geometry/three_floors.inp"));
        geometry.Execute();
    }

    TOpenDoe22Geometry geometry;
};

TEST_F(Doe22GeometryFixture, FloorsBecomeLevelsInAscendingHeight)
{
    ASSERT_TRUE(geometry.GetOKLoad());
    EXPECT_EQ(geometry.TypeOfCalc(), TOrvCalculationType::ctDOE22);
    // Two floors but three levels: the basement is level 0 and is left out of the floor count.
    EXPECT_EQ(geometry.NbOfFloors(), 2);
    std::vector<int> levels;
    for (const TOrvGeometricLevel* level : geometry.Levels())
        levels.push_back(level->LevelNo());
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 2}));
    // The basement's floor lies 10 ft below zero, hence the negative height for the first level.
    EXPECT_DOUBLE_EQ(geometry.Levels().GetItem(0)->Origin().z, -10 * Ft);
    EXPECT_NEAR(geometry.Levels().GetItem(1)->Area(), 5000 * Ft2, 1e-9);

    // The heights must stack without a gap: 10 ft of room from 0, then a plenum from 10 ft that is
    // 2 ft high, which reaches 12 ft, where floor 2 begins.
    const rFloorDimValues ground = geometry.FloorDim(1);
    EXPECT_DOUBLE_EQ(ground.Level, 0.0);
    EXPECT_DOUBLE_EQ(ground.Height, 10 * Ft);
    EXPECT_DOUBLE_EQ(ground.PlenumLevel, 10 * Ft);
    EXPECT_NEAR(ground.PlenumHeight, 2 * Ft, 1e-12);
    EXPECT_DOUBLE_EQ(geometry.FloorDim(2).Level, 12 * Ft);
}

TEST_F(Doe22GeometryFixture, SpacesTakeTheirLevelSectionAndPlace)
{
    // Sections count from 1 again on each level and 0 is the plenum's, so "Store" is section 2
    // although a plenum was read before it.
    struct TCase
    {
        const char* Name;
        int Level;
        int Section;
        bool Plenum;
        bool UnderGround;
    };
    // The plenum read between two zones is renumbered after them.
    const TCase cases[] = {{"Cellar", 0, 1, false, true},
                           {"Hall", 1, 1, false, false},
                           {"Ground Plenum", 1, 0, true, false},
                           {"Store", 1, 2, false, false},
                           {"Office", 2, 1, false, false}};
    for (const TCase& c : cases) {
        const TOrvGeometricSpace* space = SpaceNamed(geometry, c.Name);
        // The lookup gives null for a name it doesn't find, so the test has to stop here rather
        // than go through the pointer below.
        ASSERT_NE(space, nullptr) << c.Name;
        EXPECT_EQ(space->LevelNo(), c.Level) << c.Name;
        EXPECT_EQ(space->SectionNo(), c.Section) << c.Name;
        EXPECT_EQ(space->IsPlenum(), c.Plenum) << c.Name;
        EXPECT_EQ(space->IsUnderGround(), c.UnderGround) << c.Name;
    }
    // The sums take the spaces by level, then section.
    std::vector<std::string> order;
    // Section 0 sorts first within its level, which puts the plenum before "Hall" even though it
    // was read after it.
    for (const TOrvGeometricSpace* space : geometry.GeometricSpaces())
        order.push_back(space->Name().toStdString());
    EXPECT_EQ(order, (std::vector<std::string>{"Cellar", "Ground Plenum", "Hall", "Store", "Office"}));

    EXPECT_EQ(SpaceNamed(geometry, "Hall")->AltName(), "Entrance hall");
    EXPECT_EQ(SpaceNamed(geometry, "Store")->AltName(), "Store");
    const TOrvGeometricSpace* plenum = SpaceNamed(geometry, "Ground Plenum");
    // The plenum fills the space between the top of the rooms and the next floor: it starts at 10
    // ft and is 12 - 10 = 2 ft high.
    EXPECT_DOUBLE_EQ(plenum->Height(), 2 * Ft);
    EXPECT_DOUBLE_EQ(plenum->Vertices().Origin().z, 10 * Ft);

    // At the outline's third vertex, turned by its third edge's azimuth
    // less its first's (-90 - 90 degrees).
    const TOrvGeometricVertices& store = SpaceNamed(geometry, "Store")->Vertices();
    // The count is asserted first because the loop below indexes four vertices.
    ASSERT_EQ(store.Count(), 4);
    // A turn of -180 degrees about (100, 50) takes a room point (x, y) to (100 - x, 50 - y). For a
    // 20 ft square, (20, 0) becomes (80, 50) and (20, 20) becomes (80, 30).
    const double expected[4][2] = {{100, 50}, {80, 50}, {80, 30}, {100, 30}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(store.GetItem(i)->Start().x, expected[i][0] * Ft, 1e-9) << i;
        EXPECT_NEAR(store.GetItem(i)->Start().y, expected[i][1] * Ft, 1e-9) << i;
    }
    // Without a location: at its X and Y, on its floor's height.
    const TOrvGeometricVertices& office = SpaceNamed(geometry, "Office")->Vertices();
    EXPECT_NEAR(office.GetItem(0)->StartAbs().x, 10 * Ft, 1e-9);
    EXPECT_NEAR(office.GetItem(0)->StartAbs().y, 5 * Ft, 1e-9);
    EXPECT_NEAR(office.GetItem(0)->StartAbs().z, 12 * Ft, 1e-9);
}

TEST_F(Doe22GeometryFixture, SurfacesTakeTheirKindFromCommandLocationAndTilt)
{
    struct TCase
    {
        const char* Name;
        Type Kind;
        const char* Space;
        double AreaFt2;
    };
    // Areas are in square feet: 200 is a 20 ft edge times the 10 ft height, 400 the whole 20 x 20
    // ft room. "Office Flat" is still a ceiling with an area of 0, so a surface without extent is
    // kept and not dropped.
    const TCase cases[] = {
        {"Hall South", Type::estExtWall, "Hall", 200},      // over edge 1, the level's height
        {"Hall South Win", Type::estWindow, "Hall", 24},    // on the wall read before
        {"Hall Ceiling", Type::estCeiling, "Hall", 400},    // INTERIOR-WALL at TOP
        {"Hall East", Type::estIntWall, "Hall", 200},       // at SPACE-V2
        {"Hall Floor", Type::estFloor, "Hall", 400},        // at BOTTOM
        {"Office Roof", Type::estRoof, "Office", 400},      // EXTERIOR-WALL at TOP
        {"Office Gable", Type::estExtWall, "Office", 160},  // its own polygon
        {"Office Gable Win", Type::estWindow, "Office", 15},
        {"Office Flat", Type::estCeiling, "Office", 0},         // no location, TILT 0
        {"Office Partition", Type::estIntWall, "Office", 180},  // no location, no TILT
        {"Cellar Slab", Type::estSoilFloor, "Cellar", 400},     // UNDERGROUND-WALL at BOTTOM
        {"Cellar South", Type::estUgWall, "Cellar", 180},
    };
    for (const TCase& c : cases) {
        const TOrvCustomBuildingSurface* surface = SurfaceNamed(geometry, c.Name);
        ASSERT_NE(surface, nullptr) << c.Name;
        EXPECT_EQ(surface->TypeOfSurface(), c.Kind) << c.Name;
        EXPECT_EQ(surface->GeometricSpace()->Name(), QLatin1String(c.Space)) << c.Name;
        // The tolerance is in square metres, as the expected area is converted before the
        // comparison.
        EXPECT_NEAR(surface->Area(), c.AreaFt2 * Ft2, 1e-6) << c.Name;
    }
    EXPECT_TRUE(SurfaceNamed(geometry, "Office Gable")->IsVertical());
    // The construction's name stays on the surface even though its block is not copied to the
    // output, as the next test checks.
    EXPECT_EQ(SurfaceNamed(geometry, "Hall South")->ConstructionName(), "Brick");
    EXPECT_EQ(SurfaceNamed(geometry, "Hall South Win")->ConstructionName(), "Double");
}

TEST_F(Doe22GeometryFixture, NeighboursGetTheirMirrorAndTheBlocksReadAreKept)
{
    // A mirror lies in the neighbouring space and sees the same slab from its other side, so
    // ceiling and floor swap kinds while an interior wall stays an interior wall.
    const TOrvCustomBuildingSurface* ceiling = SurfaceNamed(geometry, "Hall Ceiling");
    ASSERT_NE(ceiling->OutsideBoundaryObject(), nullptr);
    EXPECT_EQ(ceiling->NextToSpace(), SpaceNamed(geometry, "Office"));
    EXPECT_EQ(ceiling->OutsideBoundaryObject()->TypeOfSurface(), Type::estFloor);
    EXPECT_EQ(ceiling->OutsideBoundaryObject()->GeometricSpace(), SpaceNamed(geometry, "Office"));
    EXPECT_EQ(SurfaceNamed(geometry, "Hall East")->OutsideBoundaryObject()->TypeOfSurface(),
              Type::estIntWall);
    EXPECT_EQ(SurfaceNamed(geometry, "Hall Floor")->OutsideBoundaryObject()->TypeOfSurface(),
              Type::estCeiling);

    // The polygons, then every floor, space and surface read; the
    // construction is not (materials are not imported).
    const TStringList& kept = geometry.OutIdf();
    const QString text = kept.Text();
    EXPECT_EQ(geometry.NbBlc(), 3 + 5 + 13);
    EXPECT_TRUE(text.contains(QLatin1String("\"Gable\" = POLYGON")));
    EXPECT_TRUE(text.contains(QLatin1String("\"Cellar South\" = UNDERGROUND-WALL")));
    EXPECT_FALSE(text.contains(QLatin1String("LAYERS")));
    EXPECT_FALSE(text.contains(QLatin1String("!***EOF MAT")));
    EXPECT_TRUE(geometry.LoadNotes().isEmpty());
}

// What a space reads, its mirrors and only the bottom or top it lacks
// once every surface is read: a space read before its surfaces gets no
// stand-in floor or ceiling beside its own.
TEST_F(Doe22GeometryFixture, EachSpaceHasOnlyTheBottomsAndTopsItLacks)
{
    struct TCase
    {
        const char* Name;
        int Surfaces;
        int Adiabatic;
    };
    const TCase cases[] = {
        {"Hall", 5, 0}, {"Office", 6, 0}, {"Store", 4, 2}, {"Cellar", 3, 0}, {"Ground Plenum", 2, 2}};
    for (const TCase& c : cases) {
        const TOrvGeometricSpace* space = SpaceNamed(geometry, c.Name);
        int adiabatic = 0;
        for (const TOrvCustomBuildingSurface* surface : space->Surfaces())
            adiabatic += surface->IsAdiabatic() ? 1 : 0;
        EXPECT_EQ(space->Surfaces().Count(), c.Surfaces) << c.Name;
        EXPECT_EQ(adiabatic, c.Adiabatic) << c.Name;
    }
}

// The upper floor is read first, so the numbers must come from the height and not from the order
// in the text: Z = 0 gives level 1, Z = 12 gives level 2. A space belongs to the floor read before
// it, which puts "B" on "Up" and "A" on "Down".
TEST(Doe22GeometryTest, FloorsNumberFromOneWithoutBasement)
{
    TOpenDoe22Geometry geometry;
    LoadText(geometry, Floor("Up", 12) + Space("B") + Floor("Down", 0) + Space("A"));
    ASSERT_TRUE(geometry.GetOKLoad());
    EXPECT_EQ(geometry.NbOfFloors(), 2);
    EXPECT_EQ(SpaceNamed(geometry, "A")->LevelNo(), 1);
    EXPECT_EQ(SpaceNamed(geometry, "B")->LevelNo(), 2);
}

TEST(Doe22GeometryTest, PlenumSectionsFollowTheirPlaceOnTheLevel)
{
    struct TCase
    {
        const char* Label;
        std::string Spaces;
        std::vector<int> Sections;  // P, A, B
    };
    // Both zone types make a plenum here, and the one space "P" is moved through the text while
    // the expected sections stay 0, 1, 2. Its place in the reading order must leave no gap in the
    // numbers of "A" and "B".
    const std::string p = Space("P", " ZONE-TYPE = PLENUM\n");
    const std::string u = Space("P", " ZONE-TYPE = UNCONDITIONED\n");
    const TCase cases[] = {{"first", p + Space("A") + Space("B"), {0, 1, 2}},
                           {"between", Space("A") + p + Space("B"), {0, 1, 2}},
                           {"unconditioned last", Space("A") + Space("B") + u, {0, 1, 2}}};
    for (const TCase& c : cases) {
        // A fresh geometry per case keeps the spaces of one case out of the next.
        TOpenDoe22Geometry geometry;
        LoadText(geometry, Floor("F", 0) + c.Spaces);
        ASSERT_TRUE(geometry.GetOKLoad()) << c.Label;
        EXPECT_TRUE(SpaceNamed(geometry, "P")->IsPlenum()) << c.Label;
        const std::vector<int> sections{SpaceNamed(geometry, "P")->SectionNo(),
                                        SpaceNamed(geometry, "A")->SectionNo(),
                                        SpaceNamed(geometry, "B")->SectionNo()};
        EXPECT_EQ(sections, c.Sections) << c.Label;
    }
}

TEST(Doe22GeometryTest, WhatCannotBePlacedIsSkippedAndNoted)
{
    TOpenDoe22Geometry geometry;
    const std::string window = "\"Lost Win\" = WINDOW\n WIDTH = 2\n HEIGHT = 2\n ..\n";
    const std::string wall = "\"Orphan\" = EXTERIOR-WALL\n LOCATION = SPACE-V1\n ..\n";
    // The order of these blocks is the test. "Orphan" comes when no space has been placed yet,
    // "Lost Win" when "A" has no wall yet, and "Given" after the shapeless "Late", so it falls
    // back to "A".
    LoadText(geometry, Floor("F", 0) + "\"None\" = SPACE\n SHAPE = NO-SHAPE\n ..\n" + wall + Space("A") +
                           window + "\"Wall\" = EXTERIOR-WALL\n LOCATION = SPACE-V1\n ..\n" +
                           "\"Late\" = SPACE\n SHAPE = NO-SHAPE\n ..\n" +
                           "\"Given\" = EXTERIOR-WALL\n LOCATION = SPACE-V2\n ..\n");
    ASSERT_TRUE(geometry.GetOKLoad());
    EXPECT_EQ(geometry.GeometricSpaces().Count(), 1);
    EXPECT_EQ(SurfaceNamed(geometry, "Orphan"), nullptr);
    EXPECT_EQ(SurfaceNamed(geometry, "Lost Win"), nullptr);
    // After a space without shape, surfaces go to the space read before it.
    ASSERT_NE(SurfaceNamed(geometry, "Given"), nullptr);
    EXPECT_EQ(SurfaceNamed(geometry, "Given")->GeometricSpace(), SpaceNamed(geometry, "A"));
    // Two notes in reading order, one for each surface that was skipped. The two spaces without
    // shape leave none. The size is asserted because the notes are then indexed.
    ASSERT_EQ(geometry.LoadNotes().size(), 2);
    EXPECT_TRUE(geometry.LoadNotes()[0].startsWith(QLatin1String("Orphan")));
    EXPECT_TRUE(geometry.LoadNotes()[1].startsWith(QLatin1String("Lost Win")));
}

TEST(Doe22GeometryTest, AnInputWithoutPolygonGivesNoGeometry)
{
    TOpenDoe22Geometry geometry;
    // The floor and the space are well formed, but with no polygon in the whole text the load
    // fails as a whole, and no block is kept either.
    LoadText(geometry, "\"F\" = FLOOR\n Z = 0\n ..\n\"A\" = SPACE\n SHAPE = BOX\n ..\n");
    EXPECT_FALSE(geometry.GetOKLoad());
    EXPECT_EQ(geometry.GeometricSpaces().Count(), 0);
    EXPECT_EQ(geometry.NbBlc(), 0);
}

TEST(Doe22GeometryTest, HostileValuesReadBounded)
{
    TOpenDoe22Geometry geometry;
    // Covers a huge value, not-a-number, infinity, text where a number belongs, an unclosed
    // parenthesis and floor vertices that don't exist. The load must still succeed, so the checks
    // are on the results staying finite and bounded.
    LoadText(geometry, "\"Sq\" = POLYGON\n V1 = ( 1e308, nan )\n V2 = ( x, 5\n V3 = ( 0, 1e9 )\n ..\n"
                       "\"F\" = FLOOR\n Z = inf\n POLYGON = \"Sq\"\n SPACE-HEIGHT = -1e400\n ..\n" +
                           Space("A", " LOCATION = FLOOR-V99\n") + Space("B", " LOCATION = FLOOR-Vx\n"));
    ASSERT_TRUE(geometry.GetOKLoad());
    for (const TOrvGeometricSpace* space : geometry.GeometricSpaces()) {
        EXPECT_TRUE(std::isfinite(space->Area()));
        // A not-a-number coordinate fails this check as well, since it compares false with the
        // limit.
        for (const TOrvGeometricVertice* vertex : space->Vertices())
            EXPECT_LE(std::fabs(vertex->StartAbs().x), 100000.0);
    }
}

}  // namespace
