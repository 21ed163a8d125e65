/*
 * Converts numbers to text and back under given separators, and rounds doubles. Formatting first
 * tries whole-number arithmetic, which covers common figures, and otherwise takes rounded decimal
 * digits from the detail helpers and lays them out in general, fixed or exponent form. Reading
 * works the same way: a short exact path comes first, then the special words, then a rewrite into
 * the form std::from_chars accepts. The Try readers store their result as the last step, so a
 * failed read leaves the caller's variable unchanged, and the Def readers build on them.
 */
#include "framework/base/number_format.h"

#include "framework/base/decimal_rounding.h"
#include "framework/base/plain_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

using detail::TDecimal;

namespace
{
// A clamped precision is also an index into kPowersOfTen, whose last entry is 10^18; a higher
// limit needs a longer table.
constexpr int MaxPrecision = 18;
constexpr int MaxDecimals = 18;
constexpr int MaxExponentDigits = 4;

// Zeros go between the sign and the digits until minDigits is reached: 5 with a forced sign and
// four digits gives "+0005", while -7 with one digit gives "-7". The buffer has ample room, as a
// double's exponent has three digits at most.
void AddExponent(TNumberText& out, int exponent, bool signAlways, int minDigits)
{
    if (exponent < 0)
        out.Add('-');
    else if (signAlways)
        out.Add('+');
    char buffer[8];
    const int size = int(std::to_chars(buffer, buffer + sizeof buffer, std::abs(exponent)).ptr - buffer);
    for (int i = size; i < minDigits; ++i)
        out.Add('0');
    out.AddDigits(buffer, size);
}

// Positions outside the stored digits read as zero, before the first as well as after the last.
// The layouts below rely on this for padding, and a decimal with no digits prints as zero.
char DigitAt(const TDecimal& decimal, int index)
{
    return index >= 0 && index < decimal.Count ? decimal.Digits[index] : '0';
}

// The platform writes plain notation while the integer part fits in the
// precision and the value is at least 0.0001.
void AddGeneral(TNumberText& out, const TDecimal& decimal, int precision, QChar separator)
{
    // Exponent is the power of ten of the first digit, so a value of at least 1 has Exponent + 1
    // integer digits. Digits 1 and 5 with exponent 20 at precision 15 need 21 places and give
    // "1.5E20".
    const int exponent = decimal.Exponent;
    if (exponent + 1 > precision || exponent < -4) {
        out.Add(decimal.Digits[0]);
        if (decimal.Count > 1) {
            out.Add(separator);
            out.AddDigits(decimal.Digits + 1, decimal.Count - 1);
        }
        out.Add('E');
        AddExponent(out, exponent, false, 1);
    } else if (exponent < 0) {
        out.Add('0');
        out.Add(separator);
        // One zero for each place between the separator and the first digit: exponent -3 with
        // digits 1 and 2 adds two and gives 0.0012.
        for (int i = exponent + 1; i < 0; ++i)
            out.Add('0');
        out.AddDigits(decimal.Digits, decimal.Count);
    } else {
        // The integer part may be longer than the stored digits: a lone 5 with exponent 2 is
        // filled up to 500.
        for (int i = 0; i <= exponent; ++i)
            out.Add(DigitAt(decimal, i));
        if (decimal.Count > exponent + 1) {
            out.Add(separator);
            out.AddDigits(decimal.Digits + exponent + 1, decimal.Count - exponent - 1);
        }
    }
}

void AddFixed(TNumberText& out, const TDecimal& decimal, int decimals, QChar separator, QChar thousands)
{
    // A value below 1, or one with no digits left after rounding, has no integer digits of its own
    // and gets a single 0 instead.
    const int integerDigits = decimal.Count > 0 && decimal.Exponent >= 0 ? decimal.Exponent + 1 : 0;
    if (integerDigits == 0)
        out.Add('0');
    for (int i = 0; i < integerDigits; ++i) {
        out.Add(DigitAt(decimal, i));
        // Groups are counted from the right, by the digits still to come: 1234567 gets a separator
        // when 6 and when 3 are left. A null thousands character turns grouping off.
        const int left = integerDigits - 1 - i;
        if (!thousands.isNull() && left > 0 && left % 3 == 0)
            out.Add(thousands);
    }
    if (decimals > 0) {
        out.Add(separator);
        // Counts places from the decimal point. For 0.05 the exponent is -2, so the first place
        // asks for index -1, which reads as 0, and the second for index 0, the 5.
        for (int i = 1; i <= decimals; ++i)
            out.Add(DigitAt(decimal, decimal.Exponent + i));
    }
}

// The entry at index n is 10^n, exact in 64 bits. FloatToStrF compares against it to tell whether
// a whole number fits in a given count of digits.
constexpr std::uint64_t kPowersOfTen[] = {1ULL,
                                          10ULL,
                                          100ULL,
                                          1000ULL,
                                          10000ULL,
                                          100000ULL,
                                          1000000ULL,
                                          10000000ULL,
                                          100000000ULL,
                                          1000000000ULL,
                                          10000000000ULL,
                                          100000000000ULL,
                                          1000000000000ULL,
                                          10000000000000ULL,
                                          100000000000000ULL,
                                          1000000000000000ULL,
                                          10000000000000000ULL,
                                          100000000000000000ULL,
                                          1000000000000000000ULL};

// AddFixed for a magnitude given as scaled = magnitude x 10^decimals.
void AddFixedScaled(TNumberText& out, std::uint64_t scaled, int decimals, QChar separator, QChar thousands)
{
    char buffer[24];
    const int size = int(std::to_chars(buffer, buffer + sizeof buffer, scaled).ptr - buffer);
    // Leading zeros up to one integer digit: 5 at two decimals is 0.05.
    const int padding = std::max(0, decimals + 1 - size);
    char digits[48];
    std::fill(digits, digits + padding, '0');
    std::copy(buffer, buffer + size, digits + padding);
    const int total = padding + size;
    // The last `decimals` digits form the fraction: 12345 at two decimals has five digits, three
    // of them integer, and gives 123.45. The padding above guarantees at least one integer digit.
    const int integerDigits = total - decimals;
    for (int i = 0; i < integerDigits; ++i) {
        out.Add(digits[i]);
        const int left = integerDigits - 1 - i;
        if (!thousands.isNull() && left > 0 && left % 3 == 0)
            out.Add(thousands);
    }
    if (decimals > 0) {
        out.Add(separator);
        out.AddDigits(digits + integerDigits, decimals);
    }
}

// Writes exactly `precision` mantissa digits, filled with zeros: 1500 at precision 3 with two
// exponent digits is "1.50E+03". A decimal without digits takes exponent 0 whatever its field
// holds, so zero gives "0.00E+00".
void AddExponentForm(TNumberText& out, const TDecimal& decimal, int precision, int exponentDigits,
                     QChar separator)
{
    out.Add(DigitAt(decimal, 0));
    if (precision > 1) {
        out.Add(separator);
        for (int i = 1; i < precision; ++i)
            out.Add(DigitAt(decimal, i));
    }
    out.Add('E');
    AddExponent(out, decimal.Count > 0 ? decimal.Exponent : 0, true, exponentDigits);
}

// Accepts ASCII digits alone, unlike QChar::isDigit, because callers subtract '0' or narrow the
// character to char.
bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The common short figures, "-12.5" or "300": sign, digits, and a
// separator followed by digits, 15 digits at most and no exponent. Both the
// digits as a whole number and the power of ten are exact doubles, so one
// division rounds correctly. False for any other text, left to the general
// reader.
bool ReadPlainDecimal(QStringView text, QChar separator, double& value)
{
    static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0;
    const qsizetype n = text.size();
    const bool negative = n > 0 && text[0] == u'-';
    if (n > 0 && (text[0] == u'-' || text[0] == u'+'))
        ++i;
    std::uint64_t mantissa = 0;
    int count = 0;
    // -1 means no separator yet; from 0 upward it counts the digits after it.
    int decimals = -1;
    bool digitBefore = false;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            mantissa = mantissa * 10 + (c - u'0');
            // Leading zeros count as well, so a long text such as sixteen digits starting with
            // zeros goes to the general reader. With 15 digits the mantissa stays below 2^53,
            // where whole numbers are exact in a double.
            if (++count > 15)
                return false;
            if (decimals >= 0)
                ++decimals;
            else
                digitBefore = true;
        } else if (c == separator.unicode() && decimals < 0 && digitBefore) {
            decimals = 0;
        } else {
            return false;
        }
    }
    // Texts such as "5." are declined here, as ".5" is in the loop, and the general reader accepts
    // both.
    if (!digitBefore || decimals == 0)
        return false;
    const double magnitude = static_cast<double>(mantissa) / powers[std::max(decimals, 0)];
    // The sign is applied to the double, not the integer, so "-0" gives negative zero.
    value = negative ? -magnitude : magnitude;
    return true;
}

