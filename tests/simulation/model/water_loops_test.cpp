/*
 * Checks how a building's water loops are created, filled from the plant assignment text, sized by
 * the systems they serve and written to the engine's input. Loading that text and running InitVar
 * gives each loop its defaults; adding systems then enables loops and determines pump head.
 * Execute finally writes keys and sections, which a journal records in order for comparison. The
 * library and input files are global state shared between tests, so the fixture frees them when it
 * is destroyed.
 */
#include "simulation/model/water_loops.h"

#include "framework/model/text_lines.h"
#include "simulation/model/building_space.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/domestic_hot_water.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/support/model_doubles.h"
#include "simulation/model/support/space_fixture.h"

#include <gtest/gtest.h>

namespace
{

TEST(WaterLoops, TheBuildingHasOneLoopOfEachTypeNamedByItsTag)
{
    TFakeProject project;
    TStubBuilding building(&project);
    const TOrvWaterLoops& loops = building.WaterLoops();
    // The count must hold before the index loop, which relies on position i holding the loop whose
    // type has value i.
    ASSERT_EQ(loops.Count(), WaterLoopTypeCount);
    for (int i = 0; i < WaterLoopTypeCount; ++i)
        EXPECT_EQ(loops.GetItem(i)->TypeOf(), static_cast<TOrvWaterLoopType>(i));

    const TOrvCustomWaterLoop* hot = building.HotWaterLoop();
    ASSERT_NE(hot, nullptr);
    EXPECT_EQ(hot->Name(), QStringLiteral("EC-LOOP"));
    EXPECT_EQ(hot->PumpName(), QStringLiteral("EC-PUMP"));
    EXPECT_EQ(hot->PumpTag(), QStringLiteral("EC_POMPE_"));
    EXPECT_EQ(hot->Tag1(), QStringLiteral("C"));
    EXPECT_EQ(hot->TypeTag(), QStringLiteral("HW"));
    EXPECT_EQ(hot->ObjectTitle(), QStringLiteral("EC - Eau chaude"));
    EXPECT_TRUE(hot->HavePump());

    // The tap water loop exists like the others but has no pump, which later decides both its
    // sections and the building's pump count.
    const TOrvCustomWaterLoop* dhw = loops.FindLoop(TOrvWaterLoopType::wltDHW);
    ASSERT_NE(dhw, nullptr);
    EXPECT_FALSE(dhw->HavePump());
    EXPECT_EQ(building.CooledWaterLoop()->Mode(), TOrvEnergyTransfertMode::etmCooling);
    EXPECT_EQ(building.HpWaterLoop()->Name(), QStringLiteral("EM-LOOP"));
    EXPECT_EQ(loops.FindLoop(TOrvWaterLoopType::wltChilledDummy)->Tag1(), QStringLiteral("Y"));
}

TEST(WaterLoops, EachModeViewsItsLoopsWithoutOwningThem)
{
    TFakeProject project;
    TStubBuilding building(&project);
    const TOrvWaterLoopsView& heating = building.EtmWaterLoops(TOrvEnergyTransfertMode::etmHeating);
    const TOrvWaterLoopsView& cooling = building.EtmWaterLoops(TOrvEnergyTransfertMode::etmCooling);
    // The views only point at loops owned by the building's full list, so the entries below are
    // compared by address.
    EXPECT_FALSE(heating.OwnsObjects());
    EXPECT_EQ(heating.ObjectTitle(), QStringLiteral("CH loops"));
    ASSERT_EQ(heating.Count(), 2);
    EXPECT_EQ(heating.GetItem(0), building.HotWaterLoop());
    EXPECT_EQ(heating.GetItem(1), building.HotLtWaterLoop());
    EXPECT_EQ(cooling.ObjectTitle(), QStringLiteral("RF loops"));
    ASSERT_EQ(cooling.Count(), 2);
    EXPECT_EQ(cooling.GetItem(0), building.ChilledWaterLoop());
    EXPECT_EQ(cooling.FindLoop(TOrvWaterLoopType::wltChilledDummy)->TypeOf(),
              TOrvWaterLoopType::wltChilledDummy);
    // A view searches its own entries only: the hot loop exists in the building, yet this lookup
    // yields null, and callers must check for that.
    EXPECT_EQ(cooling.FindLoop(TOrvWaterLoopType::wltHot), nullptr);
}

TEST(Buildings, CountByType)
{
    TFakeProject project;
    TOrvBuildings buildings(nullptr);
    for (TOrvBuildingType type :
         {TOrvBuildingType::buReference, TOrvBuildingType::buProposed, TOrvBuildingType::buProposed}) {
        auto building = std::make_unique<TStubBuilding>(&project);
        building->SetTypeOf(type);
        // The list takes over the building, so its type is set beforehand while the local pointer
        // is still valid.
        buildings.Add(std::move(building));
    }
    EXPECT_EQ(buildings.CountOf(TOrvBuildingType::buProposed), 2);
    EXPECT_EQ(buildings.CountOf(TOrvBuildingType::buReference), 1);
    EXPECT_EQ(buildings.CountOf(TOrvBuildingType::buUndefined), 0);
}

class LoopValues : public SpaceFixture
{
protected:
    LoopValues() : SpaceFixture(TOrvCalculationType::ctDOE2) {}
    // Frees the global files after each test so that values loaded by one cannot reach the next.
    ~LoopValues() override { FreeGlobalInputFiles(); }

