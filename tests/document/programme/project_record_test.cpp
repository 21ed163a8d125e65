/*
 * Parses small XML projects into typed nodes and checks what the programme records read, change
 * and save. Each test hands a body to the fixture, which puts it under a Root element, then walks
 * from the root container through typed getters to the record under test. The nodes live in the
 * document, so a test checks an edit by reading it back through the same tree. The last test loads
 * one long sample, saves it, reads the saved bytes into a second document and compares the bytes
 * again.
 */
#include "document/programme/project_record.h"

#include "document/building/vocation.h"
#include "document/core/document_navigation.h"
#include "document/programme/energy_history.h"
#include "document/programme/financial_aid_details.h"
#include "document/programme/measure_categories.h"
#include "document/programme/warnings.h"

#include <gtest/gtest.h>

namespace
{

class ProjectRecordTest : public ::testing::Test
{
protected:
    // The installation takes no document, so its effect lies outside the fixture. It happens here,
    // before a test can parse anything, and the destructor undoes it so that the next test starts
    // from the same state.
    ProjectRecordTest() { InstallProgrammeClasses(); }
    ~ProjectRecordTest() override { ResetProgrammeClasses(); }

    // The returned container belongs to the fixture's document, not to the caller. A second call
    // in the same test loads into that same document, so take fresh pointers from the new result.
    TXMLVocationContainer* Load(const char* body)
    {
        document.LoadFromBytes(QByteArray("<Root>") + body + "</Root>");
        return document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }

    TXMLDocument document;
};

TEST_F(ProjectRecordTest, UnsetDerogationsAreRemoved)
{
    // The four derogations cover a positive value, no value, zero and a negative value. Velta
    // stands between B and C to show that other children of the project are not counted or
    // indexed.
    TXMLVocationContainer* root =
        Load("<Project><Derogation><ID>A</ID><Value>1</Value></Derogation><Derogation><ID>B</ID></Derogation>"
             "<Velta/><Derogation><ID>C</ID><Value>0</Value></Derogation>"
             "<Derogation><ID>D</ID><Value>-1</Value></Derogation></Project>");
    auto* project = TXMLNode::As<TXMLProject>(root->Get_Project());
    EXPECT_EQ(project->Get_Derogations().Count(), 4);
    // Only A, with value 1, counts as used. D with -1 does not, yet it survives RemoveUnused
    // below, so the two methods do not share one test.
    EXPECT_EQ(project->Get_Derogations().CountUsed(), 1);
    // C is the fourth child of the project but the third derogation, hence index 2. The lookup is
    // case-sensitive: "c" finds nothing and gives a null pointer.
    EXPECT_EQ(project->Get_Derogations().FindByID(QStringLiteral("C")),
              project->Get_Derogations().Get_Item(2));
    EXPECT_EQ(project->Get_Derogations().FindByID(QStringLiteral("c")), nullptr);
    project->Get_Derogations().RemoveUnused();
    TXMLDerogationList left = project->Get_Derogations();
    // B without a value and C with 0 are gone. A and D keep their order and close up to indexes 0
    // and 1.
    ASSERT_EQ(left.Count(), 2);
    EXPECT_EQ(left.Get_Item(0)->Get_ID(), QStringLiteral("A"));
    EXPECT_EQ(left.Get_Item(1)->Get_ID(), QStringLiteral("D"));
}

TEST_F(ProjectRecordTest, TheProgrammeNetworkIsTheReferenceStudys)
{
    // Only the first of the two building items has a study, and that is the one ReferenceStudy
    // must answer with.
    TXMLVocationContainer* root =
        Load("<VocationItem><Etude><DistributionNetwork><ValueDouble>18</ValueDouble>"
             "</DistributionNetwork></Etude></VocationItem><VocationItem/>");
    auto* velta = TXMLNode::As<TXMLVeltaProject>(root->Get_Project()->Get_Velta());
    ASSERT_NE(velta->Get_DistributionNetwork(), nullptr);
    // Comparing pointers proves that the project hands out the study's own node and not a copy
    // with equal contents.
    EXPECT_EQ(velta->Get_DistributionNetwork(), root->ReferenceStudy()->Get_DistributionNetwork());
    EXPECT_TRUE(velta->Get_DistributionNetwork()->IsNetworkCode());
    // Without a reference building there is no study to answer for.
    EXPECT_THROW(
        TXMLNode::As<TXMLVeltaProject>(Load("")->Get_Project()->Get_Velta())->Get_DistributionNetwork(),
        EOrvException);
}

TEST_F(ProjectRecordTest, ModuleProjectsAreRecordsOfTheProgramme)
{
    // CodeFormulaire separates the two module projects, so index 1 below must mean the second
    // PMEProject and not the second child of Velta.
    TXMLVocationContainer* root = Load("<Project><Velta><PMEProject><ShortName>A</ShortName></PMEProject>"
                                       "<CodeFormulaire/><PMEProject/></Velta></Project>");
    auto* velta = TXMLNode::As<TXMLVeltaProject>(root->Get_Project()->Get_Velta());
    TXMLPMEProjets& projects = velta->Get_PMEProjects();
    ASSERT_EQ(projects.Count(), 2);
    EXPECT_EQ(projects[0]->Get_ShortName(), QStringLiteral("A"));
    // This record was loaded empty, so the setter has no TypeOf element to overwrite and the value
    // must still read back.
    projects[1]->Set_TypeOf(TOrvZqProjectTypes::TType::zqptRefrigeration);
    EXPECT_EQ(projects[1]->Get_TypeOf(), TOrvZqProjectTypes::TType::zqptRefrigeration);
    // The record has no Measures element either. The getter still gives a list that can be added
    // to, and the next line sees the new measure through a second call.
    projects[1]->Get_Measures()->Add()->Set_HalvekCode(QStringLiteral("R1"));
    EXPECT_EQ(projects[1]->Get_Measures()->Count(), 1);
    projects.Delete(0);
    // The count is asked of velta again, not of the reference held above, to show that the
    // deletion reached the record itself.
    EXPECT_EQ(velta->Get_PMEProjects().Count(), 1);
}

TEST_F(ProjectRecordTest, BuildingMeasuresKeepTheirRevisionAndHaveNoTwin)
{
    // Both the category list and its data list open with an empty item. The filled ones are
    // therefore second, which is why index 1 is used twice below.
    TXMLVocationContainer* root = Load(
        "<VocationItem><Mesures><MesureCategoryData><MesureCategoryDataItem/><MesureCategoryDataItem><Data>"
        "<DataItem/><DataItem><RevisionValidate>3</RevisionValidate><Ancestor>X</Ancestor>"
        "<ElectricityR><ValueDouble>5</ValueDouble></ElectricityR></DataItem></Data></MesureCategoryDataItem>"
        "</MesureCategoryData></Mesures></VocationItem><VocationItem/>");
    auto* measures = TXMLNode::As<TXMLMesureCategoryContainer>(root->VocationItem()[0]->Get_Mesures());
    TXMLMesure* measure = measures->Get_MesureCategoryData()->Items()[1]->Get_Data()->Items()[1];
    EXPECT_EQ(measure->Get_RevisionValidate(), 3);
    EXPECT_EQ(measure->Get_Ancestor(), QStringLiteral("X"));
    // The node passed here exists and holds a value, so the null result means that it has no
    // companion, not that the lookup started from nothing.
    EXPECT_EQ(FindCompanion(measure->ChildNode(u"ElectricityR")), nullptr);
    EXPECT_FALSE(measures->IsApplied(measure));
}

TEST_F(ProjectRecordTest, EnergyHistoryReadingsPerFuel)
{
    // Only the gas history is present in the sample. The other fuel read below has no element at
    // all.
    TXMLVocationContainer* root = Load("<EnergyHistory><GazHistory><DataItem><Quantity><ValueDouble>12.5"
                                       "</ValueDouble></Quantity></DataItem></GazHistory></EnergyHistory>");
    auto* history = TXMLNode::As<TXMLHistoryContainer>(root->Get_EnergyHistory());
    ASSERT_EQ(history->Get_GazHistory()->Count(), 1);
    EXPECT_DOUBLE_EQ(history->Get_GazHistory()->Get_Item(0)->Get_Quantity()->Get_ValueDouble(), 12.5);
    // A missing history reads as an empty list, so callers can ask for its count without a null
    // check.
    EXPECT_EQ(history->Get_PropaneHistory()->Count(), 0);
}

}  // namespace

