/*
 * Formats one fixed moment as text, first under scoped user settings and then under settings
 * passed as an argument.
 */
#include "framework/base/date_text.h"

#include <gtest/gtest.h>

namespace
{

TEST(FormatDateTimeText, UsesTheUsersSettings)
{
    const TDateTime moment = EncodeDateTime(2013, 3, 5, 14, 7, 9, 0);
    {
        // The inner block ends the French scope before the English one starts, so the two never
        // overlap.
        const TUserFormatSettingsScope french(FrenchUserFormatSettings());
        EXPECT_EQ(FormatDateTimeText("d mmmm yyyy hh:nn", moment), "5 mars 2013 14:07");
    }
    const TUserFormatSettingsScope english(EnglishUserFormatSettings());
    EXPECT_EQ(FormatDateTimeText("d mmmm yyyy", moment), "5 March 2013");
}

TEST(DateTimeToTextWith, JoinsDateAndTimeOfTheSettings)
{
    EXPECT_EQ(DateTimeToTextWith(gFileFormatSettings, EncodeDateTime(2013, 3, 5, 14, 7, 9, 0)),
              "2013-03-05 14:07:09");
}

}  // namespace
