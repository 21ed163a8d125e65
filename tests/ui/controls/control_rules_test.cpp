/*
 * Exercises the chain from conditions to expressions to rules to dependants, with data rules that
 * report changed values beside it. Conditions and rules keep their last answer, so a test that
 * changes an input has to invalidate or force an evaluation before the new answer shows. A rule's
 * new option goes to its change handler first and then to its dependants. The fixture puts the
 * two-building document into the parameters because ordinary rules stay undefined without one.
 */
#include "ui/controls/control_rules.h"

#include "control_fixture.h"
#include "framework/base/orv_exception.h"

#include <QStringList>

namespace
{

using namespace control_test;
using enum TOrvControlOption;

// A rule dependant of the widget kinds, recording what it is shown.
class TRecordingDependant : public IOrvRuleDependant
{
public:
    TRecordingDependant(QString Name, TOrvDependantKind Kind) : FName(std::move(Name)), FKind(Kind) {}
    QString ObjectName() const override { return FName; }
    TOrvDependantKind DependantKind() const override { return FKind; }
    // Options are kept in order of arrival with repeats, so a test can tell one notice from two.
    void ApplyRuleOption(TOrvProjectKindRule*, TOrvControlOption Option) override { Shown.push_back(Option); }
    void RuleGone(TOrvProjectKindRule*) override { ++Gone; }

    std::vector<TOrvControlOption> Shown;
    int Gone = 0;

private:
    QString FName;
    TOrvDependantKind FKind;
};

// A control with conditions that depend on it.
class TConditionControl : public TTextControl, public IOrvConditionsCtrl
{
public:
    using TTextControl::TTextControl;
    // A condition made with this control registers itself in the list given here, and that is how
    // a later change of the control finds it.
    TOrvListOfConditions* GetConditions() override { return &Conditions; }
    TOrvListOfConditions Conditions;
};

class RulesTest : public TwoBuildingsTest
{
protected:
    RulesTest() { parameters.SetXMLProjet(root); }

    // A condition whose value the test sets and whose reads it counts.
    TOrvCondition* Flag(TOrvConditionList& list, const QString& name, bool& value, int* reads = nullptr)
    {
        // The handler holds a reference to the caller's variable, so that variable must live as
        // long as the condition may be read.
        return list.New(name, [&value, reads](TOrvCondition*, bool& v) {
            v = value;
            if (reads)
                ++*reads;
        });
    }

