/*
 * Checks a building geometry from its keyed text lines to the values the simulation model reads.
 * Values enter through LoadVar or the setters, ExecuteGeom settles the minimum depth, and the
 * ExecuteSum calls derive sections, levels and axis limits from the spaces that were added.
 * Execute clears the spaces, surfaces and levels, so anything added by hand has to come after it.
 * ExecuteInput and ExecuteMaterials write to the process-wide engine input file, which is why the
 * test that uses them resets that state.
 */
#include "simulation/project/geometry/building_geometry.h"

#include "geometry_fixture.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using GT = TOrvBuildingGeometryType;
using geometry_fixture::AddSpace;
using geometry_fixture::Rectangle;

// The order of the lines is kept, which matters because everything after GIDF=1 is read as plain
// text and not as keys.
TStringList Keys(const QStringList& lines)
{
    TStringList list;
    list.AddStrings(lines);
    return list;
}

TEST(BuildingGeometryKeys, FeetAreTurnedIntoMetresButTheAzimuthIsNot)
{
    TOrvProject project(0, 0);
    TOrvCustomBuildingGeometry geometry(&project);
    geometry.LoadVar(Keys({"GIP=1", "GTYP=RECT", "GLEN1=100", "GWALH=10", "GAZIM=30"}));
    EXPECT_TRUE(geometry.DimensionsIP());
    // The conversion factor is slightly above 0.3048, so 100 feet give 30.480000000001145.
    // EXPECT_DOUBLE_EQ accepts only 4 units in the last place, so a plain 30.48 would fail here.
    EXPECT_DOUBLE_EQ(geometry.Length1(), 30.480000000001145);
    EXPECT_DOUBLE_EQ(geometry.WallsHeight(), 3.0480000000001145);
    // GAZIM is stored in the project and not only in the geometry; 30 degrees must not pass
    // through the feet conversion.
    EXPECT_DOUBLE_EQ(project.Azimuth(), 30.0);
    geometry.ExecuteGeom();
    // The minimum depth follows the units: 10 feet, or 3.048 m, when GIP=1, and a round 3 m for
    // the metric geometry below.
    EXPECT_DOUBLE_EQ(geometry.MinDepth(), 3.0480000000001145);
    EXPECT_DOUBLE_EQ(geometry.Azimuth(), 30.0);

    TOrvCustomBuildingGeometry metric;
    metric.LoadVar(Keys({"GTYP=RECT", "GLEN1=100"}));
    metric.ExecuteGeom();
    EXPECT_DOUBLE_EQ(metric.Length1(), 100.0);
    EXPECT_DOUBLE_EQ(metric.MinDepth(), 3.0);
}

TEST(BuildingGeometryKeys, CodesPercentagesFlagsAndDefaults)
{
    TOrvCustomBuildingGeometry geometry;
    geometry.LoadVar(Keys(
        {"GTYP=l-sh", "GLAY=max", "GWTWS=40", "GWTWN=25", "GPLEB=1", "GPLEH=0.6", "GOFF=1", "GFIC=a.idf"}));
    EXPECT_EQ(geometry.TypeOf(), GT::bgtLshape);
    EXPECT_EQ(geometry.ZoneLayout(), TOrvBuildingZoneLayoutType::bzlPerimeterAndCore);
    // Orientations count from 1 for north to 4 for west, so GWTWS fills index 3 and GWTWN index 1.
    // The keys hold percentages and the getter returns fractions: 40 becomes 0.4. Index 0 is no
    // orientation and answers 0.
    EXPECT_DOUBLE_EQ(geometry.WindowToWallRatio(3), 0.4);
    EXPECT_DOUBLE_EQ(geometry.WindowToWallRatio(1), 0.25);
    EXPECT_DOUBLE_EQ(geometry.WindowToWallRatio(0), 0.0);
    EXPECT_TRUE(geometry.HaveBottomPlenum());
    EXPECT_TRUE(geometry.WorldCoordinates());
    EXPECT_EQ(geometry.FileName(), QStringLiteral("a.idf"));
    // Without a GNBFL key the building has one floor, whereas a GNBFL that cannot be read gives 0,
    // as the bounds test shows. The mode stays at -1 until it is set or Execute chooses it.
    EXPECT_EQ(geometry.NbOfFloors(), 1);
    EXPECT_EQ(geometry.Mode22(), -1);

    TOrvCustomBuildingGeometry unknown;
    unknown.LoadVar(Keys({"GTYP=Z-SH", "GLAY=HALF"}));
    EXPECT_EQ(unknown.TypeOf(), GT::bgtUndefined);
    EXPECT_EQ(unknown.ZoneLayout(), TOrvBuildingZoneLayoutType::bzlUndefined);
}

