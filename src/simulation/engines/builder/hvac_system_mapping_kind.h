#pragma once

#include "document/core/simulation_enumerations.h"
#include "framework/base/sim_types.h"
#include "simulation/model/hvac_system_types.h"

// What a document system's type and its cooling, preheating and fan
// curve make of the simulated system: its type and sub-type, or the build
// error that keeps it from being made.
struct THvacSystemKind
{
    bool Made = false;
    TOrvHvacSystemType TypeOf = TOrvHvacSystemType::sysNil;
    TOrvHvacSystemType SubType = TOrvHvacSystemType::sysNil;
    // The build error of a system that is not made; 0 when made.
    int Error = 0;
};

// SystemType is the type identifier (lower 16 bits). A dual-duct system
// cooled by direct expansion cannot be simulated: the exception ends the
// whole build.
THvacSystemKind HvacSystemKindOf(int SystemType, TOrvCoolingSourceType Cooling, TOrvHeatingSource Preheat,
                                 TOrvVentilatorCurveType FanCurve);

// Where the cooling and heating limit temperatures of a simulated system
// come from.
enum class THvacLimitSource
{
    Unchanged,
    CoolingIntake,
    HeatingIntake,
    Duct1LowIntake,
    Duct1HighIntake,
    Duct2HighIntake,
};

struct THvacLimitSources
{
    THvacLimitSource Cooling = THvacLimitSource::Unchanged;
    THvacLimitSource Heating = THvacLimitSource::Unchanged;
    // The type or supply-air mode has no limits: build error 100031.
    bool Refused = false;
};

THvacLimitSources HvacLimitSourcesOf(int SystemType, TOrvInputAirTemperatureMode Mode);
