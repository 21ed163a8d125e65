/*
 * Decides which option each rule gives its controls, from cached conditions and the open project.
 * A condition computes its value once and keeps it until it is invalidated; an expression combines
 * conditions, a handler and the project's kinds; a rule takes the option of the last expression
 * that holds, else its default, and tells its dependants when the option changes. Data rules work
 * in a similar way on a QVariant and raise a change event. TOrvProjectKindRules::Evaluate drives a
 * whole pass, with data rules before option rules.
 */
#include "ui/controls/control_rules.h"

#include "document/core/control_parameters.h"
#include "framework/base/orv_exception.h"

#include <algorithm>

namespace
{

[[noreturn]] void RaiseNoMode()
{
    throw EOrvException(QStringLiteral("Pas de mode pour la liste de conditions"));
}

bool DocumentOpen()
{
    return NuvControlParameters().XMLProjet() != nullptr;
}

}  // namespace

// --- TOrvCondition

TOrvCondition::TOrvCondition(QString Name, TOrvConditionEvaluateEvent OnEvaluate)
    : FName(std::move(Name)), FOnEvaluate(std::move(OnEvaluate))
{
}

// Computed on the first read and then served from the cache until Invalidate.
bool TOrvCondition::Value()
{
    if (FCalculated)
        return FValue;
    // The handler starts from the previous value, so one that leaves its argument alone keeps that
    // value. Without a handler the stored value simply becomes the calculated one.
    bool value = FValue;
    if (FOnEvaluate)
        FOnEvaluate(this, value);
    FValue = value;
    FCalculated = true;
    return FValue;
}

// Marks the value as calculated, so the handler is not asked again until the next invalidation.
void TOrvCondition::SetValue(bool Value)
{
    FValue = Value;
    FCalculated = true;
}

// --- TOrvConditionList

TOrvCondition* TOrvConditionList::New()
{
    return New(QString(), TOrvCondition::TOrvConditionEvaluateEvent());
}

TOrvCondition* TOrvConditionList::New(const QString& Name,
                                      TOrvCondition::TOrvConditionEvaluateEvent OnEvaluate)
{
    auto condition = std::make_unique<TOrvCondition>(Name, std::move(OnEvaluate));
    // Taken before the move, which leaves the unique_ptr empty. FItems holds plain pointers, while
    // FOwned keeps the conditions alive.
    TOrvCondition* result = condition.get();
    // What a list makes it keeps, owning list or not: nothing else could.
    FOwned.push_back(std::move(condition));
    FItems.push_back(result);
    return result;
}

// Also enters the condition in the list of each control that has one, so that invalidating that
// control's list makes the condition compute again. Controls without conditions are passed over
// silently.
TOrvCondition* TOrvConditionList::New(const QString& Name, std::span<IOrvObject* const> Controls,
                                      TOrvCondition::TOrvConditionEvaluateEvent OnEvaluate)
{
    TOrvCondition* condition = New(Name, std::move(OnEvaluate));
    for (IOrvObject* control : Controls)
        if (auto* withConditions = dynamic_cast<IOrvConditionsCtrl*>(control))
            if (TOrvListOfConditions* list = withConditions->GetConditions())
                list->Add(condition);
    return condition;
}

void TOrvConditionList::Add(TOrvCondition* Condition)
{
    if (FOwnsObjects)
        throw EOrvException(QStringLiteral("Une liste propriétaire ne reçoit que ses propres conditions"));
    FItems.push_back(Condition);
}

// Ignores case and returns the first match in the order of the list; an unknown name raises, so
// the result needs no null check.
TOrvCondition* TOrvConditionList::ByName(const QString& Name) const
{
    for (TOrvCondition* condition : FItems)
        if (QString::compare(condition->Name(), Name, Qt::CaseInsensitive) == 0)
            return condition;
    throw EOrvException(QStringLiteral("Conditions inexistantes : ") + Name);
}

void TOrvConditionList::Invalidate()
{
    FCalculated = false;
    // An owning list holds only conditions it made, so it may reset them. Any other list drops
    // just its own result and leaves shared conditions as they are.
    if (FOwnsObjects)
        for (TOrvCondition* condition : FItems)
            condition->Invalidate();
}