TEST(BuildingGeometryKeys, ValuesFromTheDocumentAreBounded)
{
    struct TCase
    {
        const char* Line;
        double Expected;
        // A plain function pointer is enough because the lambdas below capture nothing.
        double (*Read)(const TOrvCustomBuildingGeometry&);
    };
    const auto floors = [](const TOrvCustomBuildingGeometry& g) { return double(g.NbOfFloors()); };
    const auto length = [](const TOrvCustomBuildingGeometry& g) { return g.Length1(); };
    const auto height = [](const TOrvCustomBuildingGeometry& g) { return g.WallsHeight(); };
    const auto north = [](const TOrvCustomBuildingGeometry& g) { return g.WindowToWallRatio(1); };
    // Numbers beyond a limit are held at it: 500 floors become 200, and 1e308 percent becomes a
    // ratio of 1. Negative values become 0. Text that is no finite number also gives 0, so INF
    // ends at 0 and not at the upper limit of 100000, and 3,5 with a decimal comma is not read as
    // 3.
    const TCase cases[] = {
        {"GNBFL=500", 200, floors},    {"GNBFL=-3", 0, floors},   {"GNBFL=two", 0, floors},
        {"GLEN1=1e9", 100000, length}, {"GLEN1=-5", 0, length},   {"GLEN1=NAN", 0, length},
        {"GLEN1=INF", 0, length},      {"GLEN1=3,5", 0, length},  {"GWALH=5000", 1000, height},
        {"GWALH=3.5", 3.5, height},    {"GWTWN=1e308", 1, north}, {"GWTWN=-20", 0, north},
        {"GWTWN=35", 0.35, north},
    };
    for (const TCase& c : cases) {
        // A new geometry for each case, so that no value is carried over from the line before.
        TOrvCustomBuildingGeometry geometry;
        geometry.LoadVar(Keys({"GTYP=RECT", c.Line}));
        EXPECT_DOUBLE_EQ(c.Read(geometry), c.Expected) << c.Line;
    }
}

TEST(BuildingGeometryKeys, LinesAfterTheMaterialsKeyAreKept)
{
    TOrvCustomBuildingGeometry geometry;
    geometry.LoadVar(Keys({"GTYP=EPLUS", "GIDF=1", "Material,", "!***EOF MAT"}));
    // The key itself is left out but the end line is kept, since ExecuteMaterials needs it to know
    // where the materials stop.
    ASSERT_EQ(geometry.OutIdf().Count(), 2);
    EXPECT_EQ(geometry.OutIdf()[0], QStringLiteral("Material,"));
    EXPECT_EQ(geometry.OutIdf()[1], QStringLiteral("!***EOF MAT"));

    TOrvCustomBuildingGeometry none;
    none.LoadVar(Keys({"GIDF=0", "Material,"}));
    EXPECT_EQ(none.OutIdf().Count(), 0);
}

TEST(BuildingGeometryKeys, EngineInputKeysAndImportedMaterials)
{
    test_support::TResetAtExit reset{"simulation input files"};
    TOrvCustomBuildingGeometry geometry;
    geometry.LoadVar(
        Keys({"GTYP=EPLUS", "GMAT=1", "GMODE=1", "GIDF=1", "Material,", "  Brick;", "!***EOF MAT", "Zone,"}));
    geometry.ExecuteInput();
    const TOrvInputFile& input = EngineInputFile();
    EXPECT_EQ(input.ListVal.Values(QStringLiteral("GEOM")), QStringLiteral("1"));
    EXPECT_EQ(input.ListVal.Values(QStringLiteral("GEOM_TAG")), QStringLiteral("GEOM"));
    EXPECT_EQ(input.ListVal.Values(QStringLiteral("GEOM_LVNO")), QStringLiteral("0"));
    geometry.ExecuteMaterials();
    // Only the two lines before the end line are copied, with their leading spaces; the end line
    // and the Zone that follows it stay out.
    ASSERT_EQ(input.ListInput.Count(), 2);
    EXPECT_EQ(input.ListInput[1], QStringLiteral("  Brick;"));

    // Without the end line, or for a template geometry, nothing is copied.
    TOrvCustomBuildingGeometry unfinished;
    unfinished.LoadVar(Keys({"GTYP=DOE22", "GMAT=1", "GIDF=1", "Material,"}));
    unfinished.ExecuteMaterials();
    TOrvCustomBuildingGeometry rectangle;
    rectangle.LoadVar(Keys({"GTYP=RECT", "GMAT=1", "GIDF=1", "Material,", "!***EOF MAT"}));
    rectangle.ExecuteMaterials();
    // The input file is shared by all three geometries, so a count still at 2 shows that neither
    // of the last two added a line.
    EXPECT_EQ(input.ListInput.Count(), 2);
}

