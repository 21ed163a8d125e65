/*
 * Checks the building members that change one quantity across zones, systems or plant by a
 * percentage, to a set value, or to the mean of the old value and a given one. Such a member
 * returns how many items it counted and writes the average of their relative changes into a
 * reference parameter. Bounds apply before the average is taken, so it tells the change reached,
 * not the one asked for. The first fixture loads small documents written in the tests; the second
 * runs a table of members on a project file, reloaded for every row.
 */
#include "document/zones/zone_rules_fixture.h"

#include "document/building/building_item_values.h"
#include "document/core/code_converters.h"
#include "framework/base/format_settings.h"
#include "framework/base/orv_exception.h"

#include <QFile>

#include <functional>
#include <string>

namespace
{

// The transmission factor of a surface: its kind / 10 + its insulation
// index / 100 + 0.5.
class TFactorReference : public TZoneRulesReference
{
public:
    // The result depends on both arguments, so a member that passes the wrong surface kind or
    // insulation index gets a different factor. Kind 4 with index 0, for example, gives 0.4 + 0 +
    // 0.5 = 0.9.
    double GetOutsideSurfaceThermTransFactor(int SurfaceType, int IsolationType) const override
    {
        return SurfaceType / 10.0 + IsolationType / 100.0 + 0.5;
    }
};

// Adds short access to the systems and zones of building 0, the one on which these tests run.
// Systems and zones are read back by tag as plain numbers, so one table can cover many members.
class BuildingAggregatesTest : public ZoneRulesTest
{
protected:
    // The body runs after the base fixture's constructor, so these factors are the reference data
    // in force whatever the base has set.
    BuildingAggregatesTest() { SetReferenceData(&factors); }

    // Wraps each text in its own DataItem. The tests address the first one as system 1, not 0, and
    // an empty text still makes a system, one without written values.
    static QString Systems(std::initializer_list<QString> Items)
    {
        QString text;
        for (const QString& item : Items)
            text += QStringLiteral("<DataItem>%1</DataItem>").arg(item);
        return text;
    }
    TXMLVocation* Building() { return root->VocationItem()[0]; }
    double SystemNumber(int Index, const char* Tag)
    {
        // Index starts at 1 for the first system of the test's list.
        return HvacSystemsOf(Building())->GetCVC(Index)->Value(QString::fromLatin1(Tag))->Get_ValueDouble();
    }
    // Written after the load, whose check of the systems bounds them.
    void SetSystem(int Index, const char* Tag, double Number)
    {
        HvacSystemsOf(Building())->GetCVC(Index)->Value(QString::fromLatin1(Tag))->Set_RawValueDouble(Number);
    }
    double ZoneNumber(const char* Id, const char* Tag)
    {
        return Zone(Id, 0)->Value(QString::fromLatin1(Tag))->Get_ValueDouble();
    }

