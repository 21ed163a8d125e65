// The DOE-2.2 building's one input: the LOADS part kept without a run or
// a limit of spaces, the sizing passes over it, the plant and systems
// appended with one report block, the floors, the plenums joined to their
// systems, and the engine messages refused.
#include "doe22_fixture.h"

#include "simulation/engines/doe2/doe2_extractor.h"
#include "simulation/engines/doe22/doe22_hvac_system.h"
#include "simulation/engines/doe22/doe22_thermal_space.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/hvac_heating_items.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/geometry/building_geometry.h"

#include <QTemporaryDir>

namespace
{

using T = TOrvHvacSystemType;
using S = TOrvDoe2SectionType;

// A DOE-2.2 building whose engine runs are recorded by the auto-size mode
// they run in, instead of run.
class TRecordedBuilding : public TOrvDoe22Building
{
public:
    using TOrvDoe22Building::TOrvDoe22Building;
    // An entry reads part, colon, mode, so part 1 run in mode 0 is recorded as "1:0". It is
    // recorded before the failure is set, so a pass that fails still appears in Runs.
    void RunCalculation(int Part) override
    {
        Runs << QString::number(Part) + u':' + QString::number(AutoSizeMode());
        if (AutoSizeMode() == FailingMode)
            Calculation()->SetRunOK(false);
    }
    // Nothing here clears the list, so a test that compares it whole needs a fresh building from
    // Recorded().
    QStringList Runs;
    // The tests see the modes 0 to 3 in passes and -1 outside them, so the default of -2 matches
    // none and a run fails only where a test sets this field.
    int FailingMode = -2;
};

// The fixture's members are destroyed before those of its base, so the recorded building in Own
// goes before the project and the calculation it was built on.
class Doe22BuildingInput : public TDoe22Calculation
{
protected:
    // The constructor turns the project's error callback into a recorder. A message becomes its
    // code, a space and its parameters, so one without parameters keeps the trailing space, as in
    // "100060 ". The code is also handed back as the message text.
    Doe22BuildingInput()
    {
        // The run files go to a folder of the test's own.
        Project->SetPathRES(TOrvCalculationType::ctDOE22, Results.path() + u'/');
        Project->SetEraseFiles(true);
        Project->SetNoSimulation(true);
        Project->SetOnBuildingError(
            [this](TOrvMsgValidationList*, int Code, const QString& Params, const QString&, QString& Text) {
                Messages << QString::number(Code) + u' ' + Params;
                Text = QString::number(Code);
            });
    }
    // A recorded building of the programme's reference or proposed
    // building's rule, run by the calculation.
    TRecordedBuilding& Recorded(bool Proposed = false)
    {
        // The rule and the building must come from the same side, proposed or reference, because
        // the sizing passes depend on it. Each call replaces Own and destroys the building of the
        // call before, so a reference from an earlier call must not be used afterwards. The
        // calculation is pointed at the new building before anything is run.
        TOrvCustomRule& rule = *TOrvRules(Calculation()).Gistol();
        IOrvRule* of = Proposed ? rule.Bproposed()->Rule() : rule.Breference()->Rule();
        Own = std::make_unique<TRecordedBuilding>(Project.get(), of, &Calculation());
        Calculation().SetBuilding(Own.get());
        Calculation().SetRule(of);
        Calculation().InitInputFile(true);
        // The rule answers the mode of the building it runs.
        rule.SetBuilding(Proposed ? rule.Bproposed() : rule.Breference());
        return *Own;
    }
    // A system of that type serving one new conditioned space.
    static TOrvHvacCustomSystem& System(TOrvCustomBuilding& Building, T Type)
    {
        // The new space is the last in the building's list, which is why Count() - 1 is its index
        // when it is added to the system below. Its thermal space is what the tests later reach
        // through the system's ThermalSpaces().
        TOrvCustomBuildingSpace* space = Building.NewSpace();
        space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        space->SetZoneArea(100);
        TOrvHvacCustomSystem* system = Building.NewHvac(Type, T::sysNil, true);
        system->SetKindFlags();
        system->AddSpace(Building.BuildingSpaces().Count() - 1);
        space->NewThermalSpace();
        return *system;
    }
    static void Baseboards(TOrvHvacCustomSystem& System)
    {
        System.HeatingSystem().BaseBoard().Source().SetTypeOf(TOrvHeatingSource::hsElectricity);
    }

