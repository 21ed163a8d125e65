/*
 * Checks what StoreCalculationResults and StoreGeometrySummary write into the document. A test
 * makes a project whose buildings answer with round formulas, loads a document of two
 * descriptions, stores the results and reads the elements back. In a programme run, description 0
 * takes the reference building, description 1 the proposed one, and the second proposed one goes
 * to the Velta record. Consumptions must be set and the aid computed before storing, which
 * ProgrammeProject does. The formulas encode the energy with the month or end use, so an expected
 * number also tells where it came from.
 */
#include "results_fixture.h"

#include "document/programme/energy_history.h"
#include "document/programme/financial_aid_details.h"
#include "document/programme/project_record.h"
#include "document/programme/simulated_building_record.h"
#include "document/programme/utility_record.h"
#include "simulation/engines/builder/custom_weather.h"
#include "simulation/engines/builder/results_storage.h"

namespace
{

using namespace results_test;
using enum TOrvRuleType;

double ValueOf(TXMLElementVokelle* Element)
{
    return Element->Get_ValueDouble();
}

// Looks for the child tag itself, which lets a test tell a written zero from an element that holds
// no figure.
bool Has(TXMLNode* Node, QStringView Tag)
{
    return Node->FindChildNode(Tag) != nullptr;
}

class ResultsStorage : public ResultsTest
{
protected:
    // By default the reference has three CVC items and the proposed building two. The system
    // counts therefore differ, 2 and 1 once the template is left out, and a mix-up of the two
    // descriptions would show.
    TXMLVocationContainer& Root(const QString& ReferenceExtra = Systems(2), const QString& RootExtra = {})
    {
        return Load(TwoDescriptions(ReferenceExtra, Systems(1), RootExtra));
    }
    TXMLEtudeContainer& Study(TXMLVocationContainer& Root, int Description)
    {
        return *Root.VocationItem().GetItem(Description)->Get_Etude();
    }
    // The Velta record hangs from the project node and not from a description, so there is one for
    // the whole document.
    TXMLVeltaProject& Velta(TXMLVocationContainer& Root)
    {
        return *TXMLNode::As<TXMLProject>(Root.Get_Project())->Get_Velta();
    }
    // Reference 100,000 kWh of electricity, second proposed 94,000,
    // proposed `Proposed`, each building with one space of 1,000 ft².
    std::unique_ptr<TOrvProject> ProgrammeProject(double Proposed, TOrvRuleTypes Rules = {rtGistol2})
    {
        // Rules has to contain rtGistol2, because Programme dereferences that rule and all three
        // buildings come from it.
        std::unique_ptr<TOrvProject> project = NewProject(Rules);
        TOrvGistol2Rule& rule = Programme(*project);
        SetElectricity(rule.Breference(), 100000);
        SetElectricity(rule.Bproposed2(), 94000);
        // Proposed decides the eligibility: 88000 saves 12,000 kWh and passes, while 99950 saves
        // 50 and stays under the programme's minimum of 100.
        SetElectricity(rule.Bproposed(), Proposed);
        for (TOrvCustomBuilding* building : {rule.Breference(), rule.Bproposed(), rule.Bproposed2()}) {
            // The space gives each building an area to divide by. RunOK is set by hand because
            // ExecuteLoads does nothing in these buildings.
            AddSpace(*building, QStringLiteral("Z1"), 1000, 0, 0);
            building->SetRunOK(true);
        }
        // Has to come after the consumptions, since the savings and the aid follow from them. The
        // tests read the rule's eligibility and amounts straight afterwards.
        rule.ComputeFinancialAid();
        return project;
    }
};

TEST_F(ResultsStorage, AnEligibleProgrammeRunWritesConsumptionsSavingsAidAndTiers)
{
    std::unique_ptr<TOrvProject> project = ProgrammeProject(88000);
    TOrvGistol2Rule& rule = Programme(*project);
    TXMLVocationContainer& root = Root();
    // Guards the premise: if the programme's figures changed and the run were no longer eligible,
    // the aid checks below would lose their meaning.
    ASSERT_TRUE(rule.GetIsEligible());

    EXPECT_TRUE(StoreCalculationResults(*project, root, TOrvCalculationType::ctDOE2));

    TXMLEtudeContainer& A = Study(root, 0);
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_EnergyForecastElectricity()), 100000);
    EXPECT_DOUBLE_EQ(ValueOf(Study(root, 1).Get_EnergyForecastElectricity()), 88000);
    EXPECT_DOUBLE_EQ(ValueOf(Velta(root).Get_ProposedBuildingBInfo()->Get_EnergyForecastElectricity()),
                     94000);
    // Savings are the reference less the proposed building: 100000 - 88000 = 12000, or 12 % of the
    // reference. The 94,000 of the second proposed building plays no part.
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_GeneratedNetElectricSaving()), 12000);
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_NetEnergySavings()), 12000);
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_NetEnergySavingsPct()), 12);
    EXPECT_TRUE(Velta(root).Get_IsEligible()->Get_ValueBoolean());
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_AidekWh()), rule.GetTotalFinancialAid());
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_AideFinanciere()), rule.GetTotalFinancialAid());
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_FinancialAidBaseOnSurveyCost()), rule.GetStudyFinancialAid());
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_TotalFinancialAid()), rule.GetFullFinancialAid());
    // The comparisons with the rule would also hold if both sides were 0; this one rules that out.
    EXPECT_GT(ValueOf(A.Get_AidekWh()), 0);

    auto* details = TXMLNode::As<TXMLFinancialAidDetails>(A.Get_FinancialAidDetails());
    // Two groups of three slices, as many as the programme's lists such as 0|10|20 have entries.
    // The last index of GetFinancialDetail picks the low bound, the high bound, the savings and
    // the rate, in that order.
    for (int group = 0; group < 2; ++group)
        for (int slice = 0; slice < 3; ++slice) {
            TXMLFinancialAidSlice& tier =
                *details->Get_Item(group)->Get_FinancialAidSlices()->Get_Item(slice);
            EXPECT_DOUBLE_EQ(ValueOf(tier.Get_FinancialAid()), rule.GetFinancialValue(group, slice));
            EXPECT_DOUBLE_EQ(ValueOf(tier.Get_LowPct()), rule.GetFinancialDetail(group, slice, 0));
            EXPECT_DOUBLE_EQ(ValueOf(tier.Get_HighPct()), rule.GetFinancialDetail(group, slice, 1));
            EXPECT_DOUBLE_EQ(ValueOf(tier.Get_Savings()), rule.GetFinancialDetail(group, slice, 2));
            EXPECT_DOUBLE_EQ(ValueOf(tier.Get_Rate()), rule.GetFinancialDetail(group, slice, 3));
        }
    // Level 1 of the first share: 2,000 kWh at 20 cents.
    EXPECT_DOUBLE_EQ(ValueOf(details->Get_Item(0)->Get_FinancialAidSlices()->Get_Item(1)->Get_Savings()),
                     1000);

    TXMLVocation& reference = *root.VocationItem().GetItem(0);
    EXPECT_TRUE(reference.Get_SimOk());
    EXPECT_TRUE(root.VocationItem().GetItem(1)->Get_SimOk());
    EXPECT_TRUE(reference.Get_CanGenerateMeasures());
    // Two systems besides the template.
    EXPECT_DOUBLE_EQ(reference.Get_VocationSummary()->Get_HVACNumber()->Get_Value1(), 2);
    EXPECT_DOUBLE_EQ(root.VocationItem().GetItem(1)->Get_VocationSummary()->Get_HVACNumber()->Get_Value1(),
                     1);
    // 100,000 kWh over 1,000 ft² gives 100, and 1.25 is what GetFlowToAreaRatio returns.
    EXPECT_DOUBLE_EQ(reference.Get_VocationSummary()->Get_SpecificConsumption()->Get_Value1(), 100);
    EXPECT_DOUBLE_EQ(reference.Get_VocationSummary()->Get_SpecificAirFlow()->Get_Value1(), 1.25);
    // January of the reference building, electricity: 1,001 kWh at 11 kW.
    TXMLSourceUsage& january = *reference.Get_MonthlyUsage()->Get_JanuaryUsage()->Get_ElectricityUsage();
    // Electricity is energy 1 and the months count from 0, so the formulas give 1000 * 1 + 0 and
    // 10 * 1 + 0.
    EXPECT_DOUBLE_EQ(ValueOf(january.Get_Consumption()), 1000);
    EXPECT_DOUBLE_EQ(ValueOf(january.Get_Demand()), 10);
    // The use factor compares the consumption with the demand held through every hour of the
    // month: 1000 / (10 * 24 * 31) is about 0.134, stored as 13.4 %.
    EXPECT_NEAR(ValueOf(january.Get_UseFactor()), 1000.0 / (10 * 24 * 31) * 100, 1e-9);
}

