/*
 * Joins a geometry to a building and its calculation and checks what passes between them: tags,
 * plenum permission, areas, construction names and the keys written for the engines. A room is
 * made in metres, SumAll derives its figures, a building space is added, and AddThermalSpace then
 * links the two and hands the figures over in feet. The writing tests capture entries through a
 * journal on the global engine input file, which is shared state and is freed after each of them.
 */
#include "simulation/engines/doe2/doe2_calculation.h"
#include "simulation/engines/energyplus/eplus_calculation.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/support/model_doubles.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/geometric_space.h"

#include "geometry_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using Type = TOrvEnveloppeSurfaceType;
using enum TOrvOrientation;
using geometry_fixture::Rectangle;
using geometry_fixture::SumAll;

// The geometry works in metres, the building and thermal spaces in feet. This factor is the square
// of the next, so lengths and areas convert consistently.
constexpr double Ft2PerM2 = 10.763910416708912862;
constexpr double FtPerM = 3.2808398950130000001;

// A building of one calculation with one building space per geometric
// space of a rectangle geometry of 3 m walls.
class GeometryBuilding
{
public:
    // The calculation is only referred to, so a test has to declare it before this object and keep
    // it alive as long.
    explicit GeometryBuilding(IOrvCalculation& Calculation) : building(&project, nullptr, &Calculation)
    {
        geometry.SetTypeOf(TOrvBuildingGeometryType::bgtRectangle);
        geometry.SetWallsHeight(3.0);
        geometry.SetBuilding(&building);
    }

    TOrvCustomBuildingSpace& AddBuildingSpace(int RefNo)
    {
        auto made = std::make_unique<TOrvCustomBuildingSpace>(&building);
        // The reference is taken before the move, which leaves the pointer empty; the space itself
        // stays where it is on the heap.
        TOrvCustomBuildingSpace& space = *made;
        building.BuildingSpaces().Add(std::move(made));
        // The number ends up in construction names: a space numbered 3 gives CST-EW-S.3.
        space.SetRefNo(RefNo);
        return space;
    }

    // A 10 x 10 m space: a wall over its south edge (the first), a
    // window of Window m² in it, a soil floor and a roof.
    TOrvGeometricSpace& AddRoom(int Level, int Section, double Window)
    {
        TOrvGeometricSpace* space = geometry.NewGeometricSpace();
        space->SetLevelNo(Level);
        space->SetSectionNo(Section);
        for (const rTOrvxyzValues& point : Rectangle(0, 0, 10, 10))
            space->Vertices().AddNew(point);
        space->Vertices().ExecuteSum();
        // Only this edge gets a wall, so the exposed perimeter of the slab is 10 m, not the
        // outline's 40.
        TOrvCustomBuildingSurface* wall = space->NewWall(Type::estExtWall);
        wall->AddVertices(1, 3.0);
        wall->ExecuteSum();
        // An area of zero means no window at all, so the surface list then holds no window for
        // First to find.
        if (Window > 0.0)
            wall->NewWindow(Window);
        space->NewFloorOrCeiling(Type::estSoilFloor, 4, Rectangle(0, 0, 10, 10), 0.0);
        space->NewFloorOrCeiling(Type::estRoof, 4, Rectangle(0, 0, 10, 10), 3.0);
        return *space;
    }

    // The order matters: the building is constructed with the project's address and the geometry
    // is given the building's, so each is declared after what it points to and destroyed before
    // it.
    TFakeProject project;
    TStubBuilding building;
    TOrvCustomBuildingGeometry geometry;
};

// Searches in list order and gives null when the space has no surface of that kind. Callers that
// use the result directly rely on AddRoom or the sum having made one.
TOrvCustomBuildingSurface* First(TOrvGeometricSpace& Space, Type Kind)
{
    for (TOrvCustomBuildingSurface* surface : Space.Surfaces())
        if (surface->TypeOfSurface() == Kind)
            return surface;
    return nullptr;
}

