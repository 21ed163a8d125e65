/*
 * Checks how doubles and integers are written as text, read back and rounded. Most tests walk a
 * table whose rows hold an input and the exact result. Two sweeps run over the values of
 * MixedMagnitudes instead: one compares formatted text with digits that RoundExactly takes from
 * the full decimal expansion of the double, the other reads the text back and compares it with the
 * start value. DigitsOfText brings any notation into the shape RoundExactly returns, so the first
 * sweep compares digits and exponent and leaves the layout to the tables. Separators come from a
 * settings object passed to the call, or from the function's default.
 */
#include "framework/base/number_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace
{
// One row of the FloatToStrF tables. The meaning of digits depends on the format: decimals for
// ffFixed and ffNumber, the least number of exponent digits for ffExponent. The ffGeneral rows
// leave it at 0.
struct FloatCase
{
    double value;
    TFloatFormat format;
    int precision;
    int digits;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FloatCase. to_chars without a precision gives the shortest text that reads back to the same
// double, so 0.1 + 0.2 is shown as 0.30000000000000004 and not as 0.3. That text needs at most 24
// characters, well inside the buffer.
void PrintTo(const FloatCase& c, std::ostream* os)
{
    char buffer[64];
    *os << std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, c.value).ptr) << " P"
        << c.precision << " D" << c.digits;
}

constexpr auto ffGeneral = TFloatFormat::ffGeneral;
constexpr auto ffExponent = TFloatFormat::ffExponent;
constexpr auto ffFixed = TFloatFormat::ffFixed;
constexpr auto ffNumber = TFloatFormat::ffNumber;
constexpr double inf = std::numeric_limits<double>::infinity();

class FloatToStrFFile : public testing::TestWithParam<FloatCase>
{};

TEST_P(FloatToStrFFile, WritesThePlatformText)
{
    const FloatCase& c = GetParam();
    // The file settings write a point and no group separator, so even the ffNumber row expects
    // 1234567.89 without grouping.
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits, gFileFormatSettings).toStdString(),
              c.expected);
}

// The choice between plain and exponent form is made after rounding. At 5 digits 99999.5 rounds to
// 100000, which has six integer digits, so it comes out as 1E5, while 12345.4 rounds to 12345 and
// stays plain. Trailing zeros are dropped, the exponent has neither plus sign nor padding, and
// negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    GeneralForm, FloatToStrFFile,
    testing::Values(FloatCase{1234.5, ffGeneral, 15, 0, "1234.5"}, FloatCase{0, ffGeneral, 15, 0, "0"},
                    FloatCase{-0.0, ffGeneral, 15, 0, "0"}, FloatCase{-2.5, ffGeneral, 15, 0, "-2.5"},
                    FloatCase{0.1 + 0.2, ffGeneral, 15, 0, "0.3"}, FloatCase{100, ffGeneral, 15, 0, "100"},
                    // the integer part may have up to Precision digits
                    FloatCase{999999999999999, ffGeneral, 15, 0, "999999999999999"},
                    FloatCase{1e15, ffGeneral, 15, 0, "1E15"}, FloatCase{1e16, ffGeneral, 15, 0, "1E16"},
                    FloatCase{-99999999, ffGeneral, 8, 0, "-99999999"},
                    FloatCase{100000000, ffGeneral, 8, 0, "1E8"},
                    FloatCase{120000000, ffGeneral, 8, 0, "1.2E8"},
                    FloatCase{576460752303423488.0, ffGeneral, 18, 0, "576460752303423488"},
                    FloatCase{1234567, ffGeneral, 5, 0, "1.2346E6"},
                    FloatCase{99999.5, ffGeneral, 5, 0, "1E5"}, FloatCase{12345.4, ffGeneral, 5, 0, "12345"},
                    // below 0.0001 the platform switches to exponent form
                    FloatCase{0.0001, ffGeneral, 15, 0, "0.0001"},
                    FloatCase{0.00009999, ffGeneral, 15, 0, "9.999E-5"},
                    FloatCase{-1.5e-7, ffGeneral, 15, 0, "-1.5E-7"},
                    FloatCase{0.000099999999999999999, ffGeneral, 15, 0, "0.0001"},
                    FloatCase{1.7976931348623157e308, ffGeneral, 15, 0, "1.79769313486232E308"},
                    FloatCase{5e-324, ffGeneral, 15, 0, "4.94065645841247E-324"},
                    FloatCase{2.0 / 3.0, ffGeneral, 15, 0, "0.666666666666667"},
                    FloatCase{0.1, ffGeneral, 17, 0, "0.10000000000000001"},
                    // halves away from zero, on the exact binary value
                    FloatCase{0.125, ffGeneral, 2, 0, "0.13"}, FloatCase{-0.125, ffGeneral, 2, 0, "-0.13"},
                    FloatCase{2.5, ffGeneral, 1, 0, "3"}, FloatCase{2.675, ffGeneral, 3, 0, "2.67"},
                    FloatCase{1.0000000000000005, ffGeneral, 15, 0, "1"},
                    FloatCase{std::nan(""), ffGeneral, 15, 0, "NAN"}, FloatCase{inf, ffGeneral, 15, 0, "INF"},
                    FloatCase{-inf, ffFixed, 15, 2, "-INF"}));

