// The lighting page over a generated project of 200 zones (2,000 new
// luminaires): one refresh after an edit of the current zone, entering the
// summary (the calculation and the grids), and a unit switch imperial ->
// metric -> imperial with its refresh; each for the page's core and for the
// page itself on the offscreen platform. Aims: a refresh within one frame
// (16 ms), the summary within the calculation plus a frame, the switch
// under 50 ms, the stored text of the model unchanged by the switch.
#include "lighting_bench_project.h"
#include "ui/modules/lighting/widgets/lighting_page.h"

#include "widget_bench_main.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace lighting_bench;

struct TCorePage
{
    TSetup Setup;
    TOrvEclProject& Project = MakeProject(Setup.Main);
    LightingPageCore Page;

    TCorePage()
    {
        Page.SetPMEProjet(&Project);
        Page.Display();
        Page.SelectZone(100);
        Page.IdleStep();
    }
    ~TCorePage() { Page.Fermer(); }
};

struct TWidgetPage
{
    TSetup Setup;
    TOrvEclProject& Project = MakeProject(Setup.Main);
    TProjetEclairage Page;

    TWidgetPage()
    {
        Page.resize(1000, 700);
        Page.SetPMEProjet(&Project);
        Page.Display(nullptr, false);
        Page.Core().SelectZone(100);
        Page.RunIdle();
    }
};

template <class TPage> void RefreshAfterEdit(benchmark::State& state, TPage& page, LightingPageCore& core)
{
    int turn = 0;
    for (auto _ : state) {
        core.SetFieldValue(QStringLiteral("ZoneArea"), 1000.0 + (++turn % 2));
        if constexpr (std::is_same_v<TPage, TWidgetPage>)
            page.Page.RunIdle();
        else
            core.IdleStep();
    }
    state.counters["refreshes"] = core.RefreshCount();
}

void CoreRefreshAfterEdit(benchmark::State& state)
{
    TCorePage page;
    RefreshAfterEdit(state, page, page.Page);
}
BENCHMARK(CoreRefreshAfterEdit)->Unit(benchmark::kMillisecond);

void PageRefreshAfterEdit(benchmark::State& state)
{
    TWidgetPage page;
    RefreshAfterEdit(state, page, page.Page.Core());
}
BENCHMARK(PageRefreshAfterEdit)->Unit(benchmark::kMillisecond);

void CoreEnterSummary(benchmark::State& state)
{
    TCorePage page;
    for (auto _ : state)
        page.Page.EnterSummary();
    state.counters["rows"] = page.Page.KwhModel().rowCount();
}
BENCHMARK(CoreEnterSummary)->Unit(benchmark::kMillisecond);

void PageEnterSummary(benchmark::State& state)
{
    TWidgetPage page;
    for (auto _ : state) {
        page.Page.MainTabs()->setCurrentIndex(0);
        page.Page.MainTabs()->setCurrentIndex(1);
    }
    state.counters["rows"] = page.Page.Core().KwhModel().rowCount();
}
BENCHMARK(PageEnterSummary)->Unit(benchmark::kMillisecond);

void PageUnitSwitch(benchmark::State& state)
{
    TWidgetPage page;
    const QString before = page.Project.GetValues().Text();
    for (auto _ : state) {
        page.Page.SetUnitMode(TOrvUnitsDisplayModes::TMode::udmMetric);
        page.Page.RunIdle();
        page.Page.SetUnitMode(TOrvUnitsDisplayModes::TMode::udmImperial);
        page.Page.RunIdle();
    }
    state.counters["text changed"] = page.Project.GetValues().Text() != before;
}
BENCHMARK(PageUnitSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
