/*
 * Checks the text that a plant, its equipment and its free cooling write for the three engines,
 * and the listings they produce. A test picks the engine through Building, prepares items, then
 * opens a journal on the engine's input file and calls an Execute method. The journal keeps each
 * value, curve and section in the order of writing, so the expected lists fix the order as well as
 * the content.
 */
#include "simulation/model/central_plant.h"

#include "framework/model/var_list.h"
#include "simulation/model/free_cooling.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/input_file_journal.h"
#include "support/plant_building.h"

#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{

using S = TOrvHeatingSource;
using E = TOrvCalculationType;

// A plant of one engine whose writing a test reads back.
class PlantWriting : public ::testing::Test
{
protected:
    // The input files are global and would otherwise be carried into the next test.
    void TearDown() override { FreeGlobalInputFiles(); }

    // A second call replaces both the calculation and the building, so references taken from an
    // earlier building must not be used after it.
    TPlantBuilding& Building(E Engine)
    {
        calculation = std::make_unique<TFakeCalculation>(Engine);
        building = std::make_unique<TPlantBuilding>(&project, &rule, calculation.get());
        return *building;
    }
    TOrvPlantEquipment& Item(TOrvCustomPlantEquipments& List, int Number, int Priority, int Units)
    {
        // Number counts from one, the list from zero. The helper sets natural gas and a power of 1
        // on chillers too, so a test that needs another source or power has to set it after this
        // call.
        TOrvPlantEquipment& item = *List.GetItem(Number - 1);
        item.SetEnabled(true);
        item.SetPriority(Priority);
        item.SetUnitCount(Units);
        item.Source().SetTypeOf(S::hsNaturalGas);
        item.Source().SetNominalPower(1);
        return item;
    }
    // The journal's entries that start with one of the prefixes.
    static QStringList Only(const TOrvInputFileJournal& Journal, const QStringList& Prefixes)
    {
        QStringList kept;
        // An entry is kept once even if several prefixes fit, and the journal's order is
        // preserved. The comparison is case-sensitive: "value BOIL" takes BOIL1_NAME but not
        // boiler1autosize.
        for (const QString& entry : Journal.Entries())
            for (const QString& prefix : Prefixes)
                if (entry.startsWith(prefix)) {
                    kept << entry;
                    break;
                }
        return kept;
    }

    TFakeProject project;
    TFakeRule rule{1};
    // The building is declared last and is therefore destroyed first, while the calculation, rule
    // and project it was given still exist.
    std::unique_ptr<TFakeCalculation> calculation;
    std::unique_ptr<TPlantBuilding> building;
};

TEST_F(PlantWriting, Doe2CallsItemsInPriorityOrderAndAllOfTwoEqualOnes)
{
    struct TCase
    {
        std::vector<int> Priorities;
        const char* Mode;
        QStringList Names;
    };
    // Names follow the priorities, so with {2, 1} the second boiler comes first. RUN-ALL is
    // expected only for exactly two items of equal priority; three equal ones are back to
    // RUN-NEEDED, in the order of the list.
    const TCase cases[] = {
        {{1, 1}, "RUN-ALL", {"EQU-HW-1", "EQU-HW-2"}},
        {{2, 1}, "RUN-NEEDED", {"EQU-HW-2", "EQU-HW-1"}},
        {{1, 1, 1}, "RUN-NEEDED", {"EQU-HW-1", "EQU-HW-2", "EQU-HW-3"}},
    };
    for (const TCase& c : cases) {
        TOrvBoilers& boilers = Building(E::ctDOE2).Plant().Boilers();
        for (size_t n = 0; n < c.Priorities.size(); ++n)
            Item(boilers, int(n) + 1, c.Priorities[n], 1);
        // Each case opens a new journal after its items are ready, so first() and last() below
        // refer to this case alone.
        TOrvInputFileJournal journal(EngineInputFile());
        boilers.ExecuteLoadAssignment();
        QStringList names;
        for (const QString& entry : Only(journal, {"value NAME_EQUIP="}))
            names << entry.mid(17);
        EXPECT_EQ(names, c.Names) << c.Mode;
        EXPECT_TRUE(journal.Entries().contains(QStringLiteral("value MOD_EQUIP=") + c.Mode)) << c.Mode;
        EXPECT_EQ(journal.Entries().first(), "value X1_LDA=CH-LDA");
        EXPECT_EQ(journal.Entries().last(), "section LOAD-ASSIGNMENT.2");
    }
}

