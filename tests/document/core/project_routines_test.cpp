/*
 * Checks a set of independent helpers: flags kept in a delimited text, numbers in the user's
 * format, validity checks, integer ranges, file times and a few system calls. Most of them are
 * driven by tables of input and expected result, and each row has a name that is printed when it
 * fails. The number tests depend on the user format settings in force, so they set these for each
 * row and restore them afterwards.
 */
#include "document/core/project_routines.h"

#include "framework/base/format_settings.h"
#include "framework/base/orv_exception.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

TEST(ProjectRoutinesTest, DelimitedFlags)
{
    QString text;
    // The setter changes the text it is given and also returns it. Items are joined by a bar, and
    // names are found in any letter case.
    EXPECT_EQ(SetDelimitedFlag(text, QStringLiteral("POOL"), true), "POOL=1");
    EXPECT_EQ(text, "POOL=1");
    EXPECT_TRUE(GetDelimitedFlag(text, QStringLiteral("pool")));
    SetDelimitedInteger(text, QStringLiteral("NIV"), 3);
    EXPECT_EQ(text, "POOL=1|NIV=3");
    // An existing item is rewritten in its place, so the order of the items stays the same.
    SetDelimitedFlag(text, QStringLiteral("POOL"), false);
    EXPECT_EQ(text, "POOL=0|NIV=3");
    EXPECT_FALSE(GetDelimitedFlag(text, QStringLiteral("POOL")));
    EXPECT_EQ(GetDelimitedInteger(text, QStringLiteral("NIV")), 3);

    // A flag is true for 1 alone: 2 reads as false, though the integer getter still returns 2.
    text = QStringLiteral("POOL=2");
    EXPECT_FALSE(GetDelimitedFlag(text, QStringLiteral("POOL")));
    EXPECT_EQ(GetDelimitedInteger(text, QStringLiteral("POOL")), 2);
    // A missing item and a value that is no number both read as 0, so the caller can't tell them
    // from a stored 0.
    EXPECT_EQ(GetDelimitedInteger(text, QStringLiteral("MISSING")), 0);
    EXPECT_EQ(GetDelimitedInteger(QStringLiteral("N=x"), QStringLiteral("N")), 0);

    // An item holding a blank is quoted so that it reads back whole.
    text.clear();
    SetDelimitedInteger(text, QStringLiteral("A B"), 4);
    EXPECT_EQ(text, "\"A B=4\"");
    EXPECT_EQ(GetDelimitedInteger(text, QStringLiteral("A B")), 4);
}

TEST(ProjectRoutinesTest, NumbersAsUsersTypeThem)
{
    // The integer column shows when the default of -1 is used: for text with a fraction, such as 1
    // 234,5, and for text without digits. Blank text is different and gives 0, not the default.
    // ParseNumberText takes no default and gives 0 for both blank and unreadable text.
    const struct
    {
        const char* name;
        TFormatSettings settings;
        QString text;
        double number;
        int integer;  // with the default -1
    } cases[] = {
        {"French grouping and blanks", FrenchUserFormatSettings(), QStringLiteral(" 1 234,5 "), 1234.5, -1},
        {"French no-break grouping", FrenchUserFormatSettings(), QStringLiteral("1\u00A0234"), 1234, 1234},
        {"French leading comma", FrenchUserFormatSettings(), QStringLiteral(",5"), 0.5, -1},
        {"French negative leading comma", FrenchUserFormatSettings(), QStringLiteral("-,5"), -0.5, -1},
        {"English grouping", EnglishUserFormatSettings(), QStringLiteral("1,234.5"), 1234.5, -1},
        {"English leading point", EnglishUserFormatSettings(), QStringLiteral(".25"), 0.25, -1},
        {"empty", EnglishUserFormatSettings(), QStringLiteral("  "), 0, 0},
        {"no digits", EnglishUserFormatSettings(), QStringLiteral("abc"), 0, -1},
        {"integer", EnglishUserFormatSettings(), QStringLiteral(" -42 "), -42, -42},
    };
    for (const auto& c : cases) {
        // The scope ends with each turn of the loop, so one row's separators don't affect the
        // next.
        const TUserFormatSettingsScope scope(c.settings);
        EXPECT_DOUBLE_EQ(ParseNumberText(c.text), c.number) << c.name;
        EXPECT_EQ(ParseIntegerText(c.text, -1), c.integer) << c.name;
    }
}

