// Engine input texts indexed block by block: an EnergyPlus input of 100,000
// objects (about 20 MB) and a DOE-2 input of about 5 MB, each split into
// lines and indexed, next to splitting the same text into lines and
// trimming each: the indexing should stay within 3 times the split.
#include "simulation/project/doe2_expand_file.h"
#include "simulation/project/eplus_expand_file.h"
#include "simulation/project/sim_calculation.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int kIdfObjects = 100000;
constexpr int kDoe2Commands = 40000;

// Objects of six lines and a blank one. Walls are spread over 100 zone names: wall 12345 lies in
// "Zone 45", and each zone gets 1,000 walls.
QString IdfText()
{
    QString text;
    text.reserve(qsizetype(21) * 1024 * 1024);
    for (int i = 0; i < kIdfObjects; ++i) {
        // Each arg call fills the lowest marker left, so the wall number must be given before the
        // zone number.
        text += QStringLiteral("BuildingSurface:Detailed,\r\n"
                               "  Wall %1,                  !- Name\r\n"
                               "  Wall,                     !- Surface Type\r\n"
                               "  Exterior wall,            !- Construction Name\r\n"
                               "  Zone %2,                  !- Zone Name\r\n"
                               "  Outdoors;                 !- Outside Boundary Condition\r\n\r\n")
                    .arg(i)
                    .arg(i % 100);
    }
    return text;
}

// A comment line, a command with two keywords and its ".." for each wall, between the opening and
// closing commands. One arg call fills both markers: wall 7 gives "$ Wall 7" and "EW-7".
QString Doe2Text()
{
    QString text = QStringLiteral("INPUT LOADS ..\r\n");
    for (int i = 0; i < kDoe2Commands; ++i) {
        text += QStringLiteral("$ Wall %1\r\n"
                               "EW-%1        = EXTERIOR-WALL\r\n"
                               "CONSTRUCTION = WALL-1\r\n"
                               "AZIMUTH      = 180\r\n"
                               "..\r\n\r\n")
                    .arg(i);
    }
    return text + QStringLiteral("END ..\r\nCOMPUTE LOADS ..\r\nSTOP ..\r\n");
}

// The indexing is done by constructing TFile, so a new one is made on each pass. The split is
// timed with it, as in SplitAndTrim, which makes the two times comparable. TFile must suit the
// syntax of Text.
template <class TFile> void IndexText(benchmark::State& State, const QString& Text)
{
    TOrvCustomCalculation calculation;
    for (auto _ : State) {
        TStringList lines;
        lines.SetText(Text);
        TFile file(&calculation, lines);
        benchmark::DoNotOptimize(file.NbBlocks());
    }
    // A QString holds two bytes per character, so the rate counts bytes in memory and not in a
    // file.
    State.SetBytesProcessed(State.iterations() * Text.size() * 2);
}

// The lengths are summed so that the trimming has a result that is used and cannot be dropped.
void SplitAndTrim(benchmark::State& State, const QString& Text)
{
    for (auto _ : State) {
        TStringList lines;
        lines.SetText(Text);
        qsizetype kept = 0;
        for (const QString& line : lines.Lines())
            kept += line.trimmed().size();
        benchmark::DoNotOptimize(kept);
    }
    State.SetBytesProcessed(State.iterations() * Text.size() * 2);
}

void BM_IndexIdf(benchmark::State& State)
{
    // The function is entered again while the iteration count is being settled; the static keeps
    // the text from being rebuilt each time.
    static const QString text = IdfText();
    IndexText<TOrvEplusExpandFile>(State, text);
}
BENCHMARK(BM_IndexIdf)->Unit(benchmark::kMillisecond);

void BM_SplitAndTrimIdf(benchmark::State& State)
{
    static const QString text = IdfText();
    SplitAndTrim(State, text);
}
BENCHMARK(BM_SplitAndTrimIdf)->Unit(benchmark::kMillisecond);

void BM_IndexDoe2(benchmark::State& State)
{
    // Separate from the text of BM_SplitAndTrimDoe2 but equal to it, since Doe2Text takes no
    // input.
    static const QString text = Doe2Text();
    IndexText<TOrvDoe2ExpandFile>(State, text);
}
BENCHMARK(BM_IndexDoe2)->Unit(benchmark::kMillisecond);

void BM_SplitAndTrimDoe2(benchmark::State& State)
{
    static const QString text = Doe2Text();
    SplitAndTrim(State, text);
}
BENCHMARK(BM_SplitAndTrimDoe2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
