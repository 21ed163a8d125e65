/*
 * Checks what each rule class does to a building space when SetBuildingSpaceRules runs: which
 * controls it leaves on, which insulation types and U-values it takes from the library, and what
 * the second proposed building gets back from the reference. The tests follow one order: load the
 * library text, make a project with a single rule, bind the rule to one building, apply it, then
 * read the result. The expected values come from the small library below, where the item a test
 * looks for differs from the ones it could be confused with.
 */
#include "reference_rule_fixture.h"

#include "simulation/project/rules/gistol_rules.h"
#include "simulation/project/rules/rule_variants.h"

using namespace rule_test;

namespace
{

using enum TOrvRuleType;
using enum TOrvProjectType;
using enum TOrvOrientation;

// Lighting regulations and range hoods save by their factor; the national
// code's values by climate zone (items) and its window ratio by city.
constexpr const char* Library = "[==V.LOAD==]\n"
                                "LIGHT_REG=0|0.1|0.2|0.2|0.2|0.3\n"
                                "EXHAUST_REP=0|0|0.25|0.5\n"
                                "UGWA_REF=2\n"
                                "UGFL_REF=3\n"
                                "[==V.CNEB==]\n"
                                "REF_WWR=0.1|0.1|0.1|0.1|0.1|0.1|0.35|0.1\n"
                                "REF_GLA=2|5.6782633411130639715\n"
                                "REF_EWALL=1|0.5\n"
                                "REF_ROF=1|0.25\n";

// Each test loads its library first: the variable files are made once.
using SpaceRuleVariantsTest = ReferenceRuleTest;

// Runs a new reference space through each rule. Apart from the night set-back, the controls
// checked here are switched on beforehand, so an expected false shows that the rule turned the
// control off.
TEST_F(SpaceRuleVariantsTest, EachRuleSetsTheControlsOfANewReferenceSpace)
{
    LoadLibrary(Library);
    struct TCase
    {
        TOrvRuleType Rule;
        TOrvBuildingVocation Vocation;
        bool NightSetBack;
        bool Thermostats;
        // Only the rtDovra row expects a frame other than the one the south window is given before
        // the rule runs.
        TOrvWindowType Frame;
    };
    using enum TOrvBuildingVocation;
    using enum TOrvWindowType;
    // The first programme rule turns the controls off; the others turn
    // some back on; the service rules also fix every window.
    const TCase cases[] = {
        {rtGistol, bvOther, false, false, wtFixedWithFrame},
        {rtGistol2, bvOther, false, true, wtFixedWithFrame},
        {rtGistol2, bvMURB, false, false, wtFixedWithFrame},
        {rtOrvnc, bvOther, true, true, wtFixedWithFrame},
        {rtOrvnc, bvMURB, true, false, wtFixedWithFrame},
        {rtOrvnecb, bvMURB, true, false, wtFixedWithFrame},
        {rtDovra, bvMURB, true, true, wtFixedNoFrame},
    };
    for (const TCase& c : cases) {
        // rtGistol2 and rtOrvnc each appear with two vocations, so the rule's tag alone would not
        // tell which row failed.
        SCOPED_TRACE(TOrvCustomRule::TypeTag(c.Rule).toStdString() + " " +
                     std::to_string(static_cast<int>(c.Vocation)));
        TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({c.Rule}));
        project.SetBuildingVocation(c.Vocation);
        TOrvCustomRule& rule = RuleOf(project, c.Rule);
        TOrvCustomBuildingSpace* space = AddSpace(rule.Breference(), "Z1");
        space->SetSCRRegulators(true);
        space->SetRadiantFloor(true);
        space->SetElectronicThermostats(true);
        space->ElectricalLoad().LightingSpec().SetRegulationType(
            TOrvInteriorLightingRegulationType::ilrCentral);
        Window(space, oSouth)->SetTypeOf(TOrvWindowType::wtFixedWithFrame);
        Bind(rule, rule.Breference());

        rule.SetBuildingSpaceRules(space);

        // rtDovra leaves the regulators, the radiant floor and the lighting regulation as they
        // were set above; the other rows expect all three gone.
        const bool programme = c.Rule != rtDovra;
        EXPECT_EQ(space->NightSetBack(), c.NightSetBack);
        EXPECT_EQ(space->ElectronicThermostats(), c.Thermostats);
        EXPECT_EQ(space->SCRRegulators(), !programme);
        EXPECT_EQ(space->RadiantFloor(), !programme);
        EXPECT_EQ(space->ElectricalLoad().LightingSpec().RegulationType() ==
                      TOrvInteriorLightingRegulationType::ilrNone,
                  programme);
        EXPECT_EQ(Window(space, oSouth)->TypeOf(), c.Frame);
        if (programme) {
            // These are UGWA_REF=2 and UGFL_REF=3 from the library; the numbers differ so that
            // mixing up the two entries fails here.
            EXPECT_EQ(space->UnderGround().IsolationType(), 2);
            EXPECT_EQ(space->Floor().IsolationType(), 3);
        }
    }
}