TEST(GeometryBuildingTest, TagsAndEngineFollowTheBuildingsCalculation)
{
    TOrvCustomBuildingGeometry alone;
    alone.SetTypeOf(TOrvBuildingGeometryType::bgtRectangle);
    TOrvGeometricSpace* own = alone.NewGeometricSpace();
    own->SetLevelNo(2);
    own->SetSectionNo(3);
    EXPECT_EQ(own->Tag(), "ZC-2-3");
    // A geometry without a building behaves as if it belonged to an EnergyPlus calculation.
    EXPECT_EQ(alone.TypeOfCalc(), TOrvCalculationType::ctEPlus);

    struct TCase
    {
        TOrvCalculationType Engine;
        const char* SpaceTag;
        const char* WallTag;
    };
    // DOE-2.2 changes the prefix of the space, and the older DOE-2 drops the dash before the wall
    // number. A surface's tag builds on its space's tag, so the prefix carries over.
    const TCase cases[] = {{TOrvCalculationType::ctDOE22, "SP-2-3", "SP-2-3-EW-1"},
                           {TOrvCalculationType::ctDOE2, "ZC-2-3", "ZC-2-3-EW1"},
                           {TOrvCalculationType::ctEPlus, "ZC-2-3", "ZC-2-3-EW-1"}};
    for (const TCase& c : cases) {
        TFakeCalculation calculation(c.Engine);
        GeometryBuilding made(calculation);
        TOrvGeometricSpace& space = made.AddRoom(2, 3, 0.0);
        EXPECT_EQ(made.geometry.TypeOfCalc(), c.Engine);
        EXPECT_EQ(space.Tag(), c.SpaceTag);
        EXPECT_EQ(First(space, Type::estExtWall)->Tag(), c.WallTag);
    }
}

TEST(GeometryBuildingTest, PlenumsAreTheBuildingCalculationsToAllow)
{
    // Real calculations are used because the permission is their answer; EnergyPlus allows a
    // plenum and DOE-2 does not, even with a plenum height set.
    TOrvEplusCalculation eplus;
    TOrvDOE2Calculation doe2;
    for (IOrvCalculation* calculation : std::initializer_list<IOrvCalculation*>{&eplus, &doe2}) {
        GeometryBuilding made(*calculation);
        made.geometry.SetPlenumHeight(1.0);
        EXPECT_EQ(made.geometry.HavePlenum(), calculation == &eplus);
    }
    TOrvCustomBuildingGeometry alone;
    alone.SetTypeOf(TOrvBuildingGeometryType::bgtRectangle);
    alone.SetPlenumHeight(1.0);
    // With no calculation to refuse it, the height alone is enough.
    EXPECT_TRUE(alone.HavePlenum());
}

