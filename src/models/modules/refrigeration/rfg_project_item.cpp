/*
 * Holds the project-level inputs of a refrigeration project: the kind of project, the refrigerants
 * before and after the work, the costs, and the weekly operating hours split into named periods.
 * The project item owns the operating requirements and the project measures, and passes execution,
 * validation, error reporting and storage on to them. Validation rebuilds the error lists, and the
 * reporting methods only read what the last validation left there, so validate first. Name and
 * description live in the project when there is one. Loading and saving go through static field
 * tables that tie each stored key to an accessor.
 */
#include "models/modules/refrigeration/rfg_project_item.h"

#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_messages.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_var_list.h"

// ---------------------------------------------------------------------------
// TOrvrfgRequisOperation

TOrvrfgRequisOperation::TOrvrfgRequisOperation(TOrvrfgProjectItem* cProjectItem)
    : FProjectItem(cProjectItem), FErrorsList(std::make_unique<TOrvrfgMsgValidationList>(
                                      cProjectItem ? cProjectItem->Project() : nullptr, nullptr))
{
    // The default names are copied in the caption language in force now; a later change of
    // language does not rename the periods.
    for (int i = 0; i < PeriodCount; ++i)
        FPeriods[static_cast<std::size_t>(i)].info = GetDefaultPeriodName(i);
}

QString TOrvrfgRequisOperation::Name() const
{
    return RfgCaptionLine(TOrvrfgComponentType::rctProjet, 21);
}

// An index outside the periods stands for the whole year and gives a full week, 24 x 7 = 168
// hours. GetDefaultPeriodName follows the same convention with its annual name.
double TOrvrfgRequisOperation::GetHrsSemPer(int Index) const
{
    return InRange(Index) ? FPeriods[static_cast<std::size_t>(Index)].nbHr : 168;
}

// An index outside the periods is ignored. The value is stored as given, with no range check, so a
// negative or oversized number of hours goes into the totals.
void TOrvrfgRequisOperation::SetHrsSemPer(int Index, double Value)
{
    if (InRange(Index))
        FPeriods[static_cast<std::size_t>(Index)].nbHr = Value;
}

QString TOrvrfgRequisOperation::GetPeriodName(int Index) const
{
    return InRange(Index) ? FPeriods[static_cast<std::size_t>(Index)].info : QString();
}

void TOrvrfgRequisOperation::SetPeriodName(int Index, const QString& Value)
{
    if (InRange(Index))
        FPeriods[static_cast<std::size_t>(Index)].info = Value;
}

QString TOrvrfgRequisOperation::GetDefaultPeriodName(int Index)
{
    const bool english = gCaptionLanguage == TOrvLanguage::lgEnglish;
    if (!InRange(Index))
        return english ? QStringLiteral("Annual") : QStringLiteral("Annuel");
    return (english ? QStringLiteral("Period") : QStringLiteral("Période")) + u' ' + RfgNumberWord() +
           QString::number(Index + 1);
}

// The name is cut to 8 characters and the hours are shown without decimals: "Weekends and nights"
// with 40 hours gives "Weekends (40h)".
QString TOrvrfgRequisOperation::GetPeriodLabel(int Index) const
{
    return GetPeriodName(Index).left(8) + QStringLiteral(" (") +
           FloatToStrF(GetHrsSemPer(Index), TFloatFormat::ffFixed, 15, 0, gFileFormatSettings) +
           QStringLiteral("h)");
}

// A period needs both hours and a name to be active. NbPeriods looks at the hours alone, so a
// period with hours but an empty name is counted there and is still inactive here.
bool TOrvrfgRequisOperation::GetPeriodActive(int Index) const
{
    return InRange(Index) && GetHrsSemPer(Index) > 0 && !GetPeriodName(Index).isEmpty();
}

// Weekly hours times the 365 / 7 weeks of a year. An index outside the periods starts from 168
// hours and gives 168 x 365 / 7 = 8760, the hours of a full year.
double TOrvrfgRequisOperation::GetHrsAnPer(int Index) const
{
    return GetHrsSemPer(Index) * 365.0 / 7.0;
}

// Plain sum over the periods; it is not capped at the 168 hours of a week.
double TOrvrfgRequisOperation::TotHrsSemPer() const
{
    double total = 0;
    for (const rTOrvrfgRequisOper& period : FPeriods)
        total += period.nbHr;
    return total;
}

int TOrvrfgRequisOperation::NbPeriods() const
{
    int n = 0;
    for (const rTOrvrfgRequisOper& period : FPeriods)
        n += period.nbHr > 0 ? 1 : 0;
    return n;
}

