// The EnergyPlus system's first stage: its classes, section name, coil kind,
// ventilation flows and parts.
#include "eplus_systems_fixture.h"

#include "simulation/engines/energyplus/eplus_hvac_cooling.h"
#include "simulation/engines/energyplus/eplus_hvac_heating.h"
#include "simulation/engines/energyplus/eplus_hvac_system.h"
#include "simulation/engines/energyplus/eplus_simulated_hvac_system.h"
#include "simulation/model/building_space.h"
#include "simulation/model/hvac_systems.h"

#include <QRegularExpression>

namespace
{

// Builds HVAC systems by type in the fixture's building and compares what they answer or write
// with fixed values. Tests of plain answers start from a bare system and read its getters; tests
// of written keys or sections start from a system that serves a space. What was written is read
// back through the fixture, either as a key's value or as the names of sections added to the
// engine input. Systems linked to a make-up air unit are checked together with that unit, because
// the link changes both their section name and what they write.
class EplusHvacSystem : public TEplusSystems
{
protected:
    // Kind flags are left to the caller, so a test that depends on them calls SetKindFlags before
    // reading anything.
    TOrvEplusHvacSystem& NewSystem(TOrvHvacSystemType Type,
                                   TOrvHvacSystemType SubType = TOrvHvacSystemType::sys4)
    {
        TOrvHvacCustomSystem* system = Building().NewHvac(Type, SubType, false);
        // A function that returns a value cannot use ASSERT, so a wrong class is recorded here and
        // the reference cast below then throws std::bad_cast instead of returning.
        EXPECT_NE(dynamic_cast<TOrvEplusHvacSystem*>(system), nullptr);
        return dynamic_cast<TOrvEplusHvacSystem&>(*system);
    }
    // A system of its type's kinds, serving one new space.
    TOrvEplusHvacSystem& ServingSystem(TOrvHvacSystemType Type)
    {
        TOrvEplusHvacSystem& system = NewSystem(Type);
        system.SetKindFlags();
        TOrvCustomBuildingSpace* space = Building().NewSpace();
        system.BuildingSpaces().Add(space);
        return system;
    }
};

TEST_F(EplusHvacSystem, TheEngineMakesItsOwnSystemPartsAndSimulatedSystem)
{
    TOrvEplusHvacSystem& system = NewSystem(TOrvHvacSystemType::sys4);
    EXPECT_NE(dynamic_cast<TOrvEplusHvacHeatingSystem*>(&system.HeatingSystem()), nullptr);
    EXPECT_NE(dynamic_cast<TOrvEplusHvacCoolingSystem*>(&system.CoolingSystem()), nullptr);
    // The returned pointer owns the simulated system; the cast below only borrows it, so it must
    // stay in scope for all the checks.
    const auto made =
        Project->NewSimulatedHvacSystem(TOrvCalculationType::ctEPlus, 0, &Building().SimulatedHvacSystems());
    const auto* simulated = dynamic_cast<const TOrvEplusSimulatedHvacSystem*>(made.get());
    ASSERT_NE(simulated, nullptr);
    // The building answers for the reports; before a run every value is 0.
    EXPECT_EQ(simulated->Reports(), dynamic_cast<const IOrvEplusSystemReports*>(&Building()));
    EXPECT_EQ(simulated->GetDesignHCcapacity(TOrvEnergyTransfertMode::etmCooling), 0);
    EXPECT_EQ(simulated->GetVentilationFlow(), 0);
    EXPECT_EQ(simulated->GetVentilationReturnFlow(), 0);
    EXPECT_EQ(simulated->GetMaxPeople(), 0);
}

TEST_F(EplusHvacSystem, CoolingCoilKindAndSizingFollowTheKinds)
{
    // Cooling switched off empties the coil kind of sys7 but not that of sys9, which stays
    // ChilledWater. The systems that have neither coil report the word None, not an empty string.
    struct
    {
        TOrvHvacSystemType Type;
        bool Cooling;
        const char* Kind;
        bool GoAutoSize;
    } cases[] = {
        // packaged multizone, with and without cooling
        {TOrvHvacSystemType::sys7, true, "TwoSpeedDX", true},
        {TOrvHvacSystemType::sys7, false, "", true},
        // packaged single zone
        {TOrvHvacSystemType::sys4, true, "SingleSpeedDX", false},
        // built-up multizone variable volume
        {TOrvHvacSystemType::sys9, true, "ChilledWater", true},
        {TOrvHvacSystemType::sys9, false, "ChilledWater", true},
        // zonal: fan coils, packaged terminal units, baseboards
        {TOrvHvacSystemType::sys12, true, "SingleSpeedDX", false},
        {TOrvHvacSystemType::sys13, false, "SingleSpeedDX", false},
        {TOrvHvacSystemType::sys1, false, "None", true},
        {TOrvHvacSystemType::sys3, false, "None", true},
    };
    for (const auto& c : cases) {
        // Each row gets a new system, so a cooling switch set for one row cannot leak into the
        // next.
        TOrvEplusHvacSystem& system = NewSystem(c.Type);
        system.SetKindFlags();
        system.CoolingSystem().SetEnabled(c.Cooling);
        EXPECT_EQ(system.GetCoolingCoilKind(), QLatin1String(c.Kind)) << int(c.Type) << c.Cooling;
        EXPECT_EQ(system.GetGoAutoSize(), c.GoAutoSize) << int(c.Type);
    }
}

TEST_F(EplusHvacSystem, TheSectionNameMarksHeatPumpsAndMakeUpAirUnits)
{
    TOrvEplusHvacSystem& single = NewSystem(TOrvHvacSystemType::sys4);
    single.SetKindFlags();
    EXPECT_EQ(single.GetNameSection(), QStringLiteral("4"));
    // The suffix follows the source of the heating system's ventilation and is worked out on each
    // call: the same system goes from 4 to 4hp with no other step between.
    single.HeatingSystem().Ventilation().Source().SetTypeOf(TOrvHeatingSource::hsHeatPump);
    EXPECT_EQ(single.GetNameSection(), QStringLiteral("4hp"));

    // A multizone make-up air unit (type 0) of sub-type 7, and a system it
    // supplies, which takes the unit's name.
    TOrvEplusHvacSystem& unit = NewSystem(TOrvHvacSystemType::sys0, TOrvHvacSystemType::sys7);
    unit.SetKindFlags();
    unit.SetsysMultiZone(true);
    unit.SetsysMakeUpAir(true);
    TOrvEplusHvacSystem& supplied = NewSystem(TOrvHvacSystemType::sys2);
    supplied.SetKindFlags();
    unit.AddOutSideAirto(&supplied);
    // Fatal, because the names below mean something only if the link was made.
    ASSERT_TRUE(supplied.IsConnectedToPolyAirMakeUp());
    EXPECT_EQ(unit.GetNameSection(), QStringLiteral("07"));
    EXPECT_EQ(supplied.GetNameSection(), QStringLiteral("07"));
    unit.HeatingSystem().Ventilation().Source().SetTypeOf(TOrvHeatingSource::hsHeatPump);
    EXPECT_EQ(supplied.GetNameSection(), QStringLiteral("07hp"));
    // With a heat pump the unit's own name loses its sub-type digit, 07 becoming 0hp, while the
    // system it supplies keeps the digit and reads 07hp.
    EXPECT_EQ(unit.GetNameSection(), QStringLiteral("0hp"));
    // A unit serving no space of its own stays enabled.
    EXPECT_TRUE(unit.GetEnabled());
    // This system serves no space either, but it is not a make-up air unit, so it counts as
    // disabled.
    EXPECT_FALSE(single.GetEnabled());
}

TEST_F(EplusHvacSystem, VentilationFlowsByKind)
{
    // An own flow of 1000 cubic feet a minute is 0.47194744 cubic metres a second, and sys7's
    // second flow is a fifth of it, 0.094389489. Autosizing overrides both for sys7, and sys1
    // ignores the own flow even without autosizing.
    struct
    {
        TOrvHvacSystemType Type;
        bool Autosize;
        const char* Flow;
        const char* Flow2;
        const char* OutsideAir;
    } cases[] = {
        {TOrvHvacSystemType::sys1, false, "autosize", "0", "autosize"},
        {TOrvHvacSystemType::sys7, false, "0.47194744", "0.094389489", "autosize"},
        {TOrvHvacSystemType::sys4, false, "0.47194744", "autosize", "autosize"},
        {TOrvHvacSystemType::sys7, true, "autosize", "autosize", "autosize"},
    };
    for (const auto& c : cases) {
        TOrvEplusHvacSystem& system = ServingSystem(c.Type);
        system.VentilationSystem().SetOwnFlow(1000);
        system.VentilationSystem().SetAutosize(c.Autosize);
        // The flow and the autosize switch must be set before this call, which writes the keys.
        // Every round writes the same key names, so they are read before the next system replaces
        // them.
        system.ExecuteEngineKeys();
        EXPECT_EQ(Key("VENT_FLOW"), QLatin1String(c.Flow)) << int(c.Type) << c.Autosize;
        EXPECT_EQ(Key("VENT_FLOW2"), QLatin1String(c.Flow2)) << int(c.Type) << c.Autosize;
        EXPECT_EQ(Key("AN_VENT"), QLatin1String(c.OutsideAir)) << int(c.Type);
    }
    // A sensor of CO2 gives the outside air its own flow.
    TOrvEplusHvacSystem& sensed = ServingSystem(TOrvHvacSystemType::sys7);
    sensed.VentilationSystem().SetOwnFlow(1000);
    sensed.VentilationSystem().OutsideAirSystem().SetCO2Sensor(true);
    // Cooling has to be on for the coil type checked below, since a sys7 without it has an empty
    // kind.
    sensed.CoolingSystem().SetEnabled(true);
    sensed.ExecuteEngineKeys();
    EXPECT_EQ(Key("AN_VENT"), QStringLiteral("0.47194744"));
    EXPECT_EQ(Key(sensed.CoolingSystem().Tag() + QStringLiteral("TYPE")), QStringLiteral("TwoSpeedDX"));
}

TEST_F(EplusHvacSystem, PartsTakeTheirEnergyPlusControls)
{
    TOrvEplusHvacSystem& system = NewSystem(TOrvHvacSystemType::sys9);
    struct
    {
        TOrvInputAirTemperatureMode Mode;
        int Heating;
        int Cooling;
    } modes[] = {{TOrvInputAirTemperatureMode::iatmConstant, 1, 1},
                 {TOrvInputAirTemperatureMode::iatmSeason, 4, 4},
                 {TOrvInputAirTemperatureMode::iatmSpaces, 1, 3}};
    // One system goes through all three modes, so the controls must follow the current mode and
    // keep nothing of the previous one. Only the last mode gives heating and cooling different
    // values.
    for (const auto& m : modes) {
        system.VentilationSystem().SetInputAirTemperatureMode(m.Mode);
        EXPECT_EQ(system.HeatingSystem().GetTemperatureControl(), m.Heating) << int(m.Mode);
        EXPECT_EQ(system.CoolingSystem().GetTemperatureControl(), m.Cooling) << int(m.Mode);
    }
    // A baseboard system never heats through its ventilation.
    TOrvEplusHvacSystem& baseboard = NewSystem(TOrvHvacSystemType::sys1);
    // Switched on explicitly, so that the false below cannot come from ventilation that was merely
    // off.
    baseboard.HeatingSystem().Ventilation().SetEnabled(true);
    EXPECT_FALSE(baseboard.HeatingSystem().GetEnabled());
}

TEST_F(EplusHvacSystem, SystemsUnderAMultizoneMakeUpUnitWriteExtraZonesAndNoSectionOfTheirOwn)
{
    // The library holds a section for each supplied system too, so their absence from the output
    // shows that they held back, not that there was nothing to write.
    EngineInputFile().AddLib(TStringList(QStringList{"[==SYS2==]", "! terminals", "[==SYS07==]",
                                                     "! make-up unit", "[==SYS1==]", "! baseboards"}),
                             QStringLiteral("EP."));
    TOrvEplusHvacSystem& unit = NewSystem(TOrvHvacSystemType::sys0, TOrvHvacSystemType::sys7);
    unit.SetKindFlags();
    unit.SetsysMultiZone(true);
    unit.SetsysMakeUpAir(true);
    TOrvEplusHvacSystem& terminals = ServingSystem(TOrvHvacSystemType::sys2);
    TOrvEplusHvacSystem& baseboards = ServingSystem(TOrvHvacSystemType::sys1);
    // The links are made before any system executes, since they decide whether a supplied system
    // writes its own section.
    unit.AddOutSideAirto(&terminals);
    unit.AddOutSideAirto(&baseboards);
    // The systems' own sections, not their spaces' thermostats ("SYS.TH").
    const auto sections = [] {
        return EngineInputFile().SectionsAdded().Lines().filter(
            QRegularExpression(QStringLiteral("^SYS\\d")));
    };
    // The supplied systems run first and the unit last. The unit's run changes the type of the
    // terminals' space from bstBis to bstConditioned, so the check for bstBis has to come before
    // it.
    baseboards.Execute();
    EXPECT_TRUE(sections().isEmpty());
    terminals.Execute();
    EXPECT_TRUE(sections().isEmpty());
    EXPECT_EQ(terminals.BuildingSpaces().GetItem(0)->TypeOf(), TOrvBuildingSpaceType::bstBis);
    EXPECT_EQ(terminals.SysAirMakeUp(), &unit);
    unit.Execute();
    // The one section is SYS followed by the unit's section name, 07, from type 0 and sub-type 7.
    EXPECT_EQ(sections(), QStringList{QStringLiteral("SYS07")});
    // The unit's spaces are the ones it supplies, conditioned.
    EXPECT_EQ(terminals.BuildingSpaces().GetItem(0)->TypeOf(), TOrvBuildingSpaceType::bstConditioned);
}

}  // namespace
