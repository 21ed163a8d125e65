/*
 * Checks the lookups from DOE-2 words to enum positions and the captions that run the other way,
 * which depend on the global gCaptionLanguage.
 */
#include "simulation/model/doe2_vocabulary.h"

#include <gtest/gtest.h>

namespace
{

TEST(Doe2Vocabulary, FindsFuelsAndEndUsesWithoutRegardToCase)
{
    EXPECT_EQ(FindFuelIndex(u"natural-gas"), static_cast<int>(TOrvEnergyType::etNaturalGas));
    EXPECT_EQ(FindFuelIndex(u"TOTAL"), static_cast<int>(TOrvEnergyType::etTotal));
    // A word that is not found gives index 0, as does the end use spelt with two blanks below, so
    // case is ignored but spacing is not.
    EXPECT_EQ(FindFuelIndex(u"GASOLINE"), 0);
    EXPECT_EQ(FindEndUseIndex(u"Pumps & Misc"), static_cast<int>(TOrvUsageID::uePumpsMisc));
    EXPECT_EQ(FindEndUseIndex(u"DOMHOT WATER"), static_cast<int>(TOrvUsageID::ueDomHotWater));
    EXPECT_EQ(FindEndUseIndex(u"AREA  LIGHTS"), 0);
}

TEST(Doe2Vocabulary, CaptionsFollowTheCaptionLanguage)
{
    EXPECT_EQ(Doe2FuelCaption(TOrvEnergyType::etMazoutOil), "Mazout");
    EXPECT_EQ(Doe2EndUseCaption(TOrvUsageID::ueAreaLights), "Éclairage int.");
    EXPECT_EQ(Doe2EndUseShortCaption(TOrvUsageID::ueSupplmtHeat), "Humidi");
    EXPECT_EQ(ElectricalOrFuelCaption(TOrvElectricalOrFuel::uFuel), "Combustible");
    // The language is global, so French is put back at the end for the tests that run later.
    gCaptionLanguage = TOrvLanguage::lgEnglish;
    EXPECT_EQ(Doe2FuelCaption(TOrvEnergyType::etMazoutOil), "MazoutOil");
    EXPECT_EQ(Doe2EndUseShortCaption(TOrvUsageID::ueCooking), "Process");
    EXPECT_EQ(ElectricalOrFuelCaption(TOrvElectricalOrFuel::uBoth), "Total");
    gCaptionLanguage = TOrvLanguage::lgFrench;
}

}  // namespace