namespace
{

// Every programme record with a child of each kind, as a saved document
// holds them.
const char* const EveryRecord =
    "<VocationItem><Etude><FinancialAidDetails><FinancialAidDetail><FinancialAidSlices><FinancialAidSlice>"
    "<Rate><Value>0,5</Value><ValueDouble>0.5</ValueDouble></Rate></FinancialAidSlice></FinancialAidSlices>"
    "</FinancialAidDetail></FinancialAidDetails></Etude></VocationItem>"
    "<Project><Derogation><ID>D-1</ID><Value>2</Value><Version>1</Version><ValidationInformation><Date>"
    "<ValueDouble>41000</ValueDouble></Date></ValidationInformation></Derogation>"
    "<Velta><CodeFormulaire><Value>F</Value></CodeFormulaire><ModeSaisi/><PMEProject><ProjectData>A=1\n"
    "B=2\n</ProjectData><Measures><Measure><kWhSavings>10</kWhSavings></Measure></Measures><TypeOf>10</"
    "TypeOf>"
    "<ShortName>Froid</ShortName><Description/></PMEProject><XelMeasures><XelMeasure><ID>X</ID>"
    "<EligibleCosts>1234.5</EligibleCosts><ImplementationDate><Value>2013.09.24</Value>"
    "<ValueDouble>41541</ValueDouble></ImplementationDate></XelMeasure></XelMeasures><ProjectCount>1"
    "</ProjectCount><PMEMainProjectData>UNSI=1</PMEMainProjectData><PMERefrigeration><Projet>R=1</Projet>"
    "</PMERefrigeration><InternalProjectValidation><Name><Value>Analyste</Value></Name>"
    "</InternalProjectValidation></Velta>"
    "<Dovra><BillingHistory><Electricity><DataItem><FirstDate><ValueDouble>44197</ValueDouble></FirstDate>"
    "<LastDate><ValueDouble>44227</ValueDouble></LastDate></DataItem></Electricity></BillingHistory>"
    "<BillingInfo><Mode><Value>1</Value></Mode><Propane><RateDate><ValueDouble>44000</ValueDouble></RateDate>"
    "</Propane></BillingInfo><ReturnCode>0</ReturnCode><EPlusGeoInfo>g</EPlusGeoInfo></Dovra>"
    "<IIE><IIEEnabled><Value>1</Value></IIEEnabled><BuildingGroup><DisplayName>Bloc A</DisplayName><Chiller>"
    "<Efficiency><ValueDouble>0.6</ValueDouble></Efficiency></Chiller><ExploitationSchedule><Active>"
    "<Value>1</Value></Active></ExploitationSchedule></BuildingGroup><Warning>1</Warning></IIE>"
    "<ProgOrvInfo><SimReturnCode>0</SimReturnCode></ProgOrvInfo></Project>"
    "<AppuisUnitaire><AppuiUnitaire><Type>A</Type><AppuiUnitaire>0.05</AppuiUnitaire><NatureID>12</NatureID>"
    "</AppuiUnitaire></AppuisUnitaire>";

}  // namespace

