#include "ui/shell/review_panel_presenter.h"

#include "document/core/xml_node.h"
#include "ui/shell/validation_tree.h"

namespace
{

QString PlainChild(const TXMLNode* Node, QStringView Tag)
{
    const TXMLNode* child = Node ? Node->FindChildNode(Tag) : nullptr;
    return child ? child->Text() : QString();
}

bool HasNested(const TXMLNode& Node, QStringView ListTag, QStringView ItemTag)
{
    const TXMLNode* list = Node.FindChildNode(ListTag);
    if (list)
        for (const TXMLNode* child : list->ChildElements())
            if (child->HasLocalName(ItemTag))
                return true;
    return false;
}

}  // namespace

void TOrvReviewPanelPresenter::ShowNode(const TOrvValidationNode* Node)
{
    FNode = nullptr;
    FKind = TKind::rkNone;
    FHasNested = false;
    if (!Node)
        return;
    const TOrvValidationObjectPointer& data = Node->Data();
    if (data.TypeOf == TOrvValidationObjectPointerType::voptPreValidation && data.xPrevalItem) {
        FNode = data.xPrevalItem;
        FKind = TKind::rkPrevalidation;
        FHasNested = HasNested(*FNode, u"PrevalidationItems", u"PrevalidationItem");
    } else if (data.TypeOf == TOrvValidationObjectPointerType::voptDocumentRequis && data.xDocRequis) {
        FNode = data.xDocRequis;
        FKind = TKind::rkRequiredDocument;
        FHasNested = HasNested(*FNode, u"RequiredDocuments", u"RequiredDocument");
    }
}

QString TOrvReviewPanelPresenter::Title() const
{
    return PlainChild(FNode, u"Name");
}

QString TOrvReviewPanelPresenter::Description() const
{
    return PlainChild(FNode, u"Description");
}

QString TOrvReviewPanelPresenter::Solution() const
{
    return FKind == TKind::rkPrevalidation ? PlainChild(FNode, u"Solution") : QString();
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

TXMLNode* TOrvReviewPanelPresenter::BoxElement() const
{
    if (!BoxUsable())
        return nullptr;
    return FNode->ChildNode(FKind == TKind::rkPrevalidation ? u"Approved" : u"Confirmed");
}

TXMLNode* TOrvReviewPanelPresenter::CommentsElement() const
{
    return FNode ? FNode->ChildNode(u"Comments") : nullptr;
}
