#pragma once

#include "document/building/building_sections.h"
#include "document/core/mesure_item_list.h"
#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"
#include "document/programme/measure_compare.h"
#include "document/programme/measure_fields.h"
#include "document/programme/required_document_templates.h"

#include <QString>

#include <functional>
#include <unordered_map>
#include <vector>

// The measure catalogue: every kind of measure the system knows, with the
// fields a measure of that kind shows, where it applies and which building
// vocations offer it. The system reads the catalogue of the template
// document (a project document carries none).

// One input field of a measure's technical or economic part.
class TXMLField : public TXMLNode
{
public:
    // Attributes.
    bool Get_ReadOnly() const { return FlagAttribute(u"ReadOnly"); }
    void Set_ReadOnly(bool value) { SetFlagAttribute(u"ReadOnly", value); }
    bool Get_LabelOnly() const { return FlagAttribute(u"LabelOnly"); }
    void Set_LabelOnly(bool value) { SetFlagAttribute(u"LabelOnly", value); }
    ORV_MEASURE_INTEGER(Index, -1)
    ORV_MEASURE_TEXT(Caption)
    ORV_MEASURE_TEXT(Unit)
    ORV_MEASURE_TEXT(Value)
    ORV_MEASURE_TEXT(Default)
    // "Edit" when empty.
    QString Get_Type() const;
    void Set_Type(const QString& value) { SetChildText(u"Type", value); }
    ORV_MEASURE_INTEGER(ContentType, 0)

private:
    bool FlagAttribute(QStringView name) const;
    void SetFlagAttribute(QStringView name, bool value);
};

class TXMLFieldList
{
public:
    explicit TXMLFieldList(TXMLNode* Owner) : FItems(Owner, u"Field") {}
    int Count() const { return FItems.Count(); }
    TXMLField* Get_Item(int Index) const { return FItems.Get_Item(Index); }
    TXMLField* Add() { return FItems.Add(); }
    TXMLField* Insert(int Index) { return FItems.Insert(Index); }
    // The first field whose "Index" is Index; none when none is.
    TXMLField* FindByIndex(int Index) const;

private:
    TXMLItems<TXMLField> FItems;
};

// The technical and economic parts of a catalogue measure (stored elements
// named as the catalogue files name them).
class TXMLMeasurePart : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    ORV_MEASURE_TEXT(Subject)
    ORV_MEASURE_TEXT(Message)
    TXMLFieldList& Get_Field() { return FField; }

private:
    TXMLFieldList FField{this};
};
class TXMLSpec : public TXMLMeasurePart
{};
class TXMLEcono : public TXMLMeasurePart
{};

// The definition of one piece of additional information asked for a
// measure; instances keep one line per definition, found by its "ID".
class TXMLAdditionalInformation : public TXMLNode
{
public:
    ORV_MEASURE_TEXT(ID)
    ORV_MEASURE_TEXT(Caption)
    ORV_MEASURE_INTEGER(Input, 0)
    ORV_MEASURE_TEXT(ListName)
    ORV_MEASURE_BOOLEAN(ShowDescription, false)
    ORV_MEASURE_BOOLEAN(ShowEqCosts, true)
    ORV_MEASURE_BOOLEAN(ShowInsCosts, true)
    ORV_MEASURE_BOOLEAN(Mandatory, false)
    ORV_MEASURE_INTEGER(MandatoryGroup, 0)
};

class TXMLAdditionalInformationContainer
    : public TXMLNodeCollection<TXMLAdditionalInformation, u"AdditionalInformation", TXMLOutOfRange::Raise>
{
public:
    // The first definition of exactly this "ID" (case counts); none when none is.
    TXMLAdditionalInformation* FindByID(const QString& ID) const;
    std::vector<TXMLAdditionalInformation*> Items() const;
};

