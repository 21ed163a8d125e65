/*
 * Builds small buildings of spaces and HVAC systems and checks what the model reports about them:
 * validity messages, under-sizing, limit temperatures, energy and loop needs, and the values read
 * from a text list. A shared fixture holds the fake project, rule and calculation with a building
 * made on them. The model's messages pass through the project's handler, which keeps each as a
 * short "code|parameters" text. Tests set up or spoil a system, call a check and compare both its
 * result and the codes. The message list grows over a test, so it is cleared wherever a later
 * check must be seen alone.
 */
#include "framework/base/string_list.h"
#include "framework/controls/value_list_editor.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/model/schedule_names.h"
#include "simulation/model/thermal_space.h"
#include "support/model_doubles.h"

#include <functional>

#include <gtest/gtest.h>

namespace
{

using T = TOrvHvacSystemType;
using S = TOrvHeatingSource;

// A space the engine found under-sized for some hours in each mode.
class TUnderSizedSpace : public TOrvCustomBuildingSpace
{
public:
    using TOrvCustomBuildingSpace::TOrvCustomBuildingSpace;
    // Mode is an index into Hours, and at() throws for anything but 0 and 1 instead of reading
    // past the array.
    double GetUnderSizingHours(int Mode) const override { return Hours.at(size_t(Mode)); }
    // Index 0 holds the heating hours and index 1 the cooling hours. Both start at 0, so a space
    // gives no under-sizing message until a test sets them.
    std::array<double, 2> Hours{};
};

// Replaces the building's space factory so that its spaces are TUnderSizedSpace objects. The casts
// in AddSpace and in the under-sizing test depend on this.
class TUnderSizedBuilding : public TStubBuilding
{
public:
    using TStubBuilding::TStubBuilding;

protected:
    // The calculation type is ignored: whatever a test asks for, it gets the space with settable
    // hours.
    std::unique_ptr<TOrvCustomBuildingSpace> MakeBuildingSpace(TOrvCalculationType) override
    {
        return std::make_unique<TUnderSizedSpace>(this);
    }
};

class HvacChecks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Text is an output parameter, so the project gets the short form back while the same text
        // is stored for the test. The lambda captures the fixture, which must outlive any call to
        // it.
        project.Handler = [this](TOrvMsgValidationList*, int Code, const QString& Params, const QString&,
                                 QString& Text) {
            // Parameters arrive as one "key=value" per line. The newlines become semicolons, on a
            // copy because replace() works in place, so a message reads like
            // "200021|...;Value=10;MinValue=10.1".
            Text = QString::number(Code) + u'|' + QString(Params).replace(u'\n', u';');
            messages << Text;
        };
    }
    void TearDown() override
    {
        // Global input files and the shared editor are not members of the fixture and would
        // outlive it, so both are reset here to keep one test's pick lists out of the next.
        FreeGlobalInputFiles();
        SetSharedKeyValueEditor(nullptr);
    }

    TUnderSizedSpace& AddSpace()
    {
        // The cast holds because the building's factory makes this very type. The building keeps
        // the space; callers get a reference only.
        auto* space = static_cast<TUnderSizedSpace*>(building.NewSpace(TOrvCalculationType::ctDOE2, false));
        // The area of 1000 feeds later numbers: loop areas are sums of it, and at a density of 100
        // it gives 10 people.
        space->SetZoneArea(1000);
        return *space;
    }
    TOrvHvacCustomSystem& Add(T Type, T SubType = T::sysNil)
    {
        TOrvHvacCustomSystem* system = building.NewHvac(Type, SubType, true);
        EXPECT_NE(system, nullptr);
        return *system;
    }
    // A central system that passes every check: a space, a supply and a
    // heating capacity.
    TOrvHvacCustomSystem& AddSound(T Type)
    {
        // The space is created first so that it is the last in the building, and Count() - 1 below
        // is then its index. Calling this repeatedly gives each system a space of its own.
        AddSpace();
        TOrvHvacCustomSystem& s = Add(Type);
        // The name and XMLID come back in the message parameters, where tests look for them.
        s.SetName(QStringLiteral("Central"));
        s.SetXMLID(QStringLiteral("S-1"));
        s.AddSpace(building.BuildingSpaces().Count() - 1);
        s.VentilationSystem().SetSupply(1000);
        s.HeatingSystem().SetCoilCapacity(5000);
        // No fan heat.
        s.VentilationSystem().SetMechEfficiency(0);
        return s;
    }
    // Cuts each message at its first bar and keeps the code, in the order of reporting, so
    // comparisons check order as well as content.
    QStringList Codes() const
    {
        QStringList codes;
        for (const QString& m : messages)
            codes << m.section(u'|', 0, 0);
        return codes;
    }

    TFakeProject project;
    TFakeRule rule{1};
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    // Declared after the project, rule and calculation because it is built on their addresses.
    // Members are destroyed in reverse order, so the building goes before what it points to.
    TUnderSizedBuilding building{&project, &rule, &calculation};
    QStringList messages;
};

