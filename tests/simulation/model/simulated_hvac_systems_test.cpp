/*
 * Checks how results of a simulation engine are tied to the HVAC systems of a building and read
 * back through them. The fixture adds systems and thermal spaces to the building, then Simulate
 * hands over a list of names, from which the building makes simulated systems and links them by
 * tag. Each simulated system is a fake filled in by a configuring function, so the expected
 * figures follow from the plain values set there. The tests then read the links, capacities,
 * corrections and building totals. Systems and their tags must be in place before Simulate, since
 * linking happens there.
 */
#include "simulation/model/hvac_system.h"
#include "simulation/model/simulated_hvac_systems.h"
#include "simulation/model/support/listed_lines.h"
#include "simulation/model/thermal_space.h"
#include "support/space_fixture.h"

namespace
{

// A thermal space whose systems tag a test gives.
class TTaggedThermalSpace : public TOrvCustomThermalSpace
{
public:
    explicit TTaggedThermalSpace(QString Tag) : FTag(std::move(Tag)) {}
    QString GetTagSystems() const override { return FTag; }

private:
    QString FTag;
};

// Tags such as SYST-1 in the tests rest on the numbering done by AddSystem, and the thermal space
// tags on ServeThermalSpaceTagged.
class SimulatedSystems : public SpaceFixture
{
protected:
    TOrvHvacCustomSystem& AddSystem(TOrvHvacSystemType Type)
    {
        auto made = std::make_unique<TOrvHvacCustomSystem>(&building, TOrvHvacSystemType::sysNil, Type);
        // Taken before the move below, which leaves made empty; the building's list then owns the
        // system the reference points to.
        TOrvHvacCustomSystem& system = *made;
        building.HvacSystems().Add(std::move(made));
        // Counted after the Add, so numbers start at 1: the first system added answers to SYST-1,
        // the second to SYST-2.
        system.SetRefNo(building.HvacSystems().Count());
        return system;
    }

    void ServeThermalSpaceTagged(TOrvHvacCustomSystem& System, const QString& Tag)
    {
        auto made = std::make_unique<TTaggedThermalSpace>(Tag);
        // The system gets a plain pointer while the building's list takes ownership, so this line
        // has to come before the move that empties made.
        System.ThermalSpaces().Add(made.get());
        building.ThermalSpaces().Add(std::move(made));
    }

    // Links the building's systems to simulated systems of those names, each
    // configured by Configure.
    void Simulate(const QStringList& Names, std::function<void(TFakeSimulatedSystem&)> Configure = {})
    {
        // Set before the systems are made, because the project calls it on each one as it makes
        // it. Leaving Configure out also drops the function of an earlier call, so the new systems
        // keep their zeros.
        project.ConfigureSimulated = std::move(Configure);
        // The names must be known before the execution below, which makes the simulated systems
        // from them.
        building.SimulatedHvacSystems().SetNames(Names);
        building.ExecuteSimulatedSystems();
    }