TEST_F(SpaceRuleVariantsTest, TheSecondProposedBuildingTakesBackTheReferenceLightingAndHoods)
{
    LoadLibrary(Library);
    TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtGistol2}));
    // The cast to a reference throws std::bad_cast if the rule made for rtGistol2 is of another
    // class, which stops the test at once.
    auto& rule = dynamic_cast<TOrvGistol2Rule&>(RuleOf(project, rtGistol2));
    // Both spaces carry the name Z1, and the values to be taken over are set on the reference one:
    // density 1.5 against 0.8, hood flow 1000 against 500.
    TOrvCustomBuildingSpace* reference = AddSpace(rule.Breference(), "Z1");
    TOrvCustomBuildingSpace* second = AddSpace(rule.Bproposed2(), "Z1");
    TOrvLightingSpec& lighting = second->ElectricalLoad().LightingSpec();
    lighting.SetRegulationType(TOrvInteriorLightingRegulationType::ilrOccupancy);
    lighting.SetDensity(0.8);
    lighting.SetGoRepartition(false);
    reference->ElectricalLoad().LightingSpec().SetDensity(1.5);
    second->CookingSpec().RangeHoods().SetTypeOf(TOrvRangeHoodType::rhtVariableSpeed);
    second->CookingSpec().RangeHoods().SetFlow(500);
    reference->CookingSpec().RangeHoods().SetTypeOf(TOrvRangeHoodType::rhtStandard);
    reference->CookingSpec().RangeHoods().SetFlow(1000);
    Bind(rule, rule.Bproposed2());

    rule.SetBuildingSpaceRules(second);

    EXPECT_EQ(lighting.RegulationType(), TOrvInteriorLightingRegulationType::ilrNone);
    EXPECT_DOUBLE_EQ(lighting.Density(), 1.5);
    EXPECT_EQ(second->CookingSpec().RangeHoods().TypeOf(), TOrvRangeHoodType::rhtStandard);
    // The flow is the reference's 1000 as it stands, with none of the library's EXHAUST_REP
    // factors taken off.
    EXPECT_DOUBLE_EQ(second->CookingSpec().RangeHoods().StoredFlow(), 1000);

    // The first proposed building keeps what it has.
    TOrvCustomBuildingSpace* first = AddSpace(rule.Bproposed(), "Z1");
    first->ElectricalLoad().LightingSpec().SetRegulationType(
        TOrvInteriorLightingRegulationType::ilrOccupancy);
    // The rule was bound to the second proposed building until now; it has to be bound to the
    // first before it works on a space of that one.
    Bind(rule, rule.Bproposed());
    rule.SetBuildingSpaceRules(first);
    EXPECT_EQ(first->ElectricalLoad().LightingSpec().RegulationType(),
              TOrvInteriorLightingRegulationType::ilrOccupancy);
}

TEST_F(SpaceRuleVariantsTest, TheNationalCodeRuleTakesItsZoneWindowRatioAndUValues)
{
    LoadLibrary(Library);
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtOrvnecb}));
    project.SetReferenceCity(TOrvReferenceCity::rcMontreal);
    // Set after the city, because SetReferenceCity brings a thermal zone of its own and would
    // replace the 1 if it came later.
    project.SetThermalZone(1);
    auto& rule = dynamic_cast<TOrvOrv2Rule&>(RuleOf(project, rtOrvnecb));
    TOrvCustomBuildingSpace* space = AddSpace(rule.Breference(), "Z1");
    Bind(rule, rule.Breference());

    rule.SetBuildingRules(rule.Breference());
    rule.SetBuildingSpaceRules(space);

    // Zone 1 picks the second item of a U-value entry, counting from 0: 0.5 from REF_EWALL=1|0.5
    // and 0.25 from REF_ROF=1|0.25, both then divided by SiFactor.
    EXPECT_EQ(rule.ZoneIndex(), 1);
    EXPECT_DOUBLE_EQ(rule.WindowToWallRatioMax(), 0.35);  // Montreal's
    EXPECT_DOUBLE_EQ(Doe2(project).MaxAutoSizing(), 99999);
    EXPECT_FALSE(Doe2(project).HaveSizingRatio());
    // The glass also takes the second item of its entry; after conversion the long number in
    // REF_GLA reads as 1.
    EXPECT_DOUBLE_EQ(Window(space, oWest)->GlassConductance(), 1);
    EXPECT_DOUBLE_EQ(Wall(space, oNorth)->Isolation(), 0.5 / SiFactor);
    EXPECT_DOUBLE_EQ(space->Roof().Isolation(), 0.25 / SiFactor);
}

TEST_F(SpaceRuleVariantsTest, WithoutItsWindowRatioTheNationalCodeRuleKeepsFourTenths)
{
    // This text has no REF_WWR, so the ratio must come from the rule itself: 0.4, which appears
    // nowhere in the library.
    LoadLibrary("[==V.CNEB==]\nREF_GLA=2\n");
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtOrvnecb}));
    TOrvCustomRule& rule = RuleOf(project, rtOrvnecb);
    Bind(rule, rule.Breference());
    rule.SetBuildingRules(rule.Breference());
    EXPECT_DOUBLE_EQ(rule.WindowToWallRatioMax(), 0.4);
}

}  // namespace