// Each row starts from a sound system and changes just what its fault needs, so the listed codes
// can come from nothing else. A row expects the exact list: a missing, extra or reordered message
// fails it.
TEST_F(HvacChecks, EachFaultOfASystemHasItsMessage)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TOrvHvacCustomSystem&)> Spoil;
        TOrvHvacValidity Result;
        QStringList Codes;
    };
    // The amounts relate to those of AddSound. An exhaust of 1500, for example, exceeds the supply
    // of 1000 and gives 100077.
    const TCase cases[] = {
        {"sound", [](TOrvHvacCustomSystem&) {}, TOrvHvacValidity::Valid, {}},
        {"gas preheat, propane humidifier",
         [](TOrvHvacCustomSystem& s) {
             s.HeatingSystem().PreHeat().Source().SetTypeOf(S::hsNaturalGas);
             // Electricity next to the two fuels shows that it takes no part in the conflict: one
             // message is expected, for natural gas against propane.
             s.HeatingSystem().Ventilation().Source().SetTypeOf(S::hsElectricity);
             s.HeatingSystem().Humidifier().Source().SetTypeOf(S::hsPropane);
         },
         TOrvHvacValidity::Invalid,
         {"100061"}},
        {"one fuel",
         [](TOrvHvacCustomSystem& s) {
             // The counterpart of the row above: two burners on the same fuel are no conflict.
             s.HeatingSystem().PreHeat().Source().SetTypeOf(S::hsPropane);
             s.HeatingSystem().Humidifier().Source().SetTypeOf(S::hsPropane);
         },
         TOrvHvacValidity::Valid,
         {}},
        {"no supply",
         [](TOrvHvacCustomSystem& s) { s.VentilationSystem().SetSupply(0); },
         TOrvHvacValidity::Invalid,
         {"100007"}},
        {"exhaust above supply",
         [](TOrvHvacCustomSystem& s) { s.BuildingSpaces().GetItem(0)->ExhaustSpec().SetFlow(1500); },
         TOrvHvacValidity::Invalid,
         {"100077"}},
        {"no heating capacity",
         [](TOrvHvacCustomSystem& s) { s.HeatingSystem().SetCoilCapacity(0); },
         TOrvHvacValidity::Invalid,
         {"100106"}},
        {"heating sized by the engine",
         [](TOrvHvacCustomSystem& s) {
             // A capacity of 0 alone gives 100106; with auto-sizing on, the engine is to find it,
             // so the same 0 is accepted.
             s.HeatingSystem().SetCoilCapacity(0);
             s.HeatingSystem().SetAutoSize(true);
         },
         TOrvHvacValidity::Valid,
         {}},
        {"cooling without capacity",
         [](TOrvHvacCustomSystem& s) { s.CoolingSystem().SetEnabled(true); },
         TOrvHvacValidity::Invalid,
         {"100107"}},
        {"no supply, no capacity",
         [](TOrvHvacCustomSystem& s) {
             // Two faults give two messages, supply before capacity: the check goes on after its
             // first error.
             s.VentilationSystem().SetSupply(0);
             s.HeatingSystem().SetCoilCapacity(0);
         },
         TOrvHvacValidity::Invalid,
         {"100007", "100106"}},
    };
    for (const TCase& c : cases) {
        messages.clear();
        // The building is shared by the rows, so spoiled systems pile up in it. This does no harm
        // because only the new system is checked, not the building.
        TOrvHvacCustomSystem& s = AddSound(T::sys6);
        c.Spoil(s);
        EXPECT_EQ(s.GetIsValid(), c.Result) << c.Name;
        EXPECT_EQ(Codes(), c.Codes) << c.Name;
        for (const QString& m : messages)
            EXPECT_TRUE(m.contains(QStringLiteral("HvacSystemName=Central;XMLID=S-1"))) << m.toStdString();
    }
}

TEST_F(HvacChecks, ASystemThatServesNothingIsToBeRemoved)
{
    // It gets neither spaces nor systems to supply, which makes the result Delete rather than
    // Invalid. The missing supply and heating capacity are not reported.
    TOrvHvacCustomSystem& idle = Add(T::sys6);
    EXPECT_EQ(idle.GetIsValid(), TOrvHvacValidity::Delete);
    EXPECT_EQ(Codes(), QStringList{QStringLiteral("200006")});
    // The warning is also kept in the building's own list, apart from the text given to the
    // handler.
    EXPECT_EQ(building.Warnings().Code(0), 200006);

    // An indirect supplier without spaces is an error instead.
    messages.clear();
    TOrvHvacCustomSystem& indirect = Add(T::sys4);
    // The supplied system has a space, but the supplier itself has none. That link is enough to
    // turn the removal into error 100048.
    indirect.AddOutSideAirto(&AddSound(T::sys2));
    EXPECT_EQ(indirect.GetIsValid(), TOrvHvacValidity::Invalid);
    EXPECT_EQ(Codes(), QStringList{QStringLiteral("100048")});
}