TEST_F(ResultsStorage, ANonEligibleProgrammeGrantsNoAidButKeepsItsTiers)
{
    std::unique_ptr<TOrvProject> project = ProgrammeProject(99950);
    TOrvGistol2Rule& rule = Programme(*project);
    TXMLVocationContainer& root = Root();
    ASSERT_FALSE(rule.GetIsEligible());

    StoreCalculationResults(*project, root, TOrvCalculationType::ctDOE2);

    TXMLEtudeContainer& A = Study(root, 0);
    // The four amounts must be present and 0, not left out, so the tag is tested as well as the
    // value.
    for (TXMLElementVokelle* aid : {A.Get_AidekWh(), A.Get_AideFinanciere(),
                                    A.Get_FinancialAidBaseOnSurveyCost(), A.Get_TotalFinancialAid()})
        EXPECT_TRUE(Has(aid, u"ValueDouble") && ValueOf(aid) == 0);
    EXPECT_FALSE(Velta(root).Get_IsEligible()->Get_ValueBoolean());
    auto* details = TXMLNode::As<TXMLFinancialAidDetails>(A.Get_FinancialAidDetails());
    TXMLFinancialAidSlice& tier = *details->Get_Item(1)->Get_FinancialAidSlices()->Get_Item(2);
    EXPECT_TRUE(Has(&tier, u"HighPct"));
    EXPECT_DOUBLE_EQ(ValueOf(tier.Get_HighPct()), rule.GetFinancialDetail(1, 2, 1));
}

