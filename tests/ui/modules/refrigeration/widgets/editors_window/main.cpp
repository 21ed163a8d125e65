// The refrigeration editors on a small plant, two by two in a real window:
// the condenser and evaporator in the screenshot named, the project item
// and zone beside it ("_projet_zone" added to its name), the condenser's
// fan-speed measure ("_condenseur_mesure13"). The screenshots
// are kept as test artefacts (looked at, not compared by pixels).
//   orv_rfg_editors_window <screenshot.png>

#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/refrigeration/rfg_cond_evap.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_zone.h"
#include "support/shipped_data.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/modules/refrigeration/rfg_data_module.h"
#include "ui/modules/refrigeration/widgets/rfg_editor_dialog.h"
#include "ui/modules/refrigeration/widgets/rfg_project_dialog.h"
#include "ui/modules/refrigeration/widgets/rfg_zone_dialog.h"

#include <QApplication>
#include <QHBoxLayout>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Leaves before the model is registered, so there is nothing to undo on this path.
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    RegisterRfgModel();
    test_support::TShippedModuleData shipped;
    CreateDMPME();
    // Keeps the largest of the three grab results, so a later zero does not hide an earlier
    // positive status. It lives outside the block because the plant must be gone before the data
    // module is freed and the model unregistered.
    int status = 0;
    {
        using enum TOrvrfgComponentType;
        TOrvPmeMainProject main;
        // The casts in this block are unchecked and rely on the type passed to NewProject or
        // NewObject matching the class cast to.
        auto* project = static_cast<TOrvrfgProject*>(
            main.NewProject(TOrvPmeProjectType::pptRefrigeration, TOrvPmeConfigNewType::pcntNone));
        auto* item = static_cast<TOrvrfgProjectItem*>(project->NewObject(rctProjet));
        item->SetTypeOfProj(TOrvProjectType::ptExistingBuilding);
        for (int side : {0, 1}) {
            item->SetRefrigerant(side, TOrvrfgTypeRefrigerant::rtrfHalocarbone);
            item->SetIDrefrigerant(side, TOrvrfgIDrefrigerant::rr404A);
        }
        // Two periods get hours, but the zone below is set to run in the first one, Jour with its
        // 50 hours. The zone editor thus shows one box ticked and one that is left free.
        TOrvrfgRequisOperation& schedule = item->RequisOperation();
        schedule.SetPeriodName(0, QStringLiteral("Jour"));
        schedule.SetHrsSemPer(0, 50);
        schedule.SetPeriodName(1, QStringLiteral("Soir"));
        schedule.SetHrsSemPer(1, 30);
        auto* zone = static_cast<TOrvrfgZone*>(project->NewObject(rctZone));
        zone->SetName(QStringLiteral("Entrepôt glacé"));
        // As a warehouse the zone uses its floor, walls and traffic fields, which would be out of
        // use for a process.
        zone->SetTypeOfZone(TOrvrfgTypeZone::rtzEntrepot);
        zone->SetTemperature(-10);
        zone->SetSuperficiePlancher(5000);
        zone->SetSuperficieMurs(9000);
        zone->SetTauxAchalandage(30);
        zone->SetPeriodeOperation(0, true);
        // Wall conduction counts here because the zone is a warehouse. The three figures set here
        // add 4 + 12.5 + 1.5 = 18 to the total load.
        zone->RequisRefrig().SetConductionParois(4);
        zone->RequisRefrig().Conditionnement = 12.5;
        zone->RequisRefrig().FacteurSecurite = 1.5;
        auto* evaporator = static_cast<TOrvrfgEvaporateur*>(project->NewObject(rctEvaporateur));
        // The links form one chain: zone, evaporator, compressor, condenser. The condenser is tied
        // to the zone only through the two objects between them.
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
        // Left without a link, so that the zone's evaporator list has a second entry beside the
        // linked one.
        project->NewObject(rctEvaporateur)->SetName(QStringLiteral("Chambre 2"));

        // Two editors side by side in a window of their own, grabbed to File.
        const auto grabPair = [](TOrvRfgEditorDialog* Left, TOrvrfgObject& LeftObject, int LeftCas,
                                 TOrvRfgEditorDialog* Right, TOrvrfgObject& RightObject, int RightCas,
                                 QSize Size, const QString& File) {
            // Lives on the stack and becomes the parent of both forms, so its destructor deletes
            // them. That is why each call is given newly allocated forms and why none may be used
            // again after the call.
            QWidget window;
            window.setWindowTitle(QStringLiteral("Éditeurs de réfrigération"));
            auto* row = new QHBoxLayout(&window);
            for (TOrvRfgEditorDialog* form : {Left, Right}) {
                form->setParent(&window);
                // A dialog is a window of its own by default. Qt::Widget turns it into an ordinary
                // child, which the row can place beside the other one.
                form->setWindowFlags(Qt::Widget);
                row->addWidget(form);
            }
            // Both forms are filled before the window is sized and shown, so the picture does not
            // catch them empty.
            Left->Prepare(LeftObject, LeftCas);
            Right->Prepare(RightObject, RightCas);
            window.resize(Size);
            // The result is held back instead of returned at once, because both forms must first
            // let go of their objects.
            const int result = ShowAndGrabWindow(window, File);
            // Finish has to run before the function returns, as the forms are deleted together
            // with the window.
            Left->Finish();
            Right->Finish();
            return result;
        };
        // An evaporator without a zone's hours is not valid: its form is red.
        status = grabPair(new TfrmRfgCondenseur, *condenser, 1, new TfrmRfgEvaporateur, *evaporator, 2,
                          {980, 620}, screenshot);
        // Outside the analysis mode the refrigerants are shown as computed.
        status =
            std::max(status, grabPair(new TfrmRfgProjet, *item, 1, new TfrmRfgZone, *zone, 1, {1004, 720},
                                      ScreenshotNamed(screenshot, QStringLiteral("_projet_zone"))));
        // The condenser's fan-speed measure, with its control mode.
        status =
            std::max(status, grabPair(new TfrmRfgCondenseur, *condenser, 13000, new TfrmRfgEvaporateur,
                                      *evaporator, 1, {980, 620},
                                      ScreenshotNamed(screenshot, QStringLiteral("_condenseur_mesure13"))));
    }
    // Teardown runs in the reverse order of the setup: the data module goes first, the model's
    // registration last.
    FreeDMPME();
    UnregisterRfgModel();
    return status;
}