    // QTemporaryDir removes the folder with its content when the fixture is destroyed, so nothing
    // a test writes there reaches the next one.
    QTemporaryDir Results;
    QStringList Messages;
    std::unique_ptr<TRecordedBuilding> Own;
};

TEST_F(Doe22BuildingInput, MoreThan1024ThermalSpacesEndTheLoadsPartWithoutError)
{
    // MaxThermalSpaces is 1024, so the loop makes 1025 spaces, one over the limit. RunOK is set to
    // false before the run so that the true read afterwards has to come from ExecuteRun itself and
    // not from an earlier state.
    TOrvDoe22Building& building = Bind();
    TOrvCustomBuildingSpace* space = building.NewSpace();
    space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
    for (int i = 0; i < TOrvDoe2Building::MaxThermalSpaces + 1; ++i)
        space->NewThermalSpace();
    ASSERT_EQ(building.NbOfThermalSpaces(), 1025);
    Calculation().SetRunOK(false);
    building.ExecuteRun();
    EXPECT_TRUE(Calculation().RunOK());
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'|').toStdString();
}

TEST_F(Doe22BuildingInput, ALoadsPassIsAskedByBaseboardsOfAZonalSingleZoneOrDualDuctSystem)
{
    // The two sys9 rows differ in the dual duct flag alone: with it the baseboards ask for a LOADS
    // pass, without it they do not. The sys1 and sys4 rows ask for it without a dual duct.
    const struct
    {
        T Type;
        bool DualDuct;
        bool Loads;
    } cases[] = {{T::sys1, false, true}, {T::sys4, false, true}, {T::sys9, true, true}, {T::sys9, false, false}};
    for (const auto& c : cases) {
        TRecordedBuilding& building = Recorded();
        TOrvHvacCustomSystem& system = System(building, c.Type);
        system.SetsysDualDuct(c.DualDuct);
        Baseboards(system);
        building.InitAutoSize();
        EXPECT_EQ(building.GoAutoSize(S::dstLOADS), c.Loads) << int(c.Type) << c.DualDuct;
        // Without baseboards, no system asks it.
        system.HeatingSystem().BaseBoard().Source().SetTypeOf(TOrvHeatingSource::hsNone);
        // InitAutoSize has to run again after the source changes. The same building answered true
        // for three of the rows just above, so a flag left over from the first call would show
        // here.
        building.InitAutoSize();
        EXPECT_FALSE(building.GoAutoSize(S::dstLOADS));
    }
}

TEST_F(Doe22BuildingInput, SizingPassesFollowTheRuleModeAndTheSizingRatio)
{
    // In the expected runs mode 0 is the LOADS pass, mode 1 the reference building's pass and mode
    // 2 the proposed building's. Mode 3 is added at the end when there is a sizing ratio. A
    // reference building with a LOADS pass and no ratio thus gives "1:0" and then "1:1".
    const struct
    {
        bool Proposed;
        bool Loads;
        bool Ratio;
        QStringList Runs;
    } cases[] = {{false, false, false, {"1:1"}},
                 {false, false, true, {"1:1", "1:3"}},
                 {false, true, false, {"1:0", "1:1"}},
                 {true, false, false, {"1:2"}},
                 {true, false, true, {"1:2", "1:3"}}};
    for (const auto& c : cases) {
        TRecordedBuilding& building = Recorded(c.Proposed);
        System(building, T::sys4);
        building.InitAutoSize();
        // The three flags are set by hand after InitAutoSize, so that the table decides which
        // passes are asked for, whatever the system would have asked for itself.
        building.SetGoAutoSize(S::dstSYSTEMS, true);
        building.SetGoAutoSize(S::dstPLANT, true);
        building.SetGoAutoSize(S::dstLOADS, c.Loads);
        Calculation().SetHaveSizingRatio(c.Ratio);
        // One marker line stands for the LOADS part. The final check compares the whole list with
        // it, so any text of a sizing pass left in the engine input would make the comparison
        // fail.
        building.slInput() = TStringList(QStringList{QStringLiteral("$ the LOADS part")});
        building.ExecuteSizingRuns();
        EXPECT_EQ(building.Runs, c.Runs) << c.Proposed << c.Loads << c.Ratio;
        EXPECT_EQ(building.AutoSizeMode(), -1);
        // The final input starts again from the LOADS part.
        EXPECT_EQ(EngineInputFile().ListInput.Lines(), QStringList{QStringLiteral("$ the LOADS part")});
    }
}

