#pragma once

#include "ui/controls/control_interfaces.h"
#include "ui/controls/control_options.h"

#include <QString>

// The options, ancestors' option, project-kind rule and widget of every
// control of the layer; the value controls add their node. A derived
// control says how it refreshes and whether a set of options given again
// refreshes it.
class TOrvFormControl : public IOrvFormCtrl
{
public:
    explicit TOrvFormControl(QString Name = {});
    ~TOrvFormControl() override;
    TOrvFormControl(const TOrvFormControl&) = delete;
    TOrvFormControl& operator=(const TOrvFormControl&) = delete;

    QString ObjectName() const override { return FName; }
    void SetObjectName(const QString& Value) { FName = Value; }

    TOrvControlOption GetControlOptionByAncestors() const override { return FByAncestors; }
    bool GetControlOptionComputed() const override { return Has(TOrvControlOption::coComputed); }
    bool GetControlOptionFreezed() const override { return Has(TOrvControlOption::coFreezed); }
    bool GetControlOptionHidden() const override { return Has(TOrvControlOption::coHidden); }
    bool GetControlOptionInexistant() const override { return Has(TOrvControlOption::coInexistant); }
    bool GetControlOptionNotUsed() const override { return Has(TOrvControlOption::coNotUsed); }
    bool GetControlOptionPrescribed() const override { return Has(TOrvControlOption::coPrescribed); }
    TOrvControlOptions GetControlOptions() const override { return FOptions; }
    TOrvProjectKindRule* GetProjectRule() const override { return FProjectRule; }
    // Refreshes only when the value differs.
    void SetControlOptionByAncestors(TOrvControlOption Value) override;
    // The single-option setters refresh only when the set changed.
    void SetControlOptionComputed(bool Value) override { SetOne(TOrvControlOption::coComputed, Value); }
    void SetControlOptionFreezed(bool Value) override { SetOne(TOrvControlOption::coFreezed, Value); }
    void SetControlOptionHidden(bool Value) override { SetOne(TOrvControlOption::coHidden, Value); }
    void SetControlOptionInexistant(bool Value) override { SetOne(TOrvControlOption::coInexistant, Value); }
    void SetControlOptionNotUsed(bool Value) override { SetOne(TOrvControlOption::coNotUsed, Value); }
    void SetControlOptionPrescribed(bool Value) override { SetOne(TOrvControlOption::coPrescribed, Value); }
    // Stores the set; refreshes when it changed, or always when the control
    // says so (RefreshOnSameOptions).
    void SetControlOptions(TOrvControlOptions Value) override;
    // Leaves the old rule's dependants and joins the new one's; no refresh.
    void SetProjectRule(TOrvProjectKindRule* Value) override;
    void RuleGone(TOrvProjectKindRule* Rule) override;

    IOrvControlView* View() const { return FView; }
    // The widget; its present colours become the loaded ones.
    void SetView(IOrvControlView* Value);
    // Loaded from its form: the colours are taken again from the widget,
    // then a refresh.
    virtual void Loaded();

protected:
    virtual bool RefreshOnSameOptions() const { return false; }
    // Stores the set; true when it changed.
    bool StoreControlOptions(TOrvControlOptions Value);
    // The value of the control's rule, coUndefined without one.
    TOrvControlOption RuleValue() const;
    // The option to show from the control's own options, its ancestors'
    // option and its rule's value.
    TOrvControlOption ResolveOwnOption() const;
    // The colours and font style the widget had when created or loaded.
    TOrvColor LoadedBackColor() const { return FLoadedBackColor; }
    const TOrvFont& LoadedFont() const { return FLoadedFont; }
    void RememberLoadedLook();
    // The look shared by captions and containers: normal keeps the loaded
    // font; frozen greys the text; not used also disables, its text in
    // NotUsedText; prescribed and computed colour it; inexistant, deleted
    // and hidden hide. False, Look untouched, for an option that changes
    // nothing.
    bool CaptionOptionLook(TOrvControlOption Option, TOrvColor NotUsedText, TOrvControlLook& Look) const;

private:
    bool Has(TOrvControlOption Option) const { return FOptions.Contains(Option); }
    void SetOne(TOrvControlOption Option, bool Value);

    QString FName;
    TOrvControlOptions FOptions;
    TOrvControlOption FByAncestors = TOrvControlOption::coUndefined;
    TOrvProjectKindRule* FProjectRule = nullptr;
    IOrvControlView* FView = nullptr;
    TOrvColor FLoadedBackColor = clWindow;
    TOrvFont FLoadedFont;
};
