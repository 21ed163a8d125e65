/*
 * Tests what the file-based geometry does around its readers: taking in lines, starting from
 * cleared values, linking neighbouring spaces, and deriving heights, ratios, areas and outlines.
 * No real format is parsed. TReadGeometry stands for the reader, and its Build callback creates
 * the spaces once the lines have been handed over. Execute then completes the geometry from these
 * spaces, so pointers and totals are looked up after it.
 */
#include "simulation/project/geometry/file_geometry.h"

#include "framework/model/text_lines.h"
#include "geometry_fixture.h"
#include "simulation/project/eplus_expand_file.h"
#include "simulation/project/geometry/building_surface.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Type = TOrvEnveloppeSurfaceType;
using geometry_fixture::AddSpace;
using geometry_fixture::Rectangle;

// A reader whose spaces the test builds once the lines are read.
class TReadGeometry : public TOrvFileBuildingGeometry
{
public:
    // Supplies the expander that holds the input's blocks; the tests read its block count after a
    // load.
    TReadGeometry()
    {
        SetTypeOf(TOrvBuildingGeometryType::bgtEplus);
        SetExp(std::make_unique<TOrvEplusExpandFile>(nullptr));
    }

    using TOrvFileBuildingGeometry::Exp;
    using TOrvFileBuildingGeometry::Load;
    using TOrvFileBuildingGeometry::OutIdfLines;

    // The base handles the lines first, then Read records what arrived, and Build creates the
    // spaces. The load counts as good only when a Build is set, so a test without one expects
    // GetOKLoad to be false. Declaring this override would hide the base's other Load overloads,
    // and the using-declaration above brings them back.
    void Load(const TStringList& Lines) override
    {
        TOrvFileBuildingGeometry::Load(Lines);
        Read = Lines.Lines();
        if (Build) {
            Build(*this);
            FOKLoad = true;
        }
    }
    void SetImportMaterials(bool Value) { FImportMaterials = Value; }
    void SetOccupiedHeight(int Level, double Height)
    {
        // Grows the table just far enough to index Level, so level 2 needs three entries, and
        // keeps the entries already there. Level must not be negative, since the cast would turn
        // it into a huge size.
        if (FFloorsDim.size() <= static_cast<std::size_t>(Level))
            FFloorsDim.resize(static_cast<std::size_t>(Level) + 1);
        FFloorsDim[static_cast<std::size_t>(Level)].Height = Height;
    }

    std::function<void(TReadGeometry&)> Build;
    QStringList Read;
};

// Executes the geometry over one input line, as a reader would be.
void ExecuteOverOneLine(TReadGeometry& Geometry)
{
    // One line is enough: with no input at all Build is never called, as the first test below
    // shows.
    Geometry.OutIdfLines().Clear();
    Geometry.OutIdfLines().Add(QStringLiteral("Version,9.4;"));
    Geometry.Execute();
}

// Returns the first match in the order the surfaces were added, or null. When a space holds both
// its own surface and a mirror of the same kind, the one added by Build comes first.
TOrvCustomBuildingSurface* FirstOfType(TOrvGeometricSpace& Space, Type SurfaceType)
{
    for (TOrvCustomBuildingSurface* surface : Space.Surfaces())
        if (surface->TypeOfSurface() == SurfaceType)
            return surface;
    return nullptr;
}

TEST(FileGeometryTest, NothingToReadBuildsNothing)
{
    TReadGeometry geometry;
    // The callback would add a space, so an empty list proves that it was not called.
    geometry.Build = [](TReadGeometry& g) { AddSpace(g, 1, 1, Rectangle(0, 0, 10, 10), {}); };
    geometry.Execute();
    EXPECT_FALSE(geometry.GetOKLoad());
    EXPECT_EQ(geometry.GeometricSpaces().Count(), 0);
    EXPECT_TRUE(geometry.Read.isEmpty());
}

