// A DOE-2.1 listing of 50 MB made of authored report pages (heads, page
// heads, tables of numbers, message lists, hourly reports): indexing it
// into reports against splitting the same bytes into lines (aim: within
// 2 times), and tokenizing every line against splitting every line at
// blanks (aim: within 4 times).
#include "simulation/engines/doe2/doe2_simulation_report.h"
#include "simulation/model/custom_report.h"

#include "framework/base/string_list.h"

#include "support/plain_line_split.h"

#include <benchmark/benchmark.h>

namespace
{

// A minimum of 52,428,800 bytes: the listing stops at the first whole set of pages that reaches
// it.
constexpr qsizetype kListingBytes = qsizetype(50) * 1024 * 1024;

// One page of each kind of report, the numbers changing with the page.
QByteArray Pages(int Page)
{
    // The number goes into the page heads and the space names, so set 7 reports on space S7. The
    // rows also carry fields that are not plain numbers, such as asterisks, a value in parentheses
    // and 4=5.0.
    const QByteArray n = QByteArray::number(Page);
    return "  DOE-2.1E-124   3/15/2024   PAGE " + n +
           "\n\n REPORT- LS-B SPACE PEAK LOAD COMPONENTS   DESIGN DAY   S" + n + "\n  SPACE S" + n +
           "   MULTIPLIED BY  1.  FLOOR AREA  100 SQFT\n"
           "  WALL CONDUCTION     1.000    -2.500     0.750\n"
           "  ROOF CONDUCTION     *****     0.000   123.456\n"
           "  WINDOW GLASS+FRM    12.50    (8.25)    4=5.0\n"
           "  INFILTRATION        0.333     1.250   1000.00\n\n"
           "  DOE-2.1E-124   3/15/2024   PAGE " +
           n +
           "\n\n REPORT- PS-B UTILITY AND FUEL USE SUMMARY   Bureau   WEATHER FILE- MONTREAL\n"
           "           ELECTRICITY  NATURAL-GAS\n"
           "  JAN  KWH   744.0       10.0\n"
           "       MAX KW  1.0        0.5\n"
           "  FEB  KWH   672.0       12.0\n"
           "       MAX KW  1.0        0.6\n"
           "  TOTAL KWH  8760.0     120.0\n\n"
           " HOURLY DATA FILE 01 OF 2\n\n"
           "  DOE-2.1E-124   3/15/2024\n"
           " HOURLY REPORT- REPORT- HR1 LOADS   PAGE " +
           n +
           "\n  MMDDHH    ZONE-1   ZONE-2   ZONE-3\n"
           "  010101    1.5      2.5      3.5\n"
           "  010102    1.0      *****    0.25\n"
           "  010103    0.5      2.0      1.75\n\n"
           "  MESSAGE LIST FROM SIM\n"
           "  **WARNING** SPACE S" +
           n + " HAS NO EXTERIOR WALL\n     CHECK ITS POLYGON\n\n\n";
}

// Built on the first call and shared by all the benchmarks. Each one obtains it before its timed
// loop, so generation does not count.
const QByteArray& ListingBytes()
{
    static const QByteArray bytes = [] {
        QByteArray all;
        // The 4096 spare bytes hold the part of the last set that runs past the limit, so the
        // array does not grow while it is filled.
        all.reserve(kListingBytes + 4096);
        // The size is tested before each append, so the listing never ends in the middle of a page
        // set.
        for (int page = 1; all.size() < kListingBytes; ++page)
            all += Pages(page);
        return all;
    }();
    return bytes;
}

// The decoded, split form of the same bytes, also made once; the two word benchmarks start from
// it, so neither pays for line splitting.
const TStringList& ListingLines()
{
    static const TStringList lines = [] {
        TStringList split;
        split.SetText(QString::fromLatin1(ListingBytes()));
        return split;
    }();
    return lines;
}

void BM_IndexListing(benchmark::State& State)
{
    const QByteArray& bytes = ListingBytes();
    for (auto _ : State) {
        // A new index for each iteration, so reports found in one pass cannot add to the next;
        // building and destroying it are timed as well.
        TOrvDoe2SimulationReport index(nullptr);
        // Decoding and line splitting are timed together with the indexing. The text has to be in
        // slFile first, as Execute takes no argument.
        index.slFile.SetText(QString::fromLatin1(bytes));
        index.Execute();
        benchmark::DoNotOptimize(index.ReportsList.Count());
    }
    State.SetBytesProcessed(State.iterations() * bytes.size());
}
BENCHMARK(BM_IndexListing)->Unit(benchmark::kMillisecond);

void BM_PlainLineSplit(benchmark::State& State)
{
    MeasurePlainLineSplit(State, ListingBytes());
}
BENCHMARK(BM_PlainLineSplit)->Unit(benchmark::kMillisecond);

void BM_TokenizeEveryLine(benchmark::State& State)
{
    TOrvCustomReport report;
    // The lines are assigned once, outside the timing.
    report.slReport = ListingLines();
    for (auto _ : State) {
        // The previous pass read until GetLine returned false, so the report is rewound before the
        // lines are read again.
        report.Reset();
        qsizetype words = 0;
        // GetLine moves to the next line and PnbStrings gives the number of words on it; the sum
        // keeps the work from being optimized away.
        while (report.GetLine())
            words += report.PnbStrings();
        benchmark::DoNotOptimize(words);
    }
    // Counts the bytes of the original listing, as the plain split does, so the two rates can be
    // compared directly.
    State.SetBytesProcessed(State.iterations() * ListingBytes().size());
}
BENCHMARK(BM_TokenizeEveryLine)->Unit(benchmark::kMillisecond);

// Every line split at blanks into words, nothing more.
void BM_PlainSplitAtBlanks(benchmark::State& State)
{
    const TStringList& lines = ListingLines();
    for (auto _ : State) {
        qsizetype words = 0;
        // Runs of blanks produce no empty words: "  JAN  KWH   744.0       10.0" counts as 4.
        for (const QString& line : lines.Lines())
            words += line.split(u' ', Qt::SkipEmptyParts).size();
        benchmark::DoNotOptimize(words);
    }
    State.SetBytesProcessed(State.iterations() * ListingBytes().size());
}
BENCHMARK(BM_PlainSplitAtBlanks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
