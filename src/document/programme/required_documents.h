#pragma once

#include "document/building/building_sections.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"
#include "document/programme/measure_fields.h"

#include <QString>

#include <vector>

// The supporting documents an application must come with. Each document is
// found again by its number (or, for the documents of a measure, by the
// measure's identifier) every time the list is built, so the user's
// confirmation and comment stay with it; the build writes only the name,
// description, identifier and visibility. Reading never adds a missing
// child: the validation tree walks these lists and must leave the project
// as it was.

class TXMLRequiredDocument;
class TXMLRequiredDocuments;
class TXMLVocationContainer;

// The "RequiredDocument" children of a documents element, in order.
class TXMLRequiredDocumentList
{
public:
    explicit TXMLRequiredDocumentList(TXMLNode* Owner) : FItems(Owner, u"RequiredDocument") {}

    int Count() const { return FItems.Count(); }
    // Raises the list-index error outside the list.
    TXMLRequiredDocument* Get_Item(int Index) const { return FItems.Get_Item(Index); }
    TXMLRequiredDocument* operator[](int Index) const { return Get_Item(Index); }
    TXMLRequiredDocument* Add() { return FItems.Add(); }
    TXMLRequiredDocument* Insert(int Index) { return FItems.Insert(Index); }
    void Delete(int Index) { FItems.Delete(Index); }
    int Remove(TXMLRequiredDocument* Item) { return FItems.Remove(Item); }
    int IndexOf(const TXMLRequiredDocument* Item) const { return FItems.IndexOf(Item); }
    void Clear() { FItems.Clear(); }
    std::vector<TXMLRequiredDocument*> Items() const;

    // A new document at the end, its name written before its number.
    TXMLRequiredDocument* AddItem(const QString& Name, int ID);
    // Visible documents without sub-documents, over this list and every
    // nested one; a document with sub-documents counts as its nested list,
    // whatever its own visibility.
    int CountVisible() const;

private:
    TXMLItems<TXMLRequiredDocument> FItems;
};

// A "RequiredDocuments" element: under the project's root, and inside a
// document for its sub-documents.
class TXMLRequiredDocuments : public IXMLRequiredDocuments
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;

    TXMLRequiredDocumentList& Get_ItemList() { return FItemList; }
    const TXMLRequiredDocumentList& Get_ItemList() const { return FItemList; }

    // The first document with that number, else a new one with it at the end.
    TXMLRequiredDocument* ItemByID(int ID);
    // The first document whose identifier is exactly the text; a new one
    // with it at the end when none is and Create, else none.
    TXMLRequiredDocument* ItemByUID(const QString& UID, bool Create);
    // The first document whose name is exactly the text (case counts); a
    // new one with it at the end when none is and Create, else none.
    TXMLRequiredDocument* ItemByName(const QString& Name, bool Create);
    // The document root above this element; none in a detached element.
    TXMLVocationContainer* Get_Root() const;
    // Every document and sub-document hidden.
    void HideAll();

private:
    TXMLRequiredDocumentList FItemList{this};
};

// One document asked for (or no longer asked for) with the application.
class TXMLRequiredDocument : public TXMLNode
{
public:
#define TXMLREQUIREDDOCUMENT_CHILDREN(X)                                                                     \
    X(Value, Confirmed, TXMLElementVokelle)                                                                  \
    X(Value, Comments, TXMLElementVokelle)                                                                   \
    X(Element, RequiredDocuments, TXMLRequiredDocuments)
    ORV_XML_CHILDREN(TXMLRequiredDocument, TXMLREQUIREDDOCUMENT_CHILDREN)

    // The number of the template that made the document.
    ORV_MEASURE_INTEGER(ID, 0)
    ORV_MEASURE_TEXT(Name)
    // For the documents of a measure, the measure's identifier.
    ORV_MEASURE_TEXT(UID)
    ORV_MEASURE_BOOLEAN(Visible, false)
    ORV_MEASURE_TEXT(Description)

    // The user's confirmation that the document is supplied, read without
    // adding the element.
    bool IsConfirmed() const;
    // The user's comment, read the same way.
    QString CommentsText() const;
    // The sub-documents element as it stands; none when absent.
    TXMLRequiredDocuments* FindRequiredDocuments() const;
    // Sub-documents exist (an element without documents has none).
    bool HasSubDocuments() const;
    // The document whose sub-documents hold this one; none at the top.
    TXMLRequiredDocument* Get_ParentDocument() const;
    // Without sub-documents: confirmed, or not asked for. With
    // sub-documents: every one of them satisfied.
    bool IsSatisfied() const;
};

using IXMLRequiredDocument = TXMLRequiredDocument;
using IXMLRequiredDocumentList = TXMLRequiredDocumentList;