TEST(FileGeometryTest, ReadsItsInputLinesBeforeItsFileAndStartsAfresh)
{
    QTemporaryDir folder;
    const QString name = folder.path() + QStringLiteral("/in.idf");
    {
        // The inner block ends the file's life here, which closes it and writes out its text
        // before the geometry opens it by name.
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Version,9.4;\n");
    }
    TReadGeometry geometry;
    // These values are set only to be found cleared: after the load the height, the floor count
    // and the ratio must all be 0.
    geometry.SetWallsHeight(3);
    geometry.SetNbOfFloors(4);
    geometry.SetWindowToWallRatio(2, 0.4);
    geometry.Load(name);
    EXPECT_EQ(geometry.Read, QStringList{QStringLiteral("Version,9.4;")});
    EXPECT_FALSE(geometry.GetOKLoad());
    EXPECT_EQ(geometry.WallsHeight(), 0.0);
    EXPECT_EQ(geometry.NbOfFloors(), 0);
    EXPECT_EQ(geometry.WindowToWallRatio(2), 0.0);
    EXPECT_EQ(geometry.Exp()->NbBlocks(), 1);

    // The file name from the load above is still there, yet the lines given here are the ones
    // read. The marker line reaches the reader as an empty line, and the list itself is empty
    // afterwards.
    geometry.OutIdfLines().SetText(QStringLiteral("Material,\n!***EOF MAT\nZone,\n  A;  !- Name\n"));
    geometry.Load();
    EXPECT_EQ(geometry.Read, (QStringList{QStringLiteral("Material,"), QString(), QStringLiteral("Zone,"),
                                          QStringLiteral("  A;  !- Name")}));
    EXPECT_EQ(geometry.OutIdf().Count(), 0);
}

// Two spaces one above the other and one beside: surfaces that name a
// neighbouring space get their mirror there, points run back; a name that
// no space holds links nothing.
class FileGeometryNeighbours : public testing::Test
{
protected:
    FileGeometryNeighbours()
    {
        // The callback runs during Execute, not here, so lower and upper stay null until a test
        // has executed the geometry.
        geometry.Build = [this](TReadGeometry& g) {
            g.SetWallsHeight(3);
            g.SetOccupiedHeight(1, 3);
            g.SetOccupiedHeight(2, 3);
            lower = AddSpace(g, 1, 1, Rectangle(0, 0, 10, 10), {0, 0, 0});
            lower->SetName(QStringLiteral("Lower"));
            upper = AddSpace(g, 2, 1, Rectangle(0, 0, 10, 10), {0, 0, 3});
            upper->SetName(QStringLiteral("Upper"));
            // The name is written "lower" while the space is called "Lower": the match must ignore
            // case.
            upper->NewFloorOrCeiling(Type::estFloor, 4, Rectangle(0, 0, 10, 10), 0.0)
                ->SetNextToSpaceName(QStringLiteral("lower"));
            // An exterior wall is turned into an interior one by hand, which gives a wall with a
            // neighbour to go with the floor above.
            TOrvCustomBuildingSurface* wall = FirstOfType(*lower, Type::estExtWall);
            wall->SetTypeOfSurface(Type::estIntWall);
            wall->SetNextToSpaceName(QStringLiteral("Upper"));
            lower->NewFloorOrCeiling(Type::estCeiling, 4, Rectangle(0, 0, 10, 10), 3.0)
                ->SetNextToSpaceName(QStringLiteral("Nowhere"));
        };
    }

    TReadGeometry geometry;
    TOrvGeometricSpace* lower = nullptr;
    TOrvGeometricSpace* upper = nullptr;
};

