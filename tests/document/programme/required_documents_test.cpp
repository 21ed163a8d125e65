/*
 * Exercises the lists of required documents in a project tree, and the templates that describe
 * such documents, from small pieces of XML. A test loads XML under a Root element, takes the typed
 * list from the root and then looks up, adds, hides, counts or judges its entries. Documents and
 * templates both nest, so much of the checking is about how a call treats the levels below the
 * first. Several expectations compare saved text or the document's revision, because the stored
 * form and the absence of side effects matter as much as the returned values.
 */
#include "document/programme/required_documents.h"

#include "document/building/vocation.h"
#include "document/programme/measure_catalogue.h"
#include "document/programme/required_document_templates.h"
#include "document/programme/warnings.h"

#include <gtest/gtest.h>

namespace
{

class RequiredDocumentsTest : public ::testing::Test
{
protected:
    // The class installation is not tied to one document, so it must happen before a load: the
    // tests cast the nodes they get from the root to the programme's own types.
    RequiredDocumentsTest() { InstallProgrammeClasses(); }
    // This body runs before the members are destroyed, so the document still exists when the
    // classes are reset, and the next test starts from a clean installation.
    ~RequiredDocumentsTest() override { ResetProgrammeClasses(); }

    // A project root whose documents element holds `documents`.
    TXMLRequiredDocuments* Load(const QByteArray& documents)
    {
        document.LoadFromBytes("<Root><RequiredDocuments>" + documents + "</RequiredDocuments></Root>");
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        // The root hands out a more general type, and the cast gives access to the methods under
        // test.
        return TXMLNode::As<TXMLRequiredDocuments>(root->Get_RequiredDocuments());
    }

