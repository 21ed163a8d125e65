/*
 * Connects the main window's file, import, calculation, unit and lock hooks to the command and
 * binding objects held here, and shows the dialogs those commands ask for. The constructor
 * installs the handlers, then defers the identification and submission binders until the window
 * has built its hidden pages. Command handlers and page rules check a shared flag, while the unit
 * and lock callbacks are cleared by the destructor, so the window must outlive this object.
 */
#include "ui/shell/window_file_commands.h"

#include "document/core/widgets/document_ui_forms.h"
#include "document/programme/utility_record.h"
#include "models/modules/base/main_project.h"
#include "ui/modules/refrigeration/widgets/rfg_new_project_dialog.h"
#include "ui/shell/admin_pages.h"
#include "ui/shell/admin_pages_presenter.h"
#include "ui/shell/data_module.h"
#include "ui/shell/freeze_rules.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_actions.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/ribbon_bar.h"
#include "ui/shell/unit_switch.h"
#include "ui/shell/window_import_ui.h"

#include <QAction>
#include <QApplication>

std::optional<QString> TOrvQtFileCommandUi::ExecuteOpenDialog(const TOrvOpenFileRequest& Request)
{
    QFileDialog& dialog = Request.SubmissionOnly ? FDataModule.OpenDlgVEH() : FDataModule.OpenDlgIEH();
    // Drops one leading dot: ".abc" becomes "abc", and "abc" passes unchanged.
    dialog.setDefaultSuffix(Request.DefaultExt.mid(Request.DefaultExt.startsWith(u'.') ? 1 : 0));
    const QStringList filters = FileDialogNameFilters(Request.Filter);
    dialog.setNameFilters(filters);
    // The index counts from zero, so with two filters only 0 and 1 pick one; -1 or 2 leaves the
    // choice that setNameFilters made.
    if (Request.FilterIndex >= 0 && Request.FilterIndex < filters.size())
        dialog.selectNameFilter(filters.at(Request.FilterIndex));
    dialog.selectFile(Request.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool TOrvQtFileCommandUi::ShiftHeld() const
{
    // Asks the system for the keys held right now; keyboardModifiers() would report the state as
    // of the last event received.
    return QApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
}

std::optional<TOrvNewProjectAnswer>
TOrvQtFileCommandUi::ExecuteNewRefrigerationProject(TOrvPmeMainProject& MainPrj)
{
    // Made on its first use; the one instance serves every later use.
    TdlgRfgNewProject& dialog = dlgRfgNewProject() ? *dlgRfgNewProject() : CreatedlgRfgNewProject();
    // An accepted dialog that holds no project counts as cancelled, so callers need not test the
    // answer for a null project.
    if (dialog.Affiche(MainPrj) != QDialog::Accepted || !dialog.RfgProjet())
        return std::nullopt;
    return TOrvNewProjectAnswer{dialog.RfgProjet(), dialog.Description(), dialog.Title()};
}

// Members initialise in their declared order, which matters here: FBinding takes FPort, FCommands
// takes FBinding, and FImports is given the object FImportUi owns. Reordering them in the class
// would use members not yet built.
TOrvWindowFileCommands::TOrvWindowFileCommands(TfrmVokPME& Window, TOrvNuvApplication& App,
                                               IOrvFileCommandUi& Ui)
    : FWindow(Window), FPort(Window), FBinding(App, FPort, *Window.MainProject()),
      FCommands(App, FPort, Ui, FBinding), FImportUi(std::make_unique<TOrvQtImportUi>(Ui)),
      FImports(App, FPort, *FImportUi, FBinding)
{
    // The window's commands and rules outlive this object: once it is gone
    // they do nothing.
    const auto whileAlive = [alive = FAlive](std::function<void()> Handler) {
        // Each handler holds its own share of the flag, so reading it stays valid after this
        // object is freed.
        return [alive, Handler = std::move(Handler)] {
            if (*alive)
                Handler();
        };
    };
    TOrvMainActions& actions = Window.Actions();
    actions.SetHandler("VEHOpenACT", whileAlive([this] { FCommands.OpenFile(true); }));
    actions.SetHandler("SaveProjectACT", whileAlive([this] { FCommands.SaveProject(false); }));
    actions.SetHandler("SaveAsProjectACT", whileAlive([this] { FCommands.SaveProject(true); }));
    actions.SetHandler("mnuFermer1", whileAlive([this] { FCommands.Fermer1Click(); }));
    QAction* flag = actions["mnuCalcGistol"];
    // A click on a checkable action flips its tick before the handler runs. With the tick off, the
    // click sets it, the handler clears it, and the command sets it again; without the reversal it
    // would end up off.
    actions.SetHandler("mnuCalcGistol", whileAlive([this, flag] {
                           // The command reverses the tick itself.
                           flag->setChecked(!flag->isChecked());
                           FBinding.mnuCalcGistolExecute();
                       }));
    Window.MainPageRules()->AddLeaveRule(Window.tsTechnicalData,
                                         whileAlive([this] { FBinding.CommitModulePage(); }));
    Window.MainPageRules()->AddEnterRule(Window.tsIncentive,
                                         whileAlive([this] { FBinding.CommitModulePage(); }));
    // Mode 2 means metric and every other value imperial; with no module page bound the change is
    // dropped.
    Window.UnitSwitch().SetOnPageUnitMode([this](int Mode) {
        if (IZqProject* page = FBinding.Page())
            page->SetUnitMode(Mode == 2 ? TOrvUnitsDisplayModes::TMode::udmMetric
                                        : TOrvUnitsDisplayModes::TMode::udmImperial);
    });
    Window.UnitSwitch().SetOnRecalculate([this] { FBinding.CalculerACTExecute(); });
    // A submission file locks the page too.
    Window.FreezeRules().SetOnLockTypes([this](TOrvLockTypes::TTypes Types) {
        if (IZqProject* page = FBinding.Page())
            page->SetLockTypes(Types);
    });
    Window.SetDocumentBinding(&FBinding);
    InstallImportCommands(Window, FImports, FAlive);
    // The identification tabs and the submission tab's shared controls,
    // once the window has made them.
    Window.WhenHiddenPagesBuilt([this, &Window, alive = FAlive] {
        // The pages may be built after this object has gone, and the steps below use its members.
        if (!*alive)
            return;
        TOrvAdminPagesPresenter* presenter = &Window.AdminPages()->Presenter();
        TOrvAdminBinder study;
        study.Step = TOrvAdminBinderStep::abStudyControls;
        study.Bind = [presenter](const TOrvAdminBindContext& Context) {
            presenter->BindStudyControls(Context.Study);
            presenter->BindTabDates(Context.Study, QStringLiteral("tsAdminProject"));
        };
        study.Release = [presenter] {
            presenter->UnbindTabDates(QStringLiteral("tsAdminProject"));
            presenter->BindStudyControls(nullptr);
        };
        FBinding.AddAdminBinder(std::move(study));
        TOrvAdminBinder submission;
        submission.Step = TOrvAdminBinderStep::abSubmissionControls;
        submission.Bind = [presenter](const TOrvAdminBindContext& Context) {
            // Without a Velta record the confirmation is passed as null, while the study is still
            // bound.
            presenter->BindSubmissionControls(
                Context.Study, Context.Velta ? Context.Velta->Get_InformationConfirmed() : nullptr);
        };
        // Released too: left bound, they would reach the freed document of a
        // closed file (at the latest when the window goes).
        submission.Release = [presenter] { presenter->BindSubmissionControls(nullptr, nullptr); };
        FBinding.AddAdminBinder(std::move(submission));
        Window.AttachSubmissionPages(&FBinding);
    });
    FPort.SetProjectCommandsEnabled(FCommands.HasProject());
    Window.dxRibbon1->UpdateButtons();
}

TOrvWindowFileCommands::~TOrvWindowFileCommands()
{
    *FAlive = false;
    // This body runs before the members are destroyed, so FBinding still exists while the window
    // lets go of its pointers to it. The three callbacks emptied afterwards capture this object
    // without checking the flag, so clearing them is what stops later calls.
    FWindow.SetDocumentBinding(nullptr);
    FWindow.AttachSubmissionPages(nullptr);
    FWindow.UnitSwitch().SetOnPageUnitMode({});
    FWindow.UnitSwitch().SetOnRecalculate({});
    FWindow.FreezeRules().SetOnLockTypes({});
}
