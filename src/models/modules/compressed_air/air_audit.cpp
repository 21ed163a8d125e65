/*
 * Checks, totals and stores the ten air-demand periods of a compressed-air audit. Validity is one
 * flag held by the audit: its check raises the flag, tests its own figures, then hands over to the
 * list and through it to the periods, which can only lower it. Messages collect in the audit's
 * error list along the way. The totals use a separate silent test, so reading them touches neither
 * flag nor messages.
 */
#include "models/modules/compressed_air/air_audit.h"

#include "framework/base/number_text.h"
#include "framework/model/var_list.h"
#include "framework/template/stored_fields.h"
#include "models/modules/compressed_air/cmp_measures.h"
#include "models/modules/compressed_air/cmp_messages.h"
#include "models/modules/compressed_air/cmp_project.h"

#include <algorithm>

namespace
{

constexpr int kStoredDecimals = CmpStoredDecimals;
constexpr int kPrecision = CmpPrecision;
constexpr int kMinimumPeriods = 5;
// 365 days × 24 hours.
constexpr int kHoursPerYear = 8760;

}  // namespace

// ---------------------------------------------------------------------------

TOrvCmpAirFlowItems::TOrvCmpAirFlowItems(TOrvcmpAirAudit* cAudit)
    : TOrvObjectListOf(QStringLiteral("FlowItems")), FFlow(cAudit)
{
}

// The first failing period lowers the shared flag, and the periods after it then return false
// without a message. The message about too few periods therefore appears only when no enabled
// period failed.
bool TOrvCmpAirFlowItems::GetIsValid()
{
    if (!FFlow)
        return true;
    if (!FFlow->Enabled() || !FFlow->LastIsValid())
        return FFlow->LastIsValid();
    int valid = 0;
    for (int i = 0; i < Count(); ++i) {
        TOrvCmpAirFlowItem* period = GetItem(i);
        // A blank period also returns true from GetIsValid while the audit is valid, so being
        // enabled must be tested as well. With four good periods and six blank ones, valid is 4,
        // below 5, and the audit fails.
        const bool enabled = period->Enabled();
        if (period->GetIsValid() && enabled)
            ++valid;
    }
    if (valid < kMinimumPeriods && FFlow->LastIsValid()) {
        FFlow->ErrorsList().AddError(
            CmpMsg<30000>,
            {TOrvPmeMsgParams::Make(TOrvPmeMsgParams::NbItems, QString::number(kMinimumPeriods))});
        FFlow->SetLastIsValid(false);
    }
    return FFlow->LastIsValid();
}

// ---------------------------------------------------------------------------

TOrvCmpAirFlowItem::TOrvCmpAirFlowItem(TOrvCmpAirFlowItems* cItems) : TOrvObjectOfList(cItems), FItems(cItems)
{
}

TOrvcmpAirAudit* TOrvCmpAirFlowItem::Audit() const
{
    return FItems ? FItems->Audit() : nullptr;
}

// Either figure is enough, so a period with 100 hours and no flow is enabled and its missing flow
// gets reported. Were both required, half-filled periods would pass as blank.
bool TOrvCmpAirFlowItem::GetEnabled() const
{
    return FAverageFlow > 0 || FRunningHours > 0;
}

QString TOrvCmpAirFlowItem::GetTag() const
{
    return QString::number(GetRefNo() + 1);
}

int TOrvCmpAirFlowItem::GetRefNo() const
{
    return FItems ? FItems->IndexOf(this) : FrefNo;
}

double TOrvCmpAirFlowItem::GetLoadRatio() const
{
    const TOrvcmpAirAudit* audit = Audit();
    if (!audit || !(audit->NominalFlow() > 0))
        return 0;
    return AverageFlow() / audit->NominalFlow() * 100;
}

// Without a positive nominal flow no period can pass, since its flow would have to be above 0 and
// at most 0; the totals are then 0 too.
bool TOrvCmpAirFlowItem::IsValid0() const
{
    const TOrvcmpAirAudit* audit = Audit();
    return Enabled() && audit && AverageFlow() > 0 && AverageFlow() <= audit->NominalFlow() &&
           RunningHours() > 0;
}

