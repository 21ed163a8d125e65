// Opening a project that holds a refrigeration plant of 20, 200 and 2,000
// zones through the main window's file command, which rebuilds the module
// model from the document (and calculates it), next to the controller's
// open alone and the model's calculation alone, in the same run. The rebuild
// should add at most one frame (16 ms) to the open plus the calculation of
// the 200-zone plant and grow linearly; the module text's load into the
// model is measured apart, for it is most of the rest, beside a bare split
// of the same text into a table of names and values.
#include "rfg_bench_plant.h"

#include "document/controller/gui_root_container.h"
#include "document/core/project_file_codec.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "support/every_list_controller.h"
#include "support/made_up_edition.h"
#include "ui/shell/document_binding.h"
#include "ui/shell/file_commands.h"
#include "ui/shell/main_window_port.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace
{

// A window that shows nothing.
class TNoWindow : public IOrvMainWindowPort
{
public:
    bool ProjectModified() const override { return FModified; }
    void SetProjectModified(bool Value) override { FModified = Value; }
    void SetStatusText(bool, const QString&) override {}
    void ClearStatusPanels() override {}
    void ShowSingleStatusText(const QString&) override {}
    void ShowGenerationProgress(int, int) override {}
    void UpdateCaption() override {}
    void SetUntitledCaption() override {}
    void ShowStartPanel(bool) override {}
    void SetProjectCommandsEnabled(bool) override {}
    void LeaveActiveControl() override {}
    bool MetricUnitsShown() const override { return false; }
    void SetUnitSystem(bool) override {}
    void ShowFirstTabs() override {}
    QWidget* TechnicalDataDock() const override { return nullptr; }
    void SetLocked(bool) override {}
    void ApplyFreezeRules() override {}
    void ShowCalculationRequired(bool) override {}
    void InvalidateDataRule(const QString&) override {}
    void RunAccountChangeHandlers() override {}
    bool ProgrammeFlagTicked() const override { return FTicked; }
    void SetProgrammeFlagTicked(bool Value) override { FTicked = Value; }
    void AppDataChange(void*) override {}
    void* ProgrammeFlagSender() const override { return nullptr; }
    void SetModeSaisiFormulaire(bool) override {}

private:
    bool FModified = false;
    bool FTicked = false;
};

// Dialogs that are never answered.
class TNoDialogs : public IOrvFileCommandUi
{
public:
    std::optional<QString> ExecuteOpenDialog(const TOrvOpenFileRequest&) override { return std::nullopt; }
    bool ShiftHeld() const override { return false; }
    std::optional<TOrvNewProjectAnswer> ExecuteNewRefrigerationProject(TOrvPmeMainProject&) override
    {
        return std::nullopt;
    }
};

void Write(const QString& Name, const QByteArray& Text)
{
    QFile file(Name);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("bench file not written");
    file.write(Text);
}

// The program folder with a small template, and a plain project file whose
// module record holds the plant.
struct TBench
{
    TBench()
    {
        InstallProgrammeClasses();
        InstallZoneClasses();
        SetProjectFileEdition(&Edition);
        const QString path = Folder.path() + u'/';
        Write(
            path + "Vocation.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root><Version>2.1</Version><VocationItem><Index>888</"
            "Index><Etude><New><Value>0</Value></New></Etude></VocationItem></Root>");
        Write(path + "Hints.xml", "<?xml version=\"1.0\"?><Root><Hints/></Root>");
        SetNuvApplication(std::make_unique<TEveryListController>(TOrvNuvEnvironment{path, {}, "orv.INI"}));
        App = NuvApplication();
        if (!App->Initialize(&TXMLNodeFactoryOf<TXMLVocationContainer>, TOrvFlavour::flNuv, {}))
            qFatal("bench template not read");
        Binding = std::make_unique<TOrvDocumentBinding>(*App, Window, MainPrj);
        Commands = std::make_unique<TOrvFileCommands>(*App, Window, Dialogs, *Binding);
    }

    // The module text of the plant of that size, made once.
    const QString& ModuleText(int Zones)
    {
        QString& text = FModuleTexts[Zones];
        if (text.isEmpty())
            text = bench_plant::TPlant(Zones).Project->GetValues().Text();
        return text;
    }

    // A plain project file whose module record holds the plant of that size.
    const QString& File(int Zones)
    {
        QString& file = FFiles[Zones];
        if (!file.isEmpty())
            return file;
        const QString& module = ModuleText(Zones);
        file = Folder.path() + QStringLiteral("/Entrepôt %1.orvipr").arg(Zones);
        Write(
            file,
            (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root><Version>2.1</Version>"
                            "<Project><Velta><CodeFormulaire><Value>205</Value></CodeFormulaire><PMEProject>"
                            "<TypeOf>10</TypeOf><ProjectData>") +
             module.toHtmlEscaped() +
             QStringLiteral("</ProjectData></PMEProject></Velta></Project><VocationItem><Index>888</Index>"
                            "<Etude><New><Value>0</Value></New></Etude></VocationItem></Root>"))
                .toUtf8());
        return file;
    }

    test_support::TMadeUpEdition Edition;
    QTemporaryDir Folder;
    std::map<int, QString> FModuleTexts;
    std::map<int, QString> FFiles;
    TOrvNuvApplication* App = nullptr;
    TNoWindow Window;
    TNoDialogs Dialogs;
    TOrvPmeMainProject MainPrj;
    std::unique_ptr<TOrvDocumentBinding> Binding;
    std::unique_ptr<TOrvFileCommands> Commands;
};