bool TOrvConditionList::Value()
{
    if (FCalculated || FItems.empty())
        return FValue;
    // A single condition gives its value directly, so the mode matters only from two conditions
    // up.
    bool value = FItems.front()->Value();
    if (FItems.size() >= 2) {
        if (FMode != TOrvConditionListMode::clmOr && FMode != TOrvConditionListMode::clmAnd)
            RaiseNoMode();
        // The value that settles the result early: true for clmOr, false for clmAnd. With clmAnd
        // and true, false, true, the loop returns false at the second condition and does not ask
        // the third.
        const bool decisive = FMode == TOrvConditionListMode::clmOr;
        for (size_t i = 0; i < FItems.size(); ++i) {
            value = i == 0 ? value : FItems[i]->Value();
            if (value == decisive)
                return value;
        }
    }
    FValue = value;
    FCalculated = true;
    return FValue;
}

// --- TOrvListOfConditions

bool TOrvListOfConditions::Remove(TOrvCondition* Condition)
{
    const auto found = std::find(FItems.begin(), FItems.end(), Condition);
    if (found == FItems.end())
        return false;
    FItems.erase(found);
    return true;
}

void TOrvListOfConditions::Invalidate()
{
    for (TOrvCondition* condition : FItems)
        condition->Invalidate();
}

// --- TOrvProjectKindRuleExpression

TOrvProjectKindRuleExpression::TOrvProjectKindRuleExpression(TOrvProjectKindRules* Control,
                                                             TOrvProjectKindRule* Rule)
    : FControl(Control), FRule(Rule)
{
}

void TOrvProjectKindRuleExpression::SetConditions(std::span<TOrvCondition* const> Conditions,
                                                  std::span<const bool> Inverts)
{
    // IsTrue reads both arrays with the same index, so they must have equal lengths. The check
    // comes before the copies, so a mismatch leaves the stored pairs as they were.
    if (Conditions.size() != Inverts.size())
        throw EOrvException(QStringLiteral("Arrays not the same size"));
    FConditions.assign(Conditions.begin(), Conditions.end());
    FInverts.assign(Inverts.begin(), Inverts.end());
}

void TOrvProjectKindRuleExpression::SetConditionsAndMode(TOrvConditionListMode Mode,
                                                         std::span<TOrvCondition* const> Conditions,
                                                         std::span<const bool> Inverts)
{
    FMode = Mode;
    SetConditions(Conditions, Inverts);
}

bool TOrvProjectKindRuleExpression::IsTrue()
{
    // The inequality applies the inversion: a true condition with its invert flag set gives true
    // != true, which is false.
    const auto term = [this](size_t i) { return FConditions[i]->Value() != FInverts[i]; };
    // An expression without conditions starts as true, leaving the decision to the handler and the
    // project checks below.
    bool isTrue = true;
    if (!FConditions.empty()) {
        isTrue = term(0);
        if (FConditions.size() >= 2) {
            if (FMode == TOrvConditionListMode::clmOr) {
                for (size_t i = 1; i < FConditions.size(); ++i) {
                    const bool next = term(i);
                    isTrue = isTrue || next;
                    // Stops at the first term that settles the result, so the conditions after it
                    // are not evaluated.
                    if (isTrue)
                        break;
                }
            } else if (FMode == TOrvConditionListMode::clmAnd) {
                for (size_t i = 1; i < FConditions.size(); ++i) {
                    const bool next = term(i);
                    isTrue = isTrue && next;
                    if (!isTrue)
                        break;
                }
            } else {
                RaiseNoMode();
            }
        }
    }
    // Runs after the conditions and before the project checks, so those checks still apply
    // whatever the handler decides.
    if (FOnEvaluate)
        FOnEvaluate(FControl, FRule, this, isTrue);
    const TOrvNuvControlParameters& parameters = NuvControlParameters();
    // The project kind, the building kind and the engine must each be in their set; an empty set
    // therefore keeps the expression from holding.
    return isTrue && FProjectKind.contains(parameters.ProjectKind()) &&
           FBuildingKinds.contains(parameters.BuildingKind()) && FSimEngines.contains(parameters.SimEngine());
}

QString TOrvProjectKindRuleExpression::GetConditionAsString(int Index) const
{
    // A negative Index becomes a huge size_t, so at() throws std::out_of_range for it as it does
    // for one past the end.
    const size_t i = size_t(Index);
    return (FInverts.at(i) ? QStringLiteral("Not ") : QString()) + u'[' + FConditions.at(i)->Name() + u']';
}

// --- TOrvProjectKindRuleExpressionList

TOrvProjectKindRuleExpression* TOrvProjectKindRuleExpressionList::New(TOrvControlOption Value)
{
    // Expressions live behind unique_ptr, so the returned pointer stays valid when the vector
    // grows.
    FItems.push_back(std::make_unique<TOrvProjectKindRuleExpression>(FControl, FRule));
    FItems.back()->SetValue(Value);
    return FItems.back().get();
}

