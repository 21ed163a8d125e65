/*
 * Checks the keys that heat sources, heating items and the whole heating part write for the
 * calculation engine. A test builds a THvacPartsWorld, sets up the model, calls Execute and reads
 * the values back by key. A source puts its tag before its key names, which keeps CHVN_TYPE apart
 * from CHZH_TYPE. Execute writes the state of that moment, so a later change needs another call
 * before it shows.
 */
#include "simulation/model/water_loops.h"
#include "support/hvac_parts_fixture.h"

namespace
{

using C = TOrvCalculationType;
using S = TOrvHeatingSource;
using T = TOrvHvacSystemType;

using HvacHeatingWriting = HvacPartsTest;

TEST_F(HvacHeatingWriting, ASourceWritesItsEngineWordsEfficiencyAndPower)
{
    struct TCase
    {
        const char* Name;
        C Engine;
        S Type;
        double Efficiency, Power;
        const char *TypeWord, *Fuel, *Meter, *Hir, *Eff, *Dim, *Kw;
    };
    // Natural gas must count as 100 % efficient in these projects; propane
    // keeps its own efficiency.
    const TCase cases[] = {
        {"hot water burns nothing", C::ctDOE2, S::hsHotWater, 0.8, 2, "HOT-WATER", "HOT-WATER", "x", "0", "1",
         "2", "586142"},
        {"gas under the 100 % rule", C::ctDOE2, S::hsNaturalGas, 0.8, 0.5, "FURNACE", "GAS", "M1", "1", "1",
         "0.5", "146536"},
        {"propane keeps its efficiency", C::ctDOE22, S::hsPropane, 0.8, 1, "FURNACE", "GAS", "M2", "0.8",
         "1.25", "1", "293071"},
        {"oil under EnergyPlus", C::ctEPlus, S::hsMazoutOil, 0.5, 1, "Gas", "FuelOil#2", "M3", "0.5", "2",
         "1", "293071"},
        {"no source has no power", C::ctEPlus, S::hsNone, 0.8, 3, "None", "None", "x", "0", "1", "0", "0"},
    };
    for (const TCase& c : cases) {
        THvacPartsWorld world(c.Engine);
        world.project.Efficient100pc = {S::hsElectricity, S::hsNaturalGas};
        TOrvCustomSource source(QStringLiteral("CHVN_"), &world.building);
        source.SetTypeOf(c.Type);
        source.SetFuelEfficiency(c.Efficiency);
        source.SetNominalPower(c.Power);
        source.Execute();
        EXPECT_EQ(world.Value("CHVN_TYPE"), c.TypeWord) << c.Name;
        EXPECT_EQ(world.Value("CHVN_SOURCE"), c.Fuel) << c.Name;
        EXPECT_EQ(world.Value("CHVN_METER"), c.Meter) << c.Name;
        // HIR holds the efficiency and EFF its inverse: propane's 0.8 gives 1 / 0.8 = 1.25 and
        // oil's 0.5 gives 2. An efficiency of 0, as for hot water, gives an EFF of 1 instead of a
        // division by zero.
        EXPECT_EQ(world.Value("CHVN_HIR"), c.Hir) << c.Name;
        EXPECT_EQ(world.Value("CHVN_EFF"), c.Eff) << c.Name;
        EXPECT_EQ(world.Value("CHVN_DIM"), c.Dim) << c.Name;
        // A power of 1 is written as 1,000,000 / 3.41214163312794 = 293071, so 0.5 becomes 146536
        // after rounding. With no source the stored 3 is written as 0 under both keys.
        EXPECT_EQ(world.Value("CHVN_KW"), c.Kw) << c.Name;
        // Only hot water names a loop and its valves.
        EXPECT_EQ(world.Written("CHVN_LOOP"), c.Type == S::hsHotWater) << c.Name;
        EXPECT_EQ(world.Written("CHVN_VALVE"), c.Type == S::hsHotWater) << c.Name;
    }
}

TEST_F(HvacHeatingWriting, AHotWaterSourceNamesItsLoopAndTheLoopsValves)
{
    THvacPartsWorld world;
    TOrvCustomSource source(QStringLiteral("CHZH_"), &world.building);
    source.SetTypeOf(S::hsHotWater);
    source.Execute();
    EXPECT_EQ(world.Value("CHZH_LOOP"), "EC-LOOP");
    EXPECT_EQ(world.Value("CHZH_VALVE"), "THREE-WAY");
    // The valves follow the loop the source is on: THREE-WAY without a variable speed drive,
    // TWO-WAY with one. After the change of type the second Execute asks the low-temperature loop,
    // so that loop needs its own drive.
    world.building.HotWaterLoop()->SetVariableSpeedDrive(true);
    source.SetTypeOf(S::hsHotLtWater);
    world.building.WaterLoops().FindLoop(TOrvWaterLoopType::wltHotLT)->SetVariableSpeedDrive(true);
    source.Execute();
    EXPECT_EQ(world.Value("CHZH_LOOP"), "EB-LOOP");
    EXPECT_EQ(world.Value("CHZH_VALVE"), "TWO-WAY");
}

TEST_F(HvacHeatingWriting, AHumidifierUnderEnergyPlusHasOnlySteamOrNone)
{
    THvacPartsWorld world(C::ctEPlus);
    TOrvHumidifyingSystem& humidifier = world.Add(T::sys6).HeatingSystem().Humidifier();
    humidifier.Source().SetTypeOf(S::hsNaturalGas);
    humidifier.SetMinSetPoint(30);
    humidifier.Execute();
    // The type word does not follow the fuel here: with natural gas it is still ElectricSteam, and
    // the gas shows only in HUMD_SOURCE.
    EXPECT_EQ(world.Value("HUMD_TYPE"), "ElectricSteam");
    EXPECT_EQ(world.Value("HUMD_SOURCE"), "NaturalGas");
    EXPECT_EQ(world.Value("HUMD_MIN"), "30");
}

TEST_F(HvacHeatingWriting, EachItemAddsItsOwnKeysAfterItsSource)
{
    THvacPartsWorld world;
    TOrvHvacCustomHeatingSystem& heating = world.Add(T::sys6).HeatingSystem();
    heating.Terminal().SetDeltaT(12.5);
    heating.BaseBoard().SetControlType(TOrvBaseBoardControlType::bbcOutdoorReset);
    heating.BaseBoard().SetResetSchedule(QStringLiteral("SY-01-CH"));
    heating.Execute();
    EXPECT_EQ(world.Value("CHZH_DT"), "12.5");
    EXPECT_EQ(world.Value("CHBB_CTRL"), "OUTDOOR-RESET");
    EXPECT_EQ(world.Value("RY_CH"), "SY-01-CH");
    // Writing the reset schedule also enters its name in the schedule list of the shared engine
    // input file.
    EXPECT_EQ(EngineInputFile().ListSCH.Names(0), "SY-01-CH");
    // Every item writes itself, enabled or not.
    for (const char* key : {"CHVN_TYPE", "CHZH_TYPE", "CHBB_TYPE", "CHPH_TYPE", "HUMD_TYPE"})
        EXPECT_EQ(world.Value(key), "NONE") << key;
    // No source needs hot water: the undefined loop.
    EXPECT_EQ(world.Value("CH_LOOP"), "x-LOOP");
}

TEST_F(HvacHeatingWriting, APreheatSetPointIsWrittenWithinItsBounds)
{
    const struct
    {
        double Stored;
        const char *Written, *Listed;
    } cases[] = {{80, "70", "70.0000"}, {-60, "-50", "-50.0000"}, {12.5, "12.5", "12.5000"}};
    // The bounds are -50 and 70. The written key and the listing both show the bounded value, the
    // listing with four decimals.
    for (const auto& c : cases) {
        THvacPartsWorld world;
        TOrvPreHeating& preheat = world.Add(T::sys6).HeatingSystem().PreHeat();
        preheat.SetSetPoint(c.Stored);
        preheat.Execute();
        EXPECT_EQ(world.Value("CHPH_T"), c.Written) << c.Stored;
        EXPECT_EQ(ListedValue(preheat, QStringLiteral("SetPoint")), c.Listed) << c.Stored;
    }
}

TEST_F(HvacHeatingWriting, TheHeatingNamesTheHotWaterLoopItsItemsNeed)
{
    THvacPartsWorld world;
    TOrvHvacCustomHeatingSystem& heating = world.Add(T::sys6).HeatingSystem();
    // One item on hot water is enough for the whole heating to name EC-LOOP; with none, as in the
    // test of the items' own keys, it writes x-LOOP.
    heating.Ventilation().Source().SetTypeOf(S::hsHotWater);
    heating.Execute();
    EXPECT_EQ(world.Value("CH_LOOP"), "EC-LOOP");
    EXPECT_EQ(world.Value("CHVN_LOOP"), "EC-LOOP");
}

TEST_F(HvacHeatingWriting, TheHeatInputCurveFollowsTheFuelTheSystemBurns)
{
    struct TCase
    {
        const char* Name;
        int Rule;
        S Fuel;
        const char* Curve;
    };
    // Rule 3 is a utility rule, rule 1 another.
    const TCase cases[] = {
        {"gas counted 100 % efficient", 1, S::hsNaturalGas, "CH1-HIR-FPLR"},
        {"propane under another rule", 1, S::hsPropane, "CH0-HIR-FPLR"},
        {"propane under a utility rule", 3, S::hsPropane, "CH4-HIR-FPLR"},
        {"no fuel burnt", 3, S::hsElectricity, ""},
    };
    for (const TCase& c : cases) {
        THvacPartsWorld world(C::ctDOE2, c.Rule);
        world.project.Efficient100pc = {S::hsElectricity, S::hsNaturalGas};
        TOrvHvacCustomHeatingSystem& heating = world.Add(T::sys6).HeatingSystem();
        // The fuel is set on the preheat alone, and the heating picks its curve from that. Gas
        // takes the CH1 curve as it is in the 100 % set; propane is not, so the rule decides
        // between CH0 and CH4. Electricity is in the set too but burns nothing, so its curve name
        // is empty.
        heating.PreHeat().Source().SetTypeOf(c.Fuel);
        heating.Execute();
        EXPECT_EQ(world.Value("CH_HIR_FPLR"), c.Curve) << c.Name;
        EXPECT_TRUE(world.Written("CH_SH_FT")) << c.Name;
    }
}

}  // namespace