TEST_F(HvacChecks, TheBuildingRemovesTheSystemsThatServeNothing)
{
    TOrvHvacCustomSystem& kept = AddSound(T::sys6);
    Add(T::sys6);
    // A make-up air unit that supplies nothing goes with its own space.
    TOrvCustomBuildingSpace& own = AddSpace();
    // The unit has a space but is never linked to a system with AddOutSideAirto, so it still
    // counts as serving nothing.
    TOrvHvacCustomSystem& unit = Add(T::sys0, T::sys4);
    unit.AddSpace(building.BuildingSpaces().IndexOf(&own));
    own.NewThermalSpace();
    // Equipment of that space goes too: the pool check after the systems'
    // must not meet it.
    building.NewPool(&own)->SetArea(10);
    building.NewColdRoom(&own);
    // These counts are asserted before the check so that the lower ones afterwards prove a
    // removal, not a failed set-up.
    ASSERT_EQ(building.ThermalSpaces().Count(), 1);
    ASSERT_EQ(building.HvacSystems().Count(), 3);

    // Removing idle systems does not fail the building: the check warns, drops them and passes on
    // what is left.
    EXPECT_TRUE(building.GetIsValid());
    ASSERT_EQ(building.HvacSystems().Count(), 1);
    // Compares addresses: the survivor is the same object, so the reference to it can still be
    // used below.
    EXPECT_EQ(building.HvacSystems().GetItem(0), &kept);
    // Two of the three systems were removed, and OfsNo() stands at that number.
    EXPECT_EQ(building.HvacSystems().OfsNo(), 2);
    EXPECT_EQ(building.BuildingSpaces().Count(), 1);
    EXPECT_EQ(building.ThermalSpaces().Count(), 0);
    EXPECT_EQ(building.Pools().Count(), 0);
    EXPECT_EQ(building.ColdRooms().Count(), 0);
    // One warning for each removed system: the idle one and the make-up unit.
    EXPECT_EQ(Codes().count(QStringLiteral("200006")), 2);

    // A failing system fails the building and stays.
    kept.VentilationSystem().SetSupply(0);
    EXPECT_FALSE(building.GetIsValid());
    EXPECT_EQ(building.HvacSystems().Count(), 1);
}

// Rounding goes to the side the loop can deliver: the cooling limit is raised to the next tenth
// and the heating limit cut to the tenth below.
TEST_F(HvacChecks, LimitTemperaturesComeFromTheLoopsToATenth)
{
    TOrvHvacCustomSystem& s = AddSound(T::sys8);
    // These defaults serve while the system draws on no loop. Once it does, the loop temperatures
    // take their place.
    s.CoolingSystem().SetDefaultLimitTemp(13);
    s.HeatingSystem().SetDefaultLimitTemp(45);
    // Without a loop, the defaults.
    EXPECT_EQ(s.MinCoolingLimitTemp(), 13);
    EXPECT_EQ(s.MaxHeatingLimitTemp(), 45);

    // Cooling on this system type draws on the chilled loop, and the hot-water source below draws
    // on the hot one. From here the limits follow the loops.
    s.CoolingSystem().SetEnabled(true);
    s.HeatingSystem().Ventilation().Source().SetTypeOf(S::hsHotWater);
    TOrvCustomWaterLoop& chilled = *building.ChilledWaterLoop();
    TOrvCustomWaterLoop& hot = *building.HotWaterLoop();
    // 10.01 goes up to 10.1, while 10 is already a whole tenth and must stay, which guards against
    // a rounding that always adds a step.
    const std::pair<double, double> cooling[] = {{10.01, 10.1}, {10, 10}, {7.24, 7.3}};
    for (const auto& [loop, limit] : cooling) {
        chilled.SetTemperature(loop);
        EXPECT_DOUBLE_EQ(s.MinCoolingLimitTemp(), limit) << loop;
    }
    // The mirror case: 10.09 falls to 10 and 82.26 to 82.2, while 60 stays.
    const std::pair<double, double> heating[] = {{10.09, 10}, {60, 60}, {82.26, 82.2}};
    for (const auto& [loop, limit] : heating) {
        hot.SetTemperature(loop);
        EXPECT_DOUBLE_EQ(s.MaxHeatingLimitTemp(), limit) << loop;
    }
    // The loop's margin and the fan heat widen the gap.
    chilled.SetTemperature(7);
    // For cooling, 7 plus the margin of 1 plus 1 degree of fan heat gives 9. For heating, the loop
    // still has 82.26 from the last pass of the loop above: less the margin of 2 and the same
    // degree it is 79.26, cut to 79.2.
    chilled.SetDeltaTlim(1);
    hot.SetDeltaTlim(2);
    s.VentilationSystem().SetStaticPressure(2);
    // AddSound set this efficiency to 0 to leave out the fan heat. Together with the pressure of 2
    // it now yields about one degree.
    s.VentilationSystem().SetMechEfficiency(0.726);
    s.VentilationSystem().SetMotorEfficiency(1);
    EXPECT_DOUBLE_EQ(s.MinCoolingLimitTemp(), 9);
    EXPECT_DOUBLE_EQ(s.MaxHeatingLimitTemp(), 79.2);
}

TEST_F(HvacChecks, ABuiltUpSystemWarnsOfACoolingLimitBelowItsChilledLoop)
{
    TOrvHvacCustomSystem& s = AddSound(T::sys8);
    s.CoolingSystem().SetEnabled(true);
    // Without a capacity the enabled cooling would fail with 100107 and hide the warning this test
    // is about.
    s.CoolingSystem().SetCoilCapacity(3000);
    s.CoolingSystem().SetLimitTemp(10);
    // The limit of 10 is compared with the rounded loop value: 10.01 becomes 10.1, so the system
    // is below it by a tenth, not a hundredth.
    building.ChilledWaterLoop()->SetTemperature(10.01);
    EXPECT_EQ(s.GetIsValid(), TOrvHvacValidity::Valid);
    // Asserted, not just expected, because the next check reads the first message.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0),
              QStringLiteral("200021|HvacSystemName=Central;XMLID=S-1;Value=10;MinValue=10.1"));
}

