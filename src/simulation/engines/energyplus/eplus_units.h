#pragma once

// The factors that bring the building model's inch-pound values into the
// EnergyPlus input, with the digits its inputs were always written with.
namespace eplus_units
{

inline constexpr double MetresPerFoot = 0.30480000000001146047;
inline constexpr double SquareMetresPerSquareFoot = 0.09290304000000698631;
// h·ft²·°F/Btu to m²·K/W.
inline constexpr double SiResistancePerIp = 0.17611018368231898514;
// Btu/h·ft·°F to W/m·K.
inline constexpr double SiConductancePerIp = 1.730734666371327;
// Btu/h in one watt.
inline constexpr double BtuPerHourPerWatt = 3.41214163312794;

}  // namespace eplus_units
