/*
 * Checks three text cleaners: one splits a line at its first exclamation mark, one also turns
 * commas and semicolons into blanks, and one makes names fit.
 */
#include "framework/base/text_clean.h"

#include <gtest/gtest.h>

namespace
{

TEST(StripComment, KeepsTheTextBeforeOrTheCommentAfterTheMark)
{
    struct Case
    {
        QString text;
        QString before;
        QString after;
    };
    const Case cases[] = {
        {"x = 1 ! ratio", "x = 1", "ratio"},
        {"  x = 1  ", "x = 1", ""},
        {"! only a comment", "", "only a comment"},
        {"a ! b ! c", "a", "b ! c"},
        {"a !", "a", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripComment(c.text, false), c.before) << c.text.toStdString();
        EXPECT_EQ(StripComment(c.text, true), c.after) << c.text.toStdString();
    }
}

TEST(StripCommentAndSeparators, TurnsListSeparatorsIntoBlanks)
{
    EXPECT_EQ(StripCommentAndSeparators(" 1,2;3 ! 4,5"), "1 2 3");
    // The ends are trimmed after the separators become blanks, so none remain.
    EXPECT_EQ(StripCommentAndSeparators(";a,"), "a");
}

TEST(SanitizeName, ReplacesDollarsAndCutsTo70Characters)
{
    EXPECT_EQ(SanitizeName("Zone$1$a"), "Zone_1_a");
    // This is 73 characters; the cut at 70 keeps the replaced dollar and drops "xyz".
    const QString longName = QString(69, u'n') + "$xyz";
    EXPECT_EQ(SanitizeName(longName), QString(69, u'n') + "_");
    EXPECT_EQ(SanitizeName(""), "");
}

}  // namespace