// Precision counts all mantissa digits and pads with zeros, so 2e9 at 5 gives 2.0000. The exponent
// is padded to the requested width, but a request for 9 still gives four digits, 0300. Rounding
// can move the exponent: 9.99999 at 3 digits becomes 10.0 and is written 1.00E+1.
INSTANTIATE_TEST_SUITE_P(ExponentForm, FloatToStrFFile,
                         testing::Values(FloatCase{2e9, ffExponent, 5, 1, "2.0000E+9"},
                                         FloatCase{1234567890, ffExponent, 5, 1, "1.2346E+9"},
                                         FloatCase{-1234567890, ffExponent, 5, 3, "-1.2346E+009"},
                                         FloatCase{0.00012345, ffExponent, 3, 2, "1.23E-04"},
                                         FloatCase{0, ffExponent, 5, 1, "0.0000E+0"},
                                         FloatCase{9.99999, ffExponent, 3, 0, "1.00E+1"},
                                         FloatCase{7, ffExponent, 1, 0, "7E+0"},
                                         FloatCase{1e300, ffExponent, 2, 9, "1.0E+0300"}));

INSTANTIATE_TEST_SUITE_P(
    FixedForm, FloatToStrFFile,
    testing::Values(FloatCase{1234.5, ffFixed, 15, 2, "1234.50"}, FloatCase{0.125, ffFixed, 15, 2, "0.13"},
                    FloatCase{0.375, ffFixed, 15, 2, "0.38"}, FloatCase{-0.125, ffFixed, 15, 2, "-0.13"},
                    FloatCase{2.5, ffFixed, 15, 0, "3"}, FloatCase{0.5, ffFixed, 15, 0, "1"},
                    FloatCase{1.005, ffFixed, 15, 2, "1.00"}, FloatCase{2.675, ffFixed, 15, 2, "2.67"},
                    FloatCase{0.999, ffFixed, 15, 2, "1.00"}, FloatCase{99.995, ffFixed, 15, 2, "100.00"},
                    FloatCase{0.004, ffFixed, 15, 2, "0.00"}, FloatCase{-0.004, ffFixed, 15, 2, "0.00"},
                    FloatCase{-0.0, ffFixed, 15, 1, "0.0"}, FloatCase{12, ffFixed, 15, 0, "12"},
                    FloatCase{1234567.891, ffNumber, 15, 2, "1234567.89"},
                    // Precision significant digits, further decimals written as zeros
                    FloatCase{1.23456789, ffFixed, 4, 6, "1.235000"},
                    FloatCase{123456.7, ffFixed, 6, 2, "123457.00"},
                    FloatCase{1234567.0, ffFixed, 6, 2, "1.23457E6"},
                    FloatCase{1e20, ffFixed, 15, 2, "1E20"}));

// There is no precision column because the test derives it from the format.
struct SettingsCase
{
    double value;
    TFloatFormat format;
    int digits;
    const char* french;
    const char* english;
};

