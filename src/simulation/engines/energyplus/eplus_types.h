#pragma once

#include <array>

// The fixed run settings of EnergyPlus: the environment variables that
// carry the run's names and folders to the engine's batch files, the batch
// files of its two steps, the fixed environment entries and the base names
// of the engine's own files.
struct rEplusFic
{
    const char* I;                 // base file name, input
    const char* O;                 // base file name, output
    const char* P;                 // engine folder
    const char* W;                 // weather file
    std::array<const char*, 2> R;  // expansion step, simulation step
    int nt;
    int nb;
    int nr;
    std::array<const char*, 6> T;
    std::array<const char*, 3> B;
};

inline constexpr rEplusFic EplusFic = {
    "epin",
    "epout",
    "epPath",
    "epwthr",
    {"Epl-run1.bat", "Epl-run2.bat"},
    6,
    3,
    2,
    {"eptype=EP", "pausing=N", "epinext=idf", "maxcol=250", "convESO=N", "procCSV=N"},
    {"eplusout", "in", "expanded"},
};

// The end-use names of meters and outputs, by end use (entry 0 is a
// placeholder no caller uses).
inline constexpr std::array<const char*, 19> EplusEndUseNames = {
    "",           "InteriorLights", "TASK LIGHTS",   "ExteriorLights", "Equipments", "X",
    "Heating",    "Cooling",        "HeatRejection", "Pumps",          "Fans",       "Refrigeration",
    "Humidifier", "Water Heater",   "Miscellaneous", "COGENERATION",   "Process",    "z",
    "TOTAL",
};