TEST_F(Doe22BuildingInput, AFailedPassStopsTheFollowingOnes)
{
    TRecordedBuilding& building = Recorded();
    System(building, T::sys4);
    building.SetGoAutoSize(S::dstLOADS, true);
    building.SetGoAutoSize(S::dstSYSTEMS, true);
    building.SetGoAutoSize(S::dstPLANT, true);
    Calculation().SetHaveSizingRatio(true);
    // Mode 0 is the LOADS pass, the first to run. The SYSTEMS and PLANT passes and the sizing
    // ratio are asked for as well, so a single "1:0" in Runs shows that the failure stopped them.
    building.FailingMode = 0;
    building.ExecuteSizingRuns();
    EXPECT_EQ(building.Runs, QStringList{QStringLiteral("1:0")});
    EXPECT_FALSE(Calculation().RunOK());
    // The mode goes back to -1 after a failure too, so later code does not take the building to be
    // still in a sizing pass.
    EXPECT_EQ(building.AutoSizeMode(), -1);
}

TEST_F(Doe22BuildingInput, TheLoadsPassRatesTheServedSpacesBaseboardsAt1000)
{
    TRecordedBuilding& building = Recorded();
    TOrvHvacCustomSystem& system = System(building, T::sys4);
    Baseboards(system);
    // Mode 0 marks the LOADS pass. It must be set before AdjustSettings, which reads it to choose
    // the baseboard rating.
    building.SetAutoSizeMode(0);
    system.AdjustSettings();
    EXPECT_EQ(system.ThermalSpaces().GetItem(0)->BaseBoardRating(), TOrvDoe22HvacSystem::LoadsPassBaseBoard);
}

TEST_F(Doe22BuildingInput, TheInputAppendsPlantAndSystemsToTheLoadsPartAndEndsOnce)
{
    TRecordedBuilding& building = Recorded();
    System(building, T::sys4);
    EngineInputFile().ListInput = TStringList(QStringList{QStringLiteral("$ the LOADS part")});
    // The journal is opened before WriteInput so that it catches the sections and values from the
    // first one written. The marker line is put in the list directly, ahead of the journal, and is
    // checked through ListInput instead.
    TOrvInputFileJournal journal(EngineInputFile());
    building.WriteInput(true, true);
    const QStringList& entries = journal.Entries();
    // The lookup gives -1 for a missing entry, which would satisfy a plain "less than". The first
    // position is therefore asserted to be 0 or more, and the chain of strict comparisons after it
    // then proves that the later entries exist too.
    const auto at = [&entries](const char* Entry) { return entries.indexOf(QLatin1String(Entry)); };
    EXPECT_EQ(entries.count(QStringLiteral("section REPORT.0")), 1);
    EXPECT_EQ(entries.count(QStringLiteral("section FIN.0")), 1);
    EXPECT_EQ(entries.count(QStringLiteral("section HEAD.4")), 2);
    EXPECT_TRUE(entries.filter(QStringLiteral("ECONOMICS")).isEmpty());
    EXPECT_TRUE(entries.filter(QStringLiteral("section FIN.1")).isEmpty());
    // The plant's head, then its sections, then the systems, then the end.
    ASSERT_GE(at("value SECTION=PLANT"), 0);
    EXPECT_LT(at("value SECTION=PLANT"), at("section PLANT.0"));
    EXPECT_LT(at("section PLANT.0"), at("value SECTION=SYSTEMS"));
    EXPECT_LT(at("value SECTION=SYSTEMS"), at("section SYS99"));
    EXPECT_LT(at("section SYS99"), at("section REPORT.0"));
    EXPECT_LT(at("section REPORT.0"), at("section FIN.0"));
    EXPECT_EQ(EngineInputFile().ListInput.Lines().value(0), QStringLiteral("$ the LOADS part"));
    // One run of part 1 follows the writing. Its mode is taken from the building and not fixed
    // here, because this test is about the input and not about the sizing mode.
    EXPECT_EQ(building.Runs, QStringList{QStringLiteral("1:") + QString::number(building.AutoSizeMode())});
}