    TXMLDocument document;
    // Null until a test loads a document; the template tests set it themselves instead of going
    // through Load.
    TXMLVocationContainer* root = nullptr;
};

// `more` is inserted as raw XML after the ID, so it must be well formed; this is also how a nested
// list gets in.
QByteArray Doc(int id, const QByteArray& more = {})
{
    return "<RequiredDocument><ID>" + QByteArray::number(id) + "</ID>" + more + "</RequiredDocument>";
}

TEST_F(RequiredDocumentsTest, ItemByIdFindsTheFirstOrAppendsOne)
{
    TXMLRequiredDocuments* documents = Load(Doc(7, "<Name>a</Name>") + Doc(7, "<Name>b</Name>"));
    // Both stored documents have ID 7, and the first in document order wins, hence "a" and not
    // "b".
    EXPECT_EQ(documents->ItemByID(7)->Get_Name(), "a");
    // No document has ID 9, so the lookup itself appends one: two stored plus one gives 3, with
    // the new one at index 2.
    TXMLRequiredDocument* added = documents->ItemByID(9);
    EXPECT_EQ(documents->Get_ItemList().Count(), 3);
    EXPECT_EQ(documents->Get_ItemList().IndexOf(added), 2);
    EXPECT_EQ(added->Get_ID(), 9);
    // Asking again must find the node just added and not append a second one.
    EXPECT_EQ(documents->ItemByID(9), added);
}

TEST_F(RequiredDocumentsTest, ItemByUidAndByNameCompareExactlyAndCreateOnlyWhenAsked)
{
    TXMLRequiredDocuments* documents =
        Load(Doc(1, "<UID>Ab12</UID><Name>Plans</Name>") + Doc(2, "<UID>x</UID><Name>Factures</Name>"));
    EXPECT_EQ(documents->ItemByUID("Ab12", false)->Get_ID(), 1);
    EXPECT_EQ(documents->ItemByUID("ab12", false), nullptr);
    EXPECT_EQ(documents->ItemByName("Factures", false)->Get_ID(), 2);
    EXPECT_EQ(documents->ItemByName("factures", false), nullptr);
    // Four lookups have run by now, two of them without a match, and the false argument kept them
    // from adding anything.
    EXPECT_EQ(documents->Get_ItemList().Count(), 2);

    // "ab12" differs from the stored "Ab12" only in case, which is enough to make a new document.
    // The same happens with "plans" below, so the count goes from 2 to 4.
    EXPECT_EQ(documents->ItemByUID("ab12", true)->Get_UID(), "ab12");
    EXPECT_EQ(documents->ItemByName("plans", true)->Get_Name(), "plans");
    EXPECT_EQ(documents->Get_ItemList().Count(), 4);
}

TEST_F(RequiredDocumentsTest, AddItemWritesNameThenNumber)
{
    TXMLRequiredDocuments* documents = Load({});
    TXMLRequiredDocument* added = documents->Get_ItemList().AddItem("Plans", 12);
    // The name comes before the ID here, the reverse of what Doc builds, so the expected text pins
    // the order in which AddItem writes its children.
    EXPECT_EQ(added->XmlText(), "<RequiredDocument><Name>Plans</Name><ID>12</ID></RequiredDocument>");
}

TEST_F(RequiredDocumentsTest, HideAllReachesEverySubDocument)
{
    TXMLRequiredDocuments* documents =
        Load(Doc(1, "<Visible>1</Visible><RequiredDocuments>" +
                        Doc(2, "<Visible>1</Visible><RequiredDocuments>" + Doc(3, "<Visible>1</Visible>") +
                                   "</RequiredDocuments>") +
                        "</RequiredDocuments>") +
             Doc(4, "<Visible>1</Visible>"));
    documents->HideAll();
    EXPECT_EQ(documents->Get_ItemList().CountVisible(), 0);
    // CountVisible looks at leaves only and would miss a group left visible. Counting the flags in
    // the saved text covers documents 1 and 2, which are groups, as well as leaves 3 and 4.
    EXPECT_EQ(QString::fromUtf8(document.SaveToBytes()).count("<Visible>0</Visible>"), 4);
}

TEST_F(RequiredDocumentsTest, CountVisibleCountsLeavesOnly)
{
    // A group counts as its nested list, whatever its own flag; an empty
    // nested element leaves a document a leaf.
    TXMLRequiredDocuments* documents = Load(
        Doc(1, "<Visible>0</Visible><RequiredDocuments>" + Doc(2, "<Visible>1</Visible>") +
                   Doc(3, "<Visible>1</Visible>") + Doc(4, "<Visible>0</Visible>") + "</RequiredDocuments>") +
        Doc(5, "<Visible>1</Visible><RequiredDocuments/>") + Doc(6, "<Visible>0</Visible>") + Doc(7));
    // Document 1 gives 2 through its children 2 and 3, document 5 gives 1 as a leaf, and 4, 6 and
    // the unflagged 7 give nothing: 3 in all.
    EXPECT_EQ(documents->Get_ItemList().CountVisible(), 3);
}

TEST_F(RequiredDocumentsTest, SatisfiedDocuments)
{
    // A leaf is satisfied when it is not visible or when it is confirmed. A group depends on its
    // sub-documents alone: its own confirmation does not make up for a missing one, and hiding the
    // group does not excuse it either.
    const struct
    {
        const char* Name;
        QByteArray Body;
        bool Satisfied;
    } cases[] = {
        {"hidden, not confirmed", "<Visible>0</Visible>", true},
        {"nothing written", "", true},
        {"visible, not confirmed", "<Visible>1</Visible>", false},
        {"visible, confirmed", "<Visible>1</Visible><Confirmed><Value>1</Value></Confirmed>", true},
        {"visible, confirmation removed", "<Visible>1</Visible><Confirmed><Value>0</Value></Confirmed>",
         false},
        {"group with every sub-document satisfied",
         "<Visible>1</Visible><RequiredDocuments>" + Doc(2, "<Visible>0</Visible>") +
             Doc(3, "<Visible>1</Visible><Confirmed><Value>1</Value></Confirmed>") + "</RequiredDocuments>",
         true},
        {"confirmed group with one sub-document missing",
         "<Visible>1</Visible><Confirmed><Value>1</Value></Confirmed><RequiredDocuments>" +
             Doc(2, "<Visible>0</Visible>") + Doc(3, "<Visible>1</Visible>") + "</RequiredDocuments>",
         false},
        {"hidden group with a sub-document missing",
         "<Visible>0</Visible><RequiredDocuments>" + Doc(3, "<Visible>1</Visible>") + "</RequiredDocuments>",
         false},
    };
    for (const auto& c : cases) {
        // Names the failing case, since the expectations below are the same lines for the whole
        // table.
        SCOPED_TRACE(c.Name);
        TXMLRequiredDocuments* documents = Load(Doc(1, c.Body));
        // Taken after the load, so that only changes made by IsSatisfied could move it.
        const quint64 revision = document.Revision();
        EXPECT_EQ(documents->Get_ItemList()[0]->IsSatisfied(), c.Satisfied);
        // The tree reads while the project is open: nothing is added.
        EXPECT_EQ(document.Revision(), revision);
    }
}

TEST_F(RequiredDocumentsTest, ParentsAndRoot)
{
    TXMLRequiredDocuments* documents = Load(Doc(1, "<RequiredDocuments>" + Doc(2) + "</RequiredDocuments>"));
    TXMLRequiredDocument* top = documents->Get_ItemList()[0];
    // The Find form is used on a document known to hold a nested list.
    TXMLRequiredDocuments* nested = top->FindRequiredDocuments();
    TXMLRequiredDocument* sub = nested->Get_ItemList()[0];
    EXPECT_EQ(sub->Get_ParentDocument(), top);
    // A top-level document sits in the root's list and not in another document, so it has no
    // parent document.
    EXPECT_EQ(top->Get_ParentDocument(), nullptr);
    EXPECT_EQ(documents->Get_Root(), root);
    // The search for the root goes past the enclosing document and list, so a nested list reports
    // the same root as the outer one.
    EXPECT_EQ(nested->Get_Root(), root);

    // A list that is itself the document element has no container above it, and the answer is then
    // null, not an exception.
    TXMLDocument loose;
    loose.LoadFromBytes("<RequiredDocuments/>");
    EXPECT_EQ(loose.DocumentElementAs<TXMLRequiredDocuments>(u"RequiredDocuments")->Get_Root(), nullptr);
}

TEST_F(RequiredDocumentsTest, ConfirmationAndCommentAreValueElements)
{
    TXMLRequiredDocuments* documents = Load(Doc(1));
    TXMLRequiredDocument* item = documents->Get_ItemList()[0];
    // Nothing is stored yet, and a missing confirmation reads as not confirmed.
    EXPECT_FALSE(item->IsConfirmed());
    // The loaded document has no Confirmed or Comments element, so these getters have to supply
    // one before a value can be set.
    item->Get_Confirmed()->Set_ValueBoolean(true);
    item->Get_Comments()->Set_Value("Envoyé par courriel");
    EXPECT_TRUE(item->IsConfirmed());
    EXPECT_EQ(item->CommentsText(), "Envoyé par courriel");
}

QByteArray Template(int id, const QByteArray& nested = {})
{
    QByteArray xml = "<RequiredDocumentTemplate><ID>" + QByteArray::number(id) + "</ID>";
    // The wrapper is left out when there is nothing to nest, so Template(5, "") equals Template(5)
    // and HasNestedTemplates is false for a plain template.
    if (!nested.isEmpty())
        xml += "<RequiredDocumentTemplates>" + nested + "</RequiredDocumentTemplates>";
    return xml + "</RequiredDocumentTemplate>";
}

TEST_F(RequiredDocumentsTest, FindTemplateWalksDepthFirst)
{
    // IDs 3 and 5 each occur twice: 5 under 2 and at the top level, 3 under 1 and at the top
    // level. Only the walking order decides which one is found.
    document.LoadFromBytes("<Root><RequiredDocumentTemplates>" +
                           Template(1, Template(2, Template(5, "")) + Template(3)) + Template(5) +
                           Template(3) + "</RequiredDocumentTemplates></Root>");
    root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    auto* templates = TXMLNode::As<TXMLRequiredDocumentTemplates>(root->Get_RequiredDocumentTemplates());

    TXMLRequiredDocumentTemplate* five = templates->FindTemplate(5);
    ASSERT_NE(five, nullptr);
    // The one nested under 2, before the top-level 5.
    EXPECT_EQ(five->Get_ParentTemplate()->Get_ID(), 2);
    EXPECT_EQ(five->Get_ParentTemplate()->Get_ParentTemplate()->Get_ID(), 1);
    // The 3 nested under 1 comes before the top-level 3, because the whole of 1 is searched before
    // its next sibling.
    EXPECT_EQ(templates->FindTemplate(3)->Get_ParentTemplate()->Get_ID(), 1);
    EXPECT_EQ(templates->FindTemplate(1)->Get_ParentTemplate(), nullptr);
    // Unlike ItemByID on documents, a failed template search returns null and is not asked to
    // create anything.
    EXPECT_EQ(templates->FindTemplate(4), nullptr);
}

TEST_F(RequiredDocumentsTest, TemplateFieldsReadTheirDefaultsAndWriteStoredForms)
{
    document.LoadFromBytes("<Root><RequiredDocumentTemplates>" + Template(1) +
                           "</RequiredDocumentTemplates></Root>");
    root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    auto* templates = TXMLNode::As<TXMLRequiredDocumentTemplates>(root->Get_RequiredDocumentTemplates());
    TXMLRequiredDocumentTemplate* item = templates->Get_TemplateList()[0];
    // Template(1) stores only an ID, so these reads show the values given for absent elements.
    EXPECT_EQ(item->Get_MinArea(), 0);
    EXPECT_FALSE(item->Get_InNew());
    EXPECT_FALSE(item->HasNestedTemplates());

    item->Set_MinArea(1234.5);
    item->Set_LunapOnly(true);
    item->Set_Vocations("10-12,20");
    // InNew was read above but does not appear, so reading a default stores nothing. The number
    // keeps a decimal point, true is written as 1, and the new elements follow the ID in the order
    // they were set.
    EXPECT_EQ(item->XmlText(), "<RequiredDocumentTemplate><ID>1</ID><MinArea>1234.5</MinArea>"
                               "<LunapOnly>1</LunapOnly><Vocations>10-12,20</Vocations>"
                               "</RequiredDocumentTemplate>");
}

TEST_F(RequiredDocumentsTest, CatalogueMeasuresCarryTemplatesOfTheSameFormat)
{
    document.LoadFromBytes("<Root><Mesures><Mesure><ID>4101</ID><RequiredDocumentTemplates>" + Template(90) +
                           "</RequiredDocumentTemplates></Mesure></Mesures></Root>");
    root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    // The measures hang from the same root, and a measure's templates are searched with the same
    // FindTemplate as the root's own list.
    auto* catalogue = TXMLNode::As<TXMLMesuresContainer>(root->Get_Mesures());
    TXMLMesureItem* measure = catalogue->FindByID(4101);
    ASSERT_NE(measure, nullptr);
    EXPECT_EQ(measure->Get_RequiredDocumentTemplates()->FindTemplate(90)->Get_ID(), 90);
}

}  // namespace