    void LoadAssignmentFile(const char* Lines)
    {
        // Puts the section heading in front, so each test passes only its KEY=value lines, each
        // ended by a newline.
        const QByteArray text = QByteArray("[==V.PLANT_ASSIGNMENT==]\n") + Lines;
        VarLibrary().loadLib(TextLines(text.constData()));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        // The loops were created with the building, before this text was loaded, so InitVar has to
        // run again for them to pick up the values. It also means that anything a test sets on a
        // loop by hand belongs after this call.
        for (int i = 0; i < WaterLoopTypeCount; ++i)
            building.WaterLoops().FindLoop(static_cast<TOrvWaterLoopType>(i))->InitVar();
    }

    // The cast is unchecked and relies on the building making its heat pump loop as this type.
    TOrvHpWaterLoop& HpLoop() { return static_cast<TOrvHpWaterLoop&>(*building.HpWaterLoop()); }

    // A system serving a new space of that area, heating its spaces (0) or
    // its supply (1) from Source; a water-loop heat pump for Source none.
    TOrvHvacCustomSystem& AddSystem(double Area, int Part, TOrvHeatingSource Source)
    {
        TOrvCustomBuildingSpace& space = AddSpace();
        space.SetZoneArea(Area);
        const auto type =
            Source == TOrvHeatingSource::hsNone ? TOrvHvacSystemType::sys3 : TOrvHvacSystemType::sys4;
        auto made = std::make_unique<TOrvHvacCustomSystem>(&building, TOrvHvacSystemType::sysNil, type);
        // Taken before the move below: the pointer is handed to the building's list, but the
        // object stays where it is, so the reference remains usable.
        TOrvHvacCustomSystem& system = *made;
        building.HvacSystems().Add(std::move(made));
        // The space was appended above, so the last index is its own.
        system.AddSpace(building.BuildingSpaces().Count() - 1);
        // The casts give both branches one common base type, which the conditional needs, as the
        // baseboard and the ventilation are different classes.
        TOrvHvacCustomHeatingSystem& heating = system.HeatingSystem();
        (Part == 0 ? static_cast<TOrvCustomHeating&>(heating.BaseBoard())
                   : static_cast<TOrvCustomHeating&>(heating.Ventilation()))
            .Source()
            .SetTypeOf(Source);
        return system;
    }

