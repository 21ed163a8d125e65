/*
 * Works out the yearly consumption, savings, cost and validity of the compressed-air measures:
 * compressors, dryers, drain lines and storage. Measures built on TOrvcmpMeasure16 hold a list of
 * periods; each period takes its flow and hours from the audit period of the same index or from
 * entered figures, and the measure sums the results. InitVar must have read the library ratios
 * before the formulas mean anything. Which compressor measure is selected changes the flow, hours
 * and specific power that the dryers and drain lines read. Checks append to the measure's error
 * list and clear a validity flag that later checks consult.
 */
#include "models/modules/compressed_air/cmp_measures.h"

#include "framework/base/number_text.h"
#include "framework/model/var_list.h"
#include "framework/template/stored_fields.h"
#include "framework/template/var_file.h"
#include "models/modules/base/main_project.h"
#include "models/modules/compressed_air/cmp_equipment.h"
#include "models/modules/compressed_air/cmp_messages.h"
#include "models/modules/compressed_air/cmp_project.h"

#include <algorithm>
#include <cmath>

using enum TOrvcmpMeasureType;
using enum TOrvcmpEquipmentConnection;

namespace
{

constexpr int kStoredDecimals = CmpStoredDecimals;
constexpr int kPrecision = CmpPrecision;
// 365 days of 24 hours. The checks use it as an inclusive upper limit, so 8760 hours pass and 8761
// fail.
constexpr int kHoursPerYear = 8760;
// The largest new compressor that may replace others without keeping one.
constexpr double kSmallCompressorHp = 75;

QString NoItem(const QString& Tag)
{
    return TOrvPmeMsgParams::Make(TOrvPmeMsgParams::NoItem, Tag);
}

QString HpParameter(QStringView Name, double Hp)
{
    return Name.toString() + FormatNum(kPrecision, 0, false, Hp) + QStringLiteral(" HP");
}

// Equal within the relative precision of the figures.
bool SameValue(double A, double B)
{
    // The tolerance follows the smaller magnitude but never drops below 1e-12, so two zeros or
    // near-zeros still compare equal. Around 100 it is 1e-10: 100 and 100.00000000001 are the same
    // value, 100 and 100.000001 are not.
    return std::abs(A - B) <= std::max(1e-12, 1e-12 * std::min(std::abs(A), std::abs(B)));
}

}  // namespace

// ---------------------------------------------------------------------------

TOrvCmpAirFlowItemMeasure::TOrvCmpAirFlowItemMeasure(TOrvCmpAirFlowItems* cItems, TOrvcmpMeasure16* cMeasure)
    : TOrvCmpAirFlowItem(cItems), FMeasure(cMeasure)
{
}

// Finds the audit period with this item's own index. Null means there is no project or the audit
// has fewer periods than the measure; callers turn that into no flow and no hours.
TOrvCmpAirFlowItem* TOrvCmpAirFlowItemMeasure::AuditPeriod() const
{
    TOrvCmpProject* project = FMeasure ? FMeasure->Project() : nullptr;
    const int index = GetRefNo();
    if (!project || index < 0 || index >= project->AirAudit().NbPeriods())
        return nullptr;
    return project->AirAudit().FlowItems().GetItem(index);
}

// A period counts only when the audit has a valid, enabled one at the same index. The storage
// measure's periods override this rule.
bool TOrvCmpAirFlowItemMeasure::GetEnabled() const
{
    TOrvCmpAirFlowItem* audit = AuditPeriod();
    return audit && audit->IsValid() && audit->Enabled();
}

int TOrvCmpAirFlowItemMeasure::GetKwhSavings()
{
    const int optimized = GetOptimizedConsumption();
    const int reference = GetReferenceConsumption();
    // Zero on either side means that side could not be computed, so no savings are claimed.
    // Reference 5000 and optimized 4200 give 800, but reference 5000 and optimized 0 give 0 rather
    // than 5000. The result is negative when the optimized side uses more.
    if (optimized == 0 || reference == 0)
        return 0;
    return reference - optimized;
}

void TOrvCmpAirFlowItemMeasure::Vlist(TOrvvarList& sl)
{
    TOrvCmpAirFlowItem::Vlist(sl);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("KwhSavings"), KwhSavings());
    sl.addFmt(QStringLiteral(">OptimizedSpecificConsumption"), OptimizedSpecificConsumption(),
              kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("ReferenceSpecificConsumption"), ReferenceSpecificConsumption(), kStoredDecimals,
              kPrecision);
    sl.addFmt(QStringLiteral("ReferenceConsumption"), ReferenceConsumption());
    sl.addFmt(QStringLiteral("OptimizedConsumption"), OptimizedConsumption());
    sl.SetGoSort(false);
}

// ---------------------------------------------------------------------------

TOrvCmpAirFlowItemMeasure1::TOrvCmpAirFlowItemMeasure1(TOrvCmpAirFlowItems* cItems,
                                                       TOrvcmpMeasure16* cMeasure)
    : TOrvCmpAirFlowItemMeasure(cItems, cMeasure)
{
}

TOrvcmpMeasure1* TOrvCmpAirFlowItemMeasure1::Cmp0() const
{
    // The cast is unchecked. It holds because TOrvCmpAirFlowItemsMeasure creates this class only
    // for the type cmtNewCompressor, which is what TOrvcmpMeasure1 passes to its base.
    return static_cast<TOrvcmpMeasure1*>(FMeasure);
}

double TOrvCmpAirFlowItemMeasure1::ConstantSpeedCompressorAirFlow() const
{
    // The entered flow is ignored as soon as the kept compressors have no flow, so a figure left
    // over from an earlier choice does not reduce the new compressor's share.
    return Cmp0()->ConstantSpeedEnabled() ? FConstantSpeedCompressorAirFlow : 0;
}

// Gives the flow left for the new compressor once the kept constant-speed ones have taken theirs.
// An audit flow of 400 with 150 at constant speed leaves 250; with 500 at constant speed the
// result is held at 0.
double TOrvCmpAirFlowItemMeasure1::GetAverageFlow() const
{
    const double constantSpeed = ConstantSpeedCompressorAirFlow();
    // A negative entry would otherwise be added to the audit flow. It yields 0 here and is
    // reported by GetIsValid.
    if (constantSpeed < 0)
        return 0;
    const TOrvCmpAirFlowItem* audit = AuditPeriod();
    return std::max((audit ? audit->AverageFlow() : 0) - constantSpeed, 0.0);
}

int TOrvCmpAirFlowItemMeasure1::GetRunningHours() const
{
    const TOrvCmpAirFlowItem* audit = AuditPeriod();
    // A period in which the kept compressors carry the whole flow has no hours for the new one, so
    // it does not weigh in the measure's totals and averages.
    if (AverageFlow() == 0 || !audit)
        return 0;
    return audit->RunningHours();
}

// A percentage of the new compressor's flow: 250 out of 500 gives 50. It may exceed 100, a case
// GetIsValid rejects. A new flow of 0 gives 0 instead of a division by zero.
double TOrvCmpAirFlowItemMeasure1::GetLoadRatio() const
{
    const double newFlow = Cmp0()->EquipmentNew().Flow();
    if (ConstantSpeedCompressorAirFlow() < 0 || newFlow == 0)
        return 0;
    return AverageFlow() / newFlow * 100;
}

double TOrvCmpAirFlowItemMeasure1::GetReferenceSpecificConsumption() const
{
    const double load = LoadRatio();
    // No load means there is nothing to look up, and the 0 carries through to the consumption. The
    // second argument is where the storage measure's periods pass their storage ratio.
    return load == 0 ? 0 : Cmp0()->Project()->SpecificPower(load, -1);
}

