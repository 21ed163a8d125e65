/*
 * Carries the port's requests over to the real window. Many calls pass straight through, while the
 * others work on the window's status panels, actions, data rules or identification pages. The port
 * holds only a reference to the window and keeps no state, so each answer is read from the window
 * at the time of the call, and the window must outlive the port.
 */
#include "ui/shell/main_window_port.h"

#include "ui/controls/control_rules.h"
#include "ui/shell/admin_pages.h"
#include "ui/shell/admin_pages_presenter.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_actions.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/unit_switch.h"

#include <QAction>

namespace
{

// What an opened document enables and what closing it disables; the
// window's rules decide the save commands' use from then on.
constexpr const char* OpenedCommands[] = {"mnuFermer1", "PrescReportAct"};
constexpr const char* ClosedCommands[] = {"mnuFermer1", "SaveProjectACT"};

}  // namespace

bool TOrvMainWindowPort::ProjectModified() const
{
    return FWindow.ProjectModified();
}

void TOrvMainWindowPort::SetProjectModified(bool Value)
{
    FWindow.SetProjectModified(Value);
}

void TOrvMainWindowPort::SetStatusText(bool WithFileName, const QString& Text)
{
    FWindow.SetStatusText(WithFileName, Text);
}

void TOrvMainWindowPort::ClearStatusPanels()
{
    for (QLabel* panel : {FWindow.sbPanel0, FWindow.sbPanel1, FWindow.sbPanel2}) {
        panel->clear();
        panel->setStyleSheet(QString());
    }
    FWindow.sbPanel3->SetPath(QString());
}

void TOrvMainWindowPort::ShowSingleStatusText(const QString& Text)
{
    FWindow.ShowSingleStatusText(Text);
}

void TOrvMainWindowPort::ShowGenerationProgress(int Done, int Total)
{
    FWindow.ShowGenerationProgress(Done, Total);
}

void TOrvMainWindowPort::UpdateCaption()
{
    FWindow.UpdateCaption();
}

void TOrvMainWindowPort::SetUntitledCaption()
{
    FWindow.setWindowTitle(QStringLiteral("Sans titre"));
}

void TOrvMainWindowPort::ShowStartPanel(bool Show)
{
    FWindow.ShowStartPanel(Show);
}

// The two directions use different lists: opening leaves the save command alone, and closing
// leaves the report command as it was. Each name must exist in the action table, as the action
// found is used directly.
void TOrvMainWindowPort::SetProjectCommandsEnabled(bool Enabled)
{
    if (Enabled) {
        for (const char* name : OpenedCommands)
            FWindow.Actions()[name]->setEnabled(true);
    } else {
        for (const char* name : ClosedCommands)
            FWindow.Actions()[name]->setEnabled(false);
    }
}

void TOrvMainWindowPort::LeaveActiveControl()
{
    if (QWidget* focused = FWindow.focusWidget())
        focused->clearFocus();
}

// The unit system is read from the tag of the units command, where 2 means metric, so the port has
// no copy that could drift from it.
bool TOrvMainWindowPort::MetricUnitsShown() const
{
    return TOrvMainActions::Tag(FWindow.Actions()["ChangeUnitsACT"]) == 2;
}

void TOrvMainWindowPort::SetUnitSystem(bool Metric)
{
    FWindow.UnitSwitch().SetUnitSystem(Metric);
}

// The leading :: reaches the free function; without it the name would resolve to this member,
// which takes no argument.
void TOrvMainWindowPort::ShowFirstTabs()
{
    ::ShowFirstTabs(&FWindow);
}

QWidget* TOrvMainWindowPort::TechnicalDataDock() const
{
    return FWindow.tsTechnicalData;
}

void TOrvMainWindowPort::SetLocked(bool Locked)
{
    FWindow.SetLocked(Locked);
}

void TOrvMainWindowPort::ApplyFreezeRules()
{
    FWindow.ApplyFreezeRules();
}

void TOrvMainWindowPort::ShowCalculationRequired(bool Flag)
{
    FWindow.ShowCalculationRequired(Flag);
}

// Names are compared without regard to case, and the loop does not stop at the first match, so
// rules sharing a name are all marked. An empty name passes the first test for every rule.
void TOrvMainWindowPort::InvalidateDataRule(const QString& Name)
{
    TOrvDataRuleList& rules = FWindow.OrvProjectKindRules1().DataRules();
    for (int i = 0; i < rules.Count(); ++i)
        if (Name.isEmpty() || rules.Item(i)->Name().compare(Name, Qt::CaseInsensitive) == 0)
            rules.Item(i)->Invalidate();
}

// The identification pages may not be built yet; the required marks are then updated directly,
// without the pages' handlers.
void TOrvMainWindowPort::RunAccountChangeHandlers()
{
    if (TOrvAdminPages* pages = FWindow.AdminPages())
        pages->Presenter().RunRebuildHandlers();
    else
        FWindow.UpdateAccountRequiredMarks();
}

bool TOrvMainWindowPort::ProgrammeFlagTicked() const
{
    return FWindow.Actions()["mnuCalcGistol"]->isChecked();
}

// Setting the tick from code does not trigger the command, so its trigger handler does not run.
void TOrvMainWindowPort::SetProgrammeFlagTicked(bool Value)
{
    FWindow.Actions()["mnuCalcGistol"]->setChecked(Value);
}

void TOrvMainWindowPort::AppDataChange(void* Sender)
{
    FWindow.AppDataChange(Sender);
}

void TOrvMainWindowPort::SetModeSaisiFormulaire(bool Value)
{
    FWindow.SetModeSaisiFormulaire(Value);
}

// The same action whose tick is read and set above, given as an untyped pointer: a receiver can
// compare it with a sender to recognise the flag.
void* TOrvMainWindowPort::ProgrammeFlagSender() const
{
    return FWindow.Actions()["mnuCalcGistol"];
}
