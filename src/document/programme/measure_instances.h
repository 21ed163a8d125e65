#pragma once

#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"
#include "document/programme/measure_fields.h"
#include "document/programme/validation_information.h"

#include <QString>

#include <vector>

class TXMLMesureItem;

// The measures retained for a building. They live in the reference
// building: its "Mesures" holds one container per catalogue measure, and
// each container's "Data" the instances of that measure. Position 0 of
// every list is a template, copied for new items; the instances start at 1.

// One additional-information line of a measure.
class TXMLAddInfoContent : public TXMLNode
{
public:
#define TXMLADDINFOCONTENT_CHILDREN(X)                                                                       \
    X(Value, Caption, TXMLElementVokelle)                                                                    \
    X(Value, Data, TXMLElementVokelle)                                                                       \
    X(Value, Comment, TXMLElementVokelle)                                                                    \
    X(Value, EquipmentCosts, TXMLElementVokelle)                                                             \
    X(Value, InstallationCosts, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLAddInfoContent, TXMLADDINFOCONTENT_CHILDREN)

    ORV_MEASURE_TEXT(ID)
    // The number entered, 0 when none (a line is filled when it is not 0).
    double DataNumber() const;
};
using IXMLAddInfoContent = TXMLAddInfoContent;

// The "AddInfo" lines of a measure, in order.
class TXMLAddInfoContentList
{
public:
    explicit TXMLAddInfoContentList(TXMLNode* Owner) : FOwner(Owner) {}

    int Count() const { return static_cast<int>(Items().size()); }
    TXMLAddInfoContent* Get_Item(int Index) const;
    TXMLAddInfoContent* Add();
    TXMLAddInfoContent* Insert(int Index);
    void Delete(int Index);
    std::vector<TXMLAddInfoContent*> Items() const;

    // The first line of that ID, else a new one at the end.
    TXMLAddInfoContent* FindOrAdd(const QString& ID);
    // The N-th line (from 0) of that ID, lines of that ID added at the end
    // until one stands at that rank.
    TXMLAddInfoContent* FindOrAddNth(const QString& ID, int N);
    bool Contains(const QString& ID) const { return CountOf(ID) > 0; }
    // Lines of exactly that ID.
    int CountOf(const QString& ID) const;
    // The lines in "ID" order, letters A to Z in either case alike; lines of
    // one ID keep their order.
    void Sort();

private:
    TXMLNode* FOwner;
};
using IXMLAddInfoContentList = TXMLAddInfoContentList;

// Whether the document under Root marks its generated measures by their
// identifier alone (a "3.0" document): there, a measure without one is a
// measure the user entered.
bool IdentifierMarksAutomaticMeasures(const TXMLNode* Root);

// One measure instance ("DataItem").
class TXMLMesure : public TXMLNode
{
public:
#define TXMLMESURE_CHILDREN(X)                                                                               \
    X(Value, ID, TXMLElementVokelle)                                                                         \
    X(Value, DisplayName, TXMLElementVokelle)                                                                \
    X(Value, EquipmentCosts, TXMLElementVokelle)                                                             \
    X(Value, InstallationCosts, TXMLElementVokelle)                                                          \
    X(Value, CostsTotal, TXMLElementVokelle)                                                                 \
    X(Value, EquipmentCostsEE, TXMLElementVokelle)                                                           \
    X(Value, InstallationCostsEE, TXMLElementVokelle)                                                        \
    X(Value, CostsEETotal, TXMLElementVokelle)                                                               \
    X(Value, EquipmentCostsDiff, TXMLElementVokelle)                                                         \
    X(Value, InstallationCostsDiff, TXMLElementVokelle)                                                      \
    X(Value, CostsComment, TXMLElementVokelle)                                                               \
    X(Value, ElectricityR, TXMLElementVokelle)                                                               \
    X(Value, NaturalGasR, TXMLElementVokelle)                                                                \
    X(Value, PropaneR, TXMLElementVokelle)                                                                   \
    X(Value, MazoutR, TXMLElementVokelle)                                                                    \
    X(Value, EnergyComment, TXMLElementVokelle)                                                              \
    X(Value, CostsDiffTotal, TXMLElementVokelle)                                                             \
    X(Value, Implementation, TXMLElementVokelle)                                                             \
    X(Value, CVCAssigned, TXMLElementVokelle)                                                                \
    X(Value, ZoneAssigned, TXMLElementVokelle)                                                               \
    X(Value, IsInReport, TXMLElementVokelle)                                                                 \
    X(Element, SavingsValidation, TXMLValidationInformation)                                                 \
    X(Element, CostsValidation, TXMLValidationInformation)                                                   \
    X(Value, MesureType, TXMLElementVokelle)                                                                 \
    X(Value, AddCategoryName, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLMesure, TXMLMESURE_CHILDREN)

    // The custom measure, whose type the user picks in "MesureType".
    static constexpr int CustomMeasureID = 10001;
    static constexpr int CustomTypeA = 4301;

    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    // A measure has no twin in the other building.
    TXMLNode* FindCompanion(TXMLNode* /*Building*/) override
    {
        return nullptr;
    }

