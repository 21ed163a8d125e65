/*
 * Runs CheckMixedLoop and SwitchHotWaterHumidifiers by themselves on a building that a real build
 * produced. The fixture builds the project and empties the building's message lists; a test then
 * fills a TBuildFlags, calls one check and reads back both the model and the messages. The checks
 * change the building in place, so passes of one loop share its state and have to restore whatever
 * an earlier pass altered.
 */
#include "builder_fixture.h"

#include "simulation/engines/builder/build_flags.h"
#include "simulation/engines/builder/building_final_checks.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_heating.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/water_loops.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"

namespace
{

using namespace builder_test;

// The checks on a building the builder made, with flags set by hand as the
// system and zone steps would leave them.
class BuildingFinalChecks : public BuilderTest
{
protected:
    BuildingFinalChecks()
    {
        Project = Build(Document({}, V("CustomWeatherData", 5)), {TOrvRuleType::rtDovra});
        Building = TOrvRules(*Project->Calculations().Find(Environment.CalculationType)).Dovra()->Bproposed();
        // The build may leave messages of its own. Emptying both lists lets the tests count from
        // zero and read the first message at index 0.
        Building->Warnings().Clear();
        Building->Errors().Clear();
        // Each message reads as its parameters.
        Project->SetOnBuildingError([](TOrvMsgValidationList*, int, const QString& Params, const QString&,
                                       QString& Text) { Text = Params; });
    }

    TOrvHpWaterLoop* Loop() const
    {
        // Gives null when the building has no such loop or it is of another class, hence the
        // assertion before the first use.
        return dynamic_cast<TOrvHpWaterLoop*>(
            Building->WaterLoops().FindLoop(TOrvWaterLoopType::wltHeatPump));
    }

    TOrvHvacCustomSystem* HotWaterHumidifier(const QString& Name, const QString& Id)
    {
        TOrvHvacCustomSystem* system =
            Building->NewHvac(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sysNil, false);
        system->SetName(Name);
        system->SetXMLID(Id);
        // Hot water is the starting state that the check either replaces or leaves. The name and
        // XMLID set above come back in the warning's parameters.
        system->HeatingSystem().Humidifier().Source().SetTypeOf(TOrvHeatingSource::hsHotWater);
        return system;
    }

    std::unique_ptr<TOrvProject> Project;
    // Points into Project, so it is valid only while that project lives.
    TOrvCustomBuilding* Building = nullptr;
};

TEST_F(BuildingFinalChecks, AHeatPumpLoopNoZoneUsesLosesItsHeatRejection)
{
    ASSERT_NE(Loop(), nullptr);
    struct Case
    {
        bool Used;
        TOrvCalculationType Engine;
        TOrvHeatRejectionType Rejection;
        TOrvHeatRejectionType Kept;
        int Errors;
    };
    using R = TOrvHeatRejectionType;
    using E = TOrvCalculationType;
    // An unused loop drops from geothermic to undefined without an error, even under EnergyPlus. A
    // used loop keeps its rejection, and only the pairing of EnergyPlus with geothermic gives
    // 403002: a cooling tower passes there, and both DOE engines accept the ground.
    const Case cases[] = {
        {false, E::ctEPlus, R::hwltGeothermic, R::hwltUndefined, 0},
        {true, E::ctEPlus, R::hwltGeothermic, R::hwltGeothermic, 1},
        {true, E::ctEPlus, R::hwltCoolingTower, R::hwltCoolingTower, 0},
        {true, E::ctDOE2, R::hwltGeothermic, R::hwltGeothermic, 0},
        {true, E::ctDOE22, R::hwltGeothermic, R::hwltGeothermic, 0},
    };
    for (const Case& c : cases) {
        // Without this, the error of the second row would still be counted in the third, which
        // expects none.
        Building->Errors().Clear();
        // Set again on each pass because the first row leaves the loop undefined.
        Loop()->SetCoolingLoopType(c.Rejection);
        TBuildFlags flags;
        flags.HeatPumpLoopUsed = c.Used;
        flags.Engine = c.Engine;
        CheckMixedLoop(*Building, flags);
        EXPECT_EQ(Loop()->CoolingLoopType(), c.Kept);
        ASSERT_EQ(Building->Errors().Count(), c.Errors);
        if (c.Errors > 0) {
            EXPECT_EQ(Building->Errors().Code(0), 403002);
        }
    }
}

TEST_F(BuildingFinalChecks, DoeTwoTwoHumidifiersWithoutHotWaterHeatingTakeElectricity)
{
    // NoHotWaterHeating keeps its default, which must be true for the switch expected here: the
    // next test shows that false keeps hot water under the same engine.
    TBuildFlags flags;
    flags.Engine = TOrvCalculationType::ctDOE22;
    flags.HotWaterHumidifierSystems = {HotWaterHumidifier(QStringLiteral("Ouest"), QStringLiteral("{S1}")),
                                       HotWaterHumidifier(QStringLiteral("Est"), QStringLiteral("{S2}"))};
    SwitchHotWaterHumidifiers(*Building, flags);
    for (TOrvHvacCustomSystem* system : flags.HotWaterHumidifierSystems)
        EXPECT_EQ(system->HeatingSystem().Humidifier().Source().TypeOf(), TOrvHeatingSource::hsElectricity);
    // One warning for each switched system, in the order of the flags' list.
    ASSERT_EQ(Building->Warnings().Count(), 2);
    EXPECT_EQ(Building->Warnings().Code(0), 402001);
    EXPECT_EQ(Building->Warnings().Code(1), 402001);
    EXPECT_EQ(Building->Warnings()[0], QStringLiteral("HvacSystemName=Ouest\nXMLID={S1}"));
    EXPECT_EQ(Building->Warnings()[1], QStringLiteral("HvacSystemName=Est\nXMLID={S2}"));
}

TEST_F(BuildingFinalChecks, HumidifiersKeepHotWaterWhenSomethingHeatsWithItOrUnderOtherEngines)
{
    // Each row breaks one of the two conditions for the switch: the first has the right engine but
    // hot water still heats something, the others have no hot-water heating but another engine.
    const std::pair<bool, TOrvCalculationType> cases[] = {{false, TOrvCalculationType::ctDOE22},
                                                          {true, TOrvCalculationType::ctDOE2},
                                                          {true, TOrvCalculationType::ctEPlus}};
    for (const auto& [noHotWater, engine] : cases) {
        TBuildFlags flags;
        flags.NoHotWaterHeating = noHotWater;
        flags.Engine = engine;
        flags.HotWaterHumidifierSystems = {
            HotWaterHumidifier(QStringLiteral("Ouest"), QStringLiteral("{S1}"))};
        SwitchHotWaterHumidifiers(*Building, flags);
        EXPECT_EQ(flags.HotWaterHumidifierSystems[0]->HeatingSystem().Humidifier().Source().TypeOf(),
                  TOrvHeatingSource::hsHotWater);
    }
    // The warnings are not cleared between passes, so this one count covers all three.
    EXPECT_EQ(Building->Warnings().Count(), 0);
}

}  // namespace
