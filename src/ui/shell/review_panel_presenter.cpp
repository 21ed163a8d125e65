/*
 * Translates a node of the validation tree into what the review panel displays. ShowNode settles
 * the kind once, and the other methods only choose by it. The item and document pointers are
 * borrowed from the node's data, so ShowNode must be called again, or Clear, before those objects
 * go.
 */
#include "ui/shell/review_panel_presenter.h"

#include "document/programme/prevalidation_items.h"
#include "document/programme/required_documents.h"
#include "ui/shell/validation_tree.h"

void TOrvReviewPanelPresenter::ShowNode(const TOrvValidationNode* Node)
{
    FItem = Node ? Node->Data().xPrevalItem : nullptr;
    FDocument = Node ? Node->Data().xDocRequis : nullptr;
    FKind = TKind::rkNone;
    if (!Node)
        return;
    // The type and the matching pointer must agree. A node typed as a prevalidation but without an
    // item stays rkNone, which is why the methods below use FItem or FDocument without testing
    // them.
    const TOrvValidationObjectPointerType kind = Node->Data().TypeOf;
    if (kind == TOrvValidationObjectPointerType::voptPreValidation && FItem)
        FKind = TKind::rkPrevalidation;
    else if (kind == TOrvValidationObjectPointerType::voptDocumentRequis && FDocument)
        FKind = TKind::rkRequiredDocument;
}

QString TOrvReviewPanelPresenter::Title() const
{
    switch (FKind) {
    case TKind::rkPrevalidation:
        return FItem->Get_Name();
    case TKind::rkRequiredDocument:
        return FDocument->Get_Name();
    default:
        return QString();
    }
}

QString TOrvReviewPanelPresenter::Description() const
{
    switch (FKind) {
    case TKind::rkPrevalidation:
        return FItem->Get_Description();
    case TKind::rkRequiredDocument:
        return FDocument->Get_Description();
    default:
        return QString();
    }
}

QString TOrvReviewPanelPresenter::Solution() const
{
    return FKind == TKind::rkPrevalidation ? FItem->Get_Solution() : QString();
}

QString TOrvReviewPanelPresenter::BoxCaption() const
{
    switch (FKind) {
    case TKind::rkPrevalidation:
        return QStringLiteral("Approuvé");
    case TKind::rkRequiredDocument:
        return QStringLiteral("Document fourni");
    default:
        return QString();
    }
}

// Without a kind the answer is false, so callers need not test Kind first.
bool TOrvReviewPanelPresenter::BoxUsable() const
{
    switch (FKind) {
    case TKind::rkPrevalidation:
        return !FItem->HasNestedItems();
    case TKind::rkRequiredDocument:
        return !FDocument->HasSubDocuments();
    default:
        return false;
    }
}

TXMLNode* TOrvReviewPanelPresenter::BoxElement() const
{
    // Tested before the getters, because they make a missing element: a parent result must not
    // gain an approval of its own just by being shown.
    if (!BoxUsable())
        return nullptr;
    return FKind == TKind::rkPrevalidation ? static_cast<TXMLNode*>(FItem->Get_Approved())
                                           : static_cast<TXMLNode*>(FDocument->Get_Confirmed());
}

// Unlike the box, a comment is offered on results with nested ones too.
TXMLNode* TOrvReviewPanelPresenter::CommentsElement() const
{
    switch (FKind) {
    case TKind::rkPrevalidation:
        return FItem->Get_Comments();
    case TKind::rkRequiredDocument:
        return FDocument->Get_Comments();
    default:
        return nullptr;
    }
}