TOrvControlOption TOrvProjectKindRuleExpressionList::Evaluate()
{
    // Walks from the newest expression to the oldest, so a later one overrides those before it. If
    // the second and third of three both hold, the third gives the option. Expressions set to
    // coUndefined are skipped without being evaluated.
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
        if ((*it)->Value() != TOrvControlOption::coUndefined && (*it)->IsTrue())
            return (*it)->Value();
    return TOrvControlOption::coUndefined;
}

// --- TOrvProjectKindRule

TOrvProjectKindRule::TOrvProjectKindRule(TOrvProjectKindRules* Control, TOrvProjectKindRuleList* List)
    : FControl(Control), FList(List), FExpressions(Control, this)
{
}

TOrvProjectKindRule::~TOrvProjectKindRule()
{
    // The list is emptied before the callbacks, so the loop runs over a local copy. A dependant
    // must not call RemoveDependant from RuleGone: it would no longer be found, and that raises.
    const std::vector<IOrvRuleDependant*> dependants = std::move(FDependants);
    FDependants.clear();
    for (IOrvRuleDependant* dependant : dependants)
        dependant->RuleGone(this);
}

TOrvControlOption TOrvProjectKindRule::CurrentValue()
{
    // Evaluates on demand. While an evaluation is running, a read returns the value held so far
    // instead of starting another, which stops a handler or a refreshing dependant that reads the
    // rule from recursing.
    if (!FValid && !FEvaluating)
        Evaluate();
    return FCurrentValue;
}

void TOrvProjectKindRule::AssignControls(std::span<IOrvObject* const> Controls)
{
    for (IOrvObject* control : Controls) {
        if (auto* formCtrl = dynamic_cast<IOrvFormCtrl*>(control)) {
            // A form control takes one rule at most, and is attached through its own
            // SetProjectRule rather than through AddDependant here.
            if (formCtrl->GetProjectRule())
                throw EOrvException(QStringLiteral("Le controle ") + control->ObjectName() +
                                    QStringLiteral(" a déjà une rule !"));
            formCtrl->SetProjectRule(this);
            continue;
        }
        auto* dependant = dynamic_cast<IOrvRuleDependant*>(control);
        if (dependant && (dependant->DependantKind() == TOrvDependantKind::dkAction ||
                          dependant->DependantKind() == TOrvDependantKind::dkImage ||
                          dependant->DependantKind() == TOrvDependantKind::dkTabSheet)) {
            AddDependant(dependant);
            continue;
        }
        // Reached by containers of kind dkWindowed, by objects that are no dependants and by null,
        // for which the casts also give null.
        throw EOrvException(QStringLiteral("Les règles ne supporte pas Le controle :") +
                            (control ? control->ObjectName() : QString()));
    }
}

void TOrvProjectKindRule::AddDependant(IOrvRuleDependant* Control)
{
    FDependants.push_back(Control);
}

void TOrvProjectKindRule::RemoveDependant(IOrvRuleDependant* Control)
{
    // Removes one entry, the first that matches; an unknown dependant raises.
    const auto found = std::find(FDependants.begin(), FDependants.end(), Control);
    if (found == FDependants.end())
        throw EOrvException(QStringLiteral("Index Out of bound pour RemoveDependant"));
    FDependants.erase(found);
}

void TOrvProjectKindRule::Evaluate()
{
    // Without a document the rule keeps its last value and stays invalid, so it is evaluated once
    // a document is there. FAlwaysEvaluate lifts this condition.
    if (!FAlwaysEvaluate && !DocumentOpen())
        return;
    if (FValid)
        return;
    FEvaluating = true;
    try {
        // Each step can override the one before: the default, then the expressions, then the
        // handler, which has the last word.
        TOrvControlOption option = FDefaultValue;
        const TOrvControlOption fromExpressions = FExpressions.Evaluate();
        if (fromExpressions != TOrvControlOption::coUndefined)
            option = fromExpressions;
        if (FOnEvaluate)
            FOnEvaluate(FControl, this, option);
        if (option != FCurrentValue) {
            // Stored before anyone is told, because dependants that read CurrentValue during their
            // refresh get this field while FEvaluating is set.
            FCurrentValue = option;
            if (FOnChange)
                FOnChange(this);
            // A copy, so that a dependant may attach or detach itself during its refresh without
            // upsetting the loop.
            const std::vector<IOrvRuleDependant*> dependants = FDependants;
            for (IOrvRuleDependant* dependant : dependants)
                dependant->ApplyRuleOption(this, FCurrentValue);
        }
    } catch (...) {
        // FValid stays false here, so the next read or evaluation tries again.
        FEvaluating = false;
        throw;
    }
    FEvaluating = false;
    FValid = true;
}