TEST(GeometryBuildingTest, ASpaceGivesItsFiguresToItsBuildingAndThermalSpaces)
{
    TFakeCalculation calculation(TOrvCalculationType::ctEPlus);
    GeometryBuilding made(calculation);
    TOrvGeometricSpace& cellar = made.AddRoom(0, 1, 0.0);
    // AddRoom has already made an exterior wall; with this flag set, the sum turns it into an
    // underground one.
    cellar.SetIsUnderGround(true);
    TOrvGeometricSpace& room = made.AddRoom(1, 1, 12.0);
    TOrvCustomBuildingSurface* roof = First(room, Type::estRoof);
    // The roof is summed before the window is laid out on it. The window starts 1 m in from the
    // roof's origin in both directions and measures 2 x 1 m.
    roof->ExecuteSum();
    TOrvFenestrationSurface* skylight = roof->NewWindow(Type::estWindow);
    skylight->AddVertices(*roof, {1.0, 1.0, 0.0}, 2.0, 1.0);
    skylight->ExecuteSum();
    SumAll(made.geometry);
    TOrvCustomBuildingSpace& below = made.AddBuildingSpace(1);
    TOrvCustomBuildingSpace& above = made.AddBuildingSpace(2);
    // The building spaces were added after the sum, so this is the step that fills them; nothing
    // below would hold without it.
    cellar.AddThermalSpace();
    room.AddThermalSpace();

    // Underground: no exterior wall, its height is the underground walls'.
    EXPECT_TRUE(below.ForceSingleZone());
    EXPECT_NEAR(below.ZoneArea(), 100 * Ft2PerM2, 1e-9);
    EXPECT_DOUBLE_EQ(below.OutsideWalls().Height(), 0.0);
    EXPECT_NEAR(below.UnderGround().WallHeight(), 3 * FtPerM, 1e-9);
    EXPECT_NEAR(below.UnderGround().Area(), 100 * Ft2PerM2, 1e-9);
    for (TOrvOrientation o : {oNorth, oEast, oSouth, oWest})
        EXPECT_DOUBLE_EQ(below.OutsideWalls().Wall(o)->Area(), 0.0);

    EXPECT_NEAR(above.OutsideWalls().Height(), 3 * FtPerM, 1e-9);
    // This is the gross wall, 10 x 3 = 30 m²; the 12 m² of window are reported beside it and not
    // taken off.
    EXPECT_NEAR(above.OutsideWalls().Wall(oSouth)->Area(), 30 * Ft2PerM2, 1e-9);
    EXPECT_NEAR(above.OutsideWindows().Window(oSouth)->StoredArea(), 12 * Ft2PerM2, 1e-9);
    EXPECT_NEAR(above.Roof().Area(), 100 * Ft2PerM2, 1e-9);
    // The roof window: 2 m² in ft², of the first glass type.
    const TOrvOutsideWindow* roofWindow = above.OutsideWindows().Window(oUndefined);
    EXPECT_NEAR(roofWindow->StoredArea(), 2 * Ft2PerM2, 1e-9);
    EXPECT_EQ(roofWindow->GlassType(), TOrvGlassType::gt2003);

    ASSERT_EQ(made.building.ThermalSpaces().Count(), 2);
    const TOrvCustomThermalSpace* thermal = room.ThermalSpace();
    ASSERT_NE(thermal, nullptr);
    // Thermal spaces are listed in the order they were added, so the room's is the second.
    EXPECT_EQ(thermal, made.building.ThermalSpaces().GetItem(1));
    EXPECT_EQ(room.BuildingSpace(), &above);
    EXPECT_NEAR(thermal->Area(), 100 * Ft2PerM2, 1e-9);
    EXPECT_NEAR(thermal->WallLengthDir(oSouth), 10 * FtPerM, 1e-9);
    EXPECT_NEAR(thermal->OutsideWindowsArea(oSouth), 12 * Ft2PerM2, 1e-9);
    EXPECT_EQ(thermal->TypeOfZone(), TOrvThermalSpaceType::tstWithFloorRoof);
    // The room's type follows its only exterior wall, which faces south.
    EXPECT_EQ(thermal->TypeOf(), oSouth);
}

