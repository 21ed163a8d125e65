/*
 * Picks a formula by conversion code, grouping codes that share one; Hours matters to code 11
 * alone.
 */
#include "simulation/model/hourly_value_conversion.h"

#include "framework/base/number_format.h"
#include "framework/base/sim_types.h"

#include <cmath>

namespace
{

constexpr double BtuPerKwhExact = 3412.14163312794;

double HeatingValue(int Code)
{
    // Code 23 gives 23 % 10 - 1 = 2, the third heating value; a last digit outside the table makes
    // at() throw.
    return EnergyHeatingValues.at(static_cast<size_t>(Code % 10 - 1));
}

double FahrenheitToCelsius(double Value)
{
    return RoundHalfAwayFromZero((Value - 32) / 1.8, 2);
}

}  // namespace

double ConvertHourlyValue(int Code, double Value, double Hours)
{
    switch (Code) {
    case 1:
        return FahrenheitToCelsius(Value);
    case 2:
    case 3:
    case 4:
    case 12:
    case 13:
    case 14:
        return Value / HeatingValue(Code);
    case 6:
    case 16:
        return std::abs(Value) / BtuPerKwhExact;
    case 7:
    case 17:
        return Value / 1000000 / 3.6;
    case 8:
    case 18:
        return Value / 1000;
    // The value is a sum over Hours: 1200 over 24 hours averages 50 °F, which is 10 °C, and gives
    // 240.
    case 11:
        // No hours give no average rather than a value that is not a number.
        return Hours == 0 ? 0 : Hours * FahrenheitToCelsius(Value / Hours);
    case 22:
    case 23:
    case 24:
    case 32:
    case 33:
    case 34:
        return Value / 1000000 / 3.6 * 1000 * (BtuPerKwhExact / 1000) / HeatingValue(Code);
    default:
        return Value;
    }
}