// Takes a non-const rule because reading its current value may evaluate it first. Expressions and
// dependants are not copied, and no change is announced.
void TOrvProjectKindRule::Assign(TOrvProjectKindRule& Rule)
{
    FName = Rule.Name();
    FCurrentValue = Rule.CurrentValue();
    FDefaultValue = Rule.DefaultValue();
    FOnChange = Rule.FOnChange;
    FOnEvaluate = Rule.FOnEvaluate;
}

// --- TOrvProjectKindRuleList

TOrvProjectKindRule* TOrvProjectKindRuleList::New(const QString& Name, TOrvControlOption DefaultValue)
{
    FItems.push_back(std::make_unique<TOrvProjectKindRule>(FControl, this));
    TOrvProjectKindRule* rule = FItems.back().get();
    rule->SetName(Name);
    rule->SetDefaultValue(DefaultValue);
    return rule;
}

// An unknown name gives null here, whereas the data rule list raises.
TOrvProjectKindRule* TOrvProjectKindRuleList::RuleByName(const QString& Name) const
{
    for (const auto& rule : FItems)
        if (QString::compare(rule->Name(), Name, Qt::CaseInsensitive) == 0)
            return rule.get();
    return nullptr;
}

void TOrvProjectKindRuleList::Evaluate()
{
    for (const auto& rule : FItems)
        rule->Evaluate();
}

void TOrvProjectKindRuleList::Invalidate()
{
    for (const auto& rule : FItems)
        rule->Invalidate();
}

// --- TOrvDataRule

TOrvDataRule::TOrvDataRule(TOrvProjectKindRules* Control, TOrvDataRuleList* List)
    : FControl(Control), FList(List)
{
}

void TOrvDataRule::SetNewValue(const QVariant& Value)
{
    FNewValue = Value;
    // Makes the next evaluation raise the change event even if the value turns out equal to the
    // current one.
    FCalculated = false;
}

void TOrvDataRule::Evaluate()
{
    if (!DocumentOpen())
        return;
    QVariant value = FNewValue;
    if (FOnEvaluate)
        FOnEvaluate(FControl, this, value);
    // The types are compared as well because QVariant can treat values of different numeric types
    // as equal: going from int 1 to double 1.0 counts as a change.
    if (FCalculated && value.metaType() == FCurrentValue.metaType() && value == FCurrentValue)
        return;
    FCurrentValue = value;
    if (FOnChange)
        FOnChange(this);
    FCalculated = true;
}

void TOrvDataRule::Assign(const TOrvDataRule& Rule)
{
    FName = Rule.FName;
    FCurrentValue = Rule.FCurrentValue;
    FNewValue = Rule.FNewValue;
    FOnChange = Rule.FOnChange;
    FOnEvaluate = Rule.FOnEvaluate;
}

// --- TOrvDataRuleList

TOrvDataRule* TOrvDataRuleList::New(const QString& Name, TOrvDataRule::TNotifyEvent OnChange)
{
    FItems.push_back(std::make_unique<TOrvDataRule>(FControl, this));
    TOrvDataRule* rule = FItems.back().get();
    rule->SetName(Name);
    rule->SetOnChange(std::move(OnChange));
    return rule;
}

TOrvDataRule* TOrvDataRuleList::RuleByName(const QString& Name) const
{
    for (const auto& rule : FItems)
        if (QString::compare(rule->Name(), Name, Qt::CaseInsensitive) == 0)
            return rule.get();
    // Raises rather than returning null, so callers can use the result directly.
    throw EOrvException(QStringLiteral("Data rule inexistante : ") + Name);
}

void TOrvDataRuleList::Evaluate()
{
    for (const auto& rule : FItems)
        rule->Evaluate();
}

void TOrvDataRuleList::InvalidateAll()
{
    for (const auto& rule : FItems)
        rule->Invalidate();
}

// --- TOrvProjectKindRules

void TOrvProjectKindRules::Evaluate(bool ForceInvalidate)
{
    // Conditions must be cleared along with the rules: a rule evaluated again over cached
    // conditions would only repeat its old answer. Without the force, rules that are still valid
    // are skipped.
    if (ForceInvalidate) {
        FConditions.Invalidate();
        FRules.Invalidate();
    }
    struct Guard
    {
        bool& Flag;
        // Resets the flag on every way out, including an exception from a handler.
        ~Guard() { Flag = false; }
    } guard{FEvaluating};
    FEvaluating = true;
    // Data rules go first, so the option rules see whatever their change events have set.
    FDataRules.Evaluate();
    FRules.Evaluate();
}
