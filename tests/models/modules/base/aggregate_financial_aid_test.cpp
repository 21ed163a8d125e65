/*
 * Checks how a main project adds up the financial aid of its projects: autonomous ones bring their
 * own support, the others are pooled and capped by their costs together, and a total covers both.
 * Project builds a project with a single measure, and Execute runs before the amounts are read. A
 * project with an entry in ListErrors is left out, even when the error is added after Execute.
 */
#include "models/modules/base/aggregate_financial_aid.h"

#include "models/modules/base/main_project.h"
#include "models/modules/base/module_test_support.h"

#include <gtest/gtest.h>

namespace
{

// The test library's rates: 0.10 $/kWh, cost shares 50 % and 25 %, support
// from 1 000 $ to 100 000 $, savings from 10 000 kWh.
class AggregateFinancialAid : public TModuleLibraryTest
{
protected:
    TOrvPmeCustomProject* Project(TOrvPmeProjectType TypeOf, int Kwh, double Costs)
    {
        TOrvPmeCustomProject* project = Main.NewProject(TypeOf);
        project->NewMeasure(QStringLiteral("M"), QStringLiteral("C"), Kwh, 4 * Kwh)->SetCosts(Costs);
        // An autonomous project's aid gets its costs directly; for the others the measure's costs
        // set above are enough, as the pooled costs below show.
        if (project->IsAutonomous())
            project->FinancialAid()->SetCostsByType(0, Costs);
        return project;
    }

    TOrvPmeMainProject Main;
};

TEST_F(AggregateFinancialAid, AutonomousSupportAddsTheSupportsOfTheValidProjects)
{
    // The costs are high enough for the energy rate to decide: 20 000 kWh at 0.10 $ is 2 000 $,
    // below half of 10 000 $.
    Project(TOrvPmeProjectType::pptRefrigeration, 20000, 10000);  // 2 000 $
    TOrvPmeCustomProject* second = Project(TOrvPmeProjectType::pptCompression, 30000, 100000);  // 3 000 $
    Main.Execute();
    EXPECT_DOUBLE_EQ(Main.AutFinancialAid().GetDollarsBrut(), 5000);
    EXPECT_EQ(Main.AutFinancialAid().GetTotalKwhSavings(), 50000);

    // This takes out 3 000 $ and 30 000 kWh without another Execute.
    second->ListErrors().Add(QStringLiteral("Compresseur sans débit"));
    EXPECT_DOUBLE_EQ(Main.AutFinancialAid().GetDollarsBrut(), 2000);
    EXPECT_DOUBLE_EQ(Main.TotFinancialAid().GetDollarsBrut(), 2000);
    EXPECT_EQ(Main.TotFinancialAid().GetTotalKwhSavings(), 20000);
}

TEST_F(AggregateFinancialAid, OtherProjectsAreCappedByTheirCostsOfTypeZeroAlone)
{
    Project(TOrvPmeProjectType::pptVent, 60000, 4000);
    Project(TOrvPmeProjectType::pptPompFix, 40000, 6000);
    Main.Execute();
    // The pool holds 60 000 + 40 000 kWh, worth 10 000 $, against costs of 4 000 + 6 000 $.
    TOrvPmeOthersFinancialAid& others = Main.OthFinancialAid();
    EXPECT_DOUBLE_EQ(others.DollarsFromKwh(), 10000);
    EXPECT_DOUBLE_EQ(others.GetCostsByType(0), 10000);
    // 50 % of 10 000 $, not the 75 % that both cost types would give.
    EXPECT_DOUBLE_EQ(others.GetDollarsBrut(), 5000);
    EXPECT_DOUBLE_EQ(Main.TotFinancialAid().Dollars(), 5000);
}

TEST_F(AggregateFinancialAid, AProjectWithoutACalculationShowsWhatTheTotalPays)
{
    // 30 000 kWh at 0.10 $/kWh = 3 000 $, capped by 50 % of 2 000 $ of costs.
    TOrvPmeCustomProject* ventilation = Project(TOrvPmeProjectType::pptVent, 30000, 2000);
    // The changed share belongs to cost type 1, while the costs here are of type 0, so the cap
    // remains 1 000 $.
    ventilation->FinancialAid()->SetCostsRatio(1, 0.5);
    Main.Execute();
    TOrvPmeCustomFinancialAid& own = *ventilation->FinancialAid();
    EXPECT_DOUBLE_EQ(own.Costs(), 2000);
    EXPECT_DOUBLE_EQ(own.DollarsFromCosts(), 1000);
    EXPECT_DOUBLE_EQ(own.Dollars(), 1000);
    EXPECT_DOUBLE_EQ(Main.OthFinancialAid().Dollars(), 1000);
    EXPECT_DOUBLE_EQ(Main.TotFinancialAid().Dollars(), 1000);
}

TEST_F(AggregateFinancialAid, OtherProjectsPayNothingWhenNoneIsValid)
{
    // If valid, this project would earn 6 000 $, well under its cost cap of 20 000 $, so the zeros
    // below come from the error alone.
    Project(TOrvPmeProjectType::pptVent, 60000, 40000)->ListErrors().Add(QStringLiteral("Débit absent"));
    Main.Execute();
    EXPECT_DOUBLE_EQ(Main.OthFinancialAid().GetDollarsBrut(), 0);
    EXPECT_DOUBLE_EQ(Main.TotFinancialAid().Dollars(), 0);
}

}  // namespace
