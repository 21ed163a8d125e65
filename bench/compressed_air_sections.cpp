// The six sections of the compressed-air form, offscreen, on a project with
// every list filled: a full display of each section, then one edit per grid
// kind with the partial redisplay that follows it (equipment, optimal
// situation, per period, working periods, drains). Each edit has to fit in
// one frame (16 ms).
#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/compressed_air/air_audit.h"
#include "models/modules/compressed_air/cmp_equipment.h"
#include "models/modules/compressed_air/cmp_measures.h"
#include "models/modules/compressed_air/cmp_project.h"
#include "ui/modules/compressed_air/cmp_sections.h"
#include "ui/modules/compressed_air/widgets/cmp_calc_form.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace
{

// Main holds the project, and Project is a borrowed pointer to it. Construction installs the
// model, loads the library and only then creates the project; the destructor clears Main before it
// uninstalls the model and empties the library.
struct TSetup
{
    TSetup()
    {
        InstallCompressedAirModel();
        PmeLibrary().InitLib(QStringLiteral(ORV_TEST_FIXTURES "/models/module_library.txt"));
        // The cast is unchecked, so the pptCompression kind must keep yielding a TOrvCmpProject.
        Project = static_cast<TOrvCmpProject*>(
            Main.NewProject(TOrvPmeProjectType::pptCompression, TOrvPmeConfigNewType::pcntInitial));
        TOrvcmpAirAudit& audit = Project->AirAudit();
        audit.SetDischargePressure(110);
        audit.SetNominalFlow(400);
        // Average flow climbs by 10 per period from 100, so period 3 gets 130; running hours are
        // 800 throughout.
        for (int p = 0; p < TOrvcmpAirAudit::PeriodCount; ++p) {
            audit.FlowItems().GetItem(p)->SetAverageFlow(100 + 10 * p);
            audit.FlowItems().GetItem(p)->SetRunningHours(800);
        }
        // Measures 1 and 5 stay unselected, yet their lists are filled like the others, so their
        // sections have rows to show too.
        for (int m = 0; m < CmpSectionCount; ++m) {
            TOrvcmpCustomMeasure* measure = Project->Measures().GetItem(m);
            measure->SetSelected(m != 1 && m != 5);
            // Seven rows per list, with figures that differ by row: the first existing row gets 25
            // and 100, the seventh 31 and 106.
            for (int e = 0; e < 7; ++e) {
                measure->Equipments().AddItem(QStringLiteral("Existant %1").arg(e + 1), 500, 25 + e, 100 + e);
                measure->EquipmentsToKeep().AddItem(QStringLiteral("Conservé %1").arg(e + 1), 500, 20 + e,
                                                    80 + e);
            }
        }
        for (int v = 0; v < Project->Mes5()->Valves().Count(); ++v)
            Project->Mes5()->Valves().GetItem(v)->SetNumberOf(3);
        // Runs after the inputs are in place, so the benchmarks start from an executed project.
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

void BM_FullDisplay(benchmark::State& state)
{
    // Declared before the form, so the form is destroyed first, while the project it was prepared
    // with still exists.
    TSetup setup;
    TfrmCompAirCalc form;
    form.show();
    // The benchmark argument is cast straight to the enum, which relies on the sections being
    // numbered from 0 without gaps.
    const auto section = TSectionMesure(state.range(0));
    for (auto _ : state) {
        form.Prepare(setup.Project, section, false);
        // Delivers the events the display has posted, so that their cost falls inside the timed
        // iteration.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_FullDisplay)->DenseRange(0, CmpSectionCount - 1)->Unit(benchmark::kMillisecond);

// One grid edit of a section: grid, row, column and the two values typed in turn.
struct TEdit
{
    TSectionMesure Section;
    const char* Grid;
    int Row;
    int Column;
    const char* Values[2];
};

// Rows and columns count from 0. Each pair holds two different texts, so that successive edits do
// not type the same value again.
const TEdit Edits[] = {
    {TSectionMesure::Mes1, "grdExistants", 2, 1, {"30", "31"}},
    {TSectionMesure::Mes1, "grdOptimal", 2, 2, {"90", "91"}},
    {TSectionMesure::Mes1, "grdPeriodes", 4, 3, {"18", "19"}},
    {TSectionMesure::Mes5, "grdQuarts", 0, 1, {"2", "3"}},
    {TSectionMesure::Mes5, "grdPurgeurs", 1, 1, {"4", "5"}},
};

void BM_GridEdit(benchmark::State& state)
{
    TSetup setup;
    const TEdit& edit = Edits[state.range(0)];
    TfrmCompAirCalc form;
    // Preparing, showing and a first round of events happen before the loop, which leaves only the
    // edit and its redisplay in the timing.
    form.Prepare(setup.Project, edit.Section, false);
    form.show();
    QCoreApplication::processEvents();
    auto& section = static_cast<TCmpSection&>(*form.Core().Section(edit.Section));
    // The lookup is dereferenced at once, so each name in the table must belong to a grid of its
    // section.
    TCmpSectionGrid& grid = *section.Grid(QString::fromLatin1(edit.Grid));
    // One index serves the whole run. It is not a persistent index, so the edits must leave the
    // grid's rows and columns in place.
    const QModelIndex cell = grid.index(edit.Row, edit.Column);
    int turn = 0;
    for (auto _ : state) {
        // The postfix increment types the first value on even turns and the second on odd ones:
        // 30, 31, 30 and so on for the first edit.
        grid.setData(cell, QString::fromLatin1(edit.Values[turn++ % 2]), Qt::EditRole);
        QCoreApplication::processEvents();
    }
    state.SetLabel(edit.Grid);
}
// Both bounds are included, so 0 to 4 covers the five edits; a sixth entry needs a higher upper
// bound.
BENCHMARK(BM_GridEdit)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication is constructed, because that is when Qt chooses its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
