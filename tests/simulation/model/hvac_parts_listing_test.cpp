/*
 * Checks what the parts of a system list about themselves. Vlist adds Key=value lines to a
 * TOrvvarList, and GetVarS reads one back, with its second argument as the answer for a key that
 * was not listed. A part lists its own keys first and then has its inner parts add theirs to the
 * same list, so the order of the lines shows the order of the calls. Reals are listed with four
 * decimals and flags as Oui or Non.
 */
#include "support/hvac_parts_fixture.h"

#include <QRegularExpression>

namespace
{

using S = TOrvHeatingSource;
using T = TOrvHvacSystemType;

using HvacPartsListing = HvacPartsTest;

TEST_F(HvacPartsListing, ASourceListsItsClassEngineWordsAndItem)
{
    THvacPartsWorld world;
    // Gas is left out of the 100 % set here, so the efficiency is listed as the stored 0.8.
    world.project.Efficient100pc = {S::hsElectricity};
    TOrvPreHeating& preheat = world.Add(T::sys6).HeatingSystem().PreHeat();
    preheat.Source().SetTypeOf(S::hsNaturalGas);
    preheat.Source().SetFuelEfficiency(0.8);
    TOrvvarList sl;
    preheat.Source().Vlist(sl);
    EXPECT_EQ(sl.GetVarS("MnecbType", "?"), "Gaz Naturel");
    EXPECT_EQ(sl.GetVarS("HeatType", "?"), "[2]");
    EXPECT_EQ(sl.GetVarS("FuelEfficiency", "?"), "0.8000");
    EXPECT_EQ(sl.GetVarS("IsFuel", "?"), "Oui");
    EXPECT_EQ(sl.GetVarS("TypeOf", "?"), "FURNACE");
    EXPECT_EQ(sl.GetVarS("Source", "?"), "GAS");
    EXPECT_EQ(sl.GetVarS("Heating", "?"), "PH");
    // A source of no item and no building lists neither.
    TOrvCustomSource alone(QStringLiteral("DHW_"));
    EXPECT_EQ(ListedValue(alone, QStringLiteral("Heating")), "?");
    EXPECT_EQ(ListedValue(alone, QStringLiteral("Building")), "?");
}

TEST_F(HvacPartsListing, AnItemListsItsValuesItsSourceAndAClosingLine)
{
    THvacPartsWorld world;
    TOrvTerminalHeating& terminal = world.Add(T::sys6).HeatingSystem().Terminal();
    terminal.SetDeltaT(7);
    TOrvvarList sl;
    terminal.Vlist(sl);
    EXPECT_EQ(sl.GetVarS("TypeOf", "?"), "ZH");
    EXPECT_EQ(sl.GetVarS("TypeOfLoop", "?"), "Périphérique");
    EXPECT_EQ(sl.GetVarS("DeltaT", "?"), "7.0000");
    const QStringList lines = sl.Lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), "- TOrvTerminalHeating -=");
    // The source adds its lines to the same list as its item. No type was given to it, so its
    // class is Autre.
    EXPECT_TRUE(lines.contains("MnecbType=Autre"));
}

TEST_F(HvacPartsListing, TheBaseboardListsItsControl)
{
    THvacPartsWorld world;
    TOrvBaseBoardHeating& baseboard = world.Add(T::sys1).HeatingSystem().BaseBoard();
    baseboard.SetControlType(TOrvBaseBoardControlType::bbcThermostatic);
    baseboard.SetResetSchedule(QStringLiteral("SY-01-CH"));
    baseboard.SetMultFactor(1.5);
    TOrvvarList sl;
    baseboard.Vlist(sl);
    EXPECT_EQ(sl.GetVarS("ControlType", "?"), "THERMOSTATIC");
    EXPECT_EQ(sl.GetVarS("ResetSchedule", "?"), "SY-01-CH");
    EXPECT_EQ(sl.GetVarS("MultFactor", "?"), "1.5000");
}

TEST_F(HvacPartsListing, ASpecificationListsItsKeysThenItsParts)
{
    THvacPartsWorld world;
    TOrvHvacCustomSystem& system = world.Add(T::sys6);
    system.SetName(QStringLiteral("Toit"));
    TOrvHvacCustomCoolingSystem& cooling = system.CoolingSystem();
    cooling.SetEnabled(true);
    // The listed power is the capacity divided by 3.41214163312794, which makes this one exactly
    // 1000.
    cooling.SetCoilCapacity(3412.14163312794);
    TOrvvarList sl;
    cooling.Vlist(sl);
    EXPECT_EQ(sl.GetVarS("TypeOf", "?"), "COOLING");
    EXPECT_EQ(sl.GetVarS("HvacSystem", "?"), "Toit");
    EXPECT_EQ(sl.GetVarS("CoilPower", "?"), "1000");
    EXPECT_EQ(sl.GetVarS("TemperatureControl", "?"), "[0]");
    EXPECT_EQ(sl.GetVarS("TypeOfSource", "?"), "[1]");
    EXPECT_EQ(sl.GetVarS("HvacSpec", "?"), "COOLING");
    EXPECT_EQ(sl.GetVarS("TypeOfDehumTag", "?"), "");
    // The parts follow the keys: the mixing, then the dehumidification last.
    const QStringList lines = sl.Lines();
    // An absent line has index -1 and would pass as the smaller side, so these checks lean on the
    // values of CoilPower and TypeOfSource read above, which prove that both lines are there.
    EXPECT_LT(lines.indexOf("CoilPower=1000"), lines.indexOf("HvacSpec=COOLING"));
    EXPECT_LT(lines.indexOf("TypeOfSource=[1]"), lines.indexOf(QRegularExpression("SetPoint=.*")));
}