TEST_F(FileGeometryNeighbours, ASurfaceNextToASpaceGetsItsMirrorThere)
{
    ExecuteOverOneLine(geometry);
    ASSERT_TRUE(geometry.GetOKLoad());
    TOrvCustomBuildingSurface* floor = FirstOfType(*upper, Type::estFloor);
    // The lower space ends up with two ceilings, its own and the mirror of the upper floor. This
    // finds its own, added first; the mirror is reached through the floor instead.
    TOrvCustomBuildingSurface* ceiling = FirstOfType(*lower, Type::estCeiling);
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(ceiling, nullptr);
    // The lower space's own ceiling names a space that does not exist.
    EXPECT_EQ(ceiling->NextToSpace(), nullptr);
    EXPECT_EQ(ceiling->OutsideBoundaryObject(), nullptr);

    EXPECT_EQ(floor->NextToSpace(), lower);
    TOrvCustomBuildingSurface* mirror = floor->OutsideBoundaryObject();
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->GeometricSpace(), lower);
    EXPECT_EQ(mirror->TypeOfSurface(), Type::estCeiling);
    EXPECT_EQ(mirror->OutsideBoundaryObject(), floor);
    EXPECT_EQ(mirror->NextToSpace(), upper);
    // A mirror refers back to the space by its tag, not by the name given to it in Build.
    EXPECT_EQ(mirror->NextToSpaceName(), upper->Tag());
    const int n = floor->Vertices().Count();
    ASSERT_EQ(mirror->Vertices().Count(), n);
    // Point i of the floor is point n - 1 - i of the mirror, so 0 pairs with 3. The reversed order
    // makes the mirror face the other way. Both spaces stand at the same x and y, so only the
    // height differs between their own coordinates: 0 in the upper space is 3 in the lower one.
    for (int i = 0; i < n; ++i) {
        const rTOrvxyzValues& a = floor->Vertices().GetItem(i)->Start();
        const rTOrvxyzValues& b = mirror->Vertices().GetItem(n - 1 - i)->Start();
        EXPECT_EQ(b.x, a.x);
        EXPECT_EQ(b.y, a.y);
        EXPECT_EQ(b.z, 3.0);  // the lower space's floor height
    }
    EXPECT_DOUBLE_EQ(mirror->Area(), 100.0);

    // The wall's mirror is an interior wall of the upper space, at its own
    // heights; mirrors are not mirrored again.
    TOrvCustomBuildingSurface* wall = FirstOfType(*lower, Type::estIntWall);
    TOrvCustomBuildingSurface* wallMirror = wall->OutsideBoundaryObject();
    ASSERT_NE(wallMirror, nullptr);
    EXPECT_EQ(wallMirror->TypeOfSurface(), Type::estIntWall);
    EXPECT_EQ(wallMirror->GeometricSpace(), upper);
    // The same reversal on a wall: the mirror's first point comes from the wall's last. The height
    // is carried over unchanged, in contrast to the floor above.
    EXPECT_EQ(wallMirror->Vertices().GetItem(0)->Start().z, wall->Vertices().GetItem(3)->Start().z);
    // Exactly one interior wall: a second would mean that a mirror had been mirrored.
    EXPECT_EQ(upper->Surfaces().NbOfItems(Type::estIntWall), 1);
}

TEST_F(FileGeometryNeighbours, WithImportedMaterialsTheSpaceIsLinkedWithoutMirror)
{
    // The flag must be set before Execute, which is when the links are made.
    geometry.SetImportMaterials(true);
    ExecuteOverOneLine(geometry);
    TOrvCustomBuildingSurface* floor = FirstOfType(*upper, Type::estFloor);
    EXPECT_EQ(floor->NextToSpace(), lower);
    EXPECT_EQ(floor->OutsideBoundaryObject(), nullptr);
    EXPECT_EQ(FirstOfType(*lower, Type::estCeiling)->OutsideBoundaryObject(), nullptr);
    EXPECT_EQ(upper->Surfaces().NbOfItems(Type::estIntWall), 0);
}

