/*
 * Builds a fake rule for each type from 0 to 8 and checks that GetIsDovra accepts only 3, 5 and 6,
 * and GetIsOrv only 4 and 8.
 */
#include "simulation/model/rule_face.h"

#include "simulation/model/support/model_doubles.h"

#include <gtest/gtest.h>

namespace
{

TEST(RuleFace, SimulationServiceAndUtilityRulesByType)
{
    QList<int> dovra;
    QList<int> orv;
    for (int type = 0; type <= 8; ++type) {
        const TFakeRule rule(type);
        if (rule.GetIsDovra())
            dovra << type;
        if (rule.GetIsOrv())
            orv << type;
    }
    EXPECT_EQ(dovra, QList<int>({3, 5, 6}));
    EXPECT_EQ(orv, QList<int>({4, 8}));
}

}  // namespace