int TOrvCmpAirFlowItemMeasure1::GetReferenceConsumption()
{
    const TOrvCmpProject* project = Cmp0()->Project();
    const double pressure = project->AjustedPsi(project->AirAudit().DischargePressure(), -1);
    // Specific power is per 100 cfm, hence the division. With 20 kW per 100 cfm, 250 cfm, a
    // pressure factor of 1 and 2000 hours: 20 / 100 * 250 = 50 kW, and 50 * 2000 = 100000 kWh.
    return Cmp0()->Kwh(ReferenceSpecificConsumption() / 100 * AverageFlow() * pressure * RunningHours());
}

int TOrvCmpAirFlowItemMeasure1::GetOptimizedConsumption()
{
    // An invalid period gives 0, which GetKwhSavings then reads as no savings. The reference side
    // has no such test and may still be positive.
    if (!IsValid())
        return 0;
    return Cmp0()->Kwh(OptimizedSpecificConsumption() / 100 * AverageFlow() * Cmp0()->ComputedPressure() *
                       RunningHours());
}

// Checks one period of the new compressor and appends at most one error, the first that applies in
// the chain below.
bool TOrvCmpAirFlowItemMeasure1::GetIsValid()
{
    TOrvcmpMeasure1* measure = Cmp0();
    // Returning true here means nothing to report, not that the figures are good. Once the measure
    // has failed, further periods stay silent, so messages do not pile up.
    if (!Enabled() || !measure->Selected() || !measure->LastIsValid())
        return true;
    const QString item = NoItem(GetTag());
    TOrvcmpMsgValidationList& errors = measure->ErrorsList();
    const double constantSpeed = ConstantSpeedCompressorAirFlow();
    const double keptFlow = measure->EquipmentsToKeep().TotalFlow();
    const double newFlow = measure->EquipmentNew().Flow();
    // The negative case has to come first: AverageFlow turns a negative constant-speed flow into
    // 0, so the later comparisons would not notice it.
    if (constantSpeed < 0) {
        errors.AddError(CmpMsg<30101>, {item});
    } else if (measure->ConstantSpeedEnabled() && keptFlow < constantSpeed) {
        errors.AddError(CmpMsg<30103>, {item, CmpFlowParameter(TOrvPmeMsgParams::Value1, constantSpeed),
                                        CmpFlowParameter(TOrvPmeMsgParams::Value2, keptFlow)});
    } else if (newFlow > 0 && AverageFlow() > newFlow) {
        errors.AddError(CmpMsg<30104>, {item, CmpFlowParameter(TOrvPmeMsgParams::Value1, AverageFlow()),
                                        CmpFlowParameter(TOrvPmeMsgParams::Value2, newFlow)});
    } else if (!(OptimizedSpecificConsumption() > 0)) {
        // Written as a negated comparison so that a value that is not a number fails too, which a
        // test for <= 0 would let through.
        errors.AddError(CmpMsg<30102>, {item});
    } else {
        return true;
    }
    return false;
}

const TOrvFieldTable<TOrvCmpAirFlowItemMeasure1>& TOrvCmpAirFlowItemMeasure1::StoredFields()
{
    using T = TOrvCmpAirFlowItemMeasure1;
    // The table is built on the first call and shared by later ones. AF pairs the accessor with
    // the field: saving goes through ConstantSpeedCompressorAirFlow, so 0 is stored while no kept
    // compressor has flow, and loading fills the field directly.
    static const auto table =
        TOrvFieldTable<T>()
            .Float("AF", Via(&T::ConstantSpeedCompressorAirFlow, &T::FConstantSpeedCompressorAirFlow))
            .Decimals(kStoredDecimals)
            .Float("CS", &T::FOptimizedSpecificConsumption, 1)
            .Decimals(kStoredDecimals);
    return table;
}

void TOrvCmpAirFlowItemMeasure1::SaveVar(TOrvMemIniFile& Values, const QString& Section) const
{
    // The periods of a measure share one section; the tag is what tells their entries apart.
    // LoadVar must pass the same tag.
    StoredFields().Write(*this, Values, Section, GetTag());
}

void TOrvCmpAirFlowItemMeasure1::LoadVar(const TOrvMemIniFile& Values, const QString& Section)
{
    StoredFields().Read(*this, Values, Section, GetTag());
}

void TOrvCmpAirFlowItemMeasure1::Vlist(TOrvvarList& sl)
{
    TOrvCmpAirFlowItemMeasure::Vlist(sl);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral(">ConstantSpeedCompressorAirFlow"), ConstantSpeedCompressorAirFlow(), 0,
              kPrecision);
    sl.addFmt(QStringLiteral("LoadRatioWarning"), LoadRatioWarning(), false);
    sl.SetGoSort(false);
}

// ---------------------------------------------------------------------------

TOrvcmpMeasure6* TOrvCmpAirFlowItemMeasure6::Cmp5() const
{
    // The cast is unchecked and relies on the list creating this class only for cmtMoreAirStorage.
    // The returned type is TOrvcmpMeasure6, whatever the number in the accessor's name.
    return static_cast<TOrvcmpMeasure6*>(FMeasure);
}

bool TOrvCmpAirFlowItemMeasure6::OnSystem() const
{
    return Cmp5()->CurrentConnection() == cecToSystem;
}

bool TOrvCmpAirFlowItemMeasure6::OnCompressor() const
{
    return Cmp5()->CurrentConnection() == cecToExistingFixKomp;
}

// The connection decides the source: the audit's flow when on the system, the entered flow when on
// an existing compressor, and 0 otherwise. GetRunningHours follows the same choice, so flow and
// hours come from the same place.
double TOrvCmpAirFlowItemMeasure6::GetAverageFlow() const
{
    if (OnSystem()) {
        const TOrvCmpAirFlowItem* audit = AuditPeriod();
        return audit ? audit->AverageFlow() : 0;
    }
    return OnCompressor() ? FAverageFlow : 0;
}

int TOrvCmpAirFlowItemMeasure6::GetRunningHours() const
{
    if (OnSystem()) {
        const TOrvCmpAirFlowItem* audit = AuditPeriod();
        return audit ? audit->RunningHours() : 0;
    }
    return OnCompressor() ? FRunningHours : 0;
}

bool TOrvCmpAirFlowItemMeasure6::GetEnabled() const
{
    // Period 0 stays enabled even when blank, so with an existing compressor a missing flow gets
    // reported on it. Later periods join in once a flow or a number of hours is present.
    return GetRefNo() == 0 || AverageFlow() > 0 || RunningHours() > 0;
}

double TOrvCmpAirFlowItemMeasure6::GetLoadRatio() const
{
    const double flow = Cmp5()->Flow();
    return flow == 0 ? 0 : AverageFlow() / flow * 100;
}

double TOrvCmpAirFlowItemMeasure6::SpecificPowerAt(double StorageRatio) const
{
    const double load = LoadRatio();
    // Both the optimized and the reference side use the same load and differ only in the storage
    // ratio, so the savings come from storage alone.
    return load == 0 ? 0 : Cmp5()->Project()->SpecificPower(load, StorageRatio);
}

double TOrvCmpAirFlowItemMeasure6::GetOptimizedSpecificConsumption() const
{
    // Storage beyond the library's cap brings no further gain: with a cap of 10, a ratio of 12 is
    // looked up as 10.
    return SpecificPowerAt(std::min(Cmp5()->MaxCapFlowRatio(), Cmp5()->OptimizedCapacityFlowRatio()));
}

double TOrvCmpAirFlowItemMeasure6::GetReferenceSpecificConsumption() const
{
    // The same cap applies to the reference. When both ratios are past it, both sides get the same
    // specific power and the savings are 0.
    return SpecificPowerAt(std::min(Cmp5()->MaxCapFlowRatio(), Cmp5()->ReferenceCapacityFlowRatio()));
}

// The specific powers are per 100 cfm: the period's flow sizes the
// consumption, as in the compressor measure's periods.
int TOrvCmpAirFlowItemMeasure6::GetOptimizedConsumption()
{
    // For example 300 cfm, 2000 hours and 18 kW per 100 cfm: 3 * 2000 * 18 = 108000 kWh. Unlike
    // the new compressor's periods, no pressure factor is applied.
    return Cmp5()->Kwh(AverageFlow() / 100 * RunningHours() * OptimizedSpecificConsumption());
}