TEST_F(ResultsStorage, TheYearRowHasNoDemandStatisticsNorUseFactor)
{
    std::unique_ptr<TOrvProject> project = ProgrammeProject(88000);
    TXMLVocationContainer& root = Root();
    StoreCalculationResults(*project, root, TOrvCalculationType::ctDOE2);

    TXMLMonthlyUsageContainer& usages = *root.VocationItem().GetItem(0)->Get_MonthlyUsage();
    TXMLSourceUsage& year = *usages.Get_TotalUsage()->Get_ElectricityUsage();
    for (QStringView tag : {u"DemandPercentile", u"DemandStaticMarker25", u"DemandStaticMarker50",
                            u"DemandStaticMarker75", u"UseFactor"})
        EXPECT_FALSE(Has(&year, tag)) << tag.toString().toStdString();
    // The year is read as month 12: 1000 * 1 + 12 = 1012 for the consumption and 10 * 1 + 12 = 22
    // for the demand.
    EXPECT_DOUBLE_EQ(ValueOf(year.Get_Consumption()), 1012);
    EXPECT_DOUBLE_EQ(ValueOf(year.Get_kVADemand()), 22);
    // A month does carry the percentile, so its absence above is particular to the year row.
    EXPECT_TRUE(Has(usages.Get_DecemberUsage()->Get_ElectricityUsage(), u"DemandPercentile"));
    // End uses by kind: area lights (1) of December, and the fuels' own rows.
    EXPECT_DOUBLE_EQ(ValueOf(usages.Get_DecemberUsage()->Get_FuelUsage()->Get_CatAreaLights()), 100111);
    // Electric end uses are 100 u + m and December is month 11, so 1811 is end use 18. March is
    // month 2: 3002 comes from energy 3, and the demand of 42 from energy 4, as 10 * 4 + 2.
    EXPECT_DOUBLE_EQ(ValueOf(usages.Get_DecemberUsage()->Get_ElectricityUsage()->Get_CatTotal()), 1811);
    EXPECT_DOUBLE_EQ(ValueOf(usages.Get_MarchUsage()->Get_PropaneUsage()->Get_kWhConsumption()), 3002);
    EXPECT_DOUBLE_EQ(ValueOf(usages.Get_MarchUsage()->Get_MazoutUsage()->Get_Demand()), 42);
    TXMLEnergyEndUsageContainer& endUses = *root.VocationItem().GetItem(1)->Get_EnergyEndUsage();
    // These come from GetEnergyEndUse, which takes no month: 1000 * 3 + 16 for end use 16 of
    // energy 3, and 1000 * 4 + 17 for end use 17 of energy 4.
    EXPECT_DOUBLE_EQ(ValueOf(endUses.Get_Propane()->Get_CatCooking()), 3016);
    EXPECT_DOUBLE_EQ(ValueOf(endUses.Get_MazoutOil()->Get_CatOther()), 4017);
}