TEST_F(PlantWriting, Doe2WritesNothingWithoutEnabledItems)
{
    TOrvInputFileJournal journal(EngineInputFile());
    Building(E::ctDOE2).Plant().Chillers().ExecuteLoadAssignment();
    EXPECT_TRUE(journal.Entries().isEmpty());
}

TEST_F(PlantWriting, Doe22NamesEachUnitAndLevelsTheDrivenOnes)
{
    TOrvChillers& chillers = Building(E::ctDOE22).Plant().Chillers();
    // Three units on a drive each get a section CHILLER with their own letter, followed by one
    // EQUIP section for the loop. The drive puts every unit on a level of its own, which makes the
    // priorities 1, 2, 3 although the item itself has priority 1.
    Item(chillers, 1, 1, 3).SetVariableSpeedDrive(true);
    TOrvInputFileJournal journal(EngineInputFile());
    chillers.ExecuteLoadAssignment();
    EXPECT_EQ(Only(journal, {"value CHIL1_NAME=", "value NAMES", "value PRIOS=", "value NBNAMES=", "value PRL=",
                             "value LOOP=", "value TAGL=", "section"}),
              (QStringList{"value CHIL1_NAME=EQU-CHW-1A", "section CHILLER", "value CHIL1_NAME=EQU-CHW-1B",
                           "section CHILLER", "value CHIL1_NAME=EQU-CHW-1C", "section CHILLER",
                           "value LOOP=EF-LOOP", "value NBNAMES=1",
                           "value NAMES1=\"EQU-CHW-1A\", \"EQU-CHW-1B\", \"EQU-CHW-1C\"", "value NAMES2=",
                           "value PRIOS=1, 2, 3", "value PRL=YES", "value TAGL=EF", "section EQUIP"}));
}

TEST_F(PlantWriting, Doe22TakesTenNamesInTwoGroups)
{
    TOrvChillers& chillers = Building(E::ctDOE22).Plant().Chillers();
    // Of the twelve units only ten are named, five in each group, so K and L are missing from the
    // assignment. The second group opens with a comma because it continues the first. Without a
    // drive all units share the item's level, hence ten times 1.
    Item(chillers, 1, 1, 12);
    TOrvInputFileJournal journal(EngineInputFile());
    chillers.ExecuteLoadAssignment();
    const QStringList values = Only(journal, {"value NAMES", "value PRIOS=", "value NBNAMES="});
    ASSERT_EQ(values.size(), 4);
    EXPECT_EQ(values[0], "value NBNAMES=3");
    EXPECT_EQ(values[1], "value NAMES1=\"EQU-CHW-1A\", \"EQU-CHW-1B\", \"EQU-CHW-1C\", \"EQU-CHW-1D\", "
                         "\"EQU-CHW-1E\"");
    EXPECT_EQ(values[2], "value NAMES2=, \"EQU-CHW-1F\", \"EQU-CHW-1G\", \"EQU-CHW-1H\", \"EQU-CHW-1I\", "
                         "\"EQU-CHW-1J\"");
    EXPECT_EQ(values[3], "value PRIOS=1, 1, 1, 1, 1, 1, 1, 1, 1, 1");
}

