/*
 * Checks how a project's support is worked out from its savings, its costs and the library's
 * limits, and when stored figures replace computed ones. Measures give the savings, and the amount
 * before the minimum is the lowest of the savings support, the cost support and the maximum; below
 * the minimum support nothing is paid. Locking the main project switches the base rule to the
 * figures read from its text, so these tests write or set that text, then call SetValues. The last
 * test covers a kind of project that sums its records instead.
 */
#include "models/modules/base/financial_aid.h"

#include "framework/base/orv_exception.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/memory_services.h"
#include "models/modules/base/module_test_support.h"
#include "models/modules/base/oth_financial_aid.h"
#include "support/stored_fields_round_trip.h"

#include <gtest/gtest.h>

namespace
{

// A refrigeration project (the base rule) with the test library's rates:
// 0.10 $/kWh, cost shares 50 % and 25 %, support from 1 000 $ to 100 000 $,
// savings from 10 000 kWh.
class FinancialAid : public TModuleLibraryTest
{
protected:
    // Main owns the project and the project owns its aid. The members are initialised in the order
    // of their declaration, so Main and Project must stay declared before Aid.
    FinancialAid()
        : Project(Main.NewProject(TOrvPmeProjectType::pptRefrigeration)),
          Aid(*Project->FinancialAid())
    {
    }

    // Each call adds a measure to those already there, so the savings and the reference
    // consumption both add up until the measures are cleared.
    void Save(int kwh, int reference = 100000)
    {
        Project->EEEmeasures().AddMeasure(QStringLiteral("M"), QStringLiteral("SRE0001"), kwh, reference);
    }