TEST_F(FileGeometryNeighbours, ANeighbourNameLinksTheSurfaceOfThatName)
{
    // The first callback is copied so that the new one can call it. Reaching it through
    // geometry.Build would call the new one again, without end.
    const auto build = geometry.Build;
    geometry.Build = [build, this](TReadGeometry& g) {
        build(g);
        FirstOfType(*upper, Type::estFloor)->SetAltName(QStringLiteral("Slab 2"));
        TOrvCustomBuildingSurface* ceiling = FirstOfType(*lower, Type::estCeiling);
        // Clearing the space name leaves the surface's name as the only way to a link. "SLAB 2"
        // against "Slab 2" shows that case is ignored here too.
        ceiling->SetNextToSpaceName(QString());
        ceiling->SetOutsideBoundaryObjectAltName(QStringLiteral("SLAB 2"));
    };
    // With materials imported no mirrors are made, so the boundary object found below can only be
    // the floor read.
    geometry.SetImportMaterials(true);
    ExecuteOverOneLine(geometry);
    EXPECT_EQ(FirstOfType(*lower, Type::estCeiling)->OutsideBoundaryObject(), FirstOfType(*upper, Type::estFloor));
}

TEST(FileGeometryTest, HeightsAndRatiosComeFromTheSpacesRead)
{
    TReadGeometry geometry;
    geometry.Build = [](TReadGeometry& g) {
        // These values are in force while the spaces are built and give the walls and windows
        // their size: a 10 m edge, 4 m high, at a ratio of 0.25 has a 10 m² window. They are
        // overwritten at the end of the callback, so a 9 or 0.9 in the results would mean that
        // they were not derived from the spaces.
        g.SetWallsHeight(4);
        g.SetPlenumHeight(1);
        g.SetUnderGroundHeight(2.5);
        for (int o = 1; o <= 4; ++o)
            g.SetWindowToWallRatio(o, o == 3 ? 0.25 : 0.0);
        // Edges: south (with windows), then east, north and west without.
        const std::vector<int> codes{-3, 0, 0, 0};
        AddSpace(g, 0, 1, Rectangle(0, 0, 10, 10), {}, {0, 0, 0, 0}, Type::estSoilFloor, Type::estCeiling,
                 false, true);
        // The spaces stack without a gap: the basement is 2.5 m high, the room starts there, and
        // the plenum starts at 2.5 + 4 = 6.5 m.
        AddSpace(g, 1, 1, Rectangle(0, 0, 10, 10), {0, 0, 2.5}, codes);
        TOrvGeometricSpace* plenum = AddSpace(g, 1, 0, Rectangle(0, 0, 10, 10), {0, 0, 6.5}, codes, {}, {}, true);
        FirstOfType(*plenum, Type::estExtWall)->NewWindow(2.5);
        // What the reader leaves in them is not what the spaces say.
        g.SetWallsHeight(9);
        g.SetPlenumHeight(9);
        g.SetUnderGroundHeight(9);
        g.SetWindowToWallRatio(3, 0.9);
    };
    ExecuteOverOneLine(geometry);
    ASSERT_TRUE(geometry.GetOKLoad());
    EXPECT_DOUBLE_EQ(geometry.UnderGroundHeight(), 2.5);
    EXPECT_DOUBLE_EQ(geometry.WallsHeight(), 4.0);
    EXPECT_DOUBLE_EQ(geometry.PlenumHeight(), 1.0);
    // South: both windows (10 m² of the ratio, 2.5 m² set in the plenum)
    // over the occupied wall alone (40 m²); the plenum's wall does not count.
    EXPECT_NEAR(geometry.WindowToWallRatio(3), 12.5 / 40.0, 1e-9);
    // A direction without windows gives a ratio of 0.
    EXPECT_EQ(geometry.WindowToWallRatio(1), 0.0);
}

