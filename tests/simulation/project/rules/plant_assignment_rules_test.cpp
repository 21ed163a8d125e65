#include "reference_rule_fixture.h"

#include "simulation/model/water_loops.h"

using namespace rule_test;

namespace
{

using enum TOrvRuleType;

TEST_F(ReferenceRuleTest, TheReferenceLoopsPumpAtConstantSpeedAndResetAsTheirRuleSays)
{
    struct TCase
    {
        TOrvRuleType Rule;
        bool HotReset, ChilledReset;
    };
    // The proposed hot-water loop pumps at variable speed, its chilled-water
    // loop does not.
    const TCase cases[] = {
        {rtGistol, true, true},
        {rtGistol2, false, false},
        {rtOrvnc, false, false},
        {rtOrvnecb, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(TOrvCustomRule::TypeTag(c.Rule).toStdString());
        TOrvProject project(TOrvProjectType::ptNewConstruction, Doe2Only, RuleBits({c.Rule}));
        TOrvCustomRule& rule = RuleOf(project, c.Rule);
        TOrvCustomBuilding* reference = rule.Breference();
        for (TOrvCustomWaterLoop* loop :
             {reference->HotWaterLoop(), reference->ChilledWaterLoop(), reference->HpWaterLoop()}) {
            loop->SetVariableSpeedDrive(true);
            loop->SetTempReset(true);
        }
        rule.Bproposed()->HotWaterLoop()->SetVariableSpeedDrive(true);
        Bind(rule, reference);

        rule.SetPlantAssignmentRules();

        EXPECT_FALSE(reference->HotWaterLoop()->VariableSpeedDrive());
        EXPECT_FALSE(reference->ChilledWaterLoop()->VariableSpeedDrive());
        EXPECT_FALSE(reference->HpWaterLoop()->VariableSpeedDrive());
        EXPECT_EQ(reference->HotWaterLoop()->TempReset(), c.HotReset);
        EXPECT_EQ(reference->ChilledWaterLoop()->TempReset(), c.ChilledReset);
        EXPECT_TRUE(rule.Bproposed()->HotWaterLoop()->VariableSpeedDrive());
    }
}

}  // namespace
