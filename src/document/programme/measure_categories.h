#pragma once

#include "document/building/building_sections.h"
#include "document/core/xml_node_collection.h"
#include "document/programme/measure_fields.h"
#include "document/programme/measure_instances.h"

#include <QCollator>
#include <QString>

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TXMLMesureItem;

// A building's "MesureCategoryData": the template container, then one
// container per catalogue measure used. The queries read without adding
// anything to the document.
class TXMLMesureCategoryDataContainer
    : public TXMLNodeCollection<TXMLMesureContainer, u"MesureCategoryDataItem", TXMLOutOfRange::Raise>
{
public:
    // The catalogue measure whose instances moved to a container of their own.
    static constexpr int MercuryVapourID = 7117;
    static constexpr int MetalHalideID = 7118;

    std::vector<TXMLMesureContainer*> Items() const;
    // The container of that catalogue ID (template left out), as it stands.
    TXMLMesureContainer* FindContainer(int ID) const;

    // The container of a catalogue measure, made from the template container
    // when missing and Create; found or made, it is brought in line with
    // the catalogue.
    TXMLMesureContainer* FindMeasureContainer(int ID, bool Create);
    // A new instance of the catalogue measure, named "<name> <n>" with the
    // first free n and kept in name order.
    TXMLMesure* AddMeasureFromItem(TXMLMesureItem& Item);
    // One generated instance for an object of the proposed building. The
    // condition language installs it.
    using TGenerateAutomaticMeasures = TXMLMesure* (*)(TXMLMesureCategoryDataContainer& Measures,
                                                       TXMLMesureItem& Item, TXMLNode* Target,
                                                       const QString& AttrName, const QString& AttrValue,
                                                       bool Hide);
    static inline TGenerateAutomaticMeasures InstalledGenerateAutomaticMeasures = nullptr;
    // The condition language's instance unless another is installed.
    TXMLMesure* GenerateAutomaticMeasures(TXMLMesureItem& Item, TXMLNode* Target, const QString& AttrName,
                                          const QString& AttrValue, bool Hide);
    // Asks first when Confirm (false on No); every generated instance goes,
    // templates and manual instances stay.
    bool DeleteAutomaticMeasures(bool Confirm);
    // Every instance goes; templates stay.
    void DeleteAllMeasures();
    // Templates included; case counts.
    TXMLMesure* FindMeasureByUniqueID(const QString& UniqueID) const;

    // The measure list as the user sees it: a generated container is one
    // row (its template), hidden in a new construction.
    int GetMeasureCount() const;
    int GetAutomaticMeasureCount() const;
    int GetRowCount() const;
    int GetRowCountByUniqueID() const;
    TXMLMesure* FindRowByIndex(int Index) const;
    // From 0; none past the end.
    TXMLMesure* GetRow(int Position) const;
    TXMLMesure* GetRowByUniqueID(int Position) const;
    // Every instance, groups not collapsed.
    TXMLMesure* GetMeasureRow(int Position) const;
    bool HasAnyImplementation() const;
    bool HasMeasureForTarget(int ID, const QString& TargetID) const;
    bool HasMeasureForZone(int ID, const QString& ZoneID) const;
    bool HasMeasureForCVC(int ID, const QString& CVCID) const;
    bool HasMeasureForRefroidisseur(int ID, const QString& RefroidisseurID) const;
    bool HasMeasures(int ID) const;
    // "validated / rows"; true when all are.
    bool GetCostsValidationProgress(QString& Text) const;
    // The same without the group rows.
    bool GetSavingsValidationProgress(QString& Text) const;

    // The instance names of one container, as naming and placing a new
    // instance reads them.
    struct TNames
    {
        // The container's children stamp when the table was last in line:
        // another stamp means instances came or went behind its back.
        std::optional<quint64> ChildrenStamp;
        TXMLMesure* Template = nullptr;
        // Without section marks, as FindByDisplayName compares them.
        std::unordered_set<QString> Taken;
        // Per catalogue name, the number below which every one is taken.
        std::unordered_map<QString, qint64> FirstFree;
        // The instances in document order, and at each position the
        // greatest name up to it in the user's collation: the first
        // position past the new name is where the first greater name is.
        std::vector<TXMLMesure*> Measures;
        std::vector<QString> Greatest;
    };

    // While a batch lives (one generation pass), each container is found
    // through a table and brought in line with the catalogue once: the
    // instances added since were checked as they were made. The names a
    // container holds are read once too, and kept up to date by the
    // instances added, so that naming and placing one costs no walk.
    class TBatch
    {
    public:
        explicit TBatch(TXMLMesureCategoryDataContainer& Data) : FData(Data), FOuter(Data.FBatch)
        {
            Data.FBatch = this;
        }
        ~TBatch() { FData.FBatch = FOuter; }
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;

    private:
        friend class TXMLMesureCategoryDataContainer;
        TXMLMesureCategoryDataContainer& FData;
        TBatch* FOuter;
        std::unordered_map<int, TXMLMesureContainer*> FContainers;
        std::unordered_set<const TXMLMesureContainer*> FRefreshed;
        std::unordered_map<const TXMLMesureDataContainer*, TNames> FNames;
        std::optional<QCollator> FCollator;
        std::optional<TXMLMesure::TCheckContext> FCheckContext;
    };

    // On load: the template container, the move of mercury-vapour lighting
    // named as metal halide, the template container emptied, every
    // container's check.
    void CheckValues();

private:
    struct TRows
    {
        quint64 Revision = 0;
        QString TemplateVersion;
        bool Valid = false;
        std::vector<TXMLMesure*> Rows;         // groups by IsAutomatic
        std::vector<TXMLMesure*> RowsByID;     // groups by HasUniqueID
        std::vector<TXMLMesure*> MeasureRows;  // every instance but hidden groups
    };
    // The rows, made again when the document changed.
    const TRows& Rows() const;
    bool IsNewConstruction() const;
    // The measure's check, with the batch's building context when one runs.
    void CheckMeasure(TXMLMesure& Measure) const;
    bool HasMeasureWithAttribute(int ID, const QString& Value,
                                 std::initializer_list<QStringView> Names) const;

    mutable TRows FRows;
    TBatch* FBatch = nullptr;
};
using IXMLMesureCategoryDataContainer = TXMLMesureCategoryDataContainer;

// A building's "Mesures".
class TXMLMesureCategoryContainer : public IXMLMesureCategoryContainer
{
public:
#define TXMLMESURECATEGORYCONTAINER_CHILDREN(X) X(List, MesureCategoryData, TXMLMesureCategoryDataContainer)
    ORV_XML_CHILDREN(TXMLMesureCategoryContainer, TXMLMESURECATEGORYCONTAINER_CHILDREN)

    ORV_MEASURE_INTEGER(Index, 0)
    ORV_MEASURE_TEXT(DisplayName)
    ORV_MEASURE_INTEGER(MinOccurs, 0)
    ORV_MEASURE_INTEGER(MaxOccurs, 99)

    // Savings of type A, or of every other type, added to the four numbers.
    void Get_TotalTypeA(double& Elec, double& GazNat, double& Propane, double& mazout) const;
    void Get_TotalTypeB(double& Elec, double& GazNat, double& Propane, double& mazout) const;
    void CheckValues() override
    {
        Get_MesureCategoryData()->CheckValues();
    }
    // A generated container's template stands for the container.
    bool IsApplied(TXMLNode* Measure) override;

private:
    void AddTotals(bool TypeA, double& Elec, double& GazNat, double& Propane, double& mazout) const;
};
