/*
 * Checks what a DOE-2 building reports after its engine listing is read: consumption, demand, end
 * uses, fuel corrections, boiler size and verdicts on engine messages. A test usually reads an
 * authored listing, sometimes with one line edited, and compares the getters with figures worked
 * out from that text. Other tests hand the listing to ExecuteResults, which also sets the run
 * status and the consumption of the building. Programme() and Service() keep their state within a
 * test, so loops reset what an earlier case left.
 */
#include "doe2_building_fixture.h"
#include "framework/base/sim_types.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/plant_assignment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace
{

using U = TOrvUsageID;
using K = TOrvElectricalOrFuel;
// One million Btu in kWh, about 293. The factor 3412.969 differs slightly from the
// 3412.14163312794 Btu/h per kW of the hourly results; mixing them would break the tight
// tolerances below.
constexpr double kMBtu = 1000000 / 3412.969;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class Doe2BuildingResults : public TDoe2Buildings
{};

// One getter with its two expected answers. The same case is run before and after the listing is
// read, so a default and a real value are checked by the same call.
struct TGetterCase
{
    const char* Name;
    // Takes the building as const, so the generic lambdas in the table can call only const
    // getters.
    std::function<double(const TOrvDoe2Building&)> Get;
    double WithoutReports;
    double FromListing;
};

TEST_F(Doe2BuildingResults, EachGetterReadsItsReportOrGivesItsDefault)
{
    const double gasUnit = EnergyUnitToKWh(TOrvEnergyType::etNaturalGas);
    // Peak load and envelope value answer -1 without a report, which sets "not reported" apart
    // from a true zero. The others answer 0, as does a fuel or an end use that the listing does
    // not give.
    const TGetterCase cases[] = {
        {"peak load / 1000", [](auto& b) { return b.GetSimulatedPeakLoad(1); }, -1, 0.04},
        {"envelope value", [](auto& b) { return b.GetSimulatedEnvelopeValue(3); }, -1, 0.25},
        {"computed area", [](auto& b) { return b.GetComputedArea(); }, 0, 350},
        {"electric demand", [](auto& b) { return b.GetMonthlyDemand(2, 1); }, 0, 0.6},
        {"demand of a fuel not reported", [](auto& b) { return b.GetMonthlyDemand(3, 0); }, 0, 0},
        {"electric consumption", [](auto& b) { return b.GetMonthlyConsumption(1, 0); }, 0, 744},
        {"gas consumption in kWh", [](auto& b) { return b.GetMonthlyConsumption(2, 12); }, 0, 22 * gasUnit},
        {"electric end use from the utility", [](auto& b) { return b.GetEnergyEndUse(1, U::ueAreaLights); },
         0, 10000},
        {"electric end use not defined", [](auto& b) { return b.GetEnergyEndUse(1, U::ueVentFans); }, 0, 0},
        {"gas end use from MBtu", [](auto& b) { return b.GetEnergyEndUse(2, U::ueSpaceHeat); }, 0,
         20 * kMBtu},
        {"monthly electric end use",
         [](auto& b) { return b.GetMonthlyUsage(K::uElectrical, U::ueAreaLights, 0); }, 0, 100},
        {"monthly fuel end use from MBtu",
         [](auto& b) { return b.GetMonthlyUsage(K::uFuel, U::ueSpaceHeat, 0); }, 0, 50 * kMBtu},
        {"cooking is no engine end use", [](auto& b) { return b.GetMonthlyUsage(K::uFuel, U::ueCooking, 0); },
         0, 0},
        {"electric peak share", [](auto& b) { return b.GetPeakBreakDownPourcentage(1, U::ueSpaceHeat, 0); },
         0, 0.25},
        {"monthly metered electricity of an end use",
         [](auto& b) { return b.GetMonthlyEnergyUsage(1, U::ueAreaLights, 0); }, 0, 30},
    };
    TOrvDoe2Building& building = Programme();
    // No listing has been read yet, so this round has to come before Read.
    for (const TGetterCase& c : cases)
        EXPECT_NEAR(c.Get(building), c.WithoutReports, 1e-9) << c.Name;
    EXPECT_EQ(building.GetNbOfTitlesHourlyReports(), 5);
    Read(building, AuthoredDoe2Listing(TOrvCalculationType::ctDOE2));
    for (const TGetterCase& c : cases)
        EXPECT_NEAR(c.Get(building), c.FromListing, 1e-9) << c.Name;
    EXPECT_EQ(building.GetNbOfTitlesHourlyReports(), 5);
}

TEST_F(Doe2BuildingResults, HotWaterBurnedAsGasMovesToItsRealFuel)
{
    // The listing's gas hot water: 5 MBtu.
    const double x = 5 * kMBtu;
    // The amounts in a row add up to zero: the correction moves energy between fuels and creates
    // none. With electricity or natural gas as the source nothing moves.
    const struct
    {
        TOrvHeatingSource Source;
        std::array<double, 3> ByFuel;  // natural gas, propane, fuel oil
    } cases[] = {
        {TOrvHeatingSource::hsNaturalGas, {0, 0, 0}},
        {TOrvHeatingSource::hsPropane, {-x, x, 0}},
        {TOrvHeatingSource::hsMazoutOil, {-x, 0, x}},
        {TOrvHeatingSource::hsElectricity, {0, 0, 0}},
    };
    TOrvDoe2Building& building = Programme();
    // Propane would call for a correction, so the zero below comes from the absent report and not
    // from the source.
    building.PlantAssignment().DomesticHotWater().Source().SetTypeOf(TOrvHeatingSource::hsPropane);
    EXPECT_DOUBLE_EQ(building.GetDhwCorrection(3), 0);  // without the site report
    Read(building, AuthoredDoe2Listing(TOrvCalculationType::ctDOE2));
    for (const auto& c : cases) {
        // Only the source changes here and the listing is not read again, so the correction has to
        // follow the current plant assignment.
        building.PlantAssignment().DomesticHotWater().Source().SetTypeOf(c.Source);
        // Fuels 2, 3 and 4 are natural gas, propane and fuel oil, stored from index 0 on.
        for (int fuel = 2; fuel <= 4; ++fuel)
            EXPECT_NEAR(building.GetDhwCorrection(fuel), c.ByFuel.at(size_t(fuel - 2)), 1e-6)
                << int(c.Source) << " " << fuel;
        // Fuel 1, electricity, takes no correction for any of the sources.
        EXPECT_DOUBLE_EQ(building.GetDhwCorrection(1), 0);
    }
    // The fuel's hot-water end use and total carry the correction.
    building.PlantAssignment().DomesticHotWater().Source().SetTypeOf(TOrvHeatingSource::hsPropane);
    EXPECT_NEAR(building.GetEnergyEndUse(3, U::ueDomHotWater), x, 1e-6);
    EXPECT_NEAR(building.GetEnergyEndUse(2, U::ueDomHotWater), 0, 1e-6);
    // Of the 25 MBtu of gas, the 5 MBtu of hot water move to propane, which leaves 20 MBtu, about
    // 5860 kWh.
    EXPECT_NEAR(building.GetEnergyEndUse(2, U::ueTotal), 25 * kMBtu - x, 1e-6);
}

TEST_F(Doe2BuildingResults, PropaneCookingBurnedAsGasMovesByItsShareOfTheCookingPower)
{
    // 4 MBtu of gas source uses; 3 kW of gas cooking and 1 kW of propane.
    TOrvDoe2Building& building = Programme();
    // Turns the area lights row into a source uses row with 4.0 MBtu of gas. The new text is as
    // wide as the old one, so the columns stay in place.
    Read(building, Edited(QStringLiteral("  AREA LIGHTS        10.0         0.0"),
                          QStringLiteral("  SOURCE USES        10.0         4.0")));
    // The powers are given in Btu/h, numbered 1 for gas and 2 for propane, whereas the corrections
    // below number the same fuels 2 and 3.
    building.BuildingSpaces().SetCookingPower(1, 3 * 3412.969);
    building.BuildingSpaces().SetCookingPower(2, 1 * 3412.969);
    // The propane share is 1 / (3 + 1), so a quarter of the 4 MBtu moves: 1 MBtu, about 293 kWh.
    const double moved = 4 * kMBtu / 4;
    EXPECT_NEAR(building.GetCookingCorrection(2), -moved, 1e-6);
    EXPECT_NEAR(building.GetCookingCorrection(3), moved, 1e-6);
    EXPECT_DOUBLE_EQ(building.GetCookingCorrection(4), 0);
    EXPECT_DOUBLE_EQ(building.GetProcessCorrection(3), 0);  // no process loads
}

TEST_F(Doe2BuildingResults, AnOtherEndUseWithinTheSmallestSignificantKwhIsNone)
{
    // The calculation's smallest significant kWh is 32.65.
    const struct
    {
        const char* Total;
        double Other;
    } cases[] = {{"10000.4", 0}, {"10100.0", 100}, {"9900.0", -100}};
    for (const auto& c : cases) {
        Read(Programme(), Edited(QStringLiteral("                   10000.0"),
                                 QStringLiteral("                   ") + QLatin1String(c.Total)));
        EXPECT_NEAR(Programme().GetEnergyEndUse(1, U::ueOther), c.Other, 1e-6) << c.Total;
    }
}

TEST_F(Doe2BuildingResults, AnAutosizedBoilerIsWrittenALittleLarger)
{
    // An autosized boiler gets 0.0005 on top of the absolute size: 125.3 gives 125.3005 and -40.0
    // gives 40.0005. A size of zero stays zero, so no boiler appears where there is none.
    const struct
    {
        const char* Size;
        bool AutoSized;
        double Expected;
    } cases[] = {
        {"0.0", true, 0}, {"125.3", true, 125.3005}, {"125.3", false, 125.3}, {"-40.0", true, 40.0005}};
    for (const auto& c : cases) {
        TOrvDoe2Building& building = Programme();
        // Set in each case, because the building keeps the mode of the case before.
        building.SetAutoSizeMode(c.AutoSized ? 1 : -1);
        // The smallest listing that serves here: the size comes from the SIZE row, the load from
        // the YR row, and the load is the same whether or not the boiler is autosized.
        TStringList listing(QStringList{" REPORT- SS-P PART LOAD HEATING FOR BOILER EQUIPMENT",
                                        QStringLiteral("  SIZE  ") + QLatin1String(c.Size), "  YR  75.0",
                                        ""});
        Read(building, listing);
        EXPECT_NEAR(building.GetSimulatedBoilerSize(), c.Expected, 1e-9) << c.Size << c.AutoSized;
        EXPECT_DOUBLE_EQ(building.GetSimulatedBoilerLoad(), 75);
    }
}

TEST_F(Doe2BuildingResults, EngineMessagesPassOrFailByRuleAndBuilding)
{
    // Both buildings need a system, because the supply flow message names the system whose number
    // the engine text gives.
    Programme().NewHvac(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sysNil, false);
    const QString systemName =
        Programme().HvacSystems().FindRefNo(1) ? Programme().HvacSystems().FindRefNo(1)->Name() : QString();
    Service().NewHvac(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sysNil, false);
    const QString discharge =
        QStringLiteral("SUCTION TEMP -20 is less than refrig case discharge temp of -18");
    // The number after SYST- leads to the system. With SYST-X there is no number, and the message
    // is sent with an empty name.
    const QString supply =
        QStringLiteral("SYSTEM SYST-1 SUPPLY-CFM smaller than the total specified outside air");
    const QString loop = QStringLiteral("BOILER-1 is smaller than peak loop load of 200");
    // The message number alone does not tell the outcome: 300003 is sent both when the case
    // discharge text passes and when it fails.
    const struct
    {
        const char* Name;
        bool ServiceRule;
        bool Warning;
        QString Text;
        bool Passes;
        QString Message;
    } cases[] = {
        {"case discharge, programme reference", false, false, discharge, true, "300003 " + discharge},
        {"case discharge, service proposed", true, false, discharge, false, "300003 " + discharge},
        {"inverse curve", false, false, "CURINV OUT OF RANGE", true, QString()},
        {"other error", false, false, "ERRORS NO SIMULATION", false, "300000 ErrorCode=ERRORS NO SIMULATION"},
        {"supply flow, service", true, true, supply, true, "200308 HvacSystemName=" + systemName},
        {"supply flow, programme", false, true, supply, false, "300002 HvacSystemName=" + systemName},
        {"supply flow without a number", false, true,
         "SYSTEM SYST-X SUPPLY-CFM smaller than the total specified outside air", false,
         "300002 HvacSystemName="},
        {"loop load, service", true, true, loop, true, "200304 "},
        {"loop load, programme", false, true, loop, false, "300004 "},
        {"other warning", false, true, "SPACE S1 HAS NO EXTERIOR WALL", true, QString()},
    };
    // The engine's own text appears in messages only while the project keeps its files.
    Project->SetEraseFiles(false);
    for (const auto& c : cases) {
        Messages.clear();
        TOrvDoe2Building& building = c.ServiceRule ? Service() : Programme();
        const bool passes =
            c.Warning ? building.CheckEngineWarning(c.Text) : building.CheckEngineMessage(c.Text);
        EXPECT_EQ(passes, c.Passes) << c.Name;
        // A null QString stands for no message at all. An empty one would differ, so the cases
        // without a message use QString() and not "".
        EXPECT_EQ(Messages, c.Message.isNull() ? QStringList() : QStringList{c.Message}) << c.Name;
    }
    // A project that erases its files keeps the engine's text out of the message.
    Project->SetEraseFiles(true);
    Messages.clear();
    EXPECT_FALSE(Programme().CheckEngineMessage(QStringLiteral("ERRORS NO SIMULATION")));
    // The number and the blank after it remain; only the text is left out.
    EXPECT_EQ(Messages, QStringList{"300000 "});
}

TEST_F(Doe2BuildingResults, TheListingsMessagesAreAllJudged)
{
    TOrvDoe2Building& building = Programme();
    // Having no messages counts as passing.
    EXPECT_TRUE(building.CheckEngineMessages());  // nothing read yet
    Read(building, AuthoredDoe2Listing(TOrvCalculationType::ctDOE2));
    EXPECT_TRUE(building.CheckEngineMessages());  // one warning, accepted
    // Only the mark changes from WARNING to ERROR. The text is the same one accepted above, so the
    // mark decides how it is judged.
    Read(building, Edited(QStringLiteral("  **WARNING** SPACE S1 HAS NO EXTERIOR WALL"),
                          QStringLiteral("  **ERROR** SPACE S1 HAS NO EXTERIOR WALL")));
    EXPECT_FALSE(building.CheckEngineMessages());
    // Fatal, because Code(0) below needs an entry. One error also shows that the two accepted
    // calls before added none.
    ASSERT_EQ(building.Errors().Count(), 1);
    EXPECT_EQ(building.Errors().Code(0), 300000);
}

TEST_F(Doe2BuildingResults, ARunsListingGivesTheBuildingsConsumptionUnlessItsMessagesFail)
{
    QTemporaryDir folder;
    const struct
    {
        const char* Name;
        TStringList Listing;
        bool RunOK;
        double Electricity;
    } cases[] = {
        {"authored listing", AuthoredDoe2Listing(TOrvCalculationType::ctDOE2), true, 1416},
        {"an engine error",
         Edited(QStringLiteral("  **WARNING** SPACE S1 HAS NO EXTERIOR WALL"),
                QStringLiteral("  **ERROR** SPACE S1 HAS NO EXTERIOR WALL")),
         false, 0},
    };
    for (const auto& c : cases) {
        TOrvDoe2Building& building = Programme();
        building.SetPathRES(folder.path() + u'/');
        // The building is shared by both cases: without the reset, the 1416 kWh of the first would
        // remain and hide that the failed case gives none.
        building.SetKwhConsumption(1, 0);
        building.Errors().Clear();
        // Has to be true beforehand, since ExecuteResults reads nothing once the calculation has
        // failed.
        Calculation().SetRunOK(true);
        // Takes the place of an engine run: ExecuteResults reads the listing from here.
        building.slOutput() = c.Listing;
        building.ExecuteResults();
        EXPECT_EQ(Calculation().RunOK(), c.RunOK) << c.Name;
        EXPECT_DOUBLE_EQ(building.KwhConsumption(1), c.Electricity) << c.Name;
        EXPECT_EQ(building.Errors().Count() > 0, !c.RunOK) << c.Name;
    }
    // A calculation already failed reads nothing.
    Calculation().SetRunOK(false);
    Programme().slOutput() = AuthoredDoe2Listing(TOrvCalculationType::ctDOE2);
    Programme().ExecuteResults();
    // The zero is the one left by the failed case above, so a listing read by mistake would show
    // as 1416.
    EXPECT_DOUBLE_EQ(Programme().KwhConsumption(1), 0);
}

// A project run from the user's own input file reads the loads with
// their hourly reports first, then the rest of the run with economics.
TEST_F(Doe2BuildingResults, AnInputFileProjectReadsTheLoadsThenTheWholeRun)
{
    QTemporaryDir folder;
    // A project of its own, separate from the fixture's, because the input text given at
    // construction decides its input file mode.
    TOrvProject project(TStringList(QStringList{"INPUT LOADS .."}), TOrvReferenceCity::rcUndefined, false);
    ASSERT_GT(project.InputFileMode(), 0);
    ASSERT_EQ(project.Calculation()->TypeOf(), TOrvCalculationType::ctDOE2);
    // The pointer form gives null for another rule class, which the assertion below reports
    // instead of an exception.
    auto* rule = dynamic_cast<TOrvCustomRule*>(project.Rule());
    ASSERT_NE(rule, nullptr);
    auto& building = dynamic_cast<TOrvDoe2Building&>(*rule->Bproposed());
    building.SetPathRES(folder.path() + u'/');
    project.Calculation()->SetRunOK(true);
    building.slOutput() = AuthoredDoe2Listing(TOrvCalculationType::ctDOE2);
    building.ExecuteResults();
    // Mode 7 is the loads pass and mode 8 the rest of the run, so the two extractors split one
    // listing between them.
    EXPECT_EQ(dynamic_cast<TOrvDoe2Extractor&>(*building.Extractor1()).Mode(), 7);
    EXPECT_EQ(dynamic_cast<TOrvDoe2Extractor&>(*building.Extractor2()).Mode(), 8);
    EXPECT_TRUE(project.Calculation()->RunOK());
    // The same consumption as from the usual run of this listing: reading it in two parts neither
    // loses nor doubles energy.
    EXPECT_DOUBLE_EQ(building.KwhConsumption(1), 1416);
}

TEST_F(Doe2BuildingResults, TheSystemsReportNamesTheSimulatedSystems)
{
    Read(Programme(), AuthoredDoe2Listing(TOrvCalculationType::ctDOE2));
    // Works on the listing already read, so Read has to come first. The name expected is the one
    // the systems report prints.
    Programme().ExecuteSimulatedSystems();
    EXPECT_EQ(Programme().SimulatedSystemNames(), QStringList{"SYS-1"});
}

}  // namespace
