/*
 * Checks the start values of two globals, the constant tables indexed by enumerations, and the
 * captions in both languages. The caption functions take no language argument but read the global
 * gCaptionLanguage at each call, so a test sets it first and then asks for the text. Tests that
 * change it use the CaptionLanguage fixture.
 */
#include "framework/base/orv_types.h"

#include "support/process_state.h"

#include <gtest/gtest.h>

namespace
{

class CaptionLanguage : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture object for each test, so this scope on the global lives from
    // before the test body until after it.
    test_support::TCaptionLanguageScope Language{gCaptionLanguage};
};

}  // namespace

// This reads the globals as they stand, so it holds only while no earlier test in the same process
// has left them changed.
TEST(OrvTypes, StartsFrenchWithNoProjectType)
{
    EXPECT_EQ(gCaptionLanguage, TOrvLanguage::lgFrench);
    EXPECT_EQ(gProjectType, TOrvProjectType::ptUndefined);
}

// The tables are indexed by bare position, so reordering an enumeration or a table breaks the
// match without a compile error. Compass points advance by 22.5 degrees, which puts west, 270
// degrees, at 12.
TEST(OrvTypes, IndexedTablesFollowTheirEnumerations)
{
    EXPECT_EQ(CompassPoints[12], u"W");
    EXPECT_EQ(CompassPoints[15], u"NNW");
    EXPECT_EQ(MonthNumbers[static_cast<int>(TOrvMonth::mTot)], u"TL");
    EXPECT_EQ(MonthNumbers[static_cast<int>(TOrvMonth::mDec)], u"12");
    EXPECT_EQ(ProjectTypeAbbrevs[static_cast<int>(TOrvProjectType::ptNewConstruction)], u"NC");
    EXPECT_EQ(LanguageLetters[static_cast<int>(TOrvLanguage::lgEnglish)], u"E");
}

TEST_F(CaptionLanguage, CaptionsFollowTheCaptionLanguage)
{
    struct Case
    {
        const char* name;
        // A function and not a finished text, because each row is evaluated twice, once after
        // every language change.
        QString (*caption)();
        const char16_t* french;
        const char16_t* english;
    };
    const Case cases[] = {
        {"true", [] { return BooleanText(true); }, u"Oui", u"Yes"},
        {"false", [] { return BooleanText(false); }, u"Non", u"No"},
        {"existing building", [] { return ProjectTypeText(TOrvProjectType::ptExistingBuilding); },
         u"Batiment Existant", u"Existing Building"},
        {"new construction", [] { return ProjectTypeText(TOrvProjectType::ptNewConstruction); },
         u"Nouveau bâtiment", u"New Building"},
        {"August", [] { return MonthText(TOrvMonth::mAug); }, u"Août", u"August"},
        {"total", [] { return MonthText(TOrvMonth::mTot); }, u"Total", u"Total"},
        {"short February", [] { return MonthShortText(TOrvMonth::mFeb); }, u"FÉV", u"FEB"},
        {"short December", [] { return MonthShortText(TOrvMonth::mDec); }, u"DÉC", u"DEC"},
        {"Sunday", [] { return DayText(0); }, u"Dimanche", u"Sunday"},
        {"Saturday", [] { return DayText(6); }, u"Samedi", u"Saturday"},
    };
    for (const Case& c : cases) {
        gCaptionLanguage = TOrvLanguage::lgFrench;
        EXPECT_EQ(c.caption(), QString::fromUtf16(c.french)) << c.name;
        gCaptionLanguage = TOrvLanguage::lgEnglish;
        EXPECT_EQ(c.caption(), QString::fromUtf16(c.english)) << c.name;
    }
}

// Days run from 0 for Sunday to 6 for Saturday; 7 and -1 are the nearest values outside.
TEST_F(CaptionLanguage, DayOutsideTheWeekHasNoCaption)
{
    gCaptionLanguage = TOrvLanguage::lgEnglish;
    EXPECT_EQ(DayText(7), QString());
    EXPECT_EQ(DayText(-1), QString());
}