bool TOrvCmpAirFlowItem::GetIsValid()
{
    TOrvcmpAirAudit* audit = Audit();
    if (!audit)
        return true;
    if (!Enabled() || !audit->LastIsValid())
        return audit->LastIsValid();
    const QString item = TOrvPmeMsgParams::Make(TOrvPmeMsgParams::NoItem, GetTag());
    TOrvPmeMsgValidationList& errors = audit->ErrorsList();
    if (!(AverageFlow() > 0)) {
        errors.AddError(CmpMsg<30004>, {item});
        audit->SetLastIsValid(false);
    } else if (AverageFlow() > audit->NominalFlow() && audit->NominalFlow() > 0) {
        // Reached only with a nominal flow above 0; a missing one is the audit's own message, not
        // the period's.
        errors.AddError(CmpMsg<30006>, {item, CmpFlowParameter(TOrvPmeMsgParams::Value1, AverageFlow()),
                                        CmpFlowParameter(TOrvPmeMsgParams::Value2, audit->NominalFlow())});
        audit->SetLastIsValid(false);
    } else if (RunningHours() < 1) {
        errors.AddError(CmpMsg<30005>, {item});
        audit->SetLastIsValid(false);
    }
    return audit->LastIsValid();
}

const TOrvFieldTable<TOrvCmpAirFlowItem>& TOrvCmpAirFlowItem::StoredFields()
{
    using T = TOrvCmpAirFlowItem;
    static const auto table = TOrvFieldTable<T>()
                                  .Float("AF", &T::FAverageFlow)
                                  .Decimals(kStoredDecimals)
                                  .Integer("RH", &T::FRunningHours);
    return table;
}

void TOrvCmpAirFlowItem::SaveVar(TOrvMemIniFile& Values, const QString& Section) const
{
    StoredFields().Write(*this, Values, Section, GetTag());
}

void TOrvCmpAirFlowItem::LoadVar(const TOrvMemIniFile& Values, const QString& Section)
{
    StoredFields().Read(*this, Values, Section, GetTag());
}

void TOrvCmpAirFlowItem::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(GetTag());
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral(">AverageFlow"), AverageFlow(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral(">RunningHours"), RunningHours());
    sl.addFmt(QStringLiteral("LoadRatio"), LoadRatio(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.addFmt(QStringLiteral("IsValid0"), IsValid0(), false);
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("Tag"), GetTag());
    sl.SetGoSort(false);
}

// ---------------------------------------------------------------------------

TOrvcmpAirAudit::TOrvcmpAirAudit(TOrvCmpProject* cProject)
    : FProject(cProject), FFlowItems(std::make_unique<TOrvCmpAirFlowItems>(this)),
      FErrorsList(std::make_unique<TOrvPmeMsgValidationList>(cProject)), FName(CmpString(1)),
      FAbrev(CmpString(2))
{
    // The periods exist from the start, blank and therefore disabled. LoadVar refills them in
    // place, so their number stays at ten unless NewItem is called again.
    for (int i = 0; i < PeriodCount; ++i)
        NewItem();
}

TOrvcmpAirAudit::~TOrvcmpAirAudit() = default;

TOrvCmpAirFlowItem* TOrvcmpAirAudit::NewItem()
{
    auto item = std::make_unique<TOrvCmpAirFlowItem>(FFlowItems.get());
    TOrvCmpAirFlowItem* result = item.get();
    FFlowItems->Add(std::move(item));
    return result;
}

// The local names count from 0 while the accessors count from 1: cmp0 is Mes1. Mes1 needs the
// audit whatever its connection, Mes3 and Mes6 only when tied to the system, Mes4 for either of
// two connections. One match is enough.
bool TOrvcmpAirAudit::GetEnabled() const
{
    using enum TOrvcmpEquipmentConnection;
    if (!FProject)
        return false;
    TOrvcmpMeasure1* cmp0 = FProject->Mes1();
    TOrvcmpMeasure3* cmp2 = FProject->Mes3();
    TOrvcmpMeasure4* cmp3 = FProject->Mes4();
    TOrvcmpMeasure6* cmp5 = FProject->Mes6();
    if (cmp2->Selected() && cmp2->Connection() == cecToSystem)
        return true;
    if (cmp0->Selected())
        return true;
    if (cmp3->Selected() &&
        (cmp3->Connection() == cecToExistingVarKomp || cmp3->Connection() == cecToSystemFixKomp))
        return true;
    return cmp5->Selected() && cmp5->Connection() == cecToSystem;
}

int TOrvcmpAirAudit::TotalHours() const
{
    int hours = 0;
    for (int i = 0; i < FFlowItems->Count(); ++i) {
        const TOrvCmpAirFlowItem* period = FFlowItems->GetItem(i);
        if (period->IsValid0())
            hours += period->RunningHours();
    }
    return hours;
}

// Both passes use the IsValid0 filter, so the weights and the divisor cover the same periods. 2000
// hours at 100 and 6000 hours at 200 give 1,400,000 / 8000 = 175.
double TOrvcmpAirAudit::TotalFlow() const
{
    const int hours = TotalHours();
    if (hours == 0)
        return 0;
    double weighted = 0;
    for (int i = 0; i < FFlowItems->Count(); ++i) {
        const TOrvCmpAirFlowItem* period = FFlowItems->GetItem(i);
        if (period->IsValid0())
            weighted += period->RunningHours() * period->AverageFlow();
    }
    return weighted / hours;
}

