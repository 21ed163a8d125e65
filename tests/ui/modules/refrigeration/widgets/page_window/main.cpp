// The refrigeration page docked in a real window with a small plant, its
// diagram showing names, measures and figures, then its "Estimation" tab
// beside it ("_estimation" added to the name): the screenshots are kept as
// test artefacts (looked at, not compared by pixels).
//   orv_rfg_page_window <screenshot.png>

#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/refrigeration/rfg_cond_evap.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_worked_plant.h"
#include "support/shipped_data.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/modules/refrigeration/rfg_data_module.h"
#include "ui/modules/refrigeration/widgets/rfg_page_widget.h"

#include <QApplication>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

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
    // Set outside the block so that the window, the page slot and the project are destroyed before
    // the data module and the model's registration go.
    int status = 0;
    {
        using enum TOrvrfgDrawOption;
        TOrvPmeMainProject main;
        auto* project = static_cast<TOrvrfgProject*>(
            main.NewProject(TOrvPmeProjectType::pptRefrigeration, TOrvPmeConfigNewType::pcntNone));
        project->SetIsV3(false);
        project->SetDescription(QStringLiteral("Entrepôt frigorifique"));
        // The plant's objects belong to the project; the returned structure gives direct access to
        // them for naming and for ticking measures.
        const TRfgWorkedPlant plant = MakeWorkedPlant(*project);
        plant.Zone->SetName(QStringLiteral("Chambre froide"));
        plant.Evaporator->SetName(QStringLiteral("Évap. nord"));
        plant.Komps[0]->SetName(QStringLiteral("Vis 1"));
        plant.Condenser->SetName(QStringLiteral("Toit"));
        // Measures are ticked on the evaporator and on the zone, so the diagram has some to draw
        // at more than one object when doMesu is on.
        plant.Evaporator->GetMesure(TOrvrfgTypeMesure::rmVanExpElecSysDX, 0)->SetChecked(true);
        plant.Evaporator->GetMesure(TOrvrfgTypeMesure::rmCtrlEvapCharg, 0)->SetChecked(true);
        TOrvrfgMesure* lighting = plant.Zone->GetMesure(TOrvrfgTypeMesure::rmReducGainInt, 0);
        lighting->SetChecked(true);
        lighting->InputVar().Puissance = 20;
        // Names, measures and figures are switched on before the page is bound, so the first
        // drawing already has them.
        project->SetDrawOptions({doNames, doMesu, doInfo});
        project->SetDrawDXY(44);

        QWidget window;
        window.setWindowTitle(QStringLiteral("Réfrigération"));
        auto* dock = new QWidget(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(dock);
        // The maker must be registered before Create, which asks for a page by its form code.
        RegisterRefrigerationPageMaker();
        TOrvModulePageSlot slot;
        slot.Create(RefrigerationFormCode, dock);
        // The slot hands out the page as a general type; the cast gives access to Tabs, which the
        // second picture needs.
        auto* page = dynamic_cast<TProjetRefrigeration*>(slot.Page());
        TOrvModulePageBinding binding;
        binding.Project = project;
        binding.Dock = dock;
        // Gives the page its project and its dock. It has to come before the first grab, or the
        // page would have no plant to show.
        BindModulePage(*page, binding);
        window.resize(1000, 740);
        status = ShowAndGrabWindow(window, screenshot);
        // The support estimate, as its own picture ("_estimation" added to the name).
        QTabWidget* tabs = page->Tabs();
        // The tab is found by its visible text, so its position may change freely. If no tab had
        // that text, the current one would stay in front.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QStringLiteral("Estimation"))
                tabs->setCurrentIndex(i);
        QString estimation = screenshot;
        // Puts the suffix before the extension: "page.png" has 8 characters, so it goes in at 4
        // and gives "page_estimation.png". A name without .png gets it at the end.
        estimation.insert(estimation.endsWith(QStringLiteral(".png")) ? estimation.size() - 4
                                                                      : estimation.size(),
                          QStringLiteral("_estimation"));
        // Keeps the larger result, so a good second grab does not hide a positive status from the
        // first.
        status = std::max(status, ShowAndGrabWindow(window, estimation));
        // The page is released while its dock and its project both still exist.
        slot.Release();
        // Replaces the maker with an empty one, so the form code no longer leads to this page.
        RegisterModulePageMaker(RefrigerationFormCode, {});
    }
    FreeDMPME();
    UnregisterRfgModel();
    return status;
}
