#pragma once

#include "models/modules/refrigeration/rfg_object.h"

#include <array>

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
    void LoadVar() override;
    void SaveVar() override;
    void Assign(const TOrvrfgObject& Source) override;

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
};
