/*
 * Checks what the list of a building's HVAC systems writes around the systems' own input: shared
 * schedules, water loops, dummy spaces, expanded input, auxiliary functions and the closing totals
 * of a listing. Recording systems replace the real writing with a single value, so the journal
 * shows the list's own work and its order; other tests use systems made by the building. The
 * global variable and input files are set up before each test and freed after it, and most tests
 * open their journal after the building is ready so that set-up leaves no entries.
 */
#include "framework/model/var_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/custom_equipment.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/model/support/model_doubles.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

using T = TOrvHvacSystemType;

// A system whose own writing only says that it ran, and notes a library
// schedule for the list to write after the systems.
class TRecordingSystem : public TOrvHvacCustomSystem
{
public:
    using TOrvHvacCustomSystem::TOrvHvacCustomSystem;
    // AddSchedule names the schedule at once, but its text comes later: the list writes it after
    // the systems have run, which the first test reads from the order of the journal.
    void Execute() override
    {
        TOrvInputFile& input = EngineInputFile();
        input.addText(QStringLiteral("SYSTEM"), GetTag());
        input.AddSchedule(QStringLiteral("SY_OC"), QStringLiteral("SY-S1-OC"), false);
    }
    void ExecuteExpanded() override { EngineInputFile().addText(QStringLiteral("EXPANDED"), GetTag()); }
    // Its engine gives every make-up air unit a dummy space.
    bool AddDummySpace() override { return true; }
};

// A DOE-2 building whose input library holds the sections the systems
// part adds; the system library gives type 6 its cooling function's set
// points.
class HvacSystemsWriting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The two numbers of RF_FCT reappear as RF_SET=55 and RF_MAX=80 when a cooling function is
        // written.
        VarLibrary().loadLib(TStringList(QStringList{"[==V.SYS6==]", "RF_FCT=55|80"}));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        TOrvInputFile& input = EngineInputFile();
        input.InitAll(&calculation, QString(), true, u'$', QString());
        input.loadLib(
            TStringList(QStringList{"[==SY-ON==]", "$ on", "[==SY-OFF==]", "$ off", "[==SY-S1-OC==]",
                                    "$ occupancy", "[==COOLING.1==]", "$ cooling function", "[==POOL.2==]",
                                    "$ pool", "[==COUNTER.2==]", "$ counter", "[==LOAD.Z3==]", "$ dummy"}));
    }
    void TearDown() override { FreeGlobalInputFiles(); }

    TOrvCustomBuildingSpace& AddSpace(TOrvHvacCustomSystem* System)
    {
        auto made = std::make_unique<TOrvCustomBuildingSpace>(&building);
        TOrvCustomBuildingSpace& space = *made;
        building.BuildingSpaces().Add(std::move(made));
        // Reference numbers count from 1 and are taken after the space has joined the list, so the
        // index AddSpace needs below is the number less 1.
        space.SetRefNo(building.BuildingSpaces().Count());
        space.SetZoneArea(1000);
        space.SetScheduleIdx(QStringLiteral("S1"));
        if (System != nullptr)
            System->AddSpace(space.RefNo() - 1);
        return space;
    }
    TOrvHvacCustomSystem& AddRecordingSystem()
    {
        // Built by hand because NewHvac would make an ordinary system. The number set after adding
        // follows the list, so the first system is tagged SYST-1.
        auto made = std::make_unique<TRecordingSystem>(&building, T::sys6, T::sys6);
        TOrvHvacCustomSystem& system = *made;
        building.HvacSystems().Add(std::move(made));
        system.SetRefNo(building.HvacSystems().Count());
        return system;
    }

    TFakeProject project;
    TFakeRule rule{1};
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    // Takes the addresses of the three objects above, so it must stay after them.
    TStubBuilding building{&project, &rule, &calculation};
};

TEST_F(HvacSystemsWriting, FixedSchedulesComeOnceThenTheEnabledSystemsAndWhatTheyNamed)
{
    AddSpace(&AddRecordingSystem());
    // Without a space the system is not enabled, so no value with SYST-2 may appear in the
    // journal.
    AddRecordingSystem();  // serves no space
    TOrvInputFileJournal journal(EngineInputFile());
    building.HvacSystems().Execute();
    // The second run repeats the values and the schedule names but adds no section again: SY-ON,
    // SY-OFF and SY-S1-OC are already in the input.
    building.HvacSystems().Execute();
    EXPECT_EQ(journal.Entries(),
              QStringList({"value SY_TAG=ON", "section SY-ON", "value SY_TAG=OFF", "section SY-OFF",
                           "value SYSTEM=SYST-1", "value SY_OC=SY-S1-OC", "schedule SY-S1-OC",
                           "section SY-S1-OC", "value SY_TAG=ON", "value SY_TAG=OFF", "value SYSTEM=SYST-1",
                           "value SY_OC=SY-S1-OC", "schedule SY-S1-OC"}));
    // A list without schedules of its own names the always-off schedule,
    // whose text is in the input already.
    TOrvscheduleList none(QStringLiteral("OC"));
    // Adds one value to the journal and no text, which is why the line of the off schedule still
    // occurs once.
    none.ExecuteOFF();
    EXPECT_EQ(journal.Entries().last(), "value SY_OC=SY-OFF");
    EXPECT_EQ(EngineInputFile().ListInput.Lines().count("$ off"), 1);
}

