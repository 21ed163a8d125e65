#pragma once

#include "models/modules/refrigeration/rfg_cond_evap.h"
#include "models/modules/refrigeration/rfg_object.h"
#include "models/modules/refrigeration/rfg_zone.h"

// The equipment of a refrigeration project: each class sets up its link
// lists and its measures; the project's typed lists create them.

class TOrvrfgProjectItem;

// A compressor: condensers shared by every compressor of a group, the
// evaporators it serves and, through them, the zones.
class TOrvrfgCompresseur : public TOrvrfgObject
{
public:
    explicit TOrvrfgCompresseur(TOrvrfgObjects* cObjects);

    // Effective values: the stored ones as the project's rules read them.
    // A piston compressor of a version-3 ammonia project is an open
    // reciprocating one.
    TOrvrfgCompressorType CompressorType() const;
    void SetCompressorType(TOrvrfgCompressorType Value) { FCompressorType = Value; }
    bool IsTypeVis() const { return CompressorType() == TOrvrfgCompressorType::rktVis; }
    TOrvrfgCompressorTypeRefroi TypeRefroi() const { return FTypeRefroi; }
    void SetTypeRefroi(TOrvrfgCompressorTypeRefroi Value) { FTypeRefroi = Value; }
    // Saturated suction and condensing temperatures, °F.
    double TempSatSuccion() const { return FTempSatSuccion; }
    void SetTempSatSuccion(double Value) { FTempSatSuccion = Value; }
    // Never above the highest the final refrigerant allows, and that highest
    // value when the refrigerant has limitations.
    double TempCondensation() const;
    void SetTempCondensation(double Value) { FTempCondensation = Value; }
    // Highest condensing temperature of the final refrigerant family, °F
    // (0 when it is not known).
    double TempCondensationMax() const;
    double AbaissementSCT() const;
    // Shaft power (bhp) and capacity (TR) of one unit.
    double PuissanceBHP() const { return FPuissanceBHP; }
    void SetPuissanceBHP(double Value) { FPuissanceBHP = Value; }
    double CapacityTR() const { return FCapacityTR; }
    void SetCapacityTR(double Value) { FCapacityTR = Value; }
    // Motor efficiency as entered, %; 0 (the default curve) in a version-3
    // project.
    double Efficiency() const;
    void SetEfficiency(double Value) { FEfficiency = Value; }
    double PolyEfficiency() const;
    // kW of one unit and per TR.
    double Power() const;
    double InputKwTR() const;
    double KwTR() const { return InputKwTR(); }
    double TotalBHP() const { return NumberOf() * FPuissanceBHP; }
    double TotalTR() const { return NumberOf() * FCapacityTR; }
    // The programme's curve and its specific power at the suction
    // temperature, kW/TR.
    TOrvrfgOrvReference ReferenceCurve() const;
    double ReferenceKwTR() const;

    // 0 keeps the existing compressor, 1 is a new one, 2 a new one replacing
    // an existing one. New construction is always new; a refrigerant with
    // limitations keeps the compressor.
    int IsNew() const;
    void SetIsNew(int Value) { FIsNew = Value; }
    bool IsNewEnabled() const;
    // Only a screw compressor runs at part load.
    TOrvrfgCompressorTypeFonction TypeFonct() const;
    void SetTypeFonct(TOrvrfgCompressorTypeFonction Value) { FTypeFonct = Value; }
    bool IsChargPartielle() const
    {
        return TypeFonct() == TOrvrfgCompressorTypeFonction::rktfChargePartielle;
    }
    double DeltaTssT() const { return FDeltaTssT; }
    void SetDeltaTssT(double Value) { FDeltaTssT = Value; }
    bool SubCoolingEnabled() const;
    bool SubCooling() const { return SubCoolingEnabled() && FSubCooling; }
    void SetSubCooling(bool Value) { FSubCooling = Value; }
    double AuxPower() const { return FAuxPower; }
    void SetAuxPower(double Value) { FAuxPower = Value; }
    bool Economizer() const { return FEconomizer; }
    void SetEconomizer(bool Value) { FEconomizer = Value; }

    // A version-3 replacement in an existing building needs the existing
    // unit's data.
    bool NeedExistingCompressor() const;
    // The zones reached through the evaporators served.
    bool HaveZones() const { return SecLinkObjects().Count() > 0; }
    bool IsLinkedToEntrepot() const;
    // Capacity of the linked condensers, each counted by this compressor's
    // share of its hours, Btu/h.
    double TotalCapacityCond() const;

