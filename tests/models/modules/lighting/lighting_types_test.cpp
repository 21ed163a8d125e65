/*
 * Pins the fixed tables of the lighting module to literal values: French captions and
 * abbreviations, status colours, action texts, height reductions, ballast and utilisation factors,
 * default lumen ratios and hours by shift. The cases are free functions called with an enumeration
 * value or an index, so no project or database is set up. One piece of shared state matters, the
 * user format settings, which one test swaps to show that captions with a decimal comma do not
 * follow them. Lookups outside a table are expected to throw ENoCaseForValue, while a search by
 * name falls back to the undefined kind.
 */
#include "models/modules/lighting/lighting_types.h"

#include "framework/base/format_settings.h"
#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

namespace
{

TEST(LightingTypes, CaptionsByEnumerationValue)
{
    // The captions are compared letter for letter, accents included, because the search by name
    // below matches against these same full names.
    EXPECT_EQ(EclZoneTypeName(TOrveclZoneType::ecztExitSigns), "Indicateurs de sortie");
    EXPECT_EQ(EclZoneTypeShortName(TOrveclZoneType::ecztExitSigns), "Ind. de sortie");
    EXPECT_EQ(EclZoneTypeAbrev(TOrveclZoneType::ecztUndefined), "X");
    EXPECT_EQ(EclZoneTypeName(TOrveclZoneType::ecztInterior), "Intérieure");
    EXPECT_EQ(EclLuminaireTypeName(TOrveclLuminaireType::ecltAfter), "Luminaire de remplacement");
    EXPECT_EQ(EclLuminaireTypeAbrev(TOrveclLuminaireType::ecltBefore), "EX");
    EXPECT_EQ(EclLimitTypeName(TOrveclLimitType::eclmMax), "Maximum");
    EXPECT_EQ(EclListTypeName(TOrveclListType::ecliAction), "Interv");
    EXPECT_EQ(EclListTypeName(TOrveclListType::ecliAfterCat), "RE.Cat");
    EXPECT_EQ(EclZoneStatusText(TOrveclZoneStatusType::eczsError), "ERREUR Voir onglet Justification");
    EXPECT_EQ(EclZoneStatusAbrev(TOrveclZoneStatusType::eczsJustified), "Justifié");
    // The value 4 has no caption, and the lookup must throw rather than return an empty or
    // neighbouring text.
    EXPECT_THROW(EclZoneTypeName(static_cast<TOrveclZoneType>(4)), ENoCaseForValue);
}

TEST(LightingTypes, ZoneKindFromItsFullNameWithoutLetterCase)
{
    EXPECT_EQ(EclZoneTypeFromName(QStringLiteral("INTÉRIEURE")), TOrveclZoneType::ecztInterior);
    EXPECT_EQ(EclZoneTypeFromName(QStringLiteral("indicateurs de sortie")), TOrveclZoneType::ecztExitSigns);
    // The short caption is no valid input: the search knows full names, so "Ind. de sortie" ends
    // as undefined just like "xyz", without an exception.
    EXPECT_EQ(EclZoneTypeFromName(QStringLiteral("Ind. de sortie")), TOrveclZoneType::ecztUndefined);
    EXPECT_EQ(EclZoneTypeFromName(QStringLiteral("xyz")), TOrveclZoneType::ecztUndefined);
}

TEST(LightingTypes, StatusColoursAsRedGreenBlue)
{
    struct
    {
        TOrveclZoneStatusType Status;
        TOrveclRgb Colour;
    } const cases[] = {
        {TOrveclZoneStatusType::eczsIncomplete, {0xF5, 0xFA, 0x43}},
        {TOrveclZoneStatusType::eczsError, {0xFD, 0x51, 0x51}},
        {TOrveclZoneStatusType::eczsValid, {0x7A, 0xCB, 0xF1}},
        {TOrveclZoneStatusType::eczsJustified, {0x40, 0xDB, 0x82}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EclZoneStatusColor(c.Status), c.Colour) << static_cast<int>(c.Status);
    // The packed value holds red in the lowest byte: {0x7A, 0xCB, 0xF1} becomes 0xF1 << 16 | 0xCB
    // << 8 | 0x7A = 0x00F1CB7A. Swapping red and blue would still give a plausible colour, so the
    // order is checked on its own.
    EXPECT_EQ(EclZoneStatusColorValue(TOrveclZoneStatusType::eczsValid), 0x00F1CB7Au);
}

TEST(LightingTypes, ActionTextsDependOnNewConstruction)
{
    // One-for-one replacement has no text in a new construction, where nothing exists to be
    // replaced, and rearrangement changes its wording to an installation.
    struct
    {
        TOrveclActionType Action;
        bool IsNew;
        const char* Name;
        const char* Abrv;
        const char* Abrv2;
    } const cases[] = {
        {TOrveclActionType::ecatUndefined, false, "", "", ""},
        {TOrveclActionType::ecatRegulation, true, "Régulation", "Régu", "Régu."},
        {TOrveclActionType::ecatReplace1for1, false, "Remplacement un pour un des luminaires", "1/1",
         "Rempl. 1/1"},
        {TOrveclActionType::ecatReplace1for1, true, "", "", ""},
        {TOrveclActionType::ecatRearrangement, false, "Réagencement des luminaires", "Réa", "Réag."},
        {TOrveclActionType::ecatRearrangement, true, "Installation de luminaires", "Inst", "Inst."},
    };
    for (const auto& c : cases) {
        // An action can occur in two rows, so the trace number doubles the action and adds one for
        // a new construction: odd numbers point to the IsNew rows.
        SCOPED_TRACE(static_cast<int>(c.Action) * 2 + (c.IsNew ? 1 : 0));
        EXPECT_EQ(EclActionName(c.Action, c.IsNew), QString::fromUtf8(c.Name));
        EXPECT_EQ(EclActionAbrv(c.Action, c.IsNew), QString::fromUtf8(c.Abrv));
        EXPECT_EQ(EclActionAbrv2(c.Action, c.IsNew), QString::fromUtf8(c.Abrv2));
    }
}

TEST(LightingTypes, HeightReductionsKeepTheirCommaWhateverTheLocale)
{
    for (const TFormatSettings& user : {FrenchUserFormatSettings(), EnglishUserFormatSettings()}) {
        // The scope object puts the user's settings in force for the loop body, so both captions
        // are produced once under French and once under English settings.
        TUserFormatSettingsScope scope(user);
        // The flag chooses the unit of the same table entry: true gives metres, false gives feet.
        EXPECT_EQ(EclHeightReductionName(1, true), "0,9 m");
        EXPECT_EQ(EclHeightReductionName(1, false), "3 pi");
    }
    EXPECT_DOUBLE_EQ(EclHeightReduction(0).Econ, 2);
    EXPECT_DOUBLE_EQ(EclHeightReduction(2).Econ, 6);
    // Entries 2 and 3 share the value 6, so the saving does not identify the entry. Valid indexes
    // run from 0 to 3.
    EXPECT_DOUBLE_EQ(EclHeightReduction(3).Econ, 6);
    EXPECT_THROW(EclHeightReduction(4), ENoCaseForValue);
    EXPECT_THROW(EclHeightReduction(-1), ENoCaseForValue);
}

TEST(LightingTypes, NumericTables)
{
    EXPECT_EQ(EclBallastFactorCaption(1), "0,95 à 1,09");
    EXPECT_DOUBLE_EQ(EclBallastFactor(2), 1.19);
    // Dividing by the reference factor also fixes that constant at 0.88.
    EXPECT_DOUBLE_EQ(EclBallastFactor(0) / EclReferenceBallastFactor, 0.78 / 0.88);
    EXPECT_THROW(EclBallastFactor(3), ENoCaseForValue);

    EXPECT_DOUBLE_EQ(EclUtilisationFactor(0), 0.58);
    // The index used for new zones must stay on 0.68, which is entry 10 of a table that starts at
    // 0.58 and climbs by 0.01.
    EXPECT_DOUBLE_EQ(EclUtilisationFactor(EclNewUtilisationFactorIndex), 0.68);
    EXPECT_DOUBLE_EQ(EclUtilisationFactor(14), 0.72);
    EXPECT_THROW(EclUtilisationFactor(15), ENoCaseForValue);
    // The tolerance absorbs the rounding of 0.01 * i, which need not equal the decimal literals of
    // the table bit for bit.
    for (int i = 0; i < EclUtilisationFactorCount; ++i)
        EXPECT_NEAR(EclUtilisationFactor(i), 0.58 + 0.01 * i, 1e-12) << i;

    EXPECT_DOUBLE_EQ(EclDefaultLumensRatioOf(TOrveclLimitType::eclmMin), 0.9);
    EXPECT_DOUBLE_EQ(EclDefaultLumensRatioOf(TOrveclLimitType::eclmMax), 1.15);
    // The position is the number of shifts, from 0 to 4, and 8760 is the hours of a 365-day year.
    // The inner parentheses keep the macro from splitting its arguments at the commas.
    EXPECT_EQ(EclHoursByShift, (std::array<double, 5>{0, 2600, 4680, 6760, 8760}));
}

}  // namespace
