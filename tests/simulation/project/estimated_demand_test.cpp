/*
 * Checks how a month's simulated electric peak becomes a percentile of a demand model read from
 * variable lines, and how results are saved and loaded. The model lives in process-wide variable
 * files, so it has to be loaded before Execute reads it. With an average of 100 the linear model
 * makes a peak of 75 sit at percentile 75.
 */
#include "simulation/project/estimated_demand.h"

#include "framework/base/string_list.h"
#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/support/model_doubles.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// An average electric demand of Average kW every month and the peaks given.
class TDemandBuilding : public TStubBuilding
{
public:
    using TStubBuilding::TStubBuilding;

    double GetMonthlyConsumption(int Energy, int Month) const override
    {
        // January at 100 kW gives 100 * 24 * 31 = 74400, so dividing by the month's hours returns
        // the same average for each month. The Month < 12 test runs first and keeps at() in range.
        return Energy == 1 && Month < 12 ? Average * 24 * kDays.at(size_t(Month)) : 0;
    }
    double GetMonthlyDemand(int Energy, int Month) const override
    {
        return Energy == 1 ? Peaks.at(size_t(Month)) : 0;
    }

    double Average = 100;
    std::array<double, 12> Peaks{};
};

// The model of vocation model 3 whose peak at percentile x is x when the
// average demand is 100 kW (row 0 = 0.01 x, the other rows 0).
constexpr const char* kLinearModel = "BPP_IDXV=3\nBPP_NBC=4|2\nBPP_b13=0|0.01\nBPP_b23=0|0\n"
                                     "BPP_b33=0|0\nBPP_b43=0|0\n";

class EstimatedDemand : public testing::Test
{
protected:
    void Variables(const char* Lines)
    {
        // Freed first, so that a second call within one test replaces the earlier model.
        FreeGlobalVarFiles();
        VarLibrary().loadLib(TextLines(QByteArray("[==V.BUILDING==]\n") + Lines));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
    }

    test_support::TResetAtExit Reset{"simulation input files", "simulation variable files"};
    TFakeProject project;
    TDemandBuilding building{&project};
    TOrvEstimatedDemand demand{&building, nullptr};
};

TEST_F(EstimatedDemand, TheSimulatedPeakIsPlacedAmongTheModelsPercentiles)
{
    Variables(kLinearModel);
    // 150 lies above the model's top of 100 and -5 below its bottom of 0, so both are held at the
    // ends.
    building.Peaks = {50, 75, 150, -5, 12.5, 99.95};
    demand.Execute();
    ASSERT_TRUE(demand.HaveResults());
    const double expected[] = {50, 75, 100, 0, 12.5, 100};
    for (int m = 0; m < 6; ++m)
        EXPECT_NEAR(demand.GetPercentile(m), expected[m], 0.1) << m;
    for (int k = 0; k < 3; ++k)
        EXPECT_DOUBLE_EQ(demand.GetStatisticalMarker(k, 0), 25.0 * (k + 1)) << k;
}

TEST_F(EstimatedDemand, AMonthWithoutConsumptionHasAModelOfZero)
{
    Variables(kLinearModel);
    building.Average = 0;
    building.Peaks = {-1, 1, 0};
    demand.Execute();
    EXPECT_DOUBLE_EQ(demand.GetPercentile(0), 0);
    EXPECT_DOUBLE_EQ(demand.GetPercentile(1), 100);
    EXPECT_DOUBLE_EQ(demand.GetPercentile(2), 50);  // the search stops at its first point
    EXPECT_DOUBLE_EQ(demand.GetStatisticalMarker(2, 0), 0);
}

TEST_F(EstimatedDemand, WithoutAModelTheLastResultsStay)
{
    Variables(kLinearModel);
    building.Peaks.fill(50);
    demand.Execute();
    // The peaks change after the good run: a percentile still at 50 shows that the old result was
    // kept, not computed anew.
    building.Peaks.fill(75);
    for (const char* variables : {"BPP_IDXV=-1\n", "BPP_IDXV=3\nBPP_NBC=3|2\nBPP_b13=0|0.01\n"}) {
        Variables(variables);
        demand.Execute();
        EXPECT_FALSE(demand.HaveResults()) << variables;
        EXPECT_NEAR(demand.GetPercentile(3), 50, 0.1) << variables;
        EXPECT_DOUBLE_EQ(demand.GetStatisticalMarker(1, 3), 50) << variables;
    }
}

TEST_F(EstimatedDemand, TheRunInformationKeepsTheMarkersNotThePercentiles)
{
    Variables(kLinearModel);
    building.Peaks.fill(75);
    demand.Execute();
    TStringList lines;
    demand.SaveResults(lines);
    // One flag line, then 3 markers for 12 months. A key joins the percentile and the month
    // counted from 0, so BPP7511 is percentile 75 of month 11.
    ASSERT_EQ(lines.Count(), 1 + 36);
    EXPECT_EQ(lines[0], QStringLiteral("BPPOK=1"));
    EXPECT_EQ(lines[1], QStringLiteral("BPP250=25.00"));
    EXPECT_EQ(lines[36], QStringLiteral("BPP7511=75.00"));

    TOrvEstimatedDemand reloaded{&building, nullptr};
    reloaded.LoadResults(lines);
    EXPECT_TRUE(reloaded.HaveResults());
    EXPECT_DOUBLE_EQ(reloaded.GetStatisticalMarker(2, 11), 75);
    EXPECT_DOUBLE_EQ(reloaded.GetPercentile(11), 0);
    TStringList unreadable;
    // Marker 1 of month 0 was 50 after the first load; unreadable text replaces it with 0 instead
    // of leaving it.
    unreadable.SetText(QStringLiteral("BPPOK=yes\nBPP500=x\n"));
    reloaded.LoadResults(unreadable);
    EXPECT_FALSE(reloaded.HaveResults());
    EXPECT_DOUBLE_EQ(reloaded.GetStatisticalMarker(1, 0), 0);
}

}  // namespace