TEST(FloatToStrF, FollowsTheSettingsSeparators)
{
    const SettingsCase cases[] = {
        {1234567.891, ffNumber, 2, "1\u00A0234\u00A0567,89", "1,234,567.89"},
        {-1234567.891, ffNumber, 0, "-1\u00A0234\u00A0568", "-1,234,568"},
        {999.999, ffNumber, 2, "1\u00A0000,00", "1,000.00"},
        {123, ffNumber, 1, "123,0", "123.0"},
        {1234.5, ffFixed, 2, "1234,50", "1234.50"},
        {1234.5, ffGeneral, 0, "1234,5", "1234.5"},
        {2e9, ffExponent, 1, "2,0000E+9", "2.0000E+9"},
    };
    const TFormatSettings french = FrenchUserFormatSettings();
    const TFormatSettings english = EnglishUserFormatSettings();
    for (const SettingsCase& c : cases) {
        // Both languages of a row run under this trace, so a failure message names the row by its
        // English text.
        SCOPED_TRACE(c.english);
        // The exponent rows expect a mantissa of five digits, as in 2.0000E+9; with 15 they would
        // be padded to fifteen.
        const int precision = c.format == ffExponent ? 5 : 15;
        EXPECT_EQ(FloatToStrF(c.value, c.format, precision, c.digits, french).toStdString(), c.french);
        EXPECT_EQ(FloatToStrF(c.value, c.format, precision, c.digits, english).toStdString(), c.english);
    }
    EXPECT_EQ(FloatToStrF(1234567.5, ffNumber, 15, 1, gFileFormatSettings).toStdString(), "1234567.5");
}

TEST(FloatToStr, UsesFifteenDigitsAndTheSettingsSeparator)
{
    EXPECT_EQ(FloatToStr(1234.5).toStdString(), "1234.5");
    EXPECT_EQ(FloatToStr(1234.5, gCommaFormatSettings).toStdString(), "1234,5");
    // The sum is stored as about 0.7999999999999999; the sixteenth digit is rounded away at 15
    // digits, which leaves 0.8.
    EXPECT_EQ(FloatToStr(0.1 + 0.7).toStdString(), "0.8");
    // The integer part has 18 digits, more than the 15 allowed, so the text goes to exponent form.
    EXPECT_EQ(FloatToStr(123456789012345678.0).toStdString(), "1.23456789012346E17");
}

// The exact decimal value of a double, rounded half away from zero at a
// decimal position, as "digits" and the exponent of the first digit.
struct ExactRounding
{
    // Significant digits without leading or trailing zeros; empty for zero.
    std::string digits;
    // Power of ten of the first digit: 1234.5 is held as "12345" with exponent 3. Zero has
    // exponent 0, so that two zeros compare equal.
    int exponent;
};

ExactRounding RoundExactly(double magnitude, int significant, int decimals)
{
    char buffer[1200];
    // 800 digits hold every double exactly.
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 800).ptr;
    const std::string text(static_cast<const char*>(buffer), end);
    const std::size_t e = text.find('e');
    // Taking out the point makes index n the digit n places after the first, which the cut below
    // relies on.
    std::string all = text.substr(0, 1) + text.substr(2, e - 2);
    int exponent = std::stoi(text.substr(e + 1));
    // A number with this exponent has exponent + 1 digits before the point, so adding the decimals
    // gives the digits down to the last wanted place. The sum is zero or negative for small
    // fractions.
    const int keep = std::min(significant, exponent + 1 + decimals);
    // A negative count means that even the first digit lies beyond the deciding place, so the
    // value is below half a unit and rounds to zero. A count of exactly 0 must go on, because the
    // first digit then decides: 0.005 at 2 decimals becomes 0.01.
    if (keep < 0)
        return {"", 0};
    std::string kept = all.substr(0, std::size_t(keep));
    // One digit is enough to decide, because the expansion is exact: 5 or more means at least half
    // a unit, and halves go up in magnitude.
    if (all[std::size_t(keep)] >= '5') {
        int i = keep - 1;
        // The carry runs left through the nines and turns them into zeros.
        for (; i >= 0 && kept[std::size_t(i)] == '9'; --i)
            kept[std::size_t(i)] = '0';
        if (i >= 0)
            ++kept[std::size_t(i)];
        else {
            // Reached when all kept digits were nines or none was kept. For 9.99 at two digits
            // "99" becomes "00", then "100", and the exponent goes from 0 to 1.
            kept.insert(kept.begin(), '1');
            ++exponent;
        }
    }
    // Trailing zeros carry no value; without this "150" and "15" would differ although both stand
    // for 1.5 at exponent 0.
    while (!kept.empty() && kept.back() == '0')
        kept.pop_back();
    if (kept.empty())
        return {"", 0};
    return {kept, exponent};
}

