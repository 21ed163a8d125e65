/*
 * Checks temperature conversions, the dew point derived from dry and wet bulb readings, and a
 * conversion chosen by a numeric code. Inputs are picked so that the right answer is known
 * beforehand: fixed points of the scales, saturated air, or a value worked by hand.
 */
#include "framework/base/unit_conversion.h"

#include <gtest/gtest.h>

TEST(Temperatures, FahrenheitAndCelsius)
{
    EXPECT_DOUBLE_EQ(FahrenheitToCelsius(212.0), 100.0);
    EXPECT_DOUBLE_EQ(FahrenheitToCelsius(-40.0), -40.0);
    EXPECT_DOUBLE_EQ(CelsiusToFahrenheit(100.0), 212.0);
    EXPECT_DOUBLE_EQ(CelsiusToFahrenheit(-40.0), -40.0);
}

TEST(DewPointFromWetBulb, SaturatedAirGivesItsOwnTemperature)
{
    // Equal dry and wet bulb readings mean saturated air, whose dew point is that same
    // temperature.
    for (double t : {-10.0, 0.0, 12.5, 35.0})
        EXPECT_NEAR(DewPointFromWetBulb(t, t, 101325.0), t, 1e-9) << t;
}

TEST(DewPointFromWetBulb, DryAirLiesBelowTheWetBulb)
{
    // 30 °C dry bulb, 20 °C wet bulb at sea level, worked by hand.
    EXPECT_NEAR(DewPointFromWetBulb(30.0, 20.0, 101325.0), 14.5275, 1e-4);
}

TEST(DewPointFromWetBulb, NoVapourLeftGivesTheWetBulb)
{
    // A depression so large that the computed vapour pressure is negative.
    EXPECT_DOUBLE_EQ(DewPointFromWetBulb(200.0, 0.0, 101325.0), 0.0);
}

TEST(ConvertUnitByCode, EveryKind)
{
    struct Case
    {
        int kind;
        double value;
        double expected;
    };
    // Kinds 7 and 11 are inverse temperature scales with the offset of 32, while 12 converts a
    // difference, so 10 gives 18 and not 50. Kind 10 multiplies the factors of kinds 8 and 5. The
    // codes 17 and -1 return the value unchanged.
    const Case cases[] = {
        {0, 10.0, 3.0480000000001146},
        {1, 1.0, 1.730734666371327},
        {2, 1.0, 16.01845336052071},
        {3, 1.0, 4186.802617247729},
        {4, 1.0, 0.09290304000000699},
        {5, 1.0, 10.763910416708914},
        {6, 2.0, 497.68},
        {7, 212.0, 100.0},
        {8, 1000.0, 0.4719474432000532},
        {9, 1.0, 293071.0},
        {9, 0.5, 146536.0},  // 146535.535... rounds up
        {10, 1.0, 0.0004719474432000532 * 10.763910416708914},
        {11, 100.0, 212.0},
        {12, 10.0, 18.0},
        {13, 1.0, 1.94384449},
        {14, 1.0, 0.4719474432000532 / 1000.0 / 0.09290304000000699},
        {15, 1.0, 5.678263341113064},
        {16, 1.0, 3.280839895013},
        {17, 42.5, 42.5},
        {-1, 42.5, 42.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ConvertUnitByCode(c.kind, c.value), c.expected) << "kind " << c.kind;
}

TEST(ConvertUnitByCode, MillionBtuRoundHalvesToEven)
{
    // 2.5 W and 3.5 W exactly: the whole watts are the even neighbours.
    EXPECT_DOUBLE_EQ(ConvertUnitByCode(9, 2.5 / 293071.0701722224), 2.0);
    // Rounding halves up would also give 4 here; the 2.5 case, which goes down to 2, tells the two
    // rules apart.
    EXPECT_DOUBLE_EQ(ConvertUnitByCode(9, 3.5 / 293071.0701722224), 4.0);
}