TEST(BuildingGeometry, DimensionsApplyByFootprintKind)
{
    TOrvCustomBuildingGeometry geometry;
    geometry.SetZoneLayout(TOrvBuildingZoneLayoutType::bzlPerimeterAndCore);
    geometry.SetLength1(40);
    geometry.SetEnd1(2);
    geometry.SetWidth2(7);
    geometry.ExecuteGeom();

    geometry.SetTypeOf(GT::bgtRectangle);
    // The setters keep each value, and the getters answer 0 for a dimension the footprint does not
    // have. End1 and Width2 are therefore 0 for a rectangle, though 2 and 7 are still stored.
    EXPECT_DOUBLE_EQ(geometry.End1(), 0.0);
    EXPECT_DOUBLE_EQ(geometry.Width2(), 0.0);
    EXPECT_DOUBLE_EQ(geometry.Length1(), 40.0);

    geometry.SetTypeOf(GT::bgtLshape);
    // The stored 2 is raised to a minimum that depends on the layout: three depths of 3 m with
    // perimeter and core zones, one depth with a single zone.
    EXPECT_DOUBLE_EQ(geometry.End1(), 9.0);
    geometry.SetZoneLayout(TOrvBuildingZoneLayoutType::bzlSingle);
    EXPECT_DOUBLE_EQ(geometry.End1(), 3.0);

    geometry.SetTypeOf(GT::bgtUshape);
    // The 7 set before the type was a rectangle comes back, so changing the type does not erase
    // dimensions.
    EXPECT_DOUBLE_EQ(geometry.Width2(), 7.0);
    EXPECT_FALSE(geometry.OffSet2enabled());

    geometry.SetTypeOf(GT::bgtEplus);
    EXPECT_DOUBLE_EQ(geometry.Length1(), 0.0);
}

TEST(BuildingGeometry, ElevationsOfThePartsOfALevel)
{
    struct TCase
    {
        const char* Name;
        double Plenum;
        bool Bottom;
        double UnderGround;
        int Level;
        int Section;
        bool IsTop;
        double Expected;
    };
    // A level is 3 m of walls plus its 0.6 m plenum, and section 0 stands for the plenum. The
    // underground is counted downwards from 0: its plenum starts at -0.6 and its rooms at -(3 +
    // 0.6) = -3.6. On the second floor one whole level of 3.6 lies below; a top plenum adds the 3
    // m of walls, while a bottom plenum adds 0.6 before them.
    const TCase cases[] = {
        {"first floor over a bottom plenum", 0.6, true, 0, 1, 1, false, 0.6},
        {"first floor without plenum", 0, false, 0, 1, 1, false, 0.0},
        {"underground under a top plenum", 0.6, false, 3, 0, 1, false, -3.6},
        {"underground's own plenum", 0.6, false, 3, 0, 0, false, -0.6},
        {"second floor top plenum", 0.6, false, 0, 2, 0, false, 3.6 + 3},
        {"top of the second floor", 0.6, true, 0, 2, 1, true, 3.6 + 0.6 + 3},
    };
    for (const TCase& c : cases) {
        TOrvCustomBuildingGeometry geometry;
        geometry.SetWallsHeight(3);
        geometry.SetPlenumHeight(c.Plenum);
        geometry.SetHaveBottomPlenum(c.Bottom);
        geometry.SetUnderGroundHeight(c.UnderGround);
        EXPECT_NEAR(geometry.FindFloorLevel(c.Level, c.Section, c.IsTop), c.Expected, 1e-12) << c.Name;
    }
    TOrvCustomBuildingGeometry geometry;
    geometry.SetWallsHeight(3);
    geometry.SetPlenumHeight(0.6);
    geometry.SetUnderGroundHeight(2.5);
    // Section -1 asks for the whole level, 2.5 + 0.6 = 3.1; section 0 is the plenum alone and a
    // positive section the walls alone.
    EXPECT_DOUBLE_EQ(geometry.FindFloorHeight(0, -1), 3.1);
    EXPECT_DOUBLE_EQ(geometry.FindFloorHeight(2, 0), 0.6);
    EXPECT_DOUBLE_EQ(geometry.FindFloorHeight(2, 4), 3.0);
}