TEST(GeometryBuildingTest, ConstructionNamesComeFromTheBuildingSpace)
{
    struct TCase
    {
        TOrvCalculationType Engine;
        TOrvGlassType Glass;
        const char* Wall;
        const char* Window;
        const char* Floor;
    };
    // The glass type names the window only for EnergyPlus, and only when it is defined; otherwise
    // the name is made from the side and the space number like the wall's. The soil floor's name
    // also differs by engine, CST-UF.3 against CST-UF-1.3.
    const TCase cases[] = {
        {TOrvCalculationType::ctDOE22, TOrvGlassType::gt2004, "CST-EW-S.3", "GLA-S.3", "CST-UF.3"},
        {TOrvCalculationType::ctEPlus, TOrvGlassType::gt2004, "CST-EW-S.3", "Dbl Clr 6mm/13mm Air",
         "CST-UF-1.3"},
        {TOrvCalculationType::ctEPlus, TOrvGlassType::gtUndefined, "CST-EW-S.3", "CST-WD-S.3", "CST-UF-1.3"}};
    for (const TCase& c : cases) {
        TFakeCalculation calculation(c.Engine);
        GeometryBuilding made(calculation);
        TOrvGeometricSpace& room = made.AddRoom(1, 1, 12.0);
        SumAll(made.geometry);
        // The glass is set on the south side because the room's window sits in its south wall and
        // looks its type up there.
        made.AddBuildingSpace(3).OutsideWindows().Window(oSouth)->SetGlassType(c.Glass);
        room.AddThermalSpace();
        TOrvCustomBuildingSurface* wall = First(room, Type::estExtWall);
        EXPECT_EQ(wall->ConstructionName(), c.Wall);
        EXPECT_EQ(First(room, Type::estWindow)->ConstructionName(), c.Window);
        EXPECT_EQ(First(room, Type::estSoilFloor)->ConstructionName(), c.Floor);
        // An adiabatic wall leaves the space's construction for a common one, without side and
        // with the number 0. The name set next wins although the wall is still adiabatic.
        wall->SetIsAdiabatic(true);
        EXPECT_EQ(wall->ConstructionName(), "CST-EW.0");
        wall->SetConstructionName(QStringLiteral("Own"));
        EXPECT_EQ(wall->ConstructionName(), "Own");
    }
    // Without building space a surface has no name of its own.
    TOrvCustomBuildingGeometry alone;
    alone.SetTypeOf(TOrvBuildingGeometryType::bgtRectangle);
    TOrvGeometricSpace* space = alone.NewGeometricSpace();
    EXPECT_TRUE(space->NewWall(Type::estExtWall)->ConstructionName().isEmpty());
}

// What Write writes into the engine input, as its journal records it.
template <class TWrite> QStringList Written(TWrite Write)
{
    // The journal is started just before Write runs, so what the set-up wrote into the input file
    // earlier is not among the entries.
    const TOrvInputFileJournal journal(EngineInputFile());
    Write();
    return journal.Entries();
}

// The entries of one key or of the sections, in order.
QStringList Named(const QStringList& Entries, const QString& Prefix)
{
    // Entries read "value KEY=..." or "section NAME". A prefix that ends in the equals sign picks
    // exactly one key: "value TAG=" leaves out "value TAGSU=".
    QStringList found;
    for (const QString& entry : Entries)
        if (entry.startsWith(Prefix))
            found << entry;
    return found;
}

// The engine input file is global. Freeing it in the destructor happens even when a test stops
// early, so no calculation, library or key reaches the next test.
class GeometryKeys : public testing::Test
{
protected:
    ~GeometryKeys() override { FreeGlobalInputFiles(); }
};

