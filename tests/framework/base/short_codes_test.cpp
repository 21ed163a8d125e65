#include "framework/base/short_codes.h"

#include "framework/base/string_list.h"

#include <gtest/gtest.h>

#include <QList>

namespace
{

TEST(IntToBase36Code, WritesDecimalFirstThenLetteredCodes)
{
    struct Case
    {
        int value;
        int digits;
        bool pure;
        const char* code;
    };
    const Case cases[] = {
        {7, 2, false, "07"},
        {0, 2, false, "00"},
        {99, 2, false, "99"},
        {100, 2, false, "A0"},
        {101, 2, false, "A1"},
        {135, 2, false, "AZ"},
        {136, 2, false, "B0"},
        {1035, 2, false, "ZZ"},
        {37, 2, true, "11"},
        {35, 1, true, "Z"},
        {9, 1, false, "9"},
        {10, 1, false, "A"},
        {1295, 2, true, "ZZ"},
        {12, 4, false, "0012"},
        {0, 3, true, "000"},
        // With three digits the offset makes some lettered codes repeat
        // decimal ones; the callers use two digits.
        {1288, 3, false, "300"},
        {300, 3, false, "300"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntToBase36Code(c.value, c.digits, c.pure), QString::fromLatin1(c.code))
            << c.value << " / " << c.digits << " / " << c.pure;
}

TEST(IntToBase36Code, NoDigitsGiveAnEmptyCode)
{
    EXPECT_EQ(IntToBase36Code(5, 0, false), QString());
}

// A clock fixed at a moment that exercises every position of the stamp, and
// a random source that plays back a script.
TUniqueCodeSources ScriptedSources(QList<int>& draws)
{
    const QDateTime moment(QDate(2073, 12, 31), QTime(23, 59, 58, 999));
    return {[moment] { return moment; },
            [&draws](int bound) {
                EXPECT_EQ(bound, 62);
                return draws.isEmpty() ? 0 : draws.takeFirst();
            }};
}

TEST(NewUniqueCode, StampsTheClockAndAppendsTwoRandomCharacters)
{
    QList<int> draws{10, 61};
    // 73 - 2000 -> 73 mod 62 = 11 "B"; month 12 "C"; day 31 "V"; hour 23 "N";
    // minute 59 "x"; second 58 "w"; 999 ms -> 16 "G" and 7 "7".
    EXPECT_EQ(NewUniqueCode(nullptr, ScriptedSources(draws)), QStringLiteral("BCVNxwG7Az"));
    EXPECT_TRUE(draws.isEmpty());
}

TEST(NewUniqueCode, DrawsAgainWhileTheListHoldsTheCode)
{
    // Two codes taken in the same thousandth of a second: the second one
    // skips the first and every other code already in the list.
    QList<int> draws{0, 1, 0, 1, 0, 2, 3, 4};
    const TUniqueCodeSources sources = ScriptedSources(draws);
    const QString first = NewUniqueCode(nullptr, sources);
    EXPECT_EQ(first, QStringLiteral("BCVNxwG701"));

    TStringList taken(QStringList{first, QStringLiteral("BCVNxwG702")});
    EXPECT_EQ(NewUniqueCode(&taken, sources), QStringLiteral("BCVNxwG734"));
    EXPECT_TRUE(draws.isEmpty());
}

TEST(NewUniqueCode, RealSourcesGiveTenCodeCharacters)
{
    const QString code = NewUniqueCode(nullptr);
    ASSERT_EQ(code.size(), 10);
    for (const QChar c : code)
        EXPECT_TRUE(c.isDigit() || (c.isLetter() && c.unicode() < 128)) << code.toStdString();
    const TStringList taken(QStringList{code});
    EXPECT_NE(NewUniqueCode(&taken), code);
}

}  // namespace