// One applicability condition of a catalogue measure. Its comparison
// keyword is read by the condition tests.
class TXMLCondition : public TXMLNode
{
public:
    QString Get_Compare() const { return detail::MeasureText(this, u"Compare"); }
    // Raises for an unknown keyword (the text is written first).
    void Set_Compare(const QString& value);
    // The kind of "Compare", parsed again whenever the text changed; raises
    // for an unknown keyword.
    TMeasureCompare Get_IntegerCompare() const;
    void ParseCompare() const;
    ORV_MEASURE_NUMBER(ElementIDAfter, 0)
    ORV_MEASURE_NUMBER(ElementIDBefore, 0)
    ORV_MEASURE_TEXT(Field)
    ORV_MEASURE_TEXT(TextParam)
    // The compared child's name: the text after the first "_" of "Field"
    // (at most 260 characters), else "Field" whole.
    QString Get_FieldName() const;

private:
    mutable TMeasureCompare FIntegerCompare = TMeasureCompare::mcValue;
    mutable QString FParsedCompare;
    mutable bool FParsed = false;
};

// The conditions of a catalogue measure, in order.
using TXMLConditionList = TXMLItems<TXMLCondition>;

class TXMLMesuresContainer;

// A catalogue measure.
class TXMLMesureItem : public TXMLNode
{
public:
#define TXMLMESUREITEM_CHILDREN(X)                                                                           \
    X(Element, Spec, TXMLSpec)                                                                               \
    X(Element, Econo, TXMLEcono)                                                                             \
    X(List, AdditionalInformations, TXMLAdditionalInformationContainer)                                      \
    X(Element, RequiredDocumentTemplates, TXMLRequiredDocumentTemplates)
    ORV_XML_CHILDREN(TXMLMesureItem, TXMLMESUREITEM_CHILDREN)

    TXMLNodeFactory FactoryFor(QStringView tag) const override;

    ORV_MEASURE_INTEGER(ID, -1)
    ORV_MEASURE_TEXT(DisplayName)
    ORV_MEASURE_TEXT(CategoryName)
    ORV_MEASURE_TEXT(FieldLocation)
    ORV_MEASURE_NUMBER(Effect, 0)
    TXMLConditionList& Get_Condition()
    {
        return FCondition;
    }
    // Below 0: a template entry; 0: generated; 1: always available.
    ORV_MEASURE_INTEGER(MesureType, 0)
    bool Get_AddCategoryName() const
    {
        return detail::MeasureBoolean(this, u"AddCategoryName", false);
    }
    // -1 when absent (take the template catalogue's), 0 for none.
    ORV_MEASURE_INTEGER(Ancestor, -1)
    int Get_ShowInFlags() const;
    // 0 removes the attribute.
    void Set_ShowInFlags(int value);
    QString Get_Vocations() const
    {
        return detail::MeasureText(this, u"Vocations");
    }
    // The vocations offered follow the new text.
    void Set_Vocations(const QString& value);
    ORV_MEASURE_BOOLEAN(CustomMeasure, false)
    ORV_MEASURE_BOOLEAN(ShowInEE4, false)
    ORV_MEASURE_TEXT(SavingsCaption)
    ORV_MEASURE_TEXT(Nature)

    // The number of instances of this kind in a building, as last computed.
    int Get_ActiveCount() const
    {
        return FActiveCount;
    }
    void Set_ActiveCount(int value)
    {
        FActiveCount = value;
    }
    bool IsTemplate() const
    {
        return Get_MesureType() < 0;
    }
    // Offered to the open project: always for type 1; for a generated kind
    // when the project is a new building not simulated by the main engine,
    // else when the reference building is marked without building.
    bool IsAvailable() const;
    // The parent in the catalogue tree, from the catalogue holding this
    // measure; none at the top.
    TXMLMesureItem* GetAncestorItem() const;
    // Instances of this kind in the building (its container's measures but
    // the template), stored as ActiveCount. Nothing is added to the building.
    int ComputeActiveCount(TXMLNode* Building);
    bool IsForVocation(int Vocation) const;
    // The display bit of selectors P and Q (1 is the distinguished value of
    // each), then the open project's vocation.
    bool IsShownIn(int P, int Q) const;
    void SetShownIn(int P, int Q, bool Value);

