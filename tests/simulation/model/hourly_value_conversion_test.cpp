/*
 * Checks the unit conversion of an hourly value by its code; codes 5 and 99 leave the value as it
 * is.
 */
#include "simulation/model/hourly_value_conversion.h"

#include <gtest/gtest.h>

namespace
{

TEST(HourlyValueConversion, ByCode)
{
    struct TCase
    {
        int Code;
        double Value;
        double Expected;
    };
    const TCase cases[] = {
        {1, 212, 100},    {1, 33, 0.56},  // to 2 decimals
        {12, 35290, 1},   {4, 36975, 1},  {6, -3412.14163312794, 1},
        {17, 3600000, 1}, {8, 2500, 2.5}, {22, 3600000 * 35.29, 3.41214163312794},
        {5, 42, 42},      {99, -7, -7},
    };
    for (const TCase& c : cases)
        EXPECT_NEAR(ConvertHourlyValue(c.Code, c.Value), c.Expected, 1e-9) << c.Code;
}

TEST(HourlyValueConversion, AveragedTemperatureOverHours)
{
    // The 32 comes off once per hour: (424 - 2 x 32) x 5 / 9 = 200. Zero hours give 0.
    EXPECT_NEAR(ConvertHourlyValue(11, 424, 2), 200, 1e-9);
    EXPECT_EQ(ConvertHourlyValue(11, 424, 0), 0);
}

}  // namespace