// Takes INF with or without a sign, but NAN only without one: the size comparison fails once a
// sign was cut off. These words need their own reader because the general one stops at the first
// letter other than an exponent mark.
bool ReadSpecialFloat(QStringView text, double& value)
{
    const bool negative = text.startsWith(u'-');
    const QStringView word = text.startsWith(u'-') || text.startsWith(u'+') ? text.mid(1) : text;
    if (word.compare(u"INF", Qt::CaseInsensitive) == 0)
        value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    else if (word.compare(u"NAN", Qt::CaseInsensitive) == 0 && text.size() == word.size())
        value = std::numeric_limits<double>::quiet_NaN();
    else
        return false;
    return true;
}
}  // namespace

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& settings)
{
    TNumberText out;
    FloatToStrF(out, value, format, precision, digits, settings);
    return out.ToString();
}

void FloatToStrF(TNumberText& out, double value, TFloatFormat format, int precision, int digits,
                 const TFormatSettings& settings)
{
    // The caller's buffer is replaced, not appended to. The fixed format also relies on this when
    // it calls back in with the general one.
    out.Clear();
    const auto word = [&](const char* text) {
        for (; *text; ++text)
            out.Add(*text);
    };
    if (std::isnan(value))
        return word("NAN");
    if (std::isinf(value))
        return word(value > 0 ? "INF" : "-INF");
    // The lower bound matters as much as the upper: the fixed format reads kPowersOfTen[precision
    // - 1].
    precision = std::clamp(precision, 1, MaxPrecision);
    const double magnitude = std::fabs(value);
    switch (format) {
    case TFloatFormat::ffGeneral: {
        // Zero leaves before the sign is written, so negative zero also gives "0".
        if (magnitude == 0)
            return word("0");
        if (value < 0)
            out.Add('-');
        // A whole number of at most `precision` digits is its own digits:
        // nothing to round, no exponent.
        if (magnitude < static_cast<double>(kPowersOfTen[precision]) && magnitude == std::trunc(magnitude)) {
            char buffer[24];
            const auto whole = static_cast<std::uint64_t>(magnitude);
            out.AddDigits(buffer, int(std::to_chars(buffer, buffer + sizeof buffer, whole).ptr - buffer));
            break;
        }
        AddGeneral(out, detail::GeneralDigits(magnitude, precision), precision, settings.DecimalSeparator);
        break;
    }
    case TFloatFormat::ffExponent: {
        // Zero has no first significant digit to round from, so it is given an empty decimal,
        // which AddExponentForm prints as zeros.
        const TDecimal decimal = magnitude == 0 ? TDecimal{} : detail::RoundSignificant(magnitude, precision);
        if (value < 0)
            out.Add('-');
        AddExponentForm(out, decimal, precision, std::clamp(digits, 0, MaxExponentDigits),
                        settings.DecimalSeparator);
        break;
    }
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber: {
        digits = std::clamp(digits, 0, MaxDecimals);
        const QChar thousands = format == TFloatFormat::ffNumber ? settings.ThousandSeparator : QChar();
        // Most figures have fewer digits than the precision: then the
        // decimals alone decide the rounding, done here in whole numbers.
        std::uint64_t scaled = 0;
        if (detail::ScaledFixed(magnitude, digits, scaled) && scaled < kPowersOfTen[precision - 1]) {
            // The sign waits for the rounded result: -0.001 at two decimals scales to 0 and is
            // written "0.00", without a minus.
            if (value < 0 && scaled != 0)
                out.Add('-');
            AddFixedScaled(out, scaled, digits, settings.DecimalSeparator, thousands);
            break;
        }
        const TDecimal decimal = detail::RoundSignificantAndDecimals(magnitude, precision, digits);
        // Fixed notation would need more integer digits than the precision vouches for: 12345678
        // at precision 5 has exponent 7, hence eight digits. The general format takes over, and
        // nothing has been added to the buffer yet.
        if (decimal.Count > 0 && decimal.Exponent + 1 > precision)
            return FloatToStrF(out, value, TFloatFormat::ffGeneral, precision, digits, settings);
        if (value < 0 && decimal.Count > 0)
            out.Add('-');
        AddFixed(out, decimal, digits, settings.DecimalSeparator, thousands);
        break;
    }
    }
}