double TOrvcmpAirAudit::LoadRatio() const
{
    if (FNominalFlow == 0)
        return 0;
    return TotalFlow() / FNominalFlow * 100;
}

double TOrvcmpAirAudit::SpecificConsumption() const
{
    return FProject ? FProject->SpecificPower(LoadRatio(), -1) : 0;
}

bool TOrvcmpAirAudit::GetIsValid()
{
    if (FProject && FProject->IsValidated())
        return FIsValid;
    // Reset first, because everything below only lowers the flag; clearing the list keeps repeated
    // checks from piling up the same messages.
    FIsValid = true;
    FErrorsList->Clear();
    if (!GetEnabled())
        return FIsValid;
    if (!(FDischargePressure > 0)) {
        FErrorsList->AddError(CmpMsg<30003>, {});
        FIsValid = false;
    }
    if (!(FNominalFlow > 0)) {
        FErrorsList->AddError(CmpMsg<30002>, {});
        FIsValid = false;
    }
    // Only periods passing IsValid0 count. Exactly 8760 hours is accepted, 8761 is not.
    if (TotalHours() > kHoursPerYear) {
        FErrorsList->AddError(CmpMsg<30031>, {});
        FIsValid = false;
    }
    // The result arrives through the shared flag, so the return value is not needed. This has to
    // come last: with the flag already down the list returns at once, and period messages appear
    // only when the figures above are in order.
    FFlowItems->GetIsValid();
    return FIsValid;
}

const TOrvFieldTable<TOrvcmpAirAudit>& TOrvcmpAirAudit::StoredFields()
{
    using T = TOrvcmpAirAudit;
    static const auto table = TOrvFieldTable<T>()
                                  .Float("DP", &T::FDischargePressure)
                                  .Decimals(kStoredDecimals)
                                  .Float("NF", &T::FNominalFlow)
                                  .Decimals(kStoredDecimals)
                                  // The count says how many periods follow; LoadVar reads it.
                                  .Integer("NB", Via(&T::NbPeriods, nullptr));
    return table;
}

void TOrvcmpAirAudit::LoadVar(const TOrvMemIniFile& Values)
{
    StoredFields().Read(*this, Values, FTagIni);
    // The audit has ten periods; a larger stored count cannot name more.
    const int stored = std::clamp(Values.ReadInteger(FTagIni, QStringLiteral("NB"), 0), 0, NbPeriods());
    // With NB at 3, the first three periods are read and the other seven emptied. A missing NB
    // counts as 0 and empties all ten.
    for (int i = 0; i < NbPeriods(); ++i) {
        TOrvCmpAirFlowItem* period = FFlowItems->GetItem(i);
        if (i < stored) {
            period->LoadVar(Values, FTagIni);
        } else {
            // Without this reset, values from an earlier load would stay in the period and count
            // in the totals.
            period->SetAverageFlow(0);
            period->SetRunningHours(0);
        }
    }
}

void TOrvcmpAirAudit::SaveVar(TOrvMemIniFile& Values) const
{
    StoredFields().Write(*this, Values, FTagIni);
    // Blank periods are written too, which keeps the entries in step with NB, the full count of
    // the list.
    for (int i = 0; i < NbPeriods(); ++i)
        FFlowItems->GetItem(i)->SaveVar(Values, FTagIni);
}

void TOrvcmpAirAudit::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(ClassName());
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral(">DischargePressure"), FDischargePressure, kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral(">NominalFlow"), FNominalFlow, kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("TotalFlow"), TotalFlow(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("TotalHours"), TotalHours());
    sl.addFmt(QStringLiteral("LoadRatio"), LoadRatio(), kStoredDecimals, kPrecision);
    // Outside a validated project this call clears and refills the messages, so it must precede
    // NbErrors below.
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.addFmt(QStringLiteral("TagIni"), FTagIni);
    sl.addFmt(QStringLiteral("FlowItems.IsValid"), FFlowItems->IsValid(), false);
    sl.addFmt(QStringLiteral("SpecificConsumption"), SpecificConsumption(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("NbErrors"), NbErrors());
    sl.addFmt(QStringLiteral("Name"), FName);
    sl.addFmt(QStringLiteral("Abrev"), FAbrev);
    sl.addFmt(QStringLiteral("LongName"), LongName());
    sl.SetGoSort(false);
    FFlowItems->Vlist(sl);
    sl.DecLevel(1);
}
