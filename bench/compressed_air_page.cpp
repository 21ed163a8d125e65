// The compressed-air page and its calculation form, offscreen, on a project
// with every measure it allows ticked (1, 3, 4 and 5), ten audit periods and
// ten items in each equipment list: a tick clicked in the list (recalculation,
// notes, support), an audit cell edited in the form (recalculation, redisplay,
// error list) and the form opened to its first show. A click or an edit has
// to fit in one frame (16 ms); the form has to open under 100 ms.
#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/compressed_air/air_audit.h"
#include "models/modules/compressed_air/cmp_equipment.h"
#include "models/modules/compressed_air/cmp_measures.h"
#include "models/modules/compressed_air/cmp_project.h"
#include "ui/modules/compressed_air/widgets/cmp_calc_form.h"
#include "ui/modules/compressed_air/widgets/cmp_main_page.h"

#include <QApplication>
#include <QListView>

#include "widget_bench_main.h"

#include <benchmark/benchmark.h>

namespace
{

// Prepares a calculated project with its measures selected, then times three uses of the screens
// over it: a click in the page's list, an edit in the form's audit table, and the opening of the
// form. Each benchmark builds its own project before its loop. Pending events are processed inside
// every pass, so the repaints and other queued work that an action causes count towards its time.
constexpr int kEquipments = 10;

struct TSetup
{
    TSetup()
    {
        // The model is installed before the project is created; the destructor clears Main before
        // uninstalling it, so the project goes while its model is still in place.
        InstallCompressedAirModel();
        PmeLibrary().InitLib(QStringLiteral(ORV_TEST_FIXTURES "/models/module_library.txt"));
        Project = static_cast<TOrvCmpProject*>(
            Main.NewProject(TOrvPmeProjectType::pptCompression, TOrvPmeConfigNewType::pcntInitial));
        TOrvcmpAirAudit& audit = Project->AirAudit();
        audit.SetDischargePressure(110);
        audit.SetNominalFlow(400);
        for (int p = 0; p < TOrvcmpAirAudit::PeriodCount; ++p) {
            // The flows rise by 10 from one period to the next, from 100 to 190 over ten periods,
            // so the periods are not all alike.
            audit.FlowItems().GetItem(p)->SetAverageFlow(100 + 10 * p);
            audit.FlowItems().GetItem(p)->SetRunningHours(800);
        }
        // The casts to the common base let one braced list hold measures of different classes.
        for (TOrvcmpCustomMeasure* measure :
             {static_cast<TOrvcmpCustomMeasure*>(Project->Mes1()), static_cast<TOrvcmpCustomMeasure*>(Project->Mes3()),
              static_cast<TOrvcmpCustomMeasure*>(Project->Mes4()), static_cast<TOrvcmpCustomMeasure*>(Project->Mes5())}) {
            measure->SetSelected(true);
            for (int e = 0; e < kEquipments; ++e) {
                measure->Equipments().AddItem(QStringLiteral("Existant %1").arg(e + 1), 50, 25 + e, 100 + e);
                measure->EquipmentsToKeep().AddItem(QStringLiteral("Conservé %1").arg(e + 1), 50, 20 + e, 80 + e);
            }
        }
        // Calculated once here, so the timed actions start from a project that already has
        // results.
        Project->Execute();
    }
    ~TSetup()
    {
        Main.Clear();
        UninstallCompressedAirModel();
        PmeLibrary().Clear();
    }
    TOrvPmeMainProject Main;
    TOrvCmpProject* Project = nullptr;
};

void BM_CheckClick(benchmark::State& state)
{
    TSetup setup;
    QWidget window;
    RegisterCompAirPageMaker();
    TOrvModulePageSlot slot;
    slot.Create(CompAirFormCode, &window);
    auto* page = dynamic_cast<TfrmCompAirMain*>(slot.Page());
    TOrvModulePageBinding binding;
    binding.Project = setup.Project;
    binding.Dock = &window;
    BindModulePage(*page, binding);
    window.resize(700, 700);
    window.show();
    QListView* list = page->MeasureList();
    // The rectangle is taken after the window is shown, when the list has its layout, and it is
    // reused for every click on the fifth row.
    const TCmpItemAreas areas = CmpItemAreas(list->visualRect(list->model()->index(4, 0)), false);
    for (auto _ : state) {
        page->ItemClicked(4, areas.Check.center());
        QCoreApplication::processEvents();
    }
    // The page is released while its parent window and the project it is bound to still exist.
    slot.Release();
}
BENCHMARK(BM_CheckClick)->Unit(benchmark::kMillisecond);

void BM_AuditCellEdit(benchmark::State& state)
{
    TSetup setup;
    TfrmCompAirCalc form;
    form.Prepare(setup.Project, TSectionMesure::Mes1, false);
    form.show();
    // The first show is finished here, so the loop measures edits alone.
    QCoreApplication::processEvents();
    TCmpAirAuditModel& model = form.Core().AuditModel();
    const QModelIndex cell = model.index(0, TCmpAirAuditModel::PeriodColumn + 3);
    int value = 0;
    for (auto _ : state) {
        // The value alternates between 130 and 131, so each edit differs from the previous one and
        // cannot pass for an unchanged cell.
        model.setData(cell, QString::number(130 + (value++ % 2)), Qt::EditRole);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_AuditCellEdit)->Unit(benchmark::kMillisecond);

void BM_OpenForm(benchmark::State& state)
{
    TSetup setup;
    for (auto _ : state) {
        // The form lives for one pass only, so its construction and destruction are both part of
        // the measure.
        TfrmCompAirCalc form;
        form.Prepare(setup.Project, TSectionMesure::Mes1, false);
        form.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenForm)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