TBench& Bench()
{
    static TBench bench;
    return bench;
}

void BM_ControllerOpen(benchmark::State& state)
{
    TBench& bench = Bench();
    const QString& file = bench.File(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!bench.App->OpenProject(file, true, DefaultProjectFileKey()))
            state.SkipWithError("not opened");
        bench.App->CloseProject();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ControllerOpen)->Unit(benchmark::kMillisecond)->Apply(bench_plant::Sizes)->Complexity();

void BM_ModelExecute(benchmark::State& state)
{
    TBench& bench = Bench();
    bench.Commands->OpenDocument(bench.File(static_cast<int>(state.range(0))), false);
    for (auto _ : state)
        bench.MainPrj.Execute();
    state.counters["module projects"] = bench.MainPrj.Projects().Count();
    bench.Commands->CloseFile(false);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ModelExecute)->Unit(benchmark::kMillisecond)->Apply(bench_plant::Sizes)->Complexity();

// The part of the rebuild that reads the module's key=value text into a new
// module project.
void BM_ModuleTextLoad(benchmark::State& state)
{
    TBench& bench = Bench();
    TStringList lines;
    lines.SetText(bench.ModuleText(static_cast<int>(state.range(0))));
    TOrvPmeMainProject main;
    for (auto _ : state) {
        main.Clear();
        benchmark::DoNotOptimize(main.AddProject(lines));
    }
    state.counters["lines"] = lines.Count();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ModuleTextLoad)->Unit(benchmark::kMillisecond)->Apply(bench_plant::Sizes)->Complexity();

// The yardstick of the load: the same text split into lines, each line's
// name folded and hashed with its value. A function of its own, so that a
// profiler counts it apart from the making of the text.
[[gnu::noinline]] qsizetype SplitAndHash(const QString& text)
{
    QHash<QString, QString> values;
    for (const QStringView line : QStringView(text).split(u"\r\n", Qt::SkipEmptyParts)) {
        const qsizetype separator = line.indexOf(u'=');
        if (separator > 0)
            values.insert(line.left(separator).toString().toCaseFolded(), line.mid(separator + 1).toString());
    }
    return values.size();
}

void BM_BareSplitAndHash(benchmark::State& state)
{
    const QString& text = Bench().ModuleText(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SplitAndHash(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BareSplitAndHash)->Unit(benchmark::kMillisecond)->Apply(bench_plant::Sizes)->Complexity();

void BM_OpenDocumentWithRebuild(benchmark::State& state)
{
    TBench& bench = Bench();
    const QString& file = bench.File(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!bench.Commands->OpenDocument(file, false))
            state.SkipWithError("not opened");
        bench.Commands->CloseFile(false);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenDocumentWithRebuild)->Unit(benchmark::kMillisecond)->Apply(bench_plant::Sizes)->Complexity();

}  // namespace

BENCHMARK_MAIN();
