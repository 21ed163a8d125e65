// The engine's names of the meters, energies and end uses that its hourly
// results carry.
#include "doe22_fixture.h"

namespace
{

using Doe22ItemNames = TDoe22Calculation;

// The enum's ordinal is the index, so the array has to follow the order of TOrvHeatingSource. Nine
// names match sources 0 to 8; a new source needs both a name here and a higher loop bound, or it
// goes unchecked.
TEST_F(Doe22ItemNames, EachHeatingSourceReadsOneOfTheFourMeters)
{
    // Hot water, heat pumps, process and low-temperature water have no
    // meter of their own in the engine.
    const char* expected[] = {"M-NGAS", "M-ELEC", "M-ELEC", "M-NGAS", "M-PROP",
                              "M-MAZO", "M-ELEC", "M-NGAS", "M-NGAS"};
    for (int source = 0; source <= 8; ++source)
        EXPECT_EQ(Calculation().GetMeterName(static_cast<TOrvHeatingSource>(source)),
                  QLatin1String(expected[source]))
            << source;
}

// Coal has no item of its own: it reads the same M-NGAS total as natural gas.
TEST_F(Doe22ItemNames, EnergiesReadTheirMetersTotalUsage)
{
    const struct
    {
        TOrvEnergyType Energy;
        const char* Item;
    } cases[] = {{TOrvEnergyType::etElectricity, "M-ELEC|TOTAL|USAGE"},
                 {TOrvEnergyType::etNaturalGas, "M-NGAS|TOTAL|USAGE"},
                 {TOrvEnergyType::etPropane, "M-PROP|TOTAL|USAGE"},
                 {TOrvEnergyType::etMazoutOil, "M-MAZO|TOTAL|USAGE"},
                 {TOrvEnergyType::etCoal, "M-NGAS|TOTAL|USAGE"}};
    for (const auto& c : cases)
        EXPECT_EQ(Calculation().GetEnergyItemName(static_cast<int>(c.Energy)), QLatin1String(c.Item))
            << int(c.Energy);
}

// An end use keeps the meter and the END USE field and changes the middle one, as in
// M-ELEC|LIGHT|END USE. The total differs in its last field too, which is USAGE.
TEST_F(Doe22ItemNames, EndUsesAreThoseOfTheElectricityMeter)
{
    const struct
    {
        TOrvUsageID Usage;
        const char* Item;
    } cases[] = {{TOrvUsageID::ueAreaLights, "M-ELEC|LIGHT|END USE"},
                 {TOrvUsageID::ueHeatReject, "M-ELEC|HTREJ|END USE"},
                 {TOrvUsageID::ueDomHotWater, "M-ELEC|DHW|END USE"},
                 {TOrvUsageID::ueTotal, "M-ELEC|TOTAL|USAGE"}};
    for (const auto& c : cases)
        EXPECT_EQ(Calculation().GetEndUseItemName(static_cast<int>(c.Usage)), QLatin1String(c.Item))
            << int(c.Usage);
    // A number without a name of its own still gives a complete three-field item, with x in the
    // middle.
    EXPECT_EQ(Calculation().GetEndUseItemName(99), QStringLiteral("M-ELEC|x|END USE"));
}

TEST_F(Doe22ItemNames, SpacesAreTaggedSpAndPlenumsModelled)
{
    EXPECT_EQ(Calculation().TagSpace(), QStringLiteral("SP"));
    EXPECT_TRUE(Calculation().PlenumEnabled());
    // This has to come before Bind(), which gives the calculation its building; the tag and the
    // plenum answer above hold without one.
    EXPECT_EQ(Calculation().GetBuilding(), nullptr);
    Bind();
    EXPECT_EQ(Calculation().GetBuilding(), &Building());
}

}  // namespace