TEST_F(Doe22BuildingInput, WithoutGeometryTheFloorsAreOneFloorInModeZero)
{
    TOrvDoe22Building& building = Bind();
    TOrvInputFileJournal journal(EngineInputFile());
    building.WriteFloors();
    // count() matches a whole entry, while filter() matches a part of one. The checks below
    // therefore also exclude sections whose names merely begin with LAY2 or POLYGON, such as
    // "section LAY2IW0" or "section POLYGON.1".
    EXPECT_EQ(journal.Entries().count(QStringLiteral("section FLR")), 1);
    EXPECT_TRUE(journal.Entries().filter(QStringLiteral("section LAY2")).isEmpty());
    EXPECT_TRUE(journal.Entries().filter(QStringLiteral("section POLYGON")).isEmpty());
}

TEST_F(Doe22BuildingInput, APolygonIsWrittenInFeetVertexByVertex)
{
    TOrvDoe22Building& building = Bind();
    TOrvInputFileJournal journal(EngineInputFile());
    // The vertices are given in metres and divided by 0.3048 on writing: 10 becomes 32.81, 5
    // becomes 16.40 and 3 becomes 9.84. The third vertex has three different coordinates, so a
    // swapped axis would show.
    building.AddPolygon(QStringLiteral("FLR-1"), {{0, 0, 0}, {10, 0, 0}, {10, 5, 3}});
    const QStringList& entries = journal.Entries();
    EXPECT_EQ(entries.value(0), QStringLiteral("value POLY_TAG=FLR-1"));
    // POLYGON.1 is written for each of the three vertices and POLYGON.2 once to close the polygon.
    // Vertex numbers start at 1, so the last one is VNO=3.
    EXPECT_EQ(entries.count(QStringLiteral("section POLYGON.1")), 3);
    EXPECT_EQ(entries.last(), QStringLiteral("section POLYGON.2"));
    const qsizetype third = entries.indexOf(QStringLiteral("value VNO=3"));
    ASSERT_GE(third, 0);
    EXPECT_EQ(entries.mid(third, 4), (QStringList{"value VNO=3", "value VTX=32.81", "value VTY=16.40",
                                                  "value VTZ=9.84"}));
}

TEST_F(Doe22BuildingInput, AnEngineErrorIsRefusedWithItsMessageUnlessFilesAreErased)
{
    TOrvDoe22Building& building = Bind();
    // When files are kept, the engine's text goes into the message parameters; when they are
    // erased, the parameters are empty. Both calls return false, so the setting changes the
    // message and not the verdict.
    Project->SetEraseFiles(false);
    EXPECT_FALSE(building.CheckEngineMessage(QStringLiteral("BAD ZONE")));
    Project->SetEraseFiles(true);
    EXPECT_FALSE(building.CheckEngineMessage(QStringLiteral("BAD ZONE")));
    EXPECT_EQ(Messages, (QStringList{"100060 ErrorCode=BAD ZONE", "100060 "}));
}

}  // namespace

