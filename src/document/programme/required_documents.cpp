/*
 * Manages the tree of a project's supporting documents: entries are found or added, hidden, and
 * checked for what is still to be supplied. A document with sub-documents acts as a group, so
 * counting and the satisfied test pass over its own flags and go down to the documents without
 * children. Lookups by number, identifier or name search one level and take the first match.
 */
#include "document/programme/required_documents.h"

#include "document/building/vocation.h"

std::vector<TXMLRequiredDocument*> TXMLRequiredDocumentList::Items() const
{
    return FItems.Owner()->ChildElementsAs<TXMLRequiredDocument>(u"RequiredDocument");
}

TXMLRequiredDocument* TXMLRequiredDocumentList::AddItem(const QString& Name, int ID)
{
    TXMLRequiredDocument* document = Add();
    document->Set_Name(Name);
    document->Set_ID(ID);
    return document;
}

int TXMLRequiredDocumentList::CountVisible() const
{
    // A group adds its sub-documents and not itself: with two visible and one hidden below it, it
    // adds 2, even if its own flag is false.
    int count = 0;
    for (const TXMLRequiredDocument* document : Items()) {
        if (document->HasSubDocuments())
            count += document->FindRequiredDocuments()->Get_ItemList().CountVisible();
        else if (document->Get_Visible())
            ++count;
    }
    return count;
}

TXMLNodeFactory TXMLRequiredDocuments::FactoryFor(QStringView tag) const
{
    return tag == u"RequiredDocument" ? &TXMLNodeFactoryOf<TXMLRequiredDocument>
                                      : IXMLRequiredDocuments::FactoryFor(tag);
}

// Unlike the two lookups below, this one has no Create switch: a number not found is added, so a
// second call with it returns the same document.
TXMLRequiredDocument* TXMLRequiredDocuments::ItemByID(int ID)
{
    for (TXMLRequiredDocument* document : FItemList.Items())
        if (document->Get_ID() == ID)
            return document;
    TXMLRequiredDocument* document = FItemList.Add();
    document->Set_ID(ID);
    return document;
}

TXMLRequiredDocument* TXMLRequiredDocuments::ItemByUID(const QString& UID, bool Create)
{
    for (TXMLRequiredDocument* document : FItemList.Items())
        if (document->Get_UID() == UID)
            return document;
    // Without Create a failed search leaves the project unchanged.
    if (!Create)
        return nullptr;
    TXMLRequiredDocument* document = FItemList.Add();
    document->Set_UID(UID);
    return document;
}

TXMLRequiredDocument* TXMLRequiredDocuments::ItemByName(const QString& Name, bool Create)
{
    for (TXMLRequiredDocument* document : FItemList.Items())
        if (document->Get_Name() == Name)
            return document;
    if (!Create)
        return nullptr;
    TXMLRequiredDocument* document = FItemList.Add();
    document->Set_Name(Name);
    return document;
}

TXMLVocationContainer* TXMLRequiredDocuments::Get_Root() const
{
    // The climb starts at the parent. A list outside a project gives null, which
    // BuildRequiredDocuments reports as a missing reference building.
    for (TXMLNode* node = ParentNode(); node; node = node->ParentNode())
        if (auto* root = dynamic_cast<TXMLVocationContainer*>(node))
            return root;
    return nullptr;
}

void TXMLRequiredDocuments::HideAll()
{
    // Depth-first without recursion: a hostile file may nest deeply.
    std::vector<TXMLRequiredDocuments*> pending{this};
    while (!pending.empty()) {
        TXMLRequiredDocuments* documents = pending.back();
        pending.pop_back();
        for (TXMLRequiredDocument* document : documents->Get_ItemList().Items()) {
            // Only visibility is changed; confirmations and comments survive for when the document
            // is shown again.
            document->Set_Visible(false);
            if (TXMLRequiredDocuments* nested = document->FindRequiredDocuments())
                pending.push_back(nested);
        }
    }
}

bool TXMLRequiredDocument::IsConfirmed() const
{
    // An absent element means not confirmed.
    const auto* confirmed = FindChild<TXMLElementVokelle>(u"Confirmed");
    return confirmed && confirmed->Get_ValueBoolean();
}

QString TXMLRequiredDocument::CommentsText() const
{
    const auto* comments = FindChild<TXMLElementVokelle>(u"Comments");
    return comments ? comments->Get_Value() : QString();
}

TXMLRequiredDocuments* TXMLRequiredDocument::FindRequiredDocuments() const
{
    return FindChild<TXMLRequiredDocuments>(u"RequiredDocuments");
}

bool TXMLRequiredDocument::HasSubDocuments() const
{
    const TXMLRequiredDocuments* nested = FindRequiredDocuments();
    return nested && nested->Get_ItemList().Count() > 0;
}

TXMLRequiredDocument* TXMLRequiredDocument::Get_ParentDocument() const
{
    // Skips the list element between a sub-document and its owner; a document at the top level
    // gives null.
    TXMLNode* list = ParentNode();
    TXMLNode* owner = list ? list->ParentNode() : nullptr;
    return dynamic_cast<TXMLRequiredDocument*>(owner);
}

bool TXMLRequiredDocument::IsSatisfied() const
{
    // A hidden document is not asked for and so counts as satisfied. For a group only the
    // sub-documents decide: one that is visible and unconfirmed makes every group above it
    // unsatisfied, even a hidden one.
    if (!HasSubDocuments())
        return IsConfirmed() || !Get_Visible();
    for (const TXMLRequiredDocument* document : FindRequiredDocuments()->Get_ItemList().Items())
        if (!document->IsSatisfied())
            return false;
    return true;
}
