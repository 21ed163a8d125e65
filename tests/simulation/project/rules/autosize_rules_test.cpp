/*
 * Checks how sizes found by one building's run reach the hardware of the other, and how supplies
 * are cut to their sized flow. Helpers put a system with the ID S into a building and, where
 * needed, attach a simulated result to it. A test then binds the rule to a building and calls the
 * sizing step, whose effect depends on which building is bound. Ratios are worked out with the
 * proposed building bound and applied with the reference bound, so that order matters.
 */
#include "reference_rule_fixture.h"

#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/simulated_hvac_systems.h"
#include "simulation/project/rules/rule_variants.h"

using namespace rule_test;

namespace
{

using enum TOrvRuleType;
using enum TOrvProjectType;

// What a run found for a system: its flow and design capacities.
class TRunSystem : public TOrvSimulatedHvacSystem
{
public:
    // The number handed to the base is the list's count at construction, so a result has to be
    // added to the list before the next one is built.
    TRunSystem(TOrvSimulatedHvacSystems* Systems, double Flow, double Capacity)
        : TOrvSimulatedHvacSystem(Systems->Count(), Systems), FFlow(Flow), FCapacity(Capacity)
    {
    }
    double GetVentilationFlow() const override { return FFlow; }
    double GetVentilationReturnFlow() const override { return 0; }
    // The transfer mode is ignored, so heating and cooling report the same capacity and their
    // ratios differ only through the reference's own sizes.
    double GetDesignHCcapacity(TOrvEnergyTransfertMode) const override { return FCapacity; }

private:
    double FFlow, FCapacity;
};

class AutosizeRulesTest : public ReferenceRuleTest
{
protected:
    // The raw pointer is taken before the move because the unique pointer is null afterwards. The
    // building's list owns the system, so the result must not outlive the building.
    static TOrvHvacCustomSystem* AddSystem(TOrvCustomBuilding* Building, TOrvHvacSystemType Type)
    {
        auto made = std::make_unique<TOrvHvacCustomSystem>(Building, TOrvHvacSystemType::sysNil, Type);
        TOrvHvacCustomSystem* system = made.get();
        system->SetXMLID(QStringLiteral("S"));
        Building->HvacSystems().Add(std::move(made));
        system->AddSpace(AddSpace(Building, QStringLiteral("S"))->RefNo() - 1);
        system->SetKindFlags();
        return system;
    }
    // The run found that flow and those capacities for the system.
    static void Simulate(TOrvHvacCustomSystem* System, double Flow, double Capacity)
    {
        TOrvSimulatedHvacSystems& list = System->Building()->SimulatedHvacSystems();
        auto made = std::make_unique<TRunSystem>(&list, Flow, Capacity);
        // Linking comes before the move, while the local pointer still holds the result.
        made->LinkTo(System);
        list.Add(std::move(made));
    }
};

TEST_F(AutosizeRulesTest, AProposedRunHandsItsSizesToTheReferenceRunThatAppliesThem)
{
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    Doe2(project).SetMaxAutoSizing(1.5);
    TOrvHvacCustomSystem* reference = AddSystem(rule.Breference(), TOrvHvacSystemType::sys7);
    TOrvHvacCustomSystem* proposed = AddSystem(rule.Bproposed(), TOrvHvacSystemType::sys7);
    reference->VentilationSystem().SetFlowAutoSized(1000);
    reference->CoolingSystem().SetAutoSizedCoilCapacity(40000);
    reference->HeatingSystem().SetAutoSizedCoilCapacity(20000);
    Simulate(proposed, 1200, 50000);

    // With the proposed building bound, the call writes to the other building's systems: 1200 /
    // 1000 gives 1.2 for the flow and 50000 / 40000 gives 1.25 for cooling.
    Bind(rule, rule.Bproposed());
    rule.SetSystemsAutoSizeRules();

    EXPECT_DOUBLE_EQ(reference->VentilationSystem().SizingRatio(), 1.2);
    EXPECT_DOUBLE_EQ(reference->CoolingSystem().SizingRatio(), 1.25);
    // 2.5 times the reference's is held to the largest ratio.
    EXPECT_DOUBLE_EQ(reference->HeatingSystem().SizingRatio(), 1.5);

    // The stored ratios now multiply the reference's autosized figures: 1000 x 1.2 = 1200, 40000 x
    // 1.25 = 50000 and 20000 x 1.5 = 30000.
    Bind(rule, rule.Breference());
    rule.SetSystemsAutoSizeRules();

    EXPECT_DOUBLE_EQ(reference->VentilationSystem().OwnFlow(), 1200);
    EXPECT_DOUBLE_EQ(reference->CoolingSystem().Capacity(), 50000);
    EXPECT_DOUBLE_EQ(reference->HeatingSystem().Capacity(), 30000);
}

TEST_F(AutosizeRulesTest, AnExistingDesignThatDoesNotAutosizeTakesTheReferenceSizes)
{
    // A system whose building does not size it copies its twin's.
    class TFixedSystem : public TOrvHvacCustomSystem
    {
    public:
        using TOrvHvacCustomSystem::TOrvHvacCustomSystem;
        bool GetGoAutoSize() const override { return false; }
    };
    TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    TOrvHvacCustomSystem* reference = AddSystem(rule.Breference(), TOrvHvacSystemType::sys7);
    reference->VentilationSystem().SetOwnFlow(2500);
    reference->HeatingSystem().SetCapacity(30000);
    reference->CoolingSystem().SetCapacity(45000);
    // Built by hand because AddSystem creates the base class, whose GetGoAutoSize is not
    // overridden.
    auto made = std::make_unique<TFixedSystem>(rule.Bproposed(), TOrvHvacSystemType::sysNil,
                                               TOrvHvacSystemType::sys7);
    TOrvHvacCustomSystem* proposed = made.get();
    proposed->SetXMLID(QStringLiteral("S"));
    rule.Bproposed()->HvacSystems().Add(std::move(made));
    // The supply of 900 differs from the reference's 2500, so the flow expected below cannot come
    // from the system's own figure.
    proposed->VentilationSystem().SetSupply(900);
    Bind(rule, rule.Bproposed());

    rule.SetSystemsAutoSizeRules();

    EXPECT_DOUBLE_EQ(proposed->VentilationSystem().OwnFlow(), 2500);
    EXPECT_DOUBLE_EQ(proposed->HeatingSystem().Capacity(), 30000);
    EXPECT_DOUBLE_EQ(proposed->CoolingSystem().Capacity(), 45000);
}

TEST_F(AutosizeRulesTest, TheAutosizingServiceCutsSuppliesToTheirSizedFlowAndSizesThePlantAgain)
{
    TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtDovraAS}));
    TOrvCustomRule& rule = RuleOf(project, rtDovraAS);
    TOrvCustomBuilding* building = rule.Breference();
    TOrvHvacCustomSystem* big = AddSystem(building, TOrvHvacSystemType::sys7);
    TOrvHvacCustomSystem* small = AddSystem(building, TOrvHvacSystemType::sys7);
    big->VentilationSystem().SetSupply(5000);
    big->VentilationSystem().SetFlowAutoSized(4000);
    small->VentilationSystem().SetSupply(3000);
    small->VentilationSystem().SetFlowAutoSized(3500);
    Bind(rule, building);

    // The smaller of supply and sized flow remains: 5000 against 4000 becomes 4000, while 3000
    // against 3500 stays 3000, so a supply is never raised here.
    rule.SetSystemsPlantRules();

    ASSERT_TRUE(big->IsTrueHVAC());
    EXPECT_DOUBLE_EQ(big->VentilationSystem().Supply(), 4000);
    EXPECT_DOUBLE_EQ(small->VentilationSystem().Supply(), 3000);
    EXPECT_TRUE(building->GoAutoSize(TOrvDoe2SectionType::dstPLANT));
    EXPECT_FALSE(building->GoSysPlant());
}

}  // namespace
