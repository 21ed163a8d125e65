/*
 * Works out the loads of a zone, its operating hours and the annual ton-hours that follow from
 * them, and stores, copies and checks those inputs. TOrvrfgRequisRefrig holds the entered loads
 * and asks its zone whether it is a warehouse before it answers for walls and doors. The zone
 * combines its period flags with the project's weekly hours. The two TOrvrfgCalculCharge objects
 * read both, and one of them adds back what the measures save, so the entered loads stand for the
 * situation after the measures. Results are computed at each call, so a changed input shows at
 * once.
 */
#include "models/modules/refrigeration/rfg_zone.h"

#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/template/var_file.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_messages.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_var_list.h"

#include <algorithm>
#include <cmath>

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvrfgLinkType;

// About 52.14 weeks; RatioFonctAnnuel cuts it to 52.
constexpr double kWeeksPerYear = 365.0 / 7.0;

bool InRange(int Index)
{
    return Index >= 0 && Index < TOrvrfgZone::PeriodCount;
}

}  // namespace

// FRequisRefrig and FCharge are still null while the links and measures are set up, so nothing
// called in those steps may ask the zone for its loads. The link to the project item is made here
// only if that item already exists.
TOrvrfgZone::TOrvrfgZone(TOrvrfgObjects* cObjects) : TOrvrfgObject(cObjects, nullptr)
{
    AddLinkObject(rctEvaporateur, rltUnique, true, LinkObjects(), this);
    AddLinkObject(rctProjet, rltCommun, true, LinkObjects(), this);
    AddLinkObject(rctMesure, rltMesure, true, LinkObjects(), this);
    SetSecLinks(rctEvaporateur, rctCompresseur);
    CreateMesures();
    if (Project() && Project()->Info())
        Link(Project()->Info(), true);
    FRequisRefrig = std::make_unique<TOrvrfgRequisRefrig>(this);
    // The slots must keep this order, since GetCharge promises 0 for after and 1 for before the
    // reductions.
    FCharge[0] = std::make_unique<TOrvrfgCalculCharge>(TOrvrfgCalculChargeType::rcctApres, this);
    FCharge[1] = std::make_unique<TOrvrfgCalculCharge>(TOrvrfgCalculChargeType::rcctAvant, this);
}

TOrvrfgCalculCharge& TOrvrfgZone::GetCharge(int Index) const
{
    if (Index < 0 || Index > 1)
        throw ENoCaseForValue(Index, QStringLiteral("TOrvrfgZone.GetCharge"));
    return *FCharge[static_cast<std::size_t>(Index)];
}

// FTemperature is held in °F and converted only for display: 41 gives (41 - 32) * 5 / 9 = 5 °C.
// The load is shown in TR under both unit systems.
QString TOrvrfgZone::GetInfoName() const
{
    const bool metric = Project() && Project()->UnitesSI();
    const auto fixed = [](double Value, int Decimals) {
        return FloatToStrF(Value, TFloatFormat::ffFixed, 15, Decimals, gUserNoThousandsFormatSettings);
    };
    const QString temperature = metric ? fixed((FTemperature - 32) * 5 / 9, 0) + QStringLiteral("°C")
                                       : fixed(FTemperature, 0) + QStringLiteral(" °F");
    return GetName() + QStringLiteral(": ") + fixed(FRequisRefrig->ChargeTotaleNette(), 1) +
           QStringLiteral(" TR @ ") + temperature;
}

void TOrvrfgZone::ExecuteErrors()
{
    TOrvrfgObject::ExecuteErrors();
    FRequisRefrig->ExecuteErrors();
}

void TOrvrfgZone::ErrList(TOrvrfgVarList& List)
{
    TOrvrfgObject::ErrList(List);
    FRequisRefrig->ErrList(List);
}

// The loads keep their own error list, so both lists are counted to agree with what ErrList shows.
int TOrvrfgZone::GetNbErrorsOfObject() const
{
    return ErrorsList().Count() + FRequisRefrig->NbErrors();
}

// A warehouse answers the full year whatever was set; the set value is kept and counts again if
// the kind changes.
double TOrvrfgZone::NbSemFonctProcede() const
{
    return IsEntrepot() ? kWeeksPerYear : FNbSemFonctProcede;
}

// Zero also stands for a zone without a project or project item, which PeriodeOperation treats
// like a period without hours.
double TOrvrfgZone::ProjectWeeklyHours(int Index) const
{
    const TOrvrfgProjectItem* info = Project() ? Project()->Info() : nullptr;
    return info ? info->RequisOperation().GetHrsSemPer(Index) : 0;
}

