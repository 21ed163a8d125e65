#pragma once

struct TBuildFlags;
class TOrvCustomBuilding;

// The checks that close a building's build, once its zones are built.

// The heat-pump water loop keeps no heat rejection when no zone took a
// water-loop heat pump; EnergyPlus cannot reject that loop's heat to the
// ground while heat pumps use it (an error).
void CheckMixedLoop(TOrvCustomBuilding& Building, const TBuildFlags& Flags);

// DOE-2.2 cannot feed a hot-water humidifier from a building that heats
// nothing with hot water: each such humidifier takes electricity, with a
// warning naming its system.
void SwitchHotWaterHumidifiers(TOrvCustomBuilding& Building, const TBuildFlags& Flags);
