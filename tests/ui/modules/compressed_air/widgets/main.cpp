// The compressed-air page docked beside the calculation form of measure 1,
// in a real window: ticked measures with error badges, the support message,
// the air audit with its grid and the red banner. The screenshot is kept as
// a test artefact (looked at, not compared by pixels).
//   orv_cmp_page_window <screenshot.png>

#include "models/modules/compressed_air/air_audit.h"
#include "models/modules/compressed_air/cmp_measures.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/modules/compressed_air/widgets/cmp_calc_form.h"
#include "ui/modules/compressed_air/widgets/cmp_main_page.h"
#include "ui/modules/compressed_air/widgets/cmp_window_support.h"

#include <QApplication>
#include <QHBoxLayout>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    int status = 0;
    {
        TCmpWindowProject setup;
        TOrvCmpProject* project = setup.Project;
        project->Mes1()->SetSelected(true);
        project->Mes3()->SetSelected(true);
        TOrvcmpAirAudit& audit = project->AirAudit();
        audit.SetDischargePressure(110);
        audit.SetNominalFlow(200);
        for (int i = 0; i < 3; ++i) {
            audit.FlowItems().GetItem(i)->SetAverageFlow(100 + 20 * i);
            audit.FlowItems().GetItem(i)->SetRunningHours(2000);
        }

        QWidget window;
        window.setWindowTitle(QStringLiteral("Air comprimé"));
        auto* layout = new QHBoxLayout(&window);
        auto* dock = new QWidget(&window);
        layout->addWidget(dock, 2);
        RegisterCompAirPageMaker();
        TOrvModulePageSlot slot;
        slot.Create(CompAirFormCode, dock);
        auto* page = dynamic_cast<TfrmCompAirMain*>(slot.Page());
        TOrvModulePageBinding binding;
        binding.Project = project;
        binding.Dock = dock;
        BindModulePage(*page, binding);
        page->Core().SetSelectedItem(0);
        page->UpdateView();

        // The modal form, shown here inside the same window.
        TfrmCompAirCalc form(&window);
        form.setWindowFlags(Qt::Widget);
        form.Prepare(project, TSectionMesure::Mes1, false);
        layout->addWidget(&form, 3);
        window.resize(1020, 740);
        status = ShowAndGrabWindow(window, screenshot);
        layout->removeWidget(&form);
        form.setParent(nullptr);
        slot.Release();
    }
    return status;
}
