#pragma once

// The unit conversion of one hourly result value, by conversion code: the
// code's last digit names the energy (1 electricity, 2 natural gas, 3
// propane, 4 fuel oil) where one is divided out. Hours is the count that
// code 11 averages over. An unknown code leaves the value as it is.
double ConvertHourlyValue(int Code, double Value, double Hours = 1);