int TOrvCmpAirFlowItemMeasure6::GetReferenceConsumption()
{
    return Cmp5()->Kwh(AverageFlow() / 100 * RunningHours() * ReferenceSpecificConsumption());
}

bool TOrvCmpAirFlowItemMeasure6::GetIsValid()
{
    TOrvcmpMeasure6* measure = Cmp5();
    // An unselected measure, or one that has already failed, gets no more messages from its
    // periods.
    if (!measure->Selected() || !measure->LastIsValid())
        return true;
    if (!Enabled() || !OnCompressor()) {
        TOrvCmpAirFlowItem* audit = AuditPeriod();
        // The condition groups as (OnSystem() && audit). On the system the figures belong to the
        // audit, so its verdict stands; with another connection, or with a disabled period, there
        // is nothing entered to judge.
        return OnSystem() && audit ? audit->IsValid() : true;
    }
    const QString item = NoItem(GetTag());
    TOrvcmpMsgValidationList& errors = measure->ErrorsList();
    const double flow = measure->Flow();
    if (!(AverageFlow() > 0)) {
        errors.AddError(CmpMsg<30602>, {item});
    } else if (flow > 0 && AverageFlow() > flow) {
        errors.AddError(CmpMsg<30604>, {item, CmpFlowParameter(TOrvPmeMsgParams::Value1, AverageFlow()),
                                        CmpFlowParameter(TOrvPmeMsgParams::Value2, flow)});
    } else if (!(RunningHours() > 0)) {
        errors.AddError(CmpMsg<30603>, {item});
    } else {
        return true;
    }
    return false;
}

const TOrvFieldTable<TOrvCmpAirFlowItemMeasure6>& TOrvCmpAirFlowItemMeasure6::StoredFields()
{
    using T = TOrvCmpAirFlowItemMeasure6;
    // Both entries are saved through their accessors and loaded into the fields. With a connection
    // to the system, the stored figures are therefore the audit's rather than the entered ones.
    static const auto table = TOrvFieldTable<T>()
                                  .Float("AF", Via(&T::AverageFlow, &T::FAverageFlow))
                                  .Decimals(kStoredDecimals)
                                  .Integer("RH", Via(&T::RunningHours, &T::FRunningHours));
    return table;
}

void TOrvCmpAirFlowItemMeasure6::SaveVar(TOrvMemIniFile& Values, const QString& Section) const
{
    StoredFields().Write(*this, Values, Section, GetTag());
}

void TOrvCmpAirFlowItemMeasure6::LoadVar(const TOrvMemIniFile& Values, const QString& Section)
{
    StoredFields().Read(*this, Values, Section, GetTag());
}

void TOrvCmpAirFlowItemMeasure6::Vlist(TOrvvarList& sl)
{
    TOrvCmpAirFlowItemMeasure::Vlist(sl);
    sl.SetGoSort(false);
}

// ---------------------------------------------------------------------------

TOrvCmpAirFlowItemsMeasure::TOrvCmpAirFlowItemsMeasure(TOrvcmpMeasure16* cMeasure)
    : TOrvCmpAirFlowItems(nullptr), FMeasure(cMeasure)
{
    // This runs inside the constructor of TOrvcmpMeasure16, before the derived measure exists.
    // TypeOf comes from the finished base and can be read, but the items may only keep the pointer
    // at this stage. A measure of another type would get an empty list.
    for (int i = 0; i < TOrvcmpMeasure16::PeriodCount; ++i) {
        if (cMeasure->TypeOf() == cmtNewCompressor)
            Add(std::make_unique<TOrvCmpAirFlowItemMeasure1>(this, cMeasure));
        else if (cMeasure->TypeOf() == cmtMoreAirStorage)
            Add(std::make_unique<TOrvCmpAirFlowItemMeasure6>(this, cMeasure));
    }
}

// Runs the period checks and records the outcome in the measure, not in the list. Without a
// selected measure, or after an earlier failure, the current state is handed back unchanged.
bool TOrvCmpAirFlowItemsMeasure::GetIsValid()
{
    if (!FMeasure->Selected() || !FMeasure->LastIsValid())
        return FMeasure->LastIsValid();
    for (int i = 0; i < Count(); ++i) {
        TOrvCmpAirFlowItem* audit = Period(i)->AuditPeriod();
        // A period is checked only when its audit counterpart exists and is valid, so a fault in
        // the audit is not reported a second time here. The loop stops at the first failing
        // period, which leaves one message.
        if (audit && audit->IsValid() && !Period(i)->IsValid()) {
            FMeasure->SetLastIsValid(false);
            break;
        }
    }
    return FMeasure->LastIsValid();
}

// ---------------------------------------------------------------------------

TOrvcmpMeasure16::TOrvcmpMeasure16(TOrvcmpMeasureType cTypeOf, TOrvCmpProject* cProject)
    : TOrvcmpCustomMeasure(cTypeOf, cProject)
{
    // The measure owns the list, and the list keeps a plain pointer back to the measure. The list
    // must therefore not outlive it.
    FFlowItems = std::make_unique<TOrvCmpAirFlowItemsMeasure>(this);
}

// Destroying a unique_ptr member needs the complete type it points to, which is known at this
// point.
TOrvcmpMeasure16::~TOrvcmpMeasure16() = default;

int TOrvcmpMeasure16::GetOptimizedConsumption() const
{
    // Summed as double so that several large integer periods cannot overflow; Kwh then turns the
    // total back into the integer result.
    double total = 0;
    for (int i = 0; i < NbPeriods(); ++i)
        total += FFlowItems->Period(i)->OptimizedConsumption();
    return Kwh(total);
}

int TOrvcmpMeasure16::GetReferenceConsumption() const
{
    double total = 0;
    for (int i = 0; i < NbPeriods(); ++i)
        total += FFlowItems->Period(i)->ReferenceConsumption();
    return Kwh(total);
}

int TOrvcmpMeasure16::GetRunningHours() const
{
    // The sum is kept in 64 bits and clamped before the cast, so oversized entries end at the
    // largest int instead of wrapping to a negative number.
    qint64 hours = 0;
    for (int i = 0; i < NbPeriods(); ++i)
        hours += FFlowItems->Period(i)->RunningHours();
    return static_cast<int>(std::clamp<qint64>(hours, 0, std::numeric_limits<int>::max()));
}

// Averages the flow weighted by hours. With 2000 hours at 300 cfm and 1000 hours at 150 cfm:
// (600000 + 150000) / 3000 = 250, not the plain mean of 225. Without hours the result is 0.
double TOrvcmpMeasure16::GetAverageFlow() const
{
    double hours = 0;
    double weighted = 0;
    for (int i = 0; i < NbPeriods(); ++i) {
        const TOrvCmpAirFlowItemMeasure* period = FFlowItems->Period(i);
        hours += period->RunningHours();
        weighted += period->RunningHours() * period->AverageFlow();
    }
    return hours == 0 ? 0 : weighted / hours;
}

void TOrvcmpMeasure16::CheckOwn()
{
    // Called for its effect: it adds the errors and clears the measure's validity flag, so the
    // returned value is not needed.
    FFlowItems->GetIsValid();
}

const TOrvFieldTable<TOrvcmpMeasure16>& TOrvcmpMeasure16::PeriodFields()
{
    using T = TOrvcmpMeasure16;
    // The count says how many periods follow; LoadVar reads it.
    static const auto table = TOrvFieldTable<T>().Integer("NB", Via(&T::NbPeriods, nullptr));
    return table;
}

