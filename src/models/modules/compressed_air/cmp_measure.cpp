/*
 * Checks the compressed-air measures, derives their savings and costs, and moves them to and from
 * the project text. A measure's check clears its messages, runs the common tests, then CheckOwn,
 * then computes the consumptions to catch figures too large for an int. Savings go through that
 * check, so an invalid measure saves 0. Fail records its result in FIsValid and FErrorsList, Kwh
 * in FOutOfRange, and FChecking keeps a figure read during the check from starting it again. The
 * list builds the measures in a fixed order, because a position gives the tag, the section name
 * and the library names.
 */
#include "models/modules/compressed_air/cmp_measure.h"

#include "framework/base/number_format.h"
#include "framework/base/number_text.h"
#include "framework/base/text_split.h"
#include "framework/template/stored_fields.h"
#include "framework/template/var_file.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/compressed_air/air_audit.h"
#include "models/modules/compressed_air/cmp_equipment.h"
#include "models/modules/compressed_air/cmp_measures.h"
#include "models/modules/compressed_air/cmp_messages.h"
#include "models/modules/compressed_air/cmp_project.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

constexpr int kStoredDecimals = CmpStoredDecimals;
constexpr int kPrecision = CmpPrecision;

}  // namespace

// Asks the measure for its project at construction, so FProject must already be set. The measure
// declares FProject before FErrorsList, which ensures it.
TOrvcmpMsgValidationList::TOrvcmpMsgValidationList(TOrvcmpCustomMeasure* cMeasure)
    : TOrvPmeMsgValidationList(cMeasure ? cMeasure->Project() : nullptr), FMeasure(cMeasure)
{
}

// ---------------------------------------------------------------------------

TOrvcmpCustomMeasure::TOrvcmpCustomMeasure(TOrvcmpMeasureType cTypeOf, TOrvCmpProject* cProject)
    : FEquipmentNew(std::make_unique<TOrvCmpEquipmentNewItem>(
          this, QString::fromUtf16(CmpMeasureTypeRow(cTypeOf).snew), QStringLiteral("EQN"))),
      FEquipmentsToKeep(std::make_unique<TOrvCmpEquipmentItems>(
          this, CmpMeasureTypeRow(cTypeOf).heqk, QStringLiteral("EQK"),
          QString::fromUtf16(CmpMeasureTypeRow(cTypeOf).scon))),
      FEquipments(std::make_unique<TOrvCmpEquipmentItems>(
          this, CmpMeasureTypeRow(cTypeOf).hequ, QStringLiteral("EQU"),
          QString::fromUtf16(CmpMeasureTypeRow(cTypeOf).sexi))),
      FProject(cProject), FTypeOf(cTypeOf), FErrorsList(std::make_unique<TOrvcmpMsgValidationList>(this))
{
    // The initialisers use cTypeOf because FTypeOf is declared after the equipment lists and is
    // not set when they are built. In the body it is set, so TypeRow() can be used.
    FPeriods = std::make_unique<TOrvCmpWorkingPeriods>(this, TypeRow().eper);
}

// Defined here because the header only declares the equipment and period classes, and unique_ptr
// needs the complete types to delete them.
TOrvcmpCustomMeasure::~TOrvcmpCustomMeasure() = default;

QString TOrvcmpCustomMeasure::GetTag() const
{
    // Position 0 gives tag "1", hence section "MESU1" and library names such as "M1BASE". Moving a
    // measure in the list would change both.
    return QString::number(GetRefNo() + 1);
}

int TOrvcmpCustomMeasure::GetRefNo() const
{
    const TOrvCmpCustomMeasures* list = FProject ? FProject->MeasureList() : nullptr;
    const int index = list ? list->IndexOf(this) : -1;
    // While the list is being made the measure is not in it yet; its type is its position.
    return index >= 0 ? index : static_cast<int>(FTypeOf);
}

QString TOrvcmpCustomMeasure::LongName() const
{
    return PmeLibString(11) + QStringLiteral(" no ") + GetTag() + QStringLiteral(" : ") + Abrev();
}

bool TOrvcmpCustomMeasure::ProjectValidated() const
{
    return FProject && FProject->IsValidated();
}

TOrvcmpCustomMeasure* TOrvcmpCustomMeasure::Sibling(TOrvcmpMeasureType TypeOf) const
{
    // Without a project or a list the result is null, which SiblingSelected reads as not selected.
    const TOrvCmpCustomMeasures* list = FProject ? FProject->MeasureList() : nullptr;
    return list ? list->Measure(TypeOf) : nullptr;
}

