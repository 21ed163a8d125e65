// The main window's rules: conditions and rules at idle time, the freeze
// rules of a submission file and the unit set-up of the editors.
#include "document/controller/nuv_application.h"
#include "ui/controls/control_rules.h"
#include "ui/shell/freeze_rules.h"
#include "ui/shell/idle_processor.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_actions.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/main_window_rules.h"
#include "ui/shell/unit_switch.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>

// Must run before the forwarding methods below, which use the objects made here without testing
// them. The rules component comes first because the window rules keep a reference to it and the
// idle processor gets a plain pointer.
void TfrmVokPME::BuildRules()
{
    FProjectKindRules = std::make_unique<TOrvProjectKindRules>();
    TOrvMainRuleState state;
    // The three lambdas read the window's members at each evaluation, so a changed flag counts
    // without being passed on again.
    state.ProjectModified = [this] { return FProjectModified; };
    state.ModeAnalyseAllowed = [this] { return FModeAnalyseAllowed; };
    state.ModeSaisiFormulaire = [this] { return FModeSaisiFormulaire; };
    FWindowRules = std::make_unique<TOrvMainWindowRules>(*FProjectKindRules, FApp, std::move(state));
    // The rules are not made yet, so the actions are only remembered here; CreateProjectRules
    // attaches them.
    for (QAction* action : FActions->All())
        FWindowRules->RegisterControl(action);

    FIdle = std::make_unique<TOrvIdleProcessor>();
    FIdle->SetRules(FProjectKindRules.get());
    FIdle->SetIsActive([this] { return isActiveWindow(); });
    FIdle->SetShowPage([](QWidget* Control) { ShowPage(Control); });
    FIdle->SetOnException([this](const std::exception& Error) { FApp.HandleException(this, Error); });

    FFreezeRules = std::make_unique<TOrvFreezeRules>();
    QList<QWidget*> pages;
    // The sheets are found by object name, so they must already exist under pcAdmin when this
    // runs.
    for (const char* name : {"tsAdminProject", "tsAdminClient", "tsAdminPresc"})
        pages << pcAdmin->findChild<QWidget*>(QLatin1String(name));
    pages << tsIncentive << tsSubmitProject;
    FFreezeRules->SetPages(pages);
}

void TfrmVokPME::CreateDataRules()
{
    FWindowRules->CreateDataRules();
}

void TfrmVokPME::CreateProjectRules()
{
    FWindowRules->CreateProjectRules();
}

void TfrmVokPME::UpdateAccountRequiredMarks()
{
    FWindowRules->UpdateAccountRequiredMarks();
}

void TfrmVokPME::AppIdle()
{
    FIdle->AppIdle();
}

void TfrmVokPME::SetCtrlToActivate(QWidget* Control)
{
    FIdle->SetCtrlToActivate(Control);
}

void TfrmVokPME::FreezeAdminPages()
{
    FFreezeRules->FreezeAdminPages();
}

void TfrmVokPME::UnfreezeAdminPages()
{
    FFreezeRules->UnfreezeAdminPages();
}

void TfrmVokPME::UnfreezeEditPages()
{
    FFreezeRules->UnfreezeEditPages();
}

void TfrmVokPME::SetLocked(bool Value)
{
    // The main project is handed over again before the rules act, so that they work on the current
    // FMainPrj and not on one set for an earlier document.
    FFreezeRules->SetMainProject(FMainPrj.get());
    FFreezeRules->SetLocked(Value);
}

void TfrmVokPME::ApplyFreezeRules()
{
    FFreezeRules->SetMainProject(FMainPrj.get());
    FFreezeRules->ApplyFreezeRules(FApp.FileType());
}

void TfrmVokPME::SetupUnitControls()
{
    if (auto* title = findChild<QLineEdit*>(QStringLiteral("edProjectTitle")))
        title->clear();
    const QList<QWidget*> editors = RfgEditorWindows();
    SetupRfgUnitEditors(*FUnitSwitch, editors);
    FFreezeRules->ApplyEditStyle();
}

// Gives a single editor its unit set-up, which SetupUnitControls otherwise does for the whole list
// of editor windows.
void TfrmVokPME::PrepareRfgEditor(QWidget& Editor)
{
    SetupRfgUnitEditors(*FUnitSwitch, {&Editor});
    FFreezeRules->PrepareEditor(Editor);
}