    TFakeSimulatedSystem* SimulatedOf(const TOrvHvacCustomSystem& System) const
    {
        return static_cast<TFakeSimulatedSystem*>(System.SimulatedSystem());
    }
};

// The names are given in another order than the systems were added, so a link made by position
// instead of by tag would fail here.
TEST_F(SimulatedSystems, EachNameLinksTheSystemOfThatTagOrOfItsFirstThermalSpace)
{
    TOrvHvacCustomSystem& first = AddSystem(TOrvHvacSystemType::sys4);
    first.SetName(QStringLiteral("Bureaux"));
    TOrvHvacCustomSystem& second = AddSystem(TOrvHvacSystemType::sys4);
    // The second system is looked up by the tag of its thermal space, not by its own SYST-2.
    ServeThermalSpaceTagged(second, QStringLiteral("Z-A"));

    Simulate({QStringLiteral("Z-A"), QStringLiteral("SYST-1"), QStringLiteral("SYST-9")});

    const TOrvSimulatedHvacSystems& simulated = building.SimulatedHvacSystems();
    // Stops the test when items are missing, as the lines below read items 0 to 2.
    ASSERT_EQ(simulated.Count(), 3);
    EXPECT_EQ(simulated.GetItem(0)->Tag(), QStringLiteral("Z-A"));
    EXPECT_EQ(simulated.GetItem(0)->HvacSystem(), &second);
    EXPECT_EQ(simulated.GetItem(1)->HvacSystem(), &first);
    EXPECT_EQ(simulated.GetItem(1)->Name(), QStringLiteral("Bureaux"));
    // The link runs both ways: each system must point back to the item that points to it.
    EXPECT_EQ(first.SimulatedSystem(), simulated.GetItem(1));
    EXPECT_EQ(second.SimulatedSystem(), simulated.GetItem(0));
    // A name of no system stays in the list, linked to none.
    EXPECT_EQ(simulated.GetItem(2)->Tag(), QStringLiteral("SYST-9"));
    EXPECT_EQ(simulated.GetItem(2)->HvacSystem(), nullptr);
    EXPECT_TRUE(simulated.GetItem(2)->Name().isEmpty());
}

// With no system in the building the name makes no item, yet NumberOf still answers 1 for the one
// name given.
TEST_F(SimulatedSystems, NoneAreMadeWithoutHvacSystems)
{
    Simulate({QStringLiteral("SYST-1")});
    EXPECT_EQ(building.SimulatedHvacSystems().Count(), 0);
    EXPECT_EQ(building.SimulatedHvacSystems().NumberOf(), 1);
}

// Both sides hold plain pointers to each other, so whichever is destroyed first must clear the
// pointer kept by the other.
TEST_F(SimulatedSystems, LinksAreForgottenWhicheverSideGoesFirst)
{
    TOrvHvacCustomSystem& system = AddSystem(TOrvHvacSystemType::sys4);
    Simulate({QStringLiteral("SYST-1")});
    // A second reading replaces the simulated systems: the system follows.
    Simulate({QStringLiteral("SYST-1")});
    // One item and not two: the second reading replaced the first one's item instead of adding to
    // it.
    ASSERT_EQ(building.SimulatedHvacSystems().Count(), 1);
    TOrvSimulatedHvacSystem* simulated = building.SimulatedHvacSystems().GetItem(0);
    EXPECT_EQ(system.SimulatedSystem(), simulated);

    // The simulated system stays in its own list here, so its pointer can still be read to see
    // that the link was cleared.
    building.HvacSystems().Remove(&system);
    EXPECT_EQ(simulated->HvacSystem(), nullptr);

    TOrvHvacCustomSystem& other = AddSystem(TOrvHvacSystemType::sys4);
    // The tag is asked for rather than written out, since the number depends on the count left
    // after the removal. This reading replaces the list again, so the pointer simulated must not
    // be used from here on.
    Simulate({other.Tag()});
    building.SimulatedHvacSystems().Clear();
    EXPECT_EQ(other.SimulatedSystem(), nullptr);
}

TEST_F(SimulatedSystems, TheSystemAndItsPartsReadTheResults)
{
    TOrvHvacCustomSystem& system = AddSystem(TOrvHvacSystemType::sys4);
    // Before any simulation there is no simulated system to ask, and the readings must come out as
    // 0.
    EXPECT_EQ(system.HeatingCapacity(), 0);
    EXPECT_EQ(system.CoolingSystem().SimulatedCoilCapacity(), 0);
    EXPECT_EQ(system.HeatingSystem().Terminal().MaximumLoad(), 0);

    Simulate({QStringLiteral("SYST-1")}, [](TFakeSimulatedSystem& S) {
        S.Flow = 1500;
        // Index 0 is heating and index 1 cooling, in this array as in the design capacities and
        // unit loads.
        S.Capacity = {80000, 60000};
        // The fractions show that the coil capacities are cut and not rounded: 90000.9 is read as
        // 90000 and 70000.7 as 70000.
        S.DesignCapacity = {90000.9, 70000.7};
        // Keys are item and month, month 12 holding the yearly figure: item 2 answers for the
        // terminal, item 4 for the preheat.
        S.Summary[{2, 12}] = 42;
        S.Summary[{4, 12}] = 7;
        S.Defrost = 3;
        S.RefgTotal = 11;
    });
    EXPECT_EQ(system.HeatingCapacity(), 80000);
    EXPECT_EQ(system.HeatingSystem().SimulatedCoilCapacity(), 90000);
    EXPECT_EQ(system.CoolingSystem().SimulatedCoilCapacity(), 70000);
    EXPECT_EQ(system.VentilationSystem().SimulatedFlow(), 1500);
    // The supply heating's load is its design capacity; another item's is
    // the yearly summary item of its kind.
    EXPECT_DOUBLE_EQ(system.HeatingSystem().Ventilation().MaximumLoad(), 90000.9);
    EXPECT_EQ(system.HeatingSystem().Terminal().MaximumLoad(), 42);
    EXPECT_EQ(system.HeatingSystem().PreHeat().MaximumLoad(), 7);
    // The fake ignores the month, so 5 and 12 only have to reach it; the values tell defrost from
    // total.
    EXPECT_EQ(system.GetSimulatedRefgDefrostEnergy(5), 3);
    EXPECT_EQ(system.GetSimulatedRefgTotalEnergy(12), 11);
}

// One window-unit or other system to correct, with the sources of its baseboards and of its supply
// heating.
struct TSpaceHeatCase
{
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must differ between cases.
    const char* Name;
    TOrvHvacSystemType Type;
    TOrvHeatingSource BaseBoard;
    TOrvHeatingSource Supply;
    // The correction in kWh for month 4, without the 5 kWh that the test adds for the building.
    double Expected;
};

class SpaceHeatCorrection : public SimulatedSystems, public ::testing::WithParamInterface<TSpaceHeatCase>
{};

// Summary items are in thousands of Btu: 3.412969 of them make 1000 kWh.
TEST_P(SpaceHeatCorrection, CountsTheElectricBaseboardsOfWindowUnits)
{
    const TSpaceHeatCase& c = GetParam();
    TOrvHvacCustomSystem& system = AddSystem(c.Type);
    system.HeatingSystem().BaseBoard().Source().SetTypeOf(c.BaseBoard);
    system.HeatingSystem().Ventilation().Source().SetTypeOf(c.Supply);
    Simulate({QStringLiteral("SYST-1")}, [](TFakeSimulatedSystem& S) {
        // Item 3 gives 1000 kWh and item 2 gives 2000 kWh once converted, while the hourly 250 is
        // subtracted as it stands.
        S.Summary[{3, 4}] = 3.412969;
        S.Summary[{2, 4}] = 2 * 3.412969;
        S.Hourly[{0, 4}] = 250;
    });
    EXPECT_NEAR(system.GetSpaceHeatCorrection(4), c.Expected, 1e-9);
    // The building's own correction for the month is added to the systems' sum: 2750 becomes 2755
    // in the electric case.
    building.HvacSystems().SetCorrSpaceHeat(4, 5);
    EXPECT_NEAR(building.CorrectedSpaceHeatKwh(4), c.Expected + 5, 1e-9);
}

// The baseboards decide first: unless they are electric, and the system is of a window-unit type,
// the result is 0. The supply then decides whether item 2 counts: electricity or a heat pump gives
// 1000 + 2000 - 250 = 2750, gas only 1000 - 250 = 750.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpaceHeatCorrection,
    ::testing::Values(TSpaceHeatCase{"ElectricSupply", TOrvHvacSystemType::sys2,
                                     TOrvHeatingSource::hsElectricity, TOrvHeatingSource::hsElectricity,
                                     1000 + 2000 - 250},
                      TSpaceHeatCase{"HeatPumpSupply", TOrvHvacSystemType::sys13,
                                     TOrvHeatingSource::hsElectricity, TOrvHeatingSource::hsHeatPump,
                                     1000 + 2000 - 250},
                      TSpaceHeatCase{"GasSupply", TOrvHvacSystemType::sys2, TOrvHeatingSource::hsElectricity,
                                     TOrvHeatingSource::hsNaturalGas, 1000 - 250},
                      TSpaceHeatCase{"HotWaterBaseboards", TOrvHvacSystemType::sys2,
                                     TOrvHeatingSource::hsHotWater, TOrvHeatingSource::hsElectricity, 0},
                      TSpaceHeatCase{"NotAWindowUnit", TOrvHvacSystemType::sys4,
                                     TOrvHeatingSource::hsElectricity, TOrvHeatingSource::hsElectricity, 0}),
    [](const ::testing::TestParamInfo<TSpaceHeatCase>& Info) { return std::string(Info.param.Name); });

