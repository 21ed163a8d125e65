// A new project made with the quick set-up on in the settings: "Nouveau"
// shows the quick-entry form over the main window; it is answered (one
// system per zone) and confirmed, and the project saved to a file holds one
// zone per category, each with its own system, in both buildings. The
// form's screenshot is kept as a test artefact (looked at, not compared by
// pixels).
//   orv_auto_fill_window <screenshot.png>

#include "document/controller/gui_root_container.h"
#include "document/core/document_ui.h"
#include "document/core/project_file_codec.h"
#include "document/core/widgets/document_ui_forms.h"
#include "document/core/xml_document_io.h"
#include "document/zones/zone_sections.h"
#include "models/modules/base/custom_project.h"
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "support/main_window_setup.h"
#include "ui/shell/data_module.h"
#include "ui/shell/main_window.h"
#include "ui/shell/window_file_commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

namespace
{

// The new refrigeration project is made without its dialog: only the
// quick-entry form is the test's.
class TMadeRefrigerationProjectUi : public TOrvQtFileCommandUi
{
public:
    using TOrvQtFileCommandUi::TOrvQtFileCommandUi;
    std::optional<TOrvNewProjectAnswer> ExecuteNewRefrigerationProject(TOrvPmeMainProject& MainPrj) override
    {
        auto* project =
            static_cast<TOrvrfgProject*>(MainPrj.NewProject(TOrvPmeProjectType::pptRefrigeration));
        project->SetName(QStringLiteral("Chambre froide"));
        return TOrvNewProjectAnswer{project, QStringLiteral("Saisie rapide"), QStringLiteral("Client")};
    }
};

// Once the form is up: answers it, keeps what the screen shows of it and
// confirms.
void AnswerTheForm(const QString& Screenshot, bool& Answered, bool& Shot)
{
    auto* form = dynamic_cast<TfrmAutoFill*>(QApplication::activeModalWidget());
    if (!form) {
        std::fprintf(stderr, "the quick-entry form did not open\n");
        return;
    }
    Answered = true;
    form->Area()->setValue(4000);
    form->WindowPercent()->setValue(25);
    form->Mode()->setCurrentIndex(2);
    form->CoolingEnabled()->setChecked(true);
    QTimer::singleShot(300, form, [form, Screenshot, &Shot] {
        QScreen* screen = form->screen();
        const QPixmap picture = screen ? screen->grabWindow(form->winId()) : form->grab();
        Shot = picture.save(Screenshot, "PNG");
        form->accept();
    });
}

// Each building of the saved document: its real zones, each naming a real
// system of its building, as many systems as zones.
bool EveryZoneHasItsSystem(const QString& File, int Zones)
{
    const std::unique_ptr<TXMLDocument> saved = LoadXMLDocumentFromFile(File, DefaultProjectFileKey());
    auto* root = saved ? saved->DocumentElementAs<TXMLVocationContainer>(u"Root") : nullptr;
    if (!root || root->VocationItem().Count() != 2)
        return false;
    for (int b = 0; b < 2; ++b) {
        TXMLVocation* building = root->VocationItem()[b];
        TXMLZoneCategoryDataContainer* categories = ZoneCategoriesOf(building);
        TXMLCVCDataContainer* systems = HvacSystemsOf(building);
        if (!categories || !systems || categories->GetZoneCount() != Zones || systems->Count() != Zones + 1)
            return false;
        for (TXMLZone* zone : categories->RealZones()) {
            TXMLCVC* system = systems->FindCVCById(zone->Get_CVC());
            if (!system || system->Get_DisplayName() != zone->Get_DisplayName() ||
                zone->Get_ZonesArea()->Get_ValueDouble() != 2000)
                return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    test_support::TMainWindowSetup setup({QStringLiteral("ui/shell/auto_fill/Vocation.xml")});
    QFile settings(setup.Path() + "orvipr.INI");
    if (!setup.Ready() || !settings.open(QIODevice::WriteOnly) ||
        settings.write("[Options]\nAutoFill=1\n") < 0)
        return test_support::Fail("fixtures not copied");
    settings.close();
    TQtDocumentUi documentUi;
    SetDocumentUi(&documentUi);

    int status = 0;
    {
        TOrvNuvApplication& controller = setup.Controller();
        TDM dataModule;
        TfrmVokPME window(controller);
        window.SetStartScreen({});
        if (!window.FormCreate())
            return test_support::Fail("the window was not created");
        window.show();
        TMadeRefrigerationProjectUi ui(dataModule);
        TOrvWindowFileCommands commands(window, controller, ui);
        window.SetProjectSession(&commands.Commands());

        bool answered = false;
        bool shot = false;
        QTimer::singleShot(1500, [&] { AnswerTheForm(screenshot, answered, shot); });
        commands.Commands().NewProject();
        const QString saved = setup.Path() + "saisie.orvipr";
        if (!answered || !shot)
            status = test_support::Fail("the quick-entry form was not answered and kept");
        else if (!controller.Project() || !controller.Project()->SaveVocationtoFile(saved, false, true, false,
                                                                                    DefaultProjectFileKey()))
            status = test_support::Fail("the new project was not saved");
        else if (!EveryZoneHasItsSystem(saved, 2))
            status = test_support::Fail("the saved project lacks a zone or its system");
        setup.EchoMessages();
        window.SetProjectSession(nullptr);
        commands.Commands().CloseFile(false);
    }
    SetDocumentUi(nullptr);
    return status;
}
