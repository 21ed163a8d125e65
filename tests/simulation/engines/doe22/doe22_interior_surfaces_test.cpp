// The indoor surfaces of a DOE-2.2 thermal space: all of them in a geometry
// read from a file, one side of each in a generated geometry; polygons of
// horizontal surfaces go to the building in geometry mode 1.
#include "doe22_fixture.h"

#include "simulation/engines/doe22/doe22_thermal_space.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/thermal_spaces.h"
#include "simulation/project/geometry/building_surfaces.h"
#include "simulation/project/geometry/geometry_fixture.h"

#include <map>

namespace
{

using Type = TOrvEnveloppeSurfaceType;
using GT = TOrvBuildingGeometryType;

// Four spaces of 10 x 10 m: zones A (section 1) and B (section 2) on level
// 1 share a partition; A lies under the level's plenum P (section 0), B
// under the zone C of level 2, whose top is the roof.
class Doe22InteriorSurfaces : public TDoe22Calculation
{
protected:
    // Leaves the geometry linked and summed, with one thermal space for each geometric space. The
    // pointers A, B, P and C are set here, so a test must call this before it uses them.
    TOrvCustomBuildingGeometry& Build(GT Kind, int Mode22)
    {
        TOrvDoe22Building& building = Bind();
        building.NewGeometry(static_cast<int>(Kind));
        auto& geometry = dynamic_cast<TOrvCustomBuildingGeometry&>(*building.Geometry());
        geometry.SetWallsHeight(3);
        geometry.SetPlenumHeight(1);
        geometry.SetMode22(Mode22);
        const aTOrvxyzValues square = geometry_fixture::Rectangle(0, 0, 10, 10);
        using geometry_fixture::AddSpace;
        // Each list has one entry per edge of the square. The edges with a value other than -1,
        // the second of A and the fourth of B, stand for the side the two squares share at x = 10,
        // and give each space the partition that is linked below.
        A = AddSpace(geometry, 1, 1, square, {0, 0, 0}, {-1, 24, -1, -1}, Type::estFloor, Type::estCeiling);
        B = AddSpace(geometry, 1, 2, square, {10, 0, 0}, {-1, -1, -1, 12}, Type::estFloor, Type::estCeiling);
        P = AddSpace(geometry, 1, 0, square, {0, 0, 3}, {}, Type::estFloor, Type::estCeiling, true);
        // C starts at height 3, straight on B's walls, and not at 4: the plenum covers A alone.
        // That makes B's ceiling and C's floor a pair without a plenum between them.
        C = AddSpace(geometry, 2, 1, square, {10, 0, 3}, {}, Type::estFloor, Type::estRoof);
        // The links need both spaces of a pair, so they come after the last AddSpace. The floors
        // of A and B, the plenum's ceiling and C's roof get no partner.
        Link(Of(A, Type::estIntWall), Of(B, Type::estIntWall));
        Link(Of(A, Type::estCeiling), Of(P, Type::estFloor));
        Link(Of(B, Type::estCeiling), Of(C, Type::estFloor));
        geometry_fixture::SumAll(geometry);
        // Thermal spaces are made in the order of the geometric ones, so Thermal(0) to Thermal(3)
        // stand for A, B, P and C.
        for (int i = 0; i < geometry.GeometricSpaceCount(); ++i) {
            TOrvCustomBuildingSpace* space = building.NewSpace();
            space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
            space->NewThermalSpace();
        }
        return geometry;
    }
    static TOrvCustomBuildingSurface* Of(TOrvGeometricSpace* Space, Type Kind)
    {
        // The first match is enough, as each space here has at most one surface of a kind the
        // tests ask for.
        for (TOrvCustomBuildingSurface* surface : Space->Surfaces())
            if (surface->TypeOfSurface() == Kind)
                return surface;
        ADD_FAILURE() << "no surface of type " << int(Kind);
        return nullptr;
    }
    static void Link(TOrvCustomBuildingSurface* One, TOrvCustomBuildingSurface* Other)
    {
        // Set in both directions, so that the partner can be found from whichever side is being
        // written.
        One->SetOutsideBoundaryObject(Other);
        Other->SetOutsideBoundaryObject(One);
    }
    TOrvDoe22ThermalSpace& Thermal(int Index) const
    {
        return dynamic_cast<TOrvDoe22ThermalSpace&>(*Building().ThermalSpaces().GetItem(Index));
    }
    // The surfaces each geometric space's thermal space writes, by their
    // names, and the polygons written, sorted.
    std::map<const IOrvGeometricSpace*, QStringList> Written(QStringList* Polygons = nullptr)
    {
        // A space gets a key here only once it writes a name. One that writes nothing is absent
        // rather than empty, which is why a test asks count() for it, while at() would throw.
        std::map<const IOrvGeometricSpace*, QStringList> names;
        for (int i = 0; i < 4; ++i) {
            // A new journal for each space, so that its entries can be put down to that space
            // alone.
            TOrvInputFileJournal journal(EngineInputFile());
            Thermal(i).WriteInteriorSurfaces();
            for (const QString& entry : journal.Entries()) {
                if (entry.startsWith(QStringLiteral("value NAME_")))
                    names[Thermal(i).GeometricSpace()] << entry.section(u'=', 1);
                else if (Polygons != nullptr && entry.startsWith(QStringLiteral("value POLY_TAG=")))
                    *Polygons << entry.section(u'=', 1);
            }
            EXPECT_TRUE(journal.Entries().filter(QStringLiteral("section EW1")).isEmpty()) << i;
        }
        if (Polygons != nullptr)
            Polygons->sort();
        return names;
    }
    static QStringList Tags(std::initializer_list<const TOrvCustomBuildingSurface*> Surfaces)
    {
        QStringList tags;
        for (const TOrvCustomBuildingSurface* surface : Surfaces)
            tags << surface->Tag();
        return tags;
    }
    static QStringList Sorted(QStringList Tags)
    {
        Tags.sort();
        return Tags;
    }

