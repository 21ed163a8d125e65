/*
 * Passes each operation on to the calculation's rules in index order. Most operations go through
 * ForEach, which either visits all rules or skips the disabled ones; Execute has its own loop
 * because it must ask before each rule whether the run may go on. No rule list is kept here, so a
 * change in the calculation's rules shows at the next call.
 */
#include "simulation/project/rules/rules.h"

#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/sim_calculation.h"

template <class F> void TOrvRules::ForEach(bool EnabledOnly, F Action) const
{
    for (int i = 0; i < Count(); ++i) {
        TOrvCustomRule* rule = GetRule(i);
        if (rule && (!EnabledOnly || rule->GetEnabled()))
            Action(*rule);
    }
}

int TOrvRules::Count() const
{
    // Counts rules of other classes too, so it can exceed the number ForEach visits.
    return FCalculation.RuleCount();
}

TOrvCustomRule* TOrvRules::GetRule(int Index) const
{
    // The cast gives null for a rule of another class, so callers must test the result.
    return dynamic_cast<TOrvCustomRule*>(FCalculation.GetRule(Index));
}

TOrvCustomRule* TOrvRules::FindRule(TOrvRuleType Type) const
{
    return dynamic_cast<TOrvCustomRule*>(FCalculation.FindRule(Type));
}

void TOrvRules::Execute()
{
    for (int i = 0; i < Count(); ++i) {
        TOrvCustomRule* rule = GetRule(i);
        // RunGO is asked again for each rule. A stop during rule->Execute() still lets that rule
        // compute its aid; the next rule is then skipped.
        if (rule && FCalculation.RunGO() && rule->GetEnabled()) {
            rule->Execute();
            rule->ComputeFinancialAid();
        }
    }
}

void TOrvRules::PrepareBuildings()
{
    ForEach(false, [](TOrvCustomRule& Rule) { Rule.PrepareBuildings(); });
}

void TOrvRules::LoadVar(const TStringList& List)
{
    ForEach(false, [&List](TOrvCustomRule& Rule) { Rule.LoadAddOnSavings(List); });
}

void TOrvRules::ResetAddon()
{
    ForEach(false, [](TOrvCustomRule& Rule) { Rule.ResetAddOn(); });
}

void TOrvRules::Assign()
{
    ForEach(false, [](TOrvCustomRule& Rule) { Rule.Assign(); });
}

void TOrvRules::DeleteResultFiles()
{
    ForEach(false, [](TOrvCustomRule& Rule) { Rule.DeleteResultFiles(); });
}

bool TOrvRules::GetIsValid() const
{
    bool valid = true;
    // GetIsValid stands left of && so that it is called on each enabled rule even after one has
    // failed. With no enabled rule the result is true.
    ForEach(true, [&valid](TOrvCustomRule& Rule) { valid = Rule.GetIsValid() && valid; });
    return valid;
}

void TOrvRules::ExecuteInfo(TStringList& List)
{
    ForEach(true, [&List](TOrvCustomRule& Rule) { Rule.ExecuteInfo(List); });
}

void TOrvRules::ExecuteInfoFinAid(TStringList& List)
{
    ForEach(true, [&List](TOrvCustomRule& Rule) { Rule.ExecuteInfoFinAid(List); });
}

void TOrvRules::LoadInfo(const TStringList& List)
{
    ForEach(true, [&List](TOrvCustomRule& Rule) { Rule.LoadInfo(List); });
}

void TOrvRules::ResetFinancialAid()
{
    ForEach(true, [](TOrvCustomRule& Rule) { Rule.ResetFinancialAid(); });
}

void TOrvRules::ComputeFinancialAid()
{
    // Recomputes aid without running the rules and without asking RunGO.
    ForEach(true, [](TOrvCustomRule& Rule) { Rule.ComputeFinancialAid(); });
}

void TOrvRules::AddRunSummary(TStringList& Lines)
{
    ForEach(true, [&Lines](TOrvCustomRule& Rule) { Rule.AddRunSummary(Lines); });
}

int TOrvRules::GetTotalDOE2Runs() const
{
    int runs = 0;
    ForEach(true, [&runs](TOrvCustomRule& Rule) { runs += Rule.GetNbOfRuns(); });
    return runs;
}