// Reads one of our texts back into the same shape, so that any notation
// compares by value.
ExactRounding DigitsOfText(const QString& text)
{
    const QString upper = text.toUpper();
    const qsizetype e = upper.indexOf(u'E');
    const QString mantissa = e < 0 ? upper : upper.left(e);
    int exponent = e < 0 ? 0 : upper.mid(e + 1).toInt();
    std::string digits;
    int pointAt = -1;
    for (const QChar c : mantissa) {
        // Only a point counts as the decimal separator, so the text has to be written with
        // settings that use one. With a comma the exponent would come out wrong.
        if (c == u'.')
            pointAt = int(digits.size());
        else if (c.isDigit())
            digits += char(c.unicode());
    }
    if (pointAt < 0)
        pointAt = int(digits.size());
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {"", 0};
    exponent += pointAt - 1 - int(first);
    digits.erase(0, first);
    // The loop needs no check for an empty string: the erase above left a non-zero digit in front,
    // which stops it.
    while (digits.back() == '0')
        digits.pop_back();
    return {digits, exponent};
}

// Inputs for both sweeps. None is negative, which RoundExactly requires.
std::vector<double> MixedMagnitudes()
{
    // The fixed seed repeats the same sequence on every run, so a failing value comes up again.
    std::mt19937_64 random(20130305);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> power(-30, 30);
    std::vector<double> values;
    for (int i = 0; i < 4000; ++i)
        values.push_back(unit(random) * std::pow(10.0, power(random)));
    // exact halves at many positions and decimal-looking values
    for (int i = 1; i < 400; ++i) {
        // Eighths and sixty-fourths are exact in binary, so ties such as 0.125 at 2 decimals are
        // real ties. Most multiples of 0.005 are not exact and lie slightly to one side of the
        // half they look like.
        values.push_back(i / 8.0);
        values.push_back(i / 64.0);
        values.push_back(i * 0.005);
        // Doubles from 2^52 on, about 4.5e15, hold whole numbers only. The added half therefore
        // survives up to i = 9, and larger i give whole numbers of 16 to 18 digits.
        values.push_back(i * 5e14 + 0.5);
        values.push_back((2 * i + 1) * 5e10);
    }
    return values;
}