TEST_F(PlantWriting, Doe22WritesOneAssignmentPerLoopAndLeavesOutAPriorityBeyondTheItems)
{
    TOrvBoilers& boilers = Building(E::ctDOE22).Plant().Boilers();
    // Boiler 3 has the best priority and is written first, on EB-LOOP; boiler 1 follows on
    // EC-LOOP. Levels start again at 1 for each loop, so boiler 1 shows 1 although its priority is
    // 2. Boiler 2, with priority 7, gets neither a name nor a place in an assignment.
    Item(boilers, 1, 2, 1);
    Item(boilers, 3, 1, 1);
    Item(boilers, 2, 7, 1);
    TOrvInputFileJournal journal(EngineInputFile());
    boilers.ExecuteLoadAssignment();
    EXPECT_EQ(Only(journal, {"value BOIL", "value LOOP=", "value PRIOS=", "value PRL=", "section EQUIP"}),
              (QStringList{"value BOIL3_NAME=EQU-HW-3", "value LOOP=EB-LOOP", "value PRIOS=1", "value PRL=YES",
                           "section EQUIP", "value BOIL1_NAME=EQU-HW-1", "value LOOP=EC-LOOP", "value PRIOS=1",
                           "value PRL=YES", "section EQUIP"}));
}

TEST_F(PlantWriting, Doe22LevelsFollowThePriorities)
{
    TOrvBoilers& boilers = Building(E::ctDOE22).Plant().Boilers();
    // Both boilers are on one loop and share an assignment. The single unit of the first gives
    // level 1 and the two units of the second give 2 and 2. PRL is NO here, while the driven
    // chiller with levels 1, 2, 3 had YES.
    Item(boilers, 1, 1, 1);
    Item(boilers, 2, 2, 2);
    TOrvInputFileJournal journal(EngineInputFile());
    boilers.ExecuteLoadAssignment();
    EXPECT_EQ(Only(journal, {"value PRIOS=", "value PRL="}),
              (QStringList{"value PRIOS=1, 2, 2", "value PRL=NO"}));
}

TEST_F(PlantWriting, EnergyPlusNumbersUnitsAfterTheItemsBefore)
{
    TPlantBuilding& plant = Building(E::ctEPlus);
    // Sizing the plant section is what turns boiler1autosize to 1; neither boiler sets its own
    // flag here.
    plant.SetGoAutoSize(TOrvDoe2SectionType::dstPLANT, true);
    TOrvBoilers& boilers = plant.Plant().Boilers();
    Item(boilers, 1, 1, 2);
    Item(boilers, 2, 2, 1);
    TOrvInputFileJournal journal(EngineInputFile());
    boilers.ExecuteLoadAssignment();
    // The numbers run on across items: the two units of boiler 1 take 1 and 2, so boiler 2 gets 3
    // although its own priority is 2. The autosize value is written again for each unit, ahead of
    // its name. The filter asks only for boiler 1's autosize key, so boiler 2's lines are no proof
    // that it has none.
    EXPECT_EQ(Only(journal, {"value BOIL", "value boiler1autosize", "section"}),
              (QStringList{"value boiler1autosize=1", "value BOIL1_NAME=EQU-HW-1A", "value BOIL1_PRIO=1",
                           "section BOILER", "value boiler1autosize=1", "value BOIL1_NAME=EQU-HW-1B",
                           "value BOIL1_PRIO=2", "section BOILER", "value BOIL2_NAME=EQU-HW-2",
                           "value BOIL2_PRIO=3", "section BOILER"}));
}

TEST_F(PlantWriting, HeatingValuesAndMetersOfEachEnergy)
{
    TPlantBuilding& plant = Building(E::ctDOE2);
    TOrvInputFileJournal journal(EngineInputFile());
    plant.Plant().Execute0();
    const QStringList& entries = journal.Entries();
    // Four energies with a heating value and a meter tag each, plus the closing section, make 4 *
    // 2 + 1 = 9 entries. Values stand at even indexes, tags at odd ones. The expected meter name
    // is asked from the calculation so that it follows the engine.
    ASSERT_EQ(entries.size(), 9);
    EXPECT_EQ(entries[0], "value HV_M0=3412.969");
    EXPECT_EQ(entries[2], "value HV_M1=35290");
    EXPECT_EQ(entries[3], "value TAG_M1=" + calculation->GetMeterName(S::hsNaturalGas));
    EXPECT_EQ(entries[6], "value HV_M3=36975");
    EXPECT_EQ(entries[8], "section PLANT.0");
}

