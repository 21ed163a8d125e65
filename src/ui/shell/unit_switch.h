#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class TOrvEditNumberControl;
class TOrvMainActions;
class TOrvNuvApplication;
class TOrvPmeMainProject;

// The main window's switch between metric and inch-pound display of its
// unit-bearing fields. It changes what is shown only: no stored value is
// written, so a switch never marks the project modified.
class TOrvUnitSwitch
{
public:
    TOrvUnitSwitch(TOrvMainActions& Actions, TOrvNuvApplication& App);

    // Fields whose factor is 1 have nothing to convert and are left out.
    void RegisterUnitControls(const QList<TOrvEditNumberControl*>& Fields, const QString& InchPound,
                              const QString& Metric, double Factor, double Offset);
    const QList<TOrvEditNumberControl*>& UnitControls() const { return m_LstUnitCtrl; }
    void Clear() { m_LstUnitCtrl.clear(); }
    // A window that converts unit fields of its own (an editor): shown in
    // the present unit system now and told every switch while it exists.
    void AddUnitView(QObject* Owner, std::function<void(bool Metric)> Show);
    int UnitViewCount() const { return int(FViews.size()); }

    void SetMainProject(TOrvPmeMainProject* Project) { FMainPrj = Project; }
    // The module page's unit mode (1 inch-pound, 2 metric) and the
    // recalculation that follows a switch; none until a page exists.
    void SetOnPageUnitMode(std::function<void(int)> Handler) { FOnPageUnitMode = std::move(Handler); }
    void SetOnRecalculate(std::function<void()> Handler) { FOnRecalculate = std::move(Handler); }
    // Finishes the edit of the field being typed in, before a switch.
    void SetOnLeaveActiveControl(std::function<void()> Handler) { FOnLeave = std::move(Handler); }

    void SetUnitSystem(bool Metric);
    // The toggle: metric exactly when the toggle's tag is 1.
    void SIUnitsACTExecute();
    bool Metric() const { return FMetric; }

private:
    void Switch(bool Metric);

    TOrvMainActions& FActions;
    TOrvNuvApplication& FApp;
    TOrvPmeMainProject* FMainPrj = nullptr;
    QList<TOrvEditNumberControl*> m_LstUnitCtrl;
    struct TUnitView
    {
        QPointer<QObject> Owner;
        std::function<void(bool)> Show;
    };
    QList<TUnitView> FViews;
    std::function<void(int)> FOnPageUnitMode;
    std::function<void()> FOnRecalculate;
    std::function<void()> FOnLeave;
    bool FMetric = false;
};

// The refrigeration editors among Windows join the switch as unit views,
// each with the unit rows its fields carry; the number of rows registered.
int SetupRfgUnitEditors(TOrvUnitSwitch& Units, const QList<QWidget*>& Windows);
