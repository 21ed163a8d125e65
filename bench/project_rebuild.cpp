// Opening a project that holds the 200-zone refrigeration plant through the
// main window's file command, which rebuilds the module model from the
// document (and calculates it), next to the controller's open alone and the
// model's calculation alone, in the same run. The rebuild should add at most
// one frame (16 ms) to the open plus the calculation; the module text's load
// into the model is measured apart, for it is most of the rest.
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
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
        const QString module = Plant.Project->GetValues().Text();
        File = path + "Entrepôt.orvipr";
        Write(
            File,
            (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root><Version>2.1</Version>"
                            "<Project><Velta><CodeFormulaire><Value>205</Value></CodeFormulaire><PMEProject>"
                            "<TypeOf>10</TypeOf><ProjectData>") +
             module.toHtmlEscaped() +
             QStringLiteral("</ProjectData></PMEProject></Velta></Project><VocationItem><Index>888</Index>"
                            "<Etude><New><Value>0</Value></New></Etude></VocationItem></Root>"))
                .toUtf8());
        Binding = std::make_unique<TOrvDocumentBinding>(*App, Window, MainPrj);
        Commands = std::make_unique<TOrvFileCommands>(*App, Window, Dialogs, *Binding);
    }

    bench_plant::TPlant Plant;
    test_support::TMadeUpEdition Edition;
    QTemporaryDir Folder;
    QString File;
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
    for (auto _ : state) {
        if (!bench.App->OpenProject(bench.File, true, DefaultProjectFileKey()))
            state.SkipWithError("not opened");
        bench.App->CloseProject();
    }
}
BENCHMARK(BM_ControllerOpen)->Unit(benchmark::kMillisecond);

void BM_ModelExecute(benchmark::State& state)
{
    TBench& bench = Bench();
    bench.Commands->OpenDocument(bench.File, false);
    for (auto _ : state)
        bench.MainPrj.Execute();
    state.counters["module projects"] = bench.MainPrj.Projects().Count();
    bench.Commands->CloseFile(false);
}
BENCHMARK(BM_ModelExecute)->Unit(benchmark::kMillisecond);

// The part of the rebuild that reads the module's key=value text into a new
// module project.
void BM_ModuleTextLoad(benchmark::State& state)
{
    TBench& bench = Bench();
    TStringList lines;
    lines.SetText(bench.Plant.Project->GetValues().Text());
    TOrvPmeMainProject main;
    for (auto _ : state) {
        main.Clear();
        benchmark::DoNotOptimize(main.AddProject(lines));
    }
    state.counters["lines"] = lines.Count();
}
BENCHMARK(BM_ModuleTextLoad)->Unit(benchmark::kMillisecond);

void BM_OpenDocumentWithRebuild(benchmark::State& state)
{
    TBench& bench = Bench();
    for (auto _ : state) {
        if (!bench.Commands->OpenDocument(bench.File, false))
            state.SkipWithError("not opened");
        bench.Commands->CloseFile(false);
    }
}
BENCHMARK(BM_OpenDocumentWithRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