namespace
{

TEST_F(Doe22BuildingInput, AGeometryFileGivesEachLevelItsPolygonAndTheIndoorLayers)
{
    TOrvDoe22Building& building = Bind();
    building.LoadGeometryFile(QStringLiteral(ORV_TEST_FIXTURES "/simulation/geometry/three_floors.inp"));
    auto* geometry = dynamic_cast<TOrvCustomBuildingGeometry*>(building.Geometry());
    ASSERT_NE(geometry, nullptr);
    ASSERT_TRUE(geometry->IsDefined());
    EXPECT_TRUE(geometry->GoQuellin());
    // The floors' own layers are written only while materials are not imported, so the flag is set
    // explicitly here and turned round in the second half of the test.
    geometry->SetImportMaterials(false);
    TOrvInputFileJournal journal(EngineInputFile());
    building.WriteFloors();
    const QStringList& entries = journal.Entries();
    EXPECT_EQ(entries.filter(QStringLiteral("value POLY_TAG=")),
              (QStringList{"value POLY_TAG=FLR-0", "value POLY_TAG=FLR-1", "value POLY_TAG=FLR-2"}));
    // There is one flag per level. WriteFloors writes the polygons but leaves the flags false; a
    // level's flag turns true later, when the first of its spaces writes the floor.
    EXPECT_EQ(building.FloorDefined(), (std::vector<bool>{false, false, false}));
    // The floor commands come with the spaces, not here.
    EXPECT_FALSE(entries.contains(QStringLiteral("section FLR")));
    // Level 0 gets the single IW0 section, while levels 1 and 2 each get an FL and a CL section,
    // which makes five. The list is compared whole, so an FL0 or CL0 section would fail it.
    EXPECT_EQ(entries.filter(QStringLiteral("section LAY2")),
              (QStringList{"section LAY2IW0", "section LAY2FL1", "section LAY2CL1", "section LAY2FL2",
                           "section LAY2CL2"}));
    EXPECT_TRUE(entries.contains(QStringLiteral("value LAY_2=LAY-FL.2")));
    EXPECT_TRUE(entries.contains(QStringLiteral("value CONST_1=CST-FL.2")));
    // A geometry whose materials are imported brings its own layers.
    geometry->SetImportMaterials(true);
    TOrvInputFileJournal imported(EngineInputFile());
    building.WriteFloors();
    EXPECT_TRUE(imported.Entries().filter(QStringLiteral("section LAY2")).isEmpty());
    EXPECT_EQ(imported.Entries().filter(QStringLiteral("value POLY_TAG=")).count(), 3);
}

}  // namespace

