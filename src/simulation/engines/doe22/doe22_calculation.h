#pragma once

#include "simulation/engines/doe2/doe2_calculation.h"
#include "simulation/engines/doe22/doe22_types.h"

// The DOE-2.2 calculation: the DOE-2.1 one with plenums modelled.
class TOrvDOE22Calculation : public TOrvDOE2Calculation
{
public:
    TOrvDOE22Calculation() { SetPlenumEnabled(true); }
};
