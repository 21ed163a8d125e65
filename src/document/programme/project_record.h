#pragma once

#include "document/building/building_sections.h"
#include "document/building/typed_value_elements.h"
#include "document/core/programme_blocks.h"
#include "document/core/xml_node_collection.h"

#include <QString>

// One derogation granted to the project; Value 0 means not in use.
class TXMLDerogation : public TXMLNode
{
public:
#define TXMLDEROGATION_CHILDREN(X)                                                                           \
    X(Text, ID, void)                                                                                        \
    X(Integer, Value, void)                                                                                  \
    X(Integer, Version, void)
    ORV_XML_CHILDREN(TXMLDerogation, TXMLDEROGATION_CHILDREN)
};

// The "Derogation" children of the programme record, without a wrapper.
class TXMLDerogationList
{
public:
    explicit TXMLDerogationList(TXMLNode* Project) : FItems(Project, u"Derogation") {}

    int Count() const { return FItems.Count(); }
    TXMLDerogation* Get_Item(int Index) const { return FItems.Get_Item(Index); }
    TXMLDerogation* Add() { return FItems.Add(); }
    TXMLDerogation* Insert(int Index) { return FItems.Insert(Index); }
    // The first whose ID is exactly the text; none when none is.
    TXMLDerogation* FindByID(const QString& ID) const;
    // Deletes, from the last to the first, every derogation whose Value is 0.
    void RemoveUnused();
    // Derogations whose Value is above 0.
    int CountUsed() const;

private:
    TXMLItems<TXMLDerogation> FItems;
};

// The utility programme record "Velta".
class TXMLVeltaProject : public IXMLVeltaProject
{
public:
    // The reference building's study element; none without a building.
    TXMLEC_DistributionNetwork* Get_DistributionNetwork();
};

// The programme records "Project" of the root.
class TXMLProject : public IXMLProject
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLDerogationList Get_Derogations() { return TXMLDerogationList(this); }
    TXMLProgOrvInfo* Get_ProgOrvInfo() { return ChildByName<TXMLProgOrvInfo>(u"ProgOrvInfo"); }
    void RemoveUnsetDerogations() { Get_Derogations().RemoveUnused(); }
};
