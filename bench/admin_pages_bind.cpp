// The identification tabs bound to a filled study: every control bound and
// shown, then the tab on view painted (each of the three tabs and the
// submission controls in turn). Binding and painting should fit in one
// frame (16 ms). Runs on the offscreen
// platform unless another is asked for.
#include "document/building/study_record.h"
#include "document/core/control_parameters.h"
#include "ui/shell/admin_pages.h"

#include "widget_bench_main.h"

#include <QPixmap>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

// Fills one study document with values and builds the pages over four bare sheets in a tab widget,
// ready to be bound. Both benchmarks construct it before their timed loop, so the loop holds only
// Bind and, in one case, the painting. The constructor registers Parameters for the whole program
// and the destructor clears that registration, so two fixtures alive together would disturb each
// other.
struct TFilledPages
{
    TOrvNuvControlParameters Parameters;
    TXMLDocument Document;
    TXMLEtudeContainer* Study = nullptr;
    QTabWidget Tabs;
    QWidget* Sheets[4] = {new QWidget, new QWidget, new QWidget, new QWidget};
    std::unique_ptr<TOrvAdminPages> Pages;

    TFilledPages()
    {
        SetNuvControlParameters(&Parameters);
        Document.LoadFromBytes("<Etude/>");
        Study = Document.DocumentElementAs<TXMLEtudeContainer>(u"Etude");
        for (const QString& control : AdminTabControls()) {
            const QString element = AdminElementOf(control);
            auto* node = Study->ChildByName<TXMLElementVokelle>(element);
            // The first test that matches wins, so postal code and e-mail elements get text of
            // their own form before the general rule for edits is tried. An edit such as
            // edClientName, if its element has neither ending, gets 12345.
            if (control.startsWith(QLatin1String("cbo")) || control.startsWith(QLatin1String("cbx")))
                node->Set_Value(QStringLiteral("1"));
            else if (element.endsWith(QLatin1String("PostalCode")))
                node->Set_Value(QStringLiteral("H2X 1Y4"));
            else if (element.endsWith(QLatin1String("Email"), Qt::CaseInsensitive))
                node->Set_Value(QStringLiteral("nom@exemple.ca"));
            else if (control.startsWith(QLatin1String("ed")) || control.startsWith(QLatin1String("me")))
                node->Set_Value(QStringLiteral("12345"));
        }
        for (const char* answer : {"ConfirmationLetter", "ConfirmationLetterRequired", "ConfirmationLetterIsExact"})
            Study->ChildByName<TXMLElementVokelle>(QString::fromLatin1(answer))->Set_Value(QStringLiteral("2"));
        Study->Get_WorkStartDate()->Set_ValueDouble(44000);
        Study->Get_ProjectRun()->Set_ValueDouble(44100);
        TOrvAdminPagesHooks hooks;
        // Both hooks capture this and work on the flag held by Parameters, so the pages must not
        // outlive the fixture.
        hooks.DisplayingData = [this] { return Parameters.DisplayingData(); };
        hooks.SetDisplayingData = [this](bool Value) { Parameters.SetDisplayingData(Value); };
        Pages = std::make_unique<TOrvAdminPages>(Sheets[0], Sheets[1], Sheets[2], Sheets[3], hooks);
        for (QWidget* sheet : Sheets)
            Tabs.addTab(sheet, QStringLiteral("page"));
        Tabs.resize(1000, 900);
        Tabs.show();
    }
    ~TFilledPages()
    {
        // The pages go first, while the sheets, the study and the parameters behind their hooks
        // still exist. The registration is then cleared before Parameters itself is destroyed.
        Pages.reset();
        SetNuvControlParameters(nullptr);
    }

    void Bind()
    {
        Pages->Presenter().BindStudyControls(Study);
        Pages->Presenter().BindSubmissionControls(Study, nullptr);
    }
};

void BindStudy(benchmark::State& state)
{
    TFilledPages pages;
    for (auto _ : state) {
        // The same study is bound on each pass, so after the first one this measures binding
        // controls that are already bound.
        pages.Bind();
        benchmark::DoNotOptimize(pages.Pages->Text(QStringLiteral("edClientName")));
    }
}
BENCHMARK(BindStudy)->Unit(benchmark::kMillisecond);

// One frame: the binding, then the tab shown (the argument) painted.
void BindAndPaint(benchmark::State& state)
{
    TFilledPages pages;
    pages.Tabs.setCurrentIndex(int(state.range(0)));
    for (auto _ : state) {
        pages.Bind();
        // grab renders the tab widget into a pixmap at once, without waiting for the event loop,
        // so the painting falls inside the measure.
        benchmark::DoNotOptimize(pages.Tabs.grab());
    }
}
BENCHMARK(BindAndPaint)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
