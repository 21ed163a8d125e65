/*
 * Pins down the conversions of the simulation enums: the codes and their order, the captions in
 * two languages and the bits of a set of reasons. Captions depend on global language settings, so
 * the tests that change one save it first and put it back at the end.
 */
#include "simulation/model/sim_enums.h"

#include "framework/base/orv_types.h"
#include "framework/localization/velta_localizer.h"

#include <gtest/gtest.h>

namespace
{

TEST(SimEnums, ScheduleTypeCodesInBothOrders)
{
    QStringList codes;
    for (int t = 0; t < ScheduleTypeCount; ++t)
        codes << ScheduleTypeCode(static_cast<TOrvScheduleType>(t));
    // Position matters as well as spelling. The second enum leaves out IN, RF and CH, so ordinals
    // differ: VN is 5 here and 4 there, and one enum cannot be cast to the other.
    EXPECT_EQ(codes, QStringList({"OC", "EC", "EQ", "SR", "IN", "VN", "PR", "RF", "PC", "CH", "AN", "ES"}));
    QStringList service;
    for (int t = 0; t <= static_cast<int>(TOrvScheduleTypeTarvik::sttES); ++t)
        service << ScheduleTypeCode(static_cast<TOrvScheduleTypeTarvik>(t));
    EXPECT_EQ(service, QStringList({"OC", "EC", "EQ", "SR", "VN", "PR", "PC", "AN", "ES"}));
}

TEST(SimEnums, BuildingTypeCaptionFollowsTheInterfaceLanguage)
{
    const TKestoLangue before = VeltaLocalizer().GetCurrentLangueID();
    VeltaLocalizer().SetLangue(TKestoLangue::klFR);
    EXPECT_EQ(BuildingTypeCaption(TOrvBuildingType::buReference), QStringLiteral("Référence"));
    VeltaLocalizer().SetLangue(TKestoLangue::klEN);
    EXPECT_EQ(BuildingTypeCaption(TOrvBuildingType::buProposed), QStringLiteral("Proposed"));
    // EXPECT lets the test run on after a failure, so this line is reached and later tests keep
    // their language.
    VeltaLocalizer().SetLangue(before);
}

TEST(SimEnums, EnergyTypeCaptionFollowsTheCaptionLanguage)
{
    const TOrvLanguage before = gCaptionLanguage;
    const struct
    {
        TOrvEnergyType Energy;
        TOrvLanguage Language;
        const char* Caption;
    } cases[] = {
        {TOrvEnergyType::etElectricity, TOrvLanguage::lgFrench, "Electricité"},
        {TOrvEnergyType::etNaturalGas, TOrvLanguage::lgEnglish, "NaturalGas"},
        {TOrvEnergyType::etMazoutOil, TOrvLanguage::lgFrench, "Mazout"},
        {TOrvEnergyType::etMazoutOil, TOrvLanguage::lgEnglish, "MazoutOil"},
        {TOrvEnergyType::etOther, TOrvLanguage::lgFrench, ""},
        {TOrvEnergyType::etDieselOil, TOrvLanguage::lgEnglish, ""},
    };
    for (const auto& c : cases) {
        gCaptionLanguage = c.Language;
        EXPECT_EQ(EnergyTypeCaption(c.Energy), QString::fromUtf8(c.Caption)) << static_cast<int>(c.Energy);
    }
    gCaptionLanguage = before;
}

TEST(SimEnums, ReasonsAreBitsOfTheirOrdinals)
{
    TOrvIncorrectSimReasons reasons;
    EXPECT_TRUE(reasons.IsEmpty());
    reasons.Include(TOrvIncorrectSimReason::isrSimError);
    reasons.Include(TOrvIncorrectSimReason::isrUnusedHVACRegulation);
    // Ordinal 0 gives 1 and ordinal 6 gives 64, so reordering the enum would change these values.
    EXPECT_EQ(reasons.Bits(), 1 + 64);
    EXPECT_TRUE(reasons.Contains(TOrvIncorrectSimReason::isrUnusedHVACRegulation));
    EXPECT_FALSE(reasons.Contains(TOrvIncorrectSimReason::isrUnusedRoof));
}

}  // namespace
