#pragma once

#include "document/building/building_sections.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"

#include <QString>
#include <vector>

// One measure of a building: its figures are value elements.
class TXMLMesure : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override
    {
        if (tag == u"RevisionValidate" || tag == u"Ancestor")
            return &TXMLNodeFactoryOf<TXMLNode>;
        return &TXMLNodeFactoryOf<TXMLElementVokelle>;
    }
    int Get_RevisionValidate() { return ChildInteger(u"RevisionValidate"); }
    void Set_RevisionValidate(int value) { SetChildInteger(u"RevisionValidate", value); }
    QString Get_Ancestor() { return ChildText(u"Ancestor"); }
    void Set_Ancestor(const QString& value) { SetChildText(u"Ancestor", value); }
    // A measure has no twin in the other building.
    TXMLNode* FindCompanion(TXMLNode* /*Building*/) override { return nullptr; }
};

// A "Data" list whose every child is of class T; item 0 is the template.
template <class T> class TXMLMeasureItems : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView /*tag*/) const override { return &TXMLNodeFactoryOf<T>; }
    std::vector<T*> Items() const
    {
        std::vector<T*> items;
        for (TXMLNode* child : ChildElements())
            items.push_back(As<T>(child));
        return items;
    }
};

class TXMLMesureCategory : public TXMLNode
{
public:
#define TXMLMESURECATEGORY_CHILDREN(X) X(List, Data, TXMLMeasureItems<TXMLMesure>)
    ORV_XML_CHILDREN(TXMLMesureCategory, TXMLMESURECATEGORY_CHILDREN)
};

// A building's "Mesures": its measure categories. Whether a measure is
// applied is the measure rules' answer; until they are in, none is.
class TXMLMesureCategoryContainer : public IXMLMesureCategoryContainer
{
public:
#define TXMLMESURECATEGORYCONTAINER_CHILDREN(X)                                                              \
    X(List, MesureCategoryData, TXMLMeasureItems<TXMLMesureCategory>)
    ORV_XML_CHILDREN(TXMLMesureCategoryContainer, TXMLMESURECATEGORYCONTAINER_CHILDREN)
};
