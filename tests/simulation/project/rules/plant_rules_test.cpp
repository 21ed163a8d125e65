/*
 * Checks how the rules choose and size the chillers and boilers of a plant. For a reference
 * building, a test stores an autosized capacity, binds the rule and calls the chiller or boiler
 * rules, whose argument forces the pass. For a new design, a building with fixed simulated sizes
 * stands behind SetSystemsPlantRules, which spreads those sizes over the autosized units and
 * stores a chiller sizing ratio in the reference plant. That ratio is in turn a factor of the need
 * from which the reference chillers are chosen.
 */
#include "reference_rule_fixture.h"

#include "simulation/model/central_plant.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/water_loops.h"
#include "simulation/project/rules/rule_variants.h"

using namespace rule_test;

namespace
{

using enum TOrvRuleType;
using enum TOrvProjectType;
using enum TOrvCoolingSystemCompressorType;

// Chiller capacities between one piston, one centrifugal and two
// centrifugal chillers; efficiencies by compressor and heating source.
constexpr const char* Library = "[==V.PLANT==]\n"
                                "CHILLER_CAP=100|200\n"
                                "CHILLER_EIR=0|0.2|0.3|0.4|0.5\n"
                                "[==V.BUILDING==]\n"
                                "EFF_HEIR=0|1|0.95|0.8\n";

class PlantRulesTest : public ReferenceRuleTest
{
protected:
    PlantRulesTest() { LoadLibrary(Library); }
};

TEST_F(PlantRulesTest, TheReferenceChillersFollowTheNeedAgainstTheCapacityBounds)
{
    struct TCase
    {
        const char* Name;
        double Need;
        bool Force;
        bool FirstEnabled;
        TOrvCoolingSystemCompressorType Compressor;
        double FirstPower;
        bool SecondEnabled;
        double Efficiency;
    };
    const TCase cases[] = {
        {"above the upper bound: two halves", 300, false, true, cscCentrifugal, 150, true, 0.5},
        {"between the bounds: one centrifugal", 150, false, true, cscCentrifugal, 150, false, 0.5},
        {"at the lower bound: centrifugal", 100, false, true, cscCentrifugal, 100, false, 0.5},
        {"below: one piston", 50, false, true, cscPiston, 50, false, 0.2},
        {"no need: none", 0, false, false, cscUndefined, 0, false, 0},
        {"no need but forced: one to size", 0, true, true, cscPiston, 0, false, 0.2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
        TOrvCustomRule& rule = RuleOf(project, rtGistol);
        // While the calculation has a sizing ratio, an unforced pass changes nothing, as the next
        // test shows; without this line most cases would never reach the choice of chillers.
        Doe2(project).SetHaveSizingRatio(false);
        TOrvChillers& chillers = rule.Breference()->Plant().Chillers();
        // The need is this capacity times the ratio set next: 150 x 2 = 300. A rule that left the
        // ratio out would see 150 and choose one chiller instead of two.
        chillers.SetAutoSizedCapacity(c.Need / 2);
        chillers.SetSizingRatio(2);
        Bind(rule, rule.Breference());

        // With bounds of 100 and 200, a need of 300 is split into 150 + 150, 150 goes to one
        // centrifugal chiller and 50 to one piston chiller; exactly 100 already counts as
        // centrifugal. The efficiency follows the compressor: 0.2 for piston, 0.5 for centrifugal.
        // A need of 0 enables nothing unless the pass is forced.
        rule.SetChillersRules(c.Force);

        const TOrvChiller& first = *chillers.Chiller(0);
        const TOrvChiller& second = *chillers.Chiller(1);
        EXPECT_EQ(first.Enabled(), c.FirstEnabled);
        EXPECT_EQ(second.Enabled(), c.SecondEnabled);
        EXPECT_EQ(first.CompressorType(), c.Compressor);
        EXPECT_DOUBLE_EQ(first.Source().NominalPower(), c.FirstPower);
        // Only a forced pass leaves the chiller to be sized by the run.
        EXPECT_EQ(first.Autosize(), c.Force);
        EXPECT_DOUBLE_EQ(first.ElectricEfficiency(), c.Efficiency);
        if (c.FirstEnabled) {
            EXPECT_EQ(first.TypeOf(), TOrvChillerType::ctOpenCent);
            EXPECT_EQ(first.CondensationType(), TOrvCoolingSystemCondensationType::csctCoolingTower);
            EXPECT_EQ(first.UnitCount(), 1);
        }
        if (c.SecondEnabled) {
            EXPECT_EQ(second.TypeOf(), TOrvChillerType::ctOpenRec);
            EXPECT_EQ(second.CompressorType(), cscCentrifugal);
            EXPECT_DOUBLE_EQ(second.Source().NominalPower(), 150);
        }
    }
}

TEST_F(PlantRulesTest, WithASizingRatioAnUnforcedPassLeavesTheChillersAsTheyAre)
{
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    TOrvChillers& chillers = rule.Breference()->Plant().Chillers();
    chillers.SetAutoSizedCapacity(300);
    Bind(rule, rule.Breference());
    // The unforced pass has to come first, because the forced one switches chillers on and the
    // check for an untouched plant would then fail.
    rule.SetChillersRules(false);
    EXPECT_FALSE(chillers.Chiller(0)->Enabled());
    rule.SetChillersRules(true);
    EXPECT_TRUE(chillers.Chiller(1)->Enabled());
}

TEST_F(PlantRulesTest, AForcedPassMakesOneElectricBoilerOfTheWholeCapacity)
{
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    TOrvBoilers& boilers = rule.Breference()->Plant().Boilers();
    boilers.SetAutoSizedCapacity(1000);
    // A gas boiler left on in second place, to be switched off by the rule.
    boilers.Boiler(1)->SetEnabled(true);
    boilers.Boiler(1)->Source().SetTypeOf(TOrvHeatingSource::hsNaturalGas);
    Bind(rule, rule.Breference());

    rule.SetBoilersRules(true);

    const TOrvBoiler& boiler = *boilers.Boiler(0);
    EXPECT_TRUE(boiler.Enabled());
    EXPECT_TRUE(boiler.Autosize());
    EXPECT_EQ(boiler.Source().TypeOf(), TOrvHeatingSource::hsElectricity);
    EXPECT_DOUBLE_EQ(boiler.Source().NominalPower(), 1000);
    EXPECT_EQ(boiler.KindOf(), TOrvBoilerKind::bkCommon);
    EXPECT_EQ(boiler.Priority(), 1);
    // The proposed plant burns nothing it simulated: no fuel boiler.
    EXPECT_FALSE(boilers.Boiler(1)->Enabled());
    // Hot water takes the class of the first boiler's source.
    EXPECT_EQ(rule.GetBoilerSourceRules(), &boiler.Source());
}

// A building whose run sized its hot-water loop at 9000, its chilled-water
// loop at 6000 and its heat-pump loop's boiler at 700.
class TSizedBuilding : public TRunBuilding
{
public:
    using TRunBuilding::TRunBuilding;
    // The second argument is ignored, so the answer is the same whatever is passed; a loop that is
    // neither hot nor chilled water rates 0.
    double GetSimulatedLoopRatedValue(TOrvWaterLoopType LoopKind, int) const override
    {
        return LoopKind == TOrvWaterLoopType::wltHot       ? 9000
               : LoopKind == TOrvWaterLoopType::wltChilled ? 6000
                                                           : 0;
    }
    double GetSimulatedBoilerSize() const override { return 700; }
};

std::unique_ptr<TOrvCustomBuilding> MakeSizedBuilding(TOrvProject* Project, IOrvRule* Rule,
                                                      TOrvCustomCalculation* Calculation)
{
    return std::make_unique<TSizedBuilding>(Project, Rule, Calculation);
}

TEST_F(PlantRulesTest, ANewDesignSizingItsPlantSharesTheSizedLoadsAndHandsTheChillersRatioOn)
{
    // The factory comes before the project, so that the rule's buildings are made as
    // TSizedBuilding and report the fixed sizes.
    SetBuildingFactory(TOrvCalculationType::ctDOE2, &MakeSizedBuilding);
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    Doe2(project).SetMaxAutoSizing(2);
    TOrvCustomBuilding* proposed = rule.Bproposed();
    proposed->SetAutoSizeMode(3);
    TOrvBoilers& boilers = proposed->Plant().Boilers();
    for (int i = 0; i < 3; ++i) {
        boilers.Boiler(i)->SetEnabled(true);
        // The first two boilers are autosized and the third is not, so the third must keep its
        // 100.
        boilers.Boiler(i)->SetAutosize(i < 2);
        boilers.Boiler(i)->Source().SetTypeOf(TOrvHeatingSource::hsNaturalGas);
        boilers.Boiler(i)->Source().SetNominalPower(100);
    }
    boilers.Boiler(0)->SetUnitCount(0);  // counts as one
    // Each autosized boiler gets the whole load divided by its own unit count, not a part shared
    // with the other boiler: 9000 / 1 for the first and 9000 / 3 = 3000 for this one.
    boilers.Boiler(1)->SetUnitCount(3);
    TOrvChillers& chillers = proposed->Plant().Chillers();
    for (int i = 0; i < 3; ++i) {
        // The first chiller is enabled and autosized, the second enabled with a fixed 3000, the
        // third autosized but disabled. The ratio counts the enabled ones: (6000 + 3000) / 6000 =
        // 1.5. With the third one's 3000 included it would be 2.
        chillers.Chiller(i)->SetEnabled(i < 2);
        chillers.Chiller(i)->SetAutosize(i != 1);
        chillers.Chiller(i)->SetUnitCount(1);
        chillers.Chiller(i)->Source().SetNominalPower(3000);
    }
    TOrvBoilerHPloop& heatPumpBoiler = proposed->PlantAssignment().BoilerHP();
    // Without this flag the boiler would not be a candidate for the 700 that the building reports
    // for it.
    heatPumpBoiler.SetAutosize(true);
    Bind(rule, proposed);

    rule.SetSystemsPlantRules();

    EXPECT_DOUBLE_EQ(boilers.AutoSizedCapacity(), 9000);
    EXPECT_DOUBLE_EQ(boilers.Boiler(0)->Source().NominalPower(), 9000);
    EXPECT_DOUBLE_EQ(boilers.Boiler(1)->Source().NominalPower(), 3000);
    EXPECT_DOUBLE_EQ(boilers.Boiler(2)->Source().NominalPower(), 100);
    EXPECT_DOUBLE_EQ(chillers.Chiller(0)->Source().NominalPower(), 6000);
    EXPECT_DOUBLE_EQ(chillers.Chiller(1)->Source().NominalPower(), 3000);
    // 9000 of chillers for 6000 of need.
    EXPECT_DOUBLE_EQ(rule.Breference()->Plant().Chillers().SizingRatio(), 1.5);
    EXPECT_DOUBLE_EQ(heatPumpBoiler.Source().NominalPower(), 700);
}

}  // namespace
