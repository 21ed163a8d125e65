// The system diagram of a refrigeration plant of 200 zones, 200 evaporators,
// 60 compressors and 20 condensers, every measure checked and every diagram
// option on: one drawing to a painter that only counts its calls, and 10,000
// hit tests spread over the diagram. The frame redraws on every move of the
// mouse, so a drawing should fit in a screen frame (about 16 ms). Then the
// calculated plant at 20, 200 and 2,000 zones, drawn without a change and
// after one, with their fitted growth.
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_painter.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "rfg_bench_plant.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvrfgDrawOption;

constexpr int kZones = 200;
constexpr int kCompressors = 60;
constexpr int kCondensers = 20;
constexpr int kHits = 10000;

using bench_plant::TCountingPainter;
using bench_plant::TIcons;

struct TPlant
{
    TPlant()
    {
        RegisterRfgModel();
        Project = static_cast<TOrvrfgProject*>(
            Main.NewProject(TOrvPmeProjectType::pptRefrigeration, TOrvPmeConfigNewType::pcntNone));
        Project->SetIsV3(false);
        Project->NewObject(rctProjet);
        std::vector<TOrvrfgObject*> evaporators;
        for (int z = 0; z < kZones; ++z) {
            TOrvrfgObject* zone = Project->NewObject(rctZone);
            evaporators.push_back(Project->NewObject(rctEvaporateur));
            zone->Link(evaporators.back(), true);
        }
        std::vector<TOrvrfgObject*> compressors;
        for (int c = 0; c < kCompressors; ++c)
            compressors.push_back(Project->NewObject(rctCompresseur));
        for (int e = 0; e < kZones; ++e)
            compressors[static_cast<std::size_t>(e * kCompressors / kZones)]->Link(
                evaporators[static_cast<std::size_t>(e)], true);
        for (int k = 0; k < kCondensers; ++k) {
            TOrvrfgObject* condenser = Project->NewObject(rctCondenseur);
            for (int c = 0; c < kCompressors / kCondensers; ++c)
                compressors[static_cast<std::size_t>(k * kCompressors / kCondensers + c)]->Link(condenser, true);
        }
        for (TOrvrfgMesure* measure : Project->Mesures())
            measure->SetChecked(true);
        Project->SetDrawCanvas(&Painter);
        Project->SetDrawImgList(0, &Icons);
        Project->SetDrawImgList(1, &MeasureIcons);
        Project->SetDrawOptions({doNames, doLinkALL, doLinkSec, doMesu, doInfo});
    }
    ~TPlant()
    {
        Main.Clear();
        UnregisterRfgModel();
    }

    TOrvPmeMainProject Main;
    TOrvrfgProject* Project = nullptr;
    TCountingPainter Painter;
    TIcons Icons{32};
    TIcons MeasureIcons{16};
};

void BM_Draw(benchmark::State& state)
{
    TPlant plant;
    for (auto _ : state) {
        plant.Project->Draw();
        benchmark::DoNotOptimize(plant.Painter.Calls);
    }
    state.counters["painter calls per drawing"] =
        static_cast<double>(plant.Painter.Calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Draw)->Unit(benchmark::kMillisecond);

// The calculated plant of the growth benchmarks, drawn with every option on.
struct TDrawnPlant
{
    explicit TDrawnPlant(int Zones) : Plant(Zones)
    {
        Plant.Project->SetDrawCanvas(&Painter);
        Plant.Project->SetDrawImgList(0, &Icons);
        Plant.Project->SetDrawImgList(1, &MeasureIcons);
        Plant.Project->SetDrawOptions({doNames, doLinkALL, doLinkSec, doMesu, doInfo});
        Plant.Project->Draw();
    }

    bench_plant::TPlant Plant;
    TCountingPainter Painter;
    TIcons Icons{32};
    TIcons MeasureIcons{16};
};

// A paint that follows no change (an expose, a pan, a move): no object is
// validated again.
void BM_DrawWithoutChange(benchmark::State& state)
{
    TDrawnPlant drawn(static_cast<int>(state.range(0)));
    for (auto _ : state)
        drawn.Plant.Project->Draw();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DrawWithoutChange)->Apply(bench_plant::Sizes)->Unit(benchmark::kMillisecond)->Complexity();

// The first paint after a change: every drawn object is validated once.
void BM_DrawAfterChange(benchmark::State& state)
{
    TDrawnPlant drawn(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        drawn.Plant.Project->InvalidateDrawing();
        drawn.Plant.Project->Draw();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DrawAfterChange)->Apply(bench_plant::Sizes)->Unit(benchmark::kMillisecond)->Complexity();

void BM_FindObjectFromMouse(benchmark::State& state)
{
    TPlant plant;
    plant.Project->Draw();
    // Points over the whole width of the zone row and the rows below it.
    const int width = kZones * 64 + 64;
    const int height = 5 * 64 + 64;
    int found = 0;
    for (auto _ : state) {
        for (int i = 0; i < kHits; ++i) {
            const int x = (i * 7919) % width;
            const int y = (i * 104729) % height;
            found += plant.Project->Components().FindObjectFromMouse(x, y) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits per 10,000"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    int objects = 0;
    for (int l = 0; l < plant.Project->Components().Count(); ++l)
        objects += plant.Project->Components().GetItem(l)->Count();
    state.counters["objects"] = objects;
}
BENCHMARK(BM_FindObjectFromMouse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
