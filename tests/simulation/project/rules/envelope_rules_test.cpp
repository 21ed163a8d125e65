/*
 * Checks how the envelope rules rewrite window areas, conductances, infiltration and exit signs
 * before a simulation. A test loads its library of reference values, makes a project with one
 * rule, fills spaces of the rule's buildings, binds the rule to the building under test and then
 * calls the rule methods. Spaces of the two buildings work in pairs, so the input of one often
 * explains the result in the other: a pass over the proposed building also writes reference values
 * into the paired reference space. The last test works on a footprint geometry instead of spaces.
 */
#include "reference_rule_fixture.h"

#include "simulation/project/footprint_factories.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/rules/gistol_rules.h"

using namespace rule_test;

namespace
{

using enum TOrvRuleType;
using enum TOrvProjectType;
using enum TOrvOrientation;

// Round reference values of a Quebec region-A project; the glass of a
// conditioned space conducts 2 W/m²K, the walls 1 (RSI 5.678...).
constexpr const char* Library = "[==V.MNECB-A==]\n"
                                "QC-A.GLA1=2\n"
                                "QC-A.EWALL=5.6782633411130639715\n"
                                "QC-A.ROF1=2.83913167055653198575\n"
                                "QC-A.UGWA=1\n"
                                "QC-A.UGFL=3\n"
                                "[==V.LOAD==]\n"
                                "EWALL_INF=0.5;0.9\n"
                                "GLA_CARS1=0.6|0.7\n"
                                "UGWA_REF=2\n"
                                "UGFL_REF=2\n";

// Each test loads its library first: the variable files are made once.
class EnvelopeRulesTest : public ReferenceRuleTest
{
protected:
    // Province and region select the library entries: with these two, the names that start with
    // QC-A.
    static void InQuebecA(TOrvProject& Project)
    {
        Project.SetProvince(TOrvProvinces::pvQuebec);
        Project.SetRegion(TOrvRegions::regionA);
    }
};

TEST_F(EnvelopeRulesTest, WindowsOfANewReferenceAreCappedOnTheirWallThenScaledOnTheProposedRatio)
{
    LoadLibrary(Library);
    struct TCase
    {
        const char* Name;
        double ProposedWindow;  // on each of the proposed walls of 100 ft²
        double Expected;        // the reference's north window
    };
    // The reference's own north wall is 50 ft² with 45 ft² of windows:
    // capped at 0.4 of its wall, unless the proposed building's whole
    // ratio is above 0.4, whose scaling of the proposed windows wins.
    const TCase cases[] = {
        {"proposed at 0.5: 0.8 of the proposed window", 50, 40},
        {"proposed at 0.3: the own wall's cap stays", 30, 20},
        {"proposed without windows: the cap stays", 0, 20},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new project for each case, since the rules overwrite areas in place and a later case
        // would start from an earlier result.
        TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
        InQuebecA(project);
        TOrvCustomRule& rule = RuleOf(project, rtGistol);
        TOrvCustomBuildingSpace* reference = AddSpace(rule.Breference(), "Z1");
        Wall(reference, oNorth)->SetArea(50);
        Window(reference, oNorth)->SetArea(45);
        // The same identifier in both buildings makes the two spaces a pair, which the
        // OtherBuildingSpace check below relies on.
        TOrvCustomBuildingSpace* proposed = AddSpace(rule.Bproposed(), "Z1");
        for (TOrvOrientation o : Sides)
            Window(proposed, o)->SetArea(c.ProposedWindow);

        Bind(rule, rule.Breference());
        // The order matters: the first pass cuts the window to 0.4 x 50 = 20, and the second
        // replaces that by the proposed area times 0.4 over the proposed ratio if this ratio is
        // above 0.4. A proposed 50 on 100 gives 50 x 0.4 / 0.5 = 40; a proposed 30 on 100 is only
        // 0.3, so the 20 stays.
        rule.SetBuildingRules(rule.Breference());
        rule.SetBuildingSpacesRules();

        EXPECT_DOUBLE_EQ(Window(reference, oNorth)->Area(), c.Expected);
        EXPECT_EQ(reference->OtherBuildingSpace(), proposed);
        EXPECT_DOUBLE_EQ(Window(reference, oNorth)->GlassConductance(), 2 / SiFactor);
    }
}

TEST_F(EnvelopeRulesTest, OnlySpacesBothBuildingsHaveAreScaledByPosition)
{
    LoadLibrary(Library);
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    InQuebecA(project);
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    TOrvCustomBuildingSpace* first = AddSpace(rule.Breference(), "A");
    TOrvCustomBuildingSpace* second = AddSpace(rule.Breference(), "B");
    Window(first, oSouth)->SetArea(10);
    Window(second, oSouth)->SetArea(30);
    // The identifier matches neither reference space, so a scaled window can only be the result of
    // the position.
    TOrvCustomBuildingSpace* proposed = AddSpace(rule.Bproposed(), "other identifier");
    Window(proposed, oSouth)->SetArea(200);  // ratio 0.5 over its four walls

    Bind(rule, rule.Breference());
    rule.SetBuildingSpacesRules();

    // 200 x 0.4 / 0.5 = 160. The space's own area of 10 plays no part, and the north stays at 0
    // because the proposed space has no window there.
    EXPECT_DOUBLE_EQ(Window(first, oSouth)->Area(), 160);
    EXPECT_DOUBLE_EQ(Window(first, oNorth)->Area(), 0);
    EXPECT_DOUBLE_EQ(Window(second, oSouth)->Area(), 30);
    // The link goes by identifier, so it stays null even though the window was scaled by position.
    EXPECT_EQ(first->OtherBuildingSpace(), nullptr);
}

TEST_F(EnvelopeRulesTest, AMissingReferenceValueIsNotWrittenAndStopsTheRun)
{
    LoadLibrary("[==V.MNECB-A==]\nQC-A.EWALL=5.6782633411130639715\n");
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    InQuebecA(project);
    RecordMessages(project);
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    TOrvCustomBuildingSpace* reference = AddSpace(rule.Breference(), "Z1");
    Window(reference, oEast)->SetArea(10);
    // A value that the library does not give: finding it again shows that nothing was written over
    // it.
    Window(reference, oEast)->SetGlassConductance(0.3);
    AddSpace(rule.Bproposed(), "Z1");
    // Set first, because the false expected below would prove nothing on a run that was not marked
    // OK before.
    Doe2(project).SetRunOK(true);

    Bind(rule, rule.Breference());
    rule.SetBuildingSpacesRules();

    EXPECT_DOUBLE_EQ(Window(reference, oEast)->GlassConductance(), 0.3);
    EXPECT_FALSE(Doe2(project).RunOK());
    ASSERT_FALSE(Messages.isEmpty());
    EXPECT_EQ(Messages.first(), QStringLiteral("300007:Region=Québec-A|Fuel=Electricité|Value=GLA1"));
}

TEST_F(EnvelopeRulesTest, ANewDesignConductsAtMostFiveThirdsOfItsReference)
{
    LoadLibrary(Library);
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    InQuebecA(project);
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    TOrvCustomBuildingSpace* proposed = AddSpace(rule.Bproposed(), "Z1");
    TOrvCustomBuildingSpace* reference = AddSpace(rule.Breference(), "Z1");
    // The library has a single roof entry, ROF1, so the roof type has to be the one that reads it.
    reference->Roof().SetTypeOf(TOrvRoofType::rTypeI);
    reference->SetMainSource(TOrvMnecbHeatingSource::chsNaturalGas);
    Wall(proposed, oNorth)->SetIsolation(3);    // 3 times the reference wall
    Wall(proposed, oSouth)->SetIsolation(0.5);  // below it
    proposed->Roof().SetIsolation(4);
    Doe2(project).SetRunOK(true);

    Bind(rule, rule.Bproposed());
    rule.SetBuildingSpacesRules();

    // The reference takes the reference values of its own main source...
    EXPECT_EQ(reference->MainSource(), TOrvMnecbHeatingSource::chsElectricity);
    // Wall and roof entries are resistances, so the conductance is the factor divided by the
    // entry: 5.678 / 5.678 = 1 for the wall, 5.678 / 2.839 = 2 for the roof. The ground entries
    // are conductances already and are divided by the factor.
    EXPECT_DOUBLE_EQ(Wall(reference, oWest)->Isolation(), 1);
    EXPECT_DOUBLE_EQ(reference->Roof().Isolation(), 2);
    EXPECT_DOUBLE_EQ(reference->UnderGround().Isolation(), 1 / SiFactor);
    EXPECT_DOUBLE_EQ(reference->Floor().Isolation(), 3 / SiFactor);
    // ... and the new design at most 5/3 of them.
    EXPECT_DOUBLE_EQ(Wall(proposed, oNorth)->Isolation(), 1.6666666666666666666);
    // The limit here is 1.67; it lowers a conductance above it but does not raise one below it.
    EXPECT_DOUBLE_EQ(Wall(proposed, oSouth)->Isolation(), 0.5);
    EXPECT_DOUBLE_EQ(proposed->Roof().Isolation(), 2 * 1.6666666666666666666);
    EXPECT_TRUE(Doe2(project).RunOK());
}

TEST_F(EnvelopeRulesTest, AMissingReferenceRoofStopsTheRunNamingRegionAndFuel)
{
    LoadLibrary("[==V.MNECB-A==]\nQC-A.EWALL=5.6782633411130639715\nQC-A.UGWA=1\nQC-A.UGFL=1\n");
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    InQuebecA(project);
    RecordMessages(project);
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    TOrvCustomBuildingSpace* proposed = AddSpace(rule.Bproposed(), "Z1");
    TOrvCustomBuildingSpace* reference = AddSpace(rule.Breference(), "Z1");
    reference->Roof().SetIsolation(0.25);
    Doe2(project).SetRunOK(true);

    Bind(rule, rule.Bproposed());
    // Called for the proposed space alone, yet the reference space paired with it is the one whose
    // roof value is looked up.
    rule.SetBuildingSpaceRules(proposed);

    EXPECT_FALSE(Doe2(project).RunOK());
    // The whole list is compared, so a second message would fail the test too. Unlike the message
    // for missing glass, this one has no Value part.
    EXPECT_EQ(Messages, QStringList{QStringLiteral("300007:Region=Québec-A|Fuel=Electricité")});
    EXPECT_DOUBLE_EQ(reference->Roof().Isolation(), 0.25);
}

TEST_F(EnvelopeRulesTest, AnExistingDesignTakesTheReferenceInfiltrationWhereItsEnvelopeDiffers)
{
    LoadLibrary(Library);
    struct TCase
    {
        const char* Name;
        double OwnIsolation;
        TOrvGlassType OwnGlass;
        double Expected;
    };
    // The reference has a wall of 0.1 and glass gt2003. A difference in either one is enough to
    // replace the infiltration of 2 by 0.5, the first number of EWALL_INF.
    const TCase cases[] = {
        {"same wall and glass: kept", 0.1, TOrvGlassType::gt2003, 2},
        {"other insulation", 0.2, TOrvGlassType::gt2003, 0.5},
        {"other glass", 0.1, TOrvGlassType::gt2004, 0.5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // No province is set: the infiltration entry has no region in its name.
        TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtGistol}));
        TOrvCustomRule& rule = RuleOf(project, rtGistol);
        TOrvCustomBuildingSpace* reference = AddSpace(rule.Breference(), "Z1");
        TOrvCustomBuildingSpace* proposed = AddSpace(rule.Bproposed(), "Z1");
        Wall(reference, oEast)->SetIsolation(0.1);
        Window(reference, oEast)->SetGlassType(TOrvGlassType::gt2003);
        Wall(proposed, oEast)->SetIsolation(c.OwnIsolation);
        Window(proposed, oEast)->SetGlassType(c.OwnGlass);
        Wall(proposed, oEast)->SetInfiltrationFactor(2);

