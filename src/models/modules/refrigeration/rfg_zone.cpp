#include "models/modules/refrigeration/rfg_zone.h"

#include "framework/template/var_file.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_project.h"

#include <cmath>

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvrfgLinkType;

constexpr double kWeeksPerYear = 365.0 / 7.0;

bool InRange(int Index)
{
    return Index >= 0 && Index < TOrvrfgZone::PeriodCount;
}

}  // namespace

TOrvrfgZone::TOrvrfgZone(TOrvrfgObjects* cObjects) : TOrvrfgObject(cObjects, nullptr)
{
    AddLinkObject(rctEvaporateur, rltUnique, true, LinkObjects(), this);
    AddLinkObject(rctProjet, rltCommun, true, LinkObjects(), this);
    AddLinkObject(rctMesure, rltMesure, true, LinkObjects(), this);
    SetSecLinks(rctEvaporateur, rctCompresseur);
    CreateMesures();
    if (Project() && Project()->Info())
        Link(Project()->Info(), true);
}

double TOrvrfgZone::NbSemFonctProcede() const
{
    return IsEntrepot() ? kWeeksPerYear : FNbSemFonctProcede;
}

double TOrvrfgZone::ProjectWeeklyHours(int Index) const
{
    const TOrvrfgProjectItem* info = Project() ? Project()->Info() : nullptr;
    return info ? info->RequisOperation().GetHrsSemPer(Index) : 0;
}

bool TOrvrfgZone::PeriodeOperation(int Index) const
{
    if (!InRange(Index))
        return false;
    bool& flag = FPeriodeOperation[static_cast<std::size_t>(Index)];
    if (flag && ProjectWeeklyHours(Index) == 0)
        flag = false;
    return flag;
}

void TOrvrfgZone::SetPeriodeOperation(int Index, bool Value)
{
    if (InRange(Index))
        FPeriodeOperation[static_cast<std::size_t>(Index)] = Value;
}

double TOrvrfgZone::HrsSemPeriode(int Index) const
{
    return PeriodeOperation(Index) ? ProjectWeeklyHours(Index) : 0;
}

double TOrvrfgZone::HeuresSemaine() const
{
    double total = 0;
    for (int i = 0; i < PeriodCount; ++i)
        total += HrsSemPeriode(i);
    return total;
}

double TOrvrfgZone::RatioHrsPeriode(int Index) const
{
    const double week = HeuresSemaine();
    return week > 0 ? HrsSemPeriode(Index) / week : 0;
}

int TOrvrfgZone::NbPeriodes() const
{
    int n = 0;
    for (int i = 0; i < PeriodCount; ++i)
        n += PeriodeOperation(i) ? 1 : 0;
    return n;
}

double TOrvrfgZone::RatioFonctAnnuel() const
{
    return std::trunc(NbSemFonctProcede()) / std::trunc(kWeeksPerYear);
}

bool TOrvrfgZone::WarningAchalandageEntrepot() const
{
    const TOrvCustomVarFile* values = RfgLibValues(rctZone);
    return IsEntrepot() && values && TauxAchalandage() >= values->GetVarF(QStringLiteral("WACHA"), 0);
}

QString TOrvrfgZone::GetTagName() const
{
    const QString caption = RfgCaption(rctZone);
    const qsizetype slash = caption.indexOf(u'/');
    if (slash < 0 || FTypeOfZone == TOrvrfgTypeZone::rtzIndefini)
        return caption;
    return IsEntrepot() ? caption.left(slash) : caption.mid(slash + 1, 80);
}

int TOrvrfgZone::GetDrawIdxImg() const
{
    int image = static_cast<int>(rctZone);
    if (FTypeOfZone == TOrvrfgTypeZone::rtzProcede)
        image = 5;
    else if (IsEntrepot())
        image = 6;
    return image + (GetIsValid() ? 0 : 10);
}

const TOrvFieldTable<TOrvrfgZone>& TOrvrfgZone::StoredFields()
{
    const auto period = [](int Index) {
        return Via([Index](const TOrvrfgZone& Z) { return Z.PeriodeOperation(Index); },
                   [Index](TOrvrfgZone& Z, bool Value) { Z.SetPeriodeOperation(Index, Value); });
    };
    // The stored values are those the getters answer (a process writes a
    // traffic rate of 100, a warehouse 52.14 weeks).
    static const auto table =
        TOrvFieldTable<TOrvrfgZone>()
            .Plain("TYPE",
                   Via(
                       [](const TOrvrfgZone& Z) {
                           return RfgZoneKindStored[static_cast<std::size_t>(Z.FTypeOfZone)].toString();
                       },
                       [](TOrvrfgZone& Z, const QString& Value) {
                           Z.FTypeOfZone =
                               static_cast<TOrvrfgTypeZone>(RfgStoredIndex(RfgZoneKindStored, Value));
                       }))
            .Bool("ABAT", Via(&TOrvrfgZone::EntrepotIsAbbatoir, &TOrvrfgZone::FEntrepotIsAbbatoir))
            .Float("SUPP", &TOrvrfgZone::FSuperficiePlancher)
            .Decimals(4)
            .Float("SUPM", &TOrvrfgZone::FSuperficieMurs)
            .Decimals(4)
            .Float("TEMP", &TOrvrfgZone::FTemperature)
            .Decimals(4)
            .Float("ACHA", Via(&TOrvrfgZone::TauxAchalandage, &TOrvrfgZone::FTauxAchalandage))
            .Decimals(4)
            .Float("NBSP", Via(&TOrvrfgZone::NbSemFonctProcede, &TOrvrfgZone::FNbSemFonctProcede))
            .Decimals(4)
            .Bool("RQO1", period(0))
            .Bool("RQO2", period(1))
            .Bool("RQO3", period(2))
            .Bool("RQO4", period(3));
    return table;
}

void TOrvrfgZone::LoadVar()
{
    TOrvrfgObject::LoadVar();
    StoredFields().Read(*this, SLvar(), QString());
}

void TOrvrfgZone::SaveVar()
{
    TOrvrfgObject::SaveVar();
    StoredFields().Write(*this, SLvar(), QString());
}

void TOrvrfgZone::Assign(const TOrvrfgObject& Source)
{
    TOrvrfgObject::Assign(Source);
    if (const auto* other = dynamic_cast<const TOrvrfgZone*>(&Source)) {
        FTypeOfZone = other->FTypeOfZone;
        FTemperature = other->FTemperature;
        FTauxAchalandage = other->FTauxAchalandage;
        for (int i = 0; i < PeriodCount; ++i)
            FPeriodeOperation[static_cast<std::size_t>(i)] = other->PeriodeOperation(i);
        FEntrepotIsAbbatoir = other->FEntrepotIsAbbatoir;
        FSuperficieMurs = other->FSuperficieMurs;
        FSuperficiePlancher = other->FSuperficiePlancher;
        FNbSemFonctProcede = other->FNbSemFonctProcede;
    }
}