// Starts from an empty list so that repeated validations do not pile up the same message. The one
// rule is that the periods together have some hours; a single period with hours is enough.
bool TOrvrfgRequisOperation::CheckValues()
{
    FErrorsList->Clear();
    if (TotHrsSemPer() <= 0)
        FErrorsList->AddError(RfgMsg<10001>, {});
    return FErrorsList->Count() == 0;
}

void TOrvrfgRequisOperation::ExecuteErrors()
{
    if (!FProjectItem)
        return;
    for (const QString& message : FErrorsList->Texts())
        FProjectItem->ListErrors().Add(FProjectItem->LongName() + QStringLiteral(" : ") + Name() +
                                       QStringLiteral(" : ") + message);
}

void TOrvrfgRequisOperation::ErrList(TOrvrfgVarList& List)
{
    // Leaving here skips DecLevel along with the node it follows, so the level of the list stays
    // untouched when there is nothing to report.
    if (FErrorsList->Count() == 0)
        return;
    List.AddListErrNode(QString(), Name(), TStringList(FErrorsList->Texts()), FErrorsList->Count());
    List.DecLevel();
}

const TOrvFieldTable<TOrvrfgRequisOperation>& TOrvrfgRequisOperation::StoredFields()
{
    // Period n (from 1): "RQO" n "0" its name, "RQO" n "1" its weekly hours.
    const auto name = [](int Index) {
        // Index is captured by value because these accessors stay in the static table long after
        // the call that made them.
        return Via(
            [Index](const TOrvrfgRequisOperation& R) { return R.GetPeriodName(Index); },
            [Index](TOrvrfgRequisOperation& R, const QString& Value) { R.SetPeriodName(Index, Value); });
    };
    const auto hours = [](int Index) {
        return Via([Index](const TOrvrfgRequisOperation& R) { return R.GetHrsSemPer(Index); },
                   [Index](TOrvrfgRequisOperation& R, double Value) { R.SetHrsSemPer(Index, Value); });
    };
    // Built on the first call and shared by every object, so the accessors take the object as a
    // parameter and must not hold on to one.
    static const auto table = TOrvFieldTable<TOrvrfgRequisOperation>()
                                  .Text("RQO10", name(0))
                                  .Float("RQO11", hours(0))
                                  .Decimals(4)
                                  .Text("RQO20", name(1))
                                  .Float("RQO21", hours(1))
                                  .Decimals(4)
                                  .Text("RQO30", name(2))
                                  .Float("RQO31", hours(2))
                                  .Decimals(4)
                                  .Text("RQO40", name(3))
                                  .Float("RQO41", hours(3))
                                  .Decimals(4);
    return table;
}

void TOrvrfgRequisOperation::LoadVar(const TOrvvarList& Lines)
{
    StoredFields().Read(*this, Lines, QString());
}

void TOrvrfgRequisOperation::SaveVar(TOrvvarList& Lines) const
{
    StoredFields().Write(*this, Lines, QString());
}

// ---------------------------------------------------------------------------
// TOrvrfgProjectItem

TOrvrfgProjectItem::TOrvrfgProjectItem(TOrvrfgObjects* cObjects) : TOrvrfgObject(cObjects, nullptr)
{
    AddLinkObject(TOrvrfgComponentType::rctZone, TOrvrfgLinkType::rltFree, false, LinkObjects(), this);
    AddLinkObject(TOrvrfgComponentType::rctMesure, TOrvrfgLinkType::rltMesure, true, LinkObjects(), this);
    CreateMesures();
    // Until this line and the next have run, both owned parts are null, so nothing called earlier
    // in the constructor may use methods that rely on them, such as GetHrsFonctAn. The
    // requirements call Project() on this item while it is still being built, which works because
    // the base class part is complete.
    FRequisOperation = std::make_unique<TOrvrfgRequisOperation>(this);
    FMesuresProj = std::make_unique<TOrvrfgMesuresProj>(cObjects ? cObjects->Components() : nullptr, this);
}

TOrvrfgProjectItem::~TOrvrfgProjectItem() = default;

// Turns a refrigerant index into an array position: 0 is the system before the project, 1 the
// final one. Anything else throws, so the arrays are never read or written out of bounds through
// it.
std::size_t TOrvrfgProjectItem::Slot(int Index)
{
    if (Index < 0 || Index > 1)
        throw ENoCaseForValue(Index, QStringLiteral("TOrvrfgProjectItem.Refrigerant"));
    return static_cast<std::size_t>(Index);
}

bool TOrvrfgProjectItem::IsV3() const
{
    return Project() && Project()->IsV3();
}

// A new construction has no earlier system, so both indexes read the final refrigerant and Index
// is not even checked. SetRefrigerant still writes the slot it is given: a value set at 0 stays
// hidden while the project is a new construction. GetIDrefrigerant and its setter work the same
// way.
TOrvrfgTypeRefrigerant TOrvrfgProjectItem::GetRefrigerant(int Index) const
{
    return FRefrigerant[IsNewConstruction() ? 1 : Slot(Index)];
}

