#include "document/programme/project_record.h"

#include "document/building/vocation.h"
#include "document/core/document_navigation.h"
#include "document/programme/building_measures.h"
#include "document/programme/energy_history.h"
#include "document/programme/warnings.h"

#include <gtest/gtest.h>

namespace
{

class ProjectRecordTest : public ::testing::Test
{
protected:
    ProjectRecordTest() { InstallProgrammeClasses(); }
    ~ProjectRecordTest() override { ResetProgrammeClasses(); }

    TXMLVocationContainer* Load(const char* body)
    {
        document.LoadFromBytes(QByteArray("<Root>") + body + "</Root>");
        return document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }

    TXMLDocument document;
};

TEST_F(ProjectRecordTest, UnsetDerogationsAreRemoved)
{
    TXMLVocationContainer* root =
        Load("<Project><Derogation><ID>A</ID><Value>1</Value></Derogation><Derogation><ID>B</ID></Derogation>"
             "<Velta/><Derogation><ID>C</ID><Value>0</Value></Derogation>"
             "<Derogation><ID>D</ID><Value>-1</Value></Derogation></Project>");
    auto* project = TXMLNode::As<TXMLProject>(root->Get_Project());
    EXPECT_EQ(project->Get_Derogations().Count(), 4);
    EXPECT_EQ(project->Get_Derogations().CountUsed(), 1);
    EXPECT_EQ(project->Get_Derogations().FindByID(QStringLiteral("C")),
              project->Get_Derogations().Get_Item(2));
    EXPECT_EQ(project->Get_Derogations().FindByID(QStringLiteral("c")), nullptr);
    project->RemoveUnsetDerogations();
    TXMLDerogationList left = project->Get_Derogations();
    ASSERT_EQ(left.Count(), 2);
    EXPECT_EQ(left.Get_Item(0)->Get_ID(), QStringLiteral("A"));
    EXPECT_EQ(left.Get_Item(1)->Get_ID(), QStringLiteral("D"));
}

TEST_F(ProjectRecordTest, TheProgrammeNetworkIsTheReferenceStudys)
{
    TXMLVocationContainer* root =
        Load("<VocationItem><Etude><DistributionNetwork><ValueDouble>18</ValueDouble>"
             "</DistributionNetwork></Etude></VocationItem><VocationItem/>");
    auto* velta = TXMLNode::As<TXMLVeltaProject>(root->Get_Project()->Get_Velta());
    ASSERT_NE(velta->Get_DistributionNetwork(), nullptr);
    EXPECT_EQ(velta->Get_DistributionNetwork(), root->ReferenceStudy()->Get_DistributionNetwork());
    EXPECT_TRUE(velta->Get_DistributionNetwork()->IsNetworkCode());
    EXPECT_EQ(TXMLNode::As<TXMLVeltaProject>(Load("")->Get_Project()->Get_Velta())->Get_DistributionNetwork(),
              nullptr);
}

TEST_F(ProjectRecordTest, ModuleProjectsAreRecordsOfTheProgramme)
{
    TXMLVocationContainer* root = Load("<Project><Velta><PMEProject><ShortName>A</ShortName></PMEProject>"
                                       "<CodeFormulaire/><PMEProject/></Velta></Project>");
    auto* velta = TXMLNode::As<TXMLVeltaProject>(root->Get_Project()->Get_Velta());
    TXMLItems<TXMLZqProject> projects = velta->Get_PMEProjets();
    ASSERT_EQ(projects.Count(), 2);
    EXPECT_EQ(projects[0]->Get_ShortName(), QStringLiteral("A"));
    projects[1]->Set_TypeOf(TOrvZqProjectTypes::TType::zqptRefrigeration);
    EXPECT_EQ(projects[1]->Get_TypeOf(), TOrvZqProjectTypes::TType::zqptRefrigeration);
    projects[1]->Get_Measures()->Add()->Set_HalvekCode(QStringLiteral("R1"));
    EXPECT_EQ(projects[1]->Get_Measures()->Count(), 1);
    projects.Delete(0);
    EXPECT_EQ(velta->Get_PMEProjets().Count(), 1);
}

TEST_F(ProjectRecordTest, BuildingMeasuresKeepTheirRevisionAndHaveNoTwin)
{
    TXMLVocationContainer* root =
        Load("<VocationItem><Mesures><MesureCategoryData><C/><C><Data><M/><M><RevisionValidate>3</"
             "RevisionValidate>"
             "<Ancestor>X</Ancestor><ElectricityR><ValueDouble>5</ValueDouble></ElectricityR></M></Data></C>"
             "</MesureCategoryData></Mesures></VocationItem><VocationItem/>");
    auto* measures = TXMLNode::As<TXMLMesureCategoryContainer>(root->VocationItem()[0]->Get_Mesures());
    TXMLMesure* measure = measures->Get_MesureCategoryData()->Items()[1]->Get_Data()->Items()[1];
    EXPECT_EQ(measure->Get_RevisionValidate(), 3);
    EXPECT_EQ(measure->Get_Ancestor(), QStringLiteral("X"));
    EXPECT_EQ(FindCompanion(measure->ChildNode(u"ElectricityR")), nullptr);
    EXPECT_FALSE(measures->IsApplied(measure));
}

TEST_F(ProjectRecordTest, EnergyHistoryReadingsPerFuel)
{
    TXMLVocationContainer* root = Load("<EnergyHistory><GazHistory><DataItem><Quantity><ValueDouble>12.5"
                                       "</ValueDouble></Quantity></DataItem></GazHistory></EnergyHistory>");
    auto* history = TXMLNode::As<TXMLHistoryContainer>(root->Get_EnergyHistory());
    ASSERT_EQ(history->Get_GazHistory()->Count(), 1);
    EXPECT_DOUBLE_EQ(history->Get_GazHistory()->Get_Item(0)->Get_Quantity()->Get_ValueDouble(), 12.5);
    EXPECT_EQ(history->Get_PropaneHistory()->Count(), 0);
}

}  // namespace