TEST_F(GeometryKeys, AnEnergyPlusZoneWritesItsSurfacesWithTheirVertices)
{
    TFakeCalculation calculation(TOrvCalculationType::ctEPlus);
    GeometryBuilding made(calculation);
    TOrvGeometricSpace& room = made.AddRoom(1, 1, 12.0);
    SumAll(made.geometry);
    made.AddBuildingSpace(1).Floor().SetThermTransFac(0.5);
    room.AddThermalSpace();
    const QStringList written = Written([&] { room.Execute(); });

    EXPECT_EQ(written.mid(0, 3), QStringList({"value plenum=0", "value underground=0", "value addarea=1"}));
    EXPECT_TRUE(written.contains("value AREA=100"));
    // Wall, window, floor, roof: each its keys, its section and its vertices.
    EXPECT_EQ(
        Named(written, "section"),
        QStringList({"section ZONE",  "section BSURF",    "section VERTI", "section VERTI", "section VERTI",
                     "section VERTI", "section FENES",    "section VERTI", "section VERTI", "section VERTI",
                     "section VERTI", "section LAY3UF.2", "section BSURF", "section VERTI", "section VERTI",
                     "section VERTI", "section VERTI",    "section BSURF", "section VERTI", "section VERTI",
                     "section VERTI", "section VERTI"}));
    // The window follows its wall and extends that wall's tag, so it is listed before the floor
    // and the roof.
    EXPECT_EQ(Named(written, "value TAG="),
              QStringList({"value TAG=ZC-1-1-EW-1", "value TAG=ZC-1-1-EW-1-WD-1", "value TAG=ZC-1-1-UF-1",
                           "value TAG=ZC-1-1-RO-1"}));
    EXPECT_EQ(Named(written, "value TYPE="),
              QStringList({"value TYPE=Wall", "value TYPE=Window", "value TYPE=Floor", "value TYPE=Roof"}));
    EXPECT_TRUE(written.contains("value SNAME=ZC-1-1-EW-1"));
    // EnergyPlus separates fields by commas and closes an object with a semicolon, so each of the
    // four surfaces has to end on one.
    EXPECT_EQ(Named(written, "value SEP="),
              QStringList({"value SEP=,", "value SEP=;", "value SEP=,", "value SEP=;", "value SEP=,",
                           "value SEP=;", "value SEP=,", "value SEP=;"}));
    // The slab's ground construction: its area over a perimeter too short
    // to raise it (0.5 x 10 x 1.73 ~ 8.65, 100 / 8.65 > 0.242).
    EXPECT_TRUE(written.contains("value TTF=0.5"));
    EXPECT_TRUE(written.contains("value SAREA=100.00"));
    EXPECT_TRUE(written.contains("value PERIM=10.00"));
}

TEST_F(GeometryKeys, ASlabOverALongPerimeterTakesTheSmallestArea)
{
    TFakeCalculation calculation(TOrvCalculationType::ctEPlus);
    GeometryBuilding made(calculation);
    TOrvGeometricSpace& room = made.AddRoom(1, 1, 0.0);
    SumAll(made.geometry);
    // It is this large factor that makes the case; the exposed perimeter is still the 10 m of the
    // single wall.
    made.AddBuildingSpace(1).Floor().SetThermTransFac(30.0);
    room.AddThermalSpace();
    TOrvCustomBuildingSurface* slab = First(room, Type::estSoilFloor);
    // When the ratio is at or below 0.242 the area is raised to that share: 0.242 x 519.22 =
    // 125.65, in place of the real 100 m².
    const QStringList written = Written([&] { slab->ExecuteLayers(); });
    // 30 x 10 x 1.730734666371327 = 519.22; 100 / 519.22 <= 0.242.
    EXPECT_TRUE(written.contains("value SAREA=125.65")) << written.join(u'\n').toStdString();
}

TEST_F(GeometryKeys, AnUndergroundWallGivesTheZoneItsUndergroundConstruction)
{
    TFakeCalculation calculation(TOrvCalculationType::ctEPlus);
    GeometryBuilding made(calculation);
    TOrvGeometricSpace& cellar = made.AddRoom(0, 1, 0.0);
    cellar.SetIsUnderGround(true);
    SumAll(made.geometry);
    made.AddBuildingSpace(1).UnderGround().SetThermTransFac(0.3);
    cellar.AddThermalSpace();
    EXPECT_EQ(Written([&] { cellar.ExecuteMat(); }),
              QStringList({"value LAY_3=CST-UW.1", "value TTU=0.3", "section LAY3UW.2"}));
    // The sum has turned AddRoom's exterior wall into this kind, so the search finds it. Once it
    // is adiabatic the zone must write no underground construction at all.
    First(cellar, Type::estUgWall)->SetIsAdiabatic(true);
    EXPECT_TRUE(Written([&] { cellar.ExecuteMat(); }).isEmpty());
}