// Supply and return fans are checked separately, each against its own maximum, and a pressure
// equal to the maximum passes. The result stays true: these are warnings.
TEST_F(HvacChecks, StaticPressuresAboveTheirMaximumWarnAfterTheRun)
{
    TOrvHvacCustomSystem& s = AddSound(T::sys6);
    TOrvHvacVentilationSystem& ventilation = s.VentilationSystem();
    ventilation.SetStaticPressure(2);
    ventilation.SetMaxStaticPressure(1.5);
    // The return fan sits exactly at its maximum, so only the supply fan's 2 against 1.5 is
    // reported.
    ventilation.ReturnAirSystem().SetStaticPressure(0.5);
    ventilation.ReturnAirSystem().SetMaxStaticPressure(0.5);
    EXPECT_TRUE(s.CheckStaticPressures());
    EXPECT_EQ(messages,
              QStringList{QStringLiteral("200079|HvacSystemName=Central;XMLID=S-1;Value=2;MaxValue=1.5")});
    messages.clear();
    // The roles are swapped: the supply is now at its maximum of 2 and the return is above its
    // own, 0.75 against 0.5.
    ventilation.ReturnAirSystem().SetStaticPressure(0.75);
    ventilation.SetMaxStaticPressure(2);
    EXPECT_TRUE(s.CheckStaticPressures());
    EXPECT_EQ(Codes(), QStringList{QStringLiteral("200080")});
}

// The system type, zone heat and set-point reset select the last digits of the heating code. The
// rule decides its weight: rule 3 gives a 200xxx warning and passes, rule 1 a 100xxx error and
// fails.
TEST_F(HvacChecks, AnUnderSizedSpaceWarnsOrFailsByItsSystemAndRule)
{
    struct TCase
    {
        T Type;
        bool ZoneHeat, Reset, Dovra;
        std::array<double, 2> Hours;
        bool Result;
        QStringList Codes;
    };
    // The threshold is 100 hours and includes 100 itself: 100 is reported, 99.9 is not. Cooling
    // warns with 200005 even under rule 1, but only if heating has not failed. The sys2 row passes
    // with 500 hours.
    const TCase cases[] = {
        {T::sys6, true, true, true, {150, 0}, true, {"200055"}},
        {T::sys6, true, true, false, {150, 0}, false, {"100055"}},
        {T::sys8, false, false, false, {100, 0}, false, {"100054"}},
        {T::sys9, false, true, true, {100, 0}, true, {"200053"}},
        {T::sys4, false, false, true, {120, 0}, true, {"200052"}},
        {T::sys5, false, true, false, {120, 0}, false, {"100051"}},
        {T::sys10, false, true, false, {120, 0}, false, {"100057"}},
        {T::sys11, false, false, true, {120, 0}, true, {"200058"}},
        {T::sys2, false, false, false, {500, 0}, true, {}},
        {T::sys6, false, false, false, {99.9, 0}, true, {}},
        // A failed heating check adds no cooling warning.
        {T::sys6, false, false, false, {150, 150}, false, {"100054"}},
        {T::sys6, false, false, true, {150, 150}, true, {"200054", "200005"}},
        {T::sys6, false, false, false, {0, 100}, true, {"200005"}},
    };
    for (const TCase& c : cases) {
        messages.clear();
        // Rule and building are made anew for each row, so index 0 is always the row's space. The
        // rule comes first because the building keeps its address; the project is shared, so
        // messages still reach the fixture.
        TFakeRule caseRule{c.Dovra ? 3 : 1};
        TUnderSizedBuilding b(&project, &caseRule, &calculation);
        auto& space = static_cast<TUnderSizedSpace&>(*b.NewSpace(TOrvCalculationType::ctDOE2, false));
        space.Hours = c.Hours;
        TOrvHvacCustomSystem& s = *b.NewHvac(c.Type, T::sysNil, true);
        s.AddSpace(0);
        if (c.ZoneHeat)
            s.HeatingSystem().Terminal().Source().SetTypeOf(S::hsElectricity);
        s.VentilationSystem().SetSetPointReset(c.Reset);
        const std::string name = std::to_string(static_cast<int>(c.Type)) + " " + std::to_string(c.Hours[0]);
        EXPECT_EQ(space.CheckUnderSizing(), c.Result) << name;
        EXPECT_EQ(Codes(), c.Codes) << name;
    }
    // A space without system is never under-sized.
    TUnderSizedSpace& alone = AddSpace();
    // Well above the threshold in both modes, so only the lack of a system can explain the pass.
    alone.Hours = {500, 500};
    EXPECT_FALSE(alone.IsUnderSizing(0));
    EXPECT_TRUE(alone.CheckUnderSizing());
}