bool TOrvcmpCustomMeasure::SiblingSelected(TOrvcmpMeasureType TypeOf) const
{
    const TOrvcmpCustomMeasure* measure = Sibling(TypeOf);
    return measure && measure->Selected();
}

double TOrvcmpCustomMeasure::LibraryValue(const QString& Name) const
{
    const TOrvCustomVarFile* vars = FProject ? FProject->VarFile() : nullptr;
    return vars ? vars->GetVarF(Name, 0) : -1;
}

int TOrvcmpCustomMeasure::Kwh(double Value) const
{
    // The clamp keeps the rounded value inside 64 bits, so the range test below compares a
    // meaningful number. For example 3e9 becomes 3000000000, which is above 2147483647: the flag
    // is set and 0 is returned. An infinite or NaN value skips the rounding and ends the same way.
    const qint64 rounded = std::isfinite(Value) ? Round(std::clamp(Value, -1e18, 1e18)) : 0;
    if (!std::isfinite(Value) || rounded > std::numeric_limits<int>::max() ||
        rounded < std::numeric_limits<int>::min()) {
        // The flag is mutable because const consumption getters call this. It stays set until
        // GetIsValid clears it.
        FOutOfRange = true;
        return 0;
    }
    return static_cast<int>(rounded);
}

void TOrvcmpCustomMeasure::Fail(int no, const QStringList& values)
{
    FErrorsList->AddError(no, values);
    FIsValid = false;
}

double TOrvcmpCustomMeasure::CostValue(const QString& Name, int Item) const
{
    const TOrvCustomVarFile* vars = FProject ? FProject->VarFile() : nullptr;
    // For the measure with tag 5, Name "BASE" and Item 3 read item 3 of "M5BASE".
    return vars ? vars->GetVarF(QStringLiteral("M") + GetTag() + Name, Item) : -1;
}

bool TOrvcmpCustomMeasure::GetIsValid()
{
    // Figures read during the check (savings that depend on validity) take
    // the result as it stands.
    if (ProjectValidated() || FChecking)
        return FIsValid;
    FChecking = true;
    // The guard lowers the flag on each way out, including the early return for an unselected
    // measure; otherwise later calls would keep returning the old result.
    const auto done = qScopeGuard([this] { FChecking = false; });
    // The result starts as valid and the tests only ever clear it. None of them stops the check,
    // so one pass collects the messages of all failing tests.
    FIsValid = true;
    FErrorsList->Clear();
    // An unselected measure counts as valid and has no messages, so it cannot block the project.
    if (!FSelected)
        return FIsValid;
    if (FProject && !FProject->AirAudit().LastIsValid())
        Fail(CmpMsg<30099>);
    if (!FEquipments->IsValid())
        Fail(CmpMsg<30010>, {TOrvPmeMsgParams::Make(TOrvPmeMsgParams::EquipmentName, FEquipments->Name())});
    if (!FEquipmentsToKeep->IsValid())
        Fail(CmpMsg<30010>,
             {TOrvPmeMsgParams::Make(TOrvPmeMsgParams::EquipmentName, FEquipmentsToKeep->Name())});
    if (!FEquipmentNew->IsValid())
        Fail(CmpMsg<30010>,
             {TOrvPmeMsgParams::Make(TOrvPmeMsgParams::EquipmentName, FEquipmentNew->Description())});
    const double existingFlow = FEquipments->TotalFlow();
    const double keptFlow = FEquipmentsToKeep->TotalFlow();
    // The kept equipment cannot deliver more than the existing equipment it is part of. Existing
    // 100 and kept 120 fails; an existing flow of 0 skips the comparison, as there is nothing to
    // compare with.
    if (FEquipments->Enabled() && FEquipmentsToKeep->Enabled() && FEquipmentNew->Enabled() &&
        existingFlow > 0 && existingFlow < keptFlow)
        Fail(CmpMsg<30011>, {CmpFlowParameter(TOrvPmeMsgParams::Value1, keptFlow),
                             CmpFlowParameter(TOrvPmeMsgParams::Value2, existingFlow)});
    if (PeriodsEnabled() && !FPeriods->IsValid())
        Fail(CmpMsg<30020>);
    // GetConnection comes first and clears a choice that is no longer offered, so an outdated
    // choice is reported like a missing one.
    if (GetConnection() == TOrvcmpEquipmentConnection::cecUndefined && FNbOfAvailableConections > 0)
        Fail(CmpMsg<30030>);
    // Runs after the common tests and before the range test, so what it reports through Fail joins
    // the same message list.
    CheckOwn();
    // A figure that does not fit the stored whole numbers is no result.
    FOutOfRange = false;
    // The values are dropped; the calls matter because a figure that passes through Kwh raises
    // FOutOfRange when it does not fit. The flag is cleared just before, so an overflow from an
    // earlier reading is not blamed on this pass.
    static_cast<void>(ReferenceConsumption());
    static_cast<void>(OptimizedConsumption());
    static_cast<void>(RefConsumption());
    if (FOutOfRange) {
        FErrorsList->Add(QStringLiteral("Consommation hors limites : un résultat de la mesure dépasse "
                                        "2 147 483 647 kWh par an ; vérifiez ses données."),
                         0);
        // The text is added directly and not through Fail, so the result has to be cleared by
        // hand.
        FIsValid = false;
    }
    return FIsValid;
}

