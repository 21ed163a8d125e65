// The main window on a small refrigeration project: the support estimate,
// the validation of the application and the submission file written from a
// copy and opened again. The screenshot of the submission file's validation
// tab is kept as a test artefact (looked at, not compared by pixels).
//   orv_submission_window <screenshot.png>

#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/core/project_file_codec.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "support/main_window_setup.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/modules/widgets/recording_module_page.h"
#include "ui/shell/data_module.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_actions.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/submission_tab.h"
#include "ui/shell/support_tab.h"
#include "ui/shell/window_file_commands.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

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
        return std::make_unique<TOrvRecordingModulePage>(nullptr, Parent);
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
            if (!commands.Commands().HasProject())
                status = test_support::Fail("the project did not open");

            // The estimate: a refrigeration file is shown in form mode, whose
            // grids stay empty; the totals show while the tab is shown.
            window.pcMain->setTabVisible(window.pcMain->indexOf(window.tsIncentive), true);
            window.MainPageRules()->ShowTab(window.tsIncentive);
            TOrvSupportTab& support = window.SupportTab();
            const int modules = support.AutoGrid().RecordCount() + support.OtherGrid().RecordCount();
            if (status == 0 && (modules != (window.ModeSaisiFormulaire() ? 0 : 1) ||
                                support.AutoGrid().Footer().value(0) != u"TOTAL:"))
                status = test_support::Fail(QStringLiteral("the estimate shows %1 modules").arg(modules));

            // The validation: the fixture's administrative data are missing.
            window.Actions().Find(QStringLiteral("SubmitProjectACT"))->trigger();
            TOrvSubmissionTab& tab = window.SubmissionTab();
            if (status == 0 && (window.pcMain->currentWidget() != window.tsSubmitProject ||
                                tab.tvValidation->topLevelItemCount() == 0 ||
                                !tab.lbValidationStatus->text().startsWith(u"Projet non valide. ")))
                status =
                    test_support::Fail("the validation tree is not shown: " + tab.lbValidationStatus->text());
            // The submission file, written from a copy, opens frozen.
            const QString submission = path + "entrepot.orvvpr";
            QString proposed;
            tab.SetChooseFile([&](const QString& Proposed) {
                proposed = Proposed;
                return submission;
            });
            tab.CreateSubmissionFile();
            if (status == 0 && (proposed != path + "entrepot" || controller.Project()->IsProjectValidated()))
                status = test_support::Fail("the submission was not written from a copy: " + proposed);
            {
                TGUIRootContainer written(submission, false, DefaultProjectFileKey(), true);
                if (status == 0 && !written.IsProjectValidated())
                    status = test_support::Fail("the submission file is not marked validated");
            }
            // Opened again, the submission file shows as one.
            window.SetProjectModified(false);
            commands.Commands().CloseFile(false);
            commands.Commands().OpenFileByName(submission);
            window.Actions().Find(QStringLiteral("SubmitProjectACT"))->trigger();
            if (status == 0 && (controller.FileType() != TOrvFileType::ftValidated ||
                                tab.lbValidationStatus->text() != u"Fichier soumission." ||
                                tab.btnSaveValidatedProject->isEnabled()))
                status = test_support::Fail("the submission file is not shown as one: " +
                                            tab.lbValidationStatus->text());
            // Its identification cannot be edited.
            for (const char* name : {"edProjectTitle", "edClientName", "edClientNEQNumber"}) {
                const auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(name));
                if (status == 0 && (!edit || (edit->isEnabled() && !edit->isReadOnly())))
                    status = test_support::Fail(QStringLiteral("%1 can be edited in a submission file")
                                                    .arg(QString::fromLatin1(name)));
            }
            // Shown last: closing the window closes its project.
            if (status == 0)
                status = ShowAndGrabWindow(window, screenshot);
            setup.EchoMessages();
            window.SetProjectSession(nullptr);
            commands.Commands().CloseFile(false);
        }
    }
    return status;
}