TEST_F(PlantWriting, EquipmentKeysOfBoilersAndChillers)
{
    TPlantBuilding& plant = Building(E::ctDOE2);
    TOrvBoiler& boiler = *plant.Plant().Boilers().Boiler(2);
    boiler.SetEnabled(true);
    boiler.SetKindOf(TOrvBoilerKind::bkCondensation);
    boiler.Source().SetTypeOf(S::hsPropane);
    TOrvChiller& chiller = *plant.Plant().Chillers().Chiller(1);
    chiller.SetEnabled(true);
    chiller.SetTypeOf(TOrvChillerType::ctDbun);
    chiller.SetCondensationType(TOrvCoolingSystemCondensationType::csctCoolingTower);
    chiller.SetHotWaterLoopType(TOrvWaterLoopType::wltHotLT);
    TOrvInputFileJournal journal(EngineInputFile());
    boiler.ExecuteKeys();
    chiller.ExecuteKeys();
    plant.PlantAssignment().BoilerHP().ExecuteKeys();
    // The whole journal is compared, so an added or moved key fails the test. The first key of the
    // chiller holds its IdTag, 3 for an enabled double bundle. Recovery is on, and its two further
    // loops are ER_ for the tower and EB_ for the HotLT loop chosen above. The loop boiler is not
    // enabled and has 0, and its autosize key is expected twice.
    EXPECT_EQ(journal.Entries(),
              (QStringList{"value boiler3=2",        "value TAGB=BOIL3_",        "value TALB=boiler3",
                           "value TAGLP=EB_",        "value boiler3autosize=0",  "value boiler3ht=2",
                           "value chiller2=3",       "value TAGC=CHIL2_",        "value TALC=chiller2",
                           "value TAGLP=EF_",        "value chiller2autosize=0", "value recup=1",
                           "value chiller2dummy=0",  "value chiller2free=0",     "value tower=1",
                           "value geothermal=0",     "value TAGLP2=ER_",         "value TAGLP3=EB_",
                           "value boiler0=0",        "value TAGB=WLHP_BOIL_",    "value TALB=boiler0",
                           "value TAGLP=EM_",        "value boiler0autosize=0",  "value boiler0ht=0",
                           "value boiler0autosize=0"}));
}

TEST_F(PlantWriting, ThePlantWritesItsListsThenTheirLoadAssignments)
{
    TPlantBuilding& plant = Building(E::ctDOE2);
    // The dummy chiller depends on which loops the building needs, not on an enabled chiller: the
    // count of chillers stays 0 while dummy_chiller is 1.
    plant.NeededLoops = {TOrvWaterLoopType::wltChilledDummy};
    Item(plant.Plant().Boilers(), 1, 1, 1);
    TOrvInputFileJournal journal(EngineInputFile());
    plant.Plant().Execute();
    // The counts come first, then the plant section, then the assignments and the load management.
    // The three LOAD-ASSIGNMENT parts appear once because only the boilers have an enabled item.
    // CHILLER_ values would pass the filter too, so their absence from the expected list is part
    // of the check.
    EXPECT_EQ(Only(journal, {"value boilers=", "value Chillers=", "value dummy_chiller=", "value free_chiller=",
                             "value BOILER_", "value CHILLER_", "section"}),
              (QStringList{"value boilers=1", "value Chillers=0", "value dummy_chiller=1", "value free_chiller=0",
                           "value BOILER_CTRL=x", "value BOILER_T_AIR=0", "value BOILER_T_MOY=0",
                           "value BOILER_BANDE_T=0", "section PLANT", "section LOAD-ASSIGNMENT.0",
                           "section LOAD-ASSIGNMENT.1", "section LOAD-ASSIGNMENT.2", "section LOAD-MANAGEMENT"}));
}

