/*
 * Switches registered number fields and whole editor windows between inch-pound and metric
 * display. Both ways of switching go through Switch, which ends the pending edit, converts the
 * fields and then the views, and informs the toggle action, the application, the module page and
 * the project; the recalculation is asked for only after that. The toggle's tag holds the system
 * on display, 1 for inch-pound and 2 for metric, and FMetric holds it for views added later.
 */
#include "ui/shell/unit_switch.h"

#include "document/controller/nuv_application.h"
#include "models/modules/base/main_project.h"
#include "ui/controls/number_edit_control.h"
#include "ui/modules/refrigeration/widgets/rfg_editor_dialog.h"
#include "ui/shell/main_window_actions.h"

#include <QAction>

TOrvUnitSwitch::TOrvUnitSwitch(TOrvMainActions& Actions, TOrvNuvApplication& App)
    : FActions(Actions), FApp(App)
{
}

void TOrvUnitSwitch::RegisterUnitControls(const QList<TOrvEditNumberControl*>& Fields,
                                          const QString& InchPound, const QString& Metric, double Factor,
                                          double Offset)
{
    if (Factor == 1)
        return;
    for (TOrvEditNumberControl* field : Fields) {
        m_LstUnitCtrl << field;
        field->SetUnitIP(InchPound);
        field->SetUnitSI(Metric);
        field->SetUnitSIConversion(Factor);
        field->SetUnitOffsetSIConversion(Offset);
        field->SetDisplaySIUnit(false);
    }
}

void TOrvUnitSwitch::AddUnitView(QObject* Owner, std::function<void(bool Metric)> Show)
{
    FViews.append({Owner, std::move(Show)});
    FViews.back().Show(FMetric);
}

void TOrvUnitSwitch::Switch(bool Metric)
{
    // Has to come first: what has been typed so far is in the old units.
    if (FOnLeave)
        FOnLeave();
    // Raised for the update only; an early return added below would leave it set.
    FApp.SetDisplayingData(true);
    for (TOrvEditNumberControl* field : m_LstUnitCtrl) {
        // Two fields read better with one decimal in metric.
        if (Metric &&
            (field->ObjectName() == u"edAugmTempSST" || field->ObjectName() == u"edCapaciteNominale"))
            field->SetDecimalsSI(1);
        field->SetDisplaySIUnit(Metric);
    }
    // A destroyed owner's entry stays in the list with a null Owner. Its callback may hold a raw
    // pointer to that owner, as the one from SetupRfgUnitEditors does, and must not run.
    for (const TUnitView& view : std::as_const(FViews))
        if (view.Owner)
            view.Show(Metric);
    QAction* toggle = FActions["ChangeUnitsACT"];
    toggle->setText(Metric ? QStringLiteral("Utiliser unités IP") : QStringLiteral("Utiliser unités SI"));
    TOrvMainActions::SetTag(toggle, Metric ? 2 : 1);
    FApp.SetUnitMode(Metric ? TOrvUnitMode::umSi : TOrvUnitMode::umIP);
    if (FOnPageUnitMode)
        FOnPageUnitMode(Metric ? 2 : 1);
    if (FMainPrj)
        FMainPrj->SetUnitesSI(Metric);
    FMetric = Metric;
    FApp.SetDisplayingData(false);
}

void TOrvUnitSwitch::SetUnitSystem(bool Metric)
{
    Switch(Metric);
    FActions[Metric ? "actUniteSI" : "actUniteIP"]->setChecked(true);
    if (FOnRecalculate)
        FOnRecalculate();
}

void TOrvUnitSwitch::SIUnitsACTExecute()
{
    // Tag 1 means inch-pound is on display, so metric is asked for; Switch then sets 2 and the
    // next call goes back.
    Switch(TOrvMainActions::Tag(FActions["ChangeUnitsACT"]) == 1);
    if (FOnRecalculate)
        FOnRecalculate();
}

int SetupRfgUnitEditors(TOrvUnitSwitch& Units, const QList<QWidget*>& Windows)
{
    int registered = 0;
    for (QWidget* window : Windows) {
        auto* editor = qobject_cast<TOrvRfgEditorDialog*>(window);
        if (!editor)
            continue;
        int rows = 0;
        // A row counts when it names this editor and a field the editor has; an editor with no
        // such row isn't added.
        for (const TOrvRfgUnitRow& row : RfgUnitRows())
            if (row.Editor == editor->objectName() && editor->Control(row.Field))
                ++rows;
        if (rows == 0)
            continue;
        registered += rows;
        Units.AddUnitView(editor, [editor](bool Metric) { editor->SetMetric(Metric); });
    }
    return registered;
}
