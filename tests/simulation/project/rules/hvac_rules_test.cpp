/*
 * Checks how the HVAC rules turn the systems of a reference or second proposed building into what
 * the rule prescribes: system type, heating sources, controls, efficiencies and fan curve. The
 * fixture loads one small library, and AddSystem gives a building a system that serves a space of
 * its own. The tests set inputs on these systems, run one rule method and read the same objects
 * back, because the rules change them in place. Two tests repeat their table under several rule
 * types, since the same system can end up different under each.
 */
#include "reference_rule_fixture.h"

#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/project/rules/gistol_rules.h"

#include <map>

using namespace rule_test;

namespace
{

using enum TOrvRuleType;
using enum TOrvProjectType;
using enum TOrvHvacSystemType;
using enum TOrvHeatingSource;
using enum TOrvVentilatorCurveType;

// Heating efficiencies by source, the cooling efficiency of direct
// expansion, and a preheat set point of 40 °F for every system type.
constexpr const char* Library = "[==V.BUILDING==]\n"
                                "EFF_HEIR=0.5|1|0.95|0.8|0.85|0.9\n"
                                "[==V.SYS==]\n"
                                "CHPH_T=40\n"
                                "RF_EIR=0.2|0.3|0.4\n";

class HvacRulesTest : public ReferenceRuleTest
{
protected:
    // Loading in the constructor puts the library in place before a test body makes its project.
    HvacRulesTest() { LoadLibrary(Library); }

    // A system of the type serving a new space of the building.
    static TOrvHvacCustomSystem* AddSystem(TOrvCustomBuilding* Building, TOrvHvacSystemType Type,
                                           const QString& XMLID = QStringLiteral("S"))
    {
        auto made = std::make_unique<TOrvHvacCustomSystem>(Building, sysNil, Type);
        // Taken before the move, which leaves the unique_ptr empty; from Add on, the building's
        // list owns the system.
        TOrvHvacCustomSystem* system = made.get();
        // Systems added without an identifier in two buildings share the default one, and this
        // makes them a pair for OtherSystem.
        system->SetXMLID(XMLID);
        Building->HvacSystems().Add(std::move(made));
        // RefNo counts from 1 while the system takes a position counted from 0, hence the minus
        // one.
        system->AddSpace(AddSpace(Building, XMLID)->RefNo() - 1);
        system->SetKindFlags();
        return system;
    }
};

TEST_F(HvacRulesTest, ANewReferenceSystemTakesItsRulesReferenceType)
{
    // Proposed type -> reference type under the first programme rule, the
    // second one and the utility's rule; "*" marks the first space made the
    // system's own.
    const std::map<int, std::array<const char*, 3>> table{
        {1, {"1", "1", "1"}},    {2, {"4*", "2", "2"}}, {3, {"5*", "12", "12"}}, {4, {"4", "4", "4"}},
        {5, {"5", "5", "5"}},    {6, {"7", "7", "7"}},  {7, {"7", "7", "7"}},    {8, {"9", "9", "9"}},
        {9, {"9", "9", "9"}},    {10, {"9", "9", "9"}}, {11, {"9", "9", "9"}},   {12, {"5*", "12", "12"}},
        {13, {"4*", "13", "13"}}};
    // In the order of the table's three columns: r picks the rule and also the expected text.
    const TOrvRuleType rules[] = {rtGistol, rtGistol2, rtOrvnc};
    for (int r = 0; r < 3; ++r) {
        TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rules[r]}));
        TOrvCustomRule& rule = RuleOf(project, rules[r]);
        std::vector<TOrvHvacCustomSystem*> systems;
        for (const auto& [type, expected] : table)
            systems.push_back(
                AddSystem(rule.Breference(), static_cast<TOrvHvacSystemType>(type), QString::number(type)));
        Bind(rule, rule.Breference());

        rule.SetHvacSystemsTypeRules();

        int i = 0;
        // A std::map iterates by ascending key, here as in the loop that filled the vector, so the
        // i-th system is the one made for this type.
        for (const auto& [type, expected] : table) {
            const TOrvHvacCustomSystem* system = systems[static_cast<std::size_t>(i++)];
            // Type and mark are joined into one text to compare with the table. Type 2 under the
            // first rule must read 4*, which is type 4 with a first space of identity 1; under the
            // other two rules it reads plain 2.
            const QString got = QString::number(static_cast<int>(system->TypeOf())) +
                                (system->BuildingSpaces().GetItem(0)->Identity() == 1 ? "*" : "");
            EXPECT_EQ(got.toStdString(), expected[static_cast<std::size_t>(r)])
                << TOrvCustomRule::TypeTag(rules[r]).toStdString() << " type " << type;
        }
    }
}

