#pragma once

#include "simulation/model/hvac_engine_words.h"

#include <QStringView>

#include <array>

// EnergyPlus keywords of the model's enumerations, by ordinal ("x" and "?"
// stand for values EnergyPlus has no keyword for). Pick entries with
// WordOf, which reads empty past a table's end.

// By TOrvHeatingSource: fuel names, heat-source (coil) names, energy names
// of meters and outputs, humidifier kinds.
inline constexpr std::array<QStringView, 9> EplusFuelNames{u"None",       u"Electricity", u"HotWater",
                                                           u"NaturalGas", u"PropaneGas",  u"FuelOil#2",
                                                           u"x",          u"Process",     u"HotWater"};
inline constexpr std::array<QStringView, 9> EplusHeatSourceNames{
    u"None",  u"Electric", u"HotWater", u"Gas", u"Gas", u"Gas", u"SingleSpeedDXHeatPump",
    u"Other", u"HotWater"};
inline constexpr std::array<QStringView, 9> EplusEnergyNames{
    u"None", u"Electric", u"HotWater", u"Gas", u"Propane", u"FuelOil#2", u"?", u"?", u"HotWater"};
inline constexpr std::array<QStringView, 9> EplusHumidifierKinds{
    u"None", u"ElectricSteam", u"x", u"?", u"?", u"?", u"?", u"x", u"x"};
// By TOrvEnergyType 0 to 4: meter fuel names.
inline constexpr std::array<QStringView, 5> EplusMeterFuelNames{u"x", u"Electricity", u"Gas", u"Propane",
                                                                u"FuelOil#2"};
// Loop flow modes: 9 loop kinds (TOrvWaterLoopType) of 3 entries each (no
// flow, constant, variable).
inline constexpr std::array<QStringView, 27> EplusLoopFlowModes{u"x",
                                                                u"x",
                                                                u"x",
                                                                u"None",
                                                                u"ConstantFlow",
                                                                u"VariableFlow",
                                                                u"None",
                                                                u"ConstantPrimaryNoSecondary",
                                                                u"VariablePrimaryNoSecondary",
                                                                u"None",
                                                                u"ConstantFlow",
                                                                u"VariableFlow",
                                                                u"x",
                                                                u"?",
                                                                u"?",
                                                                u"x",
                                                                u"x",
                                                                u"x",
                                                                u"x",
                                                                u"x",
                                                                u"x",
                                                                u"None",
                                                                u"ConstantPrimaryNoSecondary",
                                                                u"VariablePrimaryNoSecondary",
                                                                u"x",
                                                                u"x",
                                                                u"x"};
inline constexpr std::array<QStringView, 3> EplusLoopTemperatureResets{u"None", u"None",
                                                                       u"OutdoorAirTemperatureReset"};
// By TOrvWaterTowerRegulation.
inline constexpr std::array<QStringView, 3> EplusTowerRegulations{u"SpecifiedSetpoint", u"SpecifiedSetpoint",
                                                                  u"OutdoorWetBulbTemperature"};
// By TOrvOutsideAirControlType.
inline constexpr std::array<QStringView, 4> EplusOutsideAirControls{
    u"NoEconomizer", u"NoEconomizer", u"DifferentialDryBulb", u"DifferentialEnthalpy"};
inline constexpr std::array<QStringView, 3> EplusNightCycles{u"x", u"CycleOnAny", u"StayOff"};
// By TOrvHvacRecoveryModeType.
inline constexpr std::array<QStringView, 3> EplusRecoveryModes{u"None", u"Sensible", u"Sensible"};
inline constexpr std::array<QStringView, 5> EplusCoolingCoilKinds{u"None", u"SingleSpeedDX", u"ChilledWater",
                                                                  u"TwoSpeedDX", u""};
// By TOrvCoolingSystemCompressorType and TOrvCoolingSystemCondensationType.
inline constexpr std::array<QStringView, 5> EplusChillerKinds{
    u"x", u"ElectricReciprocatingChiller", u"ElectricReciprocatingChiller", u"ElectricReciprocatingChiller",
    u"ElectricCentrifugalChiller"};
inline constexpr std::array<QStringView, 4> EplusCondensationKinds{u"x", u"AirCooled", u"WaterCooled",
                                                                   u"WaterCooled"};
inline constexpr std::array<QStringView, 5> EplusTowerFanControls{u"x", u"?", u"SingleSpeed", u"?",
                                                                  u"TwoSpeed"};
// By TOrvVentilatorCurveType.
inline constexpr std::array<QStringView, 6> EplusFanCurves{u"InletVaneDampers",   u"OutletDampers",
                                                           u"InletVaneDampers",   u"InletVaneDampers",
                                                           u"VariableSpeedMotor", u"InletVaneDampers"};
inline constexpr std::array<QStringView, 6> EplusSupplyTemperatureResets{
    u"x", u"None", u"None", u"Warmest", u"OutdoorAirTemperatureReset", u"?"};
// By TOrvDehumificatorType.
inline constexpr std::array<QStringView, 6> EplusDehumidifiers{
    u"None", u"CoolReheatHeatingCoil", u"CoolReheatDesuperheater", u"None", u"?", u"?"};
// By TOrvDefrostingType, TOrvDefrostingControlType and TOrvCondenserType.
inline constexpr std::array<QStringView, 4> EplusDefrostings{u"None", u"Electric", u"OffCycle", u"HotGas"};
inline constexpr std::array<QStringView, 3> EplusDefrostingControls{u"", u"", u"WithTemperatureTermination"};
inline constexpr std::array<QStringView, 5> EplusCondensers{u"", u"AirCooled", u"WaterCooled",
                                                            u"EvaporativeCooled", u"WaterCooled"};
// By TOrvEnveloppeSurfaceType.
inline constexpr std::array<QStringView, 11> EplusSurfaceTypes{u"x",     u"Wall", u"Window",   u"Roof",
                                                               u"Floor", u"Wall", u"Floor",    u"Ceiling",
                                                               u"Wall",  u"Door", u"GlassDoor"};
// By TOrvCurveFitType.
inline constexpr std::array<QStringView, 12> EplusCurveFits{
    u"x",         u"linear",    u"bilinear",    u"bilinear",    u"cubic",       u"cubic",
    u"quadratic", u"quadratic", u"biquadratic", u"biquadratic", u"biquadratic", u"biquadratic"};
inline constexpr std::array<QStringView, 3> EplusPumpControls{u"x", u"Continuous", u"Intermittent"};
// The glazing names by TOrvGlassType are the geometry's window
// constructions (EplusWindowConstructions), which its fenestration writes.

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
