// 10,000 library schedules read, next to a plain split of the same texts
// into lines and words (reading should stay within 3 times the split); 50
// schedules of 52 periods merged hour by hour, next to a bare loop taking
// the hourly minimum of the same values into one array (within 5 times).
#include "simulation/model/schedule_expand.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace
{

// ScheduleText generates the input of two pairs of benchmarks. The first pair reads or splits
// 10,000 short texts; the second starts from lists that MergedSchedules has already loaded, so
// only the merging is timed there. The merge brings all lists to common period ends, takes the
// first list as the start of the result and combines the others into it one by one. The bare loop
// visits the same periods, day types and hours through GetValue.
constexpr int kSchedules = 10000;
constexpr int kMerged = 50;
constexpr int kWeeks = 52;

// A week of a working day and a rest day, and a year of NbPeriods periods
// alternating between the week and a constant.
TStringList ScheduleText(int Index, int NbPeriods)
{
    // Only 100 different texts come out, since index 100 gives the same lines as index 0.
    const QString n = QString::number(Index % 100);
    TStringList lines;
    lines.Add(QStringLiteral("$ 2024-01-02 03:04:05 |Schedule ") + n);
    lines.Add(QStringLiteral("SD-0A01-OC = DAY-SCHEDULE"));
    lines.Add(QStringLiteral("(1,24)"));
    // Twelve values here and twelve on the next line fill the 24 hours announced by (1,24); only
    // the eighth depends on the index, for example 0.25 for index 25.
    lines.Add(QStringLiteral("( 0, 0, 0, 0, 0, 0, 0, 0.") + n + QStringLiteral(", 1, 1, 1, 1,"));
    lines.Add(QStringLiteral("  1, 1, 1, 1, 1, 0.5, 0.25, 0, 0, 0, 0, 0 )"));
    lines.Add(QStringLiteral(".."));
    lines.Add(QStringLiteral("SD-0A02-OC = DAY-SCHEDULE"));
    lines.Add(QStringLiteral("(1,24) (0)"));
    lines.Add(QStringLiteral(".."));
    lines.Add(QStringLiteral("SW-0A01-OC = WEEK-SCHEDULE"));
    lines.Add(QStringLiteral("(MON) SD-0A01-OC  (TUE) SD-0A01-OC"));
    lines.Add(QStringLiteral("(WED) SD-0A01-OC  (THU) SD-0A01-OC"));
    lines.Add(QStringLiteral("(FRI) SD-0A01-OC  (SAT) SD-0A02-OC"));
    lines.Add(QStringLiteral("(SUN) SD-0A02-OC  (HOL) SD-0A02-OC"));
    lines.Add(QStringLiteral(".."));
    lines.Add(QStringLiteral("SY-0A-OC = SCHEDULE"));
    for (int p = 0; p < NbPeriods; ++p) {
        // Ends in order: the 7th, 14th, 21st and 28th of a month.
        const int month = p * 12 / NbPeriods;
        // Rounded up, this is the first p that falls in the month. With 52 periods, month 1 gives
        // (52 + 11) / 12 = 5, so p = 5 ends on day 7 and p = 6 on day 14.
        const int firstOfMonth = (month * NbPeriods + 11) / 12;
        // A month can hold five periods: with 52 of them, p = 4 is still in month 0 and would end
        // on day 35 without the limit of 28.
        const int day = std::min(28, 7 * (p - firstOfMonth + 1));
        const QString thru = QStringLiteral("THRU ") + SchMonthNames[static_cast<size_t>(month)] + u' ' +
                             QString::number(p + 1 == NbPeriods ? 31 : day);
        // Even periods refer to the week by name, odd ones carry their constant in the THRU line
        // itself: 0.1 for p = 1 and again for p = 11.
        if (p % 2 == 0) {
            lines.Add(thru);
            lines.Add(QStringLiteral("SW-0A01-OC"));
        } else {
            lines.Add(thru + QStringLiteral(" (ALL) (1,24) (0.") + QString::number(p % 10) + u')');
        }
    }
    lines.Add(QStringLiteral(".."));
    return lines;
}

std::vector<TStringList> LibraryTexts()
{
    std::vector<TStringList> texts;
    texts.reserve(kSchedules);
    for (int i = 0; i < kSchedules; ++i) {
        texts.push_back(ScheduleText(i, 4));
    }
    return texts;
}

void BM_ReadSchedules(benchmark::State& State)
{
    const std::vector<TStringList> texts = LibraryTexts();
    // The same list object is loaded again for each text, so its construction stays out of the
    // timing.
    TOrvscheduleList list(QStringLiteral("OC"));
    for (auto _ : State) {
        int periods = 0;
        for (const TStringList& lines : texts) {
            list.LoadStrings(lines);
            periods += list.nbPeriods();
        }
        benchmark::DoNotOptimize(periods);
    }
}
BENCHMARK(BM_ReadSchedules)->Unit(benchmark::kMillisecond);

void BM_PlainSplitSchedules(benchmark::State& State)
{
    const std::vector<TStringList> texts = LibraryTexts();
    for (auto _ : State) {
        qsizetype words = 0;
        for (const TStringList& lines : texts) {
            for (const QString& line : lines.Lines()) {
                // Indented lines and the double spaces between day entries would add empty words
                // if empty parts were kept.
                words += line.split(u' ', Qt::SkipEmptyParts).size();
            }
        }
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_PlainSplitSchedules)->Unit(benchmark::kMillisecond);

// The schedules to merge, already read.
std::vector<std::unique_ptr<TOrvscheduleList>> MergedSchedules()
{
    std::vector<std::unique_ptr<TOrvscheduleList>> lists;
    for (int i = 0; i < kMerged; ++i) {
        auto list = std::make_unique<TOrvscheduleList>(QStringLiteral("OC"), 2, 0, 3);
        // The lists have the same period ends, and their values differ only in the eighth hour of
        // the working day.
        list->LoadStrings(ScheduleText(i, kWeeks));
        lists.push_back(std::move(list));
    }
    return lists;
}

void BM_CombineSchedules(benchmark::State& State)
{
    const auto lists = MergedSchedules();
    for (auto _ : State) {
        // A new result for each iteration keeps one merge from starting on the values of the last;
        // its construction is therefore timed too.
        TOrvscheduleList result(QStringLiteral("OC"), 2, 0, 3);
        TOrvScheduleExpand& expand = lists.front()->Expand();
        // The lists outlive an iteration, so the period ends are cleared before they are collected
        // again.
        expand.ClearPeriods();
        for (const auto& list : lists) {
            list->Expand().CollectPeriodEnds();
        }
        // This needs a second loop: the ends copied from the first list's expansion are complete
        // only after every list has been through the collecting loop.
        for (size_t i = 0; i < lists.size(); ++i) {
            TOrvScheduleExpand& own = lists[i]->Expand();
            // The ends are set before Allocate and FillBase, so that a period index means the same
            // dates in all lists when their values are combined.
            own.EndPer = expand.EndPer;
            own.Allocate();
            own.FillBase();
            // The first list gives the result its ends and starting values; CombineWith has
            // something to work on only after that, so index 0 must come first.
            if (i == 0) {
                own.ResetFromBase();
                result.Expand().EndPer = own.EndPer;
                result.Expand().Allocate();
                result.Expand().Values = own.Values;
            } else {
                // The result borrows the base values of the current list as the second operand,
                // replaced on each pass, while the merged values build up in the result.
                result.Expand().Values0 = own.Values0;
                result.Expand().CombineWith(static_cast<int>(i), 0);
            }
        }
        result.Expand().LinkEqualDays();
        result.Compress(2);
        benchmark::DoNotOptimize(result.nbDays());
    }
}
BENCHMARK(BM_CombineSchedules)->Unit(benchmark::kMillisecond);

void BM_BareMinimumLoop(benchmark::State& State)
{
    const auto lists = MergedSchedules();
    for (auto _ : State) {
        // The start value of 1e9 lies above all schedule values, which are at most 1, so the first
        // list replaces it everywhere. The array has room for kWeeks periods; a list with more
        // would write past its end.
        std::vector<double> minimum(static_cast<size_t>(kWeeks) * SchDayTypeCount * 24, 1e9);
        for (const auto& list : lists) {
            // The flat index restarts for each list and follows the loop order, so hour h of day
            // type d in period p is at (p * SchDayTypeCount + d) * 24 + h.
            size_t i = 0;
            for (int p = 0; p < list->nbPeriods(); ++p) {
                for (int d = 0; d < SchDayTypeCount; ++d) {
                    for (int h = 0; h < 24; ++h, ++i) {
                        minimum[i] = std::min(minimum[i], list->GetValue(p, d, h));
                    }
                }
            }
        }
        benchmark::DoNotOptimize(minimum.data());
    }
}
BENCHMARK(BM_BareMinimumLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