TEST(BuildingGeometry, SectionsAndPlenumSectionsOfEachLevel)
{
    TOrvCustomBuildingGeometry geometry;
    geometry.SetTypeOf(GT::bgtRectangle);
    geometry.SetNbOfFloors(3);
    geometry.SetWallsHeight(3);
    geometry.SetPlenumHeight(0.5);
    const aTOrvxyzValues box = Rectangle(0, 0, 5, 5);
    AddSpace(geometry, 1, 1, box, {});
    AddSpace(geometry, 2, 1, box, {});
    // The last argument marks the space as a plenum. Level 2 has its plenum as section 0, whereas
    // level 3 has two plenum spaces numbered after its rooms.
    AddSpace(geometry, 2, 0, box, {}, {}, {}, {}, true);
    AddSpace(geometry, 3, 1, box, {});
    AddSpace(geometry, 3, 2, box, {});
    AddSpace(geometry, 3, 3, box, {}, {}, {}, {}, true);
    AddSpace(geometry, 3, 4, box, {}, {}, {}, {}, true);
    geometry.ExecuteSum0();
    // -1 means that the level has no plenum, since 0 is a valid section number. Level 3 answers 3,
    // the first of its plenum sections 3 and 4. Level 9 does not exist and gets the same -1, with
    // a first section of 0.
    EXPECT_EQ(geometry.PlenumSectionNo(1), -1);
    EXPECT_EQ(geometry.PlenumSectionNo(2), 0);
    EXPECT_EQ(geometry.PlenumSectionNo(3), 3);
    EXPECT_EQ(geometry.NbOfPlenumSections(3), 2);
    EXPECT_EQ(geometry.SectionBeginNo(1), 1);
    EXPECT_EQ(geometry.SectionBeginNo(2), 0);
    EXPECT_EQ(geometry.SectionBeginNo(3), 1);
    EXPECT_EQ(geometry.NbOfTotalSections(3), 4);
    EXPECT_EQ(geometry.PlenumSectionNo(9), -1);
    EXPECT_EQ(geometry.SectionBeginNo(9), 0);
    // The list is indexed by level number from 0, so three floors need four entries. Level 2
    // starts at 3 + 0.5 = 3.5, and its plenum 3 m higher at 6.5.
    ASSERT_EQ(geometry.FloorsDim().size(), 4u);
    EXPECT_DOUBLE_EQ(geometry.FloorsDim()[2].Level, 3.5);
    EXPECT_DOUBLE_EQ(geometry.FloorsDim()[2].PlenumLevel, 6.5);
}

TEST(BuildingGeometry, ModeOfTheEngineGeometry)
{
    // A mode of -1 lets Execute choose by type, 2 for the rectangle and 1 for bgtEplus. A mode
    // that was set is kept, except that an undefined type forces 0.
    const struct
    {
        GT Type;
        int Mode;
        int Expected;
    } cases[] = {
        {GT::bgtRectangle, -1, 2}, {GT::bgtEplus, -1, 1}, {GT::bgtUndefined, 3, 0}, {GT::bgtRectangle, 3, 3}};
    for (const auto& c : cases) {
        TOrvCustomBuildingGeometry geometry;
        geometry.SetTypeOf(c.Type);
        geometry.SetMode22(c.Mode);
        geometry.Execute();
        EXPECT_EQ(geometry.Mode22(), c.Expected) << int(c.Type);
    }
}

TEST(BuildingGeometry, WallAndWindowAreasByOrientation)
{
    TOrvCustomBuildingGeometry geometry;
    geometry.SetTypeOf(GT::bgtRectangle);
    geometry.SetLength1(20);
    geometry.SetWidth1(10);
    geometry.SetWallsHeight(3);
    geometry.SetWindowToWallRatio(3, 0.5);
    // North is 20 * 3 = 60 and east 10 * 3 = 30, so the four walls give 180. Only the south wall
    // has windows, half of its 60.
    EXPECT_DOUBLE_EQ(geometry.WallsArea(1), 60.0);
    EXPECT_DOUBLE_EQ(geometry.WallsArea(2), 30.0);
    EXPECT_DOUBLE_EQ(geometry.WindowsArea(3), 30.0);
    EXPECT_DOUBLE_EQ(geometry.TotalWallsArea(), 180.0);
    EXPECT_DOUBLE_EQ(geometry.TotalWallsLength(), 60.0);
    EXPECT_DOUBLE_EQ(geometry.TotalWindowToWallRatio(), 30.0 / 180.0);
    TOrvCustomBuildingGeometry empty;
    // No walls at all gives a ratio of 0, not a division by zero.
    EXPECT_DOUBLE_EQ(empty.TotalWindowToWallRatio(), 0.0);
}