    // The catalogue that holds this measure; none outside one.
    TXMLMesuresContainer* Catalogue() const;

private:
    // Read from "Vocations" when first needed and again when it is written.
    mutable std::vector<int> FVocations;
    mutable bool FVocationsRead = false;
    TXMLConditionList FCondition{this, u"Condition"};
    int FActiveCount = 0;

    const std::vector<int>& Vocations() const;
};

using TXMLMesureList = TXMLItems<TXMLMesureItem>;

// Called once per catalogue measure by the generation pass: (catalogue,
// position, number of catalogue measures).
using TOrvProgressionEvent = std::function<void(TXMLNode* Sender, int Index, int Count)>;

// The root's "Mesures".
class TXMLMesuresContainer : public IXMLMesuresContainer
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;

    TXMLMesureList& Get_Mesure() { return FMesure; }
    // The catalogue measures in document order.
    std::vector<TXMLMesureItem*> Items() const;
    const TOrvProgressionEvent& Get_OnProgressionEvent() const { return FOnProgressionEvent; }
    void Set_OnProgressionEvent(TOrvProgressionEvent value) { FOnProgressionEvent = std::move(value); }

    // None for an ID of 0 or below.
    TXMLMesureItem* FindByID(int ID) const;
    // The last measure of this ID having a condition on Field.
    TXMLMesureItem* FindByIDAndField(int ID, const QString& Field) const;
    // Generated kinds whose first condition is on Field with that value: at
    // most one. List is emptied first; answers its count.
    int FindFirstByFieldValue(const QString& Field, int Value, TMesureItemList* List) const;
    // Every generated kind whose first condition is on Field.
    int FindAllByField(const QString& Field, TMesureItemList* List) const;
    // Some measure of this ID is a generated kind.
    bool IsAutomaticMeasure(int ID) const;
    bool IsAutomaticMeasureID(int ID) const { return IsAutomaticMeasure(ID); }
    // The names of the ancestors, topmost first, joined by "-".
    QString GetAncestorPath(int ID) const;
    // Every non-template measure counts its instances in Building; without
    // a building the counts go back to 0.
    void UpdateActiveCounts(TXMLNode* Building);

    // The conditions, the generation pass and the defaults pass are the
    // condition language's; until it is installed no measure applies and
    // nothing is generated.
    using TEvaluateConditions = bool (*)(TXMLMesuresContainer& Catalogue, TXMLNode* Reference,
                                         TXMLNode* Proposed, TXMLMesureItem& Item);
    using TGenerateMeasures = int (*)(TXMLMesuresContainer& Catalogue, TXMLNode* Reference,
                                      TXMLNode* Proposed, bool Hide);
    using TGenerateFromDefaults = int (*)(TXMLMesuresContainer& Catalogue);
    static inline TEvaluateConditions InstalledEvaluateConditions = nullptr;
    static inline TGenerateMeasures InstalledGenerateMeasures = nullptr;
    static inline TGenerateFromDefaults InstalledGenerateFromDefaults = nullptr;
    bool EvaluateMeasureConditions(TXMLNode* Reference, TXMLNode* Proposed, TXMLMesureItem& Item);
    int GenerateMeasures(TXMLNode* Reference, TXMLNode* Proposed, bool Hide);
    int GenerateMeasuresFromDefaults();

private:
    TXMLMesureList FMesure{this, u"Mesure"};
    TOrvProgressionEvent FOnProgressionEvent;
    // The first measure of each ID, kept while the document stays as it was.
    mutable std::unordered_map<int, TXMLMesureItem*> FByID;
    mutable quint64 FByIDRevision = 0;
    mutable bool FByIDValid = false;
};
using IXMLMesureItem = TXMLMesureItem;

// The catalogue of the template document the controller holds; none
// without a template or without a catalogue in it.
TXMLMesuresContainer* TemplateCatalogue();
// The catalogue measure of that ID in the catalogue of the document whose
// root is given; none when there is none.
TXMLMesureItem* FindCatalogueMeasure(TXMLNode* Root, int ID);
