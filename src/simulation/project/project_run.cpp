/*
 * Runs a project in a fixed order: billing dates and run periods come first, and the clean-up
 * precedes the calculations so that it cannot remove their new files. Design days and calculations
 * run only in input file mode 0.
 */
#include "simulation/project/sim_project.h"

void TOrvProject::Execute()
{
    LoadBillingDatesFile();
    FCalculations.InitRunPeriods();
    if (InputFileMode() == 0)
        ExecuteDesignDays();
    if (EraseBeforeFiles())
        CleanUpFiles();
    if (InputFileMode() == 0 && GetIsValid())
        FCalculations.Execute();
}

void TOrvProject::CleanUpFiles()
{
    // The files are cleared through a short-lived project of the same type and data path, built
    // with the default calculation types, so the clean-up follows those defaults and not the
    // calculations this project holds.
    TOrvProject temporary(TypeOf(), DefaultCalculationTypes, DefaultRuleTypes);
    temporary.SetPathDATA(PathDATA());
    for (TOrvCustomCalculation* calculation : temporary.Calculations())
        calculation->ClearRunFiles();
}
