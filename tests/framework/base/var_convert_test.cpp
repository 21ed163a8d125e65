/*
 * Checks conversions from QVariant to text, number, integer and boolean, each with a default for
 * values that cannot be read, and one conversion from number to text. Reading depends on the
 * user's format settings, so those tests install French or English settings through a scope object
 * first. Writing is checked under both and must give the same text.
 */
#include "framework/base/var_convert.h"

#include "framework/base/format_settings.h"

#include <gtest/gtest.h>

#include <limits>

TEST(VarToStrDef, NullGivesTheDefaultAndEmptyTextIsAValue)
{
    EXPECT_EQ(VarToStrDef(QVariant(), QStringLiteral("déf")), QStringLiteral("déf"));
    EXPECT_EQ(VarToStrDef(QVariant::fromValue(nullptr), QStringLiteral("déf")), QStringLiteral("déf"));
    // A null QString inside the variant is still a value and gives empty text, unlike the empty
    // variant and the null pointer above.
    EXPECT_EQ(VarToStrDef(QVariant(QString()), QStringLiteral("déf")), QString());
    EXPECT_EQ(VarToStrDef(QVariant(12), QStringLiteral("déf")), QStringLiteral("12"));
    EXPECT_EQ(VarToStrDef(QVariant(QStringLiteral("Été")), QString()), QStringLiteral("Été"));
}

TEST(VarToFloatDef, FrenchUserReadsBothDecimalSeparatorsAndIgnoresGrouping)
{
    // The scope must be a named object: an unnamed temporary would end with its own statement,
    // before the conversions run.
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    struct Case
    {
        const char16_t* text;
        double expected;
    };
    // The no-break space is the French grouping mark and is dropped. Comma and point both serve as
    // decimal separator, but "1,2,3" has two of them and takes the default.
    const Case cases[] = {
        {u"1234.5", 1234.5},
        {u"1234,5", 1234.5},
        {u"1\u00A0234,5", 1234.5},
        {u"  -7.25 ", -7.25},
        {u"1\u00A0234\u00A0567", 1234567.0},
        {u"abc", -1.0},
        {u"", -1.0},
        {u"1,2,3", -1.0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(VarToFloatDef(QVariant(text), -1.0), c.expected) << text.toStdString();
    }
    EXPECT_DOUBLE_EQ(VarToFloatDef(QVariant(2.75), -1.0), 2.75);
    EXPECT_DOUBLE_EQ(VarToFloatDef(QVariant(), -1.0), -1.0);
}

TEST(VarToFloatDef, EnglishUserIgnoresCommaGrouping)
{
    const TUserFormatSettingsScope english(EnglishUserFormatSettings());
    // The comma that is a decimal separator for the French user is grouping here, so it is
    // dropped.
    EXPECT_DOUBLE_EQ(VarToFloatDef(QVariant(QStringLiteral("1,234.5")), -1.0), 1234.5);
    EXPECT_DOUBLE_EQ(VarToFloatDef(QVariant(QStringLiteral("1234.5")), -1.0), 1234.5);
}

TEST(VarToIntDef, RoundsHalvesToEven)
{
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    struct Case
    {
        const char* text;
        int expected;
    };
    // The text is read as a floating-point number first, then rounded: "2,6" gives 2.6 and then 3.
    // A result outside the range of int is held at the nearest limit, not replaced by the default.
    const Case cases[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"2,6", 3},
        {"0.49", 0},
        {"x", 99},
        {"1e12", std::numeric_limits<int>::max()},
        {"-1e12", std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VarToIntDef(QVariant(QString::fromLatin1(c.text)), 99), c.expected) << c.text;
    EXPECT_EQ(VarToIntDef(QVariant(), 99), 99);
}

TEST(VarToBoolDef, TrueWhenTheWholeNumberIsAboveZero)
{
    const TUserFormatSettingsScope english(EnglishUserFormatSettings());
    struct Case
    {
        QVariant value;
        bool byDefault;
        bool expected;
    };
    // The text "true" is not a number and takes the default, whereas a variant holding a boolean
    // is used as it is.
    const Case cases[] = {
        {QVariant(QStringLiteral("0")), true, false},
        {QVariant(QStringLiteral("2")), false, true},
        {QVariant(QStringLiteral("-1")), true, false},
        {QVariant(QStringLiteral("0.5")), true, false},  // rounds to 0
        {QVariant(QStringLiteral("true")), true, true},  // no number: the default
        {QVariant(QStringLiteral("true")), false, false},
        {QVariant(true), false, false},
        {QVariant(), true, true},
        {QVariant(), false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VarToBoolDef(c.value, c.byDefault), c.expected)
            << c.value.toString().toStdString() << " default " << c.byDefault;
}

TEST(FloatToPointStr, PointWhateverTheUserLocale)
{
    for (const TFormatSettings& user : {FrenchUserFormatSettings(), EnglishUserFormatSettings()}) {
        const TUserFormatSettingsScope scope(user);
        EXPECT_EQ(FloatToPointStr(1234.5), QStringLiteral("1234.5"));
        EXPECT_EQ(FloatToPointStr(-0.125), QStringLiteral("-0.125"));
        // Fifteen significant digits are kept.
        EXPECT_EQ(FloatToPointStr(1.0 / 3.0), QStringLiteral("0.333333333333333"));
        // Small numbers switch to an exponent with a capital E and no leading zeros.
        EXPECT_EQ(FloatToPointStr(0.00001234), QStringLiteral("1.234E-5"));
        EXPECT_EQ(FloatToPointStr(42.0), QStringLiteral("42"));
    }
}
