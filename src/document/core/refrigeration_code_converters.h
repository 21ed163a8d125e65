#pragma once

#include "document/core/simulation_enumerations.h"

// The display cases and walk-in coolers of the zones.

TOrvDisplayCabinetType ChilledCounterClassCodeToCabinetType(int Code);
TOrvCondenserType CondensingTypeCodeToCondenser(int Code);
TOrvDischargePressureControl PressureControlCodeToControl(int Code);
TOrvDehumificatorType CounterDehumidificationCodeToType(int Code);
TOrvDefrostingType DefrostingCodeToType(int Code);
// An unknown code reports its error and gives rdfcTimer rather than the
// neutral value.
TOrvDefrostingControlType DefrostControlCodeToType(int Code);
TOrvAntiFoggingControlType AntiCondensationCodeToControl(int Code);