int TOrvcmpCustomMeasure::GetKwhSavings()
{
    // Validity is the only condition. An unselected measure passes it, so a caller that wants
    // selected measures only must test Selected() itself. The difference is negative when the
    // optimized consumption is the higher one.
    if (!IsValid())
        return 0;
    return ReferenceConsumption() - OptimizedConsumption();
}

double TOrvcmpCustomMeasure::GetSavingsRatio()
{
    // Avoids dividing by zero. Otherwise the result is a fraction: 1000 kWh reduced to 800 gives
    // 0.2, and an invalid measure gives 0 because its savings are 0.
    if (ReferenceConsumption() == 0)
        return 0;
    return static_cast<double>(KwhSavings()) / ReferenceConsumption();
}

double TOrvcmpCustomMeasure::GetLoadRatio() const
{
    const double flow = FEquipmentNew->Flow();
    // No new flow means no load, and the division is skipped. An average flow of 150 on a new flow
    // of 200 gives 75; a result above 100 turns on LoadRatioWarning.
    if (flow == 0)
        return 0;
    return AverageFlow() / flow * 100;
}

double TOrvcmpCustomMeasure::TotalOptimizedFlow() const
{
    return FEquipmentsToKeep->TotalFlow() + FEquipmentNew->Flow();
}

double TOrvcmpCustomMeasure::TotalOptimizedPowerHP() const
{
    return FEquipmentsToKeep->TotalPowerHP() + FEquipmentNew->Php();
}

QString TOrvcmpCustomMeasure::PowerKwName() const
{
    return HeadOfSplit(PowerKwString(), u'=', true, false);
}

QString TOrvcmpCustomMeasure::PowerKwUnit() const
{
    return TailOfSplit(PowerKwString(), u'=', true);
}

QString TOrvcmpCustomMeasure::SpecificConsumptionName() const
{
    return HeadOfSplit(SpecificConsumptionString(), u'=', true, false);
}

QString TOrvcmpCustomMeasure::SpecificConsumptionUnit() const
{
    return TailOfSplit(SpecificConsumptionString(), u'=', true);
}

bool TOrvcmpCustomMeasure::IsNewInstallation() const
{
    return FEquipments->NbEnabledItems() == 0 && !FEquipments->MustHaveOne();
}

double TOrvcmpCustomMeasure::GetCosts() const
{
    return CostValue(QStringLiteral("BASE"));
}

TOrvcmpEquipmentConnection TOrvcmpCustomMeasure::GetConnection()
{
    // The reset is permanent: if the connection is offered again later, the user's earlier choice
    // does not come back.
    if (!GetAvailableConnections().Contains(FConnection))
        FConnection = TOrvcmpEquipmentConnection::cecUndefined;
    return FConnection;
}

std::vector<TOrvcmpConnectionChoice> TOrvcmpCustomMeasure::GetConectionsList()
{
    const TOrvcmpConnectionSet available = GetAvailableConnections();
    std::vector<TOrvcmpConnectionChoice> choices;
    for (int i = 0; i < CmpEquipmentConnectionCount; ++i) {
        const auto value = static_cast<TOrvcmpEquipmentConnection>(i);
        if (available.Contains(value))
            choices.push_back({CmpEquipmentConnectionCaption(value), value});
    }
    return choices;
}

