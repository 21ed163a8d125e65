/*
 * Checks refrigerated counters, cold rooms and pools: when they are enabled, the figures they
 * derive and what they write into the engine input. Cabinets belong to temperature levels and the
 * levels to their equipment, so a test adds cabinets to a level and then reads sums from the level
 * or the counter. Coefficients come from the global variable library, and output goes to the
 * global engine input, where a journal records it. The fixture fills both globals before it makes
 * the space and its system, and frees the input files at the end. Documents are read through
 * LoadValues, and ExecuteSystem both adjusts the served system and writes the entries.
 */
#include "simulation/model/refrigeration_equipment.h"

#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/input_file_journal.h"
#include "support/listed_lines.h"
#include "support/space_fixture.h"

#include <cmath>

namespace
{

// A space served by a packaged single-zone system, with a small library of
// round refrigeration values.
class Refrigeration : public SpaceFixture
{
protected:
    // The engine type is a parameter because the base fixture takes it at construction; a derived
    // fixture can only choose it here.
    explicit Refrigeration(TOrvCalculationType Type = TOrvCalculationType::ctDOE2) : SpaceFixture(Type)
    {
        // A field with bars is a list read by position. TL_EVAP=0|-20|10|30, for example, answers
        // -20 for level 1, so moving a figure changes the results expected below.
        VarLibrary().loadLib(TextLines("[==V.BUILDING==]\n"
                                       "REFR_CFPR=0.5\nREFR_DPR=0.25\nCOLD_CFPR=0.5\nCOLD_DPR=0.25\n"
                                       "TL_T=70\nREFR_SUBC=2|3\nTL_EVAP=0|-20|10|30\nTL_COND=0|90|95|100\n"
                                       "TL_NLR=0.8\nREFR_ASW=1|2|3|4|5|6\nREFR_PREC=0|0.1|0.5|0.8|1|0\n"
                                       "REFR_DESH=0|40|41|42|43|44\nCOLD0=100|10|200|20\n"
                                       "REFR_HUMD=H0|H1|H2\nREFR_CTRL=C0|C1|C2\nREFR_HUM0=Z0|Z1|Z2\n"));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        EngineInputFile().InitAll(&calculation, QString(), true, u';', QString());
        space = &AddSpace();
        system = building.NewHvac(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sysNil, true);
        space->SetHVAC(system);
    }
    ~Refrigeration() override { FreeGlobalInputFiles(); }

