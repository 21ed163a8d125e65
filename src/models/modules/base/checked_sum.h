#pragma once

#include <QString>

namespace detail
{

// a + b, or an EOrvException naming `What` when the sum leaves the 32-bit
// range: a kWh total that wrapped around would pass for a valid figure.
int CheckedAdd(int a, int b, const QString& What);

// x rounded to the nearest whole number, halves to even, or an EOrvException
// naming `What` when that number leaves the 32-bit range (or x is no number).
int CheckedRound(double x, const QString& What);

}  // namespace detail
