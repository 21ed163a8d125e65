/*
 * Checks the refrigeration module's lookup and formatting functions: captions in two languages,
 * refrigerant names, stored names, measure groups, storage keys and table interpolation. Each test
 * calls the functions directly, without a project. The one state they share is the global caption
 * language, which the first test switches for part of its body. Several tests fix what an unknown
 * input gives, since the functions answer with a default instead of failing.
 */
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_types.h"

#include <gtest/gtest.h>

#include <array>

namespace
{

// Switches the global caption language for as long as the object lives. The destructor sets French
// rather than the earlier value, so these objects cannot be nested, and the other tests count on
// French being in force.
class TEnglishCaptions
{
public:
    TEnglishCaptions() { gCaptionLanguage = TOrvLanguage::lgEnglish; }
    ~TEnglishCaptions() { gCaptionLanguage = TOrvLanguage::lgFrench; }
};

}  // namespace

TEST(RfgTypes, CaptionsFollowTheCaptionLanguage)
{
    EXPECT_EQ(RfgCaption(TOrvrfgComponentType::rctZone), "Zone/Procédé");
    EXPECT_EQ(RfgNumberWord(), "n° ");
    // The object needs a name: an unnamed one would be destroyed at the end of this line, and the
    // captions below would be French again.
    TEnglishCaptions english;
    EXPECT_EQ(RfgCaption(TOrvrfgComponentType::rctZone), "Area/Process");
    EXPECT_EQ(RfgPluralCaption(TOrvrfgComponentType::rctEvaporateur), "Evaporators");
    EXPECT_EQ(RfgArticle(TOrvrfgComponentType::rctEvaporateur, 0), "of");
    EXPECT_EQ(RfgNumberWord(), "#");
}

TEST(RfgTypes, RefrigerantNamesReadWithoutRegardToCase)
{
    EXPECT_EQ(RfgRefrigerantName(TOrvrfgIDrefrigerant::rrAutre), "O");
    EXPECT_EQ(RfgRefrigerantFromName("o"), TOrvrfgIDrefrigerant::rrAutre);
    EXPECT_EQ(RfgRefrigerantFromName("r-404a"), TOrvrfgIDrefrigerant::rr404A);
    // An unknown name gives rrIndefini, not rrAutre, which has a stored name of its own, "O".
    EXPECT_EQ(RfgRefrigerantFromName("R-999"), TOrvrfgIDrefrigerant::rrIndefini);
    EXPECT_TRUE(RfgIsHfcRefrigerant(TOrvrfgIDrefrigerant::rr507));
    EXPECT_FALSE(RfgIsHfcRefrigerant(TOrvrfgIDrefrigerant::rr22));
    EXPECT_TRUE(RfgIsAmmoniaRefrigerant(TOrvrfgIDrefrigerant::rr717));
}

TEST(RfgTypes, StoredNamesAreFoundByPositionAndDefaultToTheFirst)
{
    EXPECT_EQ(RfgStoredIndex(RfgProjectKindStored, "NOUVELLE installation"), 2);
    EXPECT_EQ(RfgStoredIndex(RfgRefrigerantFamilyStored, "Halocarbones"), 2);
    // An unknown name gives 0, the same answer as a match on the first entry, so a caller cannot
    // tell the two apart.
    EXPECT_EQ(RfgStoredIndex(RfgRefrigerantFamilyStored, "Fréon"), 0);
}

TEST(RfgTypes, GenericAndObjectListsHaveNoCaption)
{
    EXPECT_EQ(RfgMesuresListCaption(TOrvrfgMesuresListType::rmltGeneric), "");
    EXPECT_EQ(RfgMesuresListCaption(TOrvrfgMesuresListType::rmltObject), "");
    EXPECT_EQ(RfgMesuresListCaption(TOrvrfgMesuresListType::rmltFichTech), "Fiche technique");
}

TEST(RfgTypes, MeasureGroupsGiveTheirListKinds)
{
    EXPECT_EQ(MesuresTypeToListType(0), TOrvrfgMesuresListType::rmltFichTech);
    EXPECT_EQ(MesuresTypeToListType(1), TOrvrfgMesuresListType::rmltEfficace);
    EXPECT_EQ(MesuresTypeToListType(2), TOrvrfgMesuresListType::rmltReference);
    // Numbers on either side of the groups 0 to 2 give rmltIndefini.
    EXPECT_EQ(MesuresTypeToListType(3), TOrvrfgMesuresListType::rmltIndefini);
    EXPECT_EQ(MesuresTypeToListType(-1), TOrvrfgMesuresListType::rmltIndefini);
}

TEST(RfgTypes, StoredKeysAreBuiltByKind)
{
    using enum TOrvrfgComponentType;
    const struct
    {
        TOrvrfgComponentType Type;
        int Kind;
        // Counts from zero, and -1 leaves the number out. Keys write it as it is ("ZONE0"),
        // whereas the caption of kind 2 adds one: N = 1 reads "Zone/Procédé 2".
        int N;
        const char* Expected;
    } cases[] = {
        {rctZone, 1, -1, "ZONE"},
        {rctCompresseur, 3, -1, "G.COMP.3"},
        {rctZone, 4, 0, "ZONE0"},
        {rctZone, 5, 0, "XZONE0"},
        {rctindefini, 5, -1, "XIND"},
        {rctCompresseur, 7, 1, "XCOMP1.ATTRB"},
        {rctZone, 14, -1, "[==ZONE==]"},
        {rctZone, 2, 1, "Zone/Procédé 2"},
        {rctEvaporateur, 2, -1, "Évaporateur"},
        {rctProjet, 6, -1, "GRAF"},
        {rctZone, 8, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatRfgKey(c.Type, c.Kind, c.N), QString::fromUtf8(c.Expected)) << c.Kind;
}

// Inside the table, 15 gives 100 + 200 x 5 / 10 = 200. Outside it the nearest segment is
// prolonged: -10 follows the first slope of 10 down to -100, and 30 the last slope of 20 up to
// 500.
TEST(RfgTypes, InterpolationFollowsTheEndSegmentsOutsideTheTable)
{
    const std::array<double, 3> X{0, 10, 20};
    const std::array<double, 3> Y{0, 100, 300};
    EXPECT_DOUBLE_EQ(InterpolateTable(X, Y, 5), 50);
    EXPECT_DOUBLE_EQ(InterpolateTable(X, Y, 15), 200);
    EXPECT_DOUBLE_EQ(InterpolateTable(X, Y, -10), -100);
    EXPECT_DOUBLE_EQ(InterpolateTable(X, Y, 30), 500);
    // A slope needs two distinct X values. A single point or two equal ones give -1, which a valid
    // table can also produce, so it is no sure sign of an error.
    const std::array<double, 1> one{1};
    EXPECT_DOUBLE_EQ(InterpolateTable(one, one, 1), -1);
    const std::array<double, 2> flat{5, 5};
    EXPECT_DOUBLE_EQ(InterpolateTable(flat, std::array<double, 2>{1, 2}, 5), -1);
}
