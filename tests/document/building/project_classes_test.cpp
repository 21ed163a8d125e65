/*
 * Pins the boundaries of three functions that grade a project from its figures. In the ratio and
 * completion classes, 0 means that no class applies. The completion test changes one set of
 * figures step by step, so each expectation depends on the assignments before it.
 */
#include "document/building/project_classes.h"

#include <gtest/gtest.h>

TEST(ProjectClassesTest, ProjectLevelFromSupportAndSavings)
{
    struct Case
    {
        double A;
        double P;
        int Level;
    };
    // Both limits are inclusive: 50000 still gives level 1 and 50000.01 level 2. A P just over the
    // limit of its band, 15.01 there, lifts the level to 3.
    for (const Case& c :
         {Case{15000, 50, 0}, Case{15000.01, 20, 1}, Case{15000.01, 20.01, 3}, Case{50000, 0, 1},
          Case{50000.01, 15, 2}, Case{50000.01, 15.01, 3}, Case{150000, 0, 2}, Case{150000.01, 0, 3}})
        EXPECT_EQ(ProjectLevel(c.A, c.P), c.Level) << c.A << " " << c.P;
}

TEST(ProjectClassesTest, EnergyRatioClass)
{
    // A tenth exactly is already class 2. A zero on either side gives 0, yet a negative ratio
    // counts as below a tenth.
    EXPECT_EQ(EnergyRatioClass(9, 100), 1);
    EXPECT_EQ(EnergyRatioClass(10, 100), 2);
    EXPECT_EQ(EnergyRatioClass(10, 0), 0);
    EXPECT_EQ(EnergyRatioClass(0, 100), 0);
    EXPECT_EQ(EnergyRatioClass(-5, 100), 1);
}

TEST(ProjectClassesTest, CompletionClass)
{
    TOrvCompletionFigures f;
    f.BuildingIndex = 100;
    f.EEnergyElectricityN = 5;
    f.TotalNetElectricSaving = 100;
    f.EEnergyMazoutN = 50;
    f.TotalNetMazoutSaving = 1;
    f.WorkIsComplete = 1;
    f.AideFinanciere = 250000;
    // C/D = 55/101 is above a tenth.
    EXPECT_EQ(CompletionClass(f), 0);
    // C/D drops to 55/601, about 0.09, and A/B is 5/100, so both are under a tenth.
    f.TotalNetGazSaving = 500;
    EXPECT_EQ(CompletionClass(f), 1);
    // On a distribution network the fuel oil counts in A/B: 55/101.
    f.NetworkDistribution = true;
    EXPECT_EQ(CompletionClass(f), 0);
    f.NetworkDistribution = false;
    f.AideFinanciere = 250000.01;
    EXPECT_EQ(CompletionClass(f), 0);
    f.AideFinanciere = 1000;
    f.BuildingIndex = 887;
    EXPECT_EQ(CompletionClass(f), 0);
    f.BuildingIndex = 100;
    f.WorkIsComplete = 2;  // needs every ratio at or below 0
    EXPECT_EQ(CompletionClass(f), 0);
    f.EEnergyElectricityN = 0;
    f.EEnergyMazoutN = 0;
    EXPECT_EQ(CompletionClass(f), 2);
    f.TotalNetElectricSaving = 0;  // no electric saving: no ratio, no class
    EXPECT_EQ(CompletionClass(f), 0);
    f.WorkIsComplete = 3;
    EXPECT_EQ(CompletionClass(f), 0);
}
