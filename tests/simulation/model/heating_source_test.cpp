/*
 * Checks how a heat source turns its stored type, efficiency and power into the answers the rest
 * of the model reads. The project's Efficient100pc set can override the stored efficiency, the
 * building supplies the loops, and the rule's boiler gives the class of a heating item's hot
 * water. These answers are worked out on reading, so the stored values survive a type that hides
 * them and show again when the type changes.
 */
#include "simulation/model/heating_source.h"

#include "simulation/model/hvac_system.h"
#include "simulation/model/water_loops.h"
#include "support/model_doubles.h"

#include <gtest/gtest.h>

namespace
{

using S = TOrvHeatingSource;

TEST(HeatingSource, EachTypeGivesItsEfficiencyLoopAndClass)
{
    struct TCase
    {
        S Type;
        double Efficiency;
        bool Fuel, HotWater;
        const char* Loop;
        TOrvMnecbHeatingSource Class;
    };
    // Natural gas must count as 100 % efficient in this project; propane
    // keeps its own efficiency.
    const TCase cases[] = {
        {S::hsNone, 0, false, false, "", TOrvMnecbHeatingSource::chsOther},
        {S::hsElectricity, 1, false, false, "", TOrvMnecbHeatingSource::chsElectricity},
        {S::hsHotWater, 0, false, true, "EC-LOOP", TOrvMnecbHeatingSource::chsOther},
        {S::hsNaturalGas, 1, true, false, "", TOrvMnecbHeatingSource::chsNaturalGas},
        {S::hsPropane, 0.8, true, false, "", TOrvMnecbHeatingSource::chsPropane},
        {S::hsMazoutOil, 0.8, true, false, "", TOrvMnecbHeatingSource::chsMazoutOil},
        {S::hsHeatPump, 0, false, false, "", TOrvMnecbHeatingSource::chsHeatPump},
        {S::hsProcess, 0, false, false, "", TOrvMnecbHeatingSource::chsOther},
        {S::hsHotLtWater, 0, false, true, "EB-LOOP", TOrvMnecbHeatingSource::chsOther},
    };
    TFakeProject project;
    project.Efficient100pc = {S::hsElectricity, S::hsNaturalGas};
    TStubBuilding building(&project);
    for (const TCase& c : cases) {
        // Each row stores the same 0.8 and 50, so a difference in the answers comes from the type:
        // propane reads back 0.8, natural gas reads 1 through the project's set, and hot water
        // reads 0.
        TOrvCustomSource source(QStringLiteral("CHVN_"), &building);
        source.SetTypeOf(c.Type);
        source.SetFuelEfficiency(0.8);
        source.SetNominalPower(50);
        const int type = static_cast<int>(c.Type);
        EXPECT_DOUBLE_EQ(source.FuelEfficiency(), c.Efficiency) << type;
        EXPECT_EQ(source.IsFuel(), c.Fuel) << type;
        EXPECT_EQ(source.IsHotWater(), c.HotWater) << type;
        EXPECT_EQ(source.LoopName(), QLatin1String(c.Loop)) << type;
        EXPECT_EQ(source.MnecbType(), c.Class) << type;
        // A type of hsNone hides the power: 50 was stored, but 0 is read.
        EXPECT_EQ(source.NominalPower(), c.Type == S::hsNone ? 0 : 50) << type;
    }
}

TEST(HeatingSource, AHeatingItemsHotWaterTakesTheClassOfItsRulesBoiler)
{
    TFakeProject project;
    TFakeRule rule{1};
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    TStubBuilding building(&project, &rule, &calculation);
    TOrvCustomSource boiler(QStringLiteral("BOIL_"), &building);
    boiler.SetTypeOf(S::hsNaturalGas);
    TOrvHvacCustomSystem* system =
        building.NewHvac(TOrvHvacSystemType::sys8, TOrvHvacSystemType::sysNil, false);
    TOrvCustomSource& item = system->HeatingSystem().PreHeat().Source();
    item.SetTypeOf(S::hsHotWater);
    EXPECT_EQ(item.Heating(), &system->HeatingSystem().PreHeat());
    EXPECT_EQ(item.MnecbType(), TOrvMnecbHeatingSource::chsOther);
    // The boiler is looked up when the class is read. The same item answers chsOther before this
    // line and chsNaturalGas after it, with no setter called on the item.
    rule.BoilerSource = &boiler;
    EXPECT_EQ(item.MnecbType(), TOrvMnecbHeatingSource::chsNaturalGas);
    // The domestic hot water is no heating item.
    TOrvCustomSource domestic(QStringLiteral("DHW_"), &building);
    domestic.SetTypeOf(S::hsHotWater);
    EXPECT_EQ(domestic.MnecbType(), TOrvMnecbHeatingSource::chsOther);
    // Nor is low-temperature hot water a boiler's.
    item.SetTypeOf(S::hsHotLtWater);
    EXPECT_EQ(item.MnecbType(), TOrvMnecbHeatingSource::chsOther);
}

TEST(HeatingSource, WithoutABuildingAFuelKeepsItsEfficiencyAndNoLoop)
{
    TOrvCustomSource source(QStringLiteral("DHW_"));
    source.SetTypeOf(S::hsNaturalGas);
    source.SetFuelEfficiency(0.85);
    // Without a building there is no project set to ask, so gas keeps its stored 0.85. Hot water
    // below still answers true, as there the type alone decides.
    EXPECT_FALSE(source.MustHave100pcEfficiency());
    EXPECT_DOUBLE_EQ(source.FuelEfficiency(), 0.85);
    source.SetTypeOf(S::hsHotWater);
    EXPECT_EQ(source.Loop(), nullptr);
    EXPECT_TRUE(source.MustHave100pcEfficiency());
    EXPECT_EQ(source.Tag(), QStringLiteral("DHW_"));
}

TEST(HeatingSource, ACopyTakesTheStoredValues)
{
    TOrvCustomSource source(QStringLiteral("A"));
    source.SetTypeOf(S::hsNone);
    source.SetNominalPower(12);
    source.SetFuelEfficiency(0.7);
    TOrvCustomSource copy(QStringLiteral("B"));
    copy.SetTypeOf(S::hsPropane);
    // The copy must take the stored fields, not the answers: under hsNone the power reads 0, so
    // copying what is read would lose the 12. Turning the copy back to propane brings out 12 and
    // 0.7, while the tag stays its own.
    source.AssignTo(copy);
    EXPECT_EQ(copy.TypeOf(), S::hsNone);
    copy.SetTypeOf(S::hsPropane);
    EXPECT_EQ(copy.NominalPower(), 12);
    EXPECT_DOUBLE_EQ(copy.FuelEfficiency(), 0.7);
    EXPECT_EQ(copy.Tag(), QStringLiteral("B"));
}

}  // namespace
