// The condenser and evaporator editors on a small plant, side by side in a
// real window: the screenshot is kept as a test artefact (looked at, not
// compared by pixels).
//   orv_rfg_editors_window <screenshot.png>

#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/refrigeration/rfg_cond_evap.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/modules/refrigeration/rfg_data_module.h"
#include "ui/modules/refrigeration/widgets/rfg_editor_dialog.h"

#include <QApplication>
#include <QHBoxLayout>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    RegisterRfgModel();
    PmeLibrary().InitLib(QStringLiteral(ORV_TEST_FIXTURES "/models/module_library.txt"));
    CreateDMPME();
    int status = 0;
    {
        using enum TOrvrfgComponentType;
        TOrvPmeMainProject main;
        auto* project = static_cast<TOrvrfgProject*>(
            main.NewProject(TOrvPmeProjectType::pptRefrigeration, TOrvPmeConfigNewType::pcntNone));
        auto* item = static_cast<TOrvrfgProjectItem*>(project->NewObject(rctProjet));
        item->SetTypeOfProj(TOrvProjectType::ptExistingBuilding);
        for (int side : {0, 1}) {
            item->SetRefrigerant(side, TOrvrfgTypeRefrigerant::rtrfHalocarbone);
            item->SetIDrefrigerant(side, TOrvrfgIDrefrigerant::rr404A);
        }
        TOrvrfgObject* zone = project->NewObject(rctZone);
        auto* evaporator = static_cast<TOrvrfgEvaporateur*>(project->NewObject(rctEvaporateur));
        evaporator->Link(zone, true);
        TOrvrfgObject* compressor = project->NewObject(rctCompresseur);
        compressor->Link(evaporator, true);
        auto* condenser = static_cast<TOrvrfgCondenseur*>(project->NewObject(rctCondenseur));
        compressor->Link(condenser, true);
        condenser->SetName(QStringLiteral("Toit nord"));
        condenser->SetNumberOf(2);
        condenser->SetCapacity(250000);
        condenser->SetVentilatorPower(7.5);
        condenser->SetNbOfPumps(1);
        condenser->SetPumpPower(2);
        evaporator->SetName(QStringLiteral("Chambre 1"));
        evaporator->SetNumberOf(2);
        evaporator->SetNbOfVentilators(3);
        evaporator->SetVentilatorPower(0.5);

        QWidget window;
        window.setWindowTitle(QStringLiteral("Éditeurs de réfrigération"));
        auto* row = new QHBoxLayout(&window);
        auto* condenserForm = new TfrmRfgCondenseur(&window);
        condenserForm->setWindowFlags(Qt::Widget);
        condenserForm->Prepare(*condenser, 1);
        row->addWidget(condenserForm);
        auto* evaporatorForm = new TfrmRfgEvaporateur(&window);
        evaporatorForm->setWindowFlags(Qt::Widget);
        // An evaporator without a zone's hours is not valid: its form is red.
        evaporatorForm->Prepare(*evaporator, 2);
        row->addWidget(evaporatorForm);
        window.resize(980, 620);

        status = ShowAndGrabWindow(window, screenshot);
        condenserForm->Finish();
        evaporatorForm->Finish();
    }
    FreeDMPME();
    PmeLibrary().Clear();
    UnregisterRfgModel();
    return status;
}