namespace
{

TEST_F(Doe22BuildingInput, APlenumJoinsTheSystemOfItsOwnPlenumElseTheFirstThatIsNoMakeUpAirUnit)
{
    for (bool matching : {true, false}) {
        TRecordedBuilding& building = Recorded();
        building.LoadGeometryFile(QStringLiteral(ORV_TEST_FIXTURES "/simulation/geometry/three_floors.inp"));
        // One building space is made for each geometric space. The test marks none of them as a
        // plenum, so the search below relies on the loaded geometry to tell which one is.
        for (int i = 0; i < building.Geometry()->GeometricSpaceCount(); ++i) {
            TOrvCustomBuildingSpace* space = building.NewSpace();
            space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
            space->SetXMLID(QStringLiteral("space-") + QString::number(i));
        }
        TOrvCustomBuildingSpace* plenum = nullptr;
        for (TOrvCustomBuildingSpace* space : building.BuildingSpaces())
            if (space->IsPlenum())
                plenum = space;
        ASSERT_NE(plenum, nullptr);
        TOrvHvacCustomSystem* unit = building.NewHvac(T::sys0, T::sys4, true);
        // This unit is the first system created and also names the plenum, so it would win by
        // either rule. That the plenum does not join it shows that make-up air units are passed
        // over in both cases.
        unit->SetsysMultiZone(true);
        unit->SetsysMakeUpAir(true);
        unit->SetPlenumBuildingSpace(plenum);
        TOrvHvacCustomSystem* first = building.NewHvac(T::sys4, T::sysNil, true);
        TOrvHvacCustomSystem* owner = building.NewHvac(T::sys9, T::sysNil, true);
        // In the matching case the owner is the last system created, so being chosen proves that
        // naming the plenum counts before order. Otherwise it names another space, and the plenum
        // falls to the first system that is no make-up air unit.
        owner->SetPlenumBuildingSpace(matching ? plenum : building.BuildingSpaces().GetItem(0));
        building.WriteFloors();
        TOrvHvacCustomSystem* expected = matching ? owner : first;
        // The link is checked from both ends: the plenum names its system, and the system lists
        // the plenum among its spaces.
        EXPECT_EQ(plenum->HvacSystem(), expected) << matching;
        EXPECT_TRUE(expected->BuildingSpaces().IndexOf(plenum) >= 0) << matching;
        EXPECT_LT(unit->BuildingSpaces().IndexOf(plenum), 0);
    }
}

}  // namespace

namespace
{

TEST_F(Doe22BuildingInput, TheFloorOfALevelIsWrittenOnceBeforeItsFirstSpace)
{
    TOrvDoe22Building& building = Bind();
    building.LoadGeometryFile(QStringLiteral(ORV_TEST_FIXTURES "/simulation/geometry/three_floors.inp"));
    for (int i = 0; i < building.Geometry()->GeometricSpaceCount(); ++i) {
        TOrvCustomBuildingSpace* space = building.NewSpace();
        space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        space->NewThermalSpace();
    }
    // WriteFloors comes first because it prepares the flags per level that WriteFloorKeys
    // consults. The journal is opened only later, so the floors' own polygon tags are not mixed
    // with those of the spaces.
    building.WriteFloors();
    // The level-1 spaces that are not its plenum.
    QList<TOrvCustomThermalSpace*> level1;
    for (TOrvCustomThermalSpace* space : building.ThermalSpaces())
        if (space->GeometricSpace() != nullptr && space->GeometricSpace()->LevelNo() == 1 &&
            !space->GeometricSpace()->IsPlenum())
            level1 << space;
    ASSERT_EQ(level1.size(), 2);
    auto& first = dynamic_cast<TOrvDoe22ThermalSpace&>(*level1.at(0));
    auto& second = dynamic_cast<TOrvDoe22ThermalSpace&>(*level1.at(1));
    TOrvInputFileJournal journal(EngineInputFile());
    // The first space finds the flag of level 1 unset, writes the floor and sets it. The second
    // finds it set and writes just its own polygon, which gives one FLR section but two polygon
    // tags.
    first.WriteFloorKeys();
    second.WriteFloorKeys();
    const QStringList& entries = journal.Entries();
    EXPECT_EQ(entries.count(QStringLiteral("section FLR")), 1);
    EXPECT_EQ(entries.filter(QStringLiteral("value POLY_TAG=")),
              (QStringList{"value POLY_TAG=" + first.TagLoads(), "value POLY_TAG=" + second.TagLoads()}));
    // The floor before the first space's polygon, its height in feet.
    EXPECT_LT(entries.indexOf(QStringLiteral("section FLR")),
              entries.indexOf("value POLY_TAG=" + first.TagLoads()));
    EXPECT_TRUE(entries.contains(QStringLiteral("value FLR_SH=10.00"))) << entries.join(u'|').toStdString();
    EXPECT_TRUE(building.FloorDefined().at(1));
    // FloorDefined is indexed by level number. No space of level 2 has written its keys yet, so
    // its flag must still be false.
    EXPECT_FALSE(building.FloorDefined().at(2));
}

}  // namespace