    // EC keys feed the hot loop, EF the chilled loop and EM the heat pump loop. Factors of 0.5
    // with a pressure drop of 2 cancel out, so a head equals the square root of the area unless
    // the highest value limits it.
    static constexpr const char* kHotLoopFile = "EC_DELTA_P=2\nEC_MAXH=50|70\nEC_FAC_AJUST=0.5|0.5|1|1|1|1\n"
                                                "EF_DELTA_P=2\nEF_MAXH=25\nEF_FAC_AJUST=0.5|0.5\n"
                                                "EM_DELTA_P=2\nEM_MAXH=50\nEM_FAC_AJUST=0.5\n";
};

TEST_F(LoopValues, DefaultsComeFromThePlantAssignmentFileUnderTheLoopsTag)
{
    // Motor efficiency comes from the project instead of the text, and must be set before loading
    // because the loops read it in InitVar.
    project.MotorEfficiency = 0.87;
    LoadAssignmentFile(
        "EC_DELTA_P=2.5\nEC_DELTA_TLIM=3\nEC_MAXH=50|70\nEC_FAC_AJUST=0.1|0.2|0.3|0.4|0.5|0.6\n"
        "EC_POMPE_IEFF=0.7\nEC_DT=20\nEC_POMPE_CTRL=demand-only\nEC_T=1|2|3|4|5|6\n"
        "EC_T_ALIM=180\nEC_POMPE_MIN_SPEED=0.3|0.2\n"
        "EM_POMPE_CTRL=ALWAYS\nEM_VOLUME=500\nEM_DIM=12\nEM_T_MIN=40|35\n");

    const TOrvCustomWaterLoop& hot = *building.HotWaterLoop();
    EXPECT_EQ(hot.DeltaP(), 2.5);
    EXPECT_EQ(hot.DeltaTlim(), 3);
    // Lists are split at the bars and counted from 0, so index 1 of 50|70 is 70.
    EXPECT_EQ(hot.MaxHead(1), 70);
    EXPECT_EQ(hot.AjustmentFactor(5), 0.6);
    EXPECT_EQ(hot.ImpellerEfficiency(), 0.7);
    EXPECT_EQ(hot.DeltaT(), 20);
    // The text has this word in lower case, so matching ignores case; the tag then returns the
    // engine's upper-case spelling.
    EXPECT_EQ(hot.PumpStartingMode(), TOrvStartStopPumpControlType::sspcDemandOnly);
    EXPECT_EQ(hot.PumpStartingModeTag(), QStringLiteral("DEMAND-ONLY"));
    // EC_T packs six temperatures: heating and cooling set points, heating and cooling design
    // values, then the two limits.
    EXPECT_EQ(hot.TsetPt(TOrvEnergyTransfertMode::etmHeating), 1);
    EXPECT_EQ(hot.TsetPt(TOrvEnergyTransfertMode::etmCooling), 2);
    EXPECT_EQ(hot.Tdesign(TOrvEnergyTransfertMode::etmHeating), 3);
    EXPECT_EQ(hot.Tdesign(TOrvEnergyTransfertMode::etmCooling), 4);
    EXPECT_EQ(hot.Tlimit(0), 5);
    EXPECT_EQ(hot.Tlimit(1), 6);
    EXPECT_EQ(hot.Temperature(), 180);
    EXPECT_EQ(hot.MotorEfficiency(), 0.87);
    // The first of the two speeds applies to a constant speed pump and the second to a variable
    // one, so switching the drive changes the answer without another load.
    EXPECT_EQ(hot.PumpMinSpeed(), 0.3);
    building.HotWaterLoop()->SetVariableSpeedDrive(true);
    EXPECT_EQ(hot.PumpMinSpeed(), 0.2);

    // Absent numbers read -1, an unknown pump control the first choice.
    const TOrvHpWaterLoop& hp = HpLoop();
    EXPECT_EQ(hp.DeltaP(), -1);
    EXPECT_EQ(hp.PumpStartingMode(), TOrvStartStopPumpControlType::sspcUndefined);
    EXPECT_EQ(hp.FluidVolume(), 500);
    EXPECT_EQ(hp.WaterFlow(), 12);
    // Of 40|35 the second is used until the loop is geothermic, which selects the first.
    EXPECT_EQ(hp.TempMinFluid(), 35);
    HpLoop().SetCoolingLoopType(TOrvHeatRejectionType::hwltGeothermic);
    EXPECT_EQ(hp.TempMinFluid(), 40);
    EXPECT_EQ(hp.Suffix(), QStringLiteral("G"));
}

TEST_F(LoopValues, TheHeadIsTheLargerPartsWithinTheHighest)
{
    LoadAssignmentFile(kHotLoopFile);
    AddSystem(400, 0, TOrvHeatingSource::hsHotWater);
    AddSystem(900, 1, TOrvHeatingSource::hsHotWater);
    const TOrvCustomWaterLoop& hot = *building.HotWaterLoop();
    // Index 0 sums the areas heated by baseboards, 1 those heated through the supply air, and 2 is
    // their total. The head below uses the first two separately: 20 and 30 are the square roots of
    // 400 and 900.
    EXPECT_EQ(hot.SystemsArea(0), 400);
    EXPECT_EQ(hot.SystemsArea(1), 900);
    EXPECT_EQ(hot.SystemsArea(2), 1300);
    // min(50, max(20 × 0.5 × 2, 30 × 0.5 × 2)).
    EXPECT_DOUBLE_EQ(hot.HeadPressure(), 30);
    EXPECT_TRUE(hot.Enabled());
    EXPECT_TRUE(hot.IsValid());
    // No system uses the chilled loop: its head is 0 whatever its highest.
    EXPECT_EQ(building.ChilledWaterLoop()->HeadPressure(), 0);
    EXPECT_EQ(building.WaterLoops().FindLoop(TOrvWaterLoopType::wltDHW)->HeadPressure(), 0);
}

TEST_F(LoopValues, TheHeatPumpLoopHasNoHeadUntilItKnowsWhereItRejectsItsHeat)
{
    LoadAssignmentFile(kHotLoopFile);
    // Without a heating source the helper makes a water-loop heat pump system, which is what
    // enables this loop.
    AddSystem(2500, 0, TOrvHeatingSource::hsNone);
    TOrvHpWaterLoop& hp = HpLoop();
    EXPECT_TRUE(hp.Enabled());
    // Enabled is not enough here: with no heat rejection type set, the head stays 0 and the loop
    // is not valid.
    EXPECT_EQ(hp.HeadPressure(), 0);
    EXPECT_FALSE(hp.IsValid());
    hp.SetCoolingLoopType(TOrvHeatRejectionType::hwltCoolingTower);
    EXPECT_TRUE(hp.IsValid());
    EXPECT_TRUE(hp.UseCoolingTower());
    EXPECT_FALSE(hp.UseGeothermalExchange());
    // min(50 × 0.5 × 2, 50).
    EXPECT_DOUBLE_EQ(hp.HeadPressure(), 50);
    EXPECT_EQ(hp.Suffix(), QStringLiteral("W"));
}

// One row per engine and pump setup: the first four fields are applied to the loop, the last three
// are the words expected back.
struct TLoopWordsCase
{
    TOrvCalculationType Engine;
    bool VariableSpeed;
    bool Reset;
    TOrvStartStopPumpControlType Start;
    const char* StartWord;
    const char* ResetWord;
    const char* Valve;
};

class LoopWords : public ::testing::TestWithParam<TLoopWordsCase>
{};

TEST_P(LoopWords, EachEngineNamesThePumpStartAndTheSupplyReset)
{
    const TLoopWordsCase& c = GetParam();
    TFakeProject project;
    TFakeCalculation calculation(c.Engine);
    TStubBuilding building(&project, nullptr, &calculation);
    TOrvCustomWaterLoop& loop = *building.ChilledWaterLoop();
    loop.SetVariableSpeedDrive(c.VariableSpeed);
    loop.SetTempReset(c.Reset);
    loop.SetPumpStartingMode(c.Start);
    EXPECT_EQ(loop.PumpStartingModeTag(), QString::fromUtf8(c.StartWord));
    // The reset and the pump type are numbered from 1, so off or constant speed is 1 and on or
    // variable speed is 2.
    EXPECT_EQ(loop.SupplyReset(), c.Reset ? 2 : 1);
    EXPECT_EQ(loop.SupplyResetTag(), QString::fromUtf8(c.ResetWord));
    EXPECT_EQ(loop.PumpType(), c.VariableSpeed ? 2 : 1);
    EXPECT_EQ(loop.PumpVariable(), c.VariableSpeed);
    // The valve follows the pump: two-way with a variable speed drive, three-way without.
    EXPECT_EQ(loop.ValveTag(), QString::fromUtf8(c.Valve));
    // Compared with the calculation's own keywords, so this checks that the loop passes on its
    // type and pump number, whatever words the engine uses for them.
    EXPECT_EQ(loop.WaterPumpControlTag(), calculation.GetPumpTypeKeyword(loop.PumpType()));
    EXPECT_EQ(loop.WaterPumpFlowTag(),
              calculation.GetLoopFlowKeyword(TOrvWaterLoopType::wltChilled, loop.PumpType()));
}

using S = TOrvStartStopPumpControlType;
// The same start mode has a different word in each engine: demand-only is DEMAND-ONLY, DEMAND or
// Intermittent. For DOE-2.2 an undefined start mode is written as x.
INSTANTIATE_TEST_SUITE_P(
    Engines, LoopWords,
    ::testing::Values(TLoopWordsCase{TOrvCalculationType::ctDOE2, false, false, S::sspcStandBy, "STANDBY",
                                     "NO-RESET", "THREE-WAY"},
                      TLoopWordsCase{TOrvCalculationType::ctDOE2, true, true, S::sspcDemandOnly,
                                     "DEMAND-ONLY", "LOAD-RESET", "TWO-WAY"},
                      TLoopWordsCase{TOrvCalculationType::ctDOE22, false, false, S::sspcDemandOnly, "DEMAND",
                                     "FIXED", "THREE-WAY"},
                      TLoopWordsCase{TOrvCalculationType::ctDOE22, true, true, S::sspcUndefined, "x",
                                     "LOAD-RESET", "TWO-WAY"},
                      TLoopWordsCase{TOrvCalculationType::ctEPlus, false, false, S::sspcStandBy, "Continuous",
                                     "None", "THREE-WAY"},
                      TLoopWordsCase{TOrvCalculationType::ctEPlus, true, true, S::sspcDemandOnly,
                                     "Intermittent", "OutdoorAirTemperatureReset", "TWO-WAY"}));

TEST(WaterLoopList, MadeWithoutLoopsItOwnsNothingWithLoopsNine)
{
    TFakeProject project;
    TStubBuilding building(&project);
    // The second argument asks for an empty list, and a list without loops is not valid; leaving
    // it out creates the full set.
    const TOrvWaterLoops empty(&building, false);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_FALSE(empty.IsValid());
    const TOrvWaterLoops full(&building);
    EXPECT_EQ(full.Count(), WaterLoopTypeCount);
    EXPECT_TRUE(full.OwnsObjects());
}

// The keys a loop writes, in the order it writes them, with the engine's
// words of DOE-2.1.
class LoopWriting : public LoopValues
{
protected:
    LoopWriting()
    {
        EngineInputFile().InitAll(&calculation, QString(), true, u';', QString());
        // Supplies the two sections a loop writes, with empty bodies, so that the journal shows
        // them by name without any template content.
        EngineInputFile().loadLib(TextLines("[==PUMP==]\n[==LOOP==]\n"));
    }
};

TEST_F(LoopWriting, AHotWaterLoopWritesItsKeysThenItsPumpAndLoopSections)
{
    LoadAssignmentFile(
        "EC_DELTA_P=2\nEC_MAXH=50\nEC_FAC_AJUST=0.5|0.5\nEC_POMPE_IEFF=0.7\nEC_DT=20\n"
        "EC_POMPE_CTRL=STANDBY\nEC_T=1|2|3|4|5|6\nEC_T_ALIM=180\nEC_POMPE_MIN_SPEED=0.3|0.2\n");
    AddSystem(400, 0, TOrvHeatingSource::hsHotWater);
    AddSystem(900, 1, TOrvHeatingSource::hsHotWater);
    TOrvCustomWaterLoop& hot = *building.HotWaterLoop();
    // Comes after loading, since InitVar would put the project's efficiency back.
    hot.SetMotorEfficiency(0.9);
    // Recording starts here, so the setup above leaves no entries.
    TOrvInputFileJournal journal(EngineInputFile());
    hot.Execute();
    // Order matters because some keys are written twice. The design and set temperatures first get
    // 3, 1, 4 and 2 from EC_T, then the supply temperature 180 replaces all four and the upper
    // limit 6, while the lower limit 5 stays. The head is 30 as the larger of 20 and 30, within
    // 50. The sections come last, once every key has its final value.
    EXPECT_EQ(journal.Entries(), QStringList({"value ec_loop=1",
                                              "value ec_geo=0",
                                              "value ec_twr=0",
                                              "value ec_boiler=0",
                                              "value hot_water_gpm=0",
                                              "value TAGP=EC_POMPE_",
                                              "value TAL=ec_",
                                              "value TAG=EC_",
                                              "value EC_TAGP=EC_POMPE_",
                                              "value EC_TAG=EC_",
                                              "value ec_havePump=1",
                                              "value ec_pumpvar=0",
                                              "value ec_treset=0",
                                              "value EC_NAME=EC-LOOP",
                                              "value EC_TYPE=HW",
                                              "value EC_ID=EC",
                                              "value EC_POMPE_NAME=EC-PUMP",
                                              "value EC_POMPE_IEFF=0.7",
                                              "value EC_POMPE_MEFF=0.9",
                                              "value EC_POMPE_MIN_SPEED=0.3",
                                              "value EC_POMPE_PRES=30.000",
                                              "value EC_POMPE_GPM=0",
                                              "value EC_POMPE_CAP_CTRL=" + calculation.GetPumpTypeKeyword(1),
                                              "value EC_POMPE_FLO_CTRL=" + calculation.GetLoopFlowKeyword(
                                                                               TOrvWaterLoopType::wltHot, 1),
                                              "value EC_POMPE_CTRL=STANDBY",
                                              "value EC_RESET=NO-RESET",
                                              "value EC_VALVE=THREE-WAY",
                                              "value EC_T_ALIM=180",
                                              "value EC_DT=20",
                                              "value EC_TMIN=5",
                                              "value EC_TMAX=6",
                                              "value EC_CH_DESIGN=3",
                                              "value EC_CH_SET=1",
                                              "value EC_RF_DESIGN=4",
                                              "value EC_RF_SET=2",
                                              "value EC_CH_DESIGN=180",
                                              "value EC_CH_SET=180",
                                              "value EC_RF_DESIGN=180",
                                              "value EC_RF_SET=180",
                                              "value EC_TMAX=180",
                                              "section PUMP",
                                              "section LOOP"}));
}

TEST_F(LoopWriting, TheChilledLoopsLowestLimitIsItsSupplyAndHotWaterForTapsHasNoPump)
{
    LoadAssignmentFile("EF_T=1|2|3|4|5|6\nEF_T_ALIM=44\n");
    TOrvInputFileJournal journal(EngineInputFile());
    building.ChilledWaterLoop()->Execute();
    const QStringList& chilled = journal.Entries();
    // The last entry counts, as the key is first written with the limit 5 and then with the supply
    // temperature 44. This mirrors the hot loop, where the upper limit is the one replaced.
    EXPECT_EQ(chilled.filter(QStringLiteral("EF_TMIN=")).last(), QStringLiteral("value EF_TMIN=44"));
    EXPECT_EQ(chilled.filter(QStringLiteral("EF_TMAX=")).last(), QStringLiteral("value EF_TMAX=6"));
    // No system uses the loop, so its flag is 0, yet its pump section is still written.
    EXPECT_TRUE(chilled.contains(QStringLiteral("value ef_loop=0")));
    EXPECT_TRUE(chilled.contains(QStringLiteral("section PUMP")));

    // A new journal holds only what the next loop writes, so the chilled loop's pump section does
    // not appear in it.
    TOrvInputFileJournal taps(EngineInputFile());
    building.WaterLoops().FindLoop(TOrvWaterLoopType::wltDHW)->Execute();
    EXPECT_FALSE(taps.Entries().contains(QStringLiteral("section PUMP")));
    EXPECT_EQ(taps.Entries().last(), QStringLiteral("section LOOP"));
}

TEST_F(LoopWriting, TheChilledLoopIsFollowedByThePlantsCoolingTowerWhichTakesItsHeat)
{
    const TOrvCoolingTower* tower = building.Plant().CoolingTower();
    ASSERT_NE(tower, nullptr);
    // The key is built from the tower's own tag, so the check does not depend on how the tower is
    // named.
    const QString towerLoop = QStringLiteral("value ") + tower->Tag() + QStringLiteral("LOOP=");
    TOrvInputFileJournal journal(EngineInputFile());
    building.ChilledWaterLoop()->Execute();
    const QStringList chilled = journal.Entries();
    const qsizetype loop = chilled.indexOf(QStringLiteral("section LOOP"));
    // A missing section gives -1, and the next check ensures an entry follows; both must stop the
    // test before at() is called with loop + 1.
    ASSERT_GE(loop, 0);
    ASSERT_GT(chilled.size(), loop + 1);
    EXPECT_TRUE(chilled.at(loop + 1).startsWith(towerLoop)) << chilled.at(loop + 1).toStdString();

    TOrvInputFileJournal hot(EngineInputFile());
    building.HotWaterLoop()->Execute();
    // The tower is written after the chilled loop only, so the hot loop must leave no such key.
    EXPECT_TRUE(hot.Entries().filter(towerLoop).isEmpty());
}

TEST_F(LoopValues, TapWaterRunsItsLoopWithoutAPumpAndTheBuildingCountsOnlyPumpedLoops)
{
    TOrvCustomWaterLoop& taps = *building.WaterLoops().FindLoop(TOrvWaterLoopType::wltDHW);
    EXPECT_FALSE(taps.Enabled());
    // This loop is enabled by the heat source of the domestic hot water, not by a system that
    // serves spaces.
    building.PlantAssignment().DomesticHotWater().Source().SetTypeOf(TOrvHeatingSource::hsNaturalGas);
    EXPECT_TRUE(taps.Enabled());
    // The running tap water loop has no pump and so does not count; the hot water system added
    // next brings in the first pumped loop.
    EXPECT_FALSE(building.HasPumps());
    AddSystem(400, 0, TOrvHeatingSource::hsHotWater);
    EXPECT_TRUE(building.HasPumps());
}

}  // namespace