TEST(BuildingGeometry, ExecuteStartsFromAClearGeometryAndLevelsComeInTwins)
{
    TOrvCustomBuildingGeometry geometry;
    geometry.SetTypeOf(GT::bgtRectangle);
    geometry.SetWallsHeight(3);
    TOrvGeometricLevel* level = geometry.NewLevel(2);
    EXPECT_EQ(level->ObjectTitle(), QStringLiteral("Level 2"));
    EXPECT_EQ(level->LevelNo(), 2);
    ASSERT_EQ(geometry.Levels2().Count(), 1);
    EXPECT_EQ(geometry.Levels2().GetItem(0)->ObjectTitle(), QStringLiteral("Level 2"));
    AddSpace(geometry, 1, 1, Rectangle(0, 0, 5, 5), {});
    EXPECT_GT(geometry.Surfaces().Count(), 0);
    geometry.Execute();
    EXPECT_EQ(geometry.GeometricSpaces().Count(), 0);
    EXPECT_EQ(geometry.Surfaces().Count(), 0);
    EXPECT_EQ(geometry.Levels().Count(), 0);
    EXPECT_EQ(geometry.Levels2().Count(), 0);
}

TEST(BuildingGeometry, TheOuterCornersOfEachLevelGoToItsTwin)
{
    TOrvCustomBuildingGeometry geometry;
    TOrvGeometricLevel* level = geometry.NewLevel(1);
    // The point (5, 0) lies on the straight edge from (0, 0) to (10, 0), so it is no corner: five
    // points in the level leave four in its twin.
    for (const rTOrvxyzValues& point :
         aTOrvxyzValues{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 4, 0}, {0, 4, 0}})
        level->AddNew(point);
    TOrvGeometricSpace* space = AddSpace(geometry, 1, 1, Rectangle(0, 0, 10, 4), {});
    geometry.ExecuteSum();
    // Run twice on purpose: the twin must be filled afresh, not grow to eight points.
    geometry.ExecuteSum();
    EXPECT_EQ(geometry.Levels2().GetItem(0)->Count(), 4);
    EXPECT_EQ(space->Level(), level);
    // The axes reach a tenth of the extent beyond the building: 10 m gives -1 on the left, and 4 m
    // gives 4.4 at the top.
    EXPECT_NEAR(geometry.BottomAxisMin(), -1.0, 1e-12);
    EXPECT_NEAR(geometry.LeftAxisMax(), 4.4, 1e-12);
}

TEST(BuildingGeometry, AnswersTheSimulationModelThroughItsFaces)
{
    TOrvCustomBuildingGeometry geometry;
    geometry.SetTypeOf(GT::bgtRectangle);
    geometry.SetWallsHeight(3);
    AddSpace(geometry, 1, 2, Rectangle(0, 0, 10, 5), {}, {}, TOrvEnveloppeSurfaceType::estSoilFloor,
             TOrvEnveloppeSurfaceType::estRoof);
    // The sums have to run before the face is read, because its bounds, areas and lengths are
    // derived from the surfaces.
    geometry_fixture::SumAll(geometry);
    const IOrvBuildingGeometry& face = geometry;
    EXPECT_TRUE(face.GetIsDefined());
    EXPECT_FALSE(face.GetImportMaterials());
    EXPECT_DOUBLE_EQ(face.Bound(1), 11.0);
    EXPECT_DOUBLE_EQ(face.Bound(2), -0.5);
    EXPECT_EQ(face.Building(), nullptr);
    ASSERT_EQ(face.GeometricSpaceCount(), 1);
    const IOrvGeometricSpace* space = face.GeometricSpace(0);
    EXPECT_EQ(space->GetSuffix(), QStringLiteral("-1-2"));
    EXPECT_EQ(space->Tag(), QStringLiteral("ZC-1-2"));
    // No alternative name was set, so the tag is given in its place. The sort number is level *
    // 1000 + section, here 1 * 1000 + 2.
    EXPECT_EQ(space->AlternateName(), QStringLiteral("ZC-1-2"));
    EXPECT_EQ(space->SortNumber(), 1002);
    EXPECT_DOUBLE_EQ(space->GetRoofArea(), 50.0);
    EXPECT_DOUBLE_EQ(space->GetSoilFloorArea(), 50.0);
    EXPECT_DOUBLE_EQ(space->GetUnderGroundArea(), 0.0);
    EXPECT_DOUBLE_EQ(space->GetLength(), 10.0);
    EXPECT_DOUBLE_EQ(space->GetWidth(), 5.0);
    EXPECT_DOUBLE_EQ(space->Height(), 3.0);
}

}  // namespace