TEST_F(HvacChecks, SpacesTakeTheirHeatingDifferencesFromTheirSystem)
{
    TUnderSizedSpace& space = AddSpace();
    space.SetHeatingSetPoint(21);
    // Without a system there is no supply temperature to compare with, and the differences are 0.
    EXPECT_EQ(space.DeltaT1(), 0);
    EXPECT_EQ(space.DeltaT3(), 0);
    TOrvHvacCustomSystem& s = Add(T::sys8);
    s.AddSpace(0);
    s.CoolingSystem().SetSetTemp(13);
    s.HeatingSystem().BaseBoard().SetAjustmentFactor(3);
    s.HeatingSystem().Terminal().SetAjustmentFactor(2);
    // The set point of 21 less the supply of 13 gives 8. The baseboard's adjustment of 3 makes
    // DeltaT2 11, and the terminal's 2 makes DeltaT3 10.
    EXPECT_EQ(space.DeltaT1(), 8);
    EXPECT_EQ(space.DeltaT2(), 11);
    EXPECT_EQ(space.DeltaT3(), 10);
}

TEST_F(HvacChecks, AThermalSpaceWithoutLocalOutsideAirNeedsNone)
{
    TUnderSizedSpace& space = AddSpace();
    space.SetMinOutsideAir(20);
    TOrvHvacCustomSystem& s = Add(T::sys6);
    s.AddSpace(0);
    TOrvCustomThermalSpace* thermal = space.NewThermalSpace();
    ASSERT_NE(thermal, nullptr);
    // By default the thermal space takes over the 20 of its building space; the system's setting
    // then overrides it with 0.
    EXPECT_EQ(thermal->MinOutsideAir(), 20);
    s.VentilationSystem().OutsideAirSystem().SetNoLocalOutsideAir(true);
    EXPECT_EQ(thermal->MinOutsideAir(), 0);
}

TEST_F(HvacChecks, BehindAMakeUpUnitWithRecoveryAThermalSpaceNeedsTheRecoveredAirPerPerson)
{
    // 300 cfm of outside air for 10 people, 100 of them exhausted.
    TUnderSizedSpace& space = AddSpace();
    // One person per 100 of area makes 10 people on 1000, and at 30 each the 300 of outside air.
    space.Occupancy().SetDensity(100);
    space.SetMinOutsideAir(30);
    space.ExhaustSpec().SetFlow(100);
    TOrvHvacCustomSystem& s = Add(T::sys6);
    s.AddSpace(0);
    TOrvHvacCustomSystem& unit = Add(T::sys0, T::sys4);
    // The unit feeds the system, not the space, so the recovery has to be found through the system
    // in between.
    unit.AddOutSideAirto(&s);
    TOrvHvacVentilationSystem& ventilation = unit.VentilationSystem();
    ventilation.RecoverySystem().SetTypeOf(TOrvHvacRecoveryType::hrtOther);
    ventilation.RecoverySystem().SetOwnEfficiency(0.5);
    ventilation.RecoverySystem().SetEnabled(true);
    TOrvCustomThermalSpace* thermal = space.NewThermalSpace();
    ASSERT_NE(thermal, nullptr);
    // The thermal space has its own area, set equal to that of its building space so that both
    // count 10 people.
    thermal->SetArea(1000);
    // Without return air the unit recovers nothing.
    EXPECT_EQ(thermal->MinOutsideAir(), 30);
    ventilation.ReturnAirSystem().SetEnabled(true);
    // 300 of outside air less 100 exhausted leaves 200, which over 10 people is 20 each. With the
    // exhaust at 400 nothing is left of the 300, and the plain 30 applies again.
    EXPECT_DOUBLE_EQ(space.OutsideAirFlowRec(), 200);
    EXPECT_DOUBLE_EQ(thermal->MinOutsideAir(), 20);
    // A space that exhausts more than it takes keeps its own need.
    space.ExhaustSpec().SetFlow(400);
    EXPECT_EQ(thermal->MinOutsideAir(), 30);
}

TEST_F(HvacChecks, TheBuildingKnowsWhatItsSystemsCoolHumidifyAndBurn)
{
    TOrvHvacCustomSystem& first = AddSound(T::sys6);
    TOrvHvacCustomSystem& second = AddSound(T::sys8);
    EXPECT_FALSE(building.HasCooling());
    // One cooling system is enough for the building, though the first still has none.
    second.CoolingSystem().SetEnabled(true);
    EXPECT_TRUE(building.HasCooling());
    second.HeatingSystem().Humidifier().Source().SetTypeOf(S::hsHotWater);
    EXPECT_TRUE(building.HasHotWaterHumidifier());
    EXPECT_FALSE(building.HasElectricalHumidifier());

    first.HeatingSystem().Ventilation().Source().SetTypeOf(S::hsPropane);
    second.HeatingSystem().BaseBoard().Source().SetTypeOf(S::hsElectricity);
    // Must run before the HasEnergy() questions, as it gathers the energies from the sources set
    // above. Propane in one system and electricity in the other mark entries 1 and 3; the
    // hot-water humidifier marks neither 2 nor 4.
    building.FindUsedEnergies();
    EXPECT_TRUE(building.HasEnergy(1));
    EXPECT_FALSE(building.HasEnergy(2));
    EXPECT_TRUE(building.HasEnergy(3));
    EXPECT_FALSE(building.HasEnergy(4));
}