TEST_F(PlantWriting, CurveNamesAreWrittenAsCurvesUnderTheirKeys)
{
    TOrvCurveFit curves(QStringLiteral("BOIL1_"));
    curves.SetByIndex(TOrvCurveFit::EirFplr, QStringLiteral("BOIL3"));
    curves.SetByIndex(TOrvCurveFit::HirFplr, QStringLiteral("SDL-HIR"));
    TOrvInputFileJournal journal(EngineInputFile());
    curves.Execute();
    const QStringList& entries = journal.Entries();
    // Twelve keys are written whether or not they have a name, and each named curve is followed by
    // a curve entry: 12 + 2 = 14. The library name SDL-HIR is written without a suffix.
    ASSERT_EQ(entries.size(), 14);
    EXPECT_EQ(entries[0], "value BOIL1_SH_FT=");
    EXPECT_EQ(entries.mid(3, 4), (QStringList{"value BOIL1_EIR_FPLR=BOIL3-EIR-FPLR", "curve BOIL3-EIR-FPLR",
                                              "value BOIL1_HIR_FPLR=SDL-HIR", "curve SDL-HIR"}));
    EXPECT_EQ(entries.last(), "value BOIL1_CAP_FLOW=");
}

TEST_F(PlantWriting, ThePlantAssignmentWritesWhatRuns)
{
    TPlantBuilding& plant = Building(E::ctDOE2);
    plant.SetAutoSizeMode(3);
    // A power above zero switches the exterior lighting on and brings its EX_TAG. Hot water has
    // none, so its flag is 0 and no DHW_ value is expected, although the filter would let one
    // through.
    plant.PlantAssignment().ExteriorLighting().SetNominalPower(5);
    TOrvInputFileJournal journal(EngineInputFile());
    plant.PlantAssignment().Execute();
    EXPECT_EQ(
        Only(journal, {"value SYSTS=", "value AUTOSIZE=", "value domestic_hot_water=", "value ext_lighting=",
                       "value autosize=", "value dummy_chiller=", "value DHW_", "value EX_TAG=", "section"}),
        (QStringList{"value SYSTS=  ", "value AUTOSIZE=$", "value domestic_hot_water=0",
                     "value ext_lighting=1", "value autosize=1", "value dummy_chiller=0", "value EX_TAG=EX-1",
                     "section Plant_Assignment"}));
}

