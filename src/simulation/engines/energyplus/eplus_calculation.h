#pragma once

#include "simulation/engines/energyplus/eplus_types.h"
#include "simulation/project/sim_calculation.h"

// The EnergyPlus calculation: its run files are named from "Moteur" and
// plenums are modelled.
class TOrvEplusCalculation : public TOrvCustomCalculation
{
public:
    TOrvEplusCalculation()
    {
        SetFileName(QStringLiteral("Moteur"));
        SetFileExtensions(QStringLiteral(".idf"), QStringLiteral(".expidf"), QStringLiteral("table.tab"));
        SetPlenumEnabled(true);
    }
};
