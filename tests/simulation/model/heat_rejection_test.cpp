/*
 * Checks the cooling towers and geothermal exchanges of the plant and of the heat-pump loop: when
 * they run, the head they give their water loops, the words each engine uses for them, and the
 * keys they write. Builder's lists passed to LoadList set types and options, while the InitVar
 * calls read constants from the plant variables. The loops then take their enabled state and head
 * from the equipment, so most tests set up a tower or an exchange and read the result on its loop.
 * Tests that write prepare the shared engine input first and compare the journal's entries.
 */
#include "simulation/model/heat_rejection.h"

#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/schedule_names.h"
#include "simulation/model/support/listed_lines.h"
#include "simulation/model/support/plant_building.h"
#include "simulation/model/water_loops.h"

#include "framework/controls/value_list_editor.h"

namespace
{

using T = TOrvHeatRejectionType;

// The engine is a constructor argument, DOE2 by default, so that a derived fixture can run the
// same plant under another one. The shared editor outlives a test, so TearDown drops it before the
// base class cleans up, and no pick list carries over to the next test.
class HeatRejections : public PlantFixture
{
protected:
    explicit HeatRejections(TOrvCalculationType Engine = TOrvCalculationType::ctDOE2) : PlantFixture(Engine) {}
    void TearDown() override
    {
        SetSharedKeyValueEditor(nullptr);
        PlantFixture::TearDown();
    }
    // A pick list of the model builder's list for Key: "Fixe", "Variable".
    static void DrivePickList(const QString& Key)
    {
        TKestoValueListEditor& editor = SharedKeyValueEditor();
        const int row = editor.InsertRow(Key, QString(), true);
        editor.ItemProps(row).SetName(Key);
        for (const char* item : {"Fixe", "Variable"})
            editor.ItemProps(row).PickList().Add(QString::fromUtf8(item));
    }