    // Being a member of the derived fixture, the rules are destroyed before the base lets go of
    // the parameters and the document.
    TOrvProjectKindRules rules;
};

TEST_F(RulesTest, AnInvertedConditionDecidesAgainstTheDefault)
{
    bool c = false;
    TOrvCondition* condition = Flag(rules.Conditions(), QStringLiteral("C"), c);
    TOrvProjectKindRule* rule = rules.Rules().New(QStringLiteral("r"), coNormal);
    TOrvCondition* conditions[] = {condition};
    const bool inverts[] = {true};
    // C is false, so the inverted condition is true and the expression's coNotUsed replaces the
    // default coNormal.
    rule->Expressions().New(coNotUsed)->SetConditionsAndMode(TOrvConditionListMode::clmOr, conditions,
                                                             inverts);
    EXPECT_EQ(rule->CurrentValue(), coNotUsed);
    c = true;
    rules.Evaluate(false);
    EXPECT_EQ(rule->CurrentValue(), coNotUsed);  // nothing invalidated
    // Forcing reads the condition again: C is now true, Not [C] is false, no expression holds and
    // the default returns.
    rules.Evaluate(true);
    EXPECT_EQ(rule->CurrentValue(), coNormal);
    EXPECT_EQ(rule->Expressions().Item(0)->GetConditionAsString(0), "Not [C]");
}

TEST_F(RulesTest, TheLastTrueExpressionWinsAndAnUndefinedOneDefers)
{
    TOrvProjectKindRule* rule = rules.Rules().New(QStringLiteral("r"), coNormal);
    rule->Expressions().New(coHidden);
    rule->Expressions().New(coFreezed);
    EXPECT_EQ(rule->CurrentValue(), coFreezed);
    // Expressions without conditions hold. This one is last and true, but coUndefined gives no
    // answer, so the choice falls back to coFreezed before it.
    rule->Expressions().New(coUndefined);
    rule->Invalidate();
    EXPECT_EQ(rule->CurrentValue(), coFreezed);
    // Restricted to the proposed building: never while the reference is shown.
    rule->Expressions().New(coPrescribed)->SetBuildingKinds({TOrvBuildingKind::bkProposed});
    rule->Invalidate();
    EXPECT_EQ(rule->CurrentValue(), coFreezed);
    parameters.SetBuildingKind(TOrvBuildingKind::bkProposed);
    rule->Invalidate();
    EXPECT_EQ(rule->CurrentValue(), coPrescribed);
}

TEST_F(RulesTest, ExpressionsMatchTheShownKindsAndTheEngine)
{
    TOrvProjectKindRule* rule = rules.Rules().New(QStringLiteral("r"), coNormal);
    TOrvProjectKindRuleExpression* expression = rule->Expressions().New(coHidden);
    expression->SetSimEngines({TOrvSimEngine::seEE4});
    EXPECT_FALSE(expression->IsTrue());  // no reader: the engine is manual
    // The engine is asked for at each call, so the expression turns true with no invalidation in
    // between.
    SetControlSimEngineReader([](TXMLNode*) { return TOrvSimEngine::seEE4; });
    EXPECT_TRUE(expression->IsTrue());
    expression->SetProjectKind({TOrvProjectKind::pkNewConstruction});
    // The engine still matches, but the fixture set an existing building. Both filters have to
    // hold.
    EXPECT_FALSE(expression->IsTrue());
    SetControlSimEngineReader(nullptr);
    // The handler may turn the answer.
    expression->SetProjectKind({TOrvProjectKind::pkExistingBuilding});
    // The fixture's project kind and the manual engine of a missing reader both match, so the
    // handler receives true and turns it to false.
    expression->SetSimEngines({TOrvSimEngine::seManual});
    expression->SetOnEvaluate([](TOrvProjectKindRules* Sender, TOrvProjectKindRule*,
                                 TOrvProjectKindRuleExpression*,
                                 bool& IsTrue) { IsTrue = Sender != nullptr && !IsTrue; });
    EXPECT_FALSE(expression->IsTrue());
}

TEST_F(RulesTest, WithoutADocumentRulesKeepTheirValuesAndDataRulesIdle)
{
    TOrvProjectKindRule* kept = rules.Rules().New(QStringLiteral("kept"), coHidden);
    TOrvProjectKindRule* always = rules.Rules().New(QStringLiteral("always"), coHidden);
    always->SetAlwaysEvaluate(true);
    int changes = 0;
    TOrvDataRule* data = rules.DataRules().New(QStringLiteral("d"), [&changes](TOrvDataRule*) { ++changes; });
    parameters.SetXMLProjet(nullptr);
    // Even a forced run skips the rule named kept, which stays coUndefined and does not take its
    // default coHidden. SetAlwaysEvaluate exempts the other one. The data rule is not calculated
    // at all, so its handler stays silent.
    rules.Evaluate(true);
    EXPECT_EQ(kept->CurrentValue(), coUndefined);
    EXPECT_EQ(always->CurrentValue(), coHidden);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(data->IsCalculated());
}

TEST_F(RulesTest, ADataRuleReportsAValueOnceAndAgainAfterInvalidate)
{
    int changes = 0;
    TOrvDataRule* rule =
        rules.DataRules().New(QStringLiteral("Surface"), [&changes](TOrvDataRule*) { ++changes; });
    rule->SetOnEvaluate([](TOrvProjectKindRules*, TOrvDataRule*, QVariant& Value) { Value = 42; });
    rules.Evaluate(false);
    rules.Evaluate(true);  // rules are forced, data rules are not
    // The first run goes from no value to 42 and reports it. The second finds the data rule still
    // valid, as the force flag does not reach it.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rule->CurrentValue(), QVariant(42));
    // Invalidating forgets that 42 was reported, so the same number is announced a second time.
    rule->Invalidate();
    rules.Evaluate(false);
    EXPECT_EQ(changes, 2);
    // The same number of another type is a change.
    rule->SetOnEvaluate([](TOrvProjectKindRules*, TOrvDataRule*, QVariant& Value) { Value = 42.0; });
    rule->Evaluate();
    EXPECT_EQ(changes, 3);
    // With no handler left, the value comes from SetNewValue. It equals the 42.0 already held, yet
    // the pair of calls still raises the count once, from 3 to 4.
    rule->SetOnEvaluate({});
    rule->SetNewValue(QVariant(42.0));  // a new value computes the rule again
    rule->Evaluate();
    EXPECT_EQ(changes, 4);
    rules.DataRules().InvalidateAll();
    rules.DataRules().Evaluate();
    EXPECT_EQ(changes, 5);
    // Names match without regard to case. A missing data rule throws, as a missing condition does,
    // whereas a missing project kind rule comes back as nullptr.
    EXPECT_EQ(rules.DataRules().RuleByName(QStringLiteral("SURFACE")), rule);
    try {
        rules.DataRules().RuleByName(QStringLiteral("x"));
        FAIL();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "Data rule inexistante : x");
    }
}

