// The refrigeration page on a plant of 200 zones, 200 evaporators, 60
// compressors and 20 condensers with every applicable measure checked: one
// recalculation as a keystroke in a cost makes it (calculation, drawing to a
// painter that counts its calls, results list and grid, measures tree,
// estimate), and one context menu of a compressor. A recalculation under
// 100 ms keeps typing fluid.
#include "rfg_bench_plant.h"
#include "ui/modules/refrigeration/rfg_page.h"

#include <benchmark/benchmark.h>

namespace
{

using bench_plant::TCountingPainter;
using bench_plant::TIcons;
using bench_plant::TPlant;
using enum TOrvrfgDrawOption;

// Paints at once, as the paint box does on its next paint event.
class TPaintingView : public IOrvRfgDiagramView
{
public:
    void ShowControls(const TOrvRfgDiagramControls&) override {}
    void Repaint() override
    {
        if (Project)
            Project->Draw();
    }
    void SetCaption(const QString&) override {}
    TOrvrfgProject* Project = nullptr;
};

struct TPage
{
    TPage()
    {
        TOrvrfgProject* project = Plant.Project;
        project->SetDrawCanvas(&Painter);
        project->SetDrawOptions({doNames, doMesu, doInfo});
        View.Project = project;
        Page.Frame().SetView(&View);
        Page.Frame().SetImageLists(&Icons, &MeasureIcons);
        Page.SetPMEProjet(project);
    }

    TPlant Plant;
    TCountingPainter Painter;
    TIcons Icons{32};
    TIcons MeasureIcons{16};
    TPaintingView View;
    TOrvRfgPage Page;
};

TPage& Page()
{
    static TPage page;
    return page;
}

void BM_CostKeystroke(benchmark::State& state)
{
    TOrvRfgPage& page = Page().Page;
    int cost = 1000;
    for (auto _ : state)
        page.SetCosts({++cost, 2000, 300, 40});
    state.counters["tree nodes"] = static_cast<double>(page.State().Tree.size());
    state.counters["results"] = static_cast<double>(page.State().ResultItems.size());
    state.counters["painter calls"] =
        static_cast<double>(Page().Painter.Calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CostKeystroke)->Unit(benchmark::kMillisecond);

void BM_ContextMenu(benchmark::State& state)
{
    TOrvrfgObject* compressor = Page().Plant.Project->Compresseurs().GetItem(30);
    const QPoint point = compressor->GetDrawPos() + QPoint(4, 4);
    std::size_t entries = 0;
    for (auto _ : state) {
        const TOrvRfgDiagramMenu menu = Page().Page.Frame().BuildMenu(point);
        entries = menu.Measures.size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["measure entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_ContextMenu)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
