#pragma once

#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "models/modules/lighting/lighting_database.h"
#include "models/modules/lighting/lighting_types.h"

#include <QString>

class TOrvvarList;
class TOrvEclZone;
class TOrvEclOptimizationMeasures;

// One of the six optimization measures of a zone. Its tag, names, unit cost
// and savings factor come from the database measure at the position of its
// kind; the zone's scenario and the database say whether it is enabled.
class TOrvEclOptimizationMeasure : public TOrvObjectOfList
{
public:
    TOrvEclOptimizationMeasure(TOrvEclOptimizationMeasures* cMeasures, TOrveclOptimizationMeasureType cTypeOf);

    TOrveclOptimizationMeasureType TypeOf() const { return FTypeOf; }
    TOrvEclZone* GetZone() const;
    // The database measure at the position of the kind; none when the
    // database has fewer measures.
    const TXMLOptMeasureType* GetDBnode() const;

    QString Tag() const;  // cached once read
    QString TagIni() const { return QStringLiteral("OM") + Tag(); }
    QString Name() const;  // cached once read
    QString Abrev() const;
    double UnitaryCost() const;  // cached once 0 or more
    double EcoF() const;         // cached once 0 or more

    // The stored choice while the measure is enabled, else false. Setting it
    // runs the list's CheckEnabling.
    bool Selected() const { return FSelected && Enabled(); }
    void SetSelected(bool Value);
    bool StoredSelected() const { return FSelected; }
    // The stored share clamped to 0 .. 100.
    double Pourcentage() const;
    void SetPourcentage(double Value) { FPourcentage = Value; }
    int NumberOf() const { return FNumberOf; }
    void SetNumberOf(int Value) { FNumberOf = Value; }
    int IndexList() const { return FIndexList; }
    void SetIndexList(int Value) { FIndexList = Value; }
    // The caption of the chosen table entry (FB, DH) while selected.
    QString IndexValue() const;

    double NumberOfLamps() const;
    double NumberOfLuminaires() const;
    double NumberOfByLuminaire() const;
    int NumberOfMax() const;
    bool NumberOfMaxError() const { return NumberOfMax() < FNumberOf; }
    bool IsValid() const;
    // The factor the measure applies; 1 when it is not selected.
    double EconFactor() const;

    // The change of the new luminaires' consumption the measure brings
    // (FB), or what is left after two-level lighting (2N); 0 for the others.
    double Consumption() const;
    // Yearly kWh; 0 while not selected.
    double KwhSavings() const;
    // $ of cost type Index (0, 1), already shared out by the zone's
    // new-construction ratio; 0 while not selected.
    double GetCostsByType(int Index) const;
    double Costs() const { return GetCostsByType(0) + GetCostsByType(1); }

    bool GetEnabled() const override { return FRuleEnabled; }
    void SetEnabled(bool Value) override { FRuleEnabled = Value; }
    QString GetTag() const override { return Tag(); }
    int GetRefNo() const override { return static_cast<int>(FTypeOf); }

    // Keys TagIni, + "PC", + "NB", + "IL".
    void LoadVar(const TOrvvarList& SLvar);
    void SaveVar(TOrvvarList& SLvar) const;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

private:
    // The measure of that kind of the same zone.
    const TOrvEclOptimizationMeasure& Sibling(TOrveclOptimizationMeasureType Kind) const;

    TOrvEclOptimizationMeasures* FMeasures = nullptr;
    TOrveclOptimizationMeasureType FTypeOf;
    bool FSelected = false;
    double FPourcentage = 0;
    int FNumberOf = 0;
    int FIndexList = -1;
    mutable QString FTag;
    mutable QString FName;
    mutable double FUnitaryCost = -1;
    mutable double FEcoF = -1;
    bool FRuleEnabled = false;
};

// The six measures of a zone, in kind order.
class TOrvEclOptimizationMeasures : public TOrvObjectListOf<TOrvEclOptimizationMeasure>
{
public:
    explicit TOrvEclOptimizationMeasures(TOrvEclZone* cZone);

    TOrvEclZone* Zone() const { return FZone; }
    TOrvEclOptimizationMeasure* FindByType(TOrveclOptimizationMeasureType Kind) const;
    TOrvEclOptimizationMeasure* FindByTag(const QString& Tag) const;
    // Enables each measure its scenario or the database allows; then
    // two-level lighting and occupancy detection exclude each other, the
    // first chosen winning.
    void CheckEnabling();
    bool IsValid() const;
    QString Tags() const;
    QString Names() const;
    // The larger of the detectors' and the central control's savings.
    double DetectorsSavings() const;
    double KwhSavings() const;
    double GetCostsByType(int Index) const;
    double Costs() const { return GetCostsByType(0) + GetCostsByType(1); }
    void LoadVar(const TOrvvarList& SLvar);
    void SaveVar(TOrvvarList& SLvar) const;
    void Vlist(TOrvvarList& sl) override;

private:
    TOrvEclZone* FZone = nullptr;
};