// Any decimal text of up to 15 significant digits survives the trip through a double, but
// restoring an arbitrary double can take 17, so the result need not read back as the identical
// value.
QString FloatToStr(double value, const TFormatSettings& settings)
{
    return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0, settings);
}

// Blanks around the number are ignored, but the rest must be consumed entirely: "12abc" or a
// second separator fails. Thousands separators are not accepted.
bool TryStrToFloat(QStringView text, double& value, const TFormatSettings& settings)
{
    const QStringView trimmed = detail::TrimmedBlanks(text);
    if (ReadPlainDecimal(trimmed, settings.DecimalSeparator, value))
        return true;
    if (ReadSpecialFloat(trimmed, value))
        return true;
    // Rewritten in the C form that std::from_chars reads; one character
    // per character of the text, so the size is known.
    std::string plain;
    plain.reserve(trimmed.size());
    qsizetype i = 0;
    if (i < trimmed.size() && (trimmed[i] == u'-' || trimmed[i] == u'+')) {
        // A plus sign is dropped rather than copied, since std::from_chars refuses one in front of
        // the mantissa.
        if (trimmed[i] == u'-')
            plain += '-';
        ++i;
    }
    int mantissaDigits = 0;
    // Where the decimal point stands before the first significant digit:
    // 123.4 -> 3, 0.0012 -> -2. Tells a too small number from a too large one.
    int pointPosition = 0;
    bool significant = false;
    bool fraction = false;
    for (; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (IsDigit(c)) {
            ++mantissaDigits;
            significant = significant || c != u'0';
            if (!fraction && significant)
                ++pointPosition;
            else if (fraction && !significant)
                --pointPosition;
        } else if (c == settings.DecimalSeparator && !fraction)
            fraction = true;
        else
            break;
        plain += IsDigit(c) ? char(c.unicode()) : '.';
    }
    // Needs one digit on either side of the separator, so ".5" and "5." pass while "-" or a lone
    // separator fails.
    if (mantissaDigits == 0)
        return false;
    long long exponent = 0;
    if (i < trimmed.size() && (trimmed[i] == u'e' || trimmed[i] == u'E')) {
        plain += 'e';
        ++i;
        const qsizetype signAt = i;
        if (i < trimmed.size() && (trimmed[i] == u'-' || trimmed[i] == u'+'))
            plain += char(trimmed[i++].unicode());
        const qsizetype digitsAt = i;
        for (; i < trimmed.size() && IsDigit(trimmed[i]); ++i)
            plain += char(trimmed[i].unicode());
        // An exponent mark must be followed by a digit: "1E" and "1E+" are refused instead of
        // being read as 1.
        if (i == digitsAt)
            return false;
        bool ok = false;
        exponent = trimmed.mid(signAt, i - signAt).toLongLong(&ok);
        // An exponent too long for 64 bits is pinned to the extreme of its sign. That is enough,
        // as it serves only to tell the direction of an overflow below.
        if (!ok)
            exponent = trimmed[signAt] == u'-' ? std::numeric_limits<long long>::min()
                                               : std::numeric_limits<long long>::max();
    }
    if (i != trimmed.size())
        return false;
    double result = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), result);
    // Checked before the range error, because std::from_chars moves past the whole number even
    // when the value does not fit.
    if (end != plain.data() + plain.size())
        return false;
    if (error == std::errc::result_out_of_range) {
        // Too small to hold becomes zero; too large fails.
        if (exponent >= -pointPosition)
            return false;
        result = plain.front() == '-' ? -0.0 : 0.0;
    }
    value = result;
    return true;
}