TEST_F(ResultsStorage, ASimulationServiceRunAloneWritesOnlyTheReferenceSummary)
{
    std::unique_ptr<TOrvProject> project = NewProject({rtDovra});
    // The building is the rule's proposed one, yet its summary goes to description 0, and
    // description 1 must be left without any.
    TOrvCustomBuilding& building = *TOrvRules(*project->Calculations().GetItem(0)).Dovra()->Bproposed();
    SetElectricity(&building, 50000);
    AddSpace(building, QStringLiteral("Z1"), 500, 100, 20);
    TXMLVocationContainer& root = Root(Systems(0));

    EXPECT_TRUE(StoreCalculationResults(*project, root, TOrvCalculationType::ctDOE2));

    TXMLVocation& reference = *root.VocationItem().GetItem(0);
    EXPECT_FALSE(Has(reference.Get_Etude(), u"EnergyForecastElectricity"));
    EXPECT_FALSE(Has(&reference, u"SimOk"));
    EXPECT_FALSE(Has(root.VocationItem().GetItem(1), u"VocationSummary"));
    TXMLVocationSummary& summary = *reference.Get_VocationSummary();
    EXPECT_DOUBLE_EQ(summary.Get_FloorArea()->Get_Value1(), 500);
    // 50,000 kWh over 500 ft².
    EXPECT_DOUBLE_EQ(summary.Get_SpecificConsumption()->Get_Value1(), 100);
    // One CVC item, the template: no system.
    EXPECT_DOUBLE_EQ(summary.Get_HVACNumber()->Get_Value1(), 0);
}

TEST_F(ResultsStorage, AFailedRunAnotherEngineOrARunOfDoe22WriteNothingOfTheStudy)
{
    struct Case
    {
        TOrvCalculationType Engine;
        bool RunOK;
    };
    // The first row has the right engine but a failed run; the other two ran well on engines for
    // which nothing of the study is stored. A good run is therefore not enough by itself.
    for (const Case c : {Case{TOrvCalculationType::ctDOE2, false}, Case{TOrvCalculationType::ctDOE22, true},
                         Case{TOrvCalculationType::ctEPlus, true}}) {
        std::unique_ptr<TOrvProject> project = NewProject({rtGistol2}, c.Engine);
        project->Calculations().GetItem(0)->SetRunOK(c.RunOK);
        TXMLVocationContainer& root = Root();
        EXPECT_FALSE(StoreCalculationResults(*project, root, c.Engine));
        for (int d = 0; d < 2; ++d) {
            TXMLVocation& description = *root.VocationItem().GetItem(d);
            // SimOk has to be absent and not false: a refused store leaves no mark on either
            // description.
            for (QStringView tag : {u"Etude", u"VocationSummary", u"MonthlyUsage", u"SimOk"})
                EXPECT_FALSE(Has(&description, tag)) << tag.toString().toStdString();
        }
    }
}