        Bind(rule, rule.Bproposed());
        rule.SetBuildingSpaceRules(proposed);

        EXPECT_DOUBLE_EQ(Wall(proposed, oEast)->InfiltrationFactor(), c.Expected);
    }
}

TEST_F(EnvelopeRulesTest, ANewBuildingLosesItsExitSignsAndTheSecondProposedOneKeepsTheLesserKind)
{
    LoadLibrary(Library);
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol2}));
    // Casting to a reference throws std::bad_cast if the rule is of another class, so the test
    // stops here instead of going on with a null pointer.
    auto& rule = dynamic_cast<TOrvGistol2Rule&>(RuleOf(project, rtGistol2));
    TOrvCustomBuilding* second = rule.Bproposed2();
    ASSERT_NE(second, nullptr);
    second->ExitSigns().SetTypeOf(TOrvExitSignsType::esLED);
    second->ExitSigns().SetConsumption(120);
    rule.Breference()->ExitSigns().SetTypeOf(TOrvExitSignsType::esIncand);

    Bind(rule, second);
    rule.SetBuildingRules(second);

    // The base rule clears them first, so the lesser kind is none.
    EXPECT_EQ(second->ExitSigns().TypeOf(), TOrvExitSignsType::esUndefined);
    EXPECT_DOUBLE_EQ(second->ExitSigns().Consumption(), 0);

    // In an existing building the signs are not cleared first, so the comparison is between LED in
    // the design and incandescent in the reference, and incandescent wins.
    TOrvProject existing(ptExistingBuilding, Doe2Only, RuleBits({rtGistol2}));
    auto& existingRule = dynamic_cast<TOrvGistol2Rule&>(RuleOf(existing, rtGistol2));
    existingRule.Bproposed2()->ExitSigns().SetTypeOf(TOrvExitSignsType::esLED);
    existingRule.Breference()->ExitSigns().SetTypeOf(TOrvExitSignsType::esIncand);
    Bind(existingRule, existingRule.Bproposed2());
    existingRule.SetBuildingRules(existingRule.Bproposed2());
    EXPECT_EQ(existingRule.Bproposed2()->ExitSigns().TypeOf(), TOrvExitSignsType::esIncand);
}

}  // namespace