TEST_F(GeometryKeys, AWindowAddsTheLibrarysGlassOfItsWallOnce)
{
    TFakeCalculation calculation(TOrvCalculationType::ctEPlus);
    TOrvInputFile& input = EngineInputFile();
    // The calculation is set and the input initialised before the library is composed, because the
    // section heading uses the input's own prefix and has to match what the lookup asks for.
    input.SetCalculation(&calculation);
    input.InitAll();
    TStringList library;
    library.Add(QStringLiteral("[==") + input.PrefixSection() + QStringLiteral("GLA.2004==]"));
    library.Add(QStringLiteral("Glass,"));
    input.loadLib(library);
    struct TCase
    {
        TOrvGlassType Glass;
        QStringList Sections;
    };
    const TCase cases[] = {{TOrvGlassType::gt2004, {"section GLA.2004"}},
                           {TOrvGlassType::gt2005, {}},  // not in the library
                           {TOrvGlassType::gtUndefined, {}}};
    for (const TCase& c : cases) {
        GeometryBuilding made(calculation);
        TOrvGeometricSpace& room = made.AddRoom(1, 1, 12.0);
        SumAll(made.geometry);
        made.AddBuildingSpace(1).OutsideWindows().Window(oSouth)->SetGlassType(c.Glass);
        room.AddThermalSpace();
        const TOrvCustomBuildingSurface* window = First(room, Type::estWindow);
        const QStringList written = Written([&] {
            // Two calls in a row, as with two windows of the same glass: the section may appear
            // only once.
            window->ExecuteLoad();
            window->ExecuteLoad();
        });
        EXPECT_EQ(Named(written, "section GLA"), c.Sections) << static_cast<int>(c.Glass);
    }
    // The input file is global and outlives this local calculation, so the pointer is cleared
    // before it would dangle. The fixture frees the file only after the body has ended.
    input.SetCalculation(nullptr);
}

TEST_F(GeometryKeys, ADoe22SurfaceWritesItsEnvelopeKeys)
{
    TFakeCalculation calculation(TOrvCalculationType::ctDOE22);
    GeometryBuilding made(calculation);
    made.geometry.SetMode22(1);
    TOrvGeometricSpace& room = made.AddRoom(1, 1, 0.0);
    SumAll(made.geometry);
    made.AddBuildingSpace(1);
    room.AddThermalSpace();
    const QStringList wall = Written([&] { First(room, Type::estExtWall)->ExecuteEnvelop(); });
    EXPECT_EQ(wall.mid(0, 5),
              QStringList({"value TAGSU=EW", "value NAME_EW=SP-1-1-EW-1", "value CONS_EW=CST-EW-S.1",
                           "value TYPE_EW=EXTERIOR-WALL", "value GEOM_EW=-1"}));
    // Sizes are written in feet with two decimals: 3 m gives 9.84 and 10 m gives 32.81.
    EXPECT_TRUE(wall.contains("value H_EW=9.84"));
    EXPECT_TRUE(wall.contains("value W_EW=32.81"));
    // A wall is located by the number of the space's edge it stands on, here the first; the floor
    // below is located by the word BOTTOM.
    EXPECT_TRUE(wall.contains("value LOC_EW=SPACE-V1"));
    // The section comes last because it is filled from the keys, which must all be set by then.
    EXPECT_EQ(wall.last(), "section EW1");

    QStringList polygons;
    // A floor's shape is a polygon, which is handed to the callback under the surface's tag. The
    // test collects the names to see that exactly one polygon is asked for.
    const QStringList floor = Written([&] {
        First(room, Type::estSoilFloor)
            ->ExecuteEnvelop([&polygons](const QString& Name, const aTOrvxyzValues&) { polygons << Name; });
    });
    EXPECT_TRUE(floor.contains("value GEOM_UF=3"));
    EXPECT_TRUE(floor.contains("value LOC_UF=BOTTOM"));
    EXPECT_EQ(polygons, QStringList({"SP-1-1-UF-1"}));
}

}  // namespace
