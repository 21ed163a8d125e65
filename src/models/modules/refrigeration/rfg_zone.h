#pragma once

#include "models/modules/refrigeration/rfg_object.h"

#include <array>
#include <memory>

class TOrvrfgZone;
class TOrvrfgCompresseur;

// The refrigeration loads a zone needs, TR. Wall conduction and door
// infiltration count for a warehouse only.
class TOrvrfgRequisRefrig : public TOrvObject
{
public:
    explicit TOrvrfgRequisRefrig(TOrvrfgZone* cZone);

    TOrvrfgZone* Zone() const { return FZone; }
    // Line 9 of the zone caption list.
    QString Name() const;
    TOrvrfgMsgValidationList& ErrorsList() const { return *FErrorsList; }
    int NbErrors() const { return FErrorsList->Count(); }

    double Conditionnement = 0;  // product load
    double FacteurSecurite = 0;  // safety margin
    double ChargeInterne = 0;    // internal gains
    double InfiltrationPortes() const;
    void SetInfiltrationPortes(double Value) { FInfiltrationPortes = Value; }
    double ConductionParois() const;
    void SetConductionParois(double Value) { FConductionParois = Value; }
    double ChargeTotaleNette() const;
    double ChargeTotaleRefrigeration() const { return ChargeTotaleNette() + FacteurSecurite; }
    double RatioConductionParois() const;

    void Assign(const TOrvrfgRequisRefrig& Source);
    // Messages 11006 to 11009; true when none was added.
    bool CheckValues();
    void ExecuteErrors();
    void ErrList(TOrvrfgVarList& List);
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

    static const TOrvFieldTable<TOrvrfgRequisRefrig>& StoredFields();

private:
    bool ForWarehouse() const;

    TOrvrfgZone* FZone = nullptr;
    double FInfiltrationPortes = 0;
    double FConductionParois = 0;
    std::unique_ptr<TOrvrfgMsgValidationList> FErrorsList;
};

class TOrvrfgMesures;

// The annual ton-hours of a zone's loads, after (rcctApres) or before
// (rcctAvant) the load reductions of the measures attached to it.
class TOrvrfgCalculCharge : public TOrvObject
{
public:
    TOrvrfgCalculCharge(TOrvrfgCalculChargeType cTypeOf, TOrvrfgZone* cZone);

    TOrvrfgCalculChargeType TypeOf() const { return FTypeOf; }
    TOrvrfgZone* Zone() const { return FZone; }
    // The compressor measure list whose load reductions count; none until
    // one attaches itself.
    TOrvrfgMesures* Mesures() const { return FMesures; }
    void SetMesures(TOrvrfgMesures* Value) { FMesures = Value; }

    double ReducConductionParois() const;
    double ReducInfiltrationPortes() const;
    double ReducChargeInterne() const;
    double ReductionTotale() const;
    double ConductionParois() const;
    double InfiltrationPortes() const;
    double ChargeInterne() const;
    double Conditionnement() const;
    double ChargeTotale() const;
    double TrhConduction() const;
    double TrhInfiltration() const;
    double TrhProduits() const;
    double TrhInterne() const;
    double TrhTotal() const;
    double TrhChargeRefMoy() const { return TrhTotal() / 8760; }
    double Consommation() const { return TrhChargeRefMoy() * 1 * 8760; }
    double ConsomAnnUnitaire() const;
    double FUannuel() const;
    double RatioOPnonOP() const;
    // The hourly load outside the operating hours relative to the hourly
    // load during them (a warehouse with both).
    double fChargeOPnonOP() const;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

private:
    double Reduction(std::initializer_list<TOrvrfgTypeMesure> Kinds) const;

    TOrvrfgCalculChargeType FTypeOf;
    TOrvrfgZone* FZone = nullptr;
    TOrvrfgMesures* FMesures = nullptr;
};

// A zone or process: a refrigerated enclosure (a warehouse) or a process,
// served by one evaporator per link, attached to the project item, reaching
// compressors through its evaporators, operating in some of the project's
// periods.
class TOrvrfgZone : public TOrvrfgObject
{
public:
    static constexpr int PeriodCount = 4;

    explicit TOrvrfgZone(TOrvrfgObjects* cObjects);

    TOrvrfgTypeZone TypeOfZone() const { return FTypeOfZone; }
    void SetTypeOfZone(TOrvrfgTypeZone Value) { FTypeOfZone = Value; }
    bool IsEntrepot() const { return FTypeOfZone == TOrvrfgTypeZone::rtzEntrepot; }
    double Temperature() const { return FTemperature; }
    void SetTemperature(double Value) { FTemperature = Value; }
    // A warehouse's own values; a process has no traffic limit (100 %),
    // is no slaughterhouse, and a warehouse operates every week.
    double TauxAchalandage() const { return IsEntrepot() ? FTauxAchalandage : 100; }
    void SetTauxAchalandage(double Value) { FTauxAchalandage = Value; }
    bool EntrepotIsAbbatoir() const { return IsEntrepot() && FEntrepotIsAbbatoir; }
    void SetEntrepotIsAbbatoir(bool Value) { FEntrepotIsAbbatoir = Value; }
    double NbSemFonctProcede() const;
    void SetNbSemFonctProcede(double Value) { FNbSemFonctProcede = Value; }
    double SuperficieMurs() const { return FSuperficieMurs; }
    void SetSuperficieMurs(double Value) { FSuperficieMurs = Value; }
    double SuperficiePlancher() const { return FSuperficiePlancher; }
    void SetSuperficiePlancher(double Value) { FSuperficiePlancher = Value; }

