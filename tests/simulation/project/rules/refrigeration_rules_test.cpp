/*
 * Checks what a rule writes into the refrigeration equipment of a space when SetBuildingSpaceRules
 * runs on it. A test makes one space in each of two buildings, gives the equipment values that
 * differ from the expected ones, binds the rule to the building under way and then runs the rule
 * on that building's space. The expected numbers come from the library text loaded by the fixture,
 * or, for the second proposed building, from the reference counter. Bind has to come before the
 * rule runs, since it sets the building under way and its pair.
 */
#include "reference_rule_fixture.h"

#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/project/rules/gistol_rules.h"

using namespace rule_test;

namespace
{

using enum TOrvRuleType;
using enum TOrvProjectType;
using enum TOrvTemperatureLevelType;
using enum TOrvDefrostingControlType;
using enum TOrvDefrostingType;

// Recovery efficiencies by level type; cabinet and cold-room constants by
// kind (1 ventilation, 2 lighting) and cabinet class or level type.
constexpr const char* Library = "[==V.SYS==]\n"
                                "EFF_REFR=0|1.5|2.5|3.5\n"
                                "[==V.BUILDING==]\n"
                                "REFR1=0|11|12\n"
                                "REFR2=0|21|22\n"
                                "COLD1=0|31|32\n"
                                "COLD2=0|41|42\n"
                                "[==V.LOAD==]\n"
                                "UGWA_REF=1\n"
                                "UGFL_REF=1\n";

// The static helpers build the same served space in whichever building they are given, so that
// both sides of a comparison start out alike and a test then changes just what it is about.
class RefrigerationRulesTest : public ReferenceRuleTest
{
protected:
    // Runs after the RuleTest constructor has installed the factories and before the test body, so
    // the constants are in place when a test makes its project.
    RefrigerationRulesTest() { LoadLibrary(Library); }

    // A space served by a system of its building, with a counter whose low
    // and medium levels each hold one cabinet of class 1.
    static TOrvRefrigeratedCounter* CounterSpace(TOrvCustomBuilding* Building)
    {
        // The identifier is the same in whichever building is passed, so a space and its
        // counterpart in the other building can be matched by it.
        TOrvCustomBuildingSpace* space = AddSpace(Building, "Z1");
        Serve(Building, space);
        TOrvRefrigeratedCounter* counter = Building->NewRefrigeratedCounter(space);
        // Class 1 selects entry 1 of the REFR lists: 11 for ventilation and 21 for lighting.
        for (TOrvTemperatureLevelType type : {rtlLow, rtlMedium})
            Level(counter, type)->NewCabinet(TOrvDisplayCabinetType::rdtClass1, 1000, 1, 1, 1, 10);
        return counter;
    }
    // The cold-room counterpart of CounterSpace: its low and medium levels get an area in place of
    // cabinets, as the loads checked for them are area loads.
    static TOrvColdRoom* ColdRoomSpace(TOrvCustomBuilding* Building)
    {
        TOrvCustomBuildingSpace* space = AddSpace(Building, "Z1");
        Serve(Building, space);
        TOrvColdRoom* room = Building->NewColdRoom(space);
        for (TOrvTemperatureLevelType type : {rtlLow, rtlMedium})
            ColdLevel(room, type)->SetArea(100);
        return room;
    }
    static void Serve(TOrvCustomBuilding* Building, TOrvCustomBuildingSpace* Space)
    {
        // The space gets the plain pointer while the unique_ptr still holds the system; after the
        // move into the building's list, get() would return null. The building owns the system
        // from then on.
        auto system = std::make_unique<TOrvHvacCustomSystem>(Building, TOrvHvacSystemType::sysNil,
                                                             TOrvHvacSystemType::sys4);
        system->SetXMLID(QStringLiteral("S1"));
        Space->SetHVAC(system.get());
        Building->HvacSystems().Add(std::move(system));
    }
    static TOrvCustomTemperatureLevel* Level(TOrvCustomRefrigerationEquipment* Equipment,
                                             TOrvTemperatureLevelType Type)
    {
        // The enumerator's value serves as the level's position, so the lookup depends on the
        // order of TOrvTemperatureLevelType.
        return Equipment->TemperatureLevels().GetLevel(static_cast<int>(Type));
    }
    static TOrvTemperatureLevelColdRoom* ColdLevel(TOrvColdRoom* Room, TOrvTemperatureLevelType Type)
    {
        // Gives null if the level is of another class; callers use the result unchecked, so pass
        // it a level type that the room has.
        return dynamic_cast<TOrvTemperatureLevelColdRoom*>(Level(Room, Type));
    }
};

// Runs one scenario for three rules that differ in heat recovery, in the defrost control of the
// medium level and in the defrosting of the low level; the other expectations are common to the
// three.
TEST_F(RefrigerationRulesTest, ANewReferenceCounterTakesEachRulesReferenceRefrigeration)
{
    struct TCase
    {
        TOrvRuleType Rule;
        TOrvHeatRecoveryType Recovery;
        TOrvDefrostingControlType MediumControl;
        TOrvDefrostingType LowDefrost;  // the proposed level defrosts electrically
    };
    using enum TOrvHeatRecoveryType;
    const TCase cases[] = {
        {rtGistol, rhrDesuperheat, rdfcTimer, rdftNone},
        {rtGistol2, rhrCondensation50, rdfcTimer, rdftNone},
        {rtOrvnc, rhrCondensation50, rdfcThermostatic, rdftHotGas},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(TOrvCustomRule::TypeTag(c.Rule).toStdString());
        // A new project per case, so nothing set for one rule reaches the next.
        TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({c.Rule}));
        TOrvCustomRule& rule = RuleOf(project, c.Rule);
        TOrvRefrigeratedCounter* counter = CounterSpace(rule.Breference());
        TOrvRefrigeratedCounter* proposed = CounterSpace(rule.Bproposed());
        // This value must not simply be copied: the reference level is expected to end with none
        // or hot gas, depending on the rule.
        Level(proposed, rtlLow)->SetDefrosting(rdftElectrical);
        // Values the rule has to overwrite; without them the zero and false checks below could
        // pass on an untouched counter.
        counter->SetHeatRecoveryPower(5000);
        Level(counter, rtlLow)->SetSubCooling(true);
        Level(counter, rtlMedium)->SetLightingRegulation(true);
        Bind(rule, rule.Breference());

        rule.SetBuildingSpaceRules(counter->BuildingSpace());

        EXPECT_EQ(counter->TypeOfCondenser(), TOrvCondenserType::rctAirCooled);
        EXPECT_EQ(counter->DischargePressureControl(), TOrvDischargePressureControl::rdpcVariable90F);
        EXPECT_EQ(counter->HeatRecovery(), c.Recovery);
        EXPECT_DOUBLE_EQ(counter->HeatRecoveryPower(), 0);
        EXPECT_EQ(counter->AntiFogging(), TOrvAntiFoggingControlType::raftProportional);
        EXPECT_FALSE(Level(counter, rtlLow)->SubCooling());
        EXPECT_FALSE(Level(counter, rtlMedium)->LightingRegulation());
        // Entry 2 of EFF_REFR, the one for the medium level; the low level would read 1.5.
        EXPECT_DOUBLE_EQ(Level(counter, rtlMedium)->Efficiency(), 2.5);
        EXPECT_EQ(Level(counter, rtlLow)->DefrostControl(), rdfcThermostatic);
        EXPECT_EQ(Level(counter, rtlMedium)->DefrostControl(), c.MediumControl);
        EXPECT_EQ(Level(counter, rtlLow)->Defrosting(), c.LowDefrost);
        const TOrvDisplayCabinet* cabinet = Level(counter, rtlLow)->DisplayCabinets().GetItem(0);
        EXPECT_DOUBLE_EQ(cabinet->Ventilation(), 11);
        EXPECT_DOUBLE_EQ(cabinet->Lighting(), 21);
        // The proposed building's counter is left as it is.
        EXPECT_EQ(proposed->HeatRecovery(), TOrvHeatRecoveryType::rhrNone);
    }
}