TEST_F(RulesTest, ConditionsAreFoundByNameCaseAside)
{
    TOrvCondition* abc = rules.Conditions().New(QStringLiteral("ABC"), {});
    EXPECT_EQ(rules.Conditions().ByName(QStringLiteral("abc")), abc);
    try {
        rules.Conditions().ByName(QStringLiteral("abd"));
        FAIL();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "Conditions inexistantes : abd");
    }
    EXPECT_EQ(rules.Rules().RuleByName(QStringLiteral("none")), nullptr);
}

TEST_F(RulesTest, ConditionListsCombineByTheirMode)
{
    struct Case
    {
        TOrvConditionListMode Mode;
        std::vector<bool> Values;
        bool Result;
        int Reads;
        bool Kept;
    };
    using enum TOrvConditionListMode;
    // An Or stops at the first true and an And at the first false, so {true, false} under Or costs
    // one read. An answer found by stopping is not kept, even when the last condition gave it, as
    // in {false, false, true}. Only a run to the end without a deciding condition is kept. A
    // single condition needs no mode.
    const Case cases[] = {
        {clmOr, {false, false, true}, true, 3, false}, {clmOr, {true, false}, true, 1, false},
        {clmOr, {false, false}, false, 2, true},       {clmAnd, {true, false, true}, false, 2, false},
        {clmAnd, {true, true}, true, 2, true},         {clmUndefined, {true}, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Values.size());
        TOrvConditionList list(true);
        list.SetMode(c.Mode);
        int reads = 0;
        // Each handler refers to its own bool. Separate allocations keep those addresses fixed
        // while the vector grows, and std::vector<bool> has no real bool elements to refer to.
        std::vector<std::unique_ptr<bool>> cells;
        for (bool v : c.Values) {
            cells.push_back(std::make_unique<bool>(v));
            Flag(list, QStringLiteral("c"), *cells.back(), &reads);
        }
        EXPECT_EQ(list.Value(), c.Result);
        EXPECT_EQ(reads, c.Reads);
        // A kept combination is not read again, even when a condition is
        // invalidated; an answer found on the way is.
        list.Item(0)->Invalidate();
        list.Value();
        // Only the invalidated condition is read again, since the others still hold their values:
        // {false, false, true} goes from 3 reads to 4.
        EXPECT_EQ(reads, c.Reads + (c.Kept ? 0 : 1));
    }
    TOrvConditionList empty;
    EXPECT_FALSE(empty.Value());
    // Two conditions cannot be combined without a mode, so asking for the value throws. An empty
    // list, by contrast, is simply false.
    TOrvConditionList noMode;
    noMode.New();
    noMode.New();
    try {
        noMode.Value();
        FAIL();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "Pas de mode pour la liste de conditions");
    }
}

