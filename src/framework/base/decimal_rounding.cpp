#include "framework/base/decimal_rounding.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace detail
{
namespace
{
// Whether magnitude is exactly (n + 1/2) x 10^position for a whole n: the
// only values where halves to even and halves away from zero differ.
// With magnitude = m x 2^q, m odd, that holds when q = position - 1 and,
// for a positive position, 5^position divides m.
bool IsHalfway(double magnitude, int position)
{
    if (magnitude == 0)
        return false;
    int exponent2 = 0;
    const double fraction = std::frexp(magnitude, &exponent2);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    if (exponent2 - 53 + zeros != position - 1)
        return false;
    if (position <= 0)
        return true;
    if (position > 22)  // 5^23 exceeds every 53-bit mantissa
        return false;
    std::uint64_t power = 1;
    for (int i = 0; i < position; ++i)
        power *= 5;
    return mantissa % power == 0;
}

// Adds one unit in the last digit of the digits in text[0, end).
// Returns false when the carry runs out of the leading digit.
bool IncrementDigits(char* text, int end)
{
    for (int i = end - 1; i >= 0; --i) {
        if (text[i] == '.')
            continue;
        if (text[i] != '9') {
            ++text[i];
            return true;
        }
        text[i] = '0';
    }
    return false;
}

void PrependOne(TRoundedText& out)
{
    for (int i = out.Size; i > 0; --i)
        out.Text[i] = out.Text[i - 1];
    out.Text[0] = '1';
    ++out.Size;
}

// A halfway value printed with one more digit is exact ("...d5"): drop
// that 5 and round away from zero by hand.
void RoundUpFromHalfway(TRoundedText& out, int lastDigit)
{
    for (int i = lastDigit; i + 1 < out.Size; ++i)
        out.Text[i] = out.Text[i + 1];
    --out.Size;
    if (lastDigit > 0 && out.Text[lastDigit - 1] == '.')  // "0.5" at 0 decimals
    {
        for (int i = lastDigit - 1; i + 1 < out.Size; ++i)
            out.Text[i] = out.Text[i + 1];
        --out.Size;
        --lastDigit;
    }
    if (!IncrementDigits(out.Text, lastDigit))
        PrependOne(out);
}

// Reads the exponent after the "e" of a to_chars text.
int ReadExponent(const char* text, const char* end)
{
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    int exponent = 0;
    for (; text < end; ++text)
        exponent = exponent * 10 + (*text - '0');
    return negative ? -exponent : exponent;
}

// Reads to_chars' scientific text "d.ddde+XX".
TDecimal ScientificDecimal(const char* text, const char* end)
{
    TDecimal result;
    result.Digits[0] = *text++;
    result.Count = 1;
    if (*text == '.')
        for (++text; *text != 'e'; ++text)
            result.Digits[result.Count++] = *text;
    result.Exponent = ReadExponent(text + 1, end);
    return result;
}

int ExponentPosition(const TRoundedText& text)
{
    for (int i = 0; i < text.Size; ++i)
        if (text.Text[i] == 'e')
            return i;
    return text.Size;
}
}  // namespace

void ScientificText(double magnitude, int significant, TRoundedText& out)
{
    char* const end = out.Text + sizeof out.Text;
    out.Size =
        int(std::to_chars(out.Text, end, magnitude, std::chars_format::scientific, significant - 1).ptr -
            out.Text);
    const int mark = ExponentPosition(out);
    if ((out.Text[mark - 1] - '0') % 2 != 0)  // halves to even never end on an odd digit
        return;
    const int exponent = ReadExponent(out.Text + mark + 1, out.Text + out.Size);
    if (!IsHalfway(magnitude, exponent - significant + 1))
        return;
    out.Size = int(std::to_chars(out.Text, end, magnitude, std::chars_format::scientific, significant).ptr -
                   out.Text);
    RoundUpFromHalfway(out, ExponentPosition(out) - 1);
}

void FixedText(double magnitude, int decimals, TRoundedText& out)
{
    char* const end = out.Text + sizeof out.Text;
    if (!IsHalfway(magnitude, -decimals)) {
        out.Size =
            int(std::to_chars(out.Text, end, magnitude, std::chars_format::fixed, decimals).ptr - out.Text);
        return;
    }
    out.Size =
        int(std::to_chars(out.Text, end, magnitude, std::chars_format::fixed, decimals + 1).ptr - out.Text);
    RoundUpFromHalfway(out, out.Size - 1);
}

bool ScaledFixed(double magnitude, int decimals, std::uint64_t& scaled)
{
    static constexpr std::uint64_t powers[] = {1,      10,      100,      1000,      10000,
                                               100000, 1000000, 10000000, 100000000, 1000000000};
    constexpr std::uint64_t limit = 1000000000000000000ULL;
    if (decimals < 0 || decimals > 9 || !(magnitude >= 0) || !(magnitude < 4503599627370496.0))  // 2^52
        return false;
    if (magnitude == 0) {
        scaled = 0;
        return true;
    }
    // magnitude = mantissa / 2^shift exactly, with shift >= 1 below 2^52,
    // read from the bits.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    int shift = 1074;  // subnormal
    if (biased != 0) {
        mantissa |= std::uint64_t(1) << 52;
        shift = 1075 - biased;
    }
    if (shift > 120) {  // the product stays below half a unit: zero
        scaled = 0;
        return true;
    }
    const unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * powers[decimals];
    const unsigned __int128 whole = product >> shift;
    const unsigned __int128 rest = product - (whole << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    const unsigned __int128 rounded = whole + (rest >= half ? 1 : 0);
    if (rounded >= limit)
        return false;
    scaled = static_cast<std::uint64_t>(rounded);
    return true;
}

TDecimal DecimalOf(const TRoundedText& text)
{
    TDecimal result;
    int integerDigits = 0;
    bool inFraction = false;
    bool leading = true;
    int skipped = 0;  // leading zeros
    int i = 0;
    for (; i < text.Size && text.Text[i] != 'e'; ++i) {
        const char c = text.Text[i];
        if (c == '.') {
            inFraction = true;
            continue;
        }
        if (!inFraction)
            ++integerDigits;
        if (leading && c == '0') {
            ++skipped;
            continue;
        }
        leading = false;
        if (result.Count < TDecimal::Capacity)
            result.Digits[result.Count++] = c;
    }
    const int exponent = i < text.Size ? ReadExponent(text.Text + i + 1, text.Text + text.Size) : 0;
    result.Exponent = result.Count == 0 ? 0 : exponent + integerDigits - 1 - skipped;
    return result;
}

TDecimal RoundSignificant(double magnitude, int significant)
{
    TRoundedText text;
    ScientificText(magnitude, significant, text);
    TDecimal result = DecimalOf(text);
    result.Count = std::min(result.Count, significant);  // a carry adds a trailing zero
    return result;
}

TDecimal RoundSignificantAndDecimals(double magnitude, int significant, int decimals)
{
    if (magnitude == 0)
        return {};
    // An upper bound of the decimal exponent tells cheaply when the decimals
    // are the coarser limit for sure.
    int exponent2 = 0;
    std::frexp(magnitude, &exponent2);
    const int highExponent = int(std::floor(exponent2 * 0.30103)) + 1;
    if (highExponent + 1 + decimals >= significant) {
        TDecimal result = RoundSignificant(magnitude, significant);
        // Rounding that carried into a new leading digit would carry at
        // fewer digits too, so the exponent may be one above the true one.
        if (result.Exponent + 1 + decimals >= significant)
            return result;
    }
    TRoundedText text;
    FixedText(magnitude, decimals, text);
    return DecimalOf(text);
}

TDecimal GeneralDigits(double magnitude, int significant)
{
    TDecimal result;
    // Up to 15 digits, the shortest round-trip text of a normal double
    // rounded at `significant` digits equals the exact value rounded there,
    // unless that text ends on a 5 just past that digit. Subnormals hold
    // too few bits for that.
    bool fast = significant <= 15 && magnitude >= std::numeric_limits<double>::min();
    if (fast) {
        char text[32];
        const char* end =
            std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
        result = ScientificDecimal(text, end);
        if (result.Count > significant) {
            if (result.Count == significant + 1 && result.Digits[significant] == '5')
                fast = false;
            else {
                const bool up = result.Digits[significant] >= '5';
                result.Count = significant;
                if (up && !IncrementDigits(result.Digits, result.Count)) {
                    result.Digits[0] = '1';
                    ++result.Exponent;
                }
            }
        }
    }
    if (!fast)
        result = RoundSignificant(magnitude, significant);
    while (result.Count > 1 && result.Digits[result.Count - 1] == '0')
        --result.Count;
    return result;
}
}  // namespace detail