TEST_F(RefrigerationRulesTest, ANewReferenceColdRoomTakesTheReferenceAreaLoads)
{
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    TOrvColdRoom* room = ColdRoomSpace(rule.Breference());
    // The proposed building gets a matching room too, although nothing is checked on it.
    ColdRoomSpace(rule.Bproposed());
    Bind(rule, rule.Breference());

    rule.SetBuildingSpaceRules(room->BuildingSpace());

    // One check per constant list and per level, so a mix-up shows: ventilation of the low level
    // is entry 1 of COLD1, lighting of the medium level is entry 2 of COLD2.
    EXPECT_DOUBLE_EQ(ColdLevel(room, rtlLow)->AreaVentilation(), 31);
    EXPECT_DOUBLE_EQ(ColdLevel(room, rtlMedium)->AreaLighting(), 42);
    EXPECT_EQ(room->HeatRecovery(), TOrvHeatRecoveryType::rhrDesuperheat);
}

// Here the building under way is the second proposed one. Some of its controls return to the
// reference counter's own values and others are switched off.
TEST_F(RefrigerationRulesTest, TheSecondProposedCounterTakesBackTheReferenceControls)
{
    TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtGistol2}));
    // The cast to a reference throws std::bad_cast if the installed rule is of another class, so
    // the test fails at once instead of going on with a null pointer.
    auto& rule = dynamic_cast<TOrvGistol2Rule&>(RuleOf(project, rtGistol2));
    TOrvRefrigeratedCounter* reference = CounterSpace(rule.Breference());
    TOrvRefrigeratedCounter* second = CounterSpace(rule.Bproposed2());
    // The reference gets a pressure control and a defrost control of its own, which tells values
    // copied from it apart from fixed ones.
    reference->SetDischargePressureControl(TOrvDischargePressureControl::rdpcFixed105F);
    Level(reference, rtlLow)->SetDefrostControl(rdfcTimer);
    second->SetAntiFogging(TOrvAntiFoggingControlType::raft50pc);
    second->SetDischargePressureControl(TOrvDischargePressureControl::rdpcVariable60F);
    Level(second, rtlLow)->SetLightingRegulation(true);
    Level(second, rtlLow)->SetSubCooling(true);
    Level(second, rtlLow)->SetDefrostControl(rdfcThermostatic);
    // Differs from the thermostatic control of the low level, to show which controls the rule
    // leaves alone.
    Level(second, rtlMedium)->SetDefrostControl(rdfcNone);
    Bind(rule, rule.Bproposed2());

    rule.SetBuildingSpaceRules(second->BuildingSpace());

    EXPECT_EQ(second->AntiFogging(), TOrvAntiFoggingControlType::raftNone);
    EXPECT_EQ(second->DischargePressureControl(), TOrvDischargePressureControl::rdpcFixed105F);
    EXPECT_FALSE(Level(second, rtlLow)->LightingRegulation());
    EXPECT_FALSE(Level(second, rtlLow)->SubCooling());
    EXPECT_EQ(Level(second, rtlLow)->DefrostControl(), rdfcTimer);
    // Only a thermostatic control goes back.
    EXPECT_EQ(Level(second, rtlMedium)->DefrostControl(), rdfcNone);
}

}  // namespace
