/*
 * Builds small study documents as XML text and checks two steps on them: loading a study's
 * consumptions, area, costs and measure savings into a project, and writing the computed aid back
 * into the document. The string helpers nest into each other, and the StudyAid fixture wraps their
 * result in a reference description, a proposed one and a project section. Its tests fill a
 * project they create themselves and read the rule's buildings. The write-back tests instead hand
 * the whole document to ComputeStudyFinancialAid and then read the elements of that same document.
 */
#include "results_fixture.h"

#include "framework/base/orv_types.h"

#include "document/programme/financial_aid_details.h"
#include "document/programme/project_record.h"
#include "document/programme/utility_record.h"
#include "simulation/engines/builder/study_aid.h"

namespace
{

using namespace results_test;
using builder_test::D;
using enum TOrvRuleType;

// A measure instance; the first of each category is its template.
QString Measure(int ID, int Type, double Electricity, bool Generated = false)
{
    // The three other energies are fixed at 2, 3 and 4, so a sum over them tells how many measures
    // were counted: two measures give 4, 6 and 8.
    return QStringLiteral("<DataItem>") + V("ID", ID) + V("MesureType", Type) +
           D("ElectricityR", Electricity) + D("NaturalGasR", 2) + D("PropaneR", 3) + D("MazoutR", 4) +
           (Generated ? QStringLiteral("<Auto>1</Auto>") : QString()) + QStringLiteral("</DataItem>");
}

QString Category(const QStringList& Measures)
{
    return QStringLiteral("<MesureCategoryDataItem><Data>") + Measures.join(QString()) +
           QStringLiteral("</Data></MesureCategoryDataItem>");
}

QString Measures(const QStringList& Categories)
{
    // A category holding only a template goes first, so the caller's categories begin at the
    // second place of the list.
    return QStringLiteral("<Mesures><MesureCategoryData>") + Category({Measure(0, 0, 0)}) +
           Categories.join(QString()) + QStringLiteral("</MesureCategoryData></Mesures>");
}

// The reference study: 100,000 kWh of electricity forecast, 20,000 saved.
QString ReferenceStudy(const QString& Extra = {})
{
    // Extra lands inside the study element. Whatever belongs beside the study, such as
    // NotSimulated, the zones or the measures, is appended by the caller after the closing tag.
    return QStringLiteral("<Etude>") + D("EnergyForecastElectricity", 100000) +
           D("GeneratedNetElectricSaving", 20000) + Extra + QStringLiteral("</Etude>");
}

// A building not simulated here: its figures come from elsewhere.
const QString NotSimulated = QStringLiteral("<NoSim>1</NoSim>");

class StudyAid : public ResultsTest
{
protected:
    TXMLVocationContainer& Root(const QString& Reference, const QString& Proposed = {},
                                const QString& Velta = {})
    {
        return Load(TwoDescriptions(Reference, Proposed,
                                    QStringLiteral("<Project><Velta>") + Velta +
                                        QStringLiteral("</Velta></Project>")));
    }
    static TXMLEtudeContainer& Study(TXMLVocationContainer& Root, int Description)
    {
        return *Root.VocationItem().GetItem(Description)->Get_Etude();
    }
    // The argument order matters: description 0 is the reference, description 1 the proposed
    // building. Both studies are dereferenced, even in tests that leave the second description
    // empty.
    void LoadInto(TOrvProject& Project, TXMLVocationContainer& Root)
    {
        LoadStudyConsumptions(Project, Study(Root, 0), Study(Root, 1));
    }
};

TEST_F(StudyAid, WithoutSimulationBothProposedBuildingsAreTheReferenceLessItsSavings)
{
    // No proposed forecast is given, so the 80,000 of both buildings can come only from 100,000 -
    // 20,000. Index 1 is electricity.
    TXMLVocationContainer& root = Root(ReferenceStudy() + NotSimulated);
    std::unique_ptr<TOrvProject> project = NewProject({rtGistol2});
    LoadInto(*project, root);
    TOrvGistol2Rule& rule = Programme(*project);
    EXPECT_DOUBLE_EQ(rule.Breference()->KwhConsumption(1), 100000);
    EXPECT_DOUBLE_EQ(rule.Bproposed()->KwhConsumption(1), 80000);
    EXPECT_DOUBLE_EQ(rule.Bproposed2()->KwhConsumption(1), 80000);
}

// Each figure has a rival in the document that must lose: the reference's saving would give 80,000
// instead of 70,000 or 90,000, and the TotalArea of 9999 competes with the zones' 300 + 200.
TEST_F(StudyAid, ASimulatedBuildingTakesItsProposedForecastsAndItsZonesArea)
{
    const QString zones = QStringLiteral(
        "<Zones><ZoneCategoryData><ZoneCategoryDataItem><Data><DataItem/></Data></ZoneCategoryDataItem>"
        "<ZoneCategoryDataItem><Data><DataItem/><DataItem><ZonesArea><ValueDouble>300</ValueDouble></"
        "ZonesArea></DataItem>"
        "<DataItem><ZonesArea><ValueDouble>200</ValueDouble></ZonesArea></DataItem></Data></"
        "ZoneCategoryDataItem>"
        "</ZoneCategoryData></Zones>");
    TXMLVocationContainer& root =
        Root(ReferenceStudy(D("TotalArea", 9999)) + zones,
             QStringLiteral("<Etude>") + D("EnergyForecastElectricity", 70000) + QStringLiteral("</Etude>"),
             QStringLiteral("<ProposedBuildingBInfo>") + D("EnergyForecastElectricity", 90000) +
                 QStringLiteral("</ProposedBuildingBInfo>"));
    ASSERT_EQ(root.VocationItem().GetItem(0)->GetSimEngine(), TOrvSimEngine::seNuv);
    std::unique_ptr<TOrvProject> project = NewProject({rtGistol2});
    LoadInto(*project, root);
    TOrvGistol2Rule& rule = Programme(*project);
    EXPECT_DOUBLE_EQ(rule.Bproposed()->KwhConsumption(1), 70000);
    EXPECT_DOUBLE_EQ(rule.Bproposed2()->KwhConsumption(1), 90000);
    EXPECT_DOUBLE_EQ(project->BuildingArea(), 500);
}

TEST_F(StudyAid, PartialEntryAndBuildingCategoryFollowTheirCodes)
{
    struct Case
    {
        int PartialEntry;
        int Category;
        bool Partial;
        TOrvBuildingCategory Expected;
    };
    using enum TOrvBuildingCategory;
    // Only 1 means a partial building; 0 and 2 do not. Categories 3501 and 3504 give the first
    // type, 3502 and 3503 the second, so the types do not follow the number order, and 3505 or 0
    // stays undefined.
    const Case cases[] = {{1, 3501, true, bcType1}, {2, 3504, false, bcType1},     {0, 3502, false, bcType2},
                          {1, 3503, true, bcType2}, {2, 3505, false, bcUndefined}, {1, 0, true, bcUndefined}};
    for (const Case& c : cases) {
        TXMLVocationContainer& root =
            Root(ReferenceStudy(V("PartialEntry", c.PartialEntry) + D("EEMesureTotalCosts", 1234)), {},
                 V("BuildingCategory", c.Category) + D("SurveyCost", 5000));
        std::unique_ptr<TOrvProject> project = NewProject({rtGistol2});
        LoadInto(*project, root);
        EXPECT_EQ(Programme(*project).PartialBuilding(), c.Partial) << c.PartialEntry;
        EXPECT_EQ(project->BuildingCategory(), c.Expected) << c.Category;
        EXPECT_DOUBLE_EQ(project->StudyCost(), 5000);
        EXPECT_DOUBLE_EQ(project->AllowedCosts(), 1234);
    }
}

TEST_F(StudyAid, MeasureSavingsGoToTheFinancialProjectTheirTypesName)
{
    // Category 1: a custom measure of project 2 (4303), then one of a type
    // outside the projects, which stays with project 2. Category 2: its
    // first measure is generated and counts alone, as a measure of type A.
    // Category 3: a custom measure of type A.
    const QString measures =
        Measures({Category({Measure(0, 0, 0), Measure(10001, 4303, 10), Measure(10001, 4399, 20)}),
                  Category({Measure(10001, 4301, 40), Measure(10001, 4302, 80, true)}),
                  Category({Measure(0, 0, 0), Measure(10001, 4301, 160)})});
    TXMLVocationContainer& root = Root(ReferenceStudy() + measures);
    std::unique_ptr<TOrvProject> project = NewProject({rtGistol2});
    TOrvGistol2Rule& rule = Programme(*project);
    // Set before the load, on a financial project that receives nothing from these measures, so
    // the 0 expected at the end can come only from the load clearing it.
    rule.SetAddOnKwhSavings(3, 1, 999);
    LoadInto(*project, root);

    // Both measures of category 1 land here: 10 + 20 for electricity, then twice 2, 3 and 4. The
    // template carries the same 2, 3 and 4, so counting it too would give 6, 9 and 12.
    EXPECT_DOUBLE_EQ(rule.GetAddOnKwhSavings(2, 1), 30);
    EXPECT_DOUBLE_EQ(rule.GetAddOnKwhSavings(2, 2), 4);
    EXPECT_DOUBLE_EQ(rule.GetAddOnKwhSavings(2, 3), 6);
    EXPECT_DOUBLE_EQ(rule.GetAddOnKwhSavings(2, 4), 8);
    // The 40 is the first entry of its category, a place that holds an uncounted template in the
    // two other categories. The 80 beside it is in none of the sums checked here.
    EXPECT_DOUBLE_EQ(rule.GetAddOnKwhSavings(0, 1), 40 + 160);
    EXPECT_DOUBLE_EQ(rule.GetAddOnKwhSavings(4, 1), 0);
    // Loading starts again from no add-on savings.
    EXPECT_DOUBLE_EQ(rule.GetAddOnKwhSavings(3, 1), 0);
}

class StudyAidWriteBack : public StudyAid
{
protected:
    // Reference 100,000 kWh, both proposed buildings `Proposed` (the study
    // is not simulated), an existing building.
    TXMLVocationContainer& Calculate(double Proposed,
                                     TOrvCalculationType Engine = TOrvCalculationType::ctDOE2)
    {
        // Only the saving varies: Calculate(88000) stores 12,000. The 77 is planted in
        // AidekWhTotal to show whether the computation writes over it: it survives for an eligible
        // study and becomes 0 for one that is not.
        TXMLVocationContainer& root =
            Root(QStringLiteral("<Etude>") + D("EnergyForecastElectricity", 100000) +
                 D("GeneratedNetElectricSaving", 100000 - Proposed) + D("AidekWhTotal", 77) +
                 QStringLiteral("</Etude>") + NotSimulated);
        ComputeStudyFinancialAid(root, {Engine, TOrvProjectKind::pkExistingBuilding});
        return root;
    }
    static double ValueOf(TXMLElementVokelle* Element) { return Element->Get_ValueDouble(); }
    static TXMLVeltaProject& Velta(TXMLVocationContainer& Root)
    {
        return *TXMLNode::As<TXMLProject>(Root.Get_Project())->Get_Velta();
    }
    // Group picks the share and Slice the level in it, both counted from 0.
    static TXMLFinancialAidSlice& Tier(TXMLEtudeContainer& A, int Group, int Slice)
    {
        auto* details = TXMLNode::As<TXMLFinancialAidDetails>(A.Get_FinancialAidDetails());
        return *details->Get_Item(Group)->Get_FinancialAidSlices()->Get_Item(Slice);
    }
};

// 12,000 kWh saved, all on the second share (the second proposed building
// saves nothing over the proposed one): level 0 is 10,000 kWh at 5 cents,
// level 1 2,000 at 15; the study aid is 300 and 10 % of the 800 $.
TEST_F(StudyAidWriteBack, AnEligibleStudyGetsItsAidAndTiers)
{
    TXMLVocationContainer& root = Calculate(88000);
    TXMLEtudeContainer& A = Study(root, 0);
    EXPECT_TRUE(Velta(root).Get_IsEligible()->Get_ValueBoolean());
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_NetEnergySavings()), 12000);
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_NetEnergySavingsPct()), 12);
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_AidekWh()), 800);
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_StudyMinAid()), 300);
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_StudyBonusAid()), 80);
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_FinancialAidBaseOnSurveyCost()), 380);
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_AideFinanciere()), ValueOf(A.Get_TotalFinancialAid()));
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_AidekWhTotal()), 77);
    EXPECT_DOUBLE_EQ(ValueOf(Tier(A, 0, 0).Get_Savings()), 0);
    EXPECT_DOUBLE_EQ(ValueOf(Tier(A, 1, 0).Get_Savings()), 10000);
    EXPECT_DOUBLE_EQ(ValueOf(Tier(A, 1, 0).Get_FinancialAid()), 500);
    EXPECT_DOUBLE_EQ(ValueOf(Tier(A, 1, 1).Get_Savings()), 2000);
    // Savings of 12 % end inside level 1: level 0 took the first 10,000 kWh, 10 % of the
    // reference, and this level runs up to 20 %.
    EXPECT_DOUBLE_EQ(ValueOf(Tier(A, 1, 1).Get_Rate()), 0.15);
    EXPECT_DOUBLE_EQ(ValueOf(Tier(A, 1, 1).Get_HighPct()), 20);
}