    TOrvGeometricSpace* A = nullptr;
    TOrvGeometricSpace* B = nullptr;
    TOrvGeometricSpace* P = nullptr;
    TOrvGeometricSpace* C = nullptr;
};

TEST_F(Doe22InteriorSurfaces, AGeneratedGeometryWritesEachSharedSurfaceFromOneSide)
{
    Build(GT::bgtRectangle, 2);
    QStringList polygons;
    const auto written = Written(&polygons);
    // A: its partition (lower section), its floor, its ceiling under the
    // plenum; B: its floor alone (its ceiling is C's floor); the plenum
    // nothing; C its floor.
    EXPECT_EQ(written.at(A), Tags({Of(A, Type::estIntWall), Of(A, Type::estFloor), Of(A, Type::estCeiling)}));
    EXPECT_EQ(written.at(B), Tags({Of(B, Type::estFloor)}));
    // The plenum's floor is the other side of A's ceiling, which A has already written. Between B
    // and C it is the upper space that writes, so the choice of side is not simply the lower or
    // the upper one.
    EXPECT_EQ(written.count(P), 0U);
    EXPECT_EQ(written.at(C), Tags({Of(C, Type::estFloor)}));
    // The geometry is in mode 2 here, so even the floors and ceilings that are written send no
    // polygon to the building.
    EXPECT_TRUE(polygons.isEmpty());
}

TEST_F(Doe22InteriorSurfaces, AGeometryFromAFileWritesEveryIndoorSurfaceWithItsPolygons)
{
    Build(GT::bgtDoe22, 1);
    QStringList polygons;
    // Here both sides of a link are written: the partition appears under A and under B, and B's
    // ceiling as well as C's floor. C's roof is missing because it is no indoor surface; the roof
    // test below covers it.
    const auto written = Written(&polygons);
    EXPECT_EQ(written.at(A), Tags({Of(A, Type::estIntWall), Of(A, Type::estFloor), Of(A, Type::estCeiling)}));
    EXPECT_EQ(written.at(B), Tags({Of(B, Type::estIntWall), Of(B, Type::estFloor), Of(B, Type::estCeiling)}));
    EXPECT_EQ(written.at(P), Tags({Of(P, Type::estFloor), Of(P, Type::estCeiling)}));
    EXPECT_EQ(written.at(C), Tags({Of(C, Type::estFloor)}));
    // Mode 1: every horizontal one is a polygon of its own name, the
    // partitions none.
    EXPECT_EQ(polygons, Sorted(Tags({Of(A, Type::estFloor), Of(A, Type::estCeiling), Of(B, Type::estFloor),
                                     Of(B, Type::estCeiling), Of(P, Type::estFloor), Of(P, Type::estCeiling),
                                     Of(C, Type::estFloor)})));
}

TEST_F(Doe22InteriorSurfaces, WithoutAGeometryNothingIsWritten)
{
    // NewGeometry is not called, so the thermal space has no geometric space to take surfaces
    // from. The call must cope with that and leave the journal empty.
    TOrvDoe22Building& building = Bind();
    TOrvCustomBuildingSpace* space = building.NewSpace();
    space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
    space->NewThermalSpace();
    TOrvInputFileJournal journal(EngineInputFile());
    Thermal(0).WriteInteriorSurfaces();
    EXPECT_TRUE(journal.Entries().isEmpty()) << journal.Entries().join(u'|').toStdString();
}

TEST_F(Doe22InteriorSurfaces, ARoofOfAFileGeometryInModeOneWritesItsPolygonBeforeItself)
{
    Build(GT::bgtDoe22, 1);
    TOrvDoe22ThermalSpace& top = Thermal(3);
    // Build() gives no thermal space a zone type, so the one over C, at index 3, is told here that
    // it has a roof before its loads are written.
    top.SetTypeOfZone(TOrvThermalSpaceType::tstWithRoof);
    TOrvInputFileJournal journal(EngineInputFile());
    top.ExecuteLoad();
    const QStringList& entries = journal.Entries();
    const QString roof = Of(C, Type::estRoof)->Tag();
    const qsizetype polygon = entries.indexOf(QStringLiteral("value POLY_TAG=") + roof);
    // Has to stop the test: a missing entry gives -1, which indexOf() below would take as a start
    // from the last entry.
    ASSERT_GE(polygon, 0) << entries.join(u'|').toStdString();
    // Its polygon goes before the roof's own command.
    const qsizetype command = entries.indexOf(QStringLiteral("section RO1"), polygon);
    ASSERT_GT(command, polygon) << entries.join(u'|').toStdString();
    // The slice runs from the polygon's tag up to, but not including, the roof's section, so the
    // polygon's own section must lie between the two.
    EXPECT_TRUE(entries.mid(polygon, command - polygon).contains(QStringLiteral("section POLYGON.2")));
    EXPECT_TRUE(entries.contains(QStringLiteral("value GEOM_RO=3")));
}

}  // namespace

