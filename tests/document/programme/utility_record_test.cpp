/*
 * Checks the Velta record of a project, which keeps some elements itself and forwards others to
 * the reference study or to the root container. The tests write through the record and read from
 * the place where the value should live, or the other way round. The building category is checked
 * against a list supplied by the document host, which the fixture registers globally and withdraws
 * afterwards. Since the lookups start from the record's own document, several documents can be
 * open together.
 */
#include "document/programme/utility_record.h"

#include "document/building/vocation.h"
#include "document/core/document_host.h"
#include "document/core/item_list.h"
#include "document/programme/project_record.h"
#include "document/programme/warnings.h"
#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

namespace
{

// A host whose "BuildingCategory" list holds 5 "Bureau" (its default) and
// 6 "Commerce".
class CategoryHost : public IOrvDocumentHost
{
public:
    CategoryHost() : categories(QStringLiteral("BuildingCategory"))
    {
        categories.AddItem(5, QStringLiteral("Bureau"), QStringLiteral("Office"), 0);
        categories.AddItem(6, QStringLiteral("Commerce"), QStringLiteral("Retail"), 0);
        categories.SetDefaultID(5);
    }
    TOrvItemList* GetListByName(const QString& Name) const override
    {
        // Turning `withList` off makes the host answer as if the list did not exist, which is the
        // failure case of the category check.
        return withList && Name == categories.Name() ? &categories : nullptr;
    }

    // Mutable because the const lookup has to hand out a non-const pointer.
    mutable TOrvItemList categories;
    bool withList = true;
};

class UtilityRecordTest : public ::testing::Test
{
protected:
    UtilityRecordTest()
    {
        InstallProgrammeClasses();
        SetOrvDocumentHost(&host);
    }
    ~UtilityRecordTest() override
    {
        // The host is a member of this fixture, so the global pointer to it must be cleared before
        // the members are destroyed.
        SetOrvDocumentHost(nullptr);
        ResetProgrammeClasses();
    }

    // Static and given its document, so that one test can build records in several documents.
    static TXMLVeltaProject* VeltaOf(TXMLDocument& document, const char* body)
    {
        document.LoadFromBytes(QByteArray("<Root>") + body + "</Root>");
        TXMLVocationContainer* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        // Many bodies hold no Project element, and the getters then have to supply both the
        // project and its record.
        return TXMLNode::As<TXMLProject>(root->Get_Project())->Get_Velta();
    }
    static TXMLEtudeContainer* StudyOf(TXMLDocument& document)
    {
        return TXMLNode::As<TXMLVocationContainer>(document.DocumentElement())->ReferenceStudy();
    }

