#pragma once

#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"
#include "document/programme/validation_information.h"

#include <QString>

// One derogation granted to the project; Value 0 means not in use.
class TXMLDerogation : public TXMLNode
{
public:
#define TXMLDEROGATION_CHILDREN(X)                                                                           \
    X(Text, ID, void)                                                                                        \
    X(Integer, Value, void)                                                                                  \
    X(Integer, Version, void)                                                                                \
    X(Element, ValidationInformation, TXMLValidationInformation)
    ORV_XML_CHILDREN(TXMLDerogation, TXMLDEROGATION_CHILDREN)
};

// The "Derogation" children of the programme record, without a wrapper.
class TXMLDerogationList
{
public:
    explicit TXMLDerogationList(TXMLNode* Project) : FItems(Project, u"Derogation") {}

    int Count() const { return FItems.Count(); }
    // Raises the list-index error outside the list.
    TXMLDerogation* Get_Item(int Index) const { return FItems.Get_Item(Index); }
    TXMLDerogation* Add() { return FItems.Add(); }
    TXMLDerogation* Insert(int Index) { return FItems.Insert(Index); }
    void Delete(int Index) { FItems.Delete(Index); }
    void Clear() { FItems.Clear(); }
    // The first whose ID is exactly the text; none when none is.
    TXMLDerogation* FindByID(const QString& ID) const;
    // Deletes, from the last to the first, every derogation whose Value
    // reads 0 (an empty one too); a negative one stays.
    void RemoveUnused();
    // Derogations whose Value is above 0.
    int CountUsed() const;

private:
    TXMLItems<TXMLDerogation> FItems;
};

using IXMLDerogation = TXMLDerogation;
using IXMLDerogationList = TXMLDerogationList;
