/*
 * Converts numbers between inch-pound and SI units by rule number, and derives a dew point from
 * wet-bulb readings. ConvertUnitByCode reuses the temperature functions and calls itself for a
 * rule made of two others.
 */
#include "framework/base/unit_conversion.h"

#include "framework/base/number_format.h"

#include <cmath>

namespace
{

// The factors are those the engine input files were always written with,
// including the odd last digits of a few of them.
constexpr double FeetToMetres = 0.30480000000001146;
constexpr double SquareFeetToSquareMetres = 0.09290304000000699;
constexpr double PerSquareFootToPerSquareMetre = 10.763910416708914;
constexpr double CfmToCubicMetresPerSecond = 0.0004719474432000532;

}  // namespace

double FahrenheitToCelsius(double x)
{
    return (x - 32.0) / 1.8;
}

double CelsiusToFahrenheit(double x)
{
    return x * 1.8 + 32.0;
}

double DewPointFromWetBulb(double DryBulb, double WetBulb, double Pressure)
{
    // Saturation pressure at the wet bulb in hPa, which is why Pressure is divided by 100 below.
    const double saturation = 6.108 * std::exp(17.27 * WetBulb / (WetBulb + 237.3));
    const double vapour =
        saturation - 0.00066 * (1.0 + 0.00115 * WetBulb) * (DryBulb - WetBulb) * (Pressure / 100.0);
    const double ratio = vapour / 6.108;
    // Written as a negation so that NaN also leaves here; the logarithm needs a ratio above zero.
    if (!(ratio > 0.0))
        return WetBulb;
    const double m = std::log(ratio) / 17.27;
    if (m == 1.0)
        return WetBulb;
    // Solves the saturation formula for temperature. With DryBulb equal to WetBulb, m is WetBulb /
    // (WetBulb + 237.3) and the result is WetBulb again, up to rounding.
    return 237.3 * m / (1.0 - m);
}

// Kinds 7 and 11 shift the zero point and so suit temperatures, not differences; kind 12 only
// scales by 1.8.
double ConvertUnitByCode(int Kind, double Value)
{
    switch (Kind) {
    case 0:
        return Value * FeetToMetres;
    case 1:
        return Value * 1.730734666371327;
    case 2:
        return Value * 16.01845336052071;
    case 3:
        return Value * 4186.802617247729;
    case 4:
        return Value * SquareFeetToSquareMetres;
    case 5:
        return Value * PerSquareFootToPerSquareMetre;
    case 6:
        return Value * 248.84;
    case 7:
        return FahrenheitToCelsius(Value);
    case 8:
        return Value * CfmToCubicMetresPerSecond;
    case 9:
        // The only kind that rounds to a whole number: 1 gives 293071.
        return static_cast<double>(Round(Value * 293071.0701722224));
    case 10:
        // Rule 8 first, then rule 5: 1 gives about 0.00508, as kind 14 does with its own factors.
        return ConvertUnitByCode(5, ConvertUnitByCode(8, Value));
    case 11:
        return CelsiusToFahrenheit(Value);
    case 12:
        return Value * 1.8;
    case 13:
        return Value * 1.94384449;
    case 14:
        return Value * 0.4719474432000532 / 1000.0 / SquareFeetToSquareMetres;
    case 15:
        return Value * 5.678263341113064;
    case 16:
        return Value * 3.280839895013;
    default:
        return Value;
    }
}
