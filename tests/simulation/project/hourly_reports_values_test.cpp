#include "framework/model/var_list.h"
#include "simulation/model/support/model_doubles.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/hourly_result_fixture.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kMin = rHourlyReportResults::StatMin;
constexpr int kMax = rHourlyReportResults::StatMax;
constexpr int kAverage = rHourlyReportResults::StatAverage;
constexpr int kSum = rHourlyReportResults::StatSum;

// A building whose hourly reports hold results named as the calculation
// names its items.
class HourlyValues : public testing::Test
{
protected:
    TOrvHourlyReports& Reports() const { return dynamic_cast<TOrvHourlyReports&>(*building.HourlyReports()); }
    rHourlyReportResults& AddResult(const QStringList& Titles, std::vector<double> Values)
    {
        return AddHourlyResult(Reports(), Titles, std::move(Values));
    }

    TOrvProject project;
    TOrvCustomCalculation calculation;
    TStubBuilding building{&project, nullptr, &calculation};
};

TEST_F(HourlyValues, EachCodeConvertsTheHourlyValuesAndWritesTheUnit)
{
    const struct
    {
        int Code;
        double Value;
        double Expected;
    } cases[] = {
        {0, 12.5, 12.5},                               // the unit alone
        {1, 68, 20},                                   // degrees F to C
        {1, 33, 0.56},                                 // rounded to two decimals
        {2, 35290, 1},                                 // Btu to cubic metres of gas
        {3, 24200 * 2, 2},                             // Btu to litres of propane
        {4, 36975, 1},                                 // Btu to litres of oil
        {6, -3412.14163312794, 1},                     // a cooling load in Btu/h is a positive kW value
        {7, 3.6e6, 1},                                 // joules to kWh
        {8, 1500, 1.5},                                // watts to kW
        {22, 3.6e9, 1000 * 3412.14163312794 / 35290},  // joules of gas to cubic metres
        {24, 3.6e9, 1000 * 3412.14163312794 / 36975},  // joules of oil to litres
        {99, 7, 7},                                    // an unknown code converts nothing
    };
    for (const auto& c : cases) {
        Reports().MutableResults().clear();
        AddResult({"T0", "T1", "T2", "T3", "[X]"}, {c.Value});
        Reports().ConvertValues(0, c.Code, false, QStringLiteral("kW"));
        EXPECT_NEAR(Reports().Result(0).values.at(0), c.Expected, 1e-9) << c.Code;
        EXPECT_EQ(Reports().Result(0).title[4], QStringLiteral("[kW]")) << c.Code;
        EXPECT_EQ(Reports().Result(0).title[3], QStringLiteral("T3")) << c.Code;
    }
}

TEST_F(HourlyValues, StatisticsConvertWithEachMonthsSumOverItsHours)
{
    rHourlyReportResults& result = AddResult({"T", "", "", "", "[F]"}, {68});
    // January's hours at 68 °F; February and the year's other months empty.
    result.vStats[kMin][0] = 68;
    result.vStats[kMax][0] = 68;
    result.vStats[kAverage][0] = 68;
    result.vStats[kSum][0] = 744 * 68;
    result.vStats[kSum][12] = 744 * 68;
    Reports().ConvertValues(0, 1, true, QStringLiteral("C"));
    const auto& stats = Reports().Result(0).vStats;
    EXPECT_DOUBLE_EQ(stats[kMin][0], 20);
    EXPECT_DOUBLE_EQ(stats[kAverage][0], 20);
    EXPECT_DOUBLE_EQ(stats[kSum][0], 744 * 20.0);
    // February counts 28 days of 0 °F, the year 365 days.
    EXPECT_DOUBLE_EQ(stats[kSum][1], 672 * -17.78);
    EXPECT_DOUBLE_EQ(stats[kSum][12], 8760 * -14.57);
    // Statistics alone leave the values and the titles.
    EXPECT_EQ(Reports().Result(0).values, std::vector<double>{68});
    EXPECT_EQ(Reports().Result(0).title[4], QStringLiteral("[F]"));
}

TEST_F(HourlyValues, DesignDaysConvertOnlyWhenTheResultsCarryThem)
{
    for (const bool designDays : {false, true}) {
        Reports().MutableResults().clear();
        AddResult({"T"}, {1000}).DDvalues.assign(24, 2000);
        Reports().SetHaveDesignDays(designDays);
        Reports().ConvertValues(0, 8, false, QStringLiteral("kW"));
        EXPECT_DOUBLE_EQ(Reports().Result(0).values.at(0), 1);
        EXPECT_DOUBLE_EQ(Reports().Result(0).DDvalues.at(23), designDays ? 2 : 2000);
    }
}

TEST_F(HourlyValues, MonthlyValuesComeFromTheNamedItems)
{
    AddResult({"END-USE", "AREA", "LITE", ""}, {0}).vStats[kMax][3] = 42;
    AddResult({"GLOBAL", "DRY BULB", "TEMP", ""}, {0}).vStats[kAverage][12] = -3.5;
    EXPECT_DOUBLE_EQ(Reports().GetMonthlyStat(TOrvUsageID::ueAreaLights, 3, kMax), 42);
    EXPECT_DOUBLE_EQ(Reports().GetMonthlyStat(TOrvUsageID::ueVentFans, 3, kMax), -1);  // no result
    EXPECT_DOUBLE_EQ(Reports().GetMonthlyElectric(12, 2), -3.5);
    // Without billing dates there are no periods.
    EXPECT_DOUBLE_EQ(Reports().GetPeriodElectric(TOrvEnergyType::etElectricity, 0, 2), -1);
}

TEST_F(HourlyValues, TheListingNamesTheItemsFoundAndTheDays)
{
    AddResult({"GLOBAL", "DRY BULB", "TEMP", ""}, std::vector<double>(49, 0));
    TOrvvarList list;
    Reports().Vlist(list);
    const QStringList lines = list.Lines();
    const auto has = [&](const char* Line) { return lines.contains(QString::fromUtf8(Line)); };
    EXPECT_TRUE(has("FindItem[ExtTemp]=0")) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(has("FindItem[AreaLights]=-1"));
    EXPECT_TRUE(has("NbOfDays=2"));
    EXPECT_TRUE(has("MonthlyExtTemp[0]=0"));
}

}  // namespace