TEST(FloatToStrF, RoundsLikeTheExactValueHalvesAwayFromZero)
{
    for (const double value : MixedMagnitudes()) {
        for (const int precision : {1, 2, 3, 7, 12, 15, 16, 17}) {
            // With 100000 decimals the decimal limit cannot bind for these magnitudes, so the
            // precision alone decides.
            const ExactRounding expected = RoundExactly(value, precision, 100000);
            const ExactRounding general =
                DigitsOfText(FloatToStrF(value, ffGeneral, precision, 0, gFileFormatSettings));
            // ASSERT ends the test at the first mismatch; with thousands of values, EXPECT could
            // bury it under repeated failures.
            ASSERT_EQ(general.digits, expected.digits) << value << " P" << precision;
            ASSERT_EQ(general.exponent, expected.exponent) << value << " P" << precision;
            const ExactRounding exponent =
                DigitsOfText(FloatToStrF(value, ffExponent, precision, 0, gFileFormatSettings));
            ASSERT_EQ(exponent.digits, expected.digits) << value << " P" << precision;
            ASSERT_EQ(exponent.exponent, expected.exponent) << value << " P" << precision;
        }
        for (const int decimals : {0, 1, 2, 4, 9}) {
            // Values too large for 15 digits come back in general form, yet still compare: the
            // significant limit of 15 then binds in RoundExactly as well.
            const ExactRounding expected = RoundExactly(value, 15, decimals);
            const ExactRounding fixed =
                DigitsOfText(FloatToStrF(value, ffFixed, 15, decimals, gFileFormatSettings));
            ASSERT_EQ(fixed.digits, expected.digits) << value << " D" << decimals;
            ASSERT_EQ(fixed.exponent, expected.exponent) << value << " D" << decimals;
        }
        // Fewer significant digits than decimals ask for: the coarser limit wins.
        for (const int precision : {3, 7}) {
            for (const int decimals : {0, 2, 4}) {
                const QString text = FloatToStrF(value, ffFixed, precision, decimals, gFileFormatSettings);
                if (text.contains(u'E'))
                    continue;  // too large for the precision: general form, checked above
                // For 1.23456 with precision 3 and 4 decimals keep is min(3, 5) = 3, so "123" is
                // expected, and the zeros that fill the text up to four decimals are stripped on
                // both sides.
                const ExactRounding expected = RoundExactly(value, precision, decimals);
                const ExactRounding fixed = DigitsOfText(text);
                ASSERT_EQ(fixed.digits, expected.digits) << value << " P" << precision << " D" << decimals;
                ASSERT_EQ(fixed.exponent, expected.exponent)
                    << value << " P" << precision << " D" << decimals;
            }
        }
    }
}

TEST(FloatToStr, ReadsBackToTheSameTextAndValue)
{
    for (const double value : MixedMagnitudes()) {
        const QString text = FloatToStr(value);
        double back = 0;
        ASSERT_TRUE(TryStrToFloat(text, back)) << text.toStdString();
        // Fifteen significant digits survive the way from text to double and back, so the second
        // text must match exactly even where the double itself changed.
        EXPECT_EQ(FloatToStr(back).toStdString(), text.toStdString());
        // Rounding to 15 digits moves a value by at most 5e-15 of its size, so 1e-14 leaves a
        // margin for the conversion.
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-14);
    }
}

// In rows with ok false the value is not used; the test expects the output variable to be
// unchanged.
struct ReadCase
{
    const char* text;
    bool ok;
    double value;
};

TEST(TryStrToFloat, ReadsTheSettingsDecimalSeparatorOnly)
{
    // Blanks, tabs and line ends around the number are accepted, but a no-break space is not, and
    // group separators are refused. Range errors are treated differently at the two ends: 1e-400
    // is read as 0, while 1e400 fails.
    const ReadCase file[] = {
        {"1234.5", true, 1234.5}, {"  -2.5e3 ", true, -2500},
        {"+.5", true, 0.5},       {"7.", true, 7},
        {"1E-3", true, 0.001},    {"\t42\r\n", true, 42},
        {"1e-400", true, 0},      {"-INF", true, -inf},
        {"inf", true, inf},       {"1234,5", false, 0},
        {"1,234.5", false, 0},    {"", false, 0},
        {"  ", false, 0},         {".", false, 0},
        {"-", false, 0},          {"1e", false, 0},
        {"1e+", false, 0},        {"1.2.3", false, 0},
        {"12abc", false, 0},      {"1 000", false, 0},
        {"1e400", false, 0},      {"0x10", false, 0},
        {"\u00A01", false, 0},
    };
    for (const ReadCase& c : file) {
        SCOPED_TRACE(c.text);
        // A start value that no row expects shows that a failed read leaves the variable alone.
        double value = -99;
        EXPECT_EQ(TryStrToFloat(QString::fromUtf8(c.text), value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : -99);
    }
    double value = 0;
    EXPECT_TRUE(TryStrToFloat("1234,5", value, gCommaFormatSettings));
    EXPECT_EQ(value, 1234.5);
    // A point is refused once the settings name a comma, so the two separators are not
    // interchangeable.
    EXPECT_FALSE(TryStrToFloat("1234.5", value, gCommaFormatSettings));
    EXPECT_TRUE(TryStrToFloat("nan", value));
    // NaN is unequal to itself, so EXPECT_EQ could not check this result.
    EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ(StrToFloatDef("abc", 3.25), 3.25);
    EXPECT_EQ(StrToFloatDef("0.1", 3.25), 0.1);
}

TEST(TryStrToFloat, ShortFiguresReadToTheNearestDouble)
{
    // Figures of up to 18 digits, with and without decimals and sign, read
    // as the C library reads them.
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 20000; ++i) {
        std::string text = random() % 4 == 0 ? "-" : "";
        const int digits = 1 + int(random() % 18);
        const int point = int(random() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            // When point is 0 or equals digits no separator is written, so part of the texts are
            // whole numbers.
            if (d == point && d > 0)
                text += '.';
            text += char('0' + random() % 10);
        }
        double value = 0;
        ASSERT_TRUE(TryStrToFloat(QString::fromStdString(text), value)) << text;
        // The comparison is exact on purpose. Eighteen digits can exceed 2^53, about 9.0e15, so
        // the digits alone may already need rounding before any power of ten is applied. strtod
        // takes its decimal point from the C locale, so the test needs a locale that uses a point.
        EXPECT_EQ(value, std::strtod(text.c_str(), nullptr)) << text;
    }
}