void TOrvrfgProjectItem::SetRefrigerant(int Index, TOrvrfgTypeRefrigerant Value)
{
    FRefrigerant[Slot(Index)] = Value;
}

TOrvrfgIDrefrigerant TOrvrfgProjectItem::GetIDrefrigerant(int Index) const
{
    return FIDrefrigerant[IsNewConstruction() ? 1 : Slot(Index)];
}

void TOrvrfgProjectItem::SetIDrefrigerant(int Index, TOrvrfgIDrefrigerant Value)
{
    FIDrefrigerant[Slot(Index)] = Value;
}

bool TOrvrfgProjectItem::GetRefrigerantIsHFC(int Index) const
{
    return GetRefrigerant(Index) == TOrvrfgTypeRefrigerant::rtrfHalocarbone &&
           RfgIsHfcRefrigerant(GetIDrefrigerant(Index));
}

// For a new construction the tests on index 0 read the final values again, so giving the final
// refrigerant and its family is enough.
bool TOrvrfgProjectItem::RefrigerantValidInputs() const
{
    return FTypeOfProj != TOrvProjectType::ptUndefined &&
           GetRefrigerant(0) != TOrvrfgTypeRefrigerant::rtrfIndefini &&
           GetRefrigerant(1) != TOrvrfgTypeRefrigerant::rtrfIndefini &&
           GetIDrefrigerant(0) != TOrvrfgIDrefrigerant::rrIndefini &&
           GetIDrefrigerant(1) != TOrvrfgIDrefrigerant::rrIndefini;
}

// Incomplete inputs answer false, since GetIsValid reports missing values with their own messages.
// A final ammonia system must name an ammonia refrigerant. Otherwise version 3 requires a final
// HFC whatever came before, while the older rules require it only when the system already used an
// HFC or is new: an existing system going from one non-HFC to another is refused under version 3
// and accepted under the older rules.
bool TOrvrfgProjectItem::RefrigerantIsNotAdmissible() const
{
    if (!RefrigerantValidInputs())
        return false;
    if (FinalRefrigerantIsAmmoniac())
        return !RfgIsAmmoniaRefrigerant(GetIDrefrigerant(1));
    if (IsV3())
        return !GetRefrigerantIsHFC(1);
    return (GetRefrigerantIsHFC(0) || IsNewConstruction()) && !GetRefrigerantIsHFC(1);
}

// Picks out the case that only the older rules let through: an admissible project whose final
// refrigerant is a halocarbon, with no HFC before or after.
bool TOrvrfgProjectItem::RefrigerantHaveLimitations() const
{
    return !IsV3() && RefrigerantValidInputs() && !RefrigerantIsNotAdmissible() &&
           GetRefrigerant(1) == TOrvrfgTypeRefrigerant::rtrfHalocarbone && !GetRefrigerantIsHFC(0) &&
           !GetRefrigerantIsHFC(1);
}

QString TOrvrfgProjectItem::GetName() const
{
    return Project() ? Project()->Name() : FName;
}

void TOrvrfgProjectItem::SetName(const QString& Value)
{
    FName = Value;
    if (Project())
        Project()->SetName(Value);
}

// A description that is empty or only spaces gives way to the name; any other is returned
// untrimmed.
QString TOrvrfgProjectItem::GetDesc() const
{
    const QString description = Project() ? Project()->Description() : FDesc;
    return description.trimmed().isEmpty() ? GetName() : description;
}

void TOrvrfgProjectItem::SetDesc(const QString& Value)
{
    FDesc = Value;
    if (Project())
        Project()->SetDescription(Value);
}

// Annual operating hours from the weekly total of all periods: 84 hours a week give 84 x 365 / 7 =
// 4380.
double TOrvrfgProjectItem::GetHrsFonctAn() const
{
    return FRequisOperation->TotHrsSemPer() * 365.0 / 7.0;
}

void TOrvrfgProjectItem::Execute()
{
    TOrvrfgObject::Execute();
    FMesuresProj->Execute();
}

void TOrvrfgProjectItem::ExecuteErrors()
{
    TOrvrfgObject::ExecuteErrors();
    FRequisOperation->ExecuteErrors();
}

void TOrvrfgProjectItem::ErrList(TOrvrfgVarList& List)
{
    TOrvrfgObject::ErrList(List);
    FRequisOperation->ErrList(List);
}

// Adds the errors held by the requirements to the item's own. Both counts date from the last
// GetIsValid.
int TOrvrfgProjectItem::GetNbErrorsOfObject() const
{
    return ErrorsList().Count() + FRequisOperation->NbErrors();
}

