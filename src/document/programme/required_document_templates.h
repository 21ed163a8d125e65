#pragma once

#include "document/building/building_sections.h"
#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"
#include "document/programme/measure_fields.h"

#include <QString>

#include <vector>

// The descriptions of the supporting documents and of the conditions under
// which each is asked for. They stand under the template document's root,
// nested in a template (sub-documents), and in a catalogue measure (the
// documents each retained measure needs), always in this format.

class TXMLRequiredDocuments;
class TXMLRequiredDocumentTemplate;
class IOrvRequiredDocumentFacts;

// The "RequiredDocumentTemplate" children of a templates element, in order.
class TXMLRequiredDocumentTemplateList
{
public:
    explicit TXMLRequiredDocumentTemplateList(TXMLNode* Owner) : FItems(Owner, u"RequiredDocumentTemplate") {}

    int Count() const { return FItems.Count(); }
    // Raises the list-index error outside the list.
    TXMLRequiredDocumentTemplate* Get_Item(int Index) const { return FItems.Get_Item(Index); }
    TXMLRequiredDocumentTemplate* operator[](int Index) const { return Get_Item(Index); }
    TXMLRequiredDocumentTemplate* Add() { return FItems.Add(); }
    TXMLRequiredDocumentTemplate* Insert(int Index) { return FItems.Insert(Index); }
    void Delete(int Index) { FItems.Delete(Index); }
    int Remove(TXMLRequiredDocumentTemplate* Item) { return FItems.Remove(Item); }
    void Clear() { FItems.Clear(); }
    std::vector<TXMLRequiredDocumentTemplate*> Items() const;

private:
    TXMLItems<TXMLRequiredDocumentTemplate> FItems;
};

// A "RequiredDocumentTemplates" element.
class TXMLRequiredDocumentTemplates : public IXMLRequiredDocumentTemplates
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;

    TXMLRequiredDocumentTemplateList& Get_TemplateList() { return FTemplateList; }
    const TXMLRequiredDocumentTemplateList& Get_TemplateList() const { return FTemplateList; }

    // The first template with that number, a template's nested templates
    // searched before the next template; none when none has it.
    TXMLRequiredDocumentTemplate* FindTemplate(int ID) const;

    // Shows the documents these templates ask for and hides every other
    // one, keeping the user's confirmations and comments. Documents none
    // means the open project's list (nothing is done without an open
    // project); Facts none means the answers of the building's own
    // sections. Raises, with nothing changed, for a list of building kinds
    // or service levels that cannot be read, and for documents outside a
    // project with a reference building.
    void BuildRequiredDocuments(TXMLRequiredDocuments* Documents, IOrvRequiredDocumentFacts* Facts = nullptr);

private:
    TXMLRequiredDocumentTemplateList FTemplateList{this};
};

// One document description with its conditions.
class TXMLRequiredDocumentTemplate : public TXMLNode
{
public:
#define TXMLREQUIREDDOCUMENTTEMPLATE_CHILDREN(X)                                                             \
    X(Element, RequiredDocumentTemplates, TXMLRequiredDocumentTemplates)
    ORV_XML_CHILDREN(TXMLRequiredDocumentTemplate, TXMLREQUIREDDOCUMENTTEMPLATE_CHILDREN)

    // The number of the document; 200, 400, 500, 1700 and 5000 carry rules
    // of their own.
    ORV_MEASURE_INTEGER(ID, 0)
    ORV_MEASURE_TEXT(Name)
    ORV_MEASURE_TEXT(Description)
    // Building kinds and service levels, as "10-12,20"; empty for all.
    ORV_MEASURE_TEXT(Vocations)
    ORV_MEASURE_TEXT(NiveauService)
    ORV_MEASURE_BOOLEAN(InNew, false)
    ORV_MEASURE_BOOLEAN(InExisting, false)
    ORV_MEASURE_BOOLEAN(InWorkNotCompleted, false)
    ORV_MEASURE_BOOLEAN(InWorkCompleted, false)
    // Thresholds; 0 for none.
    ORV_MEASURE_NUMBER(MinArea, 0)
    ORV_MEASURE_NUMBER(MinAnnualElectricSavings, 0)
    ORV_MEASURE_NUMBER(MinFinancialAid, 0)
    // Asked for only when the building's data came from the outside source.
    ORV_MEASURE_BOOLEAN(LunapOnly, false)

    // The nested templates element as it stands; none when absent.
    TXMLRequiredDocumentTemplates* FindRequiredDocumentTemplates() const;
    // Nested templates exist.
    bool HasNestedTemplates() const;
    // The template whose nested list holds this one; none at the top.
    TXMLRequiredDocumentTemplate* Get_ParentTemplate() const;
};

using IXMLRequiredDocumentTemplate = TXMLRequiredDocumentTemplate;
using IXMLRequiredDocumentTemplateList = TXMLRequiredDocumentTemplateList;
