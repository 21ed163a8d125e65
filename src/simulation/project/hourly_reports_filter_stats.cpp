/*
 * Splits the hourly values of one result into two runs, one under a threshold and one at or above
 * it, and gathers statistics for both. Execute stores the result index, then refills the two runs.
 * The percentage getters look that result up again through their owner at the time of the call, so
 * they compare the stored runs with the reports as they stand then.
 */
#include "simulation/project/hourly_reports_filter_stats.h"

#include "simulation/project/hourly_results_view.h"

#include <algorithm>

namespace
{

// The result that the stats split, when it is one of the reports' results.
const rHourlyReportResults* SplitResult(const TOrvHourlyReportsFilterStats* Stats)
{
    const IOrvHourlyResultsView* reports = Stats ? Stats->Reports() : nullptr;
    // The index is -1 until Execute has run, so the percentages read 0 before the first split.
    if (!reports || Stats->NoPoint() < 0 || Stats->NoPoint() >= reports->NbResults())
        return nullptr;
    return &reports->Result(Stats->NoPoint());
}

}  // namespace

// One side of the threshold ----------------------------------------------------

TOrvHourlyReportsFilterStat::TOrvHourlyReportsFilterStat(TOrvHourlyReportsFilterKind Kind,
                                                         TOrvHourlyReportsFilterStats* Owner)
    : TOrvObjectOfList(Owner), FTypeOf(Kind), FFilterStats(Owner)
{
}

double TOrvHourlyReportsFilterStat::NbHoursPourCent() const
{
    const rHourlyReportResults* result = SplitResult(FFilterStats);
    if (!result || result->nbValues <= 0)
        return 0;
    // NbHours is a double, so the division keeps its fraction: 2190 hours out of 8760 give 25.
    return NbHours() / result->nbValues * 100;
}

double TOrvHourlyReportsFilterStat::SumPourCent() const
{
    const rHourlyReportResults* result = SplitResult(FFilterStats);
    const double yearSum =
        result ? result->vStats[rHourlyReportResults::StatSum][rHourlyReportResults::YearColumn] : 0;
    return yearSum != 0 ? FValues.Sum / yearSum * 100 : 0;
}

// Both sides -------------------------------------------------------------------

TOrvHourlyReportsFilterStats::TOrvHourlyReportsFilterStats(const IOrvHourlyResultsView* Reports)
    : FHourlyReports(Reports)
{
    // The order of these two calls matters: Below() reads item 0 and Above() item 1.
    Add(std::make_unique<TOrvHourlyReportsFilterStat>(TOrvHourlyReportsFilterKind::hrfsBelow, this));
    Add(std::make_unique<TOrvHourlyReportsFilterStat>(TOrvHourlyReportsFilterKind::HrfsAbove, this));
}

void TOrvHourlyReportsFilterStats::Execute(int NoPoint, double FilterValue)
{
    // Stored before the lookup below, because SplitResult reads the index back through NoPoint().
    FNoPoint = NoPoint;
    FFilterValue = FilterValue;
    Below()->Reset();
    Above()->Reset();
    const rHourlyReportResults* result = SplitResult(this);
    if (!result)
        return;
    const auto& year = result->vStats;
    const double minimum = year[rHourlyReportResults::StatMin][rHourlyReportResults::YearColumn];
    const double maximum = year[rHourlyReportResults::StatMax][rHourlyReportResults::YearColumn];
    // With a minimum of 10, a maximum of 30 and FilterValue 25, the threshold is 15; an hour of
    // exactly 15 counts as above.
    const double threshold = minimum + (maximum - minimum) * FilterValue / 100;
    // Bounded by the stored values too, so a larger nbValues cannot lead the loop past the vector.
    const int hours = std::min(result->nbValues, static_cast<int>(result->values.size()));
    for (int h = 0; h < hours; ++h) {
        const double value = result->values[static_cast<std::size_t>(h)];
        (value < threshold ? Below() : Above())->Add(value);
    }
    Below()->EndRun();
    Above()->EndRun();
}
