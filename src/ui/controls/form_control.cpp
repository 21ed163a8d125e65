/*
 * Combines a control's own options, its ancestors' option and its rule's value into one option,
 * and repaints when the first two change. The control lists itself with its rule as a dependant
 * and must leave that list before it goes or changes rule. The look the view had at loading is
 * remembered as the normal one.
 */
#include "ui/controls/form_control.h"

#include "ui/controls/control_rules.h"

TOrvFormControl::TOrvFormControl(QString Name) : FName(std::move(Name)) {}

TOrvFormControl::~TOrvFormControl()
{
    // The rule keeps a plain pointer to this control. RemoveDependant raises when the control is
    // not listed, and an exception leaving a destructor would end the program.
    if (FProjectRule) {
        try {
            FProjectRule->RemoveDependant(this);
        } catch (...) {
            // Taken off the rule's list by hand already: nothing to leave.
        }
    }
}

void TOrvFormControl::SetOne(TOrvControlOption Option, bool Value)
{
    if (ChangeControlOption(FOptions, Option, Value))
        UpdateVisual();
}

void TOrvFormControl::SetControlOptionByAncestors(TOrvControlOption Value)
{
    if (Value == FByAncestors)
        return;
    FByAncestors = Value;
    UpdateVisual();
}

bool TOrvFormControl::StoreControlOptions(TOrvControlOptions Value)
{
    const bool changed = Value != FOptions;
    FOptions = Value;
    return changed;
}

void TOrvFormControl::SetControlOptions(TOrvControlOptions Value)
{
    // The store is the left operand, so it runs every time; RefreshOnSameOptions is asked only
    // when the set is unchanged.
    if (StoreControlOptions(Value) || RefreshOnSameOptions())
        UpdateVisual();
}

void TOrvFormControl::SetProjectRule(TOrvProjectKindRule* Value)
{
    if (Value == FProjectRule)
        return;
    // Runs before FProjectRule changes, so if it raises, the control still holds its old rule.
    if (FProjectRule)
        FProjectRule->RemoveDependant(this);
    FProjectRule = Value;
    if (FProjectRule)
        FProjectRule->AddDependant(this);
}

void TOrvFormControl::RuleGone(TOrvProjectKindRule* Rule)
{
    // A call about a former rule leaves the current one in place.
    if (Rule == FProjectRule)
        FProjectRule = nullptr;
}

TOrvControlOption TOrvFormControl::RuleValue() const
{
    // CurrentValue evaluates an invalid rule first, so this read can run rule handlers.
    return FProjectRule ? FProjectRule->CurrentValue() : TOrvControlOption::coUndefined;
}

TOrvControlOption TOrvFormControl::ResolveOwnOption() const
{
    return ResolveControlOption(FOptions, FByAncestors, RuleValue());
}

void TOrvFormControl::SetView(IOrvControlView* Value)
{
    FView = Value;
    RememberLoadedLook();
}

void TOrvFormControl::RememberLoadedLook()
{
    if (!FView)
        return;
    FLoadedBackColor = FView->CurrentBackColor();
    FLoadedFont = FView->CurrentFont();
}

void TOrvFormControl::Loaded()
{
    // Must precede UpdateVisual, or an option's colours could be remembered as the normal look.
    RememberLoadedLook();
    UpdateVisual();
}

// Fills in only what the option decides: hidden kinds touch Visible alone, the others Enabled and
// Font, so the caller supplies the rest. False means Look was left untouched.
bool TOrvFormControl::CaptionOptionLook(TOrvControlOption Option, TOrvColor NotUsedText,
                                        TOrvControlLook& Look) const
{
    using enum TOrvControlOption;
    switch (Option) {
    case coNormal:
        Look.Enabled = true;
        Look.Font = FLoadedFont;
        return true;
    case coFreezed:
        Look.Enabled = true;
        Look.Font = TOrvFont{clInactiveCaption, {}};
        return true;
    case coNotUsed:
        Look.Enabled = false;
        Look.Font = TOrvFont{NotUsedText, {}};
        return true;
    case coPrescribed:
    case coComputed:
        Look.Enabled = true;
        Look.Font = TOrvFont{clHotLight, {}};
        return true;
    case coInexistant:
    case coDeleted:
    case coHidden:
        Look.Visible = false;
        return true;
    default:
        return false;
    }
}
