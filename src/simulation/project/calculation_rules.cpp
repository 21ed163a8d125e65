/*
 * Creates a calculation's rules through factories registered by rule type, and finds them again by
 * position or type. SetRuleFactory must have run for a type before AddRule can create it.
 */
#include "simulation/project/sim_calculation.h"

#include "simulation/project/project_tables.h"

#include <algorithm>

namespace
{

// Sizes the table from the last enumerator, so a new type must go before rtOrvnecb or replace it
// here.
constexpr int RuleTypeCount = static_cast<int>(TOrvRuleType::rtOrvnecb) + 1;

constexpr bool HasRuleClass(TOrvRuleType Type)
{
    return Type != TOrvRuleType::rtUndefined && Type != TOrvRuleType::rtDovraCL;
}

using TRuleMakers = TOrvMakersByType<TOrvRuleType, RuleTypeCount, &HasRuleClass, TOrvRuleFactory>;

TRuleMakers& RuleFactories()
{
    // Built on the first call, so registration does not depend on the order of static
    // initialisation.
    static TRuleMakers factories;
    return factories;
}

}  // namespace

void SetRuleFactory(TOrvRuleType Type, TOrvRuleFactory Factory)
{
    RuleFactories().Set(Type, Factory);
}

TOrvRuleFactory RuleFactory(TOrvRuleType Type)
{
    return RuleFactories().Get(Type);
}

IOrvRule* TOrvCustomCalculation::AddRule(TOrvRuleType RuleType)
{
    const TOrvRuleFactory factory = RuleFactory(RuleType);
    if (factory == nullptr)
        return nullptr;
    std::unique_ptr<IOrvRule> rule = factory(*this);
    if (rule == nullptr)
        return nullptr;
    FRules.push_back(std::move(rule));
    // The calculation owns the rule; the pointer stays valid as the vector grows, because only the
    // owning pointers move.
    return FRules.back().get();
}

IOrvRule* TOrvCustomCalculation::GetRule(int Index) const
{
    return Index >= 0 && Index < RuleCount() ? FRules[static_cast<std::size_t>(Index)].get() : nullptr;
}

IOrvRule* TOrvCustomCalculation::FindRule(TOrvRuleType Type) const
{
    const auto found = std::find_if(FRules.begin(), FRules.end(), [Type](const std::unique_ptr<IOrvRule>& Rule) {
        return Rule->TypeOf() == static_cast<int>(Type);
    });
    return found == FRules.end() ? nullptr : found->get();
}