TEST_F(SimulatedSystems, TheBuildingTotalsTheSimulatedFlowsAndLoads)
{
    TOrvHvacCustomSystem& baseboards = AddSystem(TOrvHvacSystemType::sys1);
    TOrvHvacCustomSystem& makeUp = AddSystem(TOrvHvacSystemType::sys0);
    TOrvHvacCustomSystem& central = AddSystem(TOrvHvacSystemType::sys6);
    TOrvHvacCustomSystem& heatPumps = AddSystem(TOrvHvacSystemType::sys3);
    // Its tag is left out of the names below, so it has no simulated system and must add nothing
    // to the totals.
    TOrvHvacCustomSystem& unlinked = AddSystem(TOrvHvacSystemType::sys6);
    for (TOrvHvacCustomSystem* system : {&baseboards, &makeUp, &central, &heatPumps, &unlinked})
        system->SetKindFlags();
    makeUp.AddOutSideAirto(&heatPumps);
    // Without simulated areas the ratio is 0 rather than a division by zero.
    EXPECT_EQ(building.FlowToAreaRatio(), 0);

    int n = 0;
    Simulate({baseboards.Tag(), makeUp.Tag(), central.Tag(), heatPumps.Tag()}, [&n](TFakeSimulatedSystem& S) {
        // Counts the simulated systems in the order of the names, so baseboards get 1000, make-up
        // air 2000, central 3000 and heat pumps 4000 as their flow. Changing the order of the
        // names changes every expected total.
        ++n;
        S.Flow = 1000 * n;
        S.Area = 100 * n;
        // The cooling load of -1 would show in the heat pump total if the wrong mode were read.
        S.UnitLoad = {10.0 * n, -1};
    });
    ASSERT_TRUE(makeUp.HasOutsideAirTo());
    ASSERT_TRUE(central.IsTrueHVAC());
    // Baseboards (1000 cfm over 100 ft²) do not count.
    EXPECT_DOUBLE_EQ(building.FlowToAreaRatio(), (2000.0 + 3000 + 4000) / (200 + 300 + 400));
    EXPECT_EQ(building.TotalAirMakeUpFlow(), 2000);
    // The make-up air unit is central too, but supplies others.
    EXPECT_EQ(building.TotalAutoSizedFlow(), 3000);
    // Heating load of the fourth system only: 10 * 4.
    EXPECT_EQ(building.SimulatedHPLoad(), 40);
}