// An engine's cooling under reset control.
class TResetCooling : public TOrvHvacCustomCoolingSystem
{
public:
    using TOrvHvacCustomCoolingSystem::TOrvHvacCustomCoolingSystem;
    // Control 4 is what switches on the air mixing of a polyzone system; the base class answers 0,
    // as the [0] in the test above shows.
    int GetTemperatureControl() const override { return 4; }
};

class TResetSystem : public TOrvHvacCustomSystem
{
public:
    // A system built directly, not through world.Add, has to give itself its parts and set its
    // kind flags. It owns both parts, and they are built with a pointer back to it.
    TResetSystem(TOrvCustomBuilding* Building, T Type) : TOrvHvacCustomSystem(Building, T::sysNil, Type)
    {
        SetSpecifications(std::make_unique<TResetCooling>(this),
                          std::make_unique<TOrvHvacCustomHeatingSystem>(this));
        SetKindFlags();
    }
};

TEST_F(HvacPartsListing, AnInvalidMixingIsListedAsSuchWithoutLeavingItsMessage)
{
    THvacPartsWorld world;
    world.project.Handler = [](TOrvMsgValidationList*, int Code, const QString&, const QString&,
                               QString& Text) { Text = QString::number(Code); };
    TResetSystem system(&world.building, T::sys8);
    TOrvHvacAirMixing& mixing = system.CoolingSystem().AirMixing();
    // Two equal supply temperatures make the mixing invalid.
    mixing.SetSupplyHiTemp(55);
    mixing.SetSupplyLoTemp(55);
    // A disabled mixing counts as valid, so the checks below mean something only if this one is
    // enabled.
    ASSERT_TRUE(mixing.GetEnabled());
    EXPECT_EQ(ListedValue(mixing, QStringLiteral("IsValid")), "Non");
    // The listing has to run the check to fill IsValid, yet the building's error list stays empty.
    // The count of 1 at the end comes from the direct call alone.
    EXPECT_EQ(world.building.Errors().Count(), 0);
    // The check itself still reports it.
    EXPECT_FALSE(mixing.IsValid());
    EXPECT_EQ(world.building.Errors().Count(), 1);
}

TEST_F(HvacPartsListing, TheHeatingListsItsLoopsThenItsEnabledItems)
{
    THvacPartsWorld world;
    TOrvHvacCustomHeatingSystem& heating = world.Add(T::sys6).HeatingSystem();
    heating.Ventilation().Source().SetTypeOf(S::hsHotWater);
    TOrvvarList sl;
    heating.Vlist(sl);
    EXPECT_EQ(sl.GetVarS("TypeOf", "?"), "HEATING");
    EXPECT_EQ(sl.GetVarS("HasHotWater", "?"), "Oui");
    EXPECT_EQ(sl.GetVarS("VentIsHeatPump", "?"), "Non");
    const QStringList lines = sl.Lines();
    EXPECT_TRUE(lines.contains("- TOrvVentilationHeating -="));
    // An item without a source is disabled and left out of the listing, whereas Execute writes the
    // keys of such an item too.
    EXPECT_FALSE(lines.contains("- TOrvPreHeating -="));
}

TEST_F(HvacPartsListing, TheVentilationListsItsFanThenItsParts)
{
    THvacPartsWorld world;
    TOrvHvacVentilationSystem& ventilation = world.Add(T::sys6).VentilationSystem();
    ventilation.SetFanControl(TOrvVentilationFanControlType::vfcCycling);
    ventilation.SetLowSpeedRatios(TOrvVentilationLowSpeedRatiosType::vlsrFFFF);
    ventilation.RecoverySystem().SetMode(TOrvHvacRecoveryModeType::hrmtEnthalpy);
    ventilation.OutsideAirSystem().SetMaxFraction(0.3);
    TOrvvarList sl;
    ventilation.Vlist(sl);
    EXPECT_EQ(sl.GetVarS("FanControl", "?"), "CYCLING");
    EXPECT_EQ(sl.GetVarS("LowSpeedRatios", "?"), "(1, 1, 1, 1)");
    // A number in brackets is the bare value of a choice; the word that the engine reads for it is
    // listed under the key ending in Tag.
    EXPECT_EQ(sl.GetVarS("NightCycle", "?"), "[2]");
    EXPECT_EQ(sl.GetVarS("NightCycleTag", "?"), "STAY-OFF");
    EXPECT_EQ(sl.GetVarS("Flow", "?"), "10.0000");
    EXPECT_EQ(sl.GetVarS("FanCurve", "?"), "[0]");
    EXPECT_EQ(sl.GetVarS("Property", "?"), "RET_");
    EXPECT_EQ(sl.GetVarS("MaxFraction", "?"), "0.3000");
    // The listing does not simply echo the stored mode: hrmtEnthalpy was set above, no recovery
    // type was given, and SENSIBLE is listed.
    EXPECT_EQ(ListedValue(ventilation.RecoverySystem(), QStringLiteral("Mode")), "SENSIBLE");
    // The parts follow the fan: recovery, return air, exhaust, outside air.
    const QStringList lines = sl.Lines();
    EXPECT_LT(lines.indexOf("FanControl=CYCLING"), lines.indexOf("Property=RET_"));
    EXPECT_LT(lines.indexOf("Property=RET_"), lines.indexOf("MaxFraction=0.3000"));
}

}  // namespace
