#pragma once

#include "framework/localization/static_declaration.h"
#include "ui/controls/control_interfaces.h"
#include "ui/controls/control_options.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <vector>

using TOrvProjectKinds = std::set<TOrvProjectKind>;
using TOrvBuildingKinds = std::set<TOrvBuildingKind>;
using TOrvSimEngines = std::set<TOrvSimEngine>;

class TOrvProjectKindRules;
class TOrvProjectKindRule;
class TOrvProjectKindRuleExpression;
class TOrvProjectKindRuleList;
class TOrvDataRule;
class TOrvDataRuleList;

// A named fact about the data, computed by its handler and kept until
// invalidated.
class TOrvCondition
{
public:
    using TOrvConditionEvaluateEvent = std::function<void(TOrvCondition* Sender, bool& Value)>;

    explicit TOrvCondition(QString Name = {}, TOrvConditionEvaluateEvent OnEvaluate = {});

    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    // The kept value; when it is not calculated, the handler (starting from
    // the kept value) computes it first.
    bool Value();
    void SetValue(bool Value);
    void Invalidate() { FCalculated = false; }
    bool IsCalculated() const { return FCalculated; }
    void SetOnEvaluate(TOrvConditionEvaluateEvent Handler) { FOnEvaluate = std::move(Handler); }

private:
    QString FName;
    bool FValue = false;
    TOrvConditionEvaluateEvent FOnEvaluate;
    bool FCalculated = false;
};

// Conditions combined by a mode, the combination kept until invalidated.
// A list frees the conditions it makes (New); one that owns its conditions
// also invalidates each of them with itself, one that does not can list
// others' conditions (Add).
class TOrvConditionList
{
public:
    explicit TOrvConditionList(bool OwnsObjects = true) : FOwnsObjects(OwnsObjects) {}
    TOrvConditionList(const TOrvConditionList&) = delete;
    TOrvConditionList& operator=(const TOrvConditionList&) = delete;

    TOrvConditionListMode Mode() const { return FMode; }
    void SetMode(TOrvConditionListMode Value) { FMode = Value; }
    bool OwnsObjects() const { return FOwnsObjects; }
    int Count() const { return int(FItems.size()); }
    TOrvCondition* Item(int Index) const { return FItems.at(size_t(Index)); }

    // A new condition at the end: unnamed; named with its handler; or also
    // listed by every control in Controls that has conditions (the others
    // are passed over).
    TOrvCondition* New();
    TOrvCondition* New(const QString& Name, TOrvCondition::TOrvConditionEvaluateEvent OnEvaluate);
    TOrvCondition* New(const QString& Name, std::span<IOrvObject* const> Controls,
                       TOrvCondition::TOrvConditionEvaluateEvent OnEvaluate);
    // Only a list that does not own its conditions lists others' ones.
    void Add(TOrvCondition* Condition);

    // The first of that name, case aside; raises "Conditions inexistantes : "
    // + Name.
    TOrvCondition* ByName(const QString& Name) const;
    // Forgets the combination and, in an owning list, each condition.
    void Invalidate();
    // The first condition's value, combined with the others by Or (true as
    // soon as one is) or And (false as soon as one is); an answer found on
    // the way is not kept. Raises "Pas de mode pour la liste de conditions"
    // for two or more conditions without either mode.
    bool Value();

private:
    bool FOwnsObjects;
    TOrvConditionListMode FMode = TOrvConditionListMode::clmUndefined;
    bool FValue = false;
    bool FCalculated = false;
    std::vector<TOrvCondition*> FItems;
    std::vector<std::unique_ptr<TOrvCondition>> FOwned;
};

// The conditions that depend on one control; it invalidates them when the
// user changes it. Owns nothing.
class TOrvListOfConditions
{
public:
    void Add(TOrvCondition* Condition) { FItems.push_back(Condition); }
    bool Remove(TOrvCondition* Condition);
    int Count() const { return int(FItems.size()); }
    TOrvCondition* Item(int Index) const { return FItems.at(size_t(Index)); }
    void Invalidate();

private:
    std::vector<TOrvCondition*> FItems;
};

// One case of a project-kind rule: the option it gives while its
// conditions (each maybe inverted) hold and the displayed kinds match.
class TOrvProjectKindRuleExpression
{
public:
    using TOrvProjectKindRuleExpressionEvaluateEvent =
        std::function<void(TOrvProjectKindRules* Sender, TOrvProjectKindRule* Rule,
                           TOrvProjectKindRuleExpression* Expression, bool& IsTrue)>;

    TOrvProjectKindRuleExpression(TOrvProjectKindRules* Control, TOrvProjectKindRule* Rule);

    TOrvControlOption Value() const { return FValue; }
    void SetValue(TOrvControlOption Value) { FValue = Value; }
    const TOrvBuildingKinds& BuildingKinds() const { return FBuildingKinds; }
    void SetBuildingKinds(TOrvBuildingKinds Value) { FBuildingKinds = std::move(Value); }
    const TOrvSimEngines& SimEngines() const { return FSimEngines; }
    void SetSimEngines(TOrvSimEngines Value) { FSimEngines = std::move(Value); }
    const TOrvProjectKinds& ProjectKind() const { return FProjectKind; }
    void SetProjectKind(TOrvProjectKinds Value) { FProjectKind = std::move(Value); }
    TOrvConditionListMode Mode() const { return FMode; }
    void SetMode(TOrvConditionListMode Value) { FMode = Value; }
    void SetOnEvaluate(TOrvProjectKindRuleExpressionEvaluateEvent Handler)
    {
        FOnEvaluate = std::move(Handler);
    }