    TOrvPmeMainProject Main;
    TOrvPmeCustomProject* Project;
    TOrvPmeCustomFinancialAid& Aid;
};

TEST_F(FinancialAid, SavingsBelowTheMinimumPayNothing)
{
    Save(9999);
    EXPECT_FALSE(Aid.HaveMinimumKwh());
    EXPECT_DOUBLE_EQ(Aid.DollarsFromKwh(), 0);
    EXPECT_DOUBLE_EQ(Aid.Dollars(), 0);
    EXPECT_EQ(Aid.DollarsFromKwhString(),
              QStringLiteral("9\u00a0999 kWh  @ 0,10 $ / kWh  [ Minimum:10\u00a0000 kWh ] "));

    // One more kWh makes exactly 10,000, which is enough: the minimum itself is included. The
    // savings then give 10,000 × 0.10 = 1,000 $, plus the 50 $ bonus.
    Save(1);
    Aid.SetBonusDollars(50);
    EXPECT_DOUBLE_EQ(Aid.DollarsFromKwh(), 1050);
    EXPECT_EQ(Aid.DollarsFromKwhString(), QStringLiteral("10\u00a0000 kWh  @ 0,10 $ / kWh  + Bonus"));
}

TEST_F(FinancialAid, CostShareAndMaximumCapTheSupport)
{
    struct TCase
    {
        const char* Name;
        double Ratio0;
        double Ratio1;
        double Costs0;
        double Costs1;
        double Maximum;
        int Kwh;
        double Brut;
    };
    // A share of 0 for both types removes the cost limit and does not bring it to zero. With both
    // types, 0.5 × 2,000 + 0.25 × 4,000 = 2,000 $, below the 10,000 $ from savings. With 20,000
    // kWh the savings give 2,000 $ and win over a cost share of 50,000 $. The last case pays 1,000
    // $, equal to the minimum support, so that limit is included too.
    const TCase cases[] = {
        {"no cost share", 0, 0, 10000, 0, 0, 100000, 10000},
        {"half of 10 000 $", 0.5, 0, 10000, 0, 0, 100000, 5000},
        {"both cost types", 0.5, 0.25, 2000, 4000, 0, 100000, 2000},
        {"kWh below the cost share", 0.5, 0, 100000, 0, 0, 20000, 2000},
        {"maximum 0 leaves it uncapped", 0.5, 0, 10000, 0, 0, 100000, 5000},
        {"maximum 1 000", 0.5, 0, 10000, 0, 1000, 100000, 1000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this, the savings of the earlier cases would add to this one's.
        Project->EEEmeasures().Clear();
        Save(c.Kwh);
        Aid.SetCostsRatio(0, c.Ratio0);
        Aid.SetCostsRatio(1, c.Ratio1);
        Aid.SetCostsByType(0, c.Costs0);
        Aid.SetCostsByType(1, c.Costs1);
        Aid.SetAidMaximum(c.Maximum);
        EXPECT_DOUBLE_EQ(Aid.GetDollarsBrut(), c.Brut);
        EXPECT_DOUBLE_EQ(Aid.Dollars(), c.Brut);
    }
}

TEST_F(FinancialAid, SupportBelowTheMinimumSupportIsNotPaid)
{
    Save(10000);
    // The costs are 0 here, so a share above 0 would bring the support to 0 and hide the minimum
    // under test.
    Aid.SetCostsRatio(0, 0);
    Aid.SetCostsRatio(1, 0);
    Aid.SetAidperKwh(0.09);
    // 10,000 × 0.09 = 900 $ stays visible as the gross amount, while Dollars gives 0 because it is
    // under 1,000 $.
    EXPECT_DOUBLE_EQ(Aid.GetDollarsBrut(), 900);
    EXPECT_DOUBLE_EQ(Aid.Dollars(), 0);
    EXPECT_FALSE(Aid.GetIsValid());
    EXPECT_DOUBLE_EQ(Aid.StoredDollarsBrut(), 900);
    EXPECT_EQ(Aid.DollarsMinimumString(), QStringLiteral(" [ Minimum:1\u00a0000 $ ]"));
}

TEST_F(FinancialAid, AProjectWithErrorsGetsNothing)
{
    Save(50000);
    Project->ListErrors().Add(QStringLiteral("Zone sans évaporateur"));
    EXPECT_DOUBLE_EQ(Aid.GetDollarsBrut(), 0);
}

TEST_F(FinancialAid, RatiosAndCostTexts)
{
    Save(20000, 80000);
    Aid.SetCostsByType(0, 3000);
    EXPECT_DOUBLE_EQ(Aid.SavingsRatio(), 0.25);
    // Half of the 3,000 $ cost is 1,500 $, less than the 2,000 $ from savings, and it is divided
    // by the 20,000 kWh saved.
    EXPECT_DOUBLE_EQ(Aid.DollarPerKwh(), 1500.0 / 20000);
    EXPECT_EQ(Aid.DollarsFromCostsByTypeString(0), QStringLiteral("3\u00a0000 $   @ 50 %"));
    // With a cost share of type 1 the type-0 text alone says too little.
    EXPECT_EQ(Aid.GetDollarsFromCostsString(), QString());
    Aid.SetCostsRatio(1, 0);
    EXPECT_EQ(Aid.GetDollarsFromCostsString(), QStringLiteral("3\u00a0000 $   @ 50 %"));
    // Cost types are 0 and 1; readers and setters alike throw on another index.
    EXPECT_THROW(Aid.GetCostsByType(2), EOrvException);
    EXPECT_THROW(Aid.SetCostsRatio(-1, 0), EOrvException);

    // With no measure both divisors are 0, and the ratios give 0 instead of dividing.
    Project->EEEmeasures().Clear();
    EXPECT_DOUBLE_EQ(Aid.SavingsRatio(), 0);
    EXPECT_DOUBLE_EQ(Aid.DollarPerKwh(), 0);
}

TEST_F(FinancialAid, LockedFiguresAreTheStoredOnes)
{
    Save(20000);
    Aid.SetCostsByType(0, 10000);
    // The order matters: GetValues writes the current figures into the project's text, the lock is
    // set, and SetValues reads them back as the stored ones. The changes made after that must have
    // no effect while locked.
    Project->GetValues();
    Main.SetLocked(true);
    Aid.SetValues();
    Save(50000);
    Aid.SetCostsByType(0, 99999);
    EXPECT_EQ(Aid.GetTotalKwhSavings(), 20000);
    EXPECT_EQ(Aid.GetReferenceConsumption(), 100000);
    EXPECT_DOUBLE_EQ(Aid.DollarsFromKwh(), 2000);
    EXPECT_DOUBLE_EQ(Aid.GetDollarsFromCostsByType(0), 5000);
    // The lower of 2,000 $ from savings and 5,000 $ from costs, both as stored.
    EXPECT_DOUBLE_EQ(Aid.GetDollarsBrut(), 2000);

    Main.SetLocked(false);
    // The second measure was recorded all along: 20,000 + 50,000 kWh count once the lock is off,
    // and 70,000 × 0.10 = 7,000 $.
    EXPECT_EQ(Aid.GetTotalKwhSavings(), 70000);
    EXPECT_DOUBLE_EQ(Aid.GetDollarsBrut(), 7000);
}

TEST_F(FinancialAid, ALockedDocumentKeepsItsStoredLimitsWhenItsProjectsAreCreated)
{
    // The library's minimum support is 1 000 $; the document was stored with 5 $.
    const struct
    {
        const char* Name;
        const char* Lock;
        double Minimum;
        double Dollars;
        double Total;
    } cases[] = {
        {"locked: the stored figures", "1", 5, 777, 777},
        {"unlocked: the library's limits and computed figures", "0", 1000, 0, 0},
    };
    for (const auto& c : cases) {
        TOrvPmeMainProject main;
        // The text has no measures, so computed support is 0, and its 777 $ is under the library's
        // minimum of 1,000 $. Only a run that keeps the stored figures can give 777.
        const QString project = QStringLiteral(
            "[PROJ]\nTYPE=RFG\nID=R1\n[FINAID]\nAFIN=777\nAFKWH=777\nAFMIN=5\nKWHMIN=1\nDPKWH=0.5\n");
        TOrvPmeMemoryModuleRecord record(project);
        IOrvPmeModuleRecord* records[] = {&record};
        main.LoadDocument(QStringLiteral("[PROJ]\nLOCK=%1\nNBPRJ=1\n[TOTFINAID]\nAFIN=777\nAFMIN=5\n")
                              .arg(QLatin1String(c.Lock)),
                          records);
        // The projects are looked at only after Execute, for their creation must not overwrite the
        // stored limits with the library's.
        main.Execute();
        ASSERT_EQ(main.Projects().Count(), 1) << c.Name;
        TOrvPmeCustomFinancialAid& aid = *main.Projects().GetItem(0)->FinancialAid();
        EXPECT_DOUBLE_EQ(aid.AidMinimum(), c.Minimum) << c.Name;
        EXPECT_DOUBLE_EQ(aid.Dollars(), c.Dollars) << c.Name;
        EXPECT_DOUBLE_EQ(main.TotFinancialAid().AidMinimum(), c.Minimum) << c.Name;
        EXPECT_DOUBLE_EQ(main.TotFinancialAid().Dollars(), c.Total) << c.Name;
    }
}

TEST_F(FinancialAid, OlderSingleKeysReadIntoCostTypeZero)
{
    // Locked, so that the amounts come from the text and are not computed again.
    Main.SetLocked(true);
    // Keys without a digit stand for cost type 0, while COST1 already names its type.
    Project->Values().SetText(QStringLiteral("[FINAID]\nCOST=8000\nCRAT=0.4\nAFCST=3200\nCOST1=10\n"));
    Aid.SetValues();
    EXPECT_DOUBLE_EQ(Aid.GetCostsByType(0), 8000);
    EXPECT_DOUBLE_EQ(Aid.GetCostsRatio(0), 0.4);
    EXPECT_DOUBLE_EQ(Aid.GetDollarsFromCostsByType(0), 3200);
    EXPECT_DOUBLE_EQ(Aid.GetCostsByType(1), 10);

    Project->Values().SetText(QStringLiteral("[FINAID]\nCOST0=7000\nCRAT0=0.3\nAFCST0=2100\n"));
    Aid.SetValues();
    EXPECT_DOUBLE_EQ(Aid.GetCostsByType(0), 7000);
    EXPECT_DOUBLE_EQ(Aid.GetCostsRatio(0), 0.3);
    EXPECT_DOUBLE_EQ(Aid.GetDollarsFromCostsByType(0), 2100);

    // The current key wins over an older one beside it.
    Project->Values().SetText(QStringLiteral("[FINAID]\nCOST=8000\nCOST0=7000\n"));
    Aid.SetValues();
    EXPECT_DOUBLE_EQ(Aid.GetCostsByType(0), 7000);
}

TEST(FinancialAidFields, EveryStoredFigureComesBack)
{
    TOrvPmeCustomFinancialAid source(nullptr, nullptr, QStringLiteral("FinancialAid"));
    TOrvPmeCustomFinancialAid fresh(nullptr, nullptr, QStringLiteral("FinancialAid"));
    // The list of stored fields drives the comparison, so a field added to it is checked here
    // without a change to the test.
    test_support::ExpectFieldsRoundTrip(TOrvPmeCustomFinancialAid::StoredFields(), source, fresh);
}

TEST_F(FinancialAid, AnIncompleteLibraryPaysNothing)
{
    PmeLibrary().InitLibText(QStringLiteral("{==MAIN.varlib==}\n[==V.FINAID==]\nAFKWH=0.10\nAFRAT=50\n"));
    // The project was created under the earlier library text and has to be initialised again to
    // take up this one.
    Project->Initialize();
    Save(50000);
    Aid.SetCostsByType(0, 100000);
    // Missing values read as 0, never as -1 ...
    EXPECT_EQ(Aid.KwhMinimum(), 0);
    EXPECT_DOUBLE_EQ(Aid.AidMaximum(), 0);
    // ... and nothing is paid on rates the library does not give.
    EXPECT_DOUBLE_EQ(Aid.GetDollarsBrut(), 0);
}

TEST_F(FinancialAid, OtherKindsSumAllTheirRecordsWhateverTheLock)
{
    TOrvPmeCustomProject* ventilation = Main.NewProject(TOrvPmeProjectType::pptVent);
    TOrvPmeCustomFinancialAid& aid = *ventilation->FinancialAid();
    ventilation->NewMeasure(QStringLiteral("A"), QStringLiteral("V1"), 10000, 30000)->SetCosts(1000);
    TOrvPmeEEEmeasure* second = ventilation->NewMeasure(QStringLiteral("B"), QStringLiteral("V2"), 5000, 20000);
    second->SetCosts(500);
    // The disabled record still counts in the totals below: 10,000 + 5,000 kWh and 1,000 + 500 $.
    second->SetEnabled(false);
    // For this kind of project the lock freezes nothing: the totals are still summed from the
    // records.
    Main.SetLocked(true);
    EXPECT_EQ(aid.GetTotalKwhSavings(), 15000);
    EXPECT_EQ(aid.GetReferenceConsumption(), 50000);
    EXPECT_DOUBLE_EQ(aid.GetCostsByType(0), 1500);
    // Counted once: type 1 holds none of them.
    EXPECT_DOUBLE_EQ(aid.GetCostsByType(1), 0);
    EXPECT_DOUBLE_EQ(aid.Costs(), 1500);
}

}  // namespace