TEST_F(HvacRulesTest, AnExistingOrProposedBuildingKeepsItsSystemTypes)
{
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    // In a reference building this rule turns type 2 into 4, so a type that is still 2 shows that
    // the proposed building was left out.
    TOrvHvacCustomSystem* system = AddSystem(rule.Bproposed(), sys2);
    Bind(rule, rule.Bproposed());
    rule.SetHvacSystemsTypeRules();
    EXPECT_EQ(system->TypeOf(), sys2);
}

TEST_F(HvacRulesTest, AReferenceSystemKeepsTheHeatingSourcesOfItsType)
{
    struct TCase
    {
        const char* Name;
        TOrvHvacSystemType Type;
        TOrvHeatingSource Ventilation, Terminal;
        // Expected ventilation, preheat, terminal, baseboard.
        std::array<TOrvHeatingSource, 4> Expected;
    };
    // Preheat starts as natural gas in every case, so a none in the second column means that the
    // type dropped it. The baseboard depends on type and source: type 6 takes the hot water of its
    // terminal, type 9 the electricity of its ventilation, while type 10 has propane in both and
    // gets none.
    const TCase cases[] = {
        {"a heat pump heats electrically", sys4, hsHeatPump, hsNone, {hsElectricity, hsNone, hsNone, hsNone}},
        {"type 3 heats with hot water",
         sys3,
         hsNaturalGas,
         hsElectricity,
         {hsHotWater, hsNone, hsNone, hsNone}},
        {"type 5 keeps its preheat",
         sys5,
         hsNaturalGas,
         hsElectricity,
         {hsNaturalGas, hsNaturalGas, hsNone, hsNone}},
        {"type 6: the terminal's baseboard",
         sys6,
         hsNaturalGas,
         hsHotWater,
         {hsNaturalGas, hsNone, hsHotWater, hsHotWater}},
        {"type 9: the ventilation's",
         sys9,
         hsElectricity,
         hsNaturalGas,
         {hsElectricity, hsNaturalGas, hsNaturalGas, hsElectricity}},
        {"type 10: a fuel gives none",
         sys10,
         hsPropane,
         hsPropane,
         {hsPropane, hsNaturalGas, hsPropane, hsNone}},
        {"type 0 is left alone",
         sys0,
         hsHeatPump,
         hsNaturalGas,
         {hsElectricity, hsNaturalGas, hsNaturalGas, hsNone}},
    };
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtOrvnc}));
    TOrvCustomRule& rule = RuleOf(project, rtOrvnc);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The systems pile up in one reference building, but each case reads only the one it has
        // just added.
        TOrvHvacCustomSystem* system = AddSystem(rule.Breference(), c.Type);
        TOrvHvacCustomHeatingSystem& heating = system->HeatingSystem();
        heating.Ventilation().Source().SetTypeOf(c.Ventilation);
        heating.PreHeat().Source().SetTypeOf(hsNaturalGas);
        heating.Terminal().Source().SetTypeOf(c.Terminal);

        // Works on the system it is given, so no building is bound first. Type 0 keeps its preheat
        // and terminal, yet its heat pump still becomes electricity, as it does for type 4.
        rule.SetHeatingRules(system);

        EXPECT_EQ(heating.Ventilation().Source().TypeOf(), c.Expected[0]);
        EXPECT_EQ(heating.PreHeat().Source().TypeOf(), c.Expected[1]);
        EXPECT_EQ(heating.Terminal().Source().TypeOf(), c.Expected[2]);
        EXPECT_EQ(heating.BaseBoard().Source().TypeOf(), c.Expected[3]);
    }
}

