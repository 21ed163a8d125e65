#pragma once

#include "document/core/simulation_enumerations.h"

// The loads of the zones: lighting, domestic hot water and processes.

TOrvInteriorLightingRegulationType LightingControlCodeToRegulation(int Code);
TOrvInteriorLightingType LightingTypeCodeToType(int Code);
TOrvExteriorLightingType ExteriorLightingCodeToType(int Code);
TOrvHeatingSource DhwEnergyCodeToSource(int Code);
// A process energy without a source of its own gives hsNone, silently.
TOrvHeatingSource ProcessEnergyCodeToSource(int Code);
