/*
 * Tests the results parts that a project makes for a building: hourly reports, their analysis
 * file, influence results and estimated demand. Each part must point back to its building, and
 * report requests given to the building must show in its answers. Estimated demand must also
 * survive being written with the run information by one building and loaded by another.
 */
#include "framework/base/string_list.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/support/model_doubles.h"
#include "simulation/project/estimated_demand.h"
#include "simulation/project/hourly_report_analysis_file.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/influence_results.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// A building of a project, whose results parts the project makes.
class BuildingResultsParts : public testing::Test
{
protected:
    BuildingResultsParts()
    {
        calculation.ResultsFolder = folder.path() + u'/';
        calculation.ModifFolder = folder.path() + QStringLiteral("/f");
        building.SetRefNo(1);
        rule.DoEstDemand = true;
    }
    // The cast to a reference throws if the part is of another class, so a wrong part ends the
    // test at once.
    static TOrvEstimatedDemand& Demand(const TOrvCustomBuilding& Building)
    {
        return dynamic_cast<TOrvEstimatedDemand&>(*Building.EstimatedDemand());
    }

    // Members are destroyed in reverse order. Reset comes first so that it acts last, after the
    // building and project are gone, and the building comes last because it holds pointers to the
    // project, rule and calculation.
    test_support::TResetAtExit Reset{"simulation input files", "simulation variable files"};
    QTemporaryDir folder;
    TOrvProject project;
    TFakeRule rule{1};
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    TStubBuilding building{&project, &rule, &calculation};
};

TEST_F(BuildingResultsParts, EachPartBelongsToItsBuilding)
{
    const auto* reports = dynamic_cast<TOrvHourlyReports*>(building.HourlyReports());
    const auto* analysis = dynamic_cast<TOrvHourlyReportAnalysisFile*>(building.HrSimAnalysis());
    const auto* influence = dynamic_cast<TOrvInfluenceResults*>(building.InfluenceResults());
    ASSERT_NE(reports, nullptr);
    ASSERT_NE(analysis, nullptr);
    ASSERT_NE(influence, nullptr);
    EXPECT_EQ(reports->Building(), &building);
    EXPECT_EQ(Demand(building).Building(), &building);
    EXPECT_EQ(analysis->Building(), &building);
    EXPECT_EQ(influence->Building(), &building);
    // The hourly reports' files and statistics follow the building's file
    // and the project's billing dates.
    EXPECT_EQ(reports->GetResultsFilename(0), building.GetFileName() + QStringLiteral("hr.xls"));
    EXPECT_EQ(reports->BillingDates(), &project.BillingDates());
    EXPECT_EQ(reports->NbTitles(), building.GetNbOfTitlesHourlyReports());
}

TEST_F(BuildingResultsParts, TheBuildingsRequestsReachItsHourlyReports)
{
    TStringList list;
    list.Add(QStringLiteral("L\tBLDG\t1,2"));
    list.Add(QStringLiteral("P\tBLDG\t3"));
    building.SetHourlyReports(list);
    EXPECT_TRUE(building.DoHourlyReport(TOrvDoe2SectionType::dstLOADS));
    EXPECT_FALSE(building.DoHourlyReport(TOrvDoe2SectionType::dstPLANT));  // no plant to report on
    // The plant request was already in the list; it only takes effect once the building needs a
    // plant, with no second SetHourlyReports. Economics was never requested and stays false.
    building.SetNeedPlant(true);
    EXPECT_TRUE(building.DoHourlyReport(TOrvDoe2SectionType::dstPLANT));
    EXPECT_FALSE(building.DoHourlyReport(TOrvDoe2SectionType::dstECONOMICS));
}

TEST_F(BuildingResultsParts, TheRunInformationCarriesTheEstimatedDemandBack)
{
    TStringList given;
    given.SetText(QStringLiteral("BPPOK=1\nBPP7511=81.25\n"));
    Demand(building).LoadResults(given);
    building.ExecuteInfo();

    // The second building shares the calculation, and so its folders, as well as the reference
    // number. That lets it load what the first one wrote.
    TStubBuilding reloaded{&project, &rule, &calculation};
    reloaded.SetRefNo(1);
    reloaded.LoadInfo();
    EXPECT_TRUE(Demand(reloaded).HaveResults());
    // The entry BPP7511 comes back as marker (2, 11).
    EXPECT_DOUBLE_EQ(Demand(reloaded).GetStatisticalMarker(2, 11), 81.25);

    // A rule that asks for no estimated demand writes none.
    rule.DoEstDemand = false;
    building.ExecuteInfo();
    // The reloaded building still holds the results of its first load, so LoadInfo must drop them
    // when the information no longer carries any.
    reloaded.LoadInfo();
    EXPECT_FALSE(Demand(reloaded).HaveResults());
}

}  // namespace