void TOrvrfgProjectItem::InitVar()
{
    TOrvrfgObject::InitVar();
    FRequisOperation->InitVar();
}

// Although const, it rebuilds the error list on each call, and through CheckValues that of the
// requirements too.
bool TOrvrfgProjectItem::GetIsValid() const
{
    ErrorsList().Clear();
    if (FTypeOfProj == TOrvProjectType::ptUndefined)
        AddError(RfgMsg<10000>);
    // Asked of an existing building only. For a new construction index 0 reads the final values,
    // so the test would report the same gap twice, here and just below.
    if (FTypeOfProj == TOrvProjectType::ptExistingBuilding &&
        (GetRefrigerant(0) == TOrvrfgTypeRefrigerant::rtrfIndefini ||
         GetIDrefrigerant(0) == TOrvrfgIDrefrigerant::rrIndefini))
        AddError(RfgMsg<10002>);
    if (GetRefrigerant(1) == TOrvrfgTypeRefrigerant::rtrfIndefini ||
        GetIDrefrigerant(1) == TOrvrfgIDrefrigerant::rrIndefini)
        AddError(RfgMsg<10003>);
    // Cannot join any of the three messages above, because the test answers false as soon as the
    // kind or a refrigerant is missing.
    if (RefrigerantIsNotAdmissible())
        AddError(RfgMsg<10004>);
    // Both results are taken before they are combined. Called inside the && expression,
    // CheckValues would be skipped when the measures are invalid, and the requirements would keep
    // the errors of an earlier validation.
    const bool measuresValid = FMesuresProj->GetIsValid();
    const bool requisitesValid = FRequisOperation->CheckValues();
    return measuresValid && requisitesValid && ErrorsList().Count() == 0;
}

const TOrvFieldTable<TOrvrfgProjectItem>& TOrvrfgProjectItem::StoredFields()
{
    // Kinds and families by their French stored names, refrigerants by their
    // names; a name not in its list reads as the first entry. A new
    // construction writes its final values for both indexes.
    const auto family = [](int Index) {
        return Via(
            [Index](const TOrvrfgProjectItem& I) {
                // The enum value is used as the position in the list of stored names, so the enum
                // and that list must keep the same order. The project kind below relies on the
                // same match.
                return RfgRefrigerantFamilyStored[static_cast<std::size_t>(I.GetRefrigerant(Index))]
                    .toString();
            },
            [Index](TOrvrfgProjectItem& I, const QString& Value) {
                // Writes the slot directly while the reader goes through GetRefrigerant. A value
                // hidden at index 0 of a new construction is therefore not saved: the final one is
                // written in its place and comes back in both slots.
                I.FRefrigerant[Slot(Index)] =
                    static_cast<TOrvrfgTypeRefrigerant>(RfgStoredIndex(RfgRefrigerantFamilyStored, Value));
            });
    };
    const auto refrigerant = [](int Index) {
        return Via(
            [Index](const TOrvrfgProjectItem& I) { return RfgRefrigerantName(I.GetIDrefrigerant(Index)); },
            [Index](TOrvrfgProjectItem& I, const QString& Value) {
                I.FIDrefrigerant[Slot(Index)] = RfgRefrigerantFromName(Value);
            });
    };
    static const auto table =
        TOrvFieldTable<TOrvrfgProjectItem>()
            .Plain("TYPP",
                   Via(
                       [](const TOrvrfgProjectItem& I) {
                           return RfgProjectKindStored[static_cast<std::size_t>(I.FTypeOfProj)].toString();
                       },
                       [](TOrvrfgProjectItem& I, const QString& Value) {
                           I.FTypeOfProj =
                               static_cast<TOrvProjectType>(RfgStoredIndex(RfgProjectKindStored, Value));
                       }))
            .Plain("REF00", family(0))
            .Plain("REF01", refrigerant(0))
            .Plain("REF10", family(1))
            .Plain("REF11", refrigerant(1))
            .Integer("CST1", &TOrvrfgProjectItem::FCostsEquipments)
            .Integer("CST2", &TOrvrfgProjectItem::FCostsInstallation)
            .Integer("CST3", &TOrvrfgProjectItem::FCostsEngineering)
            .Integer("CST4", &TOrvrfgProjectItem::FCostsOthers);
    return table;
}

void TOrvrfgProjectItem::LoadVar()
{
    // The base class, the item's table and the requirements share one set of lines, so their keys
    // must stay distinct. SaveVar goes through them in the same order.
    TOrvrfgObject::LoadVar();
    StoredFields().Read(*this, SLvar(), QString());
    FRequisOperation->LoadVar(SLvar());
}

void TOrvrfgProjectItem::SaveVar()
{
    TOrvrfgObject::SaveVar();
    StoredFields().Write(*this, SLvar(), QString());
    FRequisOperation->SaveVar(SLvar());
}
