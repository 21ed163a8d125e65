/*
 * Tests single bits and turns ratios into bounded percentages, without any shared state.
 */
#include "framework/base/numeric_helpers.h"

#include <algorithm>
#include <cstdint>

bool IsBitSet(int Value, int Bit)
{
    if (Bit < 0 || Bit > 31)
        return false;
    // The unsigned shift brings in zeros, so bit 31 of a negative Value reads as 1.
    return ((static_cast<std::uint32_t>(Value) >> Bit) & 1u) != 0;
}

double RatioToPercentClamped(double x)
{
    return std::clamp(x * 100.0, -999.99, 999.99);
}