TEST_F(HvacRulesTest, ANewReferenceSystemRunsWithoutTheProposedControls)
{
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    TOrvHvacCustomSystem* system = AddSystem(rule.Breference(), sys7);
    TOrvHvacVentilationSystem& ventilation = system->VentilationSystem();
    // The five ventilation settings made here start in another state than the expected one, so a
    // setting the rule skipped would show up below.
    ventilation.OutsideAirSystem().SetCO2Sensor(true);
    ventilation.OutsideAirSystem().SetControl(TOrvOutsideAirControlType::oacFixed);
    ventilation.SetCentralizedControl(true);
    ventilation.SetInputAirTemperatureMode(TOrvInputAirTemperatureMode::iatmSpaces);
    ventilation.RecoverySystem().SetEnabled(true);
    // Neither this value nor the expected 0.3 is a default to rely on: 0.3 is the second number of
    // RF_EIR.
    system->CoolingSystem().SetEfficiency(0.1);
    system->HeatingSystem().Ventilation().Source().SetTypeOf(hsNaturalGas);
    // Propane differs from the gas of the ventilation, so that the three fuel efficiencies of 0.8
    // can be traced to the gas entry, the fourth number of EFF_HEIR.
    system->HeatingSystem().PreHeat().Source().SetTypeOf(hsPropane);
    system->HeatingSystem().Humidifier().Source().SetTypeOf(hsPropane);
    Bind(rule, rule.Breference());

    rule.SetHvacSystemsRules();

    EXPECT_FALSE(ventilation.OutsideAirSystem().CO2Sensor());
    EXPECT_EQ(ventilation.OutsideAirSystem().Control(), TOrvOutsideAirControlType::oacEnthalpy);
    EXPECT_FALSE(ventilation.CentralizedControl());
    EXPECT_EQ(ventilation.InputAirTemperatureMode(), TOrvInputAirTemperatureMode::iatmConstant);
    // No flow is set in this test; the curves chosen by flow are the subject of
    // SetVentilationRules, tested further down.
    EXPECT_EQ(ventilation.FanCurve(), vcByPass);
    EXPECT_TRUE(ventilation.ReturnAirSystem().GetEnabled());
    EXPECT_FALSE(ventilation.RecoverySystem().Enabled());
    // The reference cooling of direct expansion, and the heating of the
    // first fuel burnt (natural gas) for every fuel source.
    EXPECT_DOUBLE_EQ(system->CoolingSystem().Efficiency(), 0.3);
    EXPECT_DOUBLE_EQ(system->HeatingSystem().PreHeat().SetPoint(), 40);
    EXPECT_DOUBLE_EQ(system->HeatingSystem().PreHeat().Source().FuelEfficiency(), 0.8);
    EXPECT_DOUBLE_EQ(system->HeatingSystem().Humidifier().Source().FuelEfficiency(), 0.8);
    EXPECT_DOUBLE_EQ(system->HeatingSystem().Efficiency(), 0.8);
}

TEST_F(HvacRulesTest, TheUtilitysReferenceTakesTheOtherSystemsRecoveryAndReset)
{
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtOrvnc}));
    TOrvCustomRule& rule = RuleOf(project, rtOrvnc);
    TOrvHvacCustomSystem* system = AddSystem(rule.Breference(), sys4);
    TOrvHvacCustomSystem* proposed = AddSystem(rule.Bproposed(), sys4);
    // Set on the proposed side alone, so a reset found on the reference system has been taken from
    // its pair.
    proposed->VentilationSystem().SetSetPointReset(true);
    Bind(rule, rule.Breference());

    rule.SetHvacSystemRules(system);

    // A fatal check, because the reset tested next depends on the two systems having found each
    // other.
    ASSERT_EQ(system->OtherSystem(), proposed);
    EXPECT_TRUE(system->VentilationSystem().SetPointReset());
    // Not an air supplier with recovery: none.
    EXPECT_FALSE(system->VentilationSystem().RecoverySystem().Enabled());
}

