/*
 * Checks how computed modules become the support estimate: rows in two grids, totals in the study,
 * footers, and the rates on the test tab. Each test adds modules to the main project and runs
 * Execute before refreshing, because the grids and totals read computed results. Refrigeration
 * goes to the autonomous grid and ventilation to the other one. Form mode empties the grids but
 * still writes the study, while a null study leaves the document alone. The last test covers the
 * notice for low savings, which needs no project.
 */
#include "ui/shell/support_estimate.h"

#include "document/building/vocation.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/module_test_support.h"

namespace
{

// French number format groups thousands with a no-break space, so a plain space in the expected
// texts would not match.
const QString nbsp(QChar(0x00A0));

// The test library pays 0.10 $/kWh up to 50 % of the type-0 costs, from
// 1 000 $ and 10 000 kWh.
class SupportEstimateTest : public TModuleLibraryTest
{
protected:
    TOrvPmeCustomProject* Project(TOrvPmeProjectType TypeOf, const QString& Name, int Kwh, int Ref,
                                  double Costs)
    {
        TOrvPmeCustomProject* project = main.NewProject(TypeOf);
        project->SetName(Name);
        project->NewMeasure(QStringLiteral("M"), QStringLiteral("C"), Kwh, Ref)->SetCosts(Costs);
        // An autonomous module takes its costs by type, so they are also set as type 0; for the
        // others the measure's costs are enough.
        if (project->IsAutonomous())
            project->FinancialAid()->SetCostsByType(0, Costs);
        return project;
    }
    // Each call loads the document afresh, so a study returned by an earlier call must not be used
    // afterwards.
    TXMLEtudeContainer* Study()
    {
        document.LoadFromBytes("<Root><VocationItem><Etude/></VocationItem></Root>");
        return document.DocumentElementAs<TXMLVocationContainer>(u"Root")->ReferenceStudy();
    }