bool TOrvrfgZone::PeriodeOperation(int Index) const
{
    if (!InRange(Index))
        return false;
    // Reading can change the zone, which is why the array is mutable. The flag stays cleared even
    // if the project regains hours for that period, until SetPeriodeOperation sets it again. Avoid
    // asking before the project item has its hours.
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

// Goes through PeriodeOperation for each period, so it also clears the flags of periods without
// project hours.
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
    // Without any operating hours the share is 0 rather than a division by zero.
    return week > 0 ? HrsSemPeriode(Index) / week : 0;
}

int TOrvrfgZone::NbPeriodes() const
{
    int n = 0;
    for (int i = 0; i < PeriodCount; ++i)
        n += PeriodeOperation(i) ? 1 : 0;
    return n;
}

// Both sides are truncated to whole weeks, so a warehouse gives 52 / 52 = 1 exactly and a process
// of 26.9 weeks gives 26 / 52 = 0.5.
double TOrvrfgZone::RatioFonctAnnuel() const
{
    return std::trunc(NbSemFonctProcede()) / std::trunc(kWeeksPerYear);
}

bool TOrvrfgZone::WarningAchalandageEntrepot() const
{
    // Without library values there is no limit to compare with, hence no warning.
    const TOrvCustomVarFile* values = RfgLibValues(rctZone);
    return IsEntrepot() && values && TauxAchalandage() >= values->GetVarF(QStringLiteral("WACHA"), 0);
}

QString TOrvrfgZone::GetTagName() const
{
    const QString caption = RfgCaption(rctZone);
    const qsizetype slash = caption.indexOf(u'/');
    // A caption without a slash cannot be split, so it is returned whole, as for an undefined
    // kind.
    if (slash < 0 || FTypeOfZone == TOrvrfgTypeZone::rtzIndefini)
        return caption;
    return IsEntrepot() ? caption.left(slash) : caption.mid(slash + 1, 80);
}

// A valid process gives 5 and an invalid one 15; a warehouse gives 6 or 16. An undefined kind
// keeps the number of the component type. Asking for the image runs the complete validity check,
// which also refills the error lists.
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
    // Index must be captured by value: the table is static and its accessors outlive this call.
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
                           // The enum value serves as index into RfgZoneKindStored, and reading
                           // casts the index back, so the order of that table must follow
                           // TOrvrfgTypeZone.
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

// The zone and its loads share one SLvar(), so the keys of the two tables must stay distinct, as
// RQO1 and RQR1 are.
void TOrvrfgZone::LoadVar()
{
    TOrvrfgObject::LoadVar();
    StoredFields().Read(*this, SLvar(), QString());
    TOrvrfgRequisRefrig::StoredFields().Read(*FRequisRefrig, SLvar(), QString());
}

void TOrvrfgZone::SaveVar()
{
    TOrvrfgObject::SaveVar();
    StoredFields().Write(*this, SLvar(), QString());
    TOrvrfgRequisRefrig::StoredFields().Write(*FRequisRefrig, SLvar(), QString());
}

// A source of another class passes on only what the base copies. The charge objects need no
// copying, since they read their figures from the zone they belong to.
void TOrvrfgZone::Assign(const TOrvrfgObject& Source)
{
    TOrvrfgObject::Assign(Source);
    if (const auto* other = dynamic_cast<const TOrvrfgZone*>(&Source)) {
        FTypeOfZone = other->FTypeOfZone;
        FTemperature = other->FTemperature;
        FTauxAchalandage = other->FTauxAchalandage;
        // Read through the getter, so a period in which the source's project has no hours arrives
        // cleared, and is cleared in the source too.
        for (int i = 0; i < PeriodCount; ++i)
            FPeriodeOperation[static_cast<std::size_t>(i)] = other->PeriodeOperation(i);
        FEntrepotIsAbbatoir = other->FEntrepotIsAbbatoir;
        FSuperficieMurs = other->FSuperficieMurs;
        FSuperficiePlancher = other->FSuperficiePlancher;
        FNbSemFonctProcede = other->FNbSemFonctProcede;
        FRequisRefrig->Assign(other->RequisRefrig());
    }
}

// ---------------------------------------------------------------------------

TOrvrfgRequisRefrig::TOrvrfgRequisRefrig(TOrvrfgZone* cZone)
    : TOrvObject(QStringLiteral("RQR")), FZone(cZone),
      FErrorsList(std::make_unique<TOrvrfgMsgValidationList>(cZone ? cZone->Project() : nullptr, nullptr))
{
}

QString TOrvrfgRequisRefrig::Name() const
{
    return RfgCaptionLine(rctZone, 9);
}

bool TOrvrfgRequisRefrig::ForWarehouse() const
{
    return FZone && FZone->IsEntrepot();
}

// For anything but a warehouse the entered value is hidden, not erased, so it reappears when the
// zone becomes a warehouse again.
double TOrvrfgRequisRefrig::InfiltrationPortes() const
{
    return ForWarehouse() ? FInfiltrationPortes : 0;
}

