// The main window after opening a small refrigeration project: the project
// pages shown, a stand-in module page docked in "Données techniques". Its
// screenshot is kept as a test artefact (looked at, not compared by pixels).
//   orv_project_window <screenshot.png>

#include "document/building/vocation.h"
#include "document/controller/nuv_application.h"
#include "document/core/project_file_codec.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "framework/app/scripted_dialog_backend.h"
#include "framework/localization/velta_localizer.h"
#include "models/modules/base/custom_project.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "support/every_list_controller.h"
#include "support/made_up_edition.h"
#include "ui/controls/control_layer.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/modules/widgets/recording_module_page.h"
#include "ui/shell/data_module.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/window_file_commands.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>

#include <cstdio>

namespace
{

// A stand-in for the refrigeration page: it shows the name of the module
// project it was given.
class TNamedModulePage : public TOrvRecordingModulePage
{
public:
    explicit TNamedModulePage(QWidget* Parent) : TOrvRecordingModulePage(nullptr, Parent)
    {
        auto* layout = new QVBoxLayout(this);
        FName = new QLabel(this);
        FName->setObjectName(QStringLiteral("lbModuleName"));
        layout->addWidget(FName);
        layout->addStretch();
    }
    void SetPMEProjet(TOrvPmeCustomProject* Value) override
    {
        TOrvRecordingModulePage::SetPMEProjet(Value);
        FName->setText(QStringLiteral("Projet de réfrigération : ") + (Value ? Value->Name() : QString()));
    }

private:
    QLabel* FName = nullptr;
};

bool Copy(const QString& From, const QString& To)
{
    QFile::remove(To);
    return QFile::copy(From, To);
}

int Fail(const char* Why)
{
    std::fprintf(stderr, "%s\n", Why);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir folder;
    const QString path = folder.path() + u'/';
    const QString fixtures = QStringLiteral(ORV_TEST_FIXTURES);
    if (!Copy(fixtures + "/controller/project/Vocation.xml", path + "Vocation.xml") ||
        !Copy(fixtures + "/controller/project/Hints.xml", path + "Hints.xml") ||
        !Copy(fixtures + "/models/module_library.txt", path + "PMELib.txt") ||
        !Copy(fixtures + "/ui/shell/Entrepot.orvipr", path + "Entrepot.orvipr"))
        return Fail("fixtures not copied");

    RegisterDocumentCaptions(VeltaLocalizer());
    InstallProgrammeClasses();
    InstallZoneClasses();
    InstallControlLayer();
    RegisterRfgModel();
    test_support::TMadeUpEdition edition;
    SetProjectFileEdition(&edition);
    // Messages are kept, not shown: the window must not wait for a click.
    TScriptedDialogBackend dialogs;
    SetKestoDialogBackend(&dialogs);
    TOrvModulePageMakerScope page(205, [](QWidget* Parent) -> std::unique_ptr<IZqProject> {
        return std::make_unique<TNamedModulePage>(Parent);
    });

    int status = 0;
    {
        SetNuvApplication(std::make_unique<TEveryListController>(TOrvNuvEnvironment{path, {}, "orvipr.INI"}));
        TOrvNuvApplication& controller = *NuvApplication();
        TDM dataModule;
        TfrmVokPME window(controller);
        // The picture is of the window alone, not of the start screen over it.
        window.SetStartScreen({});
        if (!window.FormCreate())
            return Fail("the window was not created");
        TOrvQtFileCommandUi ui(dataModule);
        {
            TOrvWindowFileCommands commands(window, controller, ui);
            window.SetProjectSession(&commands.Commands());
            commands.Commands().OpenFileByName(path + "Entrepot.orvipr");
            window.MainPageRules()->ShowTab(window.tsTechnicalData);
            const auto* name = window.tsTechnicalData->findChild<QLabel*>(QStringLiteral("lbModuleName"));
            if (!commands.Commands().HasProject() || !name ||
                !name->text().endsWith(QStringLiteral("Entrepôt nord")))
                status = Fail("the project's page is not docked");
            for (const TKestoTaskDialog& shown : dialogs.Shown())
                std::fprintf(stderr, "message: %s\n", qPrintable(shown.Instruction + shown.Content));
            if (status == 0)
                status = ShowAndGrabWindow(window, screenshot);
            window.SetProjectSession(nullptr);
            commands.Commands().CloseFile(false);
        }
    }
    FreeNuvApplication();
    SetKestoDialogBackend(nullptr);
    SetProjectFileEdition(nullptr);
    UnregisterRfgModel();
    return status;
}