    ORV_MEASURE_INTEGER(IsTemplate, 0)
    ORV_MEASURE_INTEGER(Index, 0)
    ORV_MEASURE_TEXT(SpecFieldEffect1)
    ORV_MEASURE_TEXT(SpecFieldEffect2)
    ORV_MEASURE_TEXT(EconoFieldEffect1)
    ORV_MEASURE_TEXT(EconoFieldEffect2)
    ORV_MEASURE_TEXT(SpecFieldCaption1)
    ORV_MEASURE_TEXT(SpecFieldCaption2)
    ORV_MEASURE_TEXT(EconoFieldCaption1)
    ORV_MEASURE_TEXT(EconoFieldCaption2)
    ORV_MEASURE_TEXT(SpecSubject)
    ORV_MEASURE_TEXT(SpecMessage)
    ORV_MEASURE_TEXT(EconoMessage)
    ORV_MEASURE_BOOLEAN(Obsolete, false)
    ORV_MEASURE_INTEGER(RevisionValidate, 0)
    ORV_MEASURE_TEXT(RevisionComment)
    ORV_MEASURE_BOOLEAN(Auto, false)
    ORV_MEASURE_TEXT(Ancestor)
    // The template answers for its list: hidden when it holds no instance,
    // else as the first instance.
    bool Get_Hide() const;
    void Set_Hide(bool value)
    {
        SetChildBoolean(u"Hide", value);
    }
    QString Get_UniqueID() const
    {
        return Attribute(u"UniqueID");
    }
    void Set_UniqueID(const QString& value)
    {
        SetAttribute(u"UniqueID", value);
    }
    QString Get_ZoneID() const
    {
        return Attribute(u"ZoneID");
    }
    void Set_ZoneID(const QString& value)
    {
        SetAttribute(u"ZoneID", value);
    }
    QString Get_CVCID() const
    {
        return Attribute(u"CVCID");
    }
    void Set_CVCID(const QString& value)
    {
        SetAttribute(u"CVCID", value);
    }
    QString Get_ChaudiereID() const
    {
        return Attribute(u"ChaudiereID");
    }
    void Set_ChaudiereID(const QString& value)
    {
        SetAttribute(u"ChaudiereID", value);
    }
    QString Get_RefroidisseurID() const
    {
        return Attribute(u"RefroidisseurID");
    }
    void Set_RefroidisseurID(const QString& value)
    {
        SetAttribute(u"RefroidisseurID", value);
    }
    TXMLAddInfoContentList& Get_AddInfo()
    {
        return FAddInfo;
    }

    // The catalogue measure of this ID in the template's catalogue.
    TXMLMesureItem* GetCatalogueItem() const;
    // At position 0 of its list.
    bool IsTemplateNode() const;
    // The building description that holds the measure; none elsewhere.
    TXMLNode* GetVocation() const;
    bool IsTypeA() const;
    // Generated automatically: under a "3.0" document (and a template of
    // "3.0" or newer) a measure with an identifier, else the "Auto" flag. The
    // template answers for its list.
    bool IsAutomatic() const;
    // The building's measure totals take a generated container's template
    // for the whole container.
    bool PassesAutoGenerationTest() const
    {
        return IsAutomatic();
    }
    bool HasUniqueID() const;
    // Asks first when Confirm; true when removed.
    bool Delete(bool Confirm);
    bool HasImplementation() const;
    // The four savings, whole, with the user's grouping; empty for a
    // generated measure.
    QString GetEnergySavingsText() const;
    // The EE costs of a generated group, on its template; empty elsewhere.
    QString GetCostsEETotalText() const;
    // Unfilled lines removed while another line bears their ID.
    void CleanAddInfo();
    // The EE costs summed from the lines the catalogue measure defines.
    void SumAddInfoCosts();
    int GetFilledAddInfoCount() const;
    TXMLAddInfoContent* GetFilledAddInfo(int Index) const;
    // What the check reads from the measure's building and document: the
    // same for every measure of one building, so a pass that checks many
    // reads it once.
    struct TCheckContext
    {
        bool NewConstruction = false;
        bool Simulated = true;
        bool ByUniqueID = false;
    };
    TCheckContext CheckContext() const;
    // Brings the measure in line with its catalogue measure and building.
    void CheckValues();
    // The same with its building's context read before.
    void CheckValues(const TCheckContext& Context);

    // A value element's number, Default when it is missing or empty.
    double NumberOf(QStringView Tag, double Default = 0) const;
    int IntegerOf(QStringView Tag, int Default = 0) const;
    QString TextOf(QStringView Tag) const;

private:
    bool IsAutomaticWith(bool ByUniqueID) const;

    TXMLAddInfoContentList FAddInfo{this};
};
using IXMLMesure = TXMLMesure;

// A container's "Data": its template, then its instances.
class TXMLMesureDataContainer : public TXMLNodeCollection<TXMLMesure, u"DataItem", TXMLOutOfRange::Raise>
{
public:
    std::vector<TXMLMesure*> Items() const;
    // An empty list gets its template; then every measure's check.
    void CheckValues();
    TXMLMesure* FindByIndex(int Index) const;
    // "§ " ignored, case counts.
    TXMLMesure* FindByDisplayName(const QString& Name) const;
};
using IXMLMesureDataContainer = TXMLMesureDataContainer;

// "MesureCategoryDataItem": the instances of one catalogue measure.
class TXMLMesureContainer : public TXMLNode
{
public:
#define TXMLMESURECONTAINER_CHILDREN(X)                                                                      \
    X(Value, ID, TXMLElementVokelle)                                                                         \
    X(List, Data, TXMLMesureDataContainer)
    ORV_XML_CHILDREN(TXMLMesureContainer, TXMLMESURECONTAINER_CHILDREN)

    ORV_MEASURE_INTEGER(Index, 0)
    ORV_MEASURE_INTEGER(MinOccurs, 0)
    ORV_MEASURE_INTEGER(MaxOccurs, 99)
    void CheckValues()
    {
        Get_Data()->CheckValues();
    }

    // The catalogue ID, read without adding anything.
    int CatalogueID() const;
    // The template and the instances, none added; empty without "Data".
    std::vector<TXMLMesure*> Measures() const;
    // The template, none without one.
    TXMLMesure* TemplateMeasure() const;
    // The instances (the template left out), never below 0.
    int MeasureCount() const;
};
using IXMLMesureContainer = TXMLMesureContainer;
