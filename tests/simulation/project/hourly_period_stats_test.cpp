/*
 * Tests how hourly results are cut into billing periods, summed up per period and written to a
 * file, and how a threshold splits a result into the hours below and above it. TResults stands in
 * for the project: it holds the results and the billing dates that the tested objects read through
 * a pointer. For periods, billing dates come first, then the results, then Execute, and only after
 * that the statistics or the file. Most results have simple formulas, so the expected sums can be
 * worked out by hand.
 */
#include "framework/base/format_settings.h"
#include "framework/base/orv_types.h"
#include "simulation/project/billing_dates.h"
#include "simulation/project/hourly_reports_dates.h"
#include "simulation/project/hourly_reports_filter_stats.h"
#include "simulation/project/hourly_results_view.h"
#include "support/process_state.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace
{

// Hourly results held in memory, hour 0 the project's first billing date.
class TResults : public IOrvHourlyResultsView
{
public:
    int NbResults() const override { return static_cast<int>(Results.size()); }
    const rHourlyReportResults& Result(int i) const override
    {
        // at() throws for an index out of range, so a wrong index fails the test instead of
        // reading past the end.
        return Results.at(static_cast<std::size_t>(i));
    }
    int NbTitles() const override { return Titles; }
    QString BuildingFileName() const override { return FileName; }
    TOrvBillingDates* BillingDates() const override { return &Dates; }

    // A result whose value at hour h is Value(h), over Hours hours.
    template <class F> rHourlyReportResults& AddResult(int Hours, F Value)
    {
        // The returned reference holds only until the next AddResult, which may move the vector's
        // elements. Callers finish with one result, such as setting its title, before adding
        // another.
        rHourlyReportResults& result = Results.emplace_back();
        result.index = NbResults() - 1;
        result.nbValues = Hours;
        for (int h = 0; h < Hours; ++h)
            result.values.push_back(Value(h));
        return result;
    }

    std::vector<rHourlyReportResults> Results;
    int Titles = 4;
    QString FileName;
    // Mutable because the const BillingDates() hands out a pointer through which the dates can be
    // changed.
    mutable TOrvBillingDates Dates{nullptr};
};

class HourlyPeriods : public testing::Test
{
protected:
    // Electricity billed on these days; the project's dates follow.
    TOrvHourlyReportsDate& Electricity(std::initializer_list<TDateTime> Days)
    {
        TOrvBillingDate* dates = Reports.Dates.FindBillingDate(TOrvEnergyType::etElectricity);
        for (TDateTime day : Days)
            dates->AddDate(day);
        // Update must follow the new dates and precede AddDates, which builds the periods from the
        // updated project dates.
        Reports.Dates.Update();
        Periods.AddDates();
        return *Periods.FindDate(TOrvEnergyType::etElectricity);
    }

    // Declared before Periods, which keeps working with its address.
    TResults Reports;
    TOrvHourlyReportsDates Periods{&Reports};
};

TEST_F(HourlyPeriods, EachPeriodRunsFromTheDayAfterOneDateToTheEndOfTheNext)
{
    const TDateTime d0 = EncodeDate(2012, 1, 1);
    const TDateTime d1 = EncodeDate(2012, 1, 11);
    const TDateTime d2 = EncodeDate(2012, 1, 21);
    // The dates are given out of order, so the periods must come from sorted dates, not from the
    // order of entry.
    TOrvHourlyReportsDate& periods = Electricity({d2, d0, d1});
    EXPECT_EQ(periods.GetNbDates(), 2);
    // The first period includes both of its dates: 1 to 11 January is 11 days, or 264 hours,
    // numbered 0 to 263. The second starts on the 12th, at hour 264, and lasts 10 days up to hour
    // 503. Period numbers outside 0 and 1 give -1, with 0 hours.
    const struct
    {
        int Period;
        int Start, End, Hours;
        TDateTime First, Last;
    } cases[] = {
        {0, 0, 24 * 10 + 23, 264, d0, d1},
        {1, 24 * 10 + 24, 24 * 20 + 23, 240, d1 + 1, d2},
        {2, -1, -1, 0, -1, -1},
        {-1, -1, -1, 0, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(periods.GetPeriodHour(c.Period, false), c.Start) << c.Period;
        EXPECT_EQ(periods.GetPeriodHour(c.Period, true), c.End) << c.Period;
        EXPECT_EQ(periods.GetPeriodHours(c.Period), c.Hours) << c.Period;
        EXPECT_EQ(periods.GetPeriodDate(c.Period, false), c.First) << c.Period;
        EXPECT_EQ(periods.GetPeriodDate(c.Period, true), c.Last) << c.Period;
    }
    EXPECT_EQ(periods.GetTotalHours(), 504);
}

TEST_F(HourlyPeriods, HoursCountFromTheProjectsFirstBillingDate)
{
    // Gas billed from 2 January: electricity's periods start a day in.
    Reports.Dates.FindBillingDate(TOrvEnergyType::etNaturalGas)->AddDate(EncodeDate(2012, 1, 1));
    Reports.Dates.FindBillingDate(TOrvEnergyType::etNaturalGas)->AddDate(EncodeDate(2012, 2, 1));
    // The gas dates have to be in place before this call, since it updates the project's dates and
    // builds the periods.
    TOrvHourlyReportsDate& periods = Electricity({EncodeDate(2012, 1, 2), EncodeDate(2012, 1, 3)});
    // Hour 0 is the start of 1 January, gas's first date, so 2 January begins at 24 and 3 January
    // ends at 3 * 24 - 1 = 71.
    EXPECT_EQ(periods.GetPeriodHour(0, false), 24);
    EXPECT_EQ(periods.GetPeriodHour(0, true), 71);
}

TEST_F(HourlyPeriods, AnEnergyWithoutPeriodsHasNone)
{
    // A period needs two dates, so a single one leaves the energy disabled.
    TOrvHourlyReportsDate& electricity = Electricity({EncodeDate(2012, 1, 1)});
    EXPECT_FALSE(electricity.GetEnabled());
    EXPECT_EQ(electricity.GetNbDates(), 0);
    EXPECT_EQ(electricity.GetTotalHours(), 0);
    EXPECT_EQ(electricity.GetPeriodHour(0, false), -1);
    Reports.AddResult(48, [](int h) { return h; });
    // There are results to summarise, but without a period Execute keeps no values and no file is
    // written.
    electricity.Execute();
    EXPECT_EQ(electricity.NbValr(), 0);
    EXPECT_FALSE(electricity.WritePeriodFile());
    // Every energy has its object, enabled or not.
    EXPECT_EQ(Periods.Count(), 4);
    EXPECT_NE(Periods.FindDate(TOrvEnergyType::etMazoutOil), nullptr);
    // An energy that is not among the four gives a null pointer, so callers must check it.
    EXPECT_EQ(Periods.FindDate(TOrvEnergyType::etSteam), nullptr);
}

TEST_F(HourlyPeriods, StatisticsCoverOnlyTheSimulatedHours)
{
    // Periods 0..263, 264..503 and 504..743; 300 hours simulated, so period
    // 1 has 36 hours and period 2 none.
    TOrvHourlyReportsDate& periods = Electricity(
        {EncodeDate(2012, 1, 1), EncodeDate(2012, 1, 11), EncodeDate(2012, 1, 21), EncodeDate(2012, 1, 31)});
    // Each value equals its hour, so the minimum and maximum show which hours a period took in.
    Reports.AddResult(300, [](int h) { return h; });
    Reports.AddResult(300, [](int h) { return -2.0 * h; });
    periods.Execute();
    ASSERT_EQ(periods.NbValr(), 2);
    // Looks up a result by its index and gives -1 when there is none.
    EXPECT_EQ(periods.FindNoValr(1), 1);
    EXPECT_EQ(periods.FindNoValr(2), -1);

    const rHourlyStat& first = periods.Value(0, 0);
    EXPECT_EQ(first.Min, 0);
    EXPECT_EQ(first.Max, 263);
    EXPECT_EQ(first.Sum, 263.0 * 264 / 2);
    EXPECT_DOUBLE_EQ(first.Average, 131.5);
    const rHourlyStat& second = periods.Value(1, 1);
    // Period 1 starts at hour 264 and the simulation ends at 299, which leaves 36 hours. With
    // values of -2h the minimum is at the last of them and the maximum at the first.
    EXPECT_EQ(second.Hours, 36);
    EXPECT_EQ(second.Min, -2.0 * 299);
    EXPECT_EQ(second.Max, -2.0 * 264);
    const rHourlyStat& past = periods.Value(2, 0);
    EXPECT_FALSE(past.HasHours());

    // The period past the simulation adds no sentinel to the totals.
    const rHourlyStat& total = periods.Total(0);
    EXPECT_EQ(total.Min, 0);
    EXPECT_EQ(total.Max, 299);
    EXPECT_EQ(total.Sum, 299.0 * 300 / 2);
    EXPECT_DOUBLE_EQ(total.Average, 149.5);
    // The largest value of -2h is 0, at hour 0.
    EXPECT_EQ(periods.Total(1).Max, 0);
}

TEST_F(HourlyPeriods, ThePeriodFileListsEachPeriodAndTheTotal)
{
    // The caption language gives the French headings and the user format the decimal comma, so
    // both are set before the file is written.
    test_support::TGlobalScope language(gCaptionLanguage, TOrvLanguage::lgFrench);
    TFormatSettings comma;
    comma.DecimalSeparator = u',';
    test_support::TGlobalScope user(gUserFormatSettings, comma);
    QTemporaryDir folder;
    Reports.FileName = folder.filePath(QStringLiteral("B1"));
    // Periods of 2 and 1 days, then one past the 72 simulated hours.
    TOrvHourlyReportsDate& periods = Electricity(
        {EncodeDate(2012, 1, 1), EncodeDate(2012, 1, 2), EncodeDate(2012, 1, 3), EncodeDate(2012, 1, 10)});
    // 48 hours at 1.5 sum to 72 and 24 hours at 4 to 96. The total is 168, and its average is
    // taken over hours, 168 / 72 = 2.333, not over the two periods' averages.
    rHourlyReportResults& demand = Reports.AddResult(72, [](int h) { return h < 48 ? 1.5 : 4; });
    demand.title = {QStringLiteral("ELEC"), QStringLiteral("kW")};
    // Each day runs from -10 to 13, which sums to 36 and averages 1.5, so the periods give 72 and
    // 36 and the total 108.
    rHourlyReportResults& outside = Reports.AddResult(72, [](int h) { return h % 24 - 10; });
    outside.title = {QStringLiteral("TEMP"), QStringLiteral("C")};
    periods.Execute();
    ASSERT_TRUE(Periods.WritePeriodFiles());

    EXPECT_EQ(periods.GetFileName(), Reports.FileName + QStringLiteral("hrELEC.xls"));
    QFile file(periods.GetFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bom("\xEF\xBB\xBF");
    // The last period, 4 to 10 January, has no simulated hour. Its statistics stay blank, but its
    // 7 days still count in the total of 10.
    const QString expected = QStringLiteral("Electricité\t\tELEC\t\t\t\tTEMP\t\t\t\t\n"
                                            "\t\tkW\t\t\t\tC\t\t\t\t\n"
                                            "Date Début\t\t\t\t\t\t\t\t\t\t\n"
                                            "2012-01-01 00:00:00\t\t\t\t\t\t\t\t\t\t\n"
                                            "Date Fin\tNb Jrs\tMin\tMax\tMoy\tSom\tMin\tMax\tMoy\tSom\t\n"
                                            "2012-01-02\t2\t1,5\t1,5\t1,5\t72\t-10\t13\t1,5\t72\t\n"
                                            "2012-01-03\t1\t4\t4\t4\t96\t-10\t13\t1,5\t36\t\n"
                                            "2012-01-10\t7\t\t\t\t\t\t\t\t\t\n"
                                            "Total\t10\t1,5\t4\t2,333333333\t168\t-10\t13\t1,5\t108\t\n");
    const QByteArray text = file.readAll();
    ASSERT_TRUE(text.startsWith(bom));
    // Line ends are reduced to a single line feed, so the comparison holds whichever kind the file
    // has.
    EXPECT_EQ(QString::fromUtf8(text.mid(bom.size())).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
              expected);
    // Only the energies with periods write a file.
    EXPECT_FALSE(QFile::exists(Reports.FileName + QStringLiteral("hrNGAS.xls")));
}

// Supplies one result with its yearly statistics filled in by hand, because AddResult sets only
// the index, the count and the values.
class HourlyThreshold : public testing::Test
{
protected:
    // Values 0 to 10, the year's extremes and sum as the statistics give.
    void SetUp() override
    {
        rHourlyReportResults& result = Reports.AddResult(11, [](int h) { return h; });
        result.vStats[rHourlyReportResults::StatMin][rHourlyReportResults::YearColumn] = 0;
        result.vStats[rHourlyReportResults::StatMax][rHourlyReportResults::YearColumn] = 10;
        result.vStats[rHourlyReportResults::StatSum][rHourlyReportResults::YearColumn] = 55;
    }

    TResults Reports;
    TOrvHourlyReportsFilterStats Stats{&Reports};
};

TEST_F(HourlyThreshold, FiftyPercentSplitsAtTheMiddleOfTheYearsRange)
{
    // These are the values before any Execute: a threshold of 50 percent and no result chosen.
    EXPECT_EQ(Stats.FilterValue(), 50);
    EXPECT_EQ(Stats.NoPoint(), -1);
    Stats.Execute(0, 50);
    const TOrvHourlyReportsFilterStat& below = *Stats.Below();
    const TOrvHourlyReportsFilterStat& above = *Stats.Above();
    EXPECT_EQ(below.TypeOf(), TOrvHourlyReportsFilterKind::hrfsBelow);
    // Half of the range 0 to 10 puts the threshold at 5. The values 0 to 4 fall below, 5 hours
    // with sum 10, and 5 to 10 above, 6 hours with sum 45.
    EXPECT_EQ(below.NbHours(), 5);
    EXPECT_EQ(below.Values().Max, 4);
    EXPECT_EQ(below.Values().Sum, 10);
    EXPECT_DOUBLE_EQ(below.Values().Average, 2);
    // The threshold itself counts above.
    EXPECT_EQ(above.NbHours(), 6);
    EXPECT_EQ(above.Values().Min, 5);
    EXPECT_DOUBLE_EQ(above.Values().Average, 7.5);
    // Percentages are shares of the whole result: 5 of 11 hours is about 45.5, and 45 of the sum
    // 55 about 81.8.
    EXPECT_DOUBLE_EQ(below.NbHoursPourCent(), 5.0 / 11 * 100);
    EXPECT_DOUBLE_EQ(above.SumPourCent(), 45.0 / 55 * 100);
}

TEST_F(HourlyThreshold, NoResultGivesEmptyStatsAndNoPercentages)
{
    // A run on a real result comes first, so figures left over from it would show up in the empty
    // cases below.
    Stats.Execute(0, 50);
    // These are the indexes just outside the only valid one, 0.
    for (int point : {-1, 1}) {
        Stats.Execute(point, 80);
        EXPECT_EQ(Stats.NoPoint(), point);
        EXPECT_EQ(Stats.FilterValue(), 80);
        for (const TOrvHourlyReportsFilterStat* stat : {Stats.Below(), Stats.Above()}) {
            EXPECT_EQ(stat->NbHours(), 0) << point;
            // With no hours the minimum keeps its sentinel, so NbHours must be looked at before
            // Min is used.
            EXPECT_EQ(stat->Values().Min, rHourlyStat::NoMinimum) << point;
            EXPECT_EQ(stat->NbHoursPourCent(), 0) << point;
            EXPECT_EQ(stat->SumPourCent(), 0) << point;
        }
    }
}

}  // namespace