TEST_F(PlantWriting, ABoilerWritesItsInputWithItsPartLoadCurves)
{
    TPlantBuilding& plant = Building(E::ctDOE2);
    TOrvBoiler& boiler = *plant.Plant().Boilers().Boiler(0);
    Item(plant.Plant().Boilers(), 1, 2, 2);
    boiler.SetKindOf(TOrvBoilerKind::bkCommon);
    boiler.SetModulation(true);
    // This comes after Item, which has set the power to 1.
    boiler.Source().SetNominalPower(1.5);
    plant.HotWaterLoop()->SetTemperature(180);
    TOrvInputFileJournal journal(EngineInputFile());
    boiler.Execute();
    const QStringList entries = Only(journal, {"value BOIL1_", "value EC_GPM_CTRL=", "curve"});
    EXPECT_TRUE(entries.contains("value BOIL1_EIR_FPLR=BOIL3-EIR-FPLR")) << entries.join(u' ').toStdString();
    EXPECT_TRUE(entries.contains("curve BOIL3-HIR-FPLR"));
    EXPECT_TRUE(entries.contains("value BOIL1_SH_FT="));
    // The block of plain values starts right after the loop's flow control, whose own value is not
    // fixed here. The pattern asks for some text after the equals sign, and a missing entry gives
    // -1, which the next check stops on.
    const int control = int(entries.indexOf(QRegularExpression("^value EC_GPM_CTRL=.+")));
    ASSERT_GE(control, 0);
    // The total of 3 is two units of 1.5, and SZW is 1.5 * 293071, the watts in a million Btu per
    // hour, rounded. The supply temperature is that of the hot-water loop. With no efficiency set,
    // EIR is 0 and COP 1, and NBREVSD is 1 without a drive.
    EXPECT_EQ(entries.mid(control + 1),
              (QStringList{"value BOIL1_AUTOSIZE=", "value BOIL1_LOOP=EC-LOOP", "value BOIL1_NAME=EQU-HW-1",
                           "value BOIL1_TYPE=HW-BOILER", "value BOIL1_NBRE=2", "value BOIL1_NBREVSD=1",
                           "value BOIL1_SIZE=1.500000", "value BOIL1_SZW=439607", "value BOIL1_PRIO=2",
                           "value BOIL1_EIR=0", "value BOIL1_COP=1", "value BOIL1_MIN_RAT=0",
                           "value BOIL1_MAX_RAT=0", "value BOIL1_OPE_RAT=1", "value BOIL1_LOSS=0",
                           "value BOIL1_T_ALIM=180", "value BOIL1_TOTAL=3"}));
}

TEST_F(PlantWriting, AChillerWritesItsCondenserAndRecoveryAndNamesItsCurvesAfterwards)
{
    TPlantBuilding& plant = Building(E::ctDOE2);
    TOrvChiller& chiller = *plant.Plant().Chillers().Chiller(0);
    Item(plant.Plant().Chillers(), 1, 1, 1);
    chiller.SetTypeOf(TOrvChillerType::ctDbun);
    chiller.SetCompressorType(TOrvCoolingSystemCompressorType::cscCentrifugal);
    chiller.SetCondensationType(TOrvCoolingSystemCondensationType::csctGeothermal);
    chiller.SetDbunInTemp(85);
    TOrvInputFileJournal journal(EngineInputFile());
    chiller.Execute();
    const QStringList entries = Only(journal, {"value CHIL1_", "value ERG_GPM_CTRL", "value EC_GPM_CTRL"});
    const auto has = [&entries](const char* Entry) { return entries.contains(QLatin1String(Entry)); };
    EXPECT_TRUE(has("value CHIL1_TYPE_COMP=CENT"));
    // The input takes the second condensation tag, AIR, where the chiller's own tag is GEO. The
    // geothermal condenser still shows in the ERG-LOOP and in the curve prefix.
    EXPECT_TRUE(has("value CHIL1_TYPE_COND=AIR"));
    EXPECT_TRUE(has("value CHIL1_T_ENTREE_COND=85"));
    EXPECT_TRUE(has("value CHIL1_LOOP2=ERG-LOOP"));
    EXPECT_TRUE(has("value CHIL1_LOOP3=EC-LOOP"));
    // First as they stand, then after the curve prefix and the double bundle.
    EXPECT_TRUE(has("value CHIL1_CAP_FT="));
    // The last twelve filtered entries are the second writing of the curves, and the first seven
    // of them are compared. GEO names three curves and the double bundle adds the two FTRISE ones
    // with the prefix DB. SH_FT and HIR_FPLR get no name and stay empty.
    EXPECT_EQ(entries.mid(entries.size() - 12, 7),
              (QStringList{"value CHIL1_SH_FT=", "value CHIL1_CAP_FT=GEO-CAP-FT",
                           "value CHIL1_EIR_FT=GEO-EIR-FT", "value CHIL1_EIR_FPLR=GEO-EIR-FPLR",
                           "value CHIL1_HIR_FPLR=", "value CHIL1_CAP_FTRISE=DB-CAP-FTRISE",
                           "value CHIL1_EIR_FTRISE=DB-EIR-FTRISE"}));
}