const TOrvFieldTable<TOrvcmpCustomMeasure>& TOrvcmpCustomMeasure::StoredFields()
{
    using T = TOrvcmpCustomMeasure;
    // Built once and shared by all measures. Entries with Via write what the getter returns but
    // read straight into the field, so a measure that computes its own consumption saves the
    // computed figure, while a loaded one only fills the stored field. CONN goes through the
    // ordinal conversion in both directions.
    static const auto table =
        TOrvFieldTable<T>()
            .YesNo("SEL", &T::FSelected)
            .Integer("OCON", Via(&T::OptimizedConsumption, &T::FOptimizedConsumption))
            .Integer("RCON", Via(&T::ReferenceConsumption, &T::FReferenceConsumption))
            .Float("DP", &T::FDischargePressure)
            .Decimals(kStoredDecimals)
            .Integer("CONN", Via(&T::StoredConnectionOrdinal, &T::SetStoredConnectionOrdinal))
            .Float("FLO", Via(&T::AverageFlow, &T::FAverageFlow))
            .Decimals(kStoredDecimals)
            .Integer("HRS", Via(&T::RunningHours, &T::FRunningHours))
            .Float("PWR", Via(&T::PowerKw, &T::FPowerKw))
            .Decimals(kStoredDecimals)
            .Float("KSC", Via(&T::SpecificConsumption, &T::FSpecificConsumption))
            .Decimals(kStoredDecimals)
            .Float("NPWR", &T::FNominalPowerKw)
            .Decimals(kStoredDecimals);
    return table;
}

void TOrvcmpCustomMeasure::LoadVar(const TOrvMemIniFile& Values)
{
    const QString section = TagIni();
    StoredFields().Read(*this, Values, section);
    FEquipments->LoadVar(Values, section);
    FEquipmentsToKeep->LoadVar(Values, section);
    FEquipmentNew->LoadVar(Values, section);
    // The working periods read their keys from the variable list.
    FSLvar.Clear();
    // The list was emptied first, so keys from an earlier load cannot survive. It must be filled
    // before FPeriods->LoadVar(), which takes its keys from it.
    FSLvar.AddStrings(Values.ReadSectionValues(section));
    FPeriods->LoadVar();
    FPeriods->RefuseUnknownShifts();
}

void TOrvcmpCustomMeasure::SaveVar(TOrvMemIniFile& Values)
{
    const QString section = TagIni();
    // A connection the measure no longer offers is not stored.
    GetConnection();
    StoredFields().Write(*this, Values, section);
    FEquipments->SaveVar(Values, section);
    FEquipmentsToKeep->SaveVar(Values, section);
    FEquipmentNew->SaveVar(Values, section);
    // FSLvar now serves as the output buffer. It is emptied, filled by the periods and copied to
    // the section last; without the clearing, keys read at load would be written back.
    FSLvar.Clear();
    FPeriods->SaveVar();
    Values.WriteTstrings(section, FSLvar);
}

