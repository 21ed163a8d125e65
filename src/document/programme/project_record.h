#pragma once

#include "document/building/building_sections.h"
#include "document/building/typed_value_elements.h"
#include "document/core/module_measures.h"
#include "document/core/programme_blocks.h"
#include "document/core/xml_node_collection.h"
#include "framework/base/zq_common_types.h"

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

// The stored record of one module project of the programme.
class TXMLZqProject : public TXMLNode
{
public:
#define TXMLZQPROJECT_CHILDREN(X)                                                                            \
    X(Text, ShortName, void)                                                                                 \
    X(Text, Description, void)                                                                               \
    X(List, Measures, TXMLZqMeasures)
    ORV_XML_CHILDREN(TXMLZqProject, TXMLZQPROJECT_CHILDREN)

    // Stored as the kind's file number; raises for a number of no kind.
    TOrvZqProjectTypes::TType Get_TypeOf()
    {
        return TOrvZqProjectTypes::TypeFromXML(ChildInteger(u"TypeOf"));
    }
    void Set_TypeOf(TOrvZqProjectTypes::TType value)
    {
        SetChildInteger(u"TypeOf", TOrvZqProjectTypes::TypeToXML(value));
    }
};

// The utility programme record "Velta".
class TXMLVeltaProject : public IXMLVeltaProject
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override
    {
        return tag == u"PMEProject" ? &TXMLNodeFactoryOf<TXMLZqProject> : IXMLVeltaProject::FactoryFor(tag);
    }
    // The module projects, repeated "PMEProject" children.
    TXMLItems<TXMLZqProject> Get_PMEProjets() { return TXMLItems<TXMLZqProject>(this, u"PMEProject"); }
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