    TFactorReference factors;
};

TEST_F(BuildingAggregatesTest, AMemberCountsTheItemsItChangedAndAveragesTheirRelativeChanges)
{
    // Direct-expansion cooling (1) at 3, 20 and 29, and a system of
    // another cooling kind.
    Load(Category(1, "", Zone("Z1")), NewStudy(false),
         Systems({V("SystemType", 1213) + V("CVCCentralCoolingSystem", 1),
                  V("SystemType", 1213) + V("CVCCentralCoolingSystem", 1),
                  V("SystemType", 1217) + V("CVCCentralCoolingSystem", 1),
                  V("SystemType", 1217) + V("CVCCentralCoolingSystem", 2)}));
    // Under +10 % the first three values cover the cases of a bounded change: 3 → 3.3 is raised to
    // the minimum 4, 20 → 22 is within the range, and 29 → 31.9 is cut to the maximum 30. The
    // fourth belongs to the other cooling kind and must stay at 10.
    const double efficiencies[] = {3, 20, 29, 10};
    for (int i = 0; i < 4; ++i)
        SetSystem(i + 1, "CVCCentralCoolingEfficiency", efficiencies[i]);
    // A value that no member would give here: if a member returned without writing its average,
    // the -1 would remain and the comparison would fail.
    double average = -1;
    // A type of 0 selects systems of every type; the cooling kind still decides which of them
    // change.
    EXPECT_EQ(Building()->ChangeCoolingEfficiency(0, average, 10), 3);
    // The average uses the bounded values: 4 / 3 - 1, then 0.1, then 30 / 29 - 1, divided by the
    // three systems counted. The untouched fourth system is not in the divisor.
    EXPECT_DOUBLE_EQ(average, (4.0 / 3 - 1 + 0.1 + 30.0 / 29 - 1) / 3);
    EXPECT_DOUBLE_EQ(SystemNumber(1, "CVCCentralCoolingEfficiency"), 4);
    EXPECT_DOUBLE_EQ(SystemNumber(2, "CVCCentralCoolingEfficiency"), 22);
    EXPECT_DOUBLE_EQ(SystemNumber(3, "CVCCentralCoolingEfficiency"), 30);
    EXPECT_DOUBLE_EQ(SystemNumber(4, "CVCCentralCoolingEfficiency"), 10);
    // The type is compared on its low 16 bits.
    EXPECT_EQ(Building()->ChangeCoolingEfficiency(1217 | 0x400000, average, -10), 1);
    // System 3 stood at 30 after the first call, so -10 % gives 27. System 4 has the same type but
    // the other cooling kind, which is why the count is 1.
    EXPECT_DOUBLE_EQ(SystemNumber(3, "CVCCentralCoolingEfficiency"), 27);
}

TEST_F(BuildingAggregatesTest, SetAndAverageMembers)
{
    const QString system =
        V("SystemType", 1213) + V("CVCCentralCoolingSystem", 1) + V("CVCCentralAirHeatRecoveryType", 1161);
    Load(Category(1, "", Zone("Z1")), NewStudy(false), Systems({system, system}));
    for (int i = 1; i <= 2; ++i) {
        SetSystem(i, "CVCCentralStaticPressure", 2);
        SetSystem(i, "CVCCentralHeatingIntakeTemperature", 100);
        SetSystem(i, "CVCCentralAirHeatRecoveryEfficiency", 0);
    }
    double average = -1;
    // The value every system has already: a set counts them all, a set
    // that skips equal values none.
    EXPECT_EQ(Building()->SetStaticPressure(0, average, 2), 2);
    EXPECT_EQ(average, 0);
    EXPECT_EQ(Building()->SetHeatingIntakeTemperature(0, average, 100), 0);
    EXPECT_EQ(average, 0);
    // From 100 to 150 on both systems is a relative change of 0.5 each, and so 0.5 on average.
    EXPECT_EQ(Building()->SetHeatingIntakeTemperature(0, average, 150), 2);
    EXPECT_DOUBLE_EQ(average, 0.5);
    // The new value is the mean of the old one and the argument: (2 + 4) / 2 = 3, a relative
    // change of 0.5.
    EXPECT_EQ(Building()->AverageStaticPressure(0, average, 4), 2);
    EXPECT_DOUBLE_EQ(SystemNumber(1, "CVCCentralStaticPressure"), 3);
    EXPECT_DOUBLE_EQ(average, 0.5);
    // A former 0 counts without a relative change.
    EXPECT_EQ(Building()->SetHeatRecoveryEfficiency(0, average, 60), 2);
    EXPECT_EQ(average, 0);

    // No system: nothing changes.
    Load(Category(1, "", Zone("Z1")), NewStudy(false));
    // Set back to -1 so that the 0 below must come from the call: with nothing counted the average
    // is written as 0 and no division by the count shows through.
    average = -1;
    EXPECT_EQ(Building()->SetStaticPressure(0, average, 2), 0);
    EXPECT_EQ(average, 0);
}

TEST_F(BuildingAggregatesTest, AHeatingSystemCountsOnceWithItsFirstChangedFuelCoil)
{
    Load(Category(1, "", Zone("Z1")), NewStudy(false), Systems({QString(), QString(), QString()}));
    // The first: heating on gas from 0, humidifier on propane from 60; the
    // second: heating on propane from 0 only; the third: preheating on
    // electricity.
    const struct
    {
        int System;
        const char* Tag;
        double Number;
    } values[] = {{1, "CVCCentralHeatingEnergy", 1031},       {1, "CVCCentralHeatingEfficiency", 0},
                  {1, "CVCCentralAirHumidifierEnergy", 1093}, {1, "CVCCentralAirHumidifierEfficiency", 60},
                  {2, "CVCCentralHeatingEnergy", 1032},       {2, "CVCCentralHeatingEfficiency", 0},
                  {3, "CVCCentralPreheatingEnergy", 1030},    {3, "CVCCentralPreheatingEfficiency", 60},
                  {3, "CVCCentralHeatingEnergy", 1030},       {3, "CVCCentralAirHumidifierEnergy", 0}};
    for (const auto& v : values)
        SetSystem(v.System, v.Tag, v.Number);
    double average = -1;
    // Only system 1 is counted. Its heating coil goes from 0 to the minimum 50, which has no
    // relative change, so the humidifier, 60 → 66, supplies the 0.1. System 2 is also raised from
    // 0 to 50 but has no coil with a relative change, and it stays out of the count.
    EXPECT_EQ(Building()->ChangeHeatingEfficiencies(0, average, 10), 1);
    EXPECT_NEAR(average, 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(SystemNumber(1, "CVCCentralHeatingEfficiency"), 50);
    EXPECT_NEAR(SystemNumber(1, "CVCCentralAirHumidifierEfficiency"), 66, 1e-9);
    EXPECT_DOUBLE_EQ(SystemNumber(2, "CVCCentralHeatingEfficiency"), 50);
    // The preheating coil runs on electricity and keeps its 60: the member changes fuel coils
    // only.
    EXPECT_DOUBLE_EQ(SystemNumber(3, "CVCCentralPreheatingEfficiency"), 60);
}

TEST_F(BuildingAggregatesTest, TheAirFlowStaysAboveWhatTheServedZonesExhaust)
{
    // Z1 and Z2 are served by S1 and exhaust 300 + 200 + 100 = 600 together. Z3 exhausts far more,
    // but through S2, so its 5000 must not raise the floor of S1.
    Load(Category(
             1, "",
             Zone("Z1", V("ZonesEshaustDevicesFlow", 300) + V("ZonesCookingExhaustDevicesFlow", 200), "S1") +
                 Zone("Z2", V("ZonesEshaustDevicesFlow", 100), "S1") +
                 Zone("Z3", V("ZonesEshaustDevicesFlow", 5000), "S2")),
         NewStudy(false),
         Systems({QStringLiteral("<Id>S1</Id>") + V("SystemType", 1213),
                  // A type whose flow follows from itself.
                  QStringLiteral("<Id>S2</Id>") + V("SystemType", 1211)}));
    SetSystem(1, "CVCCentralAirFlowRate", 1000);
    SetSystem(2, "CVCCentralAirFlowRate", 1000);
    double average = -1;
    EXPECT_EQ(Building()->ChangeAirFlowRate(0, average, -50), 1);
    // Half of 1000 would be 500, below the 600 exhausted, so the flow stops at 600 and the average
    // reports -0.4 in place of -0.5.
    EXPECT_DOUBLE_EQ(SystemNumber(1, "CVCCentralAirFlowRate"), 600);
    EXPECT_DOUBLE_EQ(average, -0.4);
    // S2 has a type whose flow is not changed by hand, so it is neither altered nor counted.
    EXPECT_DOUBLE_EQ(SystemNumber(2, "CVCCentralAirFlowRate"), 1000);
}

TEST_F(BuildingAggregatesTest, WindowsStepWithinTheirGroupOrChangeTheirOwnValue)
{
    const TUserFormatSettingsScope english(EnglishUserFormatSettings());
    // Each side tests another path: north and south have types from the table and can only move to
    // a neighbour in their group, east has the explicit type 1399 with its own U and shading
    // values, and west has a type but no area.
    Load(Category(1, "",
                  Zone("Z1", V("ZonesWindowTypeN", 1314) + V("ZonesWindowAreaN", 10) +
                                 V("ZonesWindowTypeE", 1399) + V("ZonesWindowAreaE", 10) +
                                 V("ZonesWindowUE", 2) + V("ZonesWindowSCE", 0.6) +
                                 V("ZonesWindowTypeS", 1322) + V("ZonesWindowAreaS", 10) +
                                 V("ZonesWindowTypeW", 1310))),
         NewStudy(false));
    double average = -1;
    // North: 2.74 × 0.8 = 2.192, nearest 2.56 (1315); east: 2 → 1.6;
    // south: 1322 at 2.19 → 1.752, nearest 1.79 (1323); west: no area.
    EXPECT_EQ(Building()->ChangeWindowU(average, -20), 3);
    EXPECT_DOUBLE_EQ(ZoneNumber("Z1", "ZonesWindowTypeN"), 1315);
    EXPECT_DOUBLE_EQ(ZoneNumber("Z1", "ZonesWindowUE"), 1.6);
    EXPECT_DOUBLE_EQ(ZoneNumber("Z1", "ZonesWindowTypeS"), 1323);
    EXPECT_DOUBLE_EQ(ZoneNumber("Z1", "ZonesWindowTypeW"), 1310);
    // A step to the nearest table value rarely meets the percentage asked for. The three changes
    // are about -0.066, -0.2 and -0.183, so the average is near -0.149 and not -0.2.
    EXPECT_DOUBLE_EQ(average, (2.56 / 2.74 - 1 - 0.2 + 1.79 / 2.19 - 1) / 3);
    // 1323 is alone in its coefficient group, 1315 at 0.54 is nearer than
    // 1312 at 0.81; the explicit window's coefficient halves.
    EXPECT_EQ(Building()->ChangeWindowSC(average, -50), 1);
    EXPECT_DOUBLE_EQ(ZoneNumber("Z1", "ZonesWindowSCE"), 0.3);
    EXPECT_DOUBLE_EQ(ZoneNumber("Z1", "ZonesWindowTypeS"), 1323);
    // The window-type table: 1399 is not in it and stays.
    EXPECT_EQ(Building()->StepWindowTypes(average, -40), 2);
    EXPECT_DOUBLE_EQ(ZoneNumber("Z1", "ZonesWindowTypeE"), 1399);
}

TEST_F(BuildingAggregatesTest, AnUnknownWindowTypeRaisesWithTheEarlierZonesChanged)
{
    // Z1 has the explicit type and can be changed; Z2 has a type that is neither explicit nor
    // known. Their order matters, because the zones are taken in turn and the error comes at the
    // second.
    Load(
        Category(1, "",
                 Zone("Z1", V("ZonesWindowTypeN", 1399) + V("ZonesWindowAreaN", 10) + V("ZonesWindowUN", 2)) +
                     Zone("Z2", V("ZonesWindowTypeN", 1398) + V("ZonesWindowAreaN", 10))),
        NewStudy(false));
    double average = -1;
    try {
        Building()->ChangeWindowU(average, 10);
        ADD_FAILURE() << "no error";
    } catch (const EOrvException& error) {
        EXPECT_EQ(error.Message(), "Type de fenetre inconnu");
    }
    // Nothing is rolled back: Z1 keeps 2 × 1.1 = 2.2 after the exception. A caller that needs all
    // or nothing has to restore the document itself.
    EXPECT_DOUBLE_EQ(ZoneNumber("Z1", "ZonesWindowUN"), 2.2);
}

TEST_F(BuildingAggregatesTest, GroundMembersConvertAChosenInsulationBeforeTheirPercentage)
{
    const TUserFormatSettingsScope english(EnglishUserFormatSettings());
    // Z1 has a chosen insulation, 1572, Z2 the explicit one, 1599, with its own factor, and Z3 the
    // same choice as Z1 but no basement contact. The first two must change and the third must not.
    Load(Category(1, "",
                  Zone("Z1", B("ZonesSoilContactBasement", true) + V("ZonesBasementWallArea", 100) +
                                 V("ZonesBasementWallIsolation", 1572)) +
                      Zone("Z2", B("ZonesSoilContactBasement", true) + V("ZonesBasementWallArea", 100) +
                                     V("ZonesBasementWallIsolation", 1599) +
                                     V("ZonesBasementWallThermalFactor", 1)) +
                      Zone("Z3", V("ZonesBasementWallArea", 100) + V("ZonesBasementWallIsolation", 1572))),
         NewStudy(false));
    // The expected factor is worked out through the same reference and code conversion that the
    // fixture installs, so the test does not repeat a table figure.
    const double converted = factors.GetOutsideSurfaceThermTransFactor(
        OrvReference::estUgWall, BasementWallIsolationCodeToIndex(1572));
    double average = -1;
    EXPECT_EQ(Building()->ChangeBasementWallThermalFactor(average, 10), 2);
    EXPECT_DOUBLE_EQ(ZoneNumber("Z1", "ZonesBasementWallIsolation"), 1599);
    // The chosen insulation first becomes the explicit code 1599 with its converted factor, and
    // only then does the 10 % apply. The result may not pass 1.94, hence the minimum.
    EXPECT_DOUBLE_EQ(ZoneNumber("Z1", "ZonesBasementWallThermalFactor"), std::min(converted * 1.1, 1.94));
    EXPECT_DOUBLE_EQ(ZoneNumber("Z2", "ZonesBasementWallThermalFactor"), 1.1);
    // Without basement contact nothing changes.
    EXPECT_DOUBLE_EQ(ZoneNumber("Z3", "ZonesBasementWallIsolation"), 1572);

    // Stepping: 1572 (0.99) × 1.2 = 1.188, nearest 1.15 (1573).
    Load(Category(1, "",
                  Zone("Z1", B("ZonesSoilContactBasement", true) + V("ZonesBasementWallArea", 100) +
                                 V("ZonesBasementWallIsolation", 1572))),
         NewStudy(false));
    EXPECT_EQ(Building()->StepBasementWallIsolation(average, 20), 1);
    EXPECT_DOUBLE_EQ(ZoneNumber("Z1", "ZonesBasementWallIsolation"), 1573);
    // The average is the step actually made, (1.15 - 0.99) / 0.99, about 0.16, where 0.2 was asked
    // for.
    EXPECT_DOUBLE_EQ(average, (1.15 - 0.99) / 0.99);
}

// Every other member on one zone, one system, one boiler and one chiller:
// the element changed and its bounds.
TEST_F(BuildingAggregatesTest, EachMemberChangesItsElementWithinItsBounds)
{
    using TZoneMember = int (TXMLVocation::*)(double&, double);
    // Where After is not the plain percentage, a bound is being tested. Wall insulation 60 + 50 %
    // would be 90 and stops at 70; roof insulation 10 - 90 % would be 1 and stops at 5; windows of
    // 50 doubled stop at 95 % of their wall of 100. Sensible gains stop at 2000, lighting at 10
    // and the slab factor at 1.1. Before must not be 0, because the expected average divides by
    // it.
    const struct
    {
        const char* Name;
        TZoneMember Member;
        const char* Tag;
        double Before, Percent, After;
        int Count = 1;
    } zoneCases[] = {
        {"wall insulation", &TXMLVocation::ChangeWallIsolation, "ZonesWallIsolation", 60, 50, 70},
        // Every wall counts.
        {"walls", &TXMLVocation::ChangeWallAreas, "ZonesWallAreW", 100, 10, 110, 4},
        {"roof insulation", &TXMLVocation::ChangeRoofIsolation, "ZonesRoofIsolation", 10, -90, 5},
        {"roof", &TXMLVocation::ChangeRoofArea, "ZonesRoofArea", 100, 10, 110},
        {"windows", &TXMLVocation::ChangeWindowAreas, "ZonesWindowAreaE", 50, 100, 95},
        {"sensible gains", &TXMLVocation::ChangePeopleHeatGainSens, "ZonesPeopleHeatGainSens", 1900, 10,
         2000},
        {"latent gains", &TXMLVocation::ChangePeopleHeatGainLat, "ZonesPeopleHeatGainLat", 100, 10, 110},
        {"plug load", &TXMLVocation::ChangePlugsLoad, "ZonesPlugsLoad", 2, 50, 3},
        {"lighting", &TXMLVocation::ChangeLightingDensity, "ZonesLightingDensity", 8, 50, 10},
        {"fresh air per area", &TXMLVocation::ChangeNewAir, "ZonesNewAirPerSurface", 10, 10, 11},
        {"terminal heating", &TXMLVocation::ChangeTerminalHeatingEfficiency,
         "ZonesCVCTerminalHeatingEfficiency", 3, 10, 3.3},
        {"terminal cooling", &TXMLVocation::ChangeTerminalCoolingEfficiency,
         "ZonesCVCTerminalCoolingEfficiency", 10, 10, 11},
        {"basement wall", &TXMLVocation::ChangeBasementWallArea, "ZonesBasementWallArea", 100, 10, 110},
        {"basement floor", &TXMLVocation::ChangeBasementFloorArea, "ZonesBasementFloorArea", 100, 10, 110},
        {"slab", &TXMLVocation::ChangeSlabOnGradeArea, "ZonesSlabOnGradeArea", 100, 10, 110},
        {"slab factor", &TXMLVocation::ChangeSlabOnGradeThermalFactor, "ZonesSlabOnGradeThermalFactor", 1, 50,
         1.1},
    };
    // Walls of 100, a heat-pump terminal, basement and slab contact, the
    // explicit slab insulation.
    const QString zone = V("ZonesWallAreaE", 100) + V("ZonesWallAreW", 100) + V("ZonesWallAreaN", 100) +
                         V("ZonesWallAreaS", 100) + V("ZonesCVCTerminalHeatingType", 1442) +
                         B("ZonesSoilContactBasement", true) + B("ZonesSoilContactSlab", true) +
                         V("ZonesSlabOnGradeIsolation", 1699) + B("ZonesNewAirIsPerOccupant", false);
    for (const auto& c : zoneCases) {
        // The tested value is added behind the common zone text. The wall case repeats a tag
        // already there, with the same 100; a new case with another value for such a tag would
        // leave two differing elements in one zone. The tag ZonesWallAreW is spelled alike in both
        // places and has to match.
        Load(Category(1, "", Zone("Z1", zone + V(c.Tag, c.Before))), NewStudy(false));
        double average = -1;
        // The parentheses around the member access are needed: a call binds tighter than ->*, so
        // without them the expression would not compile.
        EXPECT_EQ((Building()->*c.Member)(average, c.Percent), c.Count) << c.Name;
        EXPECT_NEAR(ZoneNumber("Z1", c.Tag), c.After, 1e-9) << c.Name;
        // The average equals the change of the one element read, also for the four walls, since
        // each of them starts at 100 and changes alike.
        EXPECT_NEAR(average, c.After / c.Before - 1, 1e-9) << c.Name;
    }

    using TSystemMember = int (TXMLVocation::*)(int, double&, double);
    // Value has three meanings: a percentage for the Change members, the new value for the Set
    // members, and the other half of a mean for the Average members. The bounds show in heating
    // intake, 176 cut to 170, in cooling intake, 40 raised to 45, and in recovery, 108 cut to 100.
    const struct
    {
        const char* Name;
        TSystemMember Member;
        const char* Tag;
        double Before, Value, After;
    } systemCases[] = {
        {"heating intake", &TXMLVocation::ChangeHeatingIntakeTemperature,
         "CVCCentralHeatingIntakeTemperature", 160, 10, 170},
        {"average heating intake", &TXMLVocation::AverageHeatingIntakeTemperature,
         "CVCCentralHeatingIntakeTemperature", 100, 120, 110},
        {"cooling intake", &TXMLVocation::ChangeCoolingIntakeTemperature,
         "CVCCentralCoolingIntakeTemperature", 50, -20, 45},
        {"average cooling intake", &TXMLVocation::AverageCoolingIntakeTemperature,
         "CVCCentralCoolingIntakeTemperature", 50, 60, 55},
        {"static pressure", &TXMLVocation::ChangeStaticPressure, "CVCCentralStaticPressure", 2, 50, 3},
        {"recovery", &TXMLVocation::SetHeatRecoveryEfficiency, "CVCCentralAirHeatRecoveryEfficiency", 50, 60,
         60},
        {"recovery by percent", &TXMLVocation::ChangeHeatRecoveryEfficiency,
         "CVCCentralAirHeatRecoveryEfficiency", 90, 20, 100},
        {"humidity", &TXMLVocation::ChangeMinimumRelativeHumidity, "CVCCentralAirMinimumRelativeHumidity", 30,
         10, 33},
        {"set humidity", &TXMLVocation::SetMinimumRelativeHumidity, "CVCCentralAirMinimumRelativeHumidity",
         30, 40, 40},
        {"average humidity", &TXMLVocation::AverageMinimumRelativeHumidity,
         "CVCCentralAirMinimumRelativeHumidity", 30, 40, 35},
        {"preheating", &TXMLVocation::ChangePreheatingSetpoint, "CVCCentralPreheatingSetpoint", 40, 10, 44},
        {"set preheating", &TXMLVocation::SetPreheatingSetpoint, "CVCCentralPreheatingSetpoint", 40, 50, 50},
        {"average preheating", &TXMLVocation::AveragePreheatingSetpoint, "CVCCentralPreheatingSetpoint", 40,
         50, 45},
    };
    // Cooled on a chilled-water coil (2), recovering heat (1161), humidified
    // (1090), preheated (1030).
    const QString system = V("SystemType", 1213) + V("CVCCentralCoolingSystem", 2) +
                           V("CVCCentralAirHeatRecoveryType", 1161) +
                           V("CVCCentralAirHumidifierEnergy", 1090) + V("CVCCentralPreheatingEnergy", 1030);
    for (const auto& c : systemCases) {
        Load(Category(1, "", Zone("Z1")), NewStudy(false), Systems({system}));
        // The tested value is written after the load, so that the member under test, and not the
        // load's check, is what applies the bounds.
        SetSystem(1, c.Tag, c.Before);
        double average = -1;
        EXPECT_EQ((Building()->*c.Member)(0, average, c.Value), 1) << c.Name;
        EXPECT_NEAR(SystemNumber(1, c.Tag), c.After, 1e-9) << c.Name;
        EXPECT_NEAR(average, c.After / c.Before - 1, 1e-9) << c.Name;
    }
}

TEST_F(BuildingAggregatesTest, PlantAndStudyMembers)
{
    // Each plant list opens with an empty template item. The second boiler group is read-only and
    // has the same 80 as the ordinary one, so the count tells whether it was left out.
    const QString building = QStringLiteral(
        "<Root><VocationItem><Etude><ExtLightingPower><ValueDouble>400</ValueDouble>"
        "</ExtLightingPower></Etude><Chaudiere><Data><DataItem/>"
        "<DataItem><BoilersEfficiency><ValueDouble>80</ValueDouble></BoilersEfficiency></DataItem>"
        "<DataItem><ReadOnly>1</ReadOnly><BoilersEfficiency><ValueDouble>80</ValueDouble>"
        "</BoilersEfficiency></DataItem></Data></Chaudiere><Refroidisseur><Data><DataItem/>"
        "<DataItem><ChillerEficiency><ValueDouble>5</ValueDouble></ChillerEficiency></DataItem>"
        "</Data></Refroidisseur></VocationItem></Root>");
    document.LoadFromBytes(building.toUtf8());
    root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    double average = -1;
    // Only the ordinary group counts; the read-only one is skipped.
    EXPECT_EQ(Building()->ChangeBoilerEfficiency(average, 10), 1);
    EXPECT_NEAR(average, 0.1, 1e-12);
    EXPECT_EQ(Building()->ChangeChillerEfficiency(average, -50), 1);
    // 5 - 50 % would be 2.5. The chiller stops at its minimum of 4, a change of -0.2.
    EXPECT_DOUBLE_EQ(average, -0.2);
    EXPECT_EQ(Building()->ChangeExtLightingPower(average, 50), 1);
    // 400 + 50 % would be 600 and is cut to 500, a relative change of 0.25.
    EXPECT_DOUBLE_EQ(Building()->Get_Etude()->Get_ExtLightingPower()->Get_ValueDouble(), 500);
    EXPECT_DOUBLE_EQ(average, 0.25);
    // The power is already at its upper bound, so the same call changes nothing: the count is 0
    // and the average is written as 0, not left at 0.25.
    EXPECT_EQ(Building()->ChangeExtLightingPower(average, 50), 0);
    EXPECT_EQ(average, 0);
}

// The authored zoned project: six zones with walls, roofs, south windows and
// slabs; two systems heating on gas at 80 %; a boiler group at 85 %. Every
// member runs on its first building as authored; a value the project does
// not write is read as 0.
class ZonedProjectAggregatesTest : public BuildingAggregatesTest
{
protected:
    ZonedProjectAggregatesTest() { Reload(); }
    // Parses the file again and drops every change made so far. The fixture's Load, with its check
    // of the systems, is not used, so values missing from the file stay missing. Pointers into the
    // former document must not be kept across this call.
    void Reload()
    {
        QFile file(QStringLiteral(ORV_TEST_FIXTURES "/document/zones/zoned_project.xml"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        document.LoadFromBytes(file.readAll());
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    // "Z1": a zone; "S1": a system; "B1", "R1": the boiler and chiller groups.
    TXMLNode* Item(const char* Name)
    {
        // Zone ids are written in braces in the project, so "Z1" is looked up as "{Z1}". The
        // temporary string lives until the call has returned.
        if (Name[0] == 'Z')
            return Zone(("{" + std::string(Name) + "}").c_str(), 0);
        // Only one digit is read, which limits the names to S1 to S9.
        if (Name[0] == 'S')
            return HvacSystemsOf(Building())->GetCVC(Name[1] - '0');
        // The digit in "R1" and "B1" is not read: the first item of the list is taken, and any
        // first letter other than Z, S or R leads to the boiler groups.
        if (Name[0] == 'R')
            return Building()->SystemItems(u"Refroidisseur").front();
        return Building()->SystemItems(u"Chaudiere").front();
    }
};

TEST_F(ZonedProjectAggregatesTest, EveryMemberOnTheZonedProject)
{
    using TMember = std::function<int(TXMLVocation&, double&)>;
    // A zone, plant or study member, +10 %.
    const auto plus10 = [](int (TXMLVocation::*Member)(double&, double)) -> TMember {
        // The member pointer is captured by value, because the stored function is called long
        // after this helper has returned.
        return [Member](TXMLVocation& B, double& Average) { return (B.*Member)(Average, 10); };
    };
    // A system member on every system type.
    const auto systems = [](int (TXMLVocation::*Member)(int, double&, double), double Value) -> TMember {
        return [Member, Value](TXMLVocation& B, double& Average) { return (B.*Member)(0, Average, Value); };
    };
    // A count with an average of 0 means that the items started from 0, which has no relative
    // change: the heating intake goes from 0 to its minimum 50, or to (0 + 100) / 2 = 50 as a
    // mean. Otherwise the 10 % shows in full: 6 zones with 4 walls make 24 at 0.1, and a slab of
    // 80 becomes 88. Rows that change nothing leave Item null, so that no value is read
    // afterwards.
    const struct
    {
        const char* Name;
        TMember Run;
        int Count;  // -1: "Type de fenetre inconnu"
        double Average;
        const char* Item = nullptr;  // the value after, when one changed
        const char* Tag = nullptr;
        double After = 0;
    } rows[] = {
        // Zones: 4 walls and a roof each; one window, on the south wall.
        // No insulation written: 0 counted without a relative change, raised
        // to the lowest insulation.
        {"ChangeWallIsolation", plus10(&TXMLVocation::ChangeWallIsolation), 6, 0, "Z1", "ZonesWallIsolation",
         5},
        {"ChangeWallAreas", plus10(&TXMLVocation::ChangeWallAreas), 24, 0.1, "Z1", "ZonesWallAreaN", 55},
        {"ChangeRoofIsolation", plus10(&TXMLVocation::ChangeRoofIsolation), 6, 0, "Z2", "ZonesRoofIsolation",
         5},
        {"ChangeRoofArea", plus10(&TXMLVocation::ChangeRoofArea), 6, 0.1, "Z3", "ZonesRoofArea", 110},
        // Within 95 % of the wall: 12.5 → 13.75 under 47.
        {"ChangeWindowAreas", plus10(&TXMLVocation::ChangeWindowAreas), 6, 0.1, "Z1", "ZonesWindowAreaS",
         13.75},
        // The windows have no type: none steps, and a change of their
        // coefficients stops on the first one.
        {"StepWindowTypes", plus10(&TXMLVocation::StepWindowTypes), 0, 0},
        {"ChangeWindowU", plus10(&TXMLVocation::ChangeWindowU), -1, 0},
        {"ChangeWindowSC", plus10(&TXMLVocation::ChangeWindowSC), -1, 0},
        {"ChangeWindowCARS", plus10(&TXMLVocation::ChangeWindowCARS), -1, 0},
        {"ChangePeopleHeatGainSens", plus10(&TXMLVocation::ChangePeopleHeatGainSens), 0, 0},
        {"ChangePeopleHeatGainLat", plus10(&TXMLVocation::ChangePeopleHeatGainLat), 0, 0},
        {"ChangePlugsLoad", plus10(&TXMLVocation::ChangePlugsLoad), 0, 0},
        {"ChangeLightingDensity", plus10(&TXMLVocation::ChangeLightingDensity), 0, 0},
        {"ChangeNewAir", plus10(&TXMLVocation::ChangeNewAir), 0, 0},
        // Systems: a gas heating efficiency of 80 (→ 88); the other values
        // unwritten, read as 0.
        {"ChangeAirFlowRate", systems(&TXMLVocation::ChangeAirFlowRate, 10), 0, 0},
        {"ChangeHeatingIntakeTemperature", systems(&TXMLVocation::ChangeHeatingIntakeTemperature, 10), 2, 0,
         "S1", "CVCCentralHeatingIntakeTemperature", 50},
        {"SetHeatingIntakeTemperature", systems(&TXMLVocation::SetHeatingIntakeTemperature, 100), 2, 0, "S1",
         "CVCCentralHeatingIntakeTemperature", 100},
        {"AverageHeatingIntakeTemperature", systems(&TXMLVocation::AverageHeatingIntakeTemperature, 100), 2,
         0, "S2", "CVCCentralHeatingIntakeTemperature", 50},
        {"ChangeCoolingIntakeTemperature", systems(&TXMLVocation::ChangeCoolingIntakeTemperature, 10), 2, 0,
         "S2", "CVCCentralCoolingIntakeTemperature", 45},
        // No cooling system: the cooling intake is left alone.
        {"SetCoolingIntakeTemperature", systems(&TXMLVocation::SetCoolingIntakeTemperature, 55), 0, 0},
        {"AverageCoolingIntakeTemperature", systems(&TXMLVocation::AverageCoolingIntakeTemperature, 55), 0,
         0},
        {"ChangeStaticPressure", systems(&TXMLVocation::ChangeStaticPressure, 10), 0, 0},
        // A pressure of 0 stays within 0..15 and is not counted.
        {"SetStaticPressure", systems(&TXMLVocation::SetStaticPressure, 2), 2, 0, "S1",
         "CVCCentralStaticPressure", 2},
        {"AverageStaticPressure", systems(&TXMLVocation::AverageStaticPressure, 2), 2, 0, "S2",
         "CVCCentralStaticPressure", 1},
        // No recovery type is not the type without recovery.
        {"SetHeatRecoveryEfficiency", systems(&TXMLVocation::SetHeatRecoveryEfficiency, 60), 2, 0, "S1",
         "CVCCentralAirHeatRecoveryEfficiency", 60},
        {"ChangeHeatRecoveryEfficiency", systems(&TXMLVocation::ChangeHeatRecoveryEfficiency, 10), 0, 0},
        // No humidifier, no preheating coil, no direct-expansion cooling.
        {"ChangeMinimumRelativeHumidity", systems(&TXMLVocation::ChangeMinimumRelativeHumidity, 10), 0, 0},
        {"SetMinimumRelativeHumidity", systems(&TXMLVocation::SetMinimumRelativeHumidity, 30), 0, 0},
        {"AverageMinimumRelativeHumidity", systems(&TXMLVocation::AverageMinimumRelativeHumidity, 30), 0, 0},
        {"ChangeCoolingEfficiency", systems(&TXMLVocation::ChangeCoolingEfficiency, 10), 0, 0},
        {"ChangeHeatingEfficiencies", systems(&TXMLVocation::ChangeHeatingEfficiencies, 10), 2, 0.1, "S2",
         "CVCCentralHeatingEfficiency", 88},
        {"ChangePreheatingSetpoint", systems(&TXMLVocation::ChangePreheatingSetpoint, 10), 0, 0},
        {"SetPreheatingSetpoint", systems(&TXMLVocation::SetPreheatingSetpoint, 40), 0, 0},
        {"AveragePreheatingSetpoint", systems(&TXMLVocation::AveragePreheatingSetpoint, 40), 0, 0},
        // Plant and study: the boiler group at 85 → 93.5, the chiller from 0
        // to its lowest efficiency.
        {"ChangeChillerEfficiency", plus10(&TXMLVocation::ChangeChillerEfficiency), 1, 0, "R1",
         "ChillerEficiency", 4},
        {"ChangeBoilerEfficiency", plus10(&TXMLVocation::ChangeBoilerEfficiency), 1, 0.1, "B1",
         "BoilersEfficiency", 93.5},
        {"ChangeExtLightingPower", plus10(&TXMLVocation::ChangeExtLightingPower), 0, 0},
        // Terminals are baseboards; every zone on a slab, none on a basement.
        {"ChangeTerminalHeatingEfficiency", plus10(&TXMLVocation::ChangeTerminalHeatingEfficiency), 0, 0},
        {"ChangeTerminalCoolingEfficiency", plus10(&TXMLVocation::ChangeTerminalCoolingEfficiency), 0, 0},
        {"ChangeBasementWallArea", plus10(&TXMLVocation::ChangeBasementWallArea), 0, 0},
        {"StepBasementWallIsolation", plus10(&TXMLVocation::StepBasementWallIsolation), 0, 0},
        {"ChangeBasementFloorArea", plus10(&TXMLVocation::ChangeBasementFloorArea), 0, 0},
        {"ChangeBasementWallThermalFactor", plus10(&TXMLVocation::ChangeBasementWallThermalFactor), 0, 0},
        {"ChangeSlabOnGradeArea", plus10(&TXMLVocation::ChangeSlabOnGradeArea), 6, 0.1, "Z6",
         "ZonesSlabOnGradeArea", 88},
        // No insulation chosen converts as the first code: 0.4 + 0 + 0.5 = 0.9.
        {"ChangeSlabOnGradeThermalFactor", plus10(&TXMLVocation::ChangeSlabOnGradeThermalFactor), 6, 0.1,
         "Z4", "ZonesSlabOnGradeThermalFactor", 0.99},
        {"StepSlabOnGradeIsolation", plus10(&TXMLVocation::StepSlabOnGradeIsolation), 0, 0},
    };
    // Guards the table itself: a row removed by mistake would otherwise go unnoticed. The number
    // has to be raised along with each new row.
    EXPECT_EQ(std::size(rows), 46u);
    // The rows must not see each other's changes. If the heating intake of 50 left by the Change
    // row were still there, setting 100 would give an average of 1 where the table expects 0. With
    // a fresh document per row, the order of the table does not matter.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Each member on the project as authored.
        Reload();
        double average = -1;
        // A negative count marks the members that must throw. Their average is not compared, and
        // the continue skips the count and value checks, which hold only after a normal return.
        if (row.Count < 0) {
            try {
                row.Run(*Building(), average);
                ADD_FAILURE() << "no error";
            } catch (const EOrvException& error) {
                EXPECT_EQ(error.Message(), "Type de fenetre inconnu");
            }
            continue;
        }
        // Building() is asked again for each row, since the reload has replaced the root. The call
        // also has to come before the average is compared, because it writes that average.
        EXPECT_EQ(row.Run(*Building(), average), row.Count);
        EXPECT_NEAR(average, row.Average, 1e-12);
        if (row.Item) {
            TXMLElementVokelle* after = detail::ValueOf(Item(row.Item), QString::fromLatin1(row.Tag));
            // The pointer is asserted before it is read. A missing value therefore ends the whole
            // test, including the rows that would follow.
            ASSERT_NE(after, nullptr);
            EXPECT_NEAR(after->Get_ValueDouble(), row.After, 1e-9);
        }
    }
}

}  // namespace
