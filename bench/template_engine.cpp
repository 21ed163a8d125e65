// Expanding a generated library the size of an engine input: 2,000 sections,
// each with nested GETs, a condition and 25 value look-ups (50,000 in all).
#include "framework/template/input_file.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int kSections = 2000;
constexpr int kLookupsPerSection = 25;
// Smaller than the 50,000 look-ups, so the value index wraps: sections 0 to 199 use up V0 to V4999
// and section 200 begins again at V0.
constexpr int kValues = 5000;

TStringList MakeLibrary()
{
    TStringList lines;
    for (int s = 0; s < kSections; ++s) {
        lines.Add(QStringLiteral("[==S%1==]").arg(s));
        lines.Add(QStringLiteral("$ Section %1 $ <#GET SUB%1>").arg(s));
        for (int k = 0; k < kLookupsPerSection; ++k) {
            // Section 3 with k = 4 gives 79, so that line reads V79 twice, once plainly and once
            // inside MIN.
            const int v = (s * kLookupsPerSection + k) % kValues;
            lines.Add(QStringLiteral("   VALUE-%1 = <#V%2> <#MIN V%2 0.5>").arg(k).arg(v));
        }
        // The text also holds the place marker %10. A single arg call replaces only the lowest
        // marker, %1, and leaves the 10 of the condition alone; a second arg call would overwrite
        // it.
        lines.Add(QStringLiteral("<#IF ( FLAG=1 OR V%1%%GT%%10 ) AND NOT V2=none THEN \"kind = <#TEST FLAG a b>\">")
                      .arg(s % kValues));
        lines.Add(QString());
        lines.Add(QStringLiteral("[==SUB%1==]").arg(s));
        lines.Add(QStringLiteral("SUB-%1 = <#GET SHARED%2>").arg(s).arg(s % 50));
    }
    for (int i = 0; i < 50; ++i) {
        lines.Add(QStringLiteral("[==SHARED%1==]").arg(i));
        lines.Add(QStringLiteral("SHARED-%1 = <#CV 0 V%1 2>").arg(i));
    }
    return lines;
}

void BM_ExpandLibrary(benchmark::State& state)
{
    TOrvCustomInputFile file;
    file.loadLib(MakeLibrary());
    qint64 bytes = 0;
    for (auto _ : state) {
        // Setting up the file and adding its values are inside the measure; only loading the
        // library is not.
        file.InitAll(QStringLiteral("bench.inp"), QString(), QChar(), true);
        file.addValue(QStringLiteral("FLAG"), 0);
        for (int v = 0; v < kValues; ++v)
            file.addValue(QStringLiteral("V%1").arg(v), v * 0.25, 2);
        // Only the S sections are asked for by name; the SUB and SHARED ones come in through their
        // GETs.
        for (int s = 0; s < kSections; ++s)
            file.AddSection(QStringLiteral("S%1").arg(s), false);
        bytes += file.ListInput.Text().size();
        benchmark::DoNotOptimize(file.ListInput.Count());
    }
    state.SetItemsProcessed(state.iterations() * kSections);
    state.SetBytesProcessed(bytes);
    state.counters["sections/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kSections), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExpandLibrary)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