    // The existing unit's data that serve as reference (its description,
    // model and manufacturer, bhp, motor efficiency % and TR of one unit).
    struct TReference
    {
        QString Desc;
        QString NoModele;
        QString Manufacturier;
        double PuissanceBHP = 0;
        double Efficiency = 0;
        double CapacityTR = 0;
    };
    TReference& Reference() { return FReference; }
    const TReference& Reference() const { return FReference; }
    // The reference suction temperature, °F.
    double ReferenceTempSatSuccion() const { return FTempSatSuccion - FDeltaTssT; }
    // A replacement's reference motor follows the default curve of its bhp.
    double ReferencePolyEfficiency() const;
    // Specific power of the reference, kW/TR: outside the version-3 rules
    // the existing unit's; under them the better of that and the programme
    // curve for a replacement, the curve for a new compressor and the
    // compressor itself when it is kept.
    double ReferenceKwTRValue() const;
    bool WarningRendement() const { return KwTR() > ReferenceKwTRValue(); }

    double GetPuissance() const override { return NumberOf() * Power(); }
    // The reference suction temperature.
    const TStringList& GetDrawInfoText(int Period) override;
    void AddWarnings() override;
    bool GetIsValid() const override;
    void LoadVar() override;
    void SaveVar() override;
    void Assign(const TOrvrfgObject& Source) override;

    static const TOrvFieldTable<TOrvrfgCompresseur>& StoredFields();

    // The zone attribution lines as the stored text holds them.
    TStringList& Attributions() { return FAttributions; }
    const TStringList& Attributions() const { return FAttributions; }
    // Reconciles the attributions with the zones served.
    virtual void UpdateAttributions() {}

private:
    bool IsV3() const;
    TOrvrfgProjectItem* Item() const;

    TStringList FAttributions;
    TOrvrfgCompressorType FCompressorType = TOrvrfgCompressorType::rktVis;
    TOrvrfgCompressorTypeRefroi FTypeRefroi = TOrvrfgCompressorTypeRefroi::rktrIndefini;
    double FTempSatSuccion = 0;
    double FTempCondensation = 0;
    double FPuissanceBHP = 0;
    double FEfficiency = 0;
    double FCapacityTR = 0;
    int FIsNew = 0;
    TOrvrfgCompressorTypeFonction FTypeFonct = TOrvrfgCompressorTypeFonction::rktfContinu;
    double FDeltaTssT = 0;
    bool FSubCooling = false;
    double FAuxPower = 0;
    bool FEconomizer = false;
    TReference FReference;
};

// ---------------------------------------------------------------------------
// The project's typed lists.

class TOrvrfgProjectItems : public TOrvrfgObjectsOf<TOrvrfgProjectItem>
{
public:
    explicit TOrvrfgProjectItems(TOrvrfgObjectsList* cComponents);
    QString GetTagName() const override { return TagNameSingle(); }
};

class TOrvrfgZones : public TOrvrfgObjectsOf<TOrvrfgZone>
{
public:
    explicit TOrvrfgZones(TOrvrfgObjectsList* cComponents);

    TOrvrfgZone* Zone(int Index) const;
    bool EntrepotExists() const;
    // Both true for an empty list.
    bool HaveEntrepotsOnly() const;
    bool HaveProcessOnly() const;
    // Lowest zone temperature, °F; 0 for an empty list.
    double MinTemperature() const;
    // Floor area of the warehouses, ft².
    double SuperficiePlancher() const;
    // Sums of the zones' net loads and of their total refrigeration loads
    // (net load and safety margin), TR.
    double ChargeTotaleNette() const;
    double ChargeTotale() const;
    void Vlist(TOrvvarList& sl) override;
};

class TOrvrfgEvaporateurs : public TOrvrfgObjectsOf<TOrvrfgEvaporateur>
{
public:
    explicit TOrvrfgEvaporateurs(TOrvrfgObjectsList* cComponents);
};

class TOrvrfgCompresseurs : public TOrvrfgObjectsOf<TOrvrfgCompresseur>
{
public:
    explicit TOrvrfgCompresseurs(TOrvrfgObjectsList* cComponents);

    TOrvrfgCompresseur* Compresseur(int Index) const;
    // Every compressor reconciles its attributions with the zones it serves.
    void UpdateAttributions();
    // The choices of the summary grid: every compressor's long name, active
    // or not, then the entry of the totals (compressor caption 47).
    TStringList GetListeSommaire() const;
};

class TOrvrfgCondenseurs : public TOrvrfgObjectsOf<TOrvrfgCondenseur>
{
public:
    explicit TOrvrfgCondenseurs(TOrvrfgObjectsList* cComponents);

    TOrvrfgCondenseur* Condenseur(int Index) const;
    // Sums over every condenser.
    double PumpKW() const;
    double VentilatorKW() const;
    double TotalCapacity() const;
    void Vlist(TOrvvarList& sl) override;
};