    // Raises "Arrays not the same size" unless there is one invert flag per
    // condition.
    void SetConditions(std::span<TOrvCondition* const> Conditions, std::span<const bool> Inverts);
    void SetConditionsAndMode(TOrvConditionListMode Mode, std::span<TOrvCondition* const> Conditions,
                              std::span<const bool> Inverts);
    // The conditions combined by the mode (the second one always read), as
    // the handler leaves it, and the project, building and engine kinds
    // shown in the expression's sets. True without conditions.
    bool IsTrue();
    int GetConditionCount() const { return int(FConditions.size()); }
    // "[Name]", after "Not " when inverted.
    QString GetConditionAsString(int Index) const;

private:
    TOrvProjectKindRules* FControl;
    TOrvProjectKindRule* FRule;
    TOrvControlOption FValue = TOrvControlOption::coUndefined;
    TOrvBuildingKinds FBuildingKinds{TOrvBuildingKind::bkReference, TOrvBuildingKind::bkProposed};
    TOrvSimEngines FSimEngines{TOrvSimEngine::seManual, TOrvSimEngine::seNuv, TOrvSimEngine::seEE4,
                               TOrvSimEngine::seIIE, TOrvSimEngine::seWizard};
    TOrvProjectKinds FProjectKind{TOrvProjectKind::pkNewConstruction, TOrvProjectKind::pkExistingBuilding};
    std::vector<TOrvCondition*> FConditions;
    std::vector<bool> FInverts;
    TOrvConditionListMode FMode = TOrvConditionListMode::clmUndefined;
    TOrvProjectKindRuleExpressionEvaluateEvent FOnEvaluate;
};

class TOrvProjectKindRuleExpressionList
{
public:
    TOrvProjectKindRuleExpressionList(TOrvProjectKindRules* Control, TOrvProjectKindRule* Rule)
        : FControl(Control), FRule(Rule)
    {
    }

    TOrvProjectKindRuleExpression* New(TOrvControlOption Value);
    int Count() const { return int(FItems.size()); }
    TOrvProjectKindRuleExpression* Item(int Index) const { return FItems.at(size_t(Index)).get(); }
    // The option of the last added expression that is true and gives one;
    // coUndefined when none does.
    TOrvControlOption Evaluate();

private:
    TOrvProjectKindRules* FControl;
    TOrvProjectKindRule* FRule;
    std::vector<std::unique_ptr<TOrvProjectKindRuleExpression>> FItems;
};

// An option computed from expressions over conditions and the displayed
// kinds, pushed to the controls, actions, images and tab sheets that
// depend on it.
class TOrvProjectKindRule
{
public:
    using TNotifyEvent = std::function<void(TOrvProjectKindRule* Sender)>;
    using TOrvProjectKindRuleEvaluateEvent = std::function<void(
        TOrvProjectKindRules* Sender, TOrvProjectKindRule* Rule, TOrvControlOption& Option)>;

    TOrvProjectKindRule(TOrvProjectKindRules* Control, TOrvProjectKindRuleList* List);
    ~TOrvProjectKindRule();
    TOrvProjectKindRule(const TOrvProjectKindRule&) = delete;
    TOrvProjectKindRule& operator=(const TOrvProjectKindRule&) = delete;

    // Evaluates an invalid rule first; inside its own evaluation, the value
    // just decided.
    TOrvControlOption CurrentValue();
    TOrvControlOption DefaultValue() const { return FDefaultValue; }
    void SetDefaultValue(TOrvControlOption Value) { FDefaultValue = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    bool AlwaysEvaluate() const { return FAlwaysEvaluate; }
    void SetAlwaysEvaluate(bool Value) { FAlwaysEvaluate = Value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value) { FDescription = Value; }
    TOrvProjectKindRuleExpressionList& Expressions() { return FExpressions; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }
    void SetOnEvaluate(TOrvProjectKindRuleEvaluateEvent Handler) { FOnEvaluate = std::move(Handler); }
    bool IsValid() const { return FValid; }

    // Form controls take the rule as their own (raising "Le controle X a
    // déjà une rule !" for one that has a rule, the earlier ones staying
    // attached); actions, images and tab sheets become dependants; anything
    // else raises "Les règles ne supporte pas Le controle :" + its name.
    void AssignControls(std::span<IOrvObject* const> Controls);
    // Listed again when added twice.
    void AddDependant(IOrvRuleDependant* Control);
    // The first entry; raises "Index Out of bound pour RemoveDependant" when
    // it is not listed.
    void RemoveDependant(IOrvRuleDependant* Control);
    const std::vector<IOrvRuleDependant*>& DependantList() const { return FDependants; }

    // With a document open (or AlwaysEvaluate) and the rule invalid: the
    // default, or the expressions' option, as the handler leaves it; a new
    // value reaches OnChange and then every dependant in order.
    void Evaluate();
    void Invalidate() { FValid = false; }
    // Name, current value (evaluated), default and handlers.
    void Assign(TOrvProjectKindRule& Rule);

private:
    std::vector<IOrvRuleDependant*> FDependants;
    TOrvProjectKindRules* FControl;
    TOrvProjectKindRuleList* FList;
    TOrvControlOption FCurrentValue = TOrvControlOption::coUndefined;
    TOrvControlOption FDefaultValue = TOrvControlOption::coUndefined;
    QString FName = QStringLiteral("Orv Project Kind Rule");
    bool FAlwaysEvaluate = false;
    QString FDescription;
    TOrvProjectKindRuleExpressionList FExpressions;
    TNotifyEvent FOnChange;
    TOrvProjectKindRuleEvaluateEvent FOnEvaluate;
    bool FValid = false;
    bool FEvaluating = false;
};

class TOrvProjectKindRuleList
{
public:
    explicit TOrvProjectKindRuleList(TOrvProjectKindRules* Control = nullptr) : FControl(Control) {}