TEST_F(HvacChecks, TheListTotalsTheAreasOfTheLoopsItsSystemsNeed)
{
    TOrvHvacCustomSystem& hot = AddSound(T::sys8);
    hot.HeatingSystem().Ventilation().Source().SetTypeOf(S::hsHotWater);
    AddSound(T::sys8);
    // A make-up air unit counts the spaces of the systems it supplies.
    TOrvHvacCustomSystem& unit = Add(T::sys0, T::sys5);
    unit.HeatingSystem().Ventilation().Source().SetTypeOf(S::hsHotWater);
    // Item 1 is the second system, which has no hot-water source of its own. Its 1000 therefore
    // counts only through the unit and, with the first system's 1000, makes the 2000 below.
    unit.AddOutSideAirto(building.HvacSystems().GetItem(1));
    const TOrvHvacSystems& list = building.HvacSystems();
    EXPECT_EQ(list.AreaWaterLoop(TOrvWaterLoopType::wltHot, 1), 2000);
    EXPECT_EQ(list.AreaWaterLoop(TOrvWaterLoopType::wltHot, 0), 0);
    EXPECT_TRUE(list.NeedWaterLoop(TOrvWaterLoopType::wltHot));
    EXPECT_FALSE(list.NeedWaterLoop(TOrvWaterLoopType::wltChilled));
    EXPECT_TRUE(building.GetNeedWaterLoop(TOrvWaterLoopType::wltHot));
    EXPECT_TRUE(list.HasHotWaterHeating());
    EXPECT_EQ(list.HeatPumpCapacity(), 0);
    // The pump control is not stored in the system but follows the loop's drive: setting that
    // drive changes the answer.
    EXPECT_EQ(hot.WaterPumpControl(), TOrvWaterPumpControlType::wpcConstant);
    building.HotWaterLoop()->SetVariableSpeedDrive(true);
    EXPECT_EQ(hot.WaterPumpControl(), TOrvWaterPumpControlType::wpcVariable);
}

TEST_F(HvacChecks, SpacesWhoseSystemDoesNotCoolNeedACoolingFunction)
{
    const TOrvHvacSystems& list = building.HvacSystems();
    TUnderSizedSpace& alone = AddSpace();
    alone.SetScheduleIdx(QStringLiteral("B1"));
    // The schedule alone is not enough: B1 asks for a function only when a system serves the
    // space.
    EXPECT_FALSE(alone.CoolingSchedule().NeedFunction());
    TOrvHvacCustomSystem& s = AddSound(T::sys6);
    TOrvCustomBuildingSpace& space = *s.BuildingSpaces().GetItem(0);
    // With the same system these schedules need no function, so the result depends on the schedule
    // as well as on the missing cooling.
    for (const char* tag : {"A3", "J2", "AM"}) {
        space.SetScheduleIdx(QLatin1String(tag));
        EXPECT_FALSE(space.CoolingSchedule().NeedFunction()) << tag;
    }
    EXPECT_FALSE(list.NeedCoolingFunction());
    space.SetScheduleIdx(QStringLiteral("B1"));
    EXPECT_TRUE(space.CoolingSchedule().NeedFunction());
    EXPECT_TRUE(list.NeedCoolingFunction());
    s.CoolingSystem().SetEnabled(true);
    EXPECT_FALSE(list.NeedCoolingFunction());

    // Nor does a rooftop unit that keeps its counters clear of fog.
    TOrvHvacCustomSystem& rooftop = AddSound(T::sys4);
    TOrvCustomBuildingSpace& shop = *rooftop.BuildingSpaces().GetItem(0);
    shop.SetScheduleIdx(QStringLiteral("B1"));
    TOrvRefrigeratedCounter& counter = *building.NewRefrigeratedCounter(&shop);
    // The counter with a cabinet changes nothing yet: the need remains until anti-fogging control
    // is set on it.
    counter.TemperatureLevels().GetLevel(1)->NewCabinet(TOrvDisplayCabinetType::rdtClass1, 1000, 0, 0, 0, 1);
    EXPECT_TRUE(shop.CoolingSchedule().NeedFunction());
    counter.SetAntiFogging(TOrvAntiFoggingControlType::raft50pc);
    // Asserted first, so that the exemption below is known to come from the anti-fogging function.
    ASSERT_TRUE(rooftop.NeedAntiFoggingFunction());
    EXPECT_FALSE(shop.CoolingSchedule().NeedFunction());
}

