/*
 * Checks what the rules do to the equipment shared by a whole building: water loops, exterior
 * lighting, domestic hot water and cooling towers. The tests give the reference or second proposed
 * building settings that the rule should replace, bind the rule to that building and call
 * SetPlantAssignmentRules, SetPlantRules or both. A reference building gets prescribed values,
 * some of them worked out from the proposed building, while a second proposed building takes its
 * controls from the reference. Binding has to come before the calls, which take no building as
 * argument.
 */
#include "reference_rule_fixture.h"

#include "simulation/model/central_plant.h"
#include "simulation/model/free_cooling.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/water_loops.h"
#include "simulation/project/rules/gistol_rules.h"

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
        // Speed drive and reset both start on, so a false afterwards is the work of the rule.
        for (TOrvCustomWaterLoop* loop :
             {reference->HotWaterLoop(), reference->ChilledWaterLoop(), reference->HpWaterLoop()}) {
            loop->SetVariableSpeedDrive(true);
            loop->SetTempReset(true);
        }
        // Only the hot-water loop gets a variable speed pump on the proposed side. In the last
        // case this goes with two different results: the reference's hot-water loop loses its
        // reset and its chilled-water loop has one.
        rule.Bproposed()->HotWaterLoop()->SetVariableSpeedDrive(true);
        Bind(rule, reference);

        rule.SetPlantAssignmentRules();

        EXPECT_FALSE(reference->HotWaterLoop()->VariableSpeedDrive());
        EXPECT_FALSE(reference->ChilledWaterLoop()->VariableSpeedDrive());
        EXPECT_FALSE(reference->HpWaterLoop()->VariableSpeedDrive());
        EXPECT_EQ(reference->HotWaterLoop()->TempReset(), c.HotReset);
        EXPECT_EQ(reference->ChilledWaterLoop()->TempReset(), c.ChilledReset);
        // The pass writes to the bound reference; the proposed pump must come through unchanged.
        EXPECT_TRUE(rule.Bproposed()->HotWaterLoop()->VariableSpeedDrive());
    }
}

// Mercury-vapour lamps replaced by high-pressure sodium save 40 %; heating
// efficiencies by source.
constexpr const char* Library = "[==V.BUILDING==]\n"
                                "EXT_LIGHT=0|0|0|0.4\n"
                                "EFF_HEIR=0|1|0.95|0.8\n";

