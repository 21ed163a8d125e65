#pragma once

#include "document/building/building_sections.h"
#include "document/core/xml_node_collection.h"

#include <QString>

// One entry of a named value list.
class TXMLListData : public TXMLNode
{
public:
#define TXMLLISTDATA_CHILDREN(X)                                                                             \
    X(Integer, ID, void)                                                                                     \
    X(Text, Description, void)                                                                               \
    X(Text, DescriptionEn, void)                                                                             \
    X(Text, ExtendedDescription, void)
    ORV_XML_CHILDREN(TXMLListData, TXMLLISTDATA_CHILDREN)

    // -1 (an entry in use) when missing or not a number.
    int Get_ReplacedByID();
    void Set_ReplacedByID(int value);
};

using TXMLListDataList = TXMLItems<TXMLListData>;

// A named list of entries with its default entry.
class TXMLItemList : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;

    // The attributes "Name" and "DefaultID"; a template written with them
    // as child elements is read too (the attribute wins when both exist).
    QString Get_Name() const;
    int Get_DefaultID() const;  // 0 when missing or not a number
    void Set_Name(const QString& value);
    void Set_DefaultID(int value);
    TXMLListDataList* Get_ListData() { return &FListdataList; }

private:
    QString Read(QStringView name) const;
    TXMLListDataList FListdataList{this, u"ListData"};
};

using TXMLLists = TXMLItems<TXMLItemList>;

// "Lists": the value lists, in document order.
class TXMLListsContainer : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLLists* Get_ItemLists() { return &FLists; }

private:
    TXMLLists FLists{this, u"ItemList"};
};

// The template's "Ressources": the value lists the application offers.
class TXMLRessources : public IXMLRessources
{
public:
#define TXMLRESSOURCES_CHILDREN(X) X(Element, Lists, TXMLListsContainer)
    ORV_XML_CHILDREN(TXMLRessources, TXMLRESSOURCES_CHILDREN)
};