TEST_F(SimulatedSystems, ASimulatedSystemListsItsResultsSortedUnderItsTag)
{
    AddSystem(TOrvHvacSystemType::sys4);
    Simulate({QStringLiteral("SYST-1")}, [](TFakeSimulatedSystem& S) {
        S.Flow = 1500;
        S.ReturnFlow = 1200;
        S.Area = 300;
        S.Defrost = 3;
        S.RefgTotal = 11;
        S.UnitLoad = {10, 20};
        S.Capacity = {80000, 60000};
        S.DesignCapacity = {90000.5, 70000.25};
    });
    const QStringList lines = ListedLines(*building.SimulatedHvacSystems().GetItem(0));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.first(), QStringLiteral("--- SYST-1 ---="));
    // A missing line gives -1 + 1 = 0, which the assertion below catches before the rest is
    // compared.
    const qsizetype sorted = lines.indexOf(QStringLiteral("Enabled=Oui")) + 1;
    ASSERT_GT(sorted, 0);
    // Whole lines are sorted, not keys alone: Tag0= comes before Tag= because the digit 0 sorts
    // before the equals sign. Figures the fake has no field for, such as FanValue, are the zeros
    // of the base class.
    EXPECT_EQ(lines.mid(sorted),
              (QStringList{"DeservedArea=300.0000", "DesignHCcapacity[CH]=90000.5000",
                           "DesignHCcapacity[RF]=70000.2500", "ExhaustAirFlow=0.0000", "FanValue=0.0000",
                           "HCcapacity[CH]=80000.0000", "HCcapacity[RF]=60000.0000", "MaxPeople=0.0000",
                           "OutsideAirRatio=0.0000", "RefgDefrostEnergy[mTot]=3.0000",
                           "RefgTotalEnergy[mTot]=11.0000", "Tag0=SHS", "Tag=SYST-1", "TagLogic=shs_",
                           "TypeOf=", "UnitLoad[CH]=10.0000", "UnitLoad[RF]=20.0000",
                           "VentilationFlow=1500.0000", "VentilationReturnFlow=1200.0000"}));
}

}  // namespace