namespace
{

TEST_F(EnvelopeRulesTest, ANewReferenceGeometryScalesTheProposedWindowRatiosToTheMaximum)
{
    LoadLibrary(Library);
    // Declared before the project and so destroyed after it: the project's geometries are gone by
    // the time this guard ends.
    test_support::TResetAtExit reset{"simulation geometry factories"};
    InstallFootprintGeometries();
    TOrvProject project(TOrvProjectType::ptNewConstruction, Doe2Only, RuleBits({TOrvRuleType::rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, TOrvRuleType::rtGistol);
    const auto footprint = [](TOrvCustomBuilding* Building, std::array<double, 4> Ratios) {
        Building->NewGeometry(static_cast<int>(TOrvBuildingGeometryType::bgtRectangle));
        auto* geometry = dynamic_cast<TOrvCustomBuildingGeometry*>(Building->Geometry());
        geometry->SetLength1(100);  // north and south walls of 1000
        geometry->SetWidth1(50);    // east and west walls of 500
        geometry->SetWallsHeight(10);
        // Orientations count from 1, the array from 0. Orientations 1 and 3 are the long walls of
        // 1000, 2 and 4 the short ones of 500.
        for (int o = 1; o <= 4; ++o)
            geometry->SetWindowToWallRatio(o, Ratios[static_cast<std::size_t>(o - 1)]);
        return geometry;
    };
    // 1950 of windows over 3000 of walls: 0.65.
    footprint(rule.Bproposed(), {0.9, 0.3, 0.6, 0.6});
    // These ratios are far below the maximum and are replaced all the same, since the result comes
    // from the proposed ratios.
    TOrvCustomBuildingGeometry* reference = footprint(rule.Breference(), {0.1, 0.1, 0.1, 0.1});

    Bind(rule, rule.Breference());
    // The proposed windows add up to 900 + 150 + 600 + 300 = 1950, so its ratios are multiplied by
    // 0.4 / 0.65, about 0.615: the first goes from 0.9 to 0.554, the second from 0.3 to 0.185. One
    // common factor keeps the proportions between the sides.
    rule.SetBuildingRules(rule.Breference());

    EXPECT_DOUBLE_EQ(reference->WindowToWallRatio(1), 0.9 * 0.4 / 0.65);
    EXPECT_DOUBLE_EQ(reference->WindowToWallRatio(2), 0.3 * 0.4 / 0.65);
    EXPECT_NEAR(reference->TotalWindowToWallRatio(), 0.4, 1e-12);
}

}  // namespace
