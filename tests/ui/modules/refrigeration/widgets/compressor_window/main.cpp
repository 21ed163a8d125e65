// The compressor editor on a plant with two evaporators and a process
// zone, in the analysis mode, in a real window: the screenshot is kept as a
// test artefact (looked at, not compared by pixels).
//   orv_rfg_compressor_window <screenshot.png>

#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/refrigeration/rfg_cond_evap.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "support/shipped_data.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/modules/refrigeration/rfg_data_module.h"
#include "ui/modules/refrigeration/widgets/collapsible_group.h"
#include "ui/modules/refrigeration/widgets/rfg_compressor_dialog.h"

#include <QApplication>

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
    // Declared outside the block so that it outlives it. The block's end destroys the form and the
    // main project before the data module is freed and the model unregistered.
    int status = 0;
    {
        using enum TOrvrfgComponentType;
        TOrvPmeMainProject main;
        main.SetAnalysisMode(true);
        // The casts here are not checked at run time: they hold because the type asked of
        // NewProject or NewObject is the one cast to.
        auto* project = static_cast<TOrvrfgProject*>(
            main.NewProject(TOrvPmeProjectType::pptRefrigeration, TOrvPmeConfigNewType::pcntNone));
        auto* item = static_cast<TOrvrfgProjectItem*>(project->NewObject(rctProjet));
        item->SetTypeOfProj(TOrvProjectType::ptExistingBuilding);
        // Both sides get the same refrigerant, the type being set before the refrigerant itself.
        for (int side : {0, 1}) {
            item->SetRefrigerant(side, TOrvrfgTypeRefrigerant::rtrfHalocarbone);
            item->SetIDrefrigerant(side, TOrvrfgIDrefrigerant::rr404A);
        }
        item->RequisOperation().SetPeriodName(0, QStringLiteral("Jour"));
        item->RequisOperation().SetHrsSemPer(0, 60);
        item->RequisOperation().SetPeriodName(1, QStringLiteral("Nuit"));
        item->RequisOperation().SetHrsSemPer(1, 40);
        auto* zone = static_cast<TOrvrfgZone*>(project->NewObject(rctZone));
        zone->SetName(QStringLiteral("Congélation"));
        zone->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
        zone->SetNbSemFonctProcede(52);
        // The zone runs in both periods that have hours, Jour with 60 and Nuit with 40, so the
        // attribution has two periods to show.
        zone->SetPeriodeOperation(0, true);
        zone->SetPeriodeOperation(1, true);
        zone->RequisRefrig().Conditionnement = 80;
        auto* compressor = static_cast<TOrvrfgCompresseur*>(project->NewObject(rctCompresseur));
        for (const char* name : {"Tunnel 1", "Tunnel 2"}) {
            auto* evaporator = static_cast<TOrvrfgEvaporateur*>(project->NewObject(rctEvaporateur));
            evaporator->SetName(QString::fromUtf8(name));
            // Each tunnel is linked to the zone and to the compressor, which ties the compressor
            // to the zone's load. The attribution points below need that zone.
            evaporator->Link(zone, true);
            compressor->Link(evaporator, true);
        }
        auto* condenser = static_cast<TOrvrfgCondenseur*>(project->NewObject(rctCondenseur));
        condenser->SetName(QStringLiteral("Toit nord"));
        compressor->Link(condenser, true);
        compressor->SetName(QStringLiteral("Vis 1"));
        compressor->SetCompressorType(TOrvrfgCompressorType::rktVis);
        compressor->SetNumberOf(2);
        compressor->SetCapacityTR(60);
        compressor->SetPuissanceBHP(75);
        compressor->SetTempSatSuccion(-20);
        compressor->SetTempCondensation(95);
        // The arguments after the zone are the period, the row, the share in percent and the load.
        // Period 0 is split 70 + 30 and period 1 is a single row of 100, so both periods are fully
        // shared out.
        compressor->SetAttribPoint(*zone, 0, 0, 70, 60);
        compressor->SetAttribPoint(*zone, 0, 1, 30, 40);
        compressor->SetAttribPoint(*zone, 1, 0, 100, 30);
        // Runs once the plant is complete and before the form is prepared, so the form opens on a
        // calculated project.
        project->Execute();

        TfrmRfgCompresseur form;
        // The evaporator links and the attribution open.
        form.Prepare(*compressor, -1);
        form.Group(RfgGroupLinks)->SetExpanded(true);
        form.Group(RfgGroupAttribution)->SetExpanded(true);
        form.resize(1000, 760);
        status = ShowAndGrabWindow(form, screenshot);
        // Ends the editing while the compressor still exists. The form was declared after the main
        // project, so it is also destroyed before it.
        form.Finish();
    }
    FreeDMPME();
    UnregisterRfgModel();
    return status;
}