TEST_F(RulesTest, AnExpressionReadsItsSecondConditionEvenWhenTheFirstDecides)
{
    bool t = true, f = false;
    int reads = 0;
    TOrvCondition* a = Flag(rules.Conditions(), QStringLiteral("a"), t, &reads);
    TOrvCondition* b = Flag(rules.Conditions(), QStringLiteral("b"), f, &reads);
    TOrvCondition* c = Flag(rules.Conditions(), QStringLiteral("c"), f, &reads);
    TOrvProjectKindRuleExpression* expression =
        rules.Rules().New(QStringLiteral("r"), coNormal)->Expressions().New(coHidden);
    TOrvCondition* three[] = {a, b, c};
    const bool none[] = {false, false, false};
    expression->SetConditionsAndMode(TOrvConditionListMode::clmOr, three, none);
    EXPECT_TRUE(expression->IsTrue());
    // The first condition already settles the Or, but the second is read as well and the third is
    // not. A plain condition list would have stopped after one read.
    EXPECT_EQ(reads, 2);
    try {
        const bool two[] = {false, false};
        // Three conditions with two inversion flags are refused, and the expression still has its
        // three conditions afterwards.
        expression->SetConditions(three, two);
        FAIL();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "Arrays not the same size");
    }
    EXPECT_EQ(expression->GetConditionCount(), 3);
}

TEST_F(RulesTest, ANewValueReachesOnChangeThenEveryDependantInOrder)
{
    TOrvProjectKindRule* rule = rules.Rules().New(QStringLiteral("r"), coFreezed);
    TRecordingDependant action(QStringLiteral("action"), TOrvDependantKind::dkAction);
    TRecordingDependant sheet(QStringLiteral("sheet"), TOrvDependantKind::dkTabSheet);
    QStringList order;
    rule->SetOnChange([&](TOrvProjectKindRule*) {
        // The entry carries the number of options the action has seen so far, so change0 proves
        // that the handler ran before the dependants.
        order << QStringLiteral("change") + QString::number(action.Shown.size());
    });
    IOrvObject* both[] = {&action, &sheet};
    rule->AssignControls(both);
    // Duplicates are kept: the action hears the one change twice and takes two removals to go, and
    // the third removal throws.
    rule->AddDependant(&action);  // listed twice
    rules.Evaluate(false);
    EXPECT_EQ(order, QStringList{"change0"});
    EXPECT_EQ(action.Shown, (std::vector{coFreezed, coFreezed}));
    EXPECT_EQ(sheet.Shown, std::vector{coFreezed});
    rules.Evaluate(true);  // the same value: nobody hears
    EXPECT_EQ(sheet.Shown.size(), 1u);
    rule->RemoveDependant(&action);
    rule->RemoveDependant(&action);
    try {
        rule->RemoveDependant(&action);
        FAIL();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "Index Out of bound pour RemoveDependant");
    }
    // The rule outlives this test's dependants: it lets go of the last one.
    rule->RemoveDependant(&sheet);
}

TEST_F(RulesTest, AssigningControlsStopsAtOneThatHasARule)
{
    TOrvProjectKindRule* other = rules.Rules().New(QStringLiteral("other"), coNormal);
    TOrvProjectKindRule* rule = rules.Rules().New(QStringLiteral("r"), coNormal);
    TTextControl a(QStringLiteral("A")), b(QStringLiteral("B")), c(QStringLiteral("C"));
    b.SetProjectRule(other);
    IOrvObject* controls[] = {&a, &b, &c};
    try {
        rule->AssignControls(controls);
        FAIL();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "Le controle B a déjà une rule !");
    }
    // Assignment goes in order and is not undone on failure. A got the rule before B was refused,
    // and C was not reached.
    EXPECT_EQ(a.GetProjectRule(), rule);
    EXPECT_EQ(c.GetProjectRule(), nullptr);

    // The kind decides whether a rule accepts a dependant. Windowed is refused, while the action,
    // tab sheet and image kinds used in the other tests are taken.
    TRecordingDependant panel(QStringLiteral("Panel1"), TOrvDependantKind::dkWindowed);
    IOrvObject* unsupported[] = {&panel};
    try {
        rule->AssignControls(unsupported);
        FAIL();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "Les règles ne supporte pas Le controle :Panel1");
    }
}

