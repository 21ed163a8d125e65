// The main window after opening a small refrigeration project: the project
// pages shown, a stand-in module page docked in "Données techniques". Its
// screenshot is kept as a test artefact (looked at, not compared by pixels).
//   orv_project_window <screenshot.png>

#include "document/controller/nuv_application.h"
#include "document/core/project_file_codec.h"
#include "models/modules/base/custom_project.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "support/main_window_setup.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/modules/widgets/recording_module_page.h"
#include "ui/shell/data_module.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/window_file_commands.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>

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

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    test_support::TMainWindowSetup setup({QStringLiteral("ui/shell/Entrepot.orvipr")});
    if (!setup.Ready())
        return test_support::Fail("fixtures not copied");
    const QString path = setup.Path();
    TOrvModulePageMakerScope page(205, [](QWidget* Parent) -> std::unique_ptr<IZqProject> {
        return std::make_unique<TNamedModulePage>(Parent);
    });

    int status = 0;
    {
        TOrvNuvApplication& controller = setup.Controller();
        TDM dataModule;
        TfrmVokPME window(controller);
        // The picture is of the window alone, not of the start screen over it.
        window.SetStartScreen({});
        if (!window.FormCreate())
            return test_support::Fail("the window was not created");
        TOrvQtFileCommandUi ui(dataModule);
        {
            TOrvWindowFileCommands commands(window, controller, ui);
            window.SetProjectSession(&commands.Commands());
            commands.Commands().OpenFileByName(path + "Entrepot.orvipr");
            window.MainPageRules()->ShowTab(window.tsTechnicalData);
            const auto* name = window.tsTechnicalData->findChild<QLabel*>(QStringLiteral("lbModuleName"));
            if (!commands.Commands().HasProject() || !name ||
                !name->text().endsWith(QStringLiteral("Entrepôt nord")))
                status = test_support::Fail("the project's page is not docked");
            setup.EchoMessages();
            if (status == 0)
                status = ShowAndGrabWindow(window, screenshot);
            window.SetProjectSession(nullptr);
            commands.Commands().CloseFile(false);
        }
    }
    return status;
}
