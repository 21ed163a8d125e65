/*
 * Sorts a project into classes by fixed cut-offs on its figures, in functions that keep no state
 * and do not call one another.
 */
#include "document/building/project_classes.h"

int ProjectLevel(double AideFinanciere, double NetEnergySavingsPct)
{
    // The cut-offs run from the highest down, so exactly 150000 falls to the next test, where
    // savings of 15 percent give 2 and 16 give 3.
    if (AideFinanciere > 150000)
        return 3;
    if (AideFinanciere > 50000)
        return NetEnergySavingsPct > 15 ? 3 : 2;
    if (AideFinanciere > 15000)
        return NetEnergySavingsPct > 20 ? 3 : 1;
    return 0;
}

int EnergyRatioClass(double EnergySum, double SavingsSum)
{
    if (EnergySum == 0 || SavingsSum == 0)
        return 0;
    return EnergySum / SavingsSum < 0.1 ? 1 : 2;
}

int CompletionClass(const TOrvCompletionFigures& F)
{
    if (F.BuildingIndex == 888 || F.BuildingIndex == 887)
        return 0;
    // The ratio a/b covers electricity, with mazout added under NetworkDistribution, while c/d
    // covers all four fuels; both must pass the limit.
    double a = F.EEnergyElectricityN;
    double b = F.TotalNetElectricSaving;
    if (F.NetworkDistribution) {
        a += F.EEnergyMazoutN;
        b += F.TotalNetMazoutSaving;
    }
    const double c = F.EEnergyElectricityN + F.EEnergyNaturalGasN + F.EEnergyPropaneN + F.EEnergyMazoutN;
    const double d =
        F.TotalNetElectricSaving + F.TotalNetGazSaving + F.TotalNetPropaneSaving + F.TotalNetMazoutSaving;
    // Each ratio is formed only once its denominator is known positive.
    const auto ratiosAtMost = [&](double limit) {
        return b > 0 && a / b <= limit && d > 0 && c / d <= limit;
    };
    switch (F.WorkIsComplete) {
    case 1:
        return ratiosAtMost(0.1) && F.AideFinanciere <= 250000 ? 1 : 0;
    case 2:
        return ratiosAtMost(0) && F.AideFinanciere <= 25000 ? 2 : 0;
    default:
        return 0;
    }
}
