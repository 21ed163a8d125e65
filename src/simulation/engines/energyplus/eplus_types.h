#pragma once

#include "simulation/model/hvac_engine_words.h"

#include <QStringView>

#include <array>

// EnergyPlus keywords of the model's enumerations, by ordinal ("x" and "?"
// stand for values EnergyPlus has no keyword for). Pick entries with
// EplusWord, which reads empty past a table's end.
//
// The other keyword tables of the EnergyPlus input live beside the model's
// writers that take them, below the engines: fuel, heat-source, humidifier
// and loop-flow words in the calculation face (GetFuelKeyword,
// GetHeatSourceKeyword, GetLoopFlowKeyword), loop resets and pump controls
// with the water loops, the tower's regulation and fan control with the
// heat rejections, chiller and condensation kinds with the chillers, the
// ventilation's night cycle, fan curve, economizer and recovery, the
// supply-temperature reset and the dehumidifier with the HVAC parts,
// defrosting and condensers with the refrigeration, curve fits with the
// curves, surface types with the geometry and the glazing names with the
// geometry's window constructions (EplusWindowConstructions); the cooling
// coil kinds are the EnergyPlus systems' and the end-use names the
// calculation's (EplusEndUseNames below).

// By TOrvHeatingSource: the energy names of meters and outputs.
inline constexpr std::array<QStringView, 9> EplusEnergyNames{
    u"None", u"Electric", u"HotWater", u"Gas", u"Propane", u"FuelOil#2", u"?", u"?", u"HotWater"};
// By TOrvEnergyType 0 to 4: meter fuel names.
inline constexpr std::array<QStringView, 5> EplusMeterFuelNames{u"x", u"Electricity", u"Gas", u"Propane",
                                                                u"FuelOil#2"};

// The word of an enumerator in a table; empty past its end.
template <class E, size_t N> QString EplusWord(const std::array<QStringView, N>& Words, E Value)
{
    return WordOf(Words, static_cast<int>(Value));
}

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
