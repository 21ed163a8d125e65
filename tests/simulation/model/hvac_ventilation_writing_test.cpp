/*
 * Runs the ventilation part of an HVAC system and compares the texts it writes under each key with
 * the expected ones. A case builds a THvacPartsWorld, adds a sys6 system, sets properties on its
 * ventilation system or on the outside-air, exhaust, return-air and recovery parts, and then calls
 * Execute. The order matters: the world's values reflect the settings in force when Execute runs,
 * so a later change needs another call before it can be read back. The engine handed to the world
 * decides which words are written.
 */
#include "support/hvac_parts_fixture.h"

namespace
{

using C = TOrvCalculationType;
using T = TOrvHvacSystemType;

using HvacVentilationWriting = HvacPartsTest;

TEST_F(HvacVentilationWriting, TheFlowIsWrittenWholeAndNeverBelowTen)
{
    // Zero and negative flows are raised to 10, 12345.6 is rounded to the whole number 12346, and
    // 2e7 is held to 9999999, the largest number of seven digits.
    const struct
    {
        double Own;
        const char* Written;
    } cases[] = {{0, "10"}, {-50, "10"}, {12345.6, "12346"}, {2e7, "9999999"}};
    for (const auto& c : cases) {
        // A new world for each row keeps a value written by the previous row from satisfying this
        // one.
        THvacPartsWorld world;
        TOrvHvacVentilationSystem& ventilation = world.Add(T::sys6).VentilationSystem();
        ventilation.SetOwnFlow(c.Own);
        ventilation.Execute();
        EXPECT_EQ(world.Value("VENT_FLOW"), c.Written) << c.Own;
    }
}

TEST_F(HvacVentilationWriting, EachEngineHasItsOwnWordsForTheFanAndItsParts)
{
    struct TCase
    {
        C Engine;
        const char *CycleOn, *StayOff, *Curve, *Economizer, *Recovery;
    };
    // All three engines get the same settings. The recovery mode is enthalpy throughout, yet DOE-2
    // and EnergyPlus are expected to write their word for sensible recovery; only DOE-2.2 writes
    // an enthalpy exchanger.
    const TCase cases[] = {
        {C::ctDOE2, "CYCLE-ON-ANY", "STAY-OFF", "ANY-FAN-W-VSD", "ENTHALPY", "SENSIBLE"},
        {C::ctDOE22, "CYCLE-ON-ANY", "STAY-OFF", "ANY-FAN-W-VSD", "OA-ENTHALPY", "ENTHALPY-HX"},
        {C::ctEPlus, "CycleOnAny", "StayOff", "VariableSpeedMotor", "DifferentialEnthalpy", "Sensible"},
    };
    for (const TCase& c : cases) {
        THvacPartsWorld world(c.Engine);
        TOrvHvacVentilationSystem& ventilation = world.Add(T::sys6).VentilationSystem();
        ventilation.SetFanCurve(TOrvVentilatorCurveType::vcANYvsd);
        ventilation.OutsideAirSystem().SetControl(TOrvOutsideAirControlType::oacEnthalpy);
        ventilation.RecoverySystem().SetMode(TOrvHvacRecoveryModeType::hrmtEnthalpy);
        ventilation.Execute();
        const int engine = static_cast<int>(c.Engine);
        EXPECT_EQ(world.Value("VENT_OPT_NUIT"), c.StayOff) << engine;
        EXPECT_EQ(world.Value("VENT_FAN_CURV"), c.Curve) << engine;
        EXPECT_EQ(world.Value("AN_CTRL"), c.Economizer) << engine;
        EXPECT_EQ(world.Value("RECUP_MODE"), c.Recovery) << engine;
        // The set-point reset alone moves the night option from staying off to cycling on. The
        // same key is read again, so the second Execute must replace the earlier value.
        ventilation.SetSetPointReset(true);
        ventilation.Execute();
        EXPECT_EQ(world.Value("VENT_OPT_NUIT"), c.CycleOn) << engine;
    }
    // Undefined curves: the DOE engines' "x", EnergyPlus's inlet vanes.
    THvacPartsWorld eplus(C::ctEPlus);
    EXPECT_EQ(eplus.Add(T::sys6).VentilationSystem().FanCurveTag(), "InletVaneDampers");
}

TEST_F(HvacVentilationWriting, TheFanWritesItsControlEfficienciesPressureAndSizing)
{
    THvacPartsWorld world;
    world.building.SetAutoSizeMode(1);
    TOrvHvacVentilationSystem& ventilation = world.Add(T::sys6).VentilationSystem();
    ventilation.SetFanControl(TOrvVentilationFanControlType::vfcTwoSpeed);
    // The four letters come out as four ratios in the same order: H gives 0.5 and F gives 1.0,
    // hence (0.5, 1.0, 0.5, 0.5).
    ventilation.SetLowSpeedRatios(TOrvVentilationLowSpeedRatiosType::vlsrHFHH);
    ventilation.SetMotorPlacement(QStringLiteral("DRAW-THROUGH"));
    ventilation.SetMechEfficiency(0.5);
    ventilation.SetMotorEfficiency(0.8);
    ventilation.SetStaticPressure(1.5);
    ventilation.SetMaxStaticPressure(1.2);
    ventilation.SetCrankcaseHeat(0.25);
    ventilation.SetAutosize(true);
    ventilation.Execute();
    EXPECT_EQ(world.Value("VENT_CTRL"), "TWO-SPEED");
    EXPECT_EQ(world.Value("VENT_CTRL_RAT"), "(0.5, 1.0, 0.5, 0.5)");
    EXPECT_EQ(world.Value("VENT_EMPLACEMENT"), "DRAW-THROUGH");
    EXPECT_EQ(world.Value("VENT_PATH"), "DUCT");
    EXPECT_EQ(world.Value("EFF_ALI_MEC"), "0.5");
    EXPECT_EQ(world.Value("EFF_ALI_MOT"), "0.8");
    // The overall efficiency is the product of the mechanical and motor ones: 0.5 * 0.8 = 0.4.
    EXPECT_EQ(world.Value("EFF_ALI"), "0.4");
    // The pressure written is held to its maximum.
    EXPECT_EQ(world.Value("PRES_STAT_ALI"), "1.2");
    EXPECT_EQ(world.Value("PUIS_CH_BLOC"), "0.25");
    // One flag feeds two keys: VENT_AUTOSIZE holds "$" or an empty text, while vent__autosize
    // holds 1 or 0. Both must change together when the flag is cleared below.
    EXPECT_EQ(world.Value("VENT_AUTOSIZE"), "$");
    EXPECT_EQ(world.Value("vent__autosize"), "1");
    ventilation.SetAutosize(false);
    ventilation.Execute();
    EXPECT_EQ(world.Value("VENT_AUTOSIZE"), "");
    EXPECT_EQ(world.Value("vent__autosize"), "0");
}

TEST_F(HvacVentilationWriting, TheOutsideAirIsWrittenOnlyWhenEnabledTheOtherPartsAlways)
{
    THvacPartsWorld world;
    TOrvHvacVentilationSystem& ventilation = world.Add(T::sys6).VentilationSystem();
    ventilation.OutsideAirSystem().SetMaxFraction(0.3);
    ventilation.OutsideAirSystem().SetOutsideMaximumTemp(75);
    ventilation.OutsideAirSystem().SetOutsideMinimumTemp(40);
    ventilation.ExhaustSystem().SetPowerFlowRatio(0.0005);
    ventilation.ReturnAirSystem().SetMechEfficiency(0.5);
    ventilation.ReturnAirSystem().SetMotorEfficiency(0.5);
    ventilation.ReturnAirSystem().SetStaticPressure(0.75);
    ventilation.ReturnAirSystem().SetMaxStaticPressure(2);
    ventilation.RecoverySystem().SetTypeOf(TOrvHvacRecoveryType::hrtOther);
    ventilation.RecoverySystem().SetOwnEfficiency(0.6);
    ventilation.Execute();
    EXPECT_EQ(world.Value("AN_MAX"), "0.3");
    // No control was set on the outside air, so the undefined type is written as "x" rather than
    // left out.
    EXPECT_EQ(world.Value("AN_CTRL"), "x");
    EXPECT_EQ(world.Value("AN_MAX_T"), "75");
    EXPECT_EQ(world.Value("AN_MIN_T"), "40");
    EXPECT_EQ(world.Value("EVAC_KW_CFM_Z"), "0.0005");
    // The return fan multiplies its efficiencies too: 0.5 * 0.5 = 0.25. Its pressure of 0.75 lies
    // under the maximum of 2 and passes unchanged.
    EXPECT_EQ(world.Value("RET_EFF"), "0.25");
    EXPECT_EQ(world.Value("RET_PRES_STAT"), "0.75");
    EXPECT_EQ(world.Value("RECUP_MODE"), "SENSIBLE");
    EXPECT_EQ(world.Value("RECUP_EFF"), "0.6");

    // A second world is needed because AN_MAX has already been written in the first, which would
    // hide whether the disabled part stays silent.
    THvacPartsWorld closed;
    TOrvHvacVentilationSystem& without = closed.Add(T::sys6).VentilationSystem();
    without.OutsideAirSystem().SetEnabled(false);
    without.Execute();
    EXPECT_FALSE(closed.Written("AN_MAX"));
    EXPECT_TRUE(closed.Written("RECUP_EFF"));
    EXPECT_TRUE(closed.Written("RET_EFF"));
    EXPECT_TRUE(closed.Written("EVAC_KW_CFM_Z"));
}

}  // namespace