TEST_F(ReferenceRuleTest, TheReferenceLightsOutsideWithSodiumLampsAndItsHotWaterTakesTheReferenceEfficiency)
{
    // These tests use the base fixture directly, so one that needs library values loads them
    // itself, before it makes a project.
    LoadLibrary(Library);
    TOrvProject project(TOrvProjectType::ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    TOrvPlantAssignment& reference = rule.Breference()->PlantAssignment();
    TOrvExteriorLighting& lighting = reference.ExteriorLighting();
    lighting.SetCentralizedControl(true);
    lighting.SetRegulationPourcentage(30);
    TOrvExteriorLighting& proposed = rule.Bproposed()->PlantAssignment().ExteriorLighting();
    proposed.SetTypeOf(TOrvExteriorLightingType::elMercuryVapor);
    // The reference's power is worked out from this one and the saving for mercury vapour, the
    // fourth number of EXT_LIGHT: 1000 x (1 - 0.4) = 600.
    proposed.SetNominalPower(1000);
    // Gas selects the fourth number of EFF_HEIR, the 0.8 expected at the end.
    reference.DomesticHotWater().Source().SetTypeOf(TOrvHeatingSource::hsNaturalGas);
    Bind(rule, rule.Breference());

    rule.SetPlantAssignmentRules();

    EXPECT_EQ(lighting.TypeOf(), TOrvExteriorLightingType::elHighPressureSodium);
    EXPECT_DOUBLE_EQ(lighting.ReplacementPourcentage(), 100);
    EXPECT_FALSE(lighting.CentralizedControl());
    EXPECT_DOUBLE_EQ(lighting.RegulationPourcentage(), 0);
    EXPECT_DOUBLE_EQ(lighting.NominalPower(), 600);
    EXPECT_DOUBLE_EQ(reference.DomesticHotWater().Source().FuelEfficiency(), 0.8);
}

TEST_F(ReferenceRuleTest, TheSecondProposedExteriorLightingTakesBackTheReferenceControls)
{
    LoadLibrary(Library);
    TOrvProject project(TOrvProjectType::ptExistingBuilding, Doe2Only, RuleBits({rtGistol2}));
    auto& rule = dynamic_cast<TOrvGistol2Rule&>(RuleOf(project, rtGistol2));
    TOrvExteriorLighting& second = rule.Bproposed2()->PlantAssignment().ExteriorLighting();
    second.SetCentralizedControl(true);
    second.SetRegulationPourcentage(50);
    second.SetNominalPower(800);
    // 20 is neither the design's own 50 nor zero, so finding it in the design shows that it came
    // from the reference.
    rule.Breference()->PlantAssignment().ExteriorLighting().SetRegulationPourcentage(20);
    Bind(rule, rule.Bproposed2());

    rule.SetPlantAssignmentRules();

    EXPECT_FALSE(second.CentralizedControl());
    EXPECT_DOUBLE_EQ(second.RegulationPourcentage(), 20);
}

TEST_F(ReferenceRuleTest, TheReferenceTowersAreOpenAtAFixedTemperatureWithoutFreeCooling)
{
    using enum TOrvWaterTowerRegulation;
    TOrvProject project(TOrvProjectType::ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    TOrvCoolingTower* assigned = rule.Breference()->PlantAssignment().CoolingTower();
    TOrvCoolingTower* plant = rule.Breference()->Plant().CoolingTower();
    // Fatal checks, as both pointers are dereferenced in the loop below.
    ASSERT_NE(assigned, nullptr);
    ASSERT_NE(plant, nullptr);
    for (TOrvCoolingTower* tower : {assigned, plant}) {
        tower->SetTypeOf(TOrvCoolingTowerType::cttClosed);
        tower->SetStories(3);
        tower->SetRegulationMode(wtrWetBulbReset);
        tower->SetVariableSpeedDrive(true);
        tower->WaterLoop()->SetVariableSpeedDrive(true);
    }
    plant->FreeCooling().SetEnabled(true);
    Bind(rule, rule.Breference());

    // Both calls are needed, since the building has one tower in its plant assignment and one in
    // its plant; SetPlantRules is the call that reaches the plant's tower.
    rule.SetPlantAssignmentRules();
    rule.SetPlantRules();

    for (const TOrvCoolingTower* tower : {assigned, plant}) {
        EXPECT_EQ(tower->TypeOf(), TOrvCoolingTowerType::cttOpened);
        EXPECT_EQ(tower->Stories(), 0);
        EXPECT_EQ(tower->RegulationMode(), wtrFixedTemperature);
        EXPECT_FALSE(tower->VariableSpeedDrive());
        EXPECT_FALSE(tower->WaterLoop()->VariableSpeedDrive());
    }
    EXPECT_FALSE(plant->FreeCooling().Enabled());
}

TEST_F(ReferenceRuleTest, TheSecondProposedTowerTakesBackTheReferenceControl)
{
    using enum TOrvWaterTowerRegulation;
    struct TCase
    {
        TOrvWaterTowerRegulation Reference, Expected;
    };
    // TCase is spelled out for each element because a range-based for cannot deduce a type from
    // bare braces.
    for (const TCase& c :
         {TCase{wtrFixedTemperature, wtrFixedTemperature}, TCase{wtrUndefined, wtrFixedTemperature},
          TCase{wtrWetBulbReset, wtrWetBulbReset}}) {
        TOrvProject project(TOrvProjectType::ptExistingBuilding, Doe2Only, RuleBits({rtGistol2}));
        auto& rule = dynamic_cast<TOrvGistol2Rule&>(RuleOf(project, rtGistol2));
        TOrvCoolingTower* tower = rule.Bproposed2()->Plant().CoolingTower();
        ASSERT_NE(tower, nullptr);
        // The design starts at wet-bulb reset, so the first two cases show a real change. A
        // reference without a mode is not copied as it is: the design then gets a fixed
        // temperature.
        tower->SetRegulationMode(wtrWetBulbReset);
        rule.Breference()->Plant().CoolingTower()->SetRegulationMode(c.Reference);
        Bind(rule, rule.Bproposed2());

        rule.SetPlantRules();

        EXPECT_EQ(tower->RegulationMode(), c.Expected);
    }
}

}  // namespace