    // Both pointers are set in the constructor body, once the library and the engine input are
    // ready.
    TOrvCustomBuildingSpace* space = nullptr;
    TOrvHvacCustomSystem* system = nullptr;
};

TEST_F(Refrigeration, ACabinetOfNoLengthIsLeftOutOfTheListButNotOfTheLevel)
{
    TOrvRefrigeratedCounter counter(space);
    TOrvCustomTemperatureLevel& low = *counter.TemperatureLevels().GetLevel(1);
    // The figures after the type are per unit of length, the last argument is the length, and the
    // middle one of the three powers is the lighting.
    low.NewCabinet(TOrvDisplayCabinetType::rdtClass1, 3412.969, 10, 20, 30, 2);
    TOrvDisplayCabinet* none = low.NewCabinet(TOrvDisplayCabinetType::rdtClass2, 1000, 1, 1, 1, 0);
    EXPECT_FALSE(none->Enabled());
    EXPECT_TRUE(low.Enabled());
    // 2 x 3412.969 Btu/h is 2000 W. The capacity adds 10 + 20 + 30 = 60 W per unit of length,
    // giving 2120, and the auxiliary power is 2 x 60 W = 0.12 kW. The second cabinet has length 0
    // and adds nothing to these sums.
    EXPECT_DOUBLE_EQ(low.DisplayCabinets().LoadW(), 2000);
    EXPECT_DOUBLE_EQ(low.DisplayCabinets().TotalCapacity(), 2 * (1000 + 60));
    EXPECT_DOUBLE_EQ(low.GetLoad(), 2 * 3412.969);
    EXPECT_DOUBLE_EQ(low.GetAuxiliaryPower(), 0.12);
    // The name joins the level's mark, BT for level 1, with the cabinet class. A disabled cabinet
    // still gets one.
    EXPECT_EQ(none->Name(), QStringLiteral("-REFR-BT-2"));
    EXPECT_FALSE(counter.TemperatureLevels().GetLevel(2)->Enabled());
    EXPECT_TRUE(counter.Enabled());
    // Levels are numbered from 1 and a counter has three, so 4 answers null instead of failing.
    EXPECT_EQ(counter.TemperatureLevels().GetLevel(4), nullptr);
}

TEST_F(Refrigeration, LevelValues)
{
    TOrvRefrigeratedCounter counter(space);
    TOrvCustomTemperatureLevel& low = *counter.TemperatureLevels().GetLevel(1);
    // 200 kW of lighting, capped at 100 kW.
    low.NewCabinet(TOrvDisplayCabinetType::rdtClass1, 1000, 0, 200000, 0, 1);
    EXPECT_DOUBLE_EQ(low.GetAuxiliaryPower(), 100);
    // The capped 100 kW is turned into Btu/h and added to the cabinet load: 341296.9 + 1000 =
    // 342296.9.
    EXPECT_DOUBLE_EQ(low.GetTotalPower(), 100 * 3412.969 + 1000);
    // No efficiency: EER 1 and the COP of 1.
    EXPECT_DOUBLE_EQ(low.GetEER(), 1);
    EXPECT_DOUBLE_EQ(low.GetCOP(), 1 / kCopFactor);
    // Recovered heat divides by the efficiency, so a level without one answers 0.
    EXPECT_DOUBLE_EQ(low.GetTotalPowerRecup(), 0);
    low.SetEfficiency(2);
    low.SetSubCooling(true);
    // Sub-cooling multiplies the efficiency of 2 by 3, the second figure of REFR_SUBC.
    EXPECT_DOUBLE_EQ(low.GetEER(), 6);
    // The recovered heat uses the plain efficiency of 2, not the sub-cooled value of 6.
    EXPECT_DOUBLE_EQ(low.GetTotalPowerRecup(), low.GetTotalPower() * (kCopFactor / 2 + 1));
    EXPECT_DOUBLE_EQ(low.GetDefrostRatio(), 1);
    EXPECT_DOUBLE_EQ(low.GetEvapTemp(), -20);
    EXPECT_DOUBLE_EQ(low.AmbientTemperature(), 70);
    // The fan power takes the lighting before the 100 kW cap: 0.5 x (293 + 200000) W, about
    // 100146.5.
    EXPECT_DOUBLE_EQ(low.GetCondenserFanPower(), 0.5 * (1000 / kBtuhPerW + 200000));
}

TEST_F(Refrigeration, LightingAndAntiFoggingRatios)
{
    TOrvRefrigeratedCounter counter(space);
    TOrvCustomTemperatureLevel& medium = *counter.TemperatureLevels().GetLevel(2);
    medium.NewCabinet(TOrvDisplayCabinetType::rdtClass3, 0, 100, 300, 100, 2);
    // Without lighting regulation the ratio stays at 1, whatever share the lighting has.
    EXPECT_DOUBLE_EQ(medium.GetNoLightingRatio(), 1);
    // 100 W of the 100 + 300 + 100 = 500 W per unit of length.
    EXPECT_DOUBLE_EQ(medium.GetAntiFoggingRatio(), 0.2);
    medium.SetLightingRegulation(true);
    EXPECT_TRUE(medium.GetNeedLightingSchedule());
    // Regulation brings in TL_NLR, 0.8, times the share that is not lighting, (500 - 300) / 500 =
    // 0.4, which makes 0.32.
    EXPECT_DOUBLE_EQ(medium.GetNoLightingRatio(), 0.8 * 0.4);
}

TEST_F(Refrigeration, EquipmentValuesFromTheLibrary)
{
    TOrvRefrigeratedCounter counter(space);
    counter.SetAntiFogging(TOrvAntiFoggingControlType::raftProportional);
    // Proportional control reads the last two figures of REFR_ASW, 5 and 6.
    EXPECT_DOUBLE_EQ(counter.GetAntiSweatLimit(0), 5);
    EXPECT_DOUBLE_EQ(counter.GetAntiSweatLimit(1), 6);
    TOrvCustomTemperatureLevel& high = *counter.TemperatureLevels().GetLevel(3);
    high.NewCabinet(TOrvDisplayCabinetType::rdtClass1, 1000, 0, 0, 0, 1);
    // An efficiency equal to kCopFactor makes the recovery factor 1 + 1 = 2, so a load of 1000
    // with no auxiliary power gives a round 2000.
    high.SetEfficiency(kCopFactor);
    counter.SetHeatRecovery(TOrvHeatRecoveryType::rhrCondensation50);
    // The share 0.5 is the third figure of REFR_PREC, so half of the 2000 is recovered. The custom
    // type below yields 0 and also clears the level's recovery unit.
    EXPECT_DOUBLE_EQ(counter.HeatRecPower(), 0.5 * 2000);
    EXPECT_TRUE(high.GetHTrecUnit());
    counter.SetHeatRecovery(TOrvHeatRecoveryType::rhrCustom);
    EXPECT_DOUBLE_EQ(counter.HeatRecPower(), 0);
    EXPECT_FALSE(high.GetHTrecUnit());
    struct TCase
    {
        TOrvDischargePressureControl Control;
        const char* Keyword;
    };
    // The same counter takes the controls in turn, so the keyword has to follow the latest one. No
    // control still answers a keyword, "x".
    for (const TCase& c : {TCase{TOrvDischargePressureControl::rdpcNone, "x"},
                           TCase{TOrvDischargePressureControl::rdpcFixed105F, "FIXED"},
                           TCase{TOrvDischargePressureControl::rdpcVariable60F, "VARIABLE"}}) {
        counter.SetDischargePressureControl(c.Control);
        EXPECT_EQ(counter.GetDischargePressureSetPointControlTag(), QLatin1String(c.Keyword));
    }
}

TEST_F(Refrigeration, OnlyASystemOfTypeSys4ServesRefrigeration)
{
    TOrvRefrigeratedCounter counter(space);
    counter.TemperatureLevels().GetLevel(1)->NewCabinet(TOrvDisplayCabinetType::rdtClass1, 1, 0, 0, 0, 1);
    // The counter is shown enabled first, so that the change of system type alone explains the
    // later answer.
    EXPECT_TRUE(counter.Enabled());
    system->SetTypeOf(TOrvHvacSystemType::sys5);
    EXPECT_FALSE(counter.Enabled());
}

TEST_F(Refrigeration, ACountersDocumentListMakesOnlyTheCabinetsItHolds)
{
    TOrvRefrigeratedCounter counter(space);
    // C0 fills level 1 and C1 level 2, while C3_RECP belongs to the counter itself. C0_NB claims
    // two billion cabinets, but only C0_L0 and C0_L1 give a length, so two are made.
    counter.LoadValues(
        TextLines("COUNT=9\nC0_NB=2000000000\nC0_L0=2\nC0_E0=10\nC0_T0=4a\n"
                  "C0_L1=3\nC0_V1=5\nC0_EFF=2.5\nC0_SUBC=1\nC0_REGL=1\nC1_NB=1\nC1_L0=1\nC3_RECP=7\n"));
    const TOrvDisplayCabinets& cabinets = counter.TemperatureLevels().GetLevel(1)->DisplayCabinets();
    // An assertion, not an expectation, because items 0 and 1 are dereferenced next.
    ASSERT_EQ(cabinets.Count(), 2);
    EXPECT_EQ(cabinets.GetItem(0)->TypeOf(), TOrvDisplayCabinetType::rdtClass4a);
    EXPECT_DOUBLE_EQ(cabinets.GetItem(0)->Lighting(), 10);
    EXPECT_DOUBLE_EQ(cabinets.GetItem(1)->Ventilation(), 5);
    // Without a project constant the cabinet's load is the null answer.
    EXPECT_DOUBLE_EQ(cabinets.GetItem(1)->Load(), -1);
    EXPECT_DOUBLE_EQ(counter.TemperatureLevels().GetLevel(1)->Efficiency(), 2.5);
    EXPECT_TRUE(counter.TemperatureLevels().GetLevel(1)->SubCooling());
    EXPECT_EQ(counter.TemperatureLevels().GetLevel(2)->DisplayCabinets().Count(), 1);
    EXPECT_EQ(counter.TemperatureLevels().GetLevel(3)->DisplayCabinets().Count(), 0);
    EXPECT_DOUBLE_EQ(counter.HeatRecoveryPower(), 7);
    TOrvRefrigeratedCounter other(space);
    other.LoadValues(TextLines("COUNT=1\n"));
    // A document without C3_RECP leaves the recovery power at 1.
    EXPECT_DOUBLE_EQ(other.HeatRecoveryPower(), 1);
}

TEST_F(Refrigeration, HugeDocumentFiguresKeepTheLevelsFinite)
{
    TOrvRefrigeratedCounter counter(space);
    // A plain product of 1e308 by 1e308 would overflow to infinity, and dividing by an efficiency
    // of 1e-300 would blow up the recovered heat. Reading has to tame these figures: one cabinet
    // is kept and the efficiency becomes 0.
    counter.LoadValues(TextLines("COUNT=1e300\nC0_NB=1e300\nC0_L0=1e308\nC0_A0=1e308\nC0_EFF=1e-300\n"));
    const TOrvCustomTemperatureLevel& low = *counter.TemperatureLevels().GetLevel(1);
    ASSERT_EQ(low.DisplayCabinets().Count(), 1);
    EXPECT_TRUE(std::isfinite(low.GetAntiFoggingValue()));
    EXPECT_DOUBLE_EQ(low.Efficiency(), 0);
    EXPECT_TRUE(std::isfinite(low.GetTotalPowerRecup()));
}

TEST_F(Refrigeration, TheDoeEnginesWriteTheSchedulesOfUnlitLevels)
{
    TOrvRefrigeratedCounter counter(space);
    counter.TemperatureLevels().GetLevel(1)->NewCabinet(TOrvDisplayCabinetType::rdtClass1, 1, 0, 0, 0, 1);
    // SY-ON has to be in the library because an unregulated counter names it in SY_REFR.
    EngineInputFile().loadLib(TextLines("[==SY-ON==]\n$ always on\n"));
    TOrvInputFileJournal journal(EngineInputFile());
    counter.ExecuteSystem();
    QStringList schedules;
    for (const QString& entry : journal.Entries())
        if (entry.startsWith(QLatin1String("schedule")) || entry.startsWith(QLatin1String("value SY_")))
            schedules << entry;
    // A library schedule sets its field twice on its way.
    schedules.removeDuplicates();
    // Only level 1 has a cabinet, and an unlit one, yet MT01 and HT01 are written for levels 2 and
    // 3 too. The sensible and latent schedules come before those of the levels.
    EXPECT_EQ(schedules, (QStringList{"value SY_REFR=SY-ON", "value SY_TAG=SEN01", "schedule SEN01",
                                      "value SY_TAG=LAT01", "schedule LAT01", "value SY_BT01=BT01",
                                      "schedule BT01", "value SY_MT01=MT01", "schedule MT01",
                                      "value SY_HT01=HT01", "schedule HT01"}));
}

TEST_F(Refrigeration, TheCounterListsItsLevelsAndCabinets)
{
    TOrvRefrigeratedCounter counter(space);
    TOrvCustomTemperatureLevel& low = *counter.TemperatureLevels().GetLevel(1);
    low.NewCabinet(TOrvDisplayCabinetType::rdtClass7b, 3412.969, 0, 0, 0, 2);
    const QStringList lines = ListedLines(counter);
    // Key and value must stand on the same line, so a value listed under another key does not
    // count. An empty value matches any line that holds the key.
    auto has = [&lines](const char* key, const char* value) {
        for (const QString& line : lines)
            if (line.contains(QLatin1String(key)) && line.contains(QLatin1String(value)))
                return true;
        return false;
    };
    // 2 x 3412.969 Btu/h is 2000 W, listed with four decimals.
    EXPECT_TRUE(has("CabLoadW", "2000.0000")) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(has("TypeOf", "7B"));
    EXPECT_EQ(lines.filter(QStringLiteral("TOrvTemperatureLevels")).size(), 1);
    EXPECT_TRUE(has("AirCondenserControlTag", "TWO-SPEED-FANS"));
    EXPECT_TRUE(has("*Total*", ""));
    EXPECT_TRUE(has("Equipment", "counter"));
    // Listing asks for the keyword without changing the control.
    EXPECT_EQ(counter.CondenserControl(), TOrvRefrCondenserControlType::rcctUndefined);
}

// The same space and library for an EnergyPlus calculation, whose cold room differs from the DOE-2
// equipment in the schedules it writes.
class ColdRoomEplus : public Refrigeration
{
protected:
    ColdRoomEplus() : Refrigeration(TOrvCalculationType::ctEPlus) {}
};

TEST_F(ColdRoomEplus, TheRoomAreaGivesTheLevelsOneCabinetByMetre)
{
    TOrvColdRoom room(space);
    ASSERT_EQ(room.TemperatureLevels().Count(), 2);
    // F0 fills level 1, F1 level 2, and F3_RECP gives the room's own recovery power. CROOM=5 does
    // not add levels to the room's two.
    room.LoadValues(TextLines("CROOM=5\nF0_AREA=100\nF0_LDEN=2\nF0_VENT=3\nF1_AREA=0\nF3_RECP=4\n"));
    const TOrvCustomTemperatureLevel& low = *room.TemperatureLevels().GetLevel(1);
    ASSERT_EQ(low.DisplayCabinets().Count(), 1);
    const TOrvDisplayCabinet& cabinet = *low.DisplayCabinets().GetItem(0);
    // One metre in feet, 1 / 0.3048. The figures below are per foot, so multiplying them by this
    // length gives back the totals of the whole room.
    EXPECT_DOUBLE_EQ(cabinet.Length(), 3.280839895013);
    // a = 20, c = 200 for the low level.
    EXPECT_NEAR(cabinet.Load(), (10 * 20 + 100 * 200) * 0.3048, 1e-9);
    // Density times area, 2 x 100 = 200 for the room, is 60.96 per foot. The ventilation follows
    // the same way from 3 x 100.
    EXPECT_NEAR(cabinet.Lighting(), 0.3048 * 2 * 100, 1e-9);
    EXPECT_NEAR(cabinet.Ventilation(), 0.3048 * 3 * 100, 1e-9);
    EXPECT_TRUE(low.Enabled());
    // An area of 0 leaves level 2 disabled.
    EXPECT_FALSE(room.TemperatureLevels().GetLevel(2)->Enabled());
    EXPECT_DOUBLE_EQ(room.HeatRecoveryPower(), 4);
    // EnergyPlus takes no sensible and latent schedules, nor those of
    // unlit levels.
    TOrvInputFileJournal journal(EngineInputFile());
    room.ExecuteSystem();
    for (const QString& entry : journal.Entries())
        EXPECT_FALSE(entry.startsWith(QLatin1String("schedule"))) << entry.toStdString();
}

TEST_F(Refrigeration, APoolNeedsADehumidifierAnAreaAndASys4System)
{
    TOrvPool pool(space);
    pool.SetArea(500);
    // An area alone is not enough; the dehumidifier type is what enables the pool.
    EXPECT_FALSE(pool.Enabled());
    pool.SetTypeOfDehum(TOrvDehumificatorType::dhtDx);
    EXPECT_TRUE(pool.Enabled());
    system->SetTypeOf(TOrvHvacSystemType::sys5);
    EXPECT_FALSE(pool.Enabled());
    // The system goes back to sys4 so that the area of 0 is the only reason left for the last
    // answer.
    system->SetTypeOf(TOrvHvacSystemType::sys4);
    pool.SetArea(0);
    EXPECT_FALSE(pool.Enabled());
}

TEST_F(Refrigeration, TwoActiveCabinetsAreWrittenAsAList)
{
    TOrvRefrigeratedCounter counter(space);
    TOrvCustomTemperatureLevel& low = *counter.TemperatureLevels().GetLevel(1);
    low.NewCabinet(TOrvDisplayCabinetType::rdtClass1, 1, 0, 0, 0, 1);
    // Length 0 puts an inactive cabinet between two active ones, to show that it takes neither a
    // number nor a separator.
    low.NewCabinet(TOrvDisplayCabinetType::rdtClass2, 1, 0, 0, 0, 0);
    low.NewCabinet(TOrvDisplayCabinetType::rdtClass3, 1, 0, 0, 0, 2);
    TOrvInputFileJournal journal(EngineInputFile());
    low.DisplayCabinets().Execute();
    QStringList lists;
    for (const QString& entry : journal.Entries())
        if (entry.startsWith(QLatin1String("value SEP=")) || entry.startsWith(QLatin1String("section")) ||
            entry.startsWith(QLatin1String("value NO=")))
            lists << entry;
    // The numbers count active cabinets only, so the third one made is NO=2. A comma follows each
    // cabinet but the last, which gets the semicolon that closes the list.
    EXPECT_EQ(lists, (QStringList{"section REFR.0", "section REFR.0", "section REFR.1", "value NO=1",
                                  "value SEP=,", "section REFR.2", "value NO=2", "value SEP=;",
                                  "section REFR.2", "section REFR.3"}));
}

TEST_F(Refrigeration, ACounterSetsUpItsSystem)
{
    TOrvRefrigeratedCounter counter(space);
    TOrvCustomTemperatureLevel& low = *counter.TemperatureLevels().GetLevel(1);
    low.NewCabinet(TOrvDisplayCabinetType::rdtClass1, 1, 0, 10, 0, 1);
    low.SetLightingRegulation(true);
    counter.SetTypeOfDehum(TOrvDehumificatorType::dhtDesiccant);
    // Switched on beforehand so that the test can see the counter switch it off.
    system->VentilationSystem().OutsideAirSystem().SetCO2Sensor(true);
    TOrvInputFileJournal journal(EngineInputFile());
    counter.ExecuteSystem();
    EXPECT_FALSE(system->VentilationSystem().OutsideAirSystem().CO2Sensor());
    EXPECT_TRUE(system->HasDehumidification());
    // 43 is the fifth figure of REFR_DESH, in step with the "deshum=5" expected below for the
    // desiccant type.
    EXPECT_DOUBLE_EQ(system->CoolingSystem().DehumidificationSystem().SetPoint(), 43);
    EXPECT_EQ(counter.CondenserControl(), TOrvRefrCondenserControlType::rcctTwoSpeed);
    const QStringList& entries = journal.Entries();
    // Lighting under regulation gives level 1 the schedule SY-BT01, which also serves as SY_REFR.
    // An unlit level gets BT01 and SY-ON instead.
    for (const char* expected :
         {"value counter=1", "value deshum=5", "value REFR_COND_CTRL=TWO-SPEED-FANS", "value IDS=01",
          "value TL_PUI_BT=-1", "value REFR_HUMD=H0", "value SY_REFR=SY-BT01", "value SY_BT01=SY-BT01"})
        EXPECT_TRUE(entries.contains(QLatin1String(expected))) << expected << "\n"
                                                               << entries.join(u'\n').toStdString();
}

}  // namespace