// Decimal input must fit the signed range, while hexadecimal input, written with $ or 0x, may fill
// all 32 bits: $FFFFFFFF is read as the bit pattern of -1 and $100000000 fails. A minus sign may
// stand before the prefix, so -$10 is -16.
TEST(TryStrToInt, ReadsDecimalAndHexadecimal)
{
    const struct
    {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"42", true, 42},
        {" -17 ", true, -17},
        {"+8", true, 8},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"$1F", true, 31},
        {"0xff", true, 255},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},
        {"$100000000", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"1.5", false, 0},
        {"1e3", false, 0},
        {"", false, 0},
        {"12 3", false, 0},
        {"$G", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int value = -99;
        EXPECT_EQ(TryStrToInt(QString::fromUtf8(c.text), value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : -99);
        // The fallback -5 differs from the -99 above, so a returned default cannot be mistaken for
        // an untouched variable.
        EXPECT_EQ(StrToIntDef(QString::fromUtf8(c.text), -5), c.ok ? c.value : -5);
    }
}

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; RoundHalfAwayFromZero below turns
// 2.5 into 3. Values beyond the 64-bit range give the nearest limit. 4503599627370497 is 2^52 + 1,
// where adding 0.5 would already land on the next even number, so it catches rounding done by
// adding a half.
TEST(Round, TakesHalvesToTheEvenNeighbour)
{
    const struct
    {
        double value;
        qint64 expected;
    } cases[] = {{2.5, 2},
                 {3.5, 4},
                 {-2.5, -2},
                 {-3.5, -4},
                 {0.5, 0},
                 {1.5, 2},
                 {2.4, 2},
                 {2.6, 3},
                 {-2.6, -3},
                 {0, 0},
                 {1e15 + 0.5, 1000000000000000},
                 {4503599627370497.0, 4503599627370497},
                 {1e30, std::numeric_limits<qint64>::max()},
                 {-1e30, std::numeric_limits<qint64>::min()}};
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.value), c.expected) << c.value;
}