    TOrvPmeMainProject main;
    // The flag picks the kind of grid: false for autonomous modules, true for the others, whose
    // last column shows eligible costs instead of support.
    TOrvSupportGridModel autonomous{false};
    TOrvSupportGridModel others{true};
    TXMLDocument document;
};

TEST_F(SupportEstimateTest, EachModuleHasItsRowInItsGridInTheUsersFormat)
{
    Project(TOrvPmeProjectType::pptRefrigeration, "Entrepôt", 20000, 80000, 10000);  // 2 000 $
    Project(TOrvPmeProjectType::pptVent, "Ventilateurs", 30000, 0, 2000);
    main.Execute();
    RefreshFinancialAid(main, false, autonomous, others, nullptr);

    ASSERT_EQ(autonomous.rowCount(), 1);
    QStringList row;
    for (int c = 0; c < autonomous.columnCount(); ++c)
        row << autonomous.Cell(0, c);
    // 20000 kWh saved of 80000 is 25,0 %. The support is 20000 x 0.10 = 2000, below the limit of
    // 50 % of 10000, which is 5000.
    EXPECT_EQ(row, QStringList({"Entrepôt", main.Projects().GetItem(0)->Categ(), "Oui", "20" + nbsp + "000",
                                "80" + nbsp + "000", "25,0", "2" + nbsp + "000,00"}));

    ASSERT_EQ(others.rowCount(), 1);
    EXPECT_EQ(others.Cell(0, 0), "Ventilateurs");
    // With a reference of 0 the share is shown as zero rather than divided.
    EXPECT_EQ(others.Cell(0, 5), "0,0");                  // no reference consumption
    EXPECT_EQ(others.Cell(0, 6), "2" + nbsp + "000,00");  // the eligible costs
    EXPECT_EQ(others.headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), "Coûts admissibles ($)");
    EXPECT_EQ(autonomous.headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), "Appui financier ($)");
    EXPECT_FALSE(autonomous.flags(autonomous.index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(SupportEstimateTest, FormModeEmptiesTheGridsAndOnlyAWorkingFileGetsTheFigures)
{
    Project(TOrvPmeProjectType::pptRefrigeration, "R", 20000, 80000, 10000);
    Project(TOrvPmeProjectType::pptVent, "V", 30000, 60000, 2000);
    main.Execute();
    TXMLEtudeContainer* study = Study();
    RefreshFinancialAid(main, true, autonomous, others, study);
    EXPECT_EQ(autonomous.rowCount(), 0);
    EXPECT_EQ(others.rowCount(), 0);
    TOrvPmeOthersFinancialAid& other = main.OthFinancialAid();
    EXPECT_DOUBLE_EQ(study->Get_AidekWh()->ValueAsDouble(-1), other.DollarsFromKwh());
    // 30000 kWh x 0.10 gives 3000; the autonomous module's 20000 kWh are not part of this amount.
    EXPECT_DOUBLE_EQ(study->Get_AidekWh()->ValueAsDouble(-1), 3000);
    EXPECT_DOUBLE_EQ(study->Get_TotalCosts()->ValueAsDouble(-1), 1000);
    // The lower of the two amounts is kept: 3000 from the energy, 1000 from half of the 2000 in
    // costs.
    EXPECT_DOUBLE_EQ(study->Get_AideFinanciere2()->ValueAsDouble(-1), 1000);
    // Unlike the amounts above, the savings cover both grids: 20000 + 30000.
    EXPECT_DOUBLE_EQ(study->Get_NetEnergySavings()->ValueAsDouble(-1), 50000);
    EXPECT_DOUBLE_EQ(study->Get_AideFinanciere()->ValueAsDouble(-1), main.TotFinancialAid().Dollars());

    // A submission file: the grids refresh, the study is not written.
    TXMLEtudeContainer* untouched = Study();
    // The null study is what marks a submission file here; the grids still fill because form mode
    // is off.
    RefreshFinancialAid(main, false, autonomous, others, nullptr);
    EXPECT_EQ(autonomous.rowCount(), 1);
    EXPECT_EQ(untouched->FindChildNode(u"AideFinanciere"), nullptr);
}

TEST_F(SupportEstimateTest, WithoutModulesTheStudyKeepsTheAidOfItsCalculation)
{
    main.Execute();
    TXMLEtudeContainer* study = Study();
    study->Get_AideFinanciere()->Set_ValueDouble(1234);
    study->Get_NetEnergySavings()->Set_ValueDouble(50000);
    // A study is passed, but with no modules there is nothing to replace its figures with; writing
    // zeros would erase the support already calculated.
    RefreshFinancialAid(main, false, autonomous, others, study);
    EXPECT_DOUBLE_EQ(study->Get_AideFinanciere()->ValueAsDouble(-1), 1234);
    EXPECT_DOUBLE_EQ(study->Get_NetEnergySavings()->ValueAsDouble(-1), 50000);
    EXPECT_EQ(study->FindChildNode(u"AidekWh"), nullptr);
}

TEST_F(SupportEstimateTest, FootersShowTheTotalsOnlyWhileTheTabIsActive)
{
    Project(TOrvPmeProjectType::pptRefrigeration, "R", 20000, 80000, 10000);
    Project(TOrvPmeProjectType::pptVent, "V", 30000, 60000, 2000);
    main.Execute();
    // The arguments are the project, the grid (true for the others) and whether the tab is active.
    // The percentage cell stays blank, as shares cannot be added up.
    EXPECT_EQ(
        SupportGridFooter(&main, false, true),
        QStringList({"TOTAL:", "", "", "20" + nbsp + "000", "80" + nbsp + "000", "", "2" + nbsp + "000,00"}));
    // The last figure is the eligible costs of 2000, not the support, which would be 1000.
    EXPECT_EQ(
        SupportGridFooter(&main, true, true),
        QStringList({"TOTAL:", "", "", "30" + nbsp + "000", "60" + nbsp + "000", "", "2" + nbsp + "000,00"}));
    // An inactive tab and a missing project both give seven empty cells, one per column, so
    // callers can index the footer without checking.
    EXPECT_EQ(SupportGridFooter(&main, false, false), QStringList(7, QString()));
    EXPECT_EQ(SupportGridFooter(nullptr, false, true), QStringList(7, QString()));

    autonomous.SetFooter(SupportGridFooter(&main, false, true));
    autonomous.Fill(nullptr);
    EXPECT_EQ(autonomous.rowCount(), 1);  // the footer alone
    EXPECT_EQ(autonomous.Cell(0, 0), "TOTAL:");
    // A footer of empty cells takes its row away, so rowCount must not be read as the number of
    // modules.
    autonomous.SetFooter(SupportGridFooter(&main, false, false));
    EXPECT_EQ(autonomous.rowCount(), 0);
}

TEST_F(SupportEstimateTest, TheTestTabReadsAndWritesTheFirstModulesRates)
{
    // Distinct starting values show that a failed read leaves the caller's structure untouched.
    TOrvTestAid values{1, 2, 3};
    EXPECT_FALSE(ReadTestAid(main, values));
    EXPECT_FALSE(WriteTestAid(main, values));
    EXPECT_DOUBLE_EQ(values.Appui, 1);

    Project(TOrvPmeProjectType::pptRefrigeration, "R", 20000, 80000, 10000);
    // The structure holds percentages and the module holds ratios: 40 is stored as 0.4 for cost
    // type 0 and 10 as 0.1 for type 1. The rate per kWh is not converted.
    ASSERT_TRUE(WriteTestAid(main, {0.25, 40, 10}));
    const TOrvPmeCustomFinancialAid& aid = *main.Projects().GetItem(0)->FinancialAid();
    EXPECT_DOUBLE_EQ(aid.AidperKwh(), 0.25);
    EXPECT_DOUBLE_EQ(aid.GetCostsRatio(0), 0.4);
    EXPECT_DOUBLE_EQ(aid.GetCostsRatio(1), 0.1);
    ASSERT_TRUE(ReadTestAid(main, values));
    EXPECT_DOUBLE_EQ(values.Appui, 0.25);
    EXPECT_DOUBLE_EQ(values.PctRemplacement, 40);
    EXPECT_DOUBLE_EQ(values.PctNouvelleInstallation, 10);
}

TEST(LowSavingsNotice, ShowsForSomeSavingsBelowTheMinimumWithoutSupport)
{
    struct Case
    {
        bool formMode;
        double dollars;
        int kwh;
        bool shown;
    };
    // The cases sit on both sides of the limits: 24999 kWh shows the notice and 25000 does not, 1
    // does and 0 does not. Any support, or form mode, suppresses it.
    const Case cases[] = {
        {false, 0, 24999, true}, {false, 0, 1, true},      {false, 0, 25000, false},
        {false, 0, 0, false},    {false, 10, 5000, false}, {true, 0, 5000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LowSavingsNoticeShown(c.formMode, c.dollars, c.kwh), c.shown)
            << c.formMode << " " << c.dollars << " " << c.kwh;
}

}  // namespace
