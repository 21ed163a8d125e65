#pragma once

#include <QString>

class TXMLNode;
class TXMLPrevalidationItem;
class TXMLRequiredDocument;
class TOrvValidationNode;

// What the review panel shows for one node of the validation tree: a
// prevalidation result the reviewer may approve, or a required document the
// applicant confirms as supplied, each with a comment.
class TOrvReviewPanelPresenter
{
public:
    enum class TKind
    {
        rkNone,
        rkPrevalidation,
        rkRequiredDocument,
    };

    // Any other node, or none, leaves the panel empty.
    void ShowNode(const TOrvValidationNode* Node);
    void Clear() { ShowNode(nullptr); }

    TKind Kind() const { return FKind; }
    QString Title() const;
    QString Description() const;
    // What to do about a prevalidation result; empty for a document.
    QString Solution() const;
    // "Approuvé" or "Document fourni"; empty without a node.
    QString BoxCaption() const;
    // A result made of nested ones is approved or supplied through them:
    // its own box would change nothing.
    bool BoxUsable() const;
    // The elements the box and the comment are bound to ("Approved" or
    // "Confirmed", and "Comments"), made when missing.
    TXMLNode* BoxElement() const;
    TXMLNode* CommentsElement() const;

private:
    TXMLPrevalidationItem* FItem = nullptr;
    TXMLRequiredDocument* FDocument = nullptr;
    TKind FKind = TKind::rkNone;
};