TEST_F(HvacChecks, SystemValuesOfItsSources)
{
    TOrvHvacCustomSystem& s = AddSound(T::sys6);
    TOrvHvacCustomHeatingSystem& heating = s.HeatingSystem();
    EXPECT_EQ(s.CommonSource(), nullptr);
    EXPECT_EQ(s.FuelEfficiency(), 0);
    // The humidifier is set before the preheat on purpose: the result must follow the order of
    // search, not of assignment.
    heating.Humidifier().Source().SetTypeOf(S::hsPropane);
    heating.PreHeat().Source().SetTypeOf(S::hsNaturalGas);
    heating.PreHeat().Source().SetFuelEfficiency(0.8);
    // The preheat comes before the humidifier.
    EXPECT_EQ(s.CommonSourceTypeOf(), S::hsNaturalGas);
    EXPECT_DOUBLE_EQ(s.FuelEfficiency(), 0.8);

    EXPECT_EQ(s.GetThermostatType(), TOrvZoneThermostatType::ztProportional);
    // Terminal heat alone selects reserve action; adding baseboard heat brings the proportional
    // thermostat back.
    heating.Terminal().Source().SetTypeOf(S::hsElectricity);
    EXPECT_EQ(s.GetThermostatType(), TOrvZoneThermostatType::ztReserveAction);
    heating.BaseBoard().Source().SetTypeOf(S::hsElectricity);
    EXPECT_EQ(s.GetThermostatType(), TOrvZoneThermostatType::ztProportional);

    TOrvHvacCustomSystem& unit = Add(T::sys0, T::sys5);
    EXPECT_EQ(unit.WaterControlType(), 0);
    unit.CoolingSystem().SetEnabled(true);
    EXPECT_EQ(unit.WaterControlType(), 1);
    unit.HeatingSystem().Ventilation().Source().SetTypeOf(S::hsHotWater);
    // Cooling gave 1 and hot water adds 2, so both together make 3.
    EXPECT_EQ(unit.WaterControlType(), 3);

    // A window unit moves half its supply with cooling or a heat pump, none
    // with both.
    TOrvHvacCustomSystem& window = Add(T::sys2);
    EXPECT_EQ(window.SupplyCorrection(), 1);
    window.CoolingSystem().SetEnabled(true);
    EXPECT_EQ(window.SupplyCorrection(), 0.5);
    window.HeatingSystem().Ventilation().Source().SetTypeOf(S::hsHeatPump);
    EXPECT_EQ(window.SupplyCorrection(), 0);
    window.CoolingSystem().SetEnabled(false);
    EXPECT_EQ(window.SupplyCorrection(), 0.5);
    // The value read back is the stored 2 times the supply correction of 0.5, so it is 1 while the
    // heat pump is the only source.
    window.VentilationSystem().SetDeltaT(2);
    EXPECT_EQ(window.VentilationSystem().GetDeltaT(), 1);
    EXPECT_EQ(Add(T::sys13).SupplyCorrection(), 1);
}