TEST_F(ResultsStorage, AnEnergyPlusServiceRunFillsTheSimulatedBuildingRecord)
{
    std::unique_ptr<TOrvProject> project = NewProject({rtDovra}, TOrvCalculationType::ctEPlus);
    TXMLVocationContainer& root = Root();

    // The result is false although the record below is filled, so a caller must not take false to
    // mean that the document is unchanged.
    EXPECT_FALSE(StoreCalculationResults(*project, root, TOrvCalculationType::ctEPlus));

    TXMLDovraProject& record = SimulatedBuildingRecord(root);
    // February is month 1, hence 1000 * 1 + 1. The gas figure below is energy 2 with end use 6.
    EXPECT_DOUBLE_EQ(
        ValueOf(record.Get_MonthlyData()->Get_FebruaryUsage()->Get_ElectricityUsage()->Get_Consumption()),
        1001);
    EXPECT_DOUBLE_EQ(ValueOf(record.Get_EnergyEndUsage()->Get_NaturalGas()->Get_CatSpaceHeat()), 2006);
    EXPECT_FALSE(Has(root.VocationItem().GetItem(0), u"VocationSummary"));
}

TEST_F(ResultsStorage, TheGeometrySummaryCountsOnlyTheSidesThatHaveWalls)
{
    TOrvProject project(TOrvProjectType::ptExistingBuilding, TOrvCalculationTypes(1u << 1),
                        TOrvRuleTypes{rtDovra}.Bits());
    TOrvCustomBuilding& building = *TOrvRules(*project.Calculations().GetItem(0)).Dovra()->Bproposed();
    // Windows without walls on the north side of the first space.
    AddSpace(building, QStringLiteral("Z1"), 1000, 0, 40);
    TOrvCustomBuildingSpace* second = AddSpace(building, QStringLiteral("Z2"), 600, 200, 50);
    // The underground floor counts twice for this space: its soil contact becomes 600 / 2 + 100 =
    // 400 and its area 600 + 100 = 700.
    second->UnderGround().SetArea(100);
    TXMLVocationContainer& root = Root();
    TXMLVocationSummary& summary = *root.VocationItem().GetItem(0)->Get_VocationSummary();

    StoreGeometrySummary(summary, building);

    TXMLZoneSummaryList north = summary.Get_NorthWallToWindowsPerZoneRatio();
    // Z1 has no north wall, so it gets no entry and its 40 ft² of windows stay out of the total as
    // well: 50 / 200 is 25 %, where 90 / 200 would give 45 %.
    ASSERT_EQ(north.Count(), 1);
    EXPECT_EQ(north[0]->Get_ZoneID(), QStringLiteral("Z2"));
    EXPECT_EQ(north[0]->Get_Name(), QStringLiteral("Zone Z2"));
    EXPECT_DOUBLE_EQ(north[0]->Get_Value1(), 200);
    EXPECT_DOUBLE_EQ(north[0]->Get_Value2(), 25);
    EXPECT_DOUBLE_EQ(summary.Get_NorthWallToWindowsRatio()->Get_Value1(), 200);
    EXPECT_DOUBLE_EQ(summary.Get_NorthWallToWindowsRatio()->Get_Value2(), 25);
    EXPECT_DOUBLE_EQ(summary.Get_WallToWindowsRatio()->Get_Value2(), 25);
    EXPECT_EQ(summary.Get_EastWallToWindowsPerZoneRatio().Count(), 0);
    // No wall faces east, so the ratio must be a plain 0 and not the result of a division by zero.
    EXPECT_DOUBLE_EQ(summary.Get_EastWallToWindowsRatio()->Get_Value2(), 0);

    EXPECT_EQ(summary.Get_FloorPerZone().Count(), 2);
    TXMLZoneSummaryList soil = summary.Get_SoilContactPerZone();
    ASSERT_EQ(soil.Count(), 2);
    EXPECT_DOUBLE_EQ(soil[1]->Get_Value1(), 300 + 100);
    EXPECT_DOUBLE_EQ(summary.Get_RoofArea()->Get_Value1(), 1600);
    // AddSpace makes the floor half the area, so this is 500 + 300 and the 100 underground.
    EXPECT_DOUBLE_EQ(summary.Get_SoilContactArea()->Get_Value1(), 900);
    // A space's area counts its underground floor.
    EXPECT_DOUBLE_EQ(summary.Get_FloorArea()->Get_Value1(), 1700);
    EXPECT_DOUBLE_EQ(summary.Get_FloorPerZone()[1]->Get_Value1(), 700);
    // Both quotients divide by the 900 of soil contact: the floor area of 1700 over it here, the
    // roof area of 1600 over it below.
    EXPECT_NEAR(summary.Get_FloorToRoofRatio()->Get_Value1(), 1700.0 / 900, 1e-12);
    EXPECT_NEAR(summary.Get_SoilContactToRoofRatio()->Get_Value1(), 1600.0 / 900, 1e-12);
}