    TOrvProjectKindRule* New(const QString& Name, TOrvControlOption DefaultValue);
    // None when no rule has that name (case aside).
    TOrvProjectKindRule* RuleByName(const QString& Name) const;
    void Evaluate();
    void Invalidate();
    int Count() const { return int(FItems.size()); }
    TOrvProjectKindRule* Item(int Index) const { return FItems.at(size_t(Index)).get(); }

private:
    TOrvProjectKindRules* FControl;
    std::vector<std::unique_ptr<TOrvProjectKindRule>> FItems;
};

// A value computed from the data; its owner hears when it changes.
class TOrvDataRule
{
public:
    using TNotifyEvent = std::function<void(TOrvDataRule* Sender)>;
    using TOrvDataRuleEvaluateEvent =
        std::function<void(TOrvProjectKindRules* Sender, TOrvDataRule* Rule, QVariant& Value)>;

    TOrvDataRule(TOrvProjectKindRules* Control, TOrvDataRuleList* List);

    const QVariant& CurrentValue() const { return FCurrentValue; }
    const QVariant& NewValue() const { return FNewValue; }
    // Stores the value and makes the rule computed again.
    void SetNewValue(const QVariant& Value);
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value) { FDescription = Value; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }
    void SetOnEvaluate(TOrvDataRuleEvaluateEvent Handler) { FOnEvaluate = std::move(Handler); }
    bool IsCalculated() const { return FCalculated; }

    // With a document open: NewValue as the handler leaves it; OnChange
    // when the rule was not computed or the value changed (type or value).
    void Evaluate();
    void Invalidate() { FCalculated = false; }
    // Name, both values and handlers.
    void Assign(const TOrvDataRule& Rule);

private:
    bool FCalculated = false;
    TOrvProjectKindRules* FControl;
    TOrvDataRuleList* FList;
    QVariant FCurrentValue = QVariant(0);
    QVariant FNewValue = QVariant(0);
    QString FName = QStringLiteral("Orv Data Rule");
    QString FDescription;
    TNotifyEvent FOnChange;
    TOrvDataRuleEvaluateEvent FOnEvaluate;
};

class TOrvDataRuleList
{
public:
    explicit TOrvDataRuleList(TOrvProjectKindRules* Control = nullptr) : FControl(Control) {}

    TOrvDataRule* New(const QString& Name, TOrvDataRule::TNotifyEvent OnChange);
    // Case aside; raises "Data rule inexistante : " + Name.
    TOrvDataRule* RuleByName(const QString& Name) const;
    void Evaluate();
    void InvalidateAll();
    int Count() const { return int(FItems.size()); }
    TOrvDataRule* Item(int Index) const { return FItems.at(size_t(Index)).get(); }

private:
    TOrvProjectKindRules* FControl;
    std::vector<std::unique_ptr<TOrvDataRule>> FItems;
};

// The rules of a form: its conditions, project-kind rules and data rules,
// evaluated together (at every idle time).
class TOrvProjectKindRules
{
public:
    TOrvProjectKindRules() = default;
    TOrvProjectKindRules(const TOrvProjectKindRules&) = delete;
    TOrvProjectKindRules& operator=(const TOrvProjectKindRules&) = delete;

    // Declared first so that the rules that use them go first.
    TOrvConditionList& Conditions() { return FConditions; }
    TOrvProjectKindRuleList& Rules() { return FRules; }
    TOrvDataRuleList& DataRules() { return FDataRules; }
    bool Evaluating() const { return FEvaluating; }

    // With ForceInvalidate, every condition and project-kind rule is
    // computed again. The data rules first, then the project-kind rules.
    // Evaluating is set meanwhile and cleared however it ends.
    void Evaluate(bool ForceInvalidate);

private:
    TOrvConditionList FConditions{true};
    TOrvProjectKindRuleList FRules{this};
    TOrvDataRuleList FDataRules{this};
    bool FEvaluating = false;
};
