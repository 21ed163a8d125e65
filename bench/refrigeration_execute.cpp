// The full calculation of a refrigeration plant of 200 zones, 200
// evaporators, 60 compressors and 20 condensers, every applicable measure
// checked with valid inputs, each evaporator on two compressors (so the
// zone and evaporator measures are computed on copies): one Execute, and the
// text round trip of the project (GetValues, then SetValues into a second
// project). An edit refreshes the page after an Execute: it should stay well
// under 100 ms.
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_financial_aid.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "rfg_bench_plant.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

using bench_plant::TPlant;

TPlant& Plant()
{
    static TPlant plant;
    return plant;
}

void BM_Execute(benchmark::State& state)
{
    TOrvrfgProject& project = *Plant().Project;
    for (auto _ : state) {
        project.Execute();
        benchmark::DoNotOptimize(project.AppFin()->GetTotalKwhSavings());
    }
    state.counters["active measures"] = project.Mesures().NbActives();
    state.counters["kWh"] = project.AppFin()->GetTotalKwhSavings();
}
BENCHMARK(BM_Execute)->Unit(benchmark::kMillisecond);

void BM_TextRoundTrip(benchmark::State& state)
{
    TOrvrfgProject& project = *Plant().Project;
    auto* copy = static_cast<TOrvrfgProject*>(
        Plant().Main.NewProject(TOrvPmeProjectType::pptRefrigeration, TOrvPmeConfigNewType::pcntNone));
    copy->SetIsV3(false);
    long lines = 0;
    for (auto _ : state) {
        const TStringList text = project.GetValues();
        copy->SetValues(text);
        lines = text.Count();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_TextRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
