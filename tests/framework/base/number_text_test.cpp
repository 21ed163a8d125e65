/*
 * Checks the number texts meant for files and those meant for the user. FormatNumPoint writes a
 * point without grouping, while the display functions take their separators from the user settings
 * in force. A TUserFormatSettingsScope puts such settings in force, so the tests of display
 * functions create one before their first call.
 */
#include "framework/base/number_text.h"

#include <gtest/gtest.h>

namespace
{

const QString kNbsp(QChar(0x00A0));

TEST(FormatNumPoint, WritesFileNumbersWithPointAndNoGrouping)
{
    struct Case
    {
        int digits;
        bool blankIfZero;
        double value;
        const char* text;
    };
    // Large values leave the fixed form: 999999999 is still written with two decimals, while 2e9
    // becomes 2.0000E+9 with five mantissa digits. The blank flag empties zero only; 0.001 is
    // still shown.
    const Case cases[] = {
        {2, false, 1234.5, "1234.50"},
        {2, false, 2e9, "2.0000E+9"},
        {2, false, -1.23456e10, "-1.2346E+10"},
        {2, false, 999999999.0, "999999999.00"},
        {2, true, 0, ""},
        {2, false, 0, "0.00"},
        {2, false, 0.125, "0.13"},
        {0, false, -2.5, "-3"},
        {3, true, 0.001, "0.001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumPoint(15, c.digits, c.blankIfZero, c.value), QString::fromLatin1(c.text))
            << c.value;
}

TEST(FormatNum, FollowsTheUsersSettings)
{
    {
        // The inner block ends the French scope before the English one begins, so the two do not
        // overlap.
        const TUserFormatSettingsScope french(FrenchUserFormatSettings());
        EXPECT_EQ(FormatNum(15, 2, false, 1234567.891), "1" + kNbsp + "234" + kNbsp + "567,89");
        EXPECT_EQ(FormatNumNoThousands(15, 2, false, 1234567.891), "1234567,89");
        EXPECT_EQ(FormatNum(15, 1, false, 3e9), "3,0000E+9");
        // FormatNumTab takes the decimals before the precision, the reverse of FormatNum. Zero
        // gives an empty number, but the tab stays, so the next column keeps its place.
        EXPECT_EQ(FormatNumTab(2, 15, 1234.5), "1234,50\t");
        EXPECT_EQ(FormatNumTab(2, 15, 0), "\t");
    }
    const TUserFormatSettingsScope english(EnglishUserFormatSettings());
    EXPECT_EQ(FormatNum(15, 2, false, 1234567.891), "1,234,567.89");
    EXPECT_EQ(FormatNumNoThousands(15, 0, true, -1234.4), "-1234");
    // The named form: decimals and precision in their places.
    EXPECT_EQ(FormatNum({.Decimals = 3, .Precision = 4}, false, 123.456), "123.500");
    EXPECT_EQ(FormatNum({.Decimals = 0}, true, 0), "");
}

TEST(FormatNumSelect, PicksTheSettingsByItsFlags)
{
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    // The second flag wins over the first: with both set the text is 1234,50 with the user's
    // comma, not the file's point.
    const std::tuple<bool, bool, QString> cases[] = {
        {false, false, "1" + kNbsp + "234,50"},
        {true, false, "1234.50"},
        {false, true, "1234,50"},
        {true, true, "1234,50"},
    };
    for (const auto& [usePoint, noSpace, text] : cases)
        EXPECT_EQ(FormatNumSelect(15, 2, false, usePoint, noSpace, 1234.5), text) << usePoint << noSpace;
}

TEST(FormatValueWithUnit, ConvertsAndNamesTheUnitOfTheShownValue)
{
    const TUserFormatSettingsScope english(EnglishUserFormatSettings());
    // The converted value is (20 + 17.7777777777778) * 1.8 = 68.0, so the offset is added before
    // the factor is applied.
    EXPECT_EQ(FormatValueWithUnit(true, "°C", "°F", 15, 1, false, 1.8, 17.7777777777778, 20), "68.0 °F");
    EXPECT_EQ(FormatValueWithUnit(false, "°C", "°F", 15, 1, false, 1.8, 17.7777777777778, 20), "20.0 °C");
    // A blank number gets no unit either.
    EXPECT_EQ(FormatValueWithUnit(false, "kW", "hp", 15, 1, true, 1.341, 0, 0), "");
    // The blank test looks at the converted value: 3 is not zero, but (3 - 3) * 2 is.
    EXPECT_EQ(FormatValueWithUnit(true, "x", "y", 15, 1, true, 2, -3, 3), "");
}

}  // namespace