// 0.49999999999999994 is the largest double below a half; adding 0.5 to it gives 1.0, so a floor
// after that addition would wrongly return 1. Values with nothing to round at the asked place,
// such as 123.456 at 10 decimals or 1e300, come back unchanged.
TEST(RoundHalfAwayFromZero, DecidesOnTheExactBinaryValue)
{
    const struct
    {
        double value;
        int decimals;
        double expected;
    } cases[] = {{0.125, 2, 0.13},       {-0.125, 2, -0.13}, {2.5, 0, 3},
                 {-2.5, 0, -3},          {1.005, 2, 1.0},    {2.675, 2, 2.67},
                 {1.23456, 3, 1.235},    {0.5, 0, 1},        {0.49999999999999994, 0, 0},
                 {123.456, 10, 123.456}, {1e300, 2, 1e300},  {0.0, 2, 0.0},
                 {5e-324, 2, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfAwayFromZero(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    EXPECT_TRUE(std::isnan(RoundHalfAwayFromZero(std::nan(""), 2)));
}
}  // namespace

namespace
{
struct PatternCase
{
    const char* pattern;
    double value;
    const char* expected;
};

TEST(FormatFloat, WritesPatternSections)
{
    // A 0 forces a digit and # writes one only when needed, so #.## turns 0.5 into .5. Integer
    // digits beyond the pattern are still written, and literals split the digits counted from the
    // right: 000-000 makes 12345 into 012-345. With E+ the exponent carries either sign, with E-
    // only a minus. Two zeros before the point give a two-digit mantissa, so 1234 becomes
    // 12.34E+2.
    const PatternCase cases[] = {
        {"0.00", 1234.5, "1234.50"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0.00", -1234.5, "-1,234.50"},
        {"#,##0", 999.5, "1,000"},
        {"#.##", 0.5, ".5"},
        {"0.##", 1, "1"},
        {"0.##", 1.5, "1.5"},
        {"0.0#", 1, "1.0"},
        {"0.0#", 1.25, "1.25"},
        {"000", 7, "007"},
        {"#", 0, ""},
        {"0", 0, "0"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0.00", 0.125, "0.13"},
        {"0.00", 1.005, "1.00"},
        {"0.0", -0.04, "0.0"},
        {"0.0", -0.05, "-0.1"},
        {"#0.0", 12345.67, "12345.7"},
        {"000-000", 12345, "012-345"},
        {"\"$\"#,##0.00", 1234.5, "$1,234.50"},
        {"0.00 'kWh'", 3.14159, "3.14 kWh"},
        {"'a;b' 0", 5, "a;b 5"},
        {"0.00;(0.00)", -5, "(5.00)"},
        {"0.00;(0.00)", 5, "5.00"},
        {"0.00;(0.00);'zero'", 0, "zero"},
        {"0.00;(0.00);'zero'", 0.001, "zero"},
        {"0.00;(0.00);'zero'", -0.001, "zero"},
        {"0.00;;'zero'", -5, "-5.00"},
        {"0.00;(0.00)", 0, "0.00"},
        {"0;(0);'z';'w'", 0, "z"},
        {"0.00E+00", 1234, "1.23E+03"},
        {"0.00E+00", 0.000123, "1.23E-04"},
        {"0.00E+00", -1234, "-1.23E+03"},
        {"0.00e-00", 1234, "1.23e03"},
        {"0.00E-0", 0.000123, "1.23E-4"},
        {"00.00E+0", 1234, "12.34E+2"},
        {"0.###E+0", 1200, "1.2E+3"},
        {"0.00E+00", 0, "0.00E+00"},
        {"#.###E+000", 0, "0E+000"},
        {"#.###E-0", 0, "0E0"},
        {"#.###E+000", 0.5, "5E-001"},
        {"##.#E+0", 0, "0E+0"},
        {"0.00E+00", 9.999, "1.00E+01"},
        {"", 1234.5, "1234.5"},
        {"0.00", 1e20, "1E20"},
        {"0.00", std::nan(""), "NAN"},
    };
    const TFormatSettings english = EnglishUserFormatSettings();
    for (const PatternCase& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.pattern), c.value, english).toStdString(), c.expected)
            << c.pattern << " " << c.value;
}

TEST(FormatFloat, GroupsOnlyWithTheSettingsThousandSeparator)
{
    EXPECT_EQ(FormatFloat("#,##0.00", 1234567.891, FrenchUserFormatSettings()).toStdString(),
              "1\u00A0234\u00A0567,89");
    // Without a settings argument the comma in the pattern has no effect, because the default
    // settings have no group separator.
    EXPECT_EQ(FormatFloat("#,##0.00", 1234567.891).toStdString(), "1234567.89");
    // 2.25 is exact in binary, so this is a true half and goes up to 2,3.
    EXPECT_EQ(FormatFloat("0.0", 2.25, gCommaFormatSettings).toStdString(), "2,3");
}
}  // namespace