    CategoryHost host;
    TScriptedDialogBackend dialogs;
    TKestoDialogBackendScope dialogScope{dialogs};
    TXMLDocument document;
};

TEST_F(UtilityRecordTest, ForwardedElementsAreTheReferenceStudys)
{
    TXMLVeltaProject* velta = VeltaOf(document, "<VocationItem/><VocationItem/>");
    velta->Get_ProjectTitle()->Set_Value(QStringLiteral("École"));
    TXMLEtudeContainer* study = StudyOf(document);
    EXPECT_EQ(study->Get_ProjectTitle()->Get_Value(), QStringLiteral("École"));
    // The title must be stored in one place only: a copy under the record could drift away from
    // the study's.
    EXPECT_EQ(velta->FindChildNode(u"ProjectTitle"), nullptr);
    // The names differ on the two sides, but both getters must return the same node.
    EXPECT_EQ(velta->Get_RateAvailable(), study->Get_ToskRateAvailable());
    EXPECT_EQ(velta->Get_DistributionNetwork(), study->Get_DistributionNetwork());

    velta->Set_AdmReviewerName(QStringLiteral("Analyste"));
    EXPECT_EQ(study->Get_AdmReviewerName(), QStringLiteral("Analyste"));
    EXPECT_EQ(velta->Get_AdmReviewerName(), QStringLiteral("Analyste"));

    EXPECT_FALSE(velta->Get_AdmTechicalValidated());
    velta->Set_AdmTechicalValidated(true);
    // The raw child text shows that the flag is stored in the study, and that true is written as
    // 1.
    EXPECT_EQ(study->ChildText(u"AdmTechicalValidated"), QStringLiteral("1"));
    EXPECT_TRUE(velta->Get_AdmTechicalValidated());

    velta->Set_AcceptedAdm(3);
    // This value belongs to the root container and not to the study, unlike the elements above.
    EXPECT_EQ(TXMLNode::As<TXMLVocationContainer>(document.DocumentElement())->Get_AcceptedAdm(), 3);
    EXPECT_EQ(velta->Get_AcceptedAdm(), 3);
}

TEST_F(UtilityRecordTest, EachDocumentsRecordAnswersForItsOwnStudy)
{
    TXMLDocument other;
    TXMLVeltaProject* mine = VeltaOf(document, "<VocationItem/>");
    TXMLVeltaProject* theirs = VeltaOf(other, "<VocationItem/>");
    // The records are written in the opposite order to their creation, so a study remembered from
    // the last document opened would put a name in the wrong place.
    theirs->Get_ClientName()->Set_Value(QStringLiteral("Autre"));
    mine->Get_ClientName()->Set_Value(QStringLiteral("Mien"));
    EXPECT_EQ(StudyOf(other)->Get_ClientName()->Get_Value(), QStringLiteral("Autre"));
    EXPECT_EQ(StudyOf(document)->Get_ClientName()->Get_Value(), QStringLiteral("Mien"));

    TXMLDocument empty;
    // With no VocationItem there is no reference study to forward to, and the getter raises
    // instead of returning null.
    EXPECT_THROW(VeltaOf(empty, "")->Get_ClientName(), EOrvException);
}

TEST_F(UtilityRecordTest, OwnChildrenStayUnderTheRecord)
{
    TXMLVeltaProject* velta = VeltaOf(document, "<Project><Velta><PMERefrigeration><Projet>A=1</Projet>"
                                                "</PMERefrigeration></Velta></Project>");
    EXPECT_EQ(velta->Get_ProjectCount(), 0);
    // Reading the count gives 0 but also creates the element, so this getter is not free of side
    // effects.
    EXPECT_NE(velta->FindChildNode(u"ProjectCount"), nullptr);
    velta->Set_ProjectCount(2);
    velta->Set_PMEMainProjectData(QStringLiteral("UNSI=1"));
    EXPECT_EQ(velta->Get_ProjectCount(), 2);
    EXPECT_EQ(velta->Get_PMEMainProjectData(), QStringLiteral("UNSI=1"));
    EXPECT_EQ(velta->Get_PMERefrigeration()->Get_Projet(), QStringLiteral("A=1"));
    // A date is enough to validate the external sign-off, and the internal one must not be
    // affected by it.
    velta->Get_ExternalProjectValidation()->Get_Date()->Set_ValueDouble(40000);
    EXPECT_TRUE(velta->Get_ExternalProjectValidation()->IsValidated());
    EXPECT_FALSE(velta->Get_InternalProjectValidation()->IsValidated());
    velta->Get_ProposedBuildingBInfo()->Get_EnergyForecastPropane()->Set_ValueDouble(7);
    // Read back by tag name, which pins where the typed getter stores the number and that 7 is
    // written without decimals.
    EXPECT_EQ(
        velta->Get_ProposedBuildingBInfo()->ChildNode(u"EnergyForecastPropane")->ChildText(u"ValueDouble"),
        QStringLiteral("7"));
    velta->Get_PMEProjects().Add()->Set_ShortName(QStringLiteral("Froid"));
    velta->Get_XelMeasures()->Add()->Set_HP(QStringLiteral("5 HP"));
    EXPECT_EQ(velta->Get_PMEProjects()[0]->Get_ShortName(), QStringLiteral("Froid"));
    EXPECT_EQ(velta->Get_XelMeasures()->Get_Item(0)->Get_HP(), QStringLiteral("5 HP"));
}

TEST_F(UtilityRecordTest, BuildingCategoryIsCheckedAgainstItsList)
{
    TXMLVeltaProject* velta =
        VeltaOf(document, "<Project><Velta><BuildingCategory><ValueDouble>99</ValueDouble>"
                          "</BuildingCategory></Velta></Project>");
    // 99 is not in the host's list, so the check falls back to the default ID 5 and also writes
    // that entry's text, "Bureau".
    velta->CheckBuildingCategory();
    EXPECT_EQ(velta->Get_BuildingCategory()->ValueAsInteger(0), 5);
    EXPECT_EQ(velta->Get_BuildingCategory()->Get_Value(), QStringLiteral("Bureau"));

    host.withList = false;
    // Caught by hand because the message, which names the list, is checked as well as the type.
    // The line after the call is reached only if nothing was thrown.
    try {
        velta->CheckBuildingCategory();
        ADD_FAILURE() << "no list";
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Liste BuildingCategory non existante"));
    }
}

}  // namespace

TEST_F(UtilityRecordTest, TheSectionsOwnGettersReachTheSameChildren)
{
    TXMLVeltaProject* velta = VeltaOf(document, "");
    // The same object seen through its interface: getters called on either type must return the
    // same child nodes.
    IXMLVeltaProject* section = velta;
    velta->Get_ModeSaisi();
    EXPECT_EQ(section->Get_VeltaEnabled(), velta->Get_VeltaEnabled());
    EXPECT_EQ(section->Get_CodeFormulaire(), velta->Get_CodeFormulaire());
    EXPECT_NE(velta->Get_ModeSaisi(), velta->Get_CodeFormulaire());

    IXMLProject* project = TXMLNode::As<TXMLVocationContainer>(document.DocumentElement())->Get_Project();
    EXPECT_EQ(project->Get_Velta(), velta);
    // Asking for the other section must succeed and must not replace the Velta node, which is why
    // it is compared before and after.
    EXPECT_NE(TXMLNode::As<TXMLProject>(project)->Get_Dovra(), nullptr);
    EXPECT_EQ(project->Get_Velta(), velta);
}