TEST_F(StudyAidWriteBack, ANonEligibleStudyEndsWithZeroAidAndTiersButItsSavingsWritten)
{
    // 50 kWh is 0.05 % of the reference. The savings and the minimum study aid are still written,
    // while the aid amounts and the tiers are zeroed.
    TXMLVocationContainer& root = Calculate(99950);
    TXMLEtudeContainer& A = Study(root, 0);
    EXPECT_FALSE(Velta(root).Get_IsEligible()->Get_ValueBoolean());
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_NetEnergySavings()), 50);
    EXPECT_DOUBLE_EQ(ValueOf(A.Get_StudyMinAid()), 300);
    // Both halves are needed: the node must exist, which tells a written zero from a value that
    // was never stored, and it must read 0.
    for (TXMLElementVokelle* aid : {A.Get_AidekWh(), A.Get_AidekWhTotal(), A.Get_AideFinanciere()})
        EXPECT_TRUE(aid->FindChildNode(u"ValueDouble") && ValueOf(aid) == 0);
    for (int group = 0; group < 2; ++group)
        for (int slice = 0; slice < 3; ++slice) {
            TXMLFinancialAidSlice& tier = Tier(A, group, slice);
            for (TXMLElementVokelle* value : {tier.Get_LowPct(), tier.Get_HighPct(), tier.Get_Savings(),
                                              tier.Get_Rate(), tier.Get_FinancialAid()})
                EXPECT_TRUE(value->FindChildNode(u"ValueDouble") && ValueOf(value) == 0);
        }
}

TEST_F(StudyAidWriteBack, TheTemporaryProjectPutsBackTheLookUpDefaults)
{
    // The run below is for an existing building, so the global is first set to the other kind; a
    // value left over from the temporary project would show.
    gProjectType = TOrvProjectType::ptNewConstruction;
    Calculate(88000);
    EXPECT_EQ(gProjectType, TOrvProjectType::ptNewConstruction);
}

TEST_F(StudyAidWriteBack, OtherEnginesLeaveTheStudyAidUntouched)
{
    for (TOrvCalculationType engine : {TOrvCalculationType::ctDOE22, TOrvCalculationType::ctEPlus}) {
        TXMLVocationContainer& root = Calculate(88000, engine);
        // Looks for the nodes themselves, because these engines must write nothing at all, not
        // even zeros.
        EXPECT_EQ(Study(root, 0).FindChildNode(u"NetEnergySavings"), nullptr);
        EXPECT_EQ(Velta(root).FindChildNode(u"IsEligible"), nullptr);
    }
}

}  // namespace
