/*
 * Checks the figures that the loads of one building space derive from their inputs: cooking energy
 * and power, process power, hood and exhaust flow, and lighting density. Each case sets a few
 * properties on the parts owned by the space and reads the derived ones straight away. The space
 * has no twin building, so values that would come from one fall back to the space's own or to
 * zero.
 */
#include "simulation/model/support/space_fixture.h"

namespace
{

class LoadSpecs : public SpaceFixture
{
protected:
    TOrvCustomBuildingSpace& space = AddSpace();
};

// Electric is in kilowatts, Gas and Propane are in BTU/h, so the powers compare only after
// conversion.
struct TCookingCase
{
    double Electric, Gas, Propane;
    TOrvHeatingSource Source;
};

TEST_F(LoadSpecs, CookingTakesTheEnergyOfItsLargestPower)
{
    // In BTU/h, 10 kW is 34129.69 and beats 20000. With no electricity the tie at 20000 goes to
    // gas, the earlier index. In the last row 5 kW is 17064.845 and loses to 30000 of propane.
    const TCookingCase cases[] = {
        {10, 20000, 20000, TOrvHeatingSource::hsElectricity},
        {0, 20000, 20000, TOrvHeatingSource::hsNaturalGas},
        {5, 20000, 30000, TOrvHeatingSource::hsPropane},
    };
    for (const TCookingCase& c : cases) {
        TOrvCookingSpec& cooking = space.CookingSpec();
        cooking.SetRepartition(0, c.Electric);
        cooking.SetRepartition(1, c.Gas);
        cooking.SetRepartition(2, c.Propane);
        EXPECT_EQ(cooking.EnergySource(), c.Source) << c.Electric << " " << c.Propane;
    }
    // These checks read what the last row left behind: 5 kW of electricity plus 20000 + 30000 of
    // fuel, so reordering the rows breaks them.
    EXPECT_DOUBLE_EQ(space.CookingSpec().Power(0), 5 * 3412.969);
    EXPECT_DOUBLE_EQ(space.CookingSpec().NominalPower(), 5 * 3412.969 + 50000);
    EXPECT_EQ(space.CookingSpec().CookingSource(), 2);
}

TEST_F(LoadSpecs, CookingGivenAsProcessStaysProcess)
{
    TOrvCookingSpec& cooking = space.CookingSpec();
    // The source is set before the power, to show that a later electric share does not replace it.
    cooking.SetEnergySource(TOrvHeatingSource::hsProcess);
    cooking.SetRepartition(0, 10);
    EXPECT_EQ(cooking.EnergySource(), TOrvHeatingSource::hsProcess);
}

TEST_F(LoadSpecs, WithoutTwinTheElectricPowerIsTheOwn)
{
    TOrvCookingSpec& cooking = space.CookingSpec();
    cooking.SetRepartition(0, 2.5);
    cooking.SetRepartition(1, 3412.969);
    cooking.SetDensity(7);
    EXPECT_DOUBLE_EQ(cooking.PowerW(0), 2500);
    EXPECT_DOUBLE_EQ(cooking.PowerW(1), 1000);
    EXPECT_DOUBLE_EQ(cooking.PowerWef(2), 1000);
    EXPECT_EQ(cooking.PowerWef(0), 0);
    EXPECT_EQ(cooking.OriginalDensity(), 7);
}

TEST_F(LoadSpecs, ProcessPowerInKilowattsAndItsSource)
{
    TOrvProcessEquipment& process = space.Process();
    process.SetPowerBTUH(3412.14163312794);
    // Processes convert with 3412.14163312794, whereas cooking uses 3412.969. Sharing one factor
    // would break one of the exact expectations.
    EXPECT_DOUBLE_EQ(process.NominalPower(), 1);
    EXPECT_FALSE(process.Enabled());  // no source
    process.SetEnergySource(TOrvHeatingSource::hsNaturalGas);
    EXPECT_TRUE(process.Enabled());
    EXPECT_EQ(process.HeatingType(), TOrvHeatingType::htFuel);
    EXPECT_EQ(ProcessEnergySourceOfCode(QStringLiteral("HWHT")), TOrvHeatingSource::hsHotLtWater);
    EXPECT_EQ(ProcessEnergySourceOfCode(QStringLiteral("ngas")), TOrvHeatingSource::hsNone);
    EXPECT_EQ(TOrvProcessEquipment(&space, TOrvProcessID::pidHeating).SchType(), TOrvScheduleType::stOC);
}

TEST_F(LoadSpecs, RangeHoodsAndHeatGain)
{
    TOrvRangeHoods& hoods = space.CookingSpec().RangeHoods();
    hoods.SetFlow(400);
    hoods.SetFudgeFactor(1.2);
    // The factor scales the flow that was set: 400 * 1.2 = 480. The space's exhaust then adds its
    // own 20, which makes 500.
    EXPECT_DOUBLE_EQ(hoods.Flow(), 480);
    EXPECT_EQ(hoods.ComputedFlow(), 0);  // no twin
    space.ExhaustSpec().SetFlow(20);
    EXPECT_DOUBLE_EQ(space.ExhaustFlow(), 500);
    EXPECT_EQ(space.Occupancy().HeatGain().SensibleHeatFraction(), 0);
    EXPECT_EQ(space.Occupancy().HeatGain().Tag0(), QStringLiteral("CH"));
}

TEST_F(LoadSpecs, LightingWithoutProjectAnswerKeepsItsDensity)
{
    TOrvLightingSpec& lighting = space.ElectricalLoad().LightingSpec();
    lighting.SetDensity(1.5);
    // The null reference data have no lighting answer (-1).
    lighting.SetGoRepartition(false);
    EXPECT_DOUBLE_EQ(lighting.ComputedDensity(), 1.5);
    EXPECT_DOUBLE_EQ(lighting.OriginalDensity(), 1.5);
    EXPECT_EQ(lighting.Tag(), QStringLiteral("_EC"));
    EXPECT_EQ(space.ElectricalLoad().OutletsSpec().Tag(), QStringLiteral("_EQ"));
}

}  // namespace
