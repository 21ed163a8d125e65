#pragma once

#include "models/modules/refrigeration/rfg_attributions.h"
#include "models/modules/refrigeration/rfg_compressor_base.h"
#include "models/modules/refrigeration/rfg_cond_evap.h"
#include "models/modules/refrigeration/rfg_object.h"
#include "models/modules/refrigeration/rfg_reference_compressor.h"
#include "models/modules/refrigeration/rfg_zone.h"

// The equipment of a refrigeration project: each class sets up its link
// lists and its measures; the project's typed lists create them.

class TOrvrfgProjectItem;
class TOrvrfgMesuresList;
class TOrvStringGrid;

// A compressor: condensers shared by every compressor of a group, the
// evaporators it serves and, through them, the zones. It owns its reference
// and its zone attributions.
class TOrvrfgCompresseur : public TOrvrfgCustomCompresseur
{
public:
    explicit TOrvrfgCompresseur(TOrvrfgObjects* cObjects);
    ~TOrvrfgCompresseur() override;

    double AbaissementSCT() const;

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
    bool EconomizerEnabled() const { return true; }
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
    // The lowest zone temperature the compressor can serve, °F.
    double TminZones() const;
    // Capacity of the linked condensers, each counted by this compressor's
    // share of its hours, Btu/h.
    double TotalCapacityCond() const;

    // The baseline of the savings.
    TOrvrfgReferenceKomp& Reference() const { return *FReference; }
    // The reference's specific power, kW/TR.
    double ReferenceKwTRValue() const { return FReference->kWTR(); }
    bool WarningRendement() const { return kWTR() > FReference->kWTR(); }
    // Part load below the library's mean load criterion "WFCHA" (%).
    bool WarningFonctChargPart() const;

    // The attributions to the zones served, rebuilt from AttribList.
    TOrvrfgAttribKompsList& Attribution() const { return *FAttribution; }
    // The attribution inputs: one name=value line per number, the name
    // being a zone's xml id followed by 10 x period + 2 x point (+ 1 for the
    // TR), the value a number in the user's format.
    TStringList& AttribList() { return FAttribList; }
    const TStringList& AttribList() const { return FAttribList; }
    // Writes one profile point of a zone into AttribList. The attributions
    // and the project's validity are not rebuilt: call ExecuteAttrib once the
    // points are written, before the project's Execute, whose validity would
    // otherwise be judged on the previous attributions (an invalid project
    // with no error and no support).
    void SetAttribPoint(const TOrvrfgZone& Zone, int Period, int Point, double Temps, double TRrequis);
    // Removes both lines of one profile point of a zone.
    void ClearAttribPoint(const TOrvrfgZone& Zone, int Period, int Point);
    // The name of a point's time-share line, or of its TR line.
    static QString AttribKey(const QString& ZoneID, int Period, int Point, bool TR);
    // A name does not mark where its zone ID ends ("Z120" is Z12's period 0
    // or Z1's period 2): it belongs to the longest of ZoneIDs that begins it
    // (letter case ignored), whose point number follows; empty, and -1, when
    // no ID begins it or no number of a point follows.
    static QString AttribKeyOwner(const QString& Name, const QStringList& ZoneIDs);
    static int AttribKeyNumber(const QString& Name, const QString& ZoneID);
    // The IDs of the zones served, whose lines AttribList holds.
    QStringList AttribZoneIDs() const;
    // Logs one warning for each name of AttribList that more than one zone
    // served could own (a text written with such IDs): the longest reads it.
    void WarnAmbiguousAttribKeys() const;
    // Drops the lines of zones no longer served, of periods a zone does not
    // operate in, and a warehouse's points after its first.
    void CleanAttribList();
    // Rebuilds the attributions from AttribList.
    void ExecuteAttrib();
    // The zone temperatures are not checked against the compressor.
    void CheckTzones() {}
    // CheckTzones, CleanAttribList, ExecuteAttrib, then the attributions'
    // checks; the compressor list calls it before the components run.
    virtual void UpdateAttributions();

