// The EnergyPlus building spaces' thermostat and window layers, and the
// building's result files, plant sizing, geometry file and adiabatic
// surfaces.
#include "eplus_building_fixture.h"

#include "simulation/engines/energyplus/eplus_building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/envelope_surfaces.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/eplus_geometry.h"
#include "simulation/project/geometry/nuv_geometry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace
{

using O = TOrvOrientation;

// Authored marker library: each section names itself and the keys it reads.
const QStringList MarkerLibrary{"[==EP.SYS.TH==]", "SYS.TH <#TAG_TH>", "[==EP.LAY1WD==]",
                                "LAY1WD <#LAY_1> <#LAY_1_MAT>"};

// Each test starts with one conditioned space already in the programme and the input opened on the
// marker library. A test then sets the space up, calls one of its Execute steps and compares
// Output(), where a section shows up as its marker line with the keys filled in.
class EplusBuildingSpace : public TEplusBuildings
{
protected:
    EplusBuildingSpace()
    {
        space.SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        StartInput(Programme(), MarkerLibrary);
    }
    // This initialiser runs before the constructor's body, so the space exists when SetTypeOf() is
    // called and when StartInput() opens the input. It is a reference to the programme's space,
    // and the fixture does not delete it.
    TOrvCustomBuildingSpace& space = *Programme().NewSpace();
};

TEST_F(EplusBuildingSpace, AZoneThermostatForEverySpaceButABisOne)
{
    // Each case pairs a space type with the full output expected of it: TAG_TH in the marker line
    // becomes TH-ZONE.1 for the conditioned space, and the bis space gives an empty list.
    struct
    {
        TOrvBuildingSpaceType Type;
        QStringList Written;
    } cases[] = {
        {TOrvBuildingSpaceType::bstConditioned, {"SYS.TH TH-ZONE.1"}},
        {TOrvBuildingSpaceType::bstBis, {}},
    };
    for (const auto& c : cases) {
        // The input file is shared by both cases. Without this, the thermostat line of the first
        // case would still be there when the bis space is expected to write nothing.
        EngineInputFile().ListInput.Clear();
        space.SetTypeOf(c.Type);
        space.ExecuteSystem2();
        EXPECT_EQ(Output(), c.Written) << int(c.Type);
    }
}

TEST_F(EplusBuildingSpace, OnlyAWindowOfAnUnlistedGlazingWritesItsLayer)
{
    space.OutsideWalls().SetHeight(10);
    // North and south get the same wall and window areas, so the glass type set below on the south
    // window is the one difference that can explain a missing layer.
    space.OutsideWalls().Wall(O::oNorth)->SetArea(400);
    space.OutsideWalls().Wall(O::oSouth)->SetArea(400);
    space.OutsideWindows().Window(O::oNorth)->SetArea(100);
    space.OutsideWindows().Window(O::oSouth)->SetArea(100);
    space.OutsideWindows().Window(O::oSouth)->SetGlassType(TOrvGlassType::gt2003);
    space.ExecuteMat();
    // The filter keeps just the window layer lines, so lines from another section would not upset
    // the comparison. The marker's two keys come out as LAY-WD-N and GLA-N, both for the north
    // window.
    EXPECT_EQ(Output().filter(QStringLiteral("LAY1WD")), QStringList{"LAY1WD LAY-WD-N GLA-N"})
        << Output().join(u'\n').toStdString();
}

TEST_F(EplusBuildingSpace, WithoutGeometryEachThermalSpaceGetsABoxOfItsArea)
{
    // The factory has to be in place before NewGeometry() asks for the same type just below. It
    // makes that type produce a TOrvNuvBuildingGeometry, under which the space answers that it is
    // non-geometric.
    SetGeometryFactory(TOrvBuildingGeometryType::bgtTrapeze, [](TOrvProject* Project) {
        return std::unique_ptr<TOrvCustomBuildingGeometry>(
            std::make_unique<TOrvNuvBuildingGeometry>(Project));
    });
    Programme().NewGeometry(static_cast<int>(TOrvBuildingGeometryType::bgtTrapeze));
    ASSERT_TRUE(space.IsNonGeometric());
    // One square foot is 0.09290304 m², so these 1000 ft² become the 92.90304 m² that the box
    // areas are summed against.
    space.SetZoneArea(1000);
    space.SetHeight(10);
    space.SetForceSingleZone(true);
    space.OutsideWalls().SetHeight(10);
    space.OutsideWalls().Wall(O::oNorth)->SetArea(400);
    space.AddThermalSpaces();
    // A cast to a reference throws when the space is of another class, so the test would stop here
    // rather than go on with a null pointer.
    auto& eplus = dynamic_cast<TOrvEplusBuildingSpace&>(space);
    // The later GetItem(0) calls need at least one thermal space and one box. These two assertions
    // guarantee both, and that there are as many boxes as thermal spaces.
    ASSERT_GT(space.ThermalSpaces().Count(), 0);
    ASSERT_EQ(eplus.GeometricSpaces().Count(), space.ThermalSpaces().Count());
    double area = 0;
    for (const TOrvGeometricSpace* box : eplus.GeometricSpaces())
        area += box->Area();
    // The boxes hold the space's 1000 ft², whatever units the thermal
    // spaces answer in.
    EXPECT_NEAR(area, 92.90304, 1e-6);
    // A box's north wall is its thermal space's north side, in m.
    const TOrvCustomThermalSpace& first = *space.ThermalSpaces().GetItem(0);
    int north = 0;
    for (const TOrvCustomBuildingSurface* wall : eplus.GeometricSpaces().GetItem(0)->Surfaces()) {
        // Only the north wall was given an area, so a single exterior wall should get past these
        // conditions. Interior, bounded and adiabatic surfaces are skipped.
        if (wall->TypeOfSurface() != TOrvEnveloppeSurfaceType::estExtWall ||
            wall->OutsideBoundaryIndex() != -1 || wall->IsAdiabatic())
            continue;
        ++north;
        // The sum of the two differences is the wall's length only because the wall runs along one
        // axis, which leaves the other difference at zero.
        EXPECT_NEAR(wall->Vertices().Delta().x + wall->Vertices().Delta().y, first.WallLengthDir(O::oNorth),
                    1e-9);
    }
    // Without this count the test would also pass if the loop had skipped all the walls and
    // compared nothing.
    EXPECT_EQ(north, 1);
    // Its extent is that of its boxes, in m.
    double length = 0;
    // The space's length is checked against the longest box, not against the sum of the boxes.
    for (const TOrvGeometricSpace* box : eplus.GeometricSpaces())
        length = std::max(length, box->Surfaces().Length());
    EXPECT_DOUBLE_EQ(space.Length(), length);
    EXPECT_GT(space.Width(), 0);
}

using EplusBuildingFiles = TEplusBuildings;

TEST_F(EplusBuildingFiles, TheSizingAndTheFinalPassesFilesAreDeleted)
{
    QTemporaryDir results;
    // The folder is given before the names are asked for, so that the files made below can land in
    // it. QTemporaryDir removes it at the end of the test.
    Project->SetPathRES(TOrvCalculationType::ctEPlus, results.path());
    TOrvEplusBuilding& building = Programme();
    QStringList names;
    // The file name depends on the sizing mode, so the mode is set first and the name read after
    // it. Mode 2 is a sizing pass and -1 the final one. The building stays in mode -1, yet the
    // deletion must reach the files of both.
    for (int mode : {2, -1}) {
        building.SetAutoSizeMode(mode);
        names << building.GetFileName() + QStringLiteral(".idf");
    }
    names << results.filePath(QStringLiteral("other.idf"));
    for (const QString& name : names) {
        // Opening for writing creates an empty file, and the QFile closes it at the end of each
        // turn, before the deletion.
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    building.DeleteResultFiles();
    // The surviving file has the same extension as the deleted ones, which shows that the deletion
    // goes by the building's file names and not by "*.idf".
    EXPECT_EQ(QDir(results.path()).entryList(QDir::Files), QStringList{"other.idf"});
}

TEST_F(EplusBuildingFiles, ThePlantIsSizedWhenAnEnabledBoilerIsAutosized)
{
    TOrvEplusBuilding& building = Programme();
    // The first answer is taken with the boilers as they come. It must be false, so that the true
    // answer further down can be put down to the settings made on the boiler in between, followed
    // by a second InitAutoSize().
    building.InitAutoSize();
    EXPECT_FALSE(building.GoAutoSize(TOrvDoe2SectionType::dstPLANT));
    TOrvBoiler& boiler = *building.Plant().Boilers().Boiler(0);
    boiler.SetEnabled(true);
    boiler.Source().SetTypeOf(TOrvHeatingSource::hsNaturalGas);
    boiler.SetAutosize(true);
    building.InitAutoSize();
    EXPECT_TRUE(building.GoAutoSize(TOrvDoe2SectionType::dstPLANT));
}

TEST_F(EplusBuildingFiles, AGeometryFileGivesTheConstructionTagAndItsAdiabaticRoofWritesItsMaterials)
{
    TOrvEplusBuilding& building = Programme();
    // The tag is read before the load as well, since it is the geometry file that turns LAY into
    // CST on the same building.
    EXPECT_EQ(building.GetTagLayer(), QStringLiteral("LAY"));
    building.LoadGeometryFile(
        QStringLiteral(ORV_TEST_FIXTURES "/simulation/geometry/one_zone_adiabatic_roof.idf"));
    const auto* geometry = dynamic_cast<const TOrvEplusBuildingGeometry*>(building.Geometry());
    ASSERT_NE(geometry, nullptr);
    EXPECT_TRUE(geometry->GoQuellin());
    EXPECT_EQ(geometry->GeometricSpaceCount(), 1);
    EXPECT_EQ(building.GetTagLayer(), QStringLiteral("CST"));
    EXPECT_EQ(building.GetTagConst(), QStringLiteral("CST"));
    // Only the first space's roof writes materials: those of the adiabatic
    // roof, ahead of any space (this one, without system, writes nothing).
    StartInput(building, {});
    TOrvCustomBuildingSpace& space = *building.NewSpace();
    space.SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
    // The library is empty, so no section has text to write; the journal still records the
    // sections and values asked for. It is created after StartInput(), so its entries come from
    // ExecuteLoads().
    TOrvInputFileJournal journal(EngineInputFile());
    building.ExecuteLoads();
    EXPECT_EQ(Sections(journal.Entries()), (QStringList{"MAT2", "LAY3RO"}));
    EXPECT_EQ(Value(journal.Entries(), QStringLiteral("LAY_3")), QStringLiteral("LAY-RO.0"));
}

TEST_F(EplusBuildingFiles, ASavedRunIsReadBackWithTheGeometryOfItsInput)
{
    QTemporaryDir results;
    TOrvEplusBuilding& building = Programme();
    building.SetPathRES(results.path() + u'/');
    const QString name = building.GetFileName();
    // The input is copied under the building's own result name, because that is where Load() looks
    // for it. The later removal of this file is what leaves the building disabled.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(ORV_TEST_FIXTURES "/simulation/geometry/one_zone_adiabatic_roof.idf"),
                    name + QStringLiteral(".idf")));
    QString error;
    QString loaded;
    EXPECT_EQ(building.Load(QString(), QString(), error, loaded, false), 0) << error.toStdString();
    EXPECT_EQ(loaded, name);
    // The results taken enable it again.
    EXPECT_TRUE(building.Enabled());
    ASSERT_NE(dynamic_cast<const TOrvEplusBuildingGeometry*>(building.Geometry()), nullptr);
    EXPECT_EQ(building.NbOfThermalSpaces(), 1);
    // Without the run's input it stays disabled.
    ASSERT_TRUE(QFile::remove(name + QStringLiteral(".idf")));
    // A missing input is not reported as an error: the return value is still 0, and Enabled()
    // alone tells the two loads apart.
    EXPECT_EQ(building.Load(QString(), QString(), error, loaded, false), 0);
    EXPECT_FALSE(building.Enabled());
    // Without run information the base's error comes back unchanged.
    EXPECT_EQ(building.Load(QString(), QString(), error, loaded, true), -1);
}

}  // namespace