TEST_F(RulesTest, AGoneRuleIsForgottenByItsDependants)
{
    TRecordingDependant image(QStringLiteral("image"), TOrvDependantKind::dkImage);
    TTextControl control;
    {
        // The inner block destroys the rules while their dependants still live. Each must be told
        // then, or it would keep a pointer to a rule that is gone.
        TOrvProjectKindRules local;
        TOrvProjectKindRule* rule = local.Rules().New(QStringLiteral("r"), coNormal);
        IOrvObject* both[] = {&image, &control};
        rule->AssignControls(both);
    }
    EXPECT_EQ(image.Gone, 1);
    EXPECT_EQ(control.GetProjectRule(), nullptr);
}

TEST_F(RulesTest, AControlChangeInvalidatesTheConditionsThatDependOnIt)
{
    TConditionControl box(QStringLiteral("box"));
    box.SetXMLNode(Title(0));
    TTextControl plain;
    int reads = 0;
    bool value = true;
    IOrvObject* controls[] = {&box, &plain};
    TOrvCondition* condition =
        rules.Conditions().New(QStringLiteral("c"), controls, [&](TOrvCondition*, bool& v) {
            v = value;
            ++reads;
        });
    EXPECT_EQ(box.Conditions.Count(), 1);
    EXPECT_TRUE(condition->Value());
    value = false;
    // The variable has changed but the condition answers from its kept value. Only typing into the
    // box invalidates it, which accounts for the second of the two reads.
    EXPECT_TRUE(condition->Value());
    box.Type(QStringLiteral("x"));
    EXPECT_FALSE(condition->Value());
    EXPECT_EQ(reads, 2);
}

TEST_F(RulesTest, AFailingHandlerLeavesTheComponentNotEvaluating)
{
    TOrvProjectKindRule* rule = rules.Rules().New(QStringLiteral("r"), coNormal);
    rule->SetOnEvaluate([](TOrvProjectKindRules* Sender, TOrvProjectKindRule*, TOrvControlOption&) {
        EXPECT_TRUE(Sender->Evaluating());
        throw EOrvException(QStringLiteral("boom"));
    });
    // The exception passes through Evaluate to the caller. The evaluating flag must be lowered on
    // that way out too, and the rule stays invalid since it got no value.
    EXPECT_THROW(rules.Evaluate(true), EOrvException);
    EXPECT_FALSE(rules.Evaluating());
    EXPECT_FALSE(rule->IsValid());
}

TEST_F(RulesTest, AssignCopiesNameValuesAndHandlersOnly)
{
    TOrvProjectKindRule* source = rules.Rules().New(QStringLiteral("src"), coHidden);
    source->SetAlwaysEvaluate(true);
    source->SetDescription(QStringLiteral("d"));
    TOrvProjectKindRule* copy = rules.Rules().New(QStringLiteral("copy"), coNormal);
    copy->Assign(*source);
    EXPECT_EQ(copy->Name(), "src");
    EXPECT_EQ(copy->DefaultValue(), coHidden);
    // The current value comes over with the default, so the copy answers coHidden without an
    // evaluation of its own. The always-evaluate flag and the description stay behind.
    EXPECT_EQ(copy->CurrentValue(), coHidden);
    EXPECT_FALSE(copy->AlwaysEvaluate());
    EXPECT_EQ(copy->Description(), "");
    // Made without an owner or a name, each kind of rule falls back to a fixed name.
    EXPECT_EQ(TOrvProjectKindRule(nullptr, nullptr).Name(), "Orv Project Kind Rule");
    EXPECT_EQ(TOrvDataRule(nullptr, nullptr).Name(), "Orv Data Rule");
}

}  // namespace
