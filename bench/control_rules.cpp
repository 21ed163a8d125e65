// The rules of a form as the idle time evaluates them (24 conditions, 12
// project-kind rules over 300 controls, 3 data rules), forced and not, and
// 10,000 pseudo-total writes of a value into the reference building and its
// twin.
#include "ui/controls/control_rules.h"
#include "document/building/vocation.h"
#include "document/core/control_parameters.h"
#include "document/core/xml_element_vokelle.h"
#include "ui/controls/save_to_nodes.h"
#include "ui/controls/value_control.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

// A control with no widget: the refresh is what the rules cost.
class TBenchControl : public TOrvValueControl
{
public:
    // One counter for all the controls, raised by AfterLook; IdleEvaluation resets it once the
    // form is built, so that setup is not counted.
    static inline long Refreshes = 0;

protected:
    void AfterLook(TOrvControlOption) override { ++Refreshes; }
    void ReadValueElement(TXMLElementVokelle&) override {}
    void ReadPlainNode(TXMLNode&) override {}
    TOrvCtrlValue ValueToSave() const override { return {}; }
};

// The condition and data rule callbacks capture this, so a form must stay at its address while its
// rules can be evaluated. Rules is declared before Controls, so the controls are destroyed before
// the rules they were given.
struct TForm
{
    TOrvProjectKindRules Rules;
    std::vector<std::unique_ptr<TBenchControl>> Controls;
    // One fact per condition, all false at the start; condition i reads Facts[i] when it is
    // evaluated.
    std::vector<bool> Facts = std::vector<bool>(24);
    int Turn = 0;

    TForm()
    {
        std::vector<TOrvCondition*> conditions;
        for (int i = 0; i < 24; ++i)
            conditions.push_back(Rules.Conditions().New(
                QStringLiteral("C%1").arg(i), [this, i](TOrvCondition*, bool& Value) { Value = Facts[i]; }));
        for (int r = 0; r < 12; ++r) {
            TOrvProjectKindRule* rule =
                Rules.Rules().New(QStringLiteral("R%1").arg(r), TOrvControlOption::coNormal);
            // Rule r takes conditions 2r and 2r + 1: rule 0 has C0 and C1, rule 11 has C22 and
            // C23. Each condition thus sits in exactly one pair.
            TOrvCondition* pair[] = {conditions[(2 * r) % 24], conditions[(2 * r + 1) % 24]};
            // Only the second condition is inverted, so with OR the expression holds when the
            // first fact is true or the second is false. With all the facts false it therefore
            // holds for every rule.
            const bool inverts[] = {false, true};
            rule->Expressions()
                .New(TOrvControlOption::coNotUsed)
                ->SetConditionsAndMode(TOrvConditionListMode::clmOr, pair, inverts);
            // Rule 0 takes C5 and rule 11 takes C16. Conditions 5 to 16 therefore appear in a
            // second expression, usually of another rule: C5 also belongs to the pair of rule 2.
            TOrvCondition* one[] = {conditions[(r + 5) % 24]};
            const bool plain[] = {false};
            rule->Expressions().New(TOrvControlOption::coHidden)->SetConditions(one, plain);
            // 25 controls for each of the 12 rules make the 300 controls.
            for (int c = 0; c < 25; ++c) {
                Controls.push_back(std::make_unique<TBenchControl>());
                Controls.back()->SetProjectRule(rule);
            }
        }
        for (int d = 0; d < 3; ++d)
            Rules.DataRules()
                .New(QStringLiteral("D%1").arg(d), [](TOrvDataRule*) {})
                ->SetOnEvaluate([this, d](TOrvProjectKindRules*, TOrvDataRule*, QVariant& Value) {
                    // The parity flips whenever Turn advances, so each data rule gets a new value
                    // at every evaluation: on turn 1 the three yield 1, 0 and 1.
                    Value = (Turn + d) % 2;
                });
    }
};

void IdleEvaluation(benchmark::State& state)
{
    const bool force = state.range(0) != 0;
    TOrvNuvControlParameters parameters;
    TXMLDocument document;
    document.LoadFromBytes("<Root><VocationItem/><VocationItem/></Root>");
    parameters.SetXMLProjet(document.DocumentElementAs<TXMLVocationContainer>(u"Root"));
    // The global keeps the address of a local, so it is set back to null before the function
    // returns.
    SetNuvControlParameters(&parameters);
    TForm form;
    TBenchControl::Refreshes = 0;
    for (auto _ : state) {
        // Every other idle time a fact changes, so rules and controls move.
        ++form.Turn;
        // Turn has already advanced, so the first flip is fact 1. One fact flips per iteration,
        // and after 48 iterations all are back at their starting values.
        form.Facts[form.Turn % 24] = !form.Facts[form.Turn % 24];
        form.Rules.Evaluate(force);
    }
    // How many controls the rules refreshed per idle time.
    state.counters["refreshes"] =
        benchmark::Counter(double(TBenchControl::Refreshes), benchmark::Counter::kAvgIterations);
    SetNuvControlParameters(nullptr);
}
BENCHMARK(IdleEvaluation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void PseudoTotalWrites(benchmark::State& state)
{
    TOrvNuvControlParameters parameters;
    parameters.SetProjectKind(TOrvProjectKind::pkExistingBuilding);
    SetNuvControlParameters(&parameters);
    TXMLDocument document;
    document.LoadFromBytes("<Root><VocationItem><Etude><ProjectTitle/></Etude></VocationItem>"
                           "<VocationItem><Etude><ProjectTitle/></Etude></VocationItem></Root>");
    auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    // The first VocationItem holds the node written to and the second holds its twin, both at the
    // same path.
    TXMLNode* node = root->VocationItem()[0]->Get_Etude()->ChildNode(u"ProjectTitle");
    TXMLNode* twin = root->VocationItem()[1]->Get_Etude()->ChildNode(u"ProjectTitle");
    // The loop counter is the value written, so no write repeats the one before it. One iteration
    // covers 10,000 writes: 1 ms reported means 100 ns per write.
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            SaveCtrlValue(TOrvLinkType::ltPseudoTotal, node, twin, false, i, true, QString(), false);
    SetNuvControlParameters(nullptr);
}
BENCHMARK(PseudoTotalWrites)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
