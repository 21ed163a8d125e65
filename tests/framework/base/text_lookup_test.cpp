/*
 * Checks a lookup in string lists with a caller-chosen fallback index, and the editing of
 * "name=value" lines in a TStringList. The expected values fix which letters fold case, which
 * match wins and what an empty list or a null pointer yields.
 */
#include "framework/base/text_lookup.h"

#include "framework/base/orv_types.h"

#include <gtest/gtest.h>

namespace
{

TEST(IndexOfTextInArray, IgnoresTheCaseOfPlainLettersOnly)
{
    EXPECT_EQ(IndexOfTextInArray(MonthCodes, u"mar", -1), 2);
    EXPECT_EQ(IndexOfTextInArray(MonthTexts, u"FÉVRIER", -1), -1);
    EXPECT_EQ(IndexOfTextInArray(MonthTexts, u"fÉvrier", -1), -1);
    // Here the accented letter is already lower case, so folding the plain letters is enough.
    EXPECT_EQ(IndexOfTextInArray(MonthTexts, u"FéVRIER", -1), 2);
    EXPECT_EQ(IndexOfTextInArray(MonthTexts, u"total", -1), 24);
    EXPECT_EQ(IndexOfTextInArray(MonthCodes, u" MAR", 12), 12);
    EXPECT_EQ(IndexOfTextInArray(QStringList{"a", "B", "b"}, u"b", -1), 1);
    EXPECT_EQ(IndexOfTextInArray(QStringList(), u"b", 5), 5);
}

TEST(IndexOfStringDef, FindsTheLineUnderTheListsRules)
{
    TStringList list(QStringList{"Alpha", "beta=2"});
    EXPECT_EQ(IndexOfStringDef(&list, "ALPHA", -1), 0);
    // The whole line is compared, so "beta" does not match "beta=2".
    EXPECT_EQ(IndexOfStringDef(&list, "beta", -1), -1);
    list.SetCaseSensitive(true);
    EXPECT_EQ(IndexOfStringDef(&list, "ALPHA", -1), -1);
    EXPECT_EQ(IndexOfStringDef(nullptr, "Alpha", 42), 42);
}

TEST(SetNameValue, AddsSetsAndDeletesNamedLines)
{
    TStringList list(QStringList{"A=1", "B=2"});
    SetNameValue(list, "b", "3");
    // An empty value adds "C=" because the name is absent; for a name already present, as with "a"
    // below, it deletes the line.
    SetNameValue(list, "C", "");
    SetNameValue(list, "D", "4");
    EXPECT_EQ(list.Lines(), (QStringList{"A=1", "B=3", "C=", "D=4"}));
    SetNameValue(list, "a", "");
    EXPECT_EQ(list.Lines(), (QStringList{"B=3", "C=", "D=4"}));
}

}  // namespace