TEST_F(HvacSystemsWriting, TheLoopsTheSystemsNeedAreWrittenButUnderDoe22)
{
    for (TOrvCalculationType type : {TOrvCalculationType::ctDOE2, TOrvCalculationType::ctDOE22}) {
        TFakeCalculation engine{type};
        // A building of its own for each engine, so that the system made for the first does not
        // count in the second.
        TStubBuilding heated{&project, &rule, &engine};
        TOrvHvacCustomSystem& system = *heated.NewHvac(T::sys6, T::sysNil, true);
        auto made = std::make_unique<TOrvCustomBuildingSpace>(&heated);
        made->SetZoneArea(1000);
        heated.BuildingSpaces().Add(std::move(made));
        system.AddSpace(0);
        system.HeatingSystem().Ventilation().Source().SetTypeOf(TOrvHeatingSource::hsHotWater);
        // Makes sure the need exists under both engines. Otherwise the missing LOOP section under
        // DOE-2.2 could simply mean that no system wanted hot water.
        ASSERT_TRUE(heated.HvacSystems().NeedWaterLoop(TOrvWaterLoopType::wltHot));
        TOrvInputFileJournal journal(EngineInputFile());
        heated.HvacSystems().Execute();
        EXPECT_EQ(journal.Entries().contains(QStringLiteral("section LOOP")),
                  type == TOrvCalculationType::ctDOE2)
            << static_cast<int>(type);
    }
}

TEST_F(HvacSystemsWriting, MakeUpAirUnitsGetTheirDummySpacesAndEnabledSystemsTheirExpandedInput)
{
    TOrvHvacCustomSystem& unit = AddRecordingSystem();
    // The flags are set by hand because a recording system is of type 6, which is no make-up air
    // unit by itself; IsSysAm confirms that they suffice.
    unit.SetsysCentral(true);
    unit.SetsysMultiZone(true);
    unit.SetsysMakeUpAir(true);
    ASSERT_TRUE(unit.IsSysAm());
    TOrvCustomBuildingSpace& dummy = AddSpace(&unit);
    // The name comes back as TZNAME, and the north zone and thermal space made next give the tag
    // ZC-1-N1.
    dummy.SetName(QStringLiteral("Air Make-Up - SYST-1"));
    dummy.NewThermalZone(TOrvOrientation::oNorth)->NewThermalSpace(1)->SetTypeOf(TOrvOrientation::oNorth);
    // An ordinary system whose engine would also answer yes, and one that
    // serves nothing.
    AddSpace(&AddRecordingSystem()).NewThermalZone(TOrvOrientation::oNorth)->NewThermalSpace(1);
    AddRecordingSystem();
    TOrvInputFileJournal journal(EngineInputFile());
    building.HvacSystems().AddDummySpace();
    building.HvacSystems().ExecuteExpanded();
    // One dummy load although both enabled systems answer yes to AddDummySpace: the second is no
    // make-up air unit. The expanded input, by contrast, comes from both, and the third system,
    // which serves nothing, is left out.
    EXPECT_EQ(journal.Entries(),
              QStringList({"value TAG=ZC-1-N1", "value TZNAME=Air Make-Up - SYST-1", "section LOAD.Z3",
                           "value EXPANDED=SYST-1", "value EXPANDED=SYST-2"}));
}

