#pragma once

double FahrenheitToCelsius(double x);
double CelsiusToFahrenheit(double x);

// Dew point (°C) of air given its dry-bulb and wet-bulb temperatures (°C) and
// its pressure (Pa), by the psychrometer equation.
double DewPointFromWetBulb(double DryBulb, double WetBulb, double Pressure);

// Value converted from inch-pound to SI (and back for a few kinds) by the
// numbered rule that engine input templates name; an unknown kind leaves the
// value as it is.
double ConvertUnitByCode(int Kind, double Value);
