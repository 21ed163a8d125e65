/*
 * Checks which concrete classes a project gets for DOE-2, DOE-2.2 and EnergyPlus once the
 * simulation services are installed, and how many runs its calculations announce. The tests go
 * from the project to a calculation by type, then to its rule, buildings, spaces and zones, and
 * compare dynamic types by casting. The services must be installed before a project is made, which
 * the fixture's constructor sees to.
 */
#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/engines/doe2/doe2_building_space.h"
#include "simulation/engines/doe22/doe22_building.h"
#include "simulation/engines/energyplus/eplus_building.h"
#include "simulation/engines/energyplus/eplus_building_space.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

namespace
{

class EngineBuildings : public testing::Test
{
protected:
    EngineBuildings() { InstallSimulationServices(); }

    test_support::TResetAtExit Reset{
        test_support::kEngineFactories,
        {"simulation input files", "simulation variable files", "simulation look-up types"}};
};

TEST_F(EngineBuildings, EachEngineRulesBuildingsAndSpacesAreOfItsOwnClasses)
{
    TOrvProject project(TOrvProjectType::ptNewConstruction, DefaultCalculationTypes,
                        TOrvRuleTypes{TOrvRuleType::rtGistol}.Bits());
    // Captures the project by reference and looks the rule up through the calculation of the given
    // engine.
    const auto ruleOf = [&project](TOrvCalculationType Type) {
        return TOrvRules(*project.Calculations().Find(Type)).Gistol();
    };
    TOrvCustomRule* doe2 = ruleOf(TOrvCalculationType::ctDOE2);
    TOrvCustomRule* eplus = ruleOf(TOrvCalculationType::ctEPlus);
    TOrvCustomRule* doe22 = ruleOf(TOrvCalculationType::ctDOE22);
    ASSERT_TRUE(doe2 && eplus && doe22);
    EXPECT_NE(dynamic_cast<TOrvDoe2Building*>(doe2->Breference()), nullptr);
    // The cast above would also accept a derived class, so this one rules out the DOE-2.2
    // building.
    EXPECT_EQ(dynamic_cast<TOrvDoe22Building*>(doe2->Breference()), nullptr);
    EXPECT_NE(dynamic_cast<TOrvDoe22Building*>(doe22->Bproposed()), nullptr);
    EXPECT_NE(dynamic_cast<TOrvEplusBuilding*>(eplus->Bproposed()), nullptr);

    EXPECT_NE(dynamic_cast<TOrvDoe2BuildingSpace*>(doe2->Breference()->NewSpace()), nullptr);
    // DOE-2.2 has its own building class, but its spaces pass as DOE-2 spaces.
    EXPECT_NE(dynamic_cast<TOrvDoe2BuildingSpace*>(doe22->Breference()->NewSpace()), nullptr);
    TOrvCustomBuildingSpace* space = eplus->Breference()->NewSpace();
    // Asserted, because the next line calls through the pointer.
    ASSERT_NE(dynamic_cast<TOrvEplusBuildingSpace*>(space), nullptr);
    EXPECT_NE(dynamic_cast<TOrvEplusThermalZone*>(space->NewThermalZone(TOrvOrientation::oNorth)), nullptr);
}

TEST_F(EngineBuildings, TheDoe2CalculationCountsItsRulesRunsAndOneMore)
{
    TOrvProject project(TOrvProjectType::ptNewConstruction, DefaultCalculationTypes,
                        TOrvRuleTypes{TOrvRuleType::rtGistol, TOrvRuleType::rtDovra}.Bits());
    // Gistol 1 + 3 + 4, the service rule's proposed building 1 + 3.
    EXPECT_EQ(project.Calculations().Find(TOrvCalculationType::ctDOE2)->TotalRuns(), 13);
    // 8 + 4 + 1 = 13, the same sum as for DOE-2.
    EXPECT_EQ(project.Calculations().Find(TOrvCalculationType::ctDOE22)->TotalRuns(), 13);
    // EnergyPlus announces a single run for the same two rules.
    EXPECT_EQ(project.Calculations().Find(TOrvCalculationType::ctEPlus)->TotalRuns(), 1);
}

}  // namespace