namespace
{

struct TFootprintCase
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* Name;
    int Floors;
    double Plenum;
    bool BottomPlenum;
    TOrvBuildingZoneLayoutType Layout;
};

class Doe22GeneratedInteriorSurfaces : public TDoe22Calculation,
                                       public testing::WithParamInterface<TFootprintCase>
{};

// Over the footprints the program generates, each floor, ceiling and
// partition that two spaces share is written once, from one side.
TEST_P(Doe22GeneratedInteriorSurfaces, EverySharedSurfaceIsWrittenOnce)
{
    const TFootprintCase& c = GetParam();
    TOrvDoe22Building& building = Bind();
    building.NewGeometry(static_cast<int>(GT::bgtRectangle));
    auto& geometry = dynamic_cast<TOrvCustomBuildingGeometry&>(*building.Geometry());
    geometry.SetLength1(30);
    geometry.SetWidth1(20);
    geometry.SetWallsHeight(3);
    geometry.SetNbOfFloors(c.Floors);
    geometry.SetPlenumHeight(c.Plenum);
    geometry.SetHaveBottomPlenum(c.BottomPlenum);
    geometry.SetZoneLayout(c.Layout);
    // As the building runs its geometry: the spaces, then the links.
    geometry.Execute();
    geometry.ExecuteOutsideBoundary();
    ASSERT_TRUE(geometry.IsTemplate());
    // Compares the counts instead of looping over the geometric spaces, so thermal spaces the
    // building may already have are not doubled.
    while (building.ThermalSpaces().Count() < geometry.GeometricSpaceCount()) {
        TOrvCustomBuildingSpace* space = building.NewSpace();
        space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        space->NewThermalSpace();
    }
    QStringList written;
    for (int i = 0; i < building.ThermalSpaces().Count(); ++i) {
        TOrvInputFileJournal journal(EngineInputFile());
        dynamic_cast<TOrvDoe22ThermalSpace&>(*building.ThermalSpaces().GetItem(i)).WriteInteriorSurfaces();
        for (const QString& entry : journal.Entries())
            if (entry.startsWith(QStringLiteral("value NAME_")))
                written << entry.section(u'=', 1);
    }
    int shared = 0;
    for (const TOrvCustomBuildingSurface* surface : geometry.Surfaces()) {
        const TOrvCustomBuildingSurface* other = surface->OutsideBoundaryObject();
        // Surfaces without a partner are left out, since nothing is shared there. A linked pair is
        // met from each of its sides, so shared counts surfaces and not pairs.
        if (!surface->IsIndoors() || other == nullptr)
            continue;
        ++shared;
        // The two tags are added up because either side may do the writing: 1 + 0 and 0 + 1 both
        // pass, while 0 means the surface was lost and 2 that it was written twice.
        EXPECT_EQ(written.count(surface->Tag()) + written.count(other->Tag()), 1)
            << surface->Tag().toStdString();
    }
    // Fails a footprint without any link, for which the loop would have checked nothing.
    EXPECT_GT(shared, 0);
    // removeDuplicates() returns how many it removed, so 0 means no name came twice. This also
    // covers the surfaces without a partner that the loop skipped.
    EXPECT_EQ(written.removeDuplicates(), 0);
}

// The first three cases stack single-zone floors and vary only what lies between them: no plenum
// height, a plenum above, a plenum below. The last has several zones on a floor, which brings in
// partitions beside the floors and ceilings.
INSTANTIATE_TEST_SUITE_P(
    Footprints, Doe22GeneratedInteriorSurfaces,
    testing::Values(TFootprintCase{"TwoFloors", 2, 0, false, TOrvBuildingZoneLayoutType::bzlSingle},
                    TFootprintCase{"PlenumAbove", 2, 1, false, TOrvBuildingZoneLayoutType::bzlSingle},
                    TFootprintCase{"PlenumBelow", 2, 1, true, TOrvBuildingZoneLayoutType::bzlSingle},
                    TFootprintCase{"PerimeterAndCore", 3, 1, false,
                                   TOrvBuildingZoneLayoutType::bzlPerimeterAndCore}),
    [](const testing::TestParamInfo<TFootprintCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