    double GetPuissance() const override { return NumberOf() * Power(); }
    // The reference suction temperature, the TR required of the compressor
    // in the period and its load rate; a project period without hours shows
    // the values outside the operating hours.
    const TStringList& GetDrawInfoText(int Period) override;
    // Toward an evaporator that serves a zone: the mean TR this compressor
    // gives that zone in the period.
    QString GetLinkText(const TOrvrfgObject* Partner, int Period) const override;
    // The largest of the zones' operating hours.
    double GetHrsFonctAn() const override;
    void Execute() override;
    void InitVar() override;
    void AddWarnings() override;
    bool GetIsValid() const override;
    int GetNbErrorsOfObject() const override;
    void ExecuteErrors() override;
    void ErrList(TOrvrfgVarList& List) override;
    // For an evaporator under test: true when a zone served would be colder
    // than the compressor can reach with suction temperature Value1 and
    // suction difference Value2; Message then names those zones.
    bool GetPrimaryLinksInvalid(TOrvrfgComponentType TypeOf, double Value1, double Value2,
                                QString& Message) const override;
    // The info name, the group's TR and its suction and condensing
    // temperatures.
    QString GetInfoName() const override;
    void LoadVar() override;
    void SaveVar() override;
    void Assign(const TOrvrfgObject& Source) override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvrfgObject::Vlist;

    static const TOrvFieldTable<TOrvrfgCompresseur>& StoredFields();

    // The three measure lists of the savings chain (rfg_measure_lists.h).
    TOrvrfgMesuresList& MesuresList() const;
    // The summary grid: the reference chain from before to after the load
    // reductions, then the actual compressor and its efficiency measures,
    // with the savings of each step.
    void Sommaire(TOrvStringGrid& Sgrid) const;

private:
    // The period the diagram texts show: -3 (outside the operating hours)
    // for a project period without hours.
    int DrawPeriod(int Period) const;

    std::unique_ptr<TOrvrfgReferenceKomp> FReference;
    std::unique_ptr<TOrvrfgAttribKompsList> FAttribution;
    TStringList FAttribList;
    int FIsNew = 0;
    TOrvrfgCompressorTypeFonction FTypeFonct = TOrvrfgCompressorTypeFonction::rktfContinu;
    double FDeltaTssT = 0;
    bool FSubCooling = false;
    double FAuxPower = 0;
    bool FEconomizer = false;
    // Made at first use; its deleter comes with it, where the lists' class is known.
    mutable std::unique_ptr<TOrvrfgMesuresList, void (*)(TOrvrfgMesuresList*)> FMesuresList{nullptr, nullptr};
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
    // Sums of the compressors' bhp and TR; kW per TR of the whole list.
    double PuissanceBHP() const;
    double CapacityTR() const;
    double kWTR() const;
    // Lowest suction temperature, °F; 999 without compressors.
    double MinimalTemperature() const;
    void Vlist(TOrvvarList& sl) override;
    // Every compressor reconciles its attributions with the zones it serves.
    void UpdateAttributions();
    // The choices of the summary grid: every compressor's long name, active
    // or not, then the entry of the totals (compressor caption 47).
    TStringList GetListeSommaire() const;
    // The grid of entry no of that choice list: one compressor's summary,
    // or (the last entry) the totals with every active measure; nothing
    // for -1 or without compressors.
    void Sommaire(int no, TOrvStringGrid& Sgrid) const;
    // Totals over every compressor: 0 bhp, 1 (none), 2 TR, 3 kWhKomp,
    // 4 kWhAux, 5 ConsRefMesTot, 6 ConsKompRef, 7 ConsKompEffMes,
    // 8 ConsKompAvant, 9 kWhAutre, 10 ConsKompFicTech, 11 the load-reduction
    // savings (8 - 6), 12 the efficiency measures' savings (10 - 7), 13 the
    // technical sheets' savings.
    double GetTotal(int Index) const;
    double kWhTotal() const { return GetTotal(3) + GetTotal(4) + GetTotal(9); }
    // The consumption of the measures of that kind over the compressors.
    double GetMesuresTotal(TOrvrfgTypeMesure Kind) const;
    // The reference consumption after the load reductions.
    double GetConsommation() const override { return GetTotal(6); }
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
    // The highest input temperature of the active floating-head measures, °F.
    double MaxInputTemperature() const;
    void Vlist(TOrvvarList& sl) override;
};