double TOrvrfgRequisRefrig::ConductionParois() const
{
    return ForWarehouse() ? FConductionParois : 0;
}

// The safety margin is left out; ChargeTotaleRefrigeration adds it. With walls 4, doors 3, product
// 10 and internal 2, a warehouse needs 19 TR, a process only 12.
double TOrvrfgRequisRefrig::ChargeTotaleNette() const
{
    if (!FZone)
        return 0;
    return ConductionParois() + InfiltrationPortes() + Conditionnement + ChargeInterne;
}

double TOrvrfgRequisRefrig::RatioConductionParois() const
{
    const double net = ChargeTotaleNette();
    return net > 0 ? ConductionParois() / net : 0;
}

void TOrvrfgRequisRefrig::Assign(const TOrvrfgRequisRefrig& Source)
{
    Conditionnement = Source.Conditionnement;
    FacteurSecurite = Source.FacteurSecurite;
    ChargeInterne = Source.ChargeInterne;
    // The getters are used here, so a source that is not a warehouse hands over 0 for walls and
    // doors.
    FConductionParois = Source.ConductionParois();
    FInfiltrationPortes = Source.InfiltrationPortes();
}

// Starts from an empty list, so repeated checks do not pile up messages. The list keeps the result
// of the last call, and ExecuteErrors, ErrList and NbErrors read it from there.
bool TOrvrfgRequisRefrig::CheckValues()
{
    FErrorsList->Clear();
    // Outside a warehouse both getters answer 0, so these two tests would always fail.
    if (ForWarehouse()) {
        if (ConductionParois() <= 0)
            FErrorsList->AddError(RfgMsg<11006>, {});
        if (InfiltrationPortes() <= 0)
            FErrorsList->AddError(RfgMsg<11007>, {});
    }
    if (ChargeInterne <= 0)
        FErrorsList->AddError(RfgMsg<11009>, {});
    if (Conditionnement <= 0)
        FErrorsList->AddError(RfgMsg<11008>, {});
    return FErrorsList->Count() == 0;
}

// Copies the messages of the last CheckValues into the zone's list, prefixed with the zone's name;
// it runs no check itself.
void TOrvrfgRequisRefrig::ExecuteErrors()
{
    if (!FZone)
        return;
    for (const QString& message : FErrorsList->Texts())
        FZone->ListErrors().Add(FZone->Name() + QStringLiteral(" : ") + message);
}

void TOrvrfgRequisRefrig::ErrList(TOrvrfgVarList& List)
{
    if (FErrorsList->Count() == 0)
        return;
    List.AddListErrNode(QString(), Name(), TStringList(FErrorsList->Texts()), FErrorsList->Count());
    List.DecLevel();
}

// Walls and doors are stored from the fields, not the getters, so values hidden for a process
// survive saving and loading.
const TOrvFieldTable<TOrvrfgRequisRefrig>& TOrvrfgRequisRefrig::StoredFields()
{
    // There is no RQR4.
    static const auto table = TOrvFieldTable<TOrvrfgRequisRefrig>()
                                  .Float("RQR1", &TOrvrfgRequisRefrig::FConductionParois)
                                  .Decimals(4)
                                  .Float("RQR2", &TOrvrfgRequisRefrig::FInfiltrationPortes)
                                  .Decimals(4)
                                  .Float("RQR3", &TOrvrfgRequisRefrig::Conditionnement)
                                  .Decimals(4)
                                  .Float("RQR5", &TOrvrfgRequisRefrig::ChargeInterne)
                                  .Decimals(4)
                                  .Float("RQR6", &TOrvrfgRequisRefrig::FacteurSecurite)
                                  .Decimals(4);
    return table;
}

// ---------------------------------------------------------------------------

TOrvrfgCalculCharge::TOrvrfgCalculCharge(TOrvrfgCalculChargeType cTypeOf, TOrvrfgZone* cZone)
    : FTypeOf(cTypeOf), FZone(cZone)
{
}

// Sums DeltaTR over the measures of the given kinds owned by this zone. The owner test is needed
// because the list belongs to a compressor and may hold measures of other objects. The after case
// answers 0, because the entered loads already include the savings; so does the before case until
// a list is attached.
double TOrvrfgCalculCharge::Reduction(std::initializer_list<TOrvrfgTypeMesure> Kinds) const
{
    if (FTypeOf == TOrvrfgCalculChargeType::rcctApres || !FMesures)
        return 0;
    double total = 0;
    for (const TOrvrfgMesure* measure : *FMesures)
        if (measure->OwnerObject() == FZone &&
            std::find(Kinds.begin(), Kinds.end(), measure->TypeOfMes()) != Kinds.end())
            total += measure->DeltaTR();
    return total;
}

double TOrvrfgCalculCharge::ReducConductionParois() const
{
    return Reduction({TOrvrfgTypeMesure::rmIsoThermEspRefr});
}