TEST_F(ResultsStorage, TheZoneListsAreEmptiedBeforeEachCalculation)
{
    std::unique_ptr<TOrvProject> project = ProgrammeProject(88000);
    TXMLVocationContainer& root = Root();
    StoreCalculationResults(*project, root, TOrvCalculationType::ctDOE2);
    // Storing again into the same document would double the entries if the lists were only
    // appended to. Each building has one space, so each list must still hold one entry.
    StoreCalculationResults(*project, root, TOrvCalculationType::ctDOE2);
    EXPECT_EQ(root.VocationItem().GetItem(0)->Get_VocationSummary()->Get_FloorPerZone().Count(), 1);
    EXPECT_EQ(root.VocationItem().GetItem(1)->Get_VocationSummary()->Get_RoofAreaPerZone().Count(), 1);
}

TEST_F(ResultsStorage, AHistorySummaryLosesItsFiguresWhenTheReferenceHasNoArea)
{
    const QString history =
        QStringLiteral("<EnergyHistory><HistorySummary><TotalConsumption><Value1>5"
                       "</Value1></TotalConsumption><SpecificConsumption><Value1>7"
                       "</Value1></SpecificConsumption></HistorySummary></EnergyHistory>");
    for (double area : {0.0, 1000.0}) {
        std::unique_ptr<TOrvProject> project = NewProject({rtGistol2});
        TOrvGistol2Rule& rule = Programme(*project);
        // Without a space the reference building has no area, and the loaded 5 and 7 must turn
        // into 0. With 1,000 ft² they stay as they were loaded.
        if (area > 0)
            AddSpace(*rule.Breference(), QStringLiteral("Z1"), area, 0, 0);
        // The history is loaded anew in each pass, so the figures lost in the first are back for
        // the second.
        TXMLVocationContainer& root = Root(Systems(1), history);
        StoreCalculationResults(*project, root, TOrvCalculationType::ctDOE2);
        auto* summary = TXMLNode::As<TXMLHistoryContainer>(root.Get_EnergyHistory())->Get_HistorySummary();
        EXPECT_DOUBLE_EQ(summary->Get_TotalConsumption()->Get_Value1(), area > 0 ? 5 : 0);
        EXPECT_DOUBLE_EQ(summary->Get_SpecificConsumption()->Get_Value1(), area > 0 ? 7 : 0);
    }
}

}  // namespace