TEST_F(HvacChecks, ItsOwnListGivesTheSpecificationsSourcesAndVentilation)
{
    auto editor = std::make_unique<TKestoValueListEditor>();
    // Registers a variable with its permitted texts. It reaches the editor by reference, so it
    // must not be called once the editor has been moved away below.
    const auto pickList = [&editor](const QString& Key, const QStringList& Items) {
        const int row = editor->InsertRow(Key, QString(), true);
        editor->ItemProps(row).SetName(Key);
        for (const QString& item : Items)
            editor->ItemProps(row).PickList().Add(item);
    };
    pickList(QStringLiteral("T_ALIM"), {"Non défini", "Constante", "Saison", "Espaces"});
    pickList(QStringLiteral("FAN_EIR"), {"Courbe", "Aubes FC", "Aubes AF", "VSD", "Bypass"});
    pickList(QStringLiteral("RECUP_TYPE"), {"Aucun", "Roue", "Caloduc", "Plaques", "Boucle", "Autre"});
    pickList(QStringLiteral("AN_CTRL"), {"Fixe", "Température", "Enthalpie"});
    // The editor has to be in place before loadVar(), which checks texts such as "Saison" or "VSD"
    // against its pick lists. Ownership passes to the shared slot, which TearDown clears.
    SetSharedKeyValueEditor(std::move(editor));

    TOrvHvacCustomSystem& s = Add(T::sys8);
    TStringList list;
    // One "key=value" per line. The mixed spelling of "furnace" is deliberate: source keywords are
    // read without regard to case.
    list.SetText(QStringLiteral(
        "RF_TEMP_SET=13\nRF_TEMP_LIMIT=11.5\nRF_EIR=0.3\nRF_COIL_CAP=24000\nRF_COIL_AS=1\nRF_SHI=16\n"
        "cooling=0\ndehumidification=1\nRF_TYP=HP\nCH_TEMP_SET=0\nCH_COIL_CAP=50000\nCH_COMB_METER=M2\n"
        "SRCE_CH1=furnace\nCH_REND_SYS=0.82\nSRCE_CH2=HOT-WATER\nPRECHAUF_T=5\nSRCE_CH1_Z=ELECTRIC\n"
        "SRCE_CH2_Z=STEAM\nHUMD_METER=3\nHUMD_TYPE=Furnace\nHUMD_MIN=0.3\nT_ALIM=Saison\nFAN_EIR=VSD\n"
        "DEBIT_VENT=4000\nEFF_ALI_MOT=0.9\nEFF_ALI_MEC=0.6\nDEBIT_AS=1\ncentral=1\nreset=0\n"
        "return_air=1\nRET_MEC_EFF=0.5\nRET_PRES_STAT=1.2\nexhaust=0\nrecovery=1\nRECUP_TYPE=Autre\n"
        "RECUP_EFF=0.65\nAN_CTRL=Enthalpie\nco2=1\nnoLocalOA=1"));
    s.loadVar(list);
    const TOrvHvacCustomCoolingSystem& cooling = s.CoolingSystem();
    EXPECT_EQ(cooling.SetTemp(), 13);
    EXPECT_EQ(cooling.LimitTemp(), 11.5);
    EXPECT_DOUBLE_EQ(cooling.Efficiency(), 0.3);
    EXPECT_EQ(cooling.CoilCapacity(), 24000);
    EXPECT_TRUE(cooling.AutoSize());
    EXPECT_EQ(cooling.AirMixing().SupplyHiTemp(), 16);
    // The dehumidification enables the cooling.
    EXPECT_TRUE(s.HasCooling());
    EXPECT_TRUE(s.HasDehumidification());
    // The heat pump read from RF_TYP shows only on a type that can use one, so the system becomes
    // sys2 for this check and is then set back.
    s.SetTypeOf(T::sys2);
    EXPECT_EQ(cooling.TypeOfSource(), TOrvCoolingSourceType::cstHeatPump);
    s.SetTypeOf(T::sys8);

    const TOrvHvacCustomHeatingSystem& heating = s.HeatingSystem();
    // A set temperature of 0 is not read.
    EXPECT_EQ(heating.SetTemp(), -1);
    EXPECT_EQ(heating.CoilCapacity(), 50000);
    // "furnace" names no fuel by itself; the digit of the meter does. M2 gives propane here, and
    // the humidifier's plain 3 gives mazout oil, so the letter is optional.
    EXPECT_EQ(heating.Ventilation().Source().TypeOf(), S::hsPropane);
    EXPECT_DOUBLE_EQ(heating.Ventilation().Source().FuelEfficiency(), 0.82);
    EXPECT_EQ(heating.PreHeat().Source().TypeOf(), S::hsHotWater);
    EXPECT_EQ(heating.PreHeat().SetPoint(), 5);
    EXPECT_EQ(heating.BaseBoard().Source().TypeOf(), S::hsElectricity);
    EXPECT_EQ(heating.Terminal().Source().TypeOf(), S::hsHotLtWater);
    EXPECT_EQ(heating.Humidifier().Source().TypeOf(), S::hsMazoutOil);
    EXPECT_EQ(heating.Humidifier().MinSetPoint(), 0.3);

    const TOrvHvacVentilationSystem& ventilation = s.VentilationSystem();
    EXPECT_EQ(ventilation.InputAirTemperatureMode(), TOrvInputAirTemperatureMode::iatmSeason);
    EXPECT_EQ(ventilation.FanCurve(), TOrvVentilatorCurveType::vcANYvsd);
    EXPECT_EQ(ventilation.Supply(), 4000);
    // The motor's 0.9 times the mechanical 0.6.
    EXPECT_DOUBLE_EQ(ventilation.GetEfficiency(), 0.54);
    // No pressure of its own: the project's.
    EXPECT_DOUBLE_EQ(ventilation.StaticPressure(), 1.08);
    EXPECT_TRUE(ventilation.Autosize());
    EXPECT_TRUE(ventilation.CentralizedControl());
    EXPECT_FALSE(ventilation.SetPointReset());
    EXPECT_TRUE(s.HasReturnAir());
    EXPECT_DOUBLE_EQ(ventilation.ReturnAirSystem().StaticPressure(), 1.2);
    EXPECT_FALSE(s.HasExhaust());
    EXPECT_TRUE(s.HasRecovery());
    EXPECT_EQ(ventilation.RecoverySystem().TypeOf(), TOrvHvacRecoveryType::hrtOther);
    EXPECT_DOUBLE_EQ(ventilation.RecoverySystem().Efficiency(), 0.65);
    EXPECT_EQ(ventilation.OutsideAirSystem().Control(), TOrvOutsideAirControlType::oacEnthalpy);
    EXPECT_TRUE(ventilation.OutsideAirSystem().CO2Sensor());
    EXPECT_TRUE(ventilation.OutsideAirSystem().NoLocalOutsideAir());

    // Empty source keywords are no source; a fuel digit of no fuel is
    // natural gas; values out of their pick lists are undefined.
    list.SetText(
        QStringLiteral("SRCE_CH1=FURNACE\nCH_COMB_METER=M9\nSRCE_CH2=\nRECUP_TYPE=Roue\nRECUP_EFF=0.9\n"
                       "FAN_EIR=Autre"));
    // Loads into the same system, so the checks below also show what survives a second reading.
    s.loadVar(list);
    EXPECT_EQ(heating.Ventilation().Source().TypeOf(), S::hsNaturalGas);
    EXPECT_EQ(heating.PreHeat().Source().TypeOf(), S::hsNone);
    EXPECT_EQ(ventilation.RecoverySystem().TypeOf(), TOrvHvacRecoveryType::hrtThermalWheel);
    // Still the 0.65 of the first list: for a thermal wheel the 0.9 given here is not taken as its
    // own efficiency.
    EXPECT_DOUBLE_EQ(ventilation.RecoverySystem().OwnEfficiency(), 0.65);
    // "Autre" is a valid text for the recovery type but not in the fan's pick list; each variable
    // is matched against its own list.
    EXPECT_EQ(ventilation.FanCurve(), TOrvVentilatorCurveType::vcUndefined);
    EXPECT_EQ(ventilation.StaticPressure(), 1.08);
    // The second list has neither the cooling nor the dehumidification flag, and leaving them out
    // switches the cooling off rather than keeping it.
    EXPECT_FALSE(s.HasCooling());
}

}  // namespace