TEST_F(HvacRulesTest, TheSecondProposedSystemTakesBackTheReferenceControls)
{
    TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtGistol2}));
    auto& rule = dynamic_cast<TOrvGistol2Rule&>(RuleOf(project, rtGistol2));
    TOrvHvacCustomSystem* reference = AddSystem(rule.Breference(), sys5);
    TOrvHvacCustomSystem* second = AddSystem(rule.Bproposed2(), sys5);
    TOrvHvacVentilationSystem& own = second->VentilationSystem();
    own.SetInputAirTemperatureMode(TOrvInputAirTemperatureMode::iatmSpaces);
    own.SetSetPointReset(true);
    own.SetCentralizedControl(true);
    own.OutsideAirSystem().SetCO2Sensor(true);
    own.OutsideAirSystem().SetControl(TOrvOutsideAirControlType::oacEnthalpy);
    own.ReturnAirSystem().SetEnabled(true);
    // The reference differs from the design in both of these settings: the temperature mode has to
    // go from spaces to season, the outside air control from enthalpy to temperature. The flags
    // turned on in the design are not turned on here, and they must end up off.
    reference->VentilationSystem().SetInputAirTemperatureMode(TOrvInputAirTemperatureMode::iatmSeason);
    reference->VentilationSystem().OutsideAirSystem().SetControl(TOrvOutsideAirControlType::oacTemp);
    Bind(rule, rule.Bproposed2());

    rule.SetHvacSystemRules(second);

    EXPECT_EQ(own.InputAirTemperatureMode(), TOrvInputAirTemperatureMode::iatmSeason);
    EXPECT_FALSE(own.SetPointReset());
    EXPECT_FALSE(own.CentralizedControl());
    EXPECT_FALSE(own.OutsideAirSystem().CO2Sensor());
    EXPECT_EQ(own.OutsideAirSystem().Control(), TOrvOutsideAirControlType::oacTemp);
    EXPECT_FALSE(own.ReturnAirSystem().Enabled());
}

TEST_F(HvacRulesTest, AReferenceFanCurveFollowsItsFlow)
{
    struct TCase
    {
        TOrvHvacSystemType Type;
        double Flow;
        TOrvVentilatorCurveType Base, Utility;
    };
    // Under the first rule the curve depends on type and flow. For type 9, 8000 gives the riding
    // curve, 29250 the AF vanes and 30000 the FC vanes, so the upper bound lies between the last
    // two; for type 7 the lower bound lies between 9000 and 9500. Under the utility's rule these
    // flows make no difference within a type, and type 5 gets no curve under either rule.
    const TCase cases[] = {
        {sys9, 30000, vcFCvanes, vcFCvanes},     {sys9, 29250, vcAFvanes, vcFCvanes},
        {sys9, 8000, vcRidingCurve, vcFCvanes},  {sys7, 9000, vcRidingCurve, vcByPass},
        {sys7, 9500, vcAFvanes, vcByPass},       {sys7, 31901, vcFCvanes, vcByPass},
        {sys5, 30000, vcUndefined, vcUndefined},
    };
    for (TOrvRuleType type : {rtGistol, rtOrvnc}) {
        TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({type}));
        TOrvCustomRule& rule = RuleOf(project, type);
        for (const TCase& c : cases) {
            TOrvHvacCustomSystem* system = AddSystem(rule.Breference(), c.Type);
            system->VentilationSystem().SetOwnFlow(c.Flow);
        }
        Bind(rule, rule.Breference());

        rule.SetVentilationRules();

        int i = 0;
        for (const TCase& c : cases) {
            // The list keeps the order of adding and the project is new for each rule, so position
            // i belongs to case i.
            const TOrvHvacCustomSystem* system = rule.Breference()->HvacSystems().GetItem(i++);
            EXPECT_EQ(system->VentilationSystem().FanCurve(), type == rtGistol ? c.Base : c.Utility)
                << TOrvCustomRule::TypeTag(type).toStdString() << " type " << static_cast<int>(c.Type)
                << " at " << c.Flow;
        }
    }
}

}  // namespace