double TOrvrfgCalculCharge::ReducInfiltrationPortes() const
{
    return Reduction({TOrvrfgTypeMesure::rmReducInfil});
}

double TOrvrfgCalculCharge::ReducChargeInterne() const
{
    return Reduction({TOrvrfgTypeMesure::rmReducGainInt, TOrvrfgTypeMesure::rmAutreImpakChargRefr});
}

double TOrvrfgCalculCharge::ReductionTotale() const
{
    return ReducConductionParois() + ReducInfiltrationPortes() + ReducChargeInterne();
}

// With 10 TR entered and wall measures saving 2 TR, the before object answers 12 and the after
// object 10. The door and internal loads work the same way.
double TOrvrfgCalculCharge::ConductionParois() const
{
    return ReducConductionParois() + FZone->RequisRefrig().ConductionParois();
}

double TOrvrfgCalculCharge::InfiltrationPortes() const
{
    return ReducInfiltrationPortes() + FZone->RequisRefrig().InfiltrationPortes();
}

double TOrvrfgCalculCharge::ChargeInterne() const
{
    return ReducChargeInterne() + FZone->RequisRefrig().ChargeInterne;
}

// No kind of measure is counted against the product load, so it is equal before and after.
double TOrvrfgCalculCharge::Conditionnement() const
{
    return FZone->RequisRefrig().Conditionnement;
}

// Equals the sum of the four loads above, as ChargeTotaleNette holds the entered part of each.
double TOrvrfgCalculCharge::ChargeTotale() const
{
    return ReducConductionParois() + FZone->RequisRefrig().ChargeTotaleNette() + ReducInfiltrationPortes() +
           ReducChargeInterne();
}

double TOrvrfgCalculCharge::TrhConduction() const
{
    // All year at the mean fraction 0.493561644 of 8760 hours, whatever the traffic.
    return ConductionParois() * 4323.60000144;
}

// Scaled by operating hours, the mean fraction and traffic: 5 TR over 4380 hours at 50 % gives 5 *
// 4380 * 0.493561644 * 0.5, about 5404.5 ton-hours.
double TOrvrfgCalculCharge::TrhInfiltration() const
{
    return InfiltrationPortes() * (FZone->HrsOperAn() * 0.493561644) * FZone->TauxAchalandage() / 100;
}

// Unlike infiltration, product and internal loads count in full during operating hours, without
// the mean fraction.
double TOrvrfgCalculCharge::TrhProduits() const
{
    return FZone->HrsOperAn() * Conditionnement() * FZone->TauxAchalandage() / 100;
}

double TOrvrfgCalculCharge::TrhInterne() const
{
    return ChargeInterne() * FZone->HrsOperAn() * FZone->TauxAchalandage() / 100;
}

double TOrvrfgCalculCharge::TrhTotal() const
{
    return TrhConduction() + TrhInfiltration() + TrhProduits() + TrhInterne();
}

// Consommation comes back to TrhTotal, so this is the equivalent hours at full load: 43800
// ton-hours over 10 TR give 4380. FUannuel divides that by 8760, here 0.5.
double TOrvrfgCalculCharge::ConsomAnnUnitaire() const
{
    const double load = ChargeTotale();
    return load == 0 ? 0 : Consommation() / load;
}

double TOrvrfgCalculCharge::FUannuel() const
{
    const double load = ChargeTotale();
    return load == 0 ? 0 : Consommation() / (load * 1 * 8760);
}

// The share of the annual ton-hours that falls outside operating hours. Only wall conduction
// counts there, spread evenly over the week: 40 % conduction and 84 idle hours of 168 give 0.4 *
// 0.5 = 0.2.
double TOrvrfgCalculCharge::RatioOPnonOP() const
{
    if (!FZone->IsEntrepot())
        return 0;
    const double total = TrhTotal();
    return total > 0 ? TrhConduction() / total * FZone->RatioNonOP() : 0;
}

double TOrvrfgCalculCharge::fChargeOPnonOP() const
{
    const double nonOperating = FZone->HeuresNonOP();
    const double operating = FZone->HeuresSemaine();
    // Both hour counts are divisors below, so a warehouse that runs nonstop or not at all answers
    // 0.
    if (!FZone->IsEntrepot() || nonOperating <= 0 || operating <= 0)
        return 0;
    const double ratio = RatioOPnonOP();
    const double total = TrhTotal();
    // With a ratio of 0.2, 1000 ton-hours and 84 hours on each side, outside is 200 / 84 and
    // inside 800 / 84, so the result is 0.25. The annual total is divided by weekly hours on both
    // sides, which cancels in the quotient.
    const double outside = ratio * total / nonOperating;
    return outside > 0 ? outside / ((1 - ratio) * total / operating) : 0;
}
