#pragma once

// The programme's classification of a project from its figures: the level of
// the project from its financial support and net savings, the class of its
// energy ratio, and the class of a completed work. The document root reads
// the figures from the reference building's study.

// 0 to 3 from the financial support A and the net energy savings P in
// percent; every bound is exclusive below.
int ProjectLevel(double AideFinanciere, double NetEnergySavingsPct);

// 0 when either sum is 0; else 1 when the energy sum is below a tenth of the
// savings sum, 2 otherwise.
int EnergyRatioClass(double EnergySum, double SavingsSum);

// The figures a completion class is computed from.
struct TOrvCompletionFigures
{
    int BuildingIndex = 0;  // the example buildings 887 and 888 are never classed
    bool NetworkDistribution = false;
    double EEnergyElectricityN = 0;
    double EEnergyNaturalGasN = 0;
    double EEnergyPropaneN = 0;
    double EEnergyMazoutN = 0;
    double TotalNetElectricSaving = 0;
    double TotalNetGazSaving = 0;
    double TotalNetPropaneSaving = 0;
    double TotalNetMazoutSaving = 0;
    int WorkIsComplete = 0;
    double AideFinanciere = 0;
};

// 0 to 2. Class 2 asks for ratios at or below 0 (no threshold), as the
// programme states it.
int CompletionClass(const TOrvCompletionFigures& F);