void TOrvcmpCustomMeasure::Vlist(TOrvvarList& sl)
{
    // The title shows the state before the name: "o " for selected, "x " for invalid, "o x " for
    // both. IsValid() also refreshes the messages listed further down, unless the project is
    // already validated.
    sl.AddNodeAndTitle((FSelected ? QStringLiteral("o ") : QString()) +
                       (IsValid() ? QString() : QStringLiteral("x ")) + Abrev());
    sl.addFmt(QStringLiteral(">Selected"), FSelected, false);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("AverageFlow"), AverageFlow(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("Connection"), ConnectionValue());
    sl.addFmt(QStringLiteral("DischargePressure"), DischargePressure(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.addFmt(QStringLiteral("KwhSavings"), KwhSavings());
    sl.addFmt(QStringLiteral("NbOfAvailableConections"), NbOfAvailableConections());
    sl.addFmt(QStringLiteral("NominalPowerKw"), NominalPowerKw(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("OptimizedConsumption"), OptimizedConsumption());
    sl.addFmt(QStringLiteral("PowerKw"), PowerKw(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("ReferenceConsumption"), ReferenceConsumption());
    sl.addFmt(QStringLiteral("RunningHours"), RunningHours());
    sl.addFmt(QStringLiteral("SavingsRatio%"), SavingsRatio() * 100, 2, kPrecision);
    sl.addFmt(QStringLiteral("SpecificConsumption"), SpecificConsumption(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("TypeOf"), QString::fromUtf16(TypeRow().tag));
    sl.addFmt(QStringLiteral("TagIni"), TagIni());
    sl.addFmt(QStringLiteral("RefNo"), GetRefNo());
    for (int i = 0; i < FErrorsList->Count(); ++i)
        sl.addFmt(QStringLiteral("ErrorsList[%1]").arg(i), FErrorsList->Strings(i));
    const std::vector<TOrvcmpConnectionChoice> choices = GetConectionsList();
    for (std::size_t i = 0; i < choices.size(); ++i)
        sl.addFmt(QStringLiteral("ConectionsList.%1").arg(i), choices[i].Caption);
    sl.SetGoSort(false);
    FEquipments->Vlist(sl);
    FEquipmentsToKeep->Vlist(sl);
    FEquipmentNew->Vlist(sl);
    FPeriods->Vlist(sl);
}

// ---------------------------------------------------------------------------

TOrvCmpCustomMeasures::TOrvCmpCustomMeasures(TOrvCmpProject* cProject)
    : TOrvObjectListOf(QStringLiteral("Measures"), QString()), FProject(cProject)
{
    using enum TOrvcmpMeasureType;
    // The order must follow TOrvcmpMeasureType, since Measure() uses the type as an index and
    // GetRefNo falls back on it before the measure is in the list.
    std::unique_ptr<TOrvcmpCustomMeasure> measures[] = {
        std::make_unique<TOrvcmpMeasure1>(cProject), std::make_unique<TOrvcmpMeasure2>(cProject),
        std::make_unique<TOrvcmpMeasure3>(cProject), std::make_unique<TOrvcmpMeasure4>(cProject),
        std::make_unique<TOrvcmpMeasure5>(cProject), std::make_unique<TOrvcmpMeasure6>(cProject)};
    for (auto& measure : measures) {
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The list
        // owns the measure from then on.
        TOrvcmpCustomMeasure* added = measure.get();
        Add(std::move(measure));
        const rTOrvcmpTypeMes& row = added->TypeRow();
        // The measure table decides which of the three equipment groups the measure uses. The flow
        // comparison in GetIsValid needs all three enabled.
        added->Equipments().SetEnabled(row.eequ);
        added->EquipmentsToKeep().SetEnabled(row.eeqk);
        added->EquipmentNew().SetEnabled(row.eeqn);
    }
}

int TOrvCmpCustomMeasures::GetNbActives() const
{
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        count += GetItem(i)->Selected() ? 1 : 0;
    return count;
}

bool TOrvCmpCustomMeasures::IsValid()
{
    // A project with nothing selected is invalid even though each measure passes on its own.
    bool valid = GetNbActives() > 0;
    for (int i = 0; i < Count(); ++i) {
        // The loop goes on after a failure, so each measure gets its check and its messages are up
        // to date for NbErrors.
        if (!GetItem(i)->IsValid())
            valid = false;
    }
    return valid;
}

int TOrvCmpCustomMeasures::NbErrors() const
{
    // Counts the messages left by the last check and starts none, so IsValid() has to run first
    // for a current number.
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        count += GetItem(i)->NbErrors();
    return count;
}

double TOrvCmpCustomMeasures::Costs() const
{
    double costs = 0;
    for (int i = 0; i < Count(); ++i) {
        // Only the selection counts here; a selected measure that fails its check still adds its
        // costs.
        if (GetItem(i)->Selected())
            costs += GetItem(i)->Costs();
    }
    return costs;
}

void TOrvCmpCustomMeasures::InitVar()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->InitVar();
}

void TOrvCmpCustomMeasures::LoadVar(const TOrvMemIniFile& Values)
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->LoadVar(Values);
}

void TOrvCmpCustomMeasures::SaveVar(TOrvMemIniFile& Values)
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SaveVar(Values);
}

void TOrvCmpCustomMeasures::Vlist(TOrvvarList& sl)
{
    TOrvObjectList::Vlist(sl);
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.SetGoSort(true);
    // Comes before NbErrors so that the count below reflects this check.
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.addFmt(QStringLiteral("NbErrors"), NbErrors());
    sl.addFmt(QStringLiteral("NbActives"), NbActives());
    sl.addFmt(QStringLiteral("Costs"), Costs(), 2, kPrecision);
    sl.SetGoSort(false);
    sl.DecLevel(1);
}