void TOrvcmpMeasure16::LoadVar(const TOrvMemIniFile& Values)
{
    TOrvcmpCustomMeasure::LoadVar(Values);
    const QString section = TagIni();
    // The measure has ten periods; a larger stored count cannot name more.
    const int stored = std::clamp(Values.ReadInteger(section, QStringLiteral("NB"), 0), 0, NbPeriods());
    // Periods past the stored count are not read and keep the values they had before loading.
    for (int i = 0; i < stored; ++i)
        FFlowItems->Period(i)->LoadVar(Values, section);
}

void TOrvcmpMeasure16::SaveVar(TOrvMemIniFile& Values)
{
    TOrvcmpCustomMeasure::SaveVar(Values);
    const QString section = TagIni();
    // The count has to go out with the periods, because LoadVar reads none of them when it is
    // missing and defaults to 0.
    PeriodFields().Write(*this, Values, section);
    for (int i = 0; i < NbPeriods(); ++i)
        FFlowItems->Period(i)->SaveVar(Values, section);
}

void TOrvcmpMeasure16::Vlist(TOrvvarList& sl)
{
    TOrvcmpCustomMeasure::Vlist(sl);
    sl.AddNodeAndTitle(ClassName());
    FFlowItems->Vlist(sl);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------

TOrvcmpMeasure1::TOrvcmpMeasure1(TOrvCmpProject* cProject) : TOrvcmpMeasure16(cmtNewCompressor, cProject) {}

bool TOrvcmpMeasure1::GetEnabled() const
{
    // This measure, the one reached through Cmp1 and added storage exclude one another. The same
    // rule is repeated from the other side in the GetEnabled of the other two, so a change here
    // has to be made there too.
    return !Cmp1Selected() && !SiblingSelected(cmtMoreAirStorage);
}

void TOrvcmpMeasure1::InitVar()
{
    TOrvcmpMeasure16::InitVar();
    // The largest power accepted for the new compressor; CheckOwn compares against it.
    FMaximumHP = LibraryValue(QStringLiteral("M1MAX"));
}

bool TOrvcmpMeasure1::ConstantSpeedEnabled() const
{
    // Constant-speed flow makes sense only if compressors are kept to deliver it. The periods use
    // this to decide whether their entered flow counts.
    return EquipmentsToKeep().TotalFlow() > 0;
}

double TOrvcmpMeasure1::ComputedPressure() const
{
    const TOrvCmpProject* project = Project();
    // Shifts the nominal pressure by the difference between the new and the audited discharge
    // pressure, then asks for the adjustment factor. With 95 new, 110 audited and 100 nominal, the
    // factor is taken at 85; with equal discharge pressures it is taken at the nominal one.
    return project->AjustedPsi(
        DischargePressure() - project->AirAudit().DischargePressure() + project->NominalPressure(), 1);
}

// Weights each period's optimized specific power by its hours, so a short period at an unusual
// load has little effect. Returns 0 without hours, which also avoids dividing by zero.
double TOrvcmpMeasure1::GetSpecificConsumption() const
{
    const int hours = RunningHours();
    if (hours == 0)
        return 0;
    double weighted = 0;
    for (int i = 0; i < NbPeriods(); ++i) {
        const TOrvCmpAirFlowItemMeasure* period = FlowsItems().Period(i);
        weighted += period->RunningHours() * period->OptimizedSpecificConsumption();
    }
    return weighted / hours;
}

bool TOrvcmpMeasure1::GetTotalOptimizedFlowWarning() const
{
    const double optimized = TotalOptimizedFlow();
    // Only a warning; it does not affect validity. A total of 0 is treated as nothing to compare,
    // and a new installation has no existing equipment to match. SameValue absorbs the rounding of
    // the sums.
    return optimized > 0 && !SameValue(optimized, Equipments().TotalFlow()) && !IsNewInstallation();
}

bool TOrvcmpMeasure1::GetTotalOptimizedPowerHPWarning() const
{
    const double optimized = TotalOptimizedPowerHP();
    return optimized > 0 && !SameValue(optimized, Equipments().TotalPowerHP()) && !IsNewInstallation();
}

double TOrvcmpMeasure1::GetCosts() const
{
    // A fixed part plus a part per horsepower: at 500 per hp with a base of 8000, 100 hp cost
    // 58000.
    return CostValue(QStringLiteral("MULT")) * EquipmentNew().Php() + CostValue(QStringLiteral("BASE"));
}

void TOrvcmpMeasure1::CheckOwn()
{
    // The periods are checked before the compressor itself. They fall silent once the measure has
    // failed, so moving this call after the checks below could hide their messages.
    TOrvcmpMeasure16::CheckOwn();
    const TOrvCmpEquipmentNewItem& compressor = EquipmentNew();
    if (compressor.Php() > FMaximumHP)
        Fail(CmpMsg<30107>, {HpParameter(TOrvPmeMsgParams::Value1, compressor.Php()),
                             HpParameter(TOrvPmeMsgParams::Value2, FMaximumHP)});
    else if (EquipmentsToKeep().NbEnabledItems() == 0 && Equipments().NbEnabledItems() > 0 &&
             compressor.IsValid() && compressor.Php() <= kSmallCompressorHp)
        Fail(CmpMsg<30105>);
    // Independent of the power checks above, so it can be reported in addition to one of them.
    if (!(DischargePressure() > 0))
        Fail(CmpMsg<30100>);
}

void TOrvcmpMeasure1::Vlist(TOrvvarList& sl)
{
    TOrvcmpMeasure16::Vlist(sl);
    sl.AddNodeAndTitle(ClassName());
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("ComputedPressure"), ComputedPressure(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("ConstantSpeedEnabled"), ConstantSpeedEnabled(), false);
    sl.addFmt(QStringLiteral("MaximumHP"), FMaximumHP, kStoredDecimals, kPrecision);
    sl.SetGoSort(false);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------

TOrvcmpMeasure2::TOrvcmpMeasure2(TOrvCmpProject* cProject)
    : TOrvcmpCustomMeasure(cmtNewCompressor75HP, cProject)
{
}

bool TOrvcmpMeasure2::GetEnabled() const
{
    return !Cmp0Selected() && !SiblingSelected(cmtMoreAirStorage);
}

void TOrvcmpMeasure2::InitVar()
{
    TOrvcmpCustomMeasure::InitVar();
    // Working and savings ratios are fractions, unlike the percentages that SpecificPower takes.
    // The third figure converts horsepower to cfm.
    FNominalWorkingRatio = LibraryValue(QStringLiteral("M2OPM"));
    FNominalSavingsRatio = LibraryValue(QStringLiteral("M2RAT"));
    FCfmByHpRatio = LibraryValue(QStringLiteral("M2CFM"));
}

double TOrvcmpMeasure2::Hp75() const
{
    // Caps the power used in the flow and power formulas: a 100 hp entry counts as 75, a 50 hp
    // entry as 50. GetCosts still uses the full entered power.
    return std::min(EquipmentNew().Php(), kSmallCompressorHp);
}

double TOrvcmpMeasure2::GetAverageFlow() const
{
    // For example 50 hp at 4 cfm per hp and a working ratio of 0.6: 50 * 4 * 0.6 = 120 cfm.
    return Hp75() * FCfmByHpRatio * FNominalWorkingRatio;
}

double TOrvcmpMeasure2::GetSpecificConsumption() const
{
    // The factor of 100 turns the working fraction into the percentage load that SpecificPower
    // expects: 0.6 is looked up as 60.
    return Project()->SpecificPower(FNominalWorkingRatio * 100, -1);
}

double TOrvcmpMeasure2::GetPowerKw() const
{
    // The flow here is the full one, without the working ratio: 50 hp at 4 cfm per hp is 200 cfm,
    // or 2 units of 100 cfm. The working ratio has already acted through the load at which the
    // specific power is read.
    return SpecificConsumption() * (Hp75() * FCfmByHpRatio) / 100 * FNominalSavingsRatio *
           Project()->AjustedPsi(DischargePressure(), -1);
}

int TOrvcmpMeasure2::GetRunningHours() const
{
    return Periods().GetTotalHours();
}

int TOrvcmpMeasure2::GetOptimizedConsumption() const
{
    return Kwh(RunningHours() * PowerKw());
}

// The factor from optimized to reference consumption. A savings ratio of 0.2 gives 1 / 0.8 = 1.25,
// so 80000 kWh optimized stand for 100000 kWh of reference, and the savings are 20 percent of it.
// The dryer and drain measures use it too. A ratio of 1 would divide by zero and gives 0.
double TOrvcmpMeasure2::GetEconRatio() const
{
    return FNominalSavingsRatio == 1 ? 0 : 1 / (1 - FNominalSavingsRatio);
}

int TOrvcmpMeasure2::GetReferenceConsumption() const
{
    // Derived from the optimized figure rather than computed on its own, so a change in PowerKw
    // moves both sides together.
    return Kwh(OptimizedConsumption() * EconRatio());
}

double TOrvcmpMeasure2::GetCosts() const
{
    return CostValue(QStringLiteral("MULT")) * EquipmentNew().Php() + CostValue(QStringLiteral("BASE"));
}

void TOrvcmpMeasure2::CheckOwn()
{
    if (!(DischargePressure() > 0))
        Fail(CmpMsg<30200>);
}

void TOrvcmpMeasure2::Vlist(TOrvvarList& sl)
{
    TOrvcmpCustomMeasure::Vlist(sl);
    sl.AddNodeAndTitle(ClassName());
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("EconRatio"), EconRatio(), 4, kPrecision);
    sl.addFmt(QStringLiteral("NominalWorkingRatio"), FNominalWorkingRatio, 2, kPrecision);
    sl.addFmt(QStringLiteral("CfmByHpRatio"), FCfmByHpRatio, 1, kPrecision);
    sl.addFmt(QStringLiteral("NominalSavingsRatio"), FNominalSavingsRatio, 2, kPrecision);
    sl.SetGoSort(false);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------

double TOrvcmpDryerMeasure::GetAverageFlow() const
{
    const TOrvCmpProject* project = Project();
    // There is no default label, so the compiler can warn when a connection is added to the
    // enumeration and not handled here.
    switch (CurrentConnection()) {
    case cecToSystem:
    case cecToExistingVarKomp:
    case cecToSystemFixKomp:
        return project ? project->AirAudit().TotalFlow() : 0;
    case cecToProposedKomp:
        if (Cmp0Selected())
            return Cmp0()->AverageFlow();
        return Cmp1Selected() ? Cmp1()->AverageFlow() : 0;
    case cecToExistingFixKomp:
        return TOrvcmpCustomMeasure::GetAverageFlow();
    case cecUndefined:
        break;
    }
    return 0;
}

// Follows the same choice as GetAverageFlow with one difference: with Cmp0 selected, the flow is
// that measure's average but the hours are the audit's total.
int TOrvcmpDryerMeasure::GetRunningHours() const
{
    const TOrvCmpProject* project = Project();
    switch (CurrentConnection()) {
    case cecToSystem:
    case cecToExistingVarKomp:
    case cecToSystemFixKomp:
        return project ? project->AirAudit().TotalHours() : 0;
    case cecToProposedKomp:
        if (Cmp0Selected())
            return project->AirAudit().TotalHours();
        return Cmp1Selected() ? Cmp1()->RunningHours() : 0;
    case cecToExistingFixKomp:
        return TOrvcmpCustomMeasure::GetRunningHours();
    case cecUndefined:
        break;
    }
    return 0;
}

int TOrvcmpDryerMeasure::GetOptimizedConsumption() const
{
    return Kwh(RunningHours() * PowerKw());
}

QString TOrvcmpDryerMeasure::LoadCaption(int n) const
{
    QString caption = CmpString(n);
    // The text carries a [%] marker that is replaced by the load ratio with one decimal. Trimming
    // drops any padding around the number before the percent sign is joined to it.
    caption.replace(QStringLiteral("[%]"), FormatNum(kPrecision, 1, false, LoadRatio()).trimmed() + u'%');
    return caption;
}

void TOrvcmpDryerMeasure::CheckOwn()
{
    // Only with an existing compressor are flow and hours entered by hand. For the other
    // connections they come from the audit or a compressor measure.
    if (CurrentConnection() != cecToExistingFixKomp)
        return;
    const double newFlow = EquipmentNew().Flow();
    if (!(AverageFlow() > 0))
        Fail(CmpMsg<30700>);
    else if (newFlow > 0 && AverageFlow() > newFlow)
        Fail(CmpMsg<30702>, {CmpFlowParameter(TOrvPmeMsgParams::Value1, AverageFlow()),
                             CmpFlowParameter(TOrvPmeMsgParams::Value2, newFlow)});
    if (RunningHours() < 1)
        Fail(CmpMsg<30701>);
    else if (RunningHours() > kHoursPerYear)
        Fail(CmpMsg<30031>);
}

TOrvcmpMeasure3::TOrvcmpMeasure3(TOrvCmpProject* cProject) : TOrvcmpDryerMeasure(cmtNewDryer, cProject) {}

// More than a query: it also updates the number of choices and may change the connection itself,
// so calling it can alter the flow and hours read afterwards.
TOrvcmpConnectionSet TOrvcmpMeasure3::GetAvailableConnections()
{
    // With Cmp1 selected, the proposed compressor is the sole connection, so it is imposed. The
    // count is set to 0, not 1, even though the returned set has one entry.
    if (Cmp1Selected()) {
        SetConnection(cecToProposedKomp);
        SetNbOfAvailableConections(0);
        return {cecToProposedKomp};
    }
    // Without a proposed compressor there is nothing to connect to, so that choice is left out.
    // The count set here has to match the size of the returned set.
    if (!Cmp0Selected()) {
        SetNbOfAvailableConections(2);
        return {cecToSystem, cecToExistingFixKomp};
    }
    SetNbOfAvailableConections(3);
    return {cecToSystem, cecToProposedKomp, cecToExistingFixKomp};
}

bool TOrvcmpMeasure3::GetAirAuditEnabled() const
{
    // The dryer depends on the audit's figures only when it serves the whole system.
    return Selected() && CurrentConnection() == cecToSystem;
}

int TOrvcmpMeasure3::GetReferenceConsumption() const
{
    // Same hours as the optimized side, with the nominal power in place of the new dryer's: 10 kW
    // against 6 kW over 4000 hours is 40000 against 24000 kWh.
    return Kwh(RunningHours() * NominalPowerKw());
}

double TOrvcmpMeasure3::GetCosts() const
{
    return CostValue(QStringLiteral("MULT")) * EquipmentNew().Flow() + CostValue(QStringLiteral("BASE"));
}

void TOrvcmpMeasure3::CheckOwn()
{
    TOrvcmpDryerMeasure::CheckOwn();
    // The two powers are tested separately because each feeds one side of the comparison: PowerKw
    // the optimized and NominalPowerKw the reference consumption.
    if (!(PowerKw() > 0))
        Fail(CmpMsg<30300>);
    if (!(NominalPowerKw() > 0))
        Fail(CmpMsg<30301>);
}

TOrvcmpMeasure4::TOrvcmpMeasure4(TOrvCmpProject* cProject)
    : TOrvcmpDryerMeasure(cmtNewDessicantDryer, cProject)
{
}

TOrvcmpConnectionSet TOrvcmpMeasure4::GetAvailableConnections()
{
    // As for TOrvcmpMeasure3, the connection is imposed and the count set to 0. The other sets
    // differ: here a variable-speed compressor and the system with a fixed one are separate
    // choices.
    if (Cmp1Selected()) {
        SetConnection(cecToProposedKomp);
        SetNbOfAvailableConections(0);
        return {cecToProposedKomp};
    }
    if (!Cmp0Selected()) {
        SetNbOfAvailableConections(3);
        return {cecToExistingFixKomp, cecToExistingVarKomp, cecToSystemFixKomp};
    }
    SetNbOfAvailableConections(4);
    return {cecToExistingFixKomp, cecToExistingVarKomp, cecToSystemFixKomp, cecToProposedKomp};
}

bool TOrvcmpMeasure4::GetAirAuditEnabled() const
{
    const TOrvcmpEquipmentConnection connection = CurrentConnection();
    // These are the two choices whose flow and hours come from the audit totals; the proposed and
    // the existing fixed compressor do not enable it.
    return Selected() && (connection == cecToExistingVarKomp || connection == cecToSystemFixKomp);
}

void TOrvcmpMeasure4::InitVar()
{
    TOrvcmpDryerMeasure::InitVar();
    FAirRegenRatio = LibraryValue(QStringLiteral("M4RGN"));
}

// Gives the power per 100 cfm of the compressor that feeds the dryer, since the reference
// consumption is the cost of making the regeneration air. It is computed from the load for fixed
// compressors and entered for an existing variable-speed one.
double TOrvcmpMeasure4::GetSpecificConsumption() const
{
    switch (CurrentConnection()) {
    case cecToProposedKomp:
        if (Cmp0Selected())
            return Cmp0()->SpecificConsumption();
        if (Cmp1Selected())
            return Cmp1()->SpecificConsumption() * static_cast<const TOrvcmpMeasure2*>(Cmp1())->EconRatio();
        return 0;
    case cecToExistingFixKomp:
    case cecToSystemFixKomp:
        return Project()->SpecificPower(LoadRatio(), -1);
    case cecToExistingVarKomp:
        return TOrvcmpDryerMeasure::GetSpecificConsumption();
    case cecUndefined:
    case cecToSystem:
        break;
    }
    return 0;
}

int TOrvcmpMeasure4::GetReferenceConsumption() const
{
    // A missing library ratio (read as -1) must not turn into negative consumption.
    const double regeneration = std::max(FAirRegenRatio, 0.0);
    // The energy spent on air used for regeneration. With 20 kW per 100 cfm, 300 cfm, a ratio of
    // 0.15 and 4000 hours: 60 kW * 0.15 = 9 kW, or 36000 kWh.
    return Kwh(SpecificConsumption() / 100 * AverageFlow() * regeneration * RunningHours());
}

double TOrvcmpMeasure4::GetCosts() const
{
    return CostValue(QStringLiteral("MULT")) * EquipmentNew().Flow() + CostValue(QStringLiteral("BASE"));
}

void TOrvcmpMeasure4::CheckOwn()
{
    TOrvcmpDryerMeasure::CheckOwn();
    // Reported only for the variable-speed connection, where the specific power is an entered
    // value that the user can correct.
    if (!(SpecificConsumption() > 0) && CurrentConnection() == cecToExistingVarKomp)
        Fail(CmpMsg<30402>);
    if (!(PowerKw() > 0))
        Fail(CmpMsg<30400>);
}

void TOrvcmpMeasure4::Vlist(TOrvvarList& sl)
{
    TOrvcmpDryerMeasure::Vlist(sl);
    sl.AddNodeAndTitle(ClassName());
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("AirRegenRatio"), FAirRegenRatio, kStoredDecimals, kPrecision);
    sl.SetGoSort(false);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------

TOrvCmpAirValve::TOrvCmpAirValve(TOrvCmpAirValves* cValves) : TOrvObjectOfList(cValves), FValves(cValves) {}

TOrvcmpMeasure5* TOrvCmpAirValve::Measure() const
{
    // A line without a list has no measure; the callers test for null before using it.
    return FValves ? FValves->Measure() : nullptr;
}

bool TOrvCmpAirValve::GetEnabled() const
{
    // One filled figure is enough to make the line count, so a half-filled line is checked and
    // reported while a blank one is ignored. The diameter does not count, as it has a value even
    // on a blank line.
    return FOperationPressure > 0 || FNumberOf > 0 || FPurgeTime > 0;
}

int TOrvCmpAirValve::GetRefNo() const
{
    // Within a list the number is the line's current position, so the tags and stored keys derived
    // from it follow the order of the lines.
    return FValves ? FValves->IndexOf(this) : FrefNo;
}

QString TOrvCmpAirValve::GetTag() const
{
    // Numbered from 1 for messages, whereas TagIni counts from 0: the first line is shown as 1 and
    // stored under AV0.
    return QString::number(GetRefNo() + 1);
}

QString TOrvCmpAirValve::TagIni() const
{
    return QStringLiteral("AV") + QString::number(GetRefNo());
}

QString TOrvCmpAirValve::Name() const
{
    // FDiameter indexes the caption, orifice and purge tables without a range test here.
    // SetDiameterOrdinal keeps the value within them.
    return QString::fromUtf16(CmpAirValveDiameterCaptions[static_cast<std::size_t>(FDiameter)]);
}

double TOrvCmpAirValve::OrificeDiameter() const
{
    return CmpAirValveOrificeDiameters[static_cast<std::size_t>(FDiameter)];
}

double TOrvCmpAirValve::AirPurge() const
{
    return Enabled() ? CmpAirValveAirPurges[static_cast<std::size_t>(FDiameter)] : 0;
}

double TOrvCmpAirValve::AjustedPressureRatio() const
{
    const TOrvcmpMeasure5* measure = Measure();
    // Without a project there is no pressure to adjust for, so the neutral factor 1 leaves the
    // product unchanged.
    return measure && measure->Project() ? measure->Project()->AjustedPsi(FOperationPressure, -1) : 1;
}

double TOrvCmpAirValve::Consumption()
{
    const TOrvcmpMeasure5* measure = Measure();
    if (!measure || !IsValid())
        return 0;
    // Purge time beyond the library's limit is not credited: with a limit of 10, an entry of 15
    // counts as 10.
    const double purgeTime = std::min(FPurgeTime, measure->MaxPurgeTime());
    // Example with a purge rate of 100, 2 valves, 6 minutes, an air share of 0.5, 20 kW per 100
    // cfm, a pressure factor of 1 and 4000 hours: 100 * 2 * 6 / 60 * 0.5 = 10 cfm, then 2 kW, then
    // 8000 kWh.
    return AirPurge() * FNumberOf * purgeTime / 60 * measure->AirWaterPurgeRatio() *
           measure->SpecificConsumption() / 100 * AjustedPressureRatio() * measure->RunningHours();
}

double TOrvCmpAirValve::Costs() const
{
    const TOrvcmpMeasure5* measure = Measure();
    const TOrvCustomVarFile* vars = measure && measure->Project() ? measure->Project()->VarFile() : nullptr;
    if (!vars)
        return -1;
    // The diameter's ordinal selects the value within the cost entry, so the order of the
    // enumeration has to match the order in the file.
    return vars->GetVarF(QStringLiteral("M") + measure->GetTag() + QStringLiteral("BASE"), DiameterOrdinal());
}

bool TOrvCmpAirValve::GetIsValid()
{
    if (!FValves)
        return true;
    // A blank line, or a list that has already failed, adds no message and passes on the list's
    // state. One pass therefore reports at most the first faulty line.
    if (!Enabled() || !FValves->LastIsValid())
        return FValves->LastIsValid();
    const QString item = NoItem(GetTag());
    TOrvcmpMsgValidationList& errors = FValves->Measure()->ErrorsList();
    if (FNumberOf <= 0)
        errors.AddError(CmpMsg<30501>, {item});
    else if (!(FOperationPressure > 0))
        errors.AddError(CmpMsg<30502>, {item});
    else if (!(FPurgeTime > 0))
        errors.AddError(CmpMsg<30503>, {item});
    else
        return FValves->LastIsValid();
    // Clearing the shared flag is what keeps the following lines silent and makes the list fail.
    FValves->SetLastIsValid(false);
    return false;
}

void TOrvCmpAirValve::SetDiameterOrdinal(int Value)
{
    // An unknown ordinal falls back to avd1_8 instead of being cast, because FDiameter is used as
    // an array index elsewhere.
    FDiameter = Value >= 0 && Value < CmpAirValveDiameterCount ? static_cast<TOrvcmpAirValveDiameter>(Value)
                                                               : TOrvcmpAirValveDiameter::avd1_8;
}

const TOrvFieldTable<TOrvCmpAirValve>& TOrvCmpAirValve::StoredFields()
{
    using T = TOrvCmpAirValve;
    static const auto table = TOrvFieldTable<T>()
                                  .Integer("NB", &T::FNumberOf)
                                  .Float("OP", &T::FOperationPressure)
                                  .Decimals(kStoredDecimals)
                                  .Float("PT", &T::FPurgeTime)
                                  .Decimals(kStoredDecimals)
                                  .Integer("VD", Via(&T::DiameterOrdinal, &T::SetDiameterOrdinal));
    return table;
}

void TOrvCmpAirValve::LoadVar(const TOrvMemIniFile& Values, const QString& Section)
{
    StoredFields().Read(*this, Values, Section, QString(), TagIni());
    // The setter has already replaced an unknown diameter without notice, so the raw number is
    // read again to detect it. The key must be built as in the table, such as AV0VD for the first
    // line. A missing entry reads as 0, which is in range and gives no warning.
    const int stored = Values.ReadInteger(Section, TagIni() + QStringLiteral("VD"), 0);
    const TOrvcmpMeasure5* measure = Measure();
    TOrvPmeMainProject* main = measure && measure->Project() ? measure->Project()->MainProject() : nullptr;
    if (main && (stored < 0 || stored >= CmpAirValveDiameterCount))
        main->AddLoadWarning(
            QStringLiteral("Projet « %1 », purgeurs ligne %2 : le diamètre d'orifice enregistré "
                           "(%3) est inconnu ; le diamètre « %4 » est pris à la place.")
                .arg(measure->Project()->Name(), GetTag())
                .arg(stored)
                .arg(Name()));
}

void TOrvCmpAirValve::SaveVar(TOrvMemIniFile& Values, const QString& Section) const
{
    StoredFields().Write(*this, Values, Section, QString(), TagIni());
}

void TOrvCmpAirValve::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(Name());
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("> NumberOf"), FNumberOf);
    sl.addFmt(QStringLiteral("> OperationPressure"), FOperationPressure, kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("> PurgeTime"), FPurgeTime, kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("> Diameter"), Name());
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("TagIni"), TagIni());
    sl.addFmt(QStringLiteral("AjustedPressureRatio"), AjustedPressureRatio(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("Consumption"), Consumption(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("AirPurge"), AirPurge(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("OrificeDiameter"), OrificeDiameter(), 3, kPrecision);
    sl.addFmt(QStringLiteral("Costs"), Costs(), 3, kPrecision);
    sl.SetGoSort(false);
}

// ---------------------------------------------------------------------------

TOrvCmpAirValves::TOrvCmpAirValves(TOrvcmpMeasure5* cMeasure)
    : TOrvObjectListOf(QStringLiteral("Valves")), FMeasure(cMeasure)
{
    FTag = QStringLiteral("AV");
    // The list always starts with its full set of lines, blank ones included, so loading can fill
    // them by position without creating any.
    for (int i = 0; i < LineCount; ++i)
        Add(std::make_unique<TOrvCmpAirValve>(this));
}

int TOrvCmpAirValves::Consumption()
{
    // Asking the measure first runs its checks, which include those of the lines; an invalid
    // measure contributes nothing. Blank lines may pass IsValid but add 0, because their purge
    // rate is 0.
    if (!FMeasure->IsValid())
        return 0;
    double total = 0;
    for (TOrvCmpAirValve* line : *this) {
        if (line->IsValid())
            total += line->Consumption();
    }
    return FMeasure->Kwh(total);
}

double TOrvCmpAirValves::Costs() const
{
    double total = 0;
    for (const TOrvCmpAirValve* line : *this) {
        if (line->Enabled())
            total += line->Costs();
    }
    return total;
}

bool TOrvCmpAirValves::GetIsValid()
{
    const TOrvCmpProject* project = FMeasure->Project();
    // Once the project is validated the stored result is returned, so reading the figures again
    // does not append the same errors a second time.
    if (project && project->IsValidated())
        return FIsValid;
    FIsValid = true;
    bool anyEnabled = false;
    for (TOrvCmpAirValve* line : *this)
        anyEnabled = anyEnabled || line->Enabled();
    // The measure needs at least one filled line, and this case has its own message because blank
    // lines are otherwise skipped.
    if (!anyEnabled) {
        FMeasure->ErrorsList().AddError(CmpMsg<30500>, {});
        FIsValid = false;
        return FIsValid;
    }
    for (TOrvCmpAirValve* line : *this) {
        if (line->Enabled())
            FIsValid = line->IsValid() && FIsValid;
    }
    return FIsValid;
}

void TOrvCmpAirValves::LoadVar(const TOrvMemIniFile& Values, const QString& Section)
{
    for (TOrvCmpAirValve* line : *this)
        line->LoadVar(Values, Section);
}

void TOrvCmpAirValves::SaveVar(TOrvMemIniFile& Values, const QString& Section) const
{
    for (const TOrvCmpAirValve* line : *this)
        line->SaveVar(Values, Section);
}

void TOrvCmpAirValves::Vlist(TOrvvarList& sl)
{
    TOrvObjectListOf::Vlist(sl);
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Consumption"), Consumption());
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.addFmt(QStringLiteral("Tag"), GetTag());
    sl.addFmt(QStringLiteral("Costs"), Costs(), kStoredDecimals, kPrecision);
    sl.SetGoSort(false);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------

TOrvcmpMeasure5::TOrvcmpMeasure5(TOrvCmpProject* cProject)
    : TOrvcmpCustomMeasure(cmtNewAirValve, cProject), FValves(std::make_unique<TOrvCmpAirValves>(this))
{
}

TOrvcmpMeasure5::~TOrvcmpMeasure5() = default;

void TOrvcmpMeasure5::InitVar()
{
    TOrvcmpCustomMeasure::InitVar();
    // The share of air in what is purged, and the longest purge time that the lines may count.
    FAirWaterPurgeRatio = LibraryValue(QStringLiteral("M5AIR"));
    FMaxPurgeTime = LibraryValue(QStringLiteral("M5TIM"));
}

// Takes the hours of the selected compressor measure, so the drains run as long as the compressor
// that feeds them, and falls back to the schedule when neither is selected.
int TOrvcmpMeasure5::GetRunningHours() const
{
    if (Cmp0Selected())
        return Cmp0()->RunningHours();
    if (Cmp1Selected())
        return Cmp1()->RunningHours();
    return Periods().GetTotalHours();
}

double TOrvcmpMeasure5::GetSpecificConsumption() const
{
    if (Cmp0Selected())
        return Project()->AirAudit().SpecificConsumption();
    // With no compressor measure selected, the specific power is taken at full load.
    if (!Cmp1Selected())
        return Project()->SpecificPower(100, -1);
    // Undoes the compressor's own gain by returning to its reference level, as TOrvcmpMeasure4
    // does for the dryer.
    return Cmp1()->SpecificConsumption() * static_cast<const TOrvcmpMeasure2*>(Cmp1())->EconRatio();
}

int TOrvcmpMeasure5::GetKwhSavings()
{
    // The savings are computed directly as the energy behind the purged air, not as a difference
    // between two consumptions as in the period-based measures.
    return FValves->Consumption();
}

int TOrvcmpMeasure5::GetRefConsumption() const
{
    if (Cmp0Selected())
        return Cmp0()->ReferenceConsumption();
    if (Cmp1Selected())
        return Cmp1()->ReferenceConsumption();
    return Kwh(RunningHours() * SpecificConsumption());
}

int TOrvcmpMeasure5::GetReferenceConsumption() const
{
    // While KompON holds, both reported consumptions are 0 and only the savings remain.
    // RefConsumption still gives the underlying figure.
    return KompON() ? 0 : RefConsumption();
}

int TOrvcmpMeasure5::GetOptimizedConsumption() const
{
    if (KompON())
        return 0;
    // The savings come from the drain lines, whose check may run on reading.
    return const_cast<TOrvcmpMeasure5*>(this)->OptConsumption();
}

double TOrvcmpMeasure5::GetSavingsRatio()
{
    // Uses RefConsumption rather than ReferenceConsumption, which would be 0 while KompON holds.
    // Savings of 8000 on 100000 give 0.08; the cast prevents an integer division that would give
    // 0.
    const int reference = RefConsumption();
    return reference == 0 ? 0 : static_cast<double>(KwhSavings()) / reference;
}

double TOrvcmpMeasure5::GetCosts() const
{
    return FValves->Costs();
}

void TOrvcmpMeasure5::CheckOwn()
{
    // Only ever clears the flag, so a failure found earlier is kept. The lines have already added
    // their own messages.
    if (!FValves->IsValid())
        FIsValid = false;
}

void TOrvcmpMeasure5::LoadVar(const TOrvMemIniFile& Values)
{
    TOrvcmpCustomMeasure::LoadVar(Values);
    // The lines share the measure's section and are told apart by their AV prefix.
    FValves->LoadVar(Values, TagIni());
}

void TOrvcmpMeasure5::SaveVar(TOrvMemIniFile& Values)
{
    TOrvcmpCustomMeasure::SaveVar(Values);
    FValves->SaveVar(Values, TagIni());
}

void TOrvcmpMeasure5::Vlist(TOrvvarList& sl)
{
    TOrvcmpCustomMeasure::Vlist(sl);
    sl.AddNodeAndTitle(ClassName());
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("KompON"), KompON(), false);
    sl.addFmt(QStringLiteral("AirWaterPurgeRatio"), FAirWaterPurgeRatio, kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("MaxPurgeTime"), FMaxPurgeTime, kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("IsStandAlone"), IsStandAlone(), false);
    sl.SetGoSort(false);
    FValves->Vlist(sl);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------

TOrvcmpMeasure6::TOrvcmpMeasure6(TOrvCmpProject* cProject) : TOrvcmpMeasure16(cmtMoreAirStorage, cProject) {}

bool TOrvcmpMeasure6::GetEnabled() const
{
    // Added storage cannot be combined with either compressor measure; both of those test for it
    // in turn.
    return !Cmp0Selected() && !Cmp1Selected();
}

TOrvcmpConnectionSet TOrvcmpMeasure6::GetAvailableConnections()
{
    SetNbOfAvailableConections(2);
    return {cecToSystem, cecToExistingFixKomp};
}

bool TOrvcmpMeasure6::GetAirAuditEnabled() const
{
    return Selected() && CurrentConnection() == cecToSystem;
}

// The flow that storage is sized against: the audit's nominal flow for the whole system, or the
// entered flow of one compressor. Loads and storage ratios are divided by it, so 0 makes them 0.
double TOrvcmpMeasure6::Flow() const
{
    switch (CurrentConnection()) {
    case cecToSystem:
        return Project() ? Project()->AirAudit().NominalFlow() : 0;
    case cecToExistingFixKomp:
        return FCompressorAirFlow;
    default:
        return 0;
    }
}

double TOrvcmpMeasure6::GetLoadRatio() const
{
    const double flow = Flow();
    return flow == 0 ? 0 : AverageFlow() / flow * 100;
}

double TOrvcmpMeasure6::ActualCapacityFlowRatio() const
{
    const double flow = Flow();
    // Gallons of storage per cfm: 400 gallons on 200 cfm give 2.
    return flow == 0 ? 0 : Equipments().TotalCapacity() / flow;
}

double TOrvcmpMeasure6::OptimizedCapacityFlowRatio() const
{
    const double flow = Flow();
    // Same ratio as above, but with the capacity listed in EquipmentsToKeep, which stands for the
    // storage after the measure.
    return flow == 0 ? 0 : EquipmentsToKeep().TotalCapacity() / flow;
}

double TOrvcmpMeasure6::ReferenceCapacityFlowRatio() const
{
    // The reference never falls below the library's minimum. With a minimum of 1, an actual ratio
    // of 0.5 counts as 1, so reaching the minimum brings no savings; an actual ratio of 3 stays 3.
    return std::max(FMinRefCapFlowRatio, ActualCapacityFlowRatio());
}

QString TOrvcmpMeasure6::GetRefScen() const
{
    return TOrvcmpMeasure16::GetRefScen() + u' ' +
           FormatNum(kPrecision, 1, false, ReferenceCapacityFlowRatio()) + QStringLiteral(" gal/cfm");
}

double TOrvcmpMeasure6::GetCosts() const
{
    // The part per gallon applies to the total capacity in EquipmentsToKeep, not just to what
    // exceeds the present storage.
    return CostValue(QStringLiteral("MULT")) * EquipmentsToKeep().TotalCapacity() +
           CostValue(QStringLiteral("BASE"));
}

void TOrvcmpMeasure6::InitVar()
{
    TOrvcmpMeasure16::InitVar();
    // The first ratio caps the storage that the periods credit; the second is the floor of the
    // reference ratio.
    FMaxCapFlowRatio = LibraryValue(QStringLiteral("M6CFM"));
    FMinRefCapFlowRatio = LibraryValue(QStringLiteral("M6GAL"));
}

const TOrvFieldTable<TOrvcmpMeasure6>& TOrvcmpMeasure6::StorageFields()
{
    using T = TOrvcmpMeasure6;
    static const auto table =
        TOrvFieldTable<T>().Float("CFM", &T::FCompressorAirFlow).Decimals(kStoredDecimals);
    return table;
}

void TOrvcmpMeasure6::LoadVar(const TOrvMemIniFile& Values)
{
    // The base loads the connection-independent periods first; the compressor flow lives in the
    // same section under its own key and is read separately.
    TOrvcmpMeasure16::LoadVar(Values);
    StorageFields().Read(*this, Values, TagIni());
}

void TOrvcmpMeasure6::SaveVar(TOrvMemIniFile& Values)
{
    TOrvcmpMeasure16::SaveVar(Values);
    StorageFields().Write(*this, Values, TagIni());
}

void TOrvcmpMeasure6::CheckOwn()
{
    TOrvcmpMeasure16::CheckOwn();
    // The checks below concern entered figures; on the system the flow and hours come from the
    // audit.
    if (CurrentConnection() != cecToExistingFixKomp)
        return;
    if (!(FCompressorAirFlow > 0))
        Fail(CmpMsg<30601>);
    if (!(PowerKw() > 0))
        Fail(CmpMsg<30600>);
    // This tests the sum over the periods, which no single period check can see: nine periods of
    // 1000 hours each are fine alone but make 9000.
    if (RunningHours() > kHoursPerYear)
        Fail(CmpMsg<30031>);
}

void TOrvcmpMeasure6::Vlist(TOrvvarList& sl)
{
    TOrvcmpMeasure16::Vlist(sl);
    sl.AddNodeAndTitle(ClassName());
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral(">CompressorAirFlow"), FCompressorAirFlow, kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("ActualCapacityFlowRatio"), ActualCapacityFlowRatio(), kStoredDecimals,
              kPrecision);
    sl.addFmt(QStringLiteral("OptimizedCapacityFlowRatio"), OptimizedCapacityFlowRatio(), kStoredDecimals,
              kPrecision);
    sl.addFmt(QStringLiteral("Flow"), Flow(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("MinRefCapFlowRatio"), FMinRefCapFlowRatio, kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("MaxCapFlowRatio"), FMaxCapFlowRatio, kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("ReferenceCapacityFlowRatio"), ReferenceCapacityFlowRatio(), kStoredDecimals,
              kPrecision);
    sl.SetGoSort(false);
    sl.DecLevel(1);
}