double StrToFloatDef(const QString& text, double fallback, const TFormatSettings& settings)
{
    double value = 0;
    return TryStrToFloat(text, value, settings) ? value : fallback;
}

// The sign stands before the hexadecimal prefix, so "-$10" is -16. A sign or prefix without digits
// fails.
bool TryStrToInt(QStringView text, int& value)
{
    const QStringView trimmed = detail::TrimmedBlanks(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == u'-' || trimmed[i] == u'+'))
        negative = trimmed[i++] == u'-';
    const QStringView rest = trimmed.mid(i);
    const bool hex = rest.startsWith(u'$') || rest.startsWith(u"0x", Qt::CaseInsensitive);
    const QStringView number = rest.mid(hex ? (rest.startsWith(u'$') ? 1 : 2) : 0);
    if (number.isEmpty())
        return false;
    std::uint64_t magnitude = 0;
    // Hexadecimal texts cover the whole 32-bit pattern ("$FFFFFFFF" is -1).
    const std::uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
    for (const QChar c : number) {
        int digit = -1;
        if (IsDigit(c))
            digit = c.unicode() - u'0';
        else if (hex && c.toLower() >= u'a' && c.toLower() <= u'f')
            digit = c.toLower().unicode() - u'a' + 10;
        if (digit < 0)
            return false;
        magnitude = magnitude * (hex ? 16 : 10) + std::uint64_t(digit);
        // Testing after every digit keeps the running value far below the 64-bit limit, however
        // long the text is.
        if (magnitude > limit)
            return false;
    }
    const auto bits = static_cast<std::uint32_t>(magnitude);
    const auto signedValue = static_cast<std::int32_t>(bits);
    // Negating in unsigned arithmetic avoids signed overflow for the lowest value: 0 - 0x80000000
    // is again 0x80000000, which reads as -2147483648.
    value = negative ? static_cast<std::int32_t>(0u - bits) : signedValue;
    return true;
}

