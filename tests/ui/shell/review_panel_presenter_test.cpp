/*
 * Checks what the review panel is told to show for each kind of node in the validation tree. A
 * small document supplies prevalidation results and required documents, nodes of a tree are
 * pointed at them by hand, and one presenter is given each node in turn. After each call the test
 * reads back the texts, the state of the box and the elements that the box and the comment would
 * write to.
 */
#include "ui/shell/review_panel_presenter.h"

#include "document/building/vocation.h"
#include "document/programme/prevalidation_items.h"
#include "document/programme/required_documents.h"
#include "document/programme/warnings.h"
#include "ui/shell/validation_tree.h"

#include <gtest/gtest.h>

namespace
{

using TKind = TOrvReviewPanelPresenter::TKind;

TEST(ReviewPanelPresenter, TheBoxAndTheCommentFollowTheKindOfResult)
{
    InstallProgrammeClasses();
    TXMLDocument document;
    // Each list has a plain entry first and then one with a nested entry. The nested ones are
    // empty, as their presence alone changes how the parent's box behaves.
    document.LoadFromBytes(
        "<Root><PrevalidationItems>"
        "<PrevalidationItem><Name>Ratio</Name><Description>1,30</Description><Solution>Revoir</Solution>"
        "</PrevalidationItem>"
        "<PrevalidationItem><Name>Mesures</Name><PrevalidationItems><PrevalidationItem/></PrevalidationItems>"
        "</PrevalidationItem></PrevalidationItems>"
        "<RequiredDocuments><RequiredDocument><Name>Plans</Name><Description>Signés</Description>"
        "</RequiredDocument><RequiredDocument><Name>Mesure A</Name><RequiredDocuments><RequiredDocument/>"
        "</RequiredDocuments></RequiredDocument></RequiredDocuments></Root>");
    auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    auto* items = dynamic_cast<TXMLPrevalidationItems*>(root->FindChildNode(u"PrevalidationItems"));
    auto* documents = dynamic_cast<TXMLRequiredDocuments*>(root->FindChildNode(u"RequiredDocuments"));
    // A failed cast gives null, so this also shows that the parser made the expected classes.
    ASSERT_TRUE(items && documents);

    TOrvValidationTree tree;
    // Builds a node as the validation would: the kind and at most one of the two pointers, the
    // other staying null. The tree must outlive the cases, which keep the returned pointers.
    const auto node = [&](TOrvValidationObjectPointerType Kind, TXMLPrevalidationItem* Item,
                          TXMLRequiredDocument* Document) {
        TOrvValidationNode* added = tree.Root().AddChild(QString());
        added->Data().TypeOf = Kind;
        added->Data().xPrevalItem = Item;
        added->Data().xDocRequis = Document;
        return added;
    };
    using K = TOrvValidationObjectPointerType;
    // An empty box means that no element is bound and that the box cannot be used; otherwise it is
    // the name of the bound element.
    struct Case
    {
        const char* name;
        const TOrvValidationNode* node;
        TKind kind;
        QString title, description, solution, caption, box;
        bool comments;
    };
    // The entries with nested ones keep their caption and their comment but lose the box:
    // "Mesures" still reads "Approuvé", with nothing to write to.
    const Case cases[] = {
        {"a result", node(K::voptPreValidation, items->Get_ItemList()->Get_Item(0), nullptr),
         TKind::rkPrevalidation, "Ratio", "1,30", "Revoir", "Approuvé", "Approved", true},
        {"a result approved through its nested ones",
         node(K::voptPreValidation, items->Get_ItemList()->Get_Item(1), nullptr), TKind::rkPrevalidation,
         "Mesures", "", "", "Approuvé", "", true},
        {"a document", node(K::voptDocumentRequis, nullptr, documents->Get_ItemList().Get_Item(0)),
         TKind::rkRequiredDocument, "Plans", "Signés", "", "Document fourni", "Confirmed", true},
        {"a document made of sub-documents",
         node(K::voptDocumentRequis, nullptr, documents->Get_ItemList().Get_Item(1)),
         TKind::rkRequiredDocument, "Mesure A", "", "", "Document fourni", "", true},
        {"a field of the window", node(K::voptControl, nullptr, nullptr), TKind::rkNone, "", "", "", "", "",
         false},
        {"no node", nullptr, TKind::rkNone, "", "", "", "", "", false},
    };
    // One presenter serves all the cases, so the last two also show that texts and elements from
    // earlier nodes are cleared.
    TOrvReviewPanelPresenter presenter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        presenter.ShowNode(c.node);
        EXPECT_EQ(presenter.Kind(), c.kind);
        EXPECT_EQ(presenter.Title(), c.title);
        EXPECT_EQ(presenter.Description(), c.description);
        EXPECT_EQ(presenter.Solution(), c.solution);
        EXPECT_EQ(presenter.BoxCaption(), c.caption);
        EXPECT_EQ(presenter.BoxUsable(), !c.box.isEmpty());
        TXMLNode* box = presenter.BoxElement();
        // Testing the pointer first lets the cases without a box give false.
        EXPECT_EQ(box ? box->LocalName() : QString(), c.box);
        // The box is bound to a value element: the box writes its "Value".
        EXPECT_EQ(box && dynamic_cast<TXMLElementVokelle*>(box), !c.box.isEmpty());
        TXMLNode* comments = presenter.CommentsElement();
        EXPECT_EQ(comments && dynamic_cast<TXMLElementVokelle*>(comments), c.comments);
    }
}

}  // namespace