TEST(ProjectRoutinesTest, Checks)
{
    // Some rows need care. List IDs 1030 and 1090 match, as do 1031 and 1092, and the order
    // doesn't matter; yet equality alone is not enough, since 1034 matches itself and 5 doesn't.
    // The valid and invalid ten-digit numbers differ in the last digit alone, so the result turns
    // on that digit. Bounds may come in either order, but a number equal to a bound is not between
    // them.
    const struct
    {
        const char* name;
        // Wrapping each check in a call lets functions with different parameters share one table.
        // They run in the loop below, not while the table is built.
        std::function<bool()> check;
        bool expected;
    } cases[] = {
        {"e-mail a@b.c", [] { return IsValidEmail(QStringLiteral(" a@b.c ")); }, true},
        {"e-mail dot first", [] { return IsValidEmail(QStringLiteral("x.y@b.c")); }, true},
        {"e-mail a@.c", [] { return IsValidEmail(QStringLiteral("a@.c")); }, false},
        {"e-mail @b.c", [] { return IsValidEmail(QStringLiteral("@b.c")); }, false},
        {"e-mail trailing dot", [] { return IsValidEmail(QStringLiteral("a@b.")); }, false},
        {"e-mail no dot after @", [] { return IsValidEmail(QStringLiteral("a.b@c")); }, false},
        {"e-mail no @", [] { return IsValidEmail(QStringLiteral("ab.c")); }, false},
        {"ten digits valid", [] { return IsValidTenDigitNumber(QStringLiteral("1234567891")); }, true},
        {"ten digits with dashes", [] { return IsValidTenDigitNumber(QStringLiteral("123-456-7891")); },
         true},
        {"ten digits wrong check", [] { return IsValidTenDigitNumber(QStringLiteral("1234567890")); }, false},
        {"all nines", [] { return IsValidTenDigitNumber(QStringLiteral("9999999999")); }, true},
        {"all zeros", [] { return IsValidTenDigitNumber(QStringLiteral("0000000000")); }, true},
        {"nine digits", [] { return IsValidTenDigitNumber(QStringLiteral("123456789")); }, false},
        {"list IDs 1090 1030", [] { return IsEquivalentListID(1090, 1030); }, true},
        {"list IDs 1031 1092", [] { return IsEquivalentListID(1031, 1092); }, true},
        {"list IDs 1030 1092", [] { return IsEquivalentListID(1030, 1092); }, false},
        {"list IDs 1034 1034", [] { return IsEquivalentListID(1034, 1034); }, true},
        {"list IDs 5 5", [] { return IsEquivalentListID(5, 5); }, false},
        {"between 5 in 10..1", [] { return IsBetweenStrict(5, 10, 1); }, true},
        {"between 5 in 1..10", [] { return IsBetweenStrict(5, 1, 10); }, true},
        {"between 10 in 10..1", [] { return IsBetweenStrict(10, 10, 1); }, false},
        {"between equal bounds", [] { return IsBetweenStrict(3, 3, 3); }, false},
        {"int array",
         [] {
             return IsInIntArray(3, {1, 2, 3});
         },
         true},
        {"int array missing",
         [] {
             return IsInIntArray(4, {1, 2, 3});
         },
         false},
        {"text array any case",
         [] { return IsInStrArray(QStringLiteral("été"), {QStringLiteral("ÉTÉ")}, false); }, true},
        {"text array case", [] { return IsInStrArray(QStringLiteral("été"), {QStringLiteral("ÉTÉ")}, true); },
         false},
        {"section mark",
         [] { return SameTextWithoutSectionMark(QStringLiteral("§ 4.2"), QStringLiteral("4.2")); }, true},
        {"section mark case",
         [] { return SameTextWithoutSectionMark(QStringLiteral("§ a"), QStringLiteral("A")); }, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.check(), c.expected) << c.name;

    EXPECT_EQ(KeepDigits(QStringLiteral("a1-2 3é")), "123");
    // 9 + 0 + 8 + 1 gives 18; the sum is not reduced further to one digit.
    EXPECT_EQ(DigitSum(9081), 18);
    EXPECT_EQ(DigitSum(0), 0);
    EXPECT_EQ(IfThenInt(true, 1, 2), 1);
    EXPECT_EQ(IfThenInt(false, 1, 2), 2);
}

TEST(ProjectRoutinesTest, IntegerRanges)
{
    // The 99 must disappear: parsing replaces the list and doesn't append to it.
    QList<int> list{99};
    // The parts give 1 number, then 3, then none for the reversed range 9-8, then 1, which makes
    // 5.
    EXPECT_EQ(ParseIntegerRanges(QStringLiteral("1,4-6,9-8,7"), list), 5);
    EXPECT_EQ(list, QList<int>({1, 4, 5, 6, 7}));
    EXPECT_EQ(ParseIntegerRanges(QString(), list), 0);
    // A range of 100000 numbers is still accepted; one more is refused below.
    EXPECT_EQ(ParseIntegerRanges(QStringLiteral("1-100000"), list), 100000);

    // These fail on a part that is no number, a missing start or end, and ranges that are too
    // long. The last would hold 2,147,483,648 numbers, one more than an int can count.
    for (const QString& bad : {QStringLiteral("1,x"), QStringLiteral("-5"), QStringLiteral("3-"),
                               QStringLiteral("1-100001"), QStringLiteral("0-2147483647")})
        EXPECT_THROW(ParseIntegerRanges(bad, list), EConvertError) << bad.toStdString();
}

TEST(ProjectRoutinesTest, FileTimesAndDates)
{
    // File times count units of 100 nanoseconds from 1 January 1601, while date values count days
    // from 30 December 1899. The two starting points are 109205 days apart, so file time 0 gives
    // -109205.
    EXPECT_DOUBLE_EQ(FileTimeToDateTime(0), -109205);
    // A day has 864,000,000,000 units. Adding half of that to the 109205 days gives noon on day
    // zero, which is 0.5.
    EXPECT_DOUBLE_EQ(FileTimeToDateTime(109205LL * 864000000000LL + 432000000000LL), 0.5);
    EXPECT_EQ(DateTimeToFileTime(-109205), 0);
    EXPECT_EQ(DateTimeToFileTime(0.5), 109205LL * 864000000000LL + 432000000000LL);
    // The added 0.75 is 18:00; the time of day must not show in the text or move the date.
    EXPECT_EQ(DateToDottedText(EncodeDate(2013, 9, 24) + 0.75), "2013.09.24");
}

TEST(ProjectRoutinesTest, UserNameAndTrash)
{
    EXPECT_FALSE(GetWindowsUserName().isEmpty());
    QTemporaryDir folder;
    // A file that doesn't exist gives false and no exception.
    EXPECT_FALSE(DeleteFileToRecycleBin(folder.filePath(QStringLiteral("missing.txt"))));
}
