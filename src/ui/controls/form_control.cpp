#include "ui/controls/form_control.h"

#include "ui/controls/control_rules.h"

TOrvFormControl::TOrvFormControl(QString Name) : FName(std::move(Name)) {}

TOrvFormControl::~TOrvFormControl()
{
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

void TOrvFormControl::SetControlOptions(TOrvControlOptions Value)
{
    const bool changed = Value != FOptions;
    FOptions = Value;
    if (changed || RefreshOnSameOptions())
        UpdateVisual();
}

void TOrvFormControl::SetProjectRule(TOrvProjectKindRule* Value)
{
    if (Value == FProjectRule)
        return;
    if (FProjectRule)
        FProjectRule->RemoveDependant(this);
    FProjectRule = Value;
    if (FProjectRule)
        FProjectRule->AddDependant(this);
}

void TOrvFormControl::RuleGone(TOrvProjectKindRule* Rule)
{
    if (Rule == FProjectRule)
        FProjectRule = nullptr;
}

TOrvControlOption TOrvFormControl::ResolveOwnOption()
{
    const TOrvControlOption rule =
        FProjectRule ? FProjectRule->CurrentValue() : TOrvControlOption::coUndefined;
    return ResolveControlOption(FOptions, FByAncestors, rule);
}
