// A lighting project of 200 zones (10 new luminaires each, 2,000 in all,
// every optimization measure in use) on a reference database of 300
// luminaires and 1,000 scenarios: a full recalculation (Execute), the
// round trip of its stored text and its HTML report. An edit recalculates the whole project, so
// Execute has to stay well under 100 ms.
#include "lighting_bench_project.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace lighting_bench;

void BM_LightingExecute(benchmark::State& state)
{
    TSetup setup;
    TOrvEclProject& project = MakeProject(setup.Main);
    for (auto _ : state) {
        project.Execute();
        benchmark::DoNotOptimize(project.EEEmeasures().Count());
    }
    state.counters["zones"] = project.Zones().Count();
    state.counters["valid"] = project.Zones().NumberOfMeasures();
    state.counters["records"] = project.EEEmeasures().Count();
    state.counters["luminaires"] = project.Zones().GetNumberOfLuminaires(TOrveclLuminaireType::ecltAfter);
}
BENCHMARK(BM_LightingExecute)->Unit(benchmark::kMillisecond);

void BM_LightingTextRoundTrip(benchmark::State& state)
{
    TSetup setup;
    TOrvEclProject& project = MakeProject(setup.Main);
    for (auto _ : state) {
        const TStringList text = project.GetValues();
        TOrvPmeCustomProject* restored = setup.Main.NewProject(TOrvPmeProjectType::pptEclairage, text);
        benchmark::DoNotOptimize(restored);
        state.PauseTiming();
        setup.Main.DeleteProject(restored);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LightingTextRoundTrip)->Unit(benchmark::kMillisecond);

void BM_LightingHtmlReport(benchmark::State& state)
{
    TSetup setup;
    TOrvEclProject& project = MakeProject(setup.Main);
    for (auto _ : state) {
        const TStringList report = project.GetHtmlReport();
        benchmark::DoNotOptimize(report.Count());
    }
}
BENCHMARK(BM_LightingHtmlReport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