TEST_F(ProjectRecordTest, ADocumentHoldingEveryRecordRoundTripsByteForByte)
{
    Load(EveryRecord);
    const QByteArray saved = document.SaveToBytes();
    // The sample must appear unchanged inside the saved bytes. Anything added to it has to be
    // spelled as the writer prints it: no white space between elements, childless elements closed
    // in one tag, children in saved order.
    ASSERT_TRUE(saved.contains(EveryRecord));

    // A second document makes sure that the typed reads below come from the saved bytes and not
    // from nodes left over from the first load.
    TXMLDocument again;
    again.LoadFromBytes(saved);
    auto* root = again.DocumentElementAs<TXMLVocationContainer>(u"Root");
    auto* project = TXMLNode::As<TXMLProject>(root->Get_Project());
    // The sample gives this record nothing but a date, and that is enough for it to count as
    // validated.
    EXPECT_TRUE(project->Get_Derogations().Get_Item(0)->Get_ValidationInformation()->IsValidated());
    TXMLVeltaProject* velta = project->Get_Velta();
    EXPECT_EQ(velta->Get_CodeFormulaire()->Get_Value(), QStringLiteral("F"));
    // The sample stores the type as the number 10, which must map to the refrigeration enumerator.
    EXPECT_EQ(velta->Get_PMEProjects()[0]->Get_TypeOf(), TOrvZqProjectTypes::TType::zqptRefrigeration);
    EXPECT_EQ(velta->Get_PMEProjects()[0]->ProjectData(), QStringLiteral("A=1\nB=2\n"));
    EXPECT_EQ(velta->Get_PMEProjects()[0]->Get_Measures()->Get_Item(0)->Get_kWhSavings(), 10);
    // The getter returns the day number in ValueDouble, 41541, and not the text 2013.09.24 stored
    // beside it. Both stand for the same day.
    EXPECT_EQ(velta->Get_XelMeasures()->Get_Item(0)->Get_ImplementationDate(), 41541);
    EXPECT_EQ(velta->Get_InternalProjectValidation()->Get_Name()->Get_Value(), QStringLiteral("Analyste"));
    TXMLDovraProject* dovra = project->Get_Dovra();
    // The only electricity period runs from 44197 to 44227, and the match is made on its first
    // day.
    EXPECT_TRUE(dovra->Get_BillingHistory()->Get_Electricity()->HasPeriodStartingOn(44197));
    EXPECT_EQ(dovra->Get_BillingInfo()->Get_Propane()->Get_RateDate()->Get_ValueDouble(), 44000);
    TXMLIIEProject* iie = project->Get_IIE();
    EXPECT_TRUE(iie->Get_Warning());
    EXPECT_EQ(iie->Get_BuildingGroups().Get_Item(0)->Get_DisplayName(), QStringLiteral("Bloc A"));
    // A SimReturnCode of 0 means success.
    EXPECT_TRUE(project->Get_ProgOrvInfo()->Get_IsSimOk());
    auto* details = TXMLNode::As<TXMLFinancialAidDetails>(root->ReferenceStudy()->Get_FinancialAidDetails());
    EXPECT_DOUBLE_EQ(
        details->Get_Item(0)->Get_FinancialAidSlices()->Get_Item(0)->Get_Rate()->Get_ValueDouble(), 0.5);
    auto* rates = TXMLNode::As<TXMLListeAppuiUnitaire>(root->Get_AppuisUnitaire());
    // The sample has type "A" and the search asks for "a", so this lookup ignores case, unlike
    // FindByID on derogations.
    EXPECT_EQ(rates->FindByType(QStringLiteral("a"))->Get_NatureID(), 12);

    // This save comes after all the getters above, so one that added or rewrote a node while
    // reading would break the equality.
    EXPECT_EQ(again.SaveToBytes(), saved);
}