TEST_F(PlantWriting, ListingsShowTheEquipmentUnderItsNameCode)
{
    TPlantBuilding& plant = Building(E::ctDOE2);
    TOrvChiller& chiller = *plant.Plant().Chillers().Chiller(0);
    Item(plant.Plant().Chillers(), 1, 1, 2);
    chiller.SetCondensationType(TOrvCoolingSystemCondensationType::csctGeothermal);
    // Taking back the power given by Item leaves the chiller enabled and invalid. The listing must
    // show this as "Non" yet add nothing to the error list, unlike a plain call of IsValid.
    chiller.Source().SetNominalPower(0);
    TOrvvarList sl;
    plant.Plant().Vlist(sl);
    const QStringList lines = sl.Lines();
    // Key and value must be on the same line. An empty value fits any line, so such a call only
    // asks whether the key appears.
    const auto has = [&lines](const char* Key, const char* Value) {
        return std::any_of(lines.begin(), lines.end(), [&](const QString& Line) {
            return Line.contains(QLatin1String(Key)) && Line.contains(QLatin1String(Value));
        });
    };
    EXPECT_TRUE(has("EQU-CHW-1", "")) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(has("NameCodeQ[0]", "EQU-CHW-1A"));
    EXPECT_TRUE(has("CondensationTypeTag=", "GEO"));
    EXPECT_TRUE(has("CondensationTypeTag2", "AIR"));
    EXPECT_TRUE(has("CondensationType=", "[3]"));
    EXPECT_TRUE(has("IsValid", "Non"));
    EXPECT_TRUE(has("TypeOfETM", "COOLING"));
    EXPECT_TRUE(has("SimulatedBoilersCapacityRatio[T]", "1.0000"));
    EXPECT_TRUE(has("NbOfEquipmentsVSD[RF]", "5"));
    EXPECT_TRUE(has("WaterPumpControl", "x"));
    EXPECT_TRUE(has("*Total*", ""));
    // Listing leaves no message behind.
    EXPECT_EQ(plant.Errors().Count(), 0);
    TOrvvarList assignment;
    plant.PlantAssignment().Vlist(assignment);
    EXPECT_TRUE(assignment.Lines().filter(QStringLiteral("EQU-WLHP-0")).size() >= 1);
}

TEST_F(PlantWriting, FreeCoolingWritesThePumpPowerAndTheChilledWaterSetPoint)
{
    TPlantBuilding& plant = Building(E::ctDOE2);
    plant.ChilledWaterLoop()->SetTemperature(44);
    TOrvFreeCooling& free = plant.Plant().CoolingTower()->FreeCooling();
    free.SetConvFactor(0.5);
    free.SetCoolingMode(QStringLiteral("SERIES"));
    free.SetEfficiency(0.7);
    // The head pressure is read from the tower and not fixed here, since the expected power is
    // this head times the factor of 0.5.
    const double head = plant.Plant().CoolingTower()->HeadPressure();
    TOrvInputFileJournal journal(EngineInputFile());
    free.Execute();
    // QString::number with its default precision gives the text the file must hold, so a change of
    // number format fails as well. The minimum temperature of 44 comes from the chilled-water
    // loop, not from a setter of the free cooling.
    EXPECT_EQ(journal.Entries(),
              (QStringList{"value FRC_KW_TON=" + QString::number(head * 0.5), "value FRC_EF=SERIES",
                           "value FRC_T_MAX_EF=0", "value FRC_T_MIN_EF=44", "value FRC_T_MAX_EXT=0",
                           "value FRC_EFF=0.7"}));
    TOrvvarList sl;
    free.Vlist(sl);
    EXPECT_EQ(sl.Lines().filter(QStringLiteral("ChillerExitSetPoint")).size(), 1);
}

}  // namespace