TEST_F(HvacSystemsWriting, AuxiliaryFunctionsCoolPoolsAndCounters)
{
    // The first system neither cools nor keeps counters clear of fog.
    TOrvHvacCustomSystem& plain = *building.NewHvac(T::sys6, T::sysNil, true);
    AddSpace(&plain);
    TOrvHvacCustomSystem& pooled = *building.NewHvac(T::sys4, T::sysNil, true);
    TOrvCustomBuildingSpace& pool = AddSpace(&pooled);
    // With 1,000 ft² at 100 ft² per person the pool has 10 people and 200 cfm of outside air; over
    // the supply of 1,000 cfm set below that gives POURC_AN=0.2.
    pool.SetMinOutsideAir(20);
    pool.Occupancy().SetDensity(100);
    TOrvPool& unit = *building.NewPool(&pool);
    unit.SetArea(800);
    unit.SetTypeOfDehum(TOrvDehumificatorType::dhtOutsideAir);
    pooled.VentilationSystem().SetSupply(1000);
    pooled.CoolingSystem().DehumidificationSystem().SetTypeOf(TOrvDehumificatorType::dhtOutsideAir);
    // Comes out as DESH_MAX=60, and the schedule named next as SY_DA=SY-P1-DA.
    pooled.CoolingSystem().DehumidificationSystem().SetSetPoint(60);
    pooled.VentilationSystem().OutsideAirSystem().ScheduleDA().SetName(QStringLiteral("P1"),
                                                                       QStringLiteral("DA"));
    TOrvHvacCustomSystem& cold = *building.NewHvac(T::sys4, T::sysNil, true);
    TOrvRefrigeratedCounter& counter = *building.NewRefrigeratedCounter(&AddSpace(&cold));
    // The anti-fogging share of the low level is 300 / (300 + 200) = 0.60, written as RAC_BT. The
    // medium and high levels have no cabinet and get 1.00.
    counter.SetAntiFogging(TOrvAntiFoggingControlType::raftProportional);
    // The low level alone has a cabinet: 300 W of anti-fogging of 500 W.
    counter.TemperatureLevels().GetItem(0)->NewCabinet(TOrvDisplayCabinetType::rdtUndefined, 0, 300, 0, 200,
                                                       1);
    // Checked first, because without this need the list would leave out the COUNTER.2 section and
    // the values before it.
    ASSERT_TRUE(cold.NeedAntiFoggingFunction());

    TOrvInputFileJournal journal(EngineInputFile());
    building.HvacSystems().AddFunction();
    // Authored from the keys of the auxiliary functions.
    EXPECT_EQ(journal.Entries(),
              QStringList(
                  {"value RF_SET=55",    "value RF_MAX=80",   "section COOLING.1",    "value IDX_DSYS=2",
                   "value POURC_AN=0.2", "value DESH_MAX=60", "value SY_DA=SY-P1-DA", "section POOL.2",
                   "value RF_SET=55",    "value RF_MAX=80",   "value IDS=03",         "value BT1= ",
                   "value BT2=c",        "value RAC_BT=0.60", "value RNL_BT=1.00",    "value MT1=c",
                   "value MT2=c",        "value RAC_MT=1.00", "value RNL_MT=1.00",    "value HT1=c",
                   "value HT2=c",        "value RAC_HT=1.00", "value RNL_HT=1.00",    "section COUNTER.2"}));
}

TEST_F(HvacSystemsWriting, AListWithoutCoolingNeedsWritesNoFunction)
{
    TOrvHvacCustomSystem& cooled = *building.NewHvac(T::sys6, T::sysNil, true);
    // The same type without cooling gets a COOLING section in the test above. Once it cools, and
    // has neither pool nor counter, nothing is left to write.
    cooled.CoolingSystem().SetEnabled(true);
    AddSpace(&cooled);
    TOrvInputFileJournal journal(EngineInputFile());
    building.HvacSystems().AddFunction();
    EXPECT_TRUE(journal.Entries().isEmpty());
}

TEST_F(HvacSystemsWriting, TheListingEndsWithTheTotalsByLoopAndUse)
{
    AddSpace(building.NewHvac(T::sys6, T::sysNil, true));
    TOrvvarList sl;
    building.HvacSystems().Vlist(sl);
    const QStringList lines = sl.Lines();
    // The search by regular expression must match a whole line, hence the open ends around the
    // literal asterisks.
    const qsizetype total = lines.indexOf(QRegularExpression(QStringLiteral(".*\\*Total\\*.*")));
    ASSERT_GE(total, 0) << sl.Text().toStdString();
    // Searching starts at the total line, because the same names may stand in the systems' own
    // listings above it. Oui and Non follow from the French language set in SetUp, and the need
    // for a cooling function from a system without cooling.
    for (const char* line : {"NeedCoolingFunction=Oui", "OfsNo=0", "NeedWaterLoop[EC]=Non",
                             "AreaWaterLoop[EC.P]=0.0000", "AreaWaterLoop[ERG.t]=0.0000", "Supply=0.0000"})
        EXPECT_GT(lines.indexOf(QString::fromLatin1(line), total), total) << line << "\n"
                                                                          << sl.Text().toStdString();
}

}  // namespace