    // The zone operates in project period Index; a period of the project
    // without weekly hours clears the flag when it is read.
    bool PeriodeOperation(int Index) const;
    void SetPeriodeOperation(int Index, bool Value);
    double HrsSemPeriode(int Index) const;
    double HrsAnPeriode(int Index) const { return HrsSemPeriode(Index) * 365.0 / 7.0; }
    double HeuresSemaine() const;
    double RatioHrsPeriode(int Index) const;
    int NbPeriodes() const;
    // Whole operating weeks over 52.
    double RatioFonctAnnuel() const;
    double HrsOperAn() const { return HeuresSemaine() * 365.0 / 7.0 * RatioFonctAnnuel(); }
    double RatioHrsSemaine() const { return HeuresSemaine() / 168; }
    double HeuresNonOP() const { return 168 - HeuresSemaine(); }
    double HeuresNonOPannuel() const { return HeuresNonOP() * 365.0 / 7.0; }
    double RatioNonOP() const { return HeuresNonOP() / 168; }
    bool HaveNonOP() const { return IsEntrepot() && HeuresNonOP() > 0; }
    // Defrost days.
    double JoursDegivrage() const { return IsEntrepot() ? 365 : RatioHrsSemaine() * 365; }
    bool WarningAchalandageEntrepot() const;
    TOrvrfgRequisRefrig& RequisRefrig() const { return *FRequisRefrig; }
    // The load calculation after (0) or before (1) the load reductions.
    TOrvrfgCalculCharge& GetCharge(int Index) const;

    // --- what the compressors serving the zone give it (their attributions)
    // TR given in period p (0..3), or the mean for -1.
    double TRfournis(int p) const;
    double TRfournisMoyen() const { return TRfournis(-1); }
    // Operating in period i and given some TR, but less than the net load.
    bool WarningTRfournis(int i) const;
    // A warehouse's share of its net load that compressor c gives over the
    // operating periods (weighted by their hours).
    double RatioTRfournisOP(const TOrvrfgCompresseur* c) const;
    // Compressor c's share of the TR given.
    double RatioTRfournis(const TOrvrfgCompresseur* c) const;
    // The zone's shares of its compressors' bhp and condenser capacity.
    double BHPCompresseurs() const;
    double CapacityCondenseurs() const;
    // Heat to reject, Btu/h.
    double RejetChaleur() const;
    // kW of refrigeration per kW over the sum of the compressors' (or their
    // references') specific powers.
    double COPkomp() const;
    double COPkompRef() const;
    bool WarningCapacityCondenseurs() const;
    QString FmtNameTR() const;
    // Line 45 (warehouse) or 46 (process) of the zone caption list.
    QString FmtTemperature() const;
    // The project's period label and name when the zone operates in i.
    QString PeriodeLabel(int i) const;
    QString PeriodName(int i) const;

    // The object checks, then 11000 to 11012.
    bool GetIsValid() const override;
    // 11200, 11201 and 11202.
    void AddWarnings() override;
    // For an evaporator: true when a compressor serving the zone cannot go
    // below Value1 (the zone temperature); Message then names them.
    bool GetPrimaryLinksInvalid(TOrvrfgComponentType TypeOf, double Value1, double Value2,
                                QString& Message) const override;

    // A warehouse runs all year; a process its operating hours.
    double GetHrsFonctAn() const override { return IsEntrepot() ? 8760 : HrsOperAn(); }
    // "Zone" for a warehouse, "Procédé" for a process (the caption cut at
    // its "/"), the whole caption for an undefined kind.
    QString GetTagName() const override;
    int GetDrawIdxImg() const override;
    QString GetManufacturier() const override { return QStringLiteral("s/o"); }
    QString GetNoModele() const override { return QStringLiteral("s/o"); }
    // A zone is never linked by default: the evaporators look for zones.
    TOrvrfgObject* LinkDisponible() override { return nullptr; }
    QString GetInfoName() const override;
    // The temperature, then the load and hours of the period (-1: the week);
    // in a period without operation a warehouse shows its wall conduction.
    const TStringList& GetDrawInfoText(int Period) override;
    // Toward an evaporator: the TR the zone receives in the period (-1: the
    // mean); in a period without hours a warehouse shows what it receives
    // outside its hours, a process nothing.
    QString GetLinkText(const TOrvrfgObject* Partner, int Period) const override;
    void ExecuteErrors() override;
    void ErrList(TOrvrfgVarList& List) override;
    int GetNbErrorsOfObject() const override;
    void LoadVar() override;
    void SaveVar() override;
    void Assign(const TOrvrfgObject& Source) override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvrfgObject::Vlist;

    static const TOrvFieldTable<TOrvrfgZone>& StoredFields();

private:
    double ProjectWeeklyHours(int Index) const;

    TOrvrfgTypeZone FTypeOfZone = TOrvrfgTypeZone::rtzEntrepot;
    double FTemperature = 0;
    double FTauxAchalandage = 0;
    mutable std::array<bool, PeriodCount> FPeriodeOperation{};
    bool FEntrepotIsAbbatoir = false;
    double FSuperficieMurs = 0;
    double FSuperficiePlancher = 0;
    double FNbSemFonctProcede = 0;
    std::unique_ptr<TOrvrfgRequisRefrig> FRequisRefrig;
    std::array<std::unique_ptr<TOrvrfgCalculCharge>, 2> FCharge;
};