TEST(FileGeometryTest, AreasComeFromTheLevels)
{
    TReadGeometry geometry;
    geometry.Build = [](TReadGeometry& g) {
        g.SetWallsHeight(3);
        // The outlines measure 100, 200 and 150 m², all different, so that each total below shows
        // which levels went into it.
        const std::array<aTOrvxyzValues, 3> outlines{Rectangle(0, 0, 10, 10), Rectangle(0, 0, 20, 10),
                                                     Rectangle(0, 0, 15, 10)};
        for (int n = 0; n < 3; ++n) {
            TOrvGeometricLevel* level = g.NewLevel(n);
            for (const rTOrvxyzValues& point : outlines[static_cast<std::size_t>(n)])
                level->AddNew(point);
        }
        // Only level 1 gets a space, so what levels 0 and 2 contribute must come from their
        // outlines.
        AddSpace(g, 1, 1, Rectangle(0, 0, 20, 10), {}, {}, Type::estSoilFloor, Type::estRoof);
    };
    ExecuteOverOneLine(geometry);
    // Level 0 is the underground area and level 1 the building's area. The floors' area is 200 +
    // 150 = 350, without the basement. Length and width, 20 by 10, are those of level 1 as well.
    EXPECT_DOUBLE_EQ(geometry.UnderGroundArea(), 100.0);
    EXPECT_DOUBLE_EQ(geometry.Area(), 200.0);
    EXPECT_DOUBLE_EQ(geometry.FloorsArea(), 350.0);
    EXPECT_DOUBLE_EQ(geometry.Volume(), geometry.GeometricSpaces().Volume());
    EXPECT_DOUBLE_EQ(geometry.Length1(), 20.0);
    EXPECT_DOUBLE_EQ(geometry.Width1(), 10.0);
}

// Without walls the floors trace the level; a shared edge, run both ways,
// is left out.
TEST(FileGeometryTest, ALevelIsTracedFromItsWallsElseItsFloors)
{
    TReadGeometry walled;
    walled.Build = [](TReadGeometry& g) {
        g.SetWallsHeight(3);
        AddSpace(g, 1, 1, Rectangle(0, 0, 10, 10), {}, {}, Type::estSoilFloor, Type::estRoof);
    };
    ExecuteOverOneLine(walled);
    aTOrvxyzValues points;
    EXPECT_EQ(walled.FindPerimeter(1, points), 4);
    // A level that doesn't exist gives 0 and also empties the list, which still held the four
    // points of the call before.
    EXPECT_EQ(walled.FindPerimeter(2, points), 0);
    EXPECT_TRUE(points.empty());

    TReadGeometry floors;
    floors.Build = [](TReadGeometry& g) {
        // Two 10 x 10 m floors side by side share the edge at x = 10. Once it is dropped, six
        // points remain, and the two in the middle of straight sides go as well, which leaves the
        // four corners of a 20 x 10 m outline.
        for (double x : {0.0, 10.0}) {
            TOrvGeometricSpace* space = g.NewGeometricSpace();
            space->Vertices().SetOrigin({x, 0, 0});
            space->NewFloorOrCeiling(Type::estSoilFloor, 4, Rectangle(0, 0, 10, 10), 0.0);
        }
    };
    ExecuteOverOneLine(floors);
    ASSERT_EQ(floors.FindPerimeter(1, points), 4);
    EXPECT_DOUBLE_EQ(PolygonAreaXY(points, false), 200.0);
}

TEST(FileGeometryTest, FoundBlocksAreAppendedToTheInputLines)
{
    TReadGeometry geometry;
    // Blocks are numbered from 0, with empty lines between them: zone A is 0, the material 1 and
    // zone B 2.
    geometry.Load(TextLines("Zone,\n  A;  !- Name\n\nMaterial,\n  M;  !- Name\n\nZone,\n  B;  !- Name\n"));
    // Blocks 0 and 2; an entry that names no block adds nothing.
    geometry.AddBlocks(TextLines("A=0\nB=2\nC=x\nD=9\n"));
    const QStringList& lines = geometry.OutIdf().Lines();
    // Each block added is followed by an empty line, so two blocks give two of them, and the last
    // line of the output is empty.
    EXPECT_EQ(lines.count(QString()), 2);
    EXPECT_EQ(lines.filter(QStringLiteral("Zone")).size(), 2);
    EXPECT_TRUE(lines.filter(QStringLiteral("Material")).isEmpty());
    EXPECT_EQ(lines.last(), QString());
}

}  // namespace
