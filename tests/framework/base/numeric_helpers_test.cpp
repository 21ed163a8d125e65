/*
 * Checks two small helpers against tables: reading one bit of an int, and turning a ratio into a
 * percentage held between -999.99 and 999.99.
 */
#include "framework/base/numeric_helpers.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{

TEST(IsBitSet, ReadsTheBitsOfThe32BitValue)
{
    struct Case
    {
        int value;
        int bit;
        bool set;
    };
    // Bit 31 is the sign bit. Positions outside 0 to 31 read as clear, even for -1 with all its
    // bits set.
    const Case cases[] = {
        {1, 0, true},        {2, 0, false},  {2, 1, true},         {0x50, 4, true}, {0x50, 5, false},
        {INT_MIN, 31, true}, {-1, 17, true}, {INT_MAX, 31, false}, {-1, 32, false}, {-1, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsBitSet(c.value, c.bit), c.set) << c.value << " bit " << c.bit;
}

TEST(RatioToPercentClamped, ScalesAndLimitsToTheColumnRange)
{
    const double cases[][2] = {
        {0.5, 50.0},    {-0.25, -25.0},   {9.999, 999.9}, {9.9999, 999.99},
        {12.0, 999.99}, {-12.0, -999.99}, {0.0, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(RatioToPercentClamped(c[0]), c[1], 1e-9) << c[0];
}

}  // namespace
