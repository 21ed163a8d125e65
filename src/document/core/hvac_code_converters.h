#pragma once

#include "document/core/simulation_enumerations.h"

// The HVAC systems of the zones and the central plant.

TOrvHeatingSource TerminalHeatingEnergyCodeToSource(int Code);
// The preheating coil (0 none, 1030..1033).
TOrvHeatingSource PreheatingEnergyCodeToSource(int Code);
// Energies of an HVAC system's heating coil (1030..1034), humidifier (0
// none, 1090..1093) and of a boiler group (1530..1533).
TOrvHeatingSource HeatingEnergyCodeToSource(int Code);
TOrvHeatingSource HumidifierEnergyCodeToSource(int Code);
TOrvHeatingSource BoilerEnergyCodeToSource(int Code);
TOrvBoilerKind BoilerTypeCodeToKind(int Code);
TOrvCoolingSystemCompressorType ChillerTypeCodeToCompressor(int Code);
TOrvCoolingTowerType CoolingTowerCodeToType(int Code);
// The converters below answer an unknown code with their undefined value,
// silently.
TOrvCoolingSourceType CoolingSystemCodeToSource(int Code);
TOrvVentilatorCurveType FanCurveCodeToVentilatorCurve(int Code);
TOrvInputAirTemperatureMode InputAirTemperatureCodeToMode(int Code);
TOrvOutsideAirControlType OutsideAirControlCodeToType(int Code);
TOrvHvacRecoveryType HeatRecoveryCodeToType(int Code);
TOrvDehumificatorType PoolDehumidificationCodeToType(int Code);
