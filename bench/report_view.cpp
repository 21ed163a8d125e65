// The reports of the 200-zone refrigeration plant: the synthesis and input
// reports built, the input report (the plant's own long report) shown in the
// viewer's browser (page set and laid out once) and printed to PDF, each
// apart. A report should show within a second of the command.
#include "document/building/vocation.h"
#include "document/programme/warnings.h"
#include "rfg_bench_plant.h"
#include "ui/shell/report_viewer.h"
#include "ui/shell/reports.h"
#include "widget_bench_main.h"

#include <QAbstractTextDocumentLayout>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace
{

struct TReportSource
{
    TReportSource()
    {
        InstallProgrammeClasses();
        Document.LoadFromBytes("<Root><VocationItem/></Root>");
        Study = Document.DocumentElementAs<TXMLVocationContainer>(u"Root")->ReferenceStudy();
        Study->Get_ProjectTitle()->Set_Value(QStringLiteral("Entrepôt frigorifique"));
        Plant.Main.Execute();
    }
    QStringList Synthesis() { return SynthesisReportLines(*Study, 205, Plant.Main.GetHtmlReportString(), 0); }
    // The input report carries the plant's own report: the long one.
    QStringList Input() { return InputReportLines(*Study, Plant.Project->GetHtmlReportString()); }

    bench_plant::TPlant Plant;
    TXMLDocument Document;
    TXMLEtudeContainer* Study = nullptr;
};

TReportSource& Source()
{
    static TReportSource source;
    return source;
}

void BM_BuildSynthesisReport(benchmark::State& state)
{
    Source();  // the plant is made once, outside the measure
    for (auto _ : state)
        benchmark::DoNotOptimize(Source().Synthesis());
}
BENCHMARK(BM_BuildSynthesisReport)->Unit(benchmark::kMillisecond);

void BM_ShowReport(benchmark::State& state)
{
    const QStringList lines = Source().Input();
    Tfrm_HtmlReports viewer;
    viewer.resize(1000, 700);
    viewer.CreateReport(lines, false);
    for (auto _ : state) {
        viewer.LoadPage();
        benchmark::DoNotOptimize(viewer.WB_Preview()->document()->documentLayout()->documentSize());
    }
    state.counters["lines"] = lines.size();
}
BENCHMARK(BM_ShowReport)->Unit(benchmark::kMillisecond);

void BM_PrintReportToPdf(benchmark::State& state)
{
    const QString page = Source().Input().join(u'\n');
    QTemporaryDir folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(PrintPageToPdf(page, folder.filePath(QStringLiteral("rapport.pdf"))));
}
BENCHMARK(BM_PrintReportToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