int StrToIntDef(const QString& text, int fallback)
{
    int value = 0;
    return TryStrToInt(text, value) ? value : fallback;
}

// Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. NaN gives 0, and values out of range,
// infinities included, give the nearest limit.
qint64 Round(double value)
{
    if (std::isnan(value))
        return 0;
    const double whole = std::nearbyint(value);  // the default rounding mode: halves to even
    // The bounds differ because 2^63 is one more than the largest qint64 while -2^63 is itself a
    // valid one. Converting a double outside the range would be undefined behaviour.
    if (whole >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (whole < -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(whole);
}

// Rounds through decimal text and reads the result back, which avoids the extra error of
// multiplying and dividing by a power of ten. Negative decimals count as 0.
double RoundHalfAwayFromZero(double value, int decimals)
{
    constexpr double wholeFrom = 4503599627370496.0;  // 2^52: every double beyond is whole
    // At 340 decimals even the smallest double keeps 17 significant digits,
    // enough to come back to itself.
    constexpr int exactFrom = 340;
    decimals = std::max(decimals, 0);
    const double magnitude = std::fabs(value);
    // NaN, infinities, both zeros and values with nothing to round come back untouched, so the
    // text step gets finite magnitudes above zero.
    if (!std::isfinite(value) || magnitude == 0 || magnitude >= wholeFrom || decimals >= exactFrom)
        return value;
    detail::TRoundedText text;
    detail::FixedText(magnitude, decimals, text);
    double result = 0;
    std::from_chars(text.Text, text.Text + text.Size, result);
    // The text is made from the magnitude, so the sign is restored here; a negative value that
    // rounds to nothing becomes negative zero.
    return std::signbit(value) ? -result : result;
}