    // These helpers dereference without a check, so they need a building whose lists hold both
    // kinds of equipment, which the first test asserts for the plant's list.
    TOrvCoolingTower& Tower() { return *Plant().HeatRejections().CoolingTower(); }
    TOrvGeothermalExchange& Exchange() { return *Plant().HeatRejections().GeoThermalExchange(); }
    // This is the heat-pump loop's tower, TWR-EM, taken from the plant assignment; Tower() is the
    // plant's TWR-ER.
    TOrvCoolingTower& LoopTower() { return *building.PlantAssignment().HeatRejections().CoolingTower(); }
    // The cast is unchecked and relies on the building's heat-pump loop being a TOrvHpWaterLoop.
    TOrvHpWaterLoop& HpLoop() { return static_cast<TOrvHpWaterLoop&>(*building.HpWaterLoop()); }
    // Chiller 1 runs and rejects its heat that way; More adds lines.
    void ChillerCondensing(const char* Condensation, const QString& More = QString())
    {
        // The extra lines go into the same list, after the chiller's own, so one LoadList call
        // sees the chiller and the equipment together.
        Plant().LoadList(
            List(QStringLiteral("Chiller1=1\nCHIL1_TYPE_COND=") + QString::fromUtf8(Condensation) + u'\n' + More));
    }
};

TEST_F(HeatRejections, ThePlantAndTheHeatPumpLoopEachHaveATowerAndAnExchange)
{
    TOrvHeatRejections& plant = Plant().HeatRejections();
    ASSERT_EQ(plant.Count(), 2);
    // Tells the two lists apart: false for the plant's, true for the one that belongs to the plant
    // assignment.
    EXPECT_FALSE(plant.HasPlantAssign());
    EXPECT_EQ(Tower().Name(), QStringLiteral("TWR-ER"));
    EXPECT_EQ(Tower().Tag(), QStringLiteral("TWR_"));
    EXPECT_EQ(Tower().TagLogic(), QStringLiteral("tower"));
    EXPECT_EQ(Tower().WaterLoop(), building.CooledWaterLoop());
    EXPECT_EQ(Exchange().Name(), QStringLiteral("GEO-ERG"));
    EXPECT_EQ(Exchange().TagLogic(), QStringLiteral("geothermal"));
    EXPECT_EQ(Tower().Priority(), 1);
    EXPECT_FALSE(Tower().FreeCooling().GetEnabled());
    // The link goes both ways: the tower knows the cooled loop it serves, and the chilled loop
    // finds the tower that rejects its heat.
    EXPECT_EQ(building.ChilledWaterLoop()->CoolingTower(), &Tower());

    TOrvHeatRejections& loop = building.PlantAssignment().HeatRejections();
    EXPECT_TRUE(loop.HasPlantAssign());
    EXPECT_EQ(LoopTower().Name(), QStringLiteral("TWR-EM"));
    EXPECT_EQ(loop.GeoThermalExchange()->WaterLoop(), building.HpWaterLoop());
    EXPECT_EQ(HpLoop().CoolingTower(), &LoopTower());
    // An undefined type finds nothing and creates nothing. The count below confirms that the
    // refused call left the list at two.
    EXPECT_EQ(loop.FindRejection(T::hwltUndefined), nullptr);
    EXPECT_EQ(building.NewHeatRejection(T::hwltUndefined, building.HpWaterLoop(), loop), nullptr);
    EXPECT_EQ(loop.Count(), 2);
}

TEST_F(HeatRejections, ATowerRunsWhenAChillerNeedsItAndItHasAType)
{
    // The type is in lower case here and upper case elsewhere, and both are read as a closed
    // tower.
    const QString tower = QStringLiteral("TWR_TYPE=close\nTWR_CTRL_TWB=WETBULB-RESET\nTWR_STORIES=3\n");
    Plant().LoadList(List(tower));
    EXPECT_EQ(Tower().TypeOf(), TOrvCoolingTowerType::cttClosed);
    EXPECT_EQ(Tower().Stories(), 3);
    // A type alone does not start the tower, because no chiller condenses on it yet.
    EXPECT_FALSE(Tower().GetEnabled());
    ChillerCondensing("TOWER", tower);
    EXPECT_TRUE(Tower().GetEnabled());
    EXPECT_FALSE(Exchange().GetEnabled());
    EXPECT_TRUE(building.ChilledWaterLoop()->UseCoolingTower());
    EXPECT_EQ(building.ChilledWaterLoop()->HeatRejection(), &Tower());
    // The cooled loop exists for the tower.
    TOrvCustomWaterLoop& cooled = *building.CooledWaterLoop();
    EXPECT_TRUE(cooled.Enabled());
    EXPECT_FALSE(building.WaterLoops().FindLoop(TOrvWaterLoopType::wltCooledGeo)->Enabled());

    // The opposite half of the condition: the chiller asks for a tower, but the type NONE keeps it
    // off.
    Plant().LoadList(List(QStringLiteral("Chiller1=1\nCHIL1_TYPE_COND=TOWER\nTWR_TYPE=NONE\n")));
    EXPECT_FALSE(Tower().GetEnabled());
}

TEST_F(HeatRejections, TheModelBuildersListSetsTheTowerItsLoopAndItsFreeCooling)
{
    // Both pick lists must be in the shared editor before LoadList, since the value Variable is
    // one of their items.
    DrivePickList(QStringLiteral("TWR_CTRL_CAP"));
    DrivePickList(QStringLiteral("TWR_PUMP_CTRL"));
    Plant().LoadList(List(QStringLiteral("TWR_TYPE=OPEN\nTWR_CTRL_TWB=fixed\nTWR_CTRL_CAP=Variable\n"
                                         "TWR_PUMP_CTRL=Variable\nTWR_STORIES=1e300\nTWR_FREE=1\n")));
    EXPECT_EQ(Tower().TypeOf(), TOrvCoolingTowerType::cttOpened);
    EXPECT_EQ(Tower().RegulationMode(), TOrvWaterTowerRegulation::wtrFixedTemperature);
    EXPECT_TRUE(Tower().VariableSpeedDrive());
    // TWR_PUMP_CTRL acts on the tower's water loop, while TWR_CTRL_CAP sets the drive of the tower
    // itself.
    EXPECT_TRUE(building.CooledWaterLoop()->VariableSpeedDrive());
    // The 1e300 in the list is far beyond any integer, and the number of stories is held at 1000.
    EXPECT_EQ(Tower().Stories(), 1000);
    EXPECT_TRUE(Tower().FreeCooling().GetEnabled());
    // The heat-pump loop's tower takes no pump drive and no free cooling.
    building.PlantAssignment().LoadList(List(QStringLiteral("TWR_TYPE=CLOSE\nTWR_FREE=1\nTWR_PUMP_CTRL=Variable\n")));
    EXPECT_EQ(LoopTower().TypeOf(), TOrvCoolingTowerType::cttClosed);
    EXPECT_FALSE(LoopTower().FreeCooling().GetEnabled());
    EXPECT_FALSE(building.HpWaterLoop()->VariableSpeedDrive());
}

TEST_F(HeatRejections, TowerValuesComeFromThePlantFileWhenAsked)
{
    // The motor efficiency comes from the project, not from the plant variables set next.
    project.MotorEfficiency = 0.91;
    SetPlantVars({"TWR_DELTA_P=2", "TWR_MAXH=60", "TWR_FAC_AJUST=1|2|3|4|0|5", "TWR_CTRL_CELL=MAX-CELLS",
                  "TWR_CELL=3", "TWR_RANGE=10", "TWR_EIR=0|0.25", "TWR_T_MIN=65|70", "TWR_VENT_MIN=0.3|0.5",
                  "FRC_EF=SERIES"});
    // The plant and the plant assignment keep separate lists, so each has to read its variables.
    Plant().HeatRejections().InitVarAll();
    building.PlantAssignment().HeatRejections().InitVarAll();
    TOrvCoolingTower& tower = Tower();
    EXPECT_EQ(tower.DeltaP(), 2);
    EXPECT_EQ(tower.MaxHead(), 60);
    // Factors are counted from 0, so index 5 is the sixth item, the one after the 0.
    EXPECT_EQ(tower.AjustmentFactor(5), 5);
    EXPECT_EQ(tower.CellControl(), QStringLiteral("MAX-CELLS"));
    EXPECT_EQ(tower.NumberOfCells(), 3);
    EXPECT_EQ(tower.ThrottleRange(), 10);
    EXPECT_EQ(tower.MotorEfficiency(), 0.91);
    EXPECT_EQ(tower.FreeCooling().CoolingMode(), QStringLiteral("SERIES"));
    // No set point is among the variables, and a value not found reads -1.
    EXPECT_EQ(tower.SetPoint(), -1);

    // An open tower's EIR of 0 gives a COP of 1; a closed one's 0.25 gives 4.
    tower.SetTypeOf(TOrvCoolingTowerType::cttOpened);
    EXPECT_EQ(tower.GetEIR(), 0);
    EXPECT_EQ(tower.GetCOPTower(), 1);
    tower.SetTypeOf(TOrvCoolingTowerType::cttClosed);
    EXPECT_DOUBLE_EQ(tower.GetCOPTower(), 4);
    // TWR_T_MIN holds a pair: the plant's tower takes the first item, 65, and the heat-pump loop's
    // tower the second, 70.
    EXPECT_EQ(tower.GetMinExitTemp(), 65);
    EXPECT_EQ(LoopTower().GetMinExitTemp(), 70);
    // Another pair, 0.3|0.5, this time chosen by the drive: the second item without variable
    // speed, the first with it.
    EXPECT_EQ(tower.GetPumpMinSpeed(), 0.5);
    tower.SetVariableSpeedDrive(true);
    EXPECT_EQ(tower.GetPumpMinSpeed(), 0.3);
}

TEST_F(HeatRejections, TheHeadsFollowTheTowerTypeAndTheWellsDepth)
{
    SetPlantVars({"TWR_DELTA_P=2", "TWR_FAC_AJUST=1|2|3|4|0|5", "GEO_DELTA_P=0.1", "GEO_DIM=5"});
    Plant().HeatRejections().InitVarAll();
    TOrvCoolingTower& tower = Tower();
    tower.SetStories(3);
    // No type has been set yet, so the head is 0 in spite of the three stories.
    EXPECT_EQ(tower.HeadPressure(), 0);
    tower.SetTypeOf(TOrvCoolingTowerType::cttOpened);
    EXPECT_DOUBLE_EQ(tower.HeadPressureHP(), 4 + 2 + 5 * 3);
    // An open tower has two different heads: 21 from HeadPressureHP, and 30 more, 51 in all, from
    // HeadPressure. For the closed tower below the 30 is already within HeadPressureHP, so both
    // give 37.
    EXPECT_DOUBLE_EQ(tower.HeadPressure(), 1 * 2 * 3 * 5 + 21);
    tower.SetTypeOf(TOrvCoolingTowerType::cttClosed);
    EXPECT_DOUBLE_EQ(tower.HeadPressureHP(), 4 + 3 + 1 * 2 * 3 * 5);
    EXPECT_DOUBLE_EQ(tower.HeadPressure(), 37);

    TOrvGeothermalExchange& exchange = Exchange();
    // The exchange needs a chiller that condenses on it as well as a loop type, and this call
    // provides only the first.
    ChillerCondensing("GEO");
    exchange.SetWellDepth(200);
    // No loop type: disabled, no head at all.
    EXPECT_FALSE(exchange.GetEnabled());
    EXPECT_EQ(exchange.HeadPressureHP(), 0);
    EXPECT_EQ(exchange.HeadPressure(), 0);
    exchange.SetTypeOf(TOrvGeothermalLoopType::gltClosedVertical);
    EXPECT_TRUE(exchange.GetEnabled());
    // A depth of 200 at 0.1 gives 20, and HeadPressure adds the 5 of GEO_DIM.
    EXPECT_DOUBLE_EQ(exchange.HeadPressureHP(), 20);
    EXPECT_DOUBLE_EQ(exchange.HeadPressure(), 25);
    exchange.SetTypeOf(TOrvGeothermalLoopType::gltOpened);
    // An open loop also counts the depth itself: 20 + 200 = 220, and 225 with the 5, which the
    // cooled loop reports below.
    EXPECT_DOUBLE_EQ(exchange.HeadPressureHP(), 220);
    EXPECT_EQ(exchange.LoopCode(), QStringLiteral("O"));
    // The geothermal cooled loop's head is its exchange's.
    EXPECT_DOUBLE_EQ(building.WaterLoops().FindLoop(TOrvWaterLoopType::wltCooledGeo)->HeadPressure(), 225);
}

TEST_F(HeatRejections, TheCooledLoopResetsWithAVariableSpeedTowerOnTheWetBulb)
{
    ChillerCondensing("TOWER");
    TOrvCustomWaterLoop& cooled = *building.CooledWaterLoop();
    Tower().SetRegulationMode(TOrvWaterTowerRegulation::wtrWetBulbReset);
    // The wet-bulb regulation is not enough by itself; the reset comes only once the tower also
    // has a variable speed drive.
    EXPECT_FALSE(cooled.TempReset());
    Tower().SetVariableSpeedDrive(true);
    EXPECT_TRUE(cooled.TempReset());
}

// One row of the word table. The engine, drive, type and regulation are applied to the tower, and
// the four strings that follow are what it must answer. An empty curve name means that no base
// name is set.
struct TTowerWordsCase
{
    TOrvCalculationType Engine;
    bool VariableSpeed;
    TOrvCoolingTowerType Type;
    TOrvWaterTowerRegulation Regulation;
    const char* Capacity;
    const char* TypeWord;
    const char* RegulationWord;
    const char* CurveName;
};

// Takes its engine from the test parameter, which is already available in the constructor, so the
// plant is built for that engine from the start.
class TowerWords : public HeatRejections, public ::testing::WithParamInterface<TTowerWordsCase>
{
protected:
    TowerWords() : HeatRejections(GetParam().Engine) {}
};

TEST_P(TowerWords, EachEngineNamesTheTowersControlsTypeAndCurves)
{
    const TTowerWordsCase& c = GetParam();
    TOrvCoolingTower& tower = Tower();
    tower.SetVariableSpeedDrive(c.VariableSpeed);
    tower.SetTypeOf(c.Type);
    tower.SetRegulationMode(c.Regulation);
    // The number depends on the drive alone, 4 or 2, whatever the engine. Only the word in the
    // next check differs between engines.
    EXPECT_EQ(tower.GetCapControlMode(), c.VariableSpeed ? 4 : 2);
    EXPECT_EQ(tower.GetCapControlModeTag(), QString::fromUtf8(c.Capacity));
    EXPECT_EQ(tower.GetTagType(), QString::fromUtf8(c.TypeWord));
    EXPECT_EQ(tower.GetRegulationModeTag(), QString::fromUtf8(c.RegulationWord));
    // Called after the type is set because under DOE22 the curve name depends on it: TWR-OPEN or
    // TWR-CLOSE.
    tower.SetCurveNames();
    EXPECT_EQ(tower.Curves().BaseName(TOrvCurveFit::CapFwb), QString::fromUtf8(c.CurveName));
    // Two curves share one base name, and the one checked next has none.
    EXPECT_EQ(tower.Curves().BaseName(TOrvCurveFit::CapFra), tower.Curves().BaseName(TOrvCurveFit::CapFlow));
    EXPECT_TRUE(tower.Curves().BaseName(TOrvCurveFit::EirFt).isEmpty());
}

using E = TOrvCalculationType;
using Y = TOrvCoolingTowerType;
using R = TOrvWaterTowerRegulation;
// DOE2 uses the curve name TWR for both tower types, DOE22 has one for each, and EPlus sets none.
// The text x is expected for the tower type under EPlus and for an undefined regulation under
// DOE22.
INSTANTIATE_TEST_SUITE_P(
    Engines, TowerWords,
    ::testing::Values(
        TTowerWordsCase{E::ctDOE2, true, Y::cttOpened, R::wtrWetBulbReset, "VARIABLE-SPEED-FAN", "OPEN",
                        "WETBULB-RESET", "TWR"},
        TTowerWordsCase{E::ctDOE2, false, Y::cttClosed, R::wtrFixedTemperature, "ONE-SPEED-FAN", "CLOSE", "FIXED",
                        "TWR"},
        TTowerWordsCase{E::ctDOE22, true, Y::cttClosed, R::wtrWetBulbReset, "VARIABLE-SPEED-FAN", "FLUID-COOLER",
                        "WETBULB-RESET", "TWR-CLOSE"},
        TTowerWordsCase{E::ctDOE22, false, Y::cttOpened, R::wtrUndefined, "ONE-SPEED-FAN", "OPEN-TWR", "x",
                        "TWR-OPEN"},
        TTowerWordsCase{E::ctEPlus, true, Y::cttOpened, R::wtrWetBulbReset, "TwoSpeed", "x",
                        "OutdoorWetBulbTemperature", ""},
        TTowerWordsCase{E::ctEPlus, false, Y::cttClosed, R::wtrFixedTemperature, "SingleSpeed", "x",
                        "SpecifiedSetpoint", ""}));

TEST_F(HeatRejections, TheHeatPumpLoopAddsTheHeadOfItsTowerOrExchange)
{
    // The heat-pump loop's tower and exchange still take their factors from V.PLANT; the EM_ keys
    // in V.PLANT_ASSIGNMENT are for the loop's own head.
    VarLibrary().loadLib(TStringList(QStringList{"[==V.PLANT==]", "TWR_FAC_AJUST=1|2|3|4|0|5", "TWR_DELTA_P=2",
                                                 "GEO_DELTA_P=0.1", "[==V.PLANT_ASSIGNMENT==]", "EM_DELTA_P=2",
                                                 "EM_MAXH=80", "EM_FAC_AJUST=0.5"}));
    InitGlobalVarFiles(TOrvLanguage::lgFrench);
    // Marks the heat-pump loop as needed by the building.
    building.NeededLoops = {TOrvWaterLoopType::wltHeatPump};
    building.PlantAssignment().InitVar();
    TOrvHpWaterLoop& loop = HpLoop();
    // The loop's own head: 50 × 0.5 × 2 within 80, from a heat-pump system's 2500 ft².
    auto system = std::make_unique<TOrvHvacCustomSystem>(&building, TOrvHvacSystemType::sysNil,
                                                         TOrvHvacSystemType::sys3);
    auto space = std::make_unique<TOrvCustomBuildingSpace>(&building);
    space->SetZoneArea(2500);
    building.BuildingSpaces().Add(std::move(space));
    // The space is named by its index, 0, which is the one just added to the building. Both
    // objects are filled in before they are moved, as the local pointers are null afterwards.
    system->AddSpace(0);
    building.HvacSystems().Add(std::move(system));
    // With no cooling loop type chosen the head is 0, even though the loop's own part would be 50.
    EXPECT_EQ(loop.HeadPressure(), 0);

    // On this loop the cooling loop type decides which equipment runs; no chiller line is loaded.
    loop.SetCoolingLoopType(T::hwltCoolingTower);
    LoopTower().SetTypeOf(TOrvCoolingTowerType::cttClosed);
    LoopTower().SetStories(1);
    EXPECT_TRUE(LoopTower().GetEnabled());
    // The tower adds 4 + 3 + 10 = 17 to the loop's own 50, which makes 67.
    EXPECT_DOUBLE_EQ(loop.HeadPressure(), 50 + 4 + 3 + 1 * 2 * 1 * 5);
    EXPECT_EQ(loop.HeatRejection(), &LoopTower());

    loop.SetCoolingLoopType(T::hwltGeothermic);
    TOrvGeothermalExchange& exchange = *building.PlantAssignment().HeatRejections().GeoThermalExchange();
    exchange.SetTypeOf(TOrvGeothermalLoopType::gltClosedHorizontal);
    exchange.SetWellDepth(100);
    // The tower still has its closed type, but the loop now rejects heat through the ground, so it
    // no longer runs.
    EXPECT_FALSE(LoopTower().GetEnabled());
    // A depth of 100 at 0.1 adds 10 to the loop's 50, and the tower's 17 is gone.
    EXPECT_DOUBLE_EQ(loop.HeadPressure(), 50 + 10);
}

TEST_F(HeatRejections, ARunningTowerWritesItsKeysThenItsCurves)
{
    EngineInputFile().InitAll(&calculation, QString(), true, u';', QString());
    SetPlantVars({"TWR_DELTA_P=2", "TWR_FAC_AJUST=1|2|3|4|0|5", "TWR_CELL=2", "TWR_RANGE=10",
                  "TWR_EIR=0.5|0.25", "TWR_T_MIN=65|70", "TWR_VENT_MIN=0.3|0.5", "TWR_CTRL_CELL=MIN-CELLS"});
    project.MotorEfficiency = 0.9;
    // Reads the plant variables, so it comes after SetPlantVars and after the motor efficiency is
    // given.
    Plant().InitVar();
    ChillerCondensing("TOWER",
                      QStringLiteral("TWR_TYPE=CLOSE\nTWR_CTRL_TWB=FIXED\nTWR_STORIES=2\nTWR_FREE=1\n"));
    // Opened after the setup, so the journal begins with the three flags from WriteEnabledAll, and
    // the tower's own keys follow.
    TOrvInputFileJournal journal(EngineInputFile());
    Plant().HeatRejections().WriteEnabledAll();
    Tower().Execute();
    const QStringList& entries = journal.Entries();
    // Closed: 4 + 3 + 1 × 2 × 2 × 5.
    // The free cooling writes its keys after the tower's head.
    EXPECT_EQ(
        entries.mid(0, 25),
        (QStringList{"value tower=1",
                     "value free_cooling=1",
                     "value geothermal=0",
                     "value TWR_LOOP=ER-LOOP",
                     "value TWR_NAME=TWR-ER",
                     "value TWR_FLO_CTRL=" + calculation.GetLoopFlowKeyword(TOrvWaterLoopType::wltCooled, 1),
                     "value TWR_POMPE_PRES=27.000",
                     "value FRC_KW_TON=-27",
                     "value FRC_EF=",
                     "value FRC_T_MAX_EF=-1",
                     "value FRC_T_MIN_EF=0",
                     "value FRC_T_MAX_EXT=-1",
                     "value FRC_EFF=-1",
                     "value TWR_CTRL_TWB=FIXED",
                     "value TWR_CTRL_CAP=ONE-SPEED-FAN",
                     "value TWR_CTRL_CELL=MIN-CELLS",
                     "value TWR_TYPE=CLOSE",
                     "value TWR_CELL=2",
                     "value TWR_RANGE=10",
                     "value TWR_RAT_CFM=-1",
                     "value TWR_RAT_ELEC=-1",
                     "value TWR_SET_TET=-1",
                     "value TWR_SET_TWB=-1",
                     "value TWR_T_APPROCH=-1",
                     "value TWR_VENT_MIN=0.5"}));
    // The closed tower takes the second EIR, 0.25, and 1 / 0.25 gives the COP of 4. The pump's
    // motor efficiency is the project's 0.9, and values that no variable supplies are written as
    // -1.
    EXPECT_EQ(entries.mid(25, 9),
              (QStringList{"value TWR_POMPE_IEFF=-1", "value TWR_POMPE_MEFF=0.9", "value TWR_EIR=0.25",
                           "value TWR_COP=4", "value TWR_T_MIN=65", "value TWR_REF_COND_GPM_TON=-1",
                           "value TWR_CFM_ARRET_VENT=-1", "value TWR_PRIO=1", "value TWR_SH_FT="}));
    // The tower refers to its curve by name, built from the base TWR, so the curve of that name
    // has to be written as well.
    EXPECT_TRUE(entries.contains(QStringLiteral("value TWR_CAP_FRA=TWR-CAP-FRA")));
    EXPECT_TRUE(entries.contains(QStringLiteral("curve TWR-CAP-FRA")));
}

TEST_F(HeatRejections, AnExchangeWritesTheTemperatureScheduleOfItsLoopType)
{
    EngineInputFile().InitAll(&calculation, QString(), true, u';', QString());
    Exchange().SetTypeOf(TOrvGeothermalLoopType::gltClosedVertical);
    EXPECT_EQ(Exchange().GetTempSchedule(), QStringLiteral("SY-GEO-V"));
    TOrvInputFileJournal journal(EngineInputFile());
    // Called directly on the exchange, so the keys are written although no chiller asks for it.
    Exchange().Execute();
    EXPECT_EQ(journal.Entries().mid(0, 2),
              (QStringList{"value GEO_LOOP=ERG-LOOP", "value GEO_NAME=GEO-ERG"}));
    EXPECT_TRUE(journal.Entries().contains(QStringLiteral("value GEO_T_BOUCLE=SY-GEO-V")));
}

TEST_F(HeatRejections, TheHeatPumpLoopWritesItsBoilerThenItsOwnKeysAndListsItsTower)
{
    EngineInputFile().InitAll(&calculation, QString(), true, u';', QString());
    building.NeededLoops = {TOrvWaterLoopType::wltHeatPump};
    TOrvHpWaterLoop& loop = HpLoop();
    loop.SetCoolingLoopType(T::hwltCoolingTower);
    LoopTower().SetTypeOf(TOrvCoolingTowerType::cttClosed);
    TOrvInputFileJournal journal(EngineInputFile());
    loop.Execute();
    const QStringList& entries = journal.Entries();
    EXPECT_TRUE(entries.contains(QStringLiteral("value em_twr=1")));
    EXPECT_TRUE(entries.contains(QStringLiteral("value em_boiler=1")));
    // Asserted before use: indexOf gives -1 when the section is absent, and the order check
    // further down would then prove nothing.
    const qsizetype loopSection = entries.indexOf(QStringLiteral("section LOOP"));
    ASSERT_GE(loopSection, 0);
    EXPECT_EQ(
        entries.mid(entries.size() - 7),
        (QStringList{"value EM_DIM=0",
                     "value EM_CTRL=" + calculation.GetLoopFlowKeyword(TOrvWaterLoopType::wltHeatPump, 1),
                     "value EM_VOLUME=0", "value EM_T_MIN=-1", "value EM_VALVE=NO",
                     "value EM_CH_HP=FROM-SYSTEMS", "value EM_RF_HP=FROM-SYSTEMS"}));
    // The boiler's keys come between the loop's sections and its own last keys.
    EXPECT_GT(entries.size() - 7, loopSection + 1);

    // The same loop again, now as listed text rather than engine keys.
    const QStringList lines = ListedLines(loop);
    for (const char* line :
         {"CoolingLoopTag=FROM-SYSTEMS", "Suffix =W", "IsolationValveTag=NO", "UseCoolingTower=Oui",
          "TypeOf=[3]", "Mode=CH", "SystemsArea[Périphérique]=0.0000", "Tlimit[MAX]=0.0000"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    // The title must come after the loop's own lines, and the tower's type after the title, which
    // shows that the tower is listed inside its loop. An absent title gives -1 and stops the test
    // here.
    const qsizetype tower = lines.indexOf(QStringLiteral("--- TWR-EM ---="));
    ASSERT_GT(tower, lines.indexOf(QStringLiteral("Suffix =W")));
    EXPECT_GT(lines.indexOf(QStringLiteral("TagType=CLOSE")), tower);
}

TEST_F(HeatRejections, TheLoopListTotalsItsLoopsCapacities)
{
    const QStringList lines = ListedLines(building.WaterLoops());
    const qsizetype total = lines.indexOf(QStringLiteral("--- *Total* ---="));
    // Guards the next line, which reads the entry right after the title. Nothing has been sized in
    // this building, so the total is 0.
    ASSERT_GE(total, 0);
    EXPECT_EQ(lines.at(total + 1), QStringLiteral("AutoSizedCapacity=0.0000"));
}

}  // namespace
