#pragma once

#include "document/building/building_sections.h"
#include "document/core/xml_node_collection.h"
#include "document/programme/measure_fields.h"

#include <QString>

// The review checks that the template document describes. They are data:
// reading them adds nothing to the template document.

class TXMLPrevalidationItems;
class TXMLPrevalidationTemplate;

// The "PrevalidationTemplate" children of one "PrevalidationTemplates" element.
class TXMLPrevalidationTemplateList
{
public:
    explicit TXMLPrevalidationTemplateList(TXMLNode* Owner) : FItems(Owner, u"PrevalidationTemplate") {}

    int Count() const { return FItems.Count(); }
    // None outside the list.
    TXMLPrevalidationTemplate* Get_Item(int Index) const { return FItems.Get_Item(Index); }
    TXMLPrevalidationTemplate* Add() { return FItems.Add(); }
    TXMLPrevalidationTemplate* Insert(int Index) { return FItems.Insert(Index); }
    void Delete(int Index) { FItems.Delete(Index); }
    int Remove(TXMLPrevalidationTemplate* Item) { return FItems.Remove(Item); }
    void Clear() { FItems.Clear(); }

private:
    TXMLItems<TXMLPrevalidationTemplate, TXMLOutOfRange::None> FItems;
};
using IXMLPrevalidationTemplateList = TXMLPrevalidationTemplateList;

// A "PrevalidationTemplates" element: under the template document's root, or
// inside a template for its nested checks.
class TXMLPrevalidationTemplates : public IXMLPrevalidationTemplates
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;

    TXMLPrevalidationTemplateList* Get_TemplateList() { return &FTemplateList; }
    // The first template with that ID, each template before its nested ones;
    // none when none has it.
    TXMLPrevalidationTemplate* FindTemplate(int ID) const;
    // Evaluates every template into Items (the open project's items when
    // none are given). The template checks reset and find again only their
    // own items: those of the top level without a UID, and what they hold.
    void Prevalidate(TXMLPrevalidationItems* Items);

private:
    TXMLPrevalidationTemplateList FTemplateList{this};
};

// One check.
class TXMLPrevalidationTemplate : public TXMLNode
{
public:
#define TXMLPREVALIDATIONTEMPLATE_CHILDREN(X) X(Element, PrevalidationTemplates, TXMLPrevalidationTemplates)
    ORV_XML_CHILDREN(TXMLPrevalidationTemplate, TXMLPREVALIDATIONTEMPLATE_CHILDREN)

    ORV_MEASURE_INTEGER(ID, 0)
    ORV_MEASURE_TEXT(Name)
    ORV_MEASURE_TEXT(Description)
    ORV_MEASURE_TEXT(Solution)
    ORV_MEASURE_INTEGER(MessageType, 0)
    ORV_MEASURE_TEXT(Vocations)
    ORV_MEASURE_TEXT(Location)
    // Relative tolerance: 0.2 stands for 20 %.
    ORV_MEASURE_NUMBER(Difference, 0)
    // Reference value of a ratio.
    ORV_MEASURE_NUMBER(Value, 0)
    // Evaluated whatever the project's engine: set when its text is a
    // number above 0.
    bool Get_NoSim() const
    {
        return detail::MeasureNumber(this, u"NoSim", 0) > 0;
    }
    void Set_NoSim(bool value)
    {
        SetChildBoolean(u"NoSim", value);
    }

    // The nested templates, none added; none when there are none.
    TXMLPrevalidationTemplates* NestedTemplates() const;
    bool HasNestedTemplates() const;
    // The template whose nested list holds this one; none at the top.
    TXMLPrevalidationTemplate* Get_ParentTemplate() const;
};
using IXMLPrevalidationTemplate = TXMLPrevalidationTemplate;
