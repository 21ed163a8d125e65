// The calculation forms of the drains (measure 5) and of the storage
// (measure 6) side by side in a real window, with a few drains, reservoirs
// and the stand-alone working periods. The screenshot is kept as a test
// artefact (looked at, not compared by pixels).
//   orv_cmp_sections_window <screenshot.png>

#include "models/modules/compressed_air/cmp_equipment.h"
#include "models/modules/compressed_air/cmp_measures.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/modules/compressed_air/widgets/cmp_calc_form.h"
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
        TOrvcmpMeasure5* drains = project->Mes5();
        drains->SetSelected(true);
        for (int v = 0; v < 2; ++v) {
            drains->Valves().GetItem(v)->SetNumberOf(4 + v);
            drains->Valves().GetItem(v)->SetOperationPressure(100);
            drains->Valves().GetItem(v)->SetPurgeTime(1);
        }
        drains->EquipmentNew().SetName(QStringLiteral("Purgeurs à détection de niveau"));
        TOrvcmpMeasure6* storage = project->Mes6();
        storage->SetSelected(true);
        storage->Equipments().AddItem(QStringLiteral("Réservoir humide"), 500, 0, 0);
        storage->EquipmentsToKeep().AddItem(QStringLiteral("Réservoir sec"), 1000, 0, 0);

        QWidget window;
        window.setWindowTitle(QStringLiteral("Calculs"));
        auto* layout = new QHBoxLayout(&window);
        TfrmCompAirCalc drainForm(&window);
        drainForm.setWindowFlags(Qt::Widget);
        drainForm.Prepare(project, TSectionMesure::Mes5, false);
        TfrmCompAirCalc storageForm(&window);
        storageForm.setWindowFlags(Qt::Widget);
        storageForm.Prepare(project, TSectionMesure::Mes6, true);
        layout->addWidget(&drainForm);
        layout->addWidget(&storageForm);
        window.resize(1020, 740);
        status = ShowAndGrabWindow(window, screenshot);
        for (QWidget* form : {static_cast<QWidget*>(&drainForm), static_cast<QWidget*>(&storageForm)}) {
            layout->removeWidget(form);
            form->setParent(nullptr);
        }
    }
    return status;
}
