// A year of hourly results (60 results of 8,760 hours) summed over twelve
// billing periods of each of the four energies, and each result split at
// its mid-range, against a bare loop taking the minimum, maximum and sum of
// the same values as often (aim: within 2 times).
#include "simulation/project/billing_dates.h"
#include "simulation/project/hourly_reports_dates.h"
#include "simulation/project/hourly_reports_filter_stats.h"
#include "simulation/project/hourly_results_view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kResults = 60;
constexpr int kHours = 8760;
constexpr int kEnergies = 4;
// Four energies' periods and one threshold pass.
constexpr int kPasses = kEnergies + 1;

class TYearOfResults : public IOrvHourlyResultsView
{
public:
    TYearOfResults() : FDates(nullptr)
    {
        for (int r = 0; r < kResults; ++r) {
            rHourlyReportResults& result = FResults.emplace_back();
            result.nbValues = kHours;
            for (int h = 0; h < kHours; ++h)
                result.values.push_back(std::sin(h * 0.01 + r) * 100 + r);
            const auto [low, high] = std::minmax_element(result.values.begin(), result.values.end());
            result.vStats[rHourlyReportResults::StatMin][rHourlyReportResults::YearColumn] = *low;
            result.vStats[rHourlyReportResults::StatMax][rHourlyReportResults::YearColumn] = *high;
        }
        // The first of each month of 2011, and its last day: twelve periods
        // over the whole year.
        for (int energy = 1; energy <= kEnergies; ++energy) {
            TOrvBillingDate* dates = FDates.FindBillingDate(static_cast<TOrvEnergyType>(energy));
            for (int month = 1; month <= 12; ++month)
                dates->AddDate(2011, month, 1);
            dates->AddDate(2011, 12, 31);
        }
        FDates.Update();
    }

    int NbResults() const override { return kResults; }
    const rHourlyReportResults& Result(int i) const override { return FResults[static_cast<std::size_t>(i)]; }
    int NbTitles() const override { return 4; }
    QString BuildingFileName() const override { return QString(); }
    TOrvBillingDates* BillingDates() const override { return &FDates; }

private:
    std::vector<rHourlyReportResults> FResults;
    mutable TOrvBillingDates FDates;
};

const TYearOfResults& Year()
{
    static const TYearOfResults year;
    return year;
}

void BM_PeriodAndThresholdStats(benchmark::State& state)
{
    TOrvHourlyReportsDates periods(&Year());
    periods.AddDates();
    TOrvHourlyReportsFilterStats threshold(&Year());
    for (auto _ : state) {
        for (TOrvHourlyReportsDate* energy : periods)
            energy->Execute();
        for (int r = 0; r < kResults; ++r)
            threshold.Execute(r, 50);
        benchmark::DoNotOptimize(periods.GetItem(0)->Total(0).Sum);
        benchmark::DoNotOptimize(threshold.Below()->Values().Sum);
    }
}
BENCHMARK(BM_PeriodAndThresholdStats)->Unit(benchmark::kMillisecond);

void BM_BareMinMaxSum(benchmark::State& state)
{
    for (auto _ : state) {
        for (int pass = 0; pass < kPasses; ++pass)
            for (int r = 0; r < kResults; ++r) {
                double low = 1e300;
                double high = -1e300;
                double sum = 0;
                for (double value : Year().Result(r).values) {
                    low = std::min(low, value);
                    high = std::max(high, value);
                    sum += value;
                }
                benchmark::DoNotOptimize(low);
                benchmark::DoNotOptimize(high);
                benchmark::DoNotOptimize(sum);
            }
    }
}
BENCHMARK(BM_BareMinMaxSum)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
