#pragma once

// Exact decimal rounding of doubles, shared by the number writers.
// std::to_chars rounds halves to even; the stored texts need halves away
// from zero, decided on the exact binary value, which these functions add.
#include <cstdint>

namespace detail
{
// Rounded decimal text of a magnitude, "123.45" or "1.2345e+05".
struct TRoundedText
{
    char Text[400];
    int Size = 0;
};

// Digits of a magnitude: Count == 0 for zero, otherwise
// Digits[0].Digits[1]Digits[2]... x 10^Exponent (trailing zeros kept).
struct TDecimal
{
    static constexpr int Capacity = 40;
    char Digits[Capacity];
    int Count = 0;
    int Exponent = 0;
};

// magnitude (finite, >= 0) with `significant` significant digits (1 to 20).
void ScientificText(double magnitude, int significant, TRoundedText& out);
// magnitude (finite, >= 0, below 2^63) with exactly `decimals` decimals (0 to 340).
void FixedText(double magnitude, int decimals, TRoundedText& out);

TDecimal DecimalOf(const TRoundedText& text);

// magnitude rounded to `significant` digits.
TDecimal RoundSignificant(double magnitude, int significant);

// magnitude rounded at the coarser of two limits: `significant` significant
// digits and `decimals` decimals (0 to 340), as fixed-point texts are.
TDecimal RoundSignificantAndDecimals(double magnitude, int significant, int decimals);

// magnitude x 10^decimals rounded to a whole number, halves away from zero
// on the exact binary value: the digits of a fixed-point text. False when
// the result would not stay below 10^18 or decimals is above 9 (the general
// route then decides); a cheap exact route for the common figures.
bool ScaledFixed(double magnitude, int decimals, std::uint64_t& scaled);

// Shortest general text digits: magnitude (finite, > 0) rounded to
// `significant` digits, trailing zeros removed.
TDecimal GeneralDigits(double magnitude, int significant);
}  // namespace detail
