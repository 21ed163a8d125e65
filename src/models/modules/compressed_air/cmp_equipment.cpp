/*
 * Keeps the equipment lists of a measure, its single new item and its working periods. A list owns
 * its items; an item takes its tag from its place in the list, and that tag ends the keys it is
 * stored under. Loading therefore rebuilds the list in order, and saving numbers the filled items
 * afresh. The figures an item must have depend on the type of its measure, and the totals leave
 * out items that fall short.
 */
#include "models/modules/compressed_air/cmp_equipment.h"

#include "framework/model/var_list.h"
#include "framework/template/stored_fields.h"
#include "models/modules/compressed_air/cmp_measure.h"
#include "models/modules/compressed_air/cmp_project.h"

#include <algorithm>

namespace
{

constexpr int kStoredDecimals = CmpStoredDecimals;
constexpr int kPrecision = CmpPrecision;
// A stored count beyond any real installation is a damaged text: it must not
// make the list allocate without bound.
constexpr int kMaximumStoredItems = 1000;

}  // namespace

// ---------------------------------------------------------------------------

TOrvCmpEquipmentItem::TOrvCmpEquipmentItem(TOrvcmpCustomMeasure* cMeasure, TOrvCmpEquipmentItems* cItems)
    : TOrvObjectOfList(cItems), FItems(cItems), FMeasure(cMeasure)
{
}

// Compares with 0 rather than testing for a positive figure, so a negative entry still counts as
// filled in and reaches the checks in IsValid.
bool TOrvCmpEquipmentItem::GetEnabled() const
{
    return !FName.isEmpty() || FPhp != 0 || FFlow != 0 || FCapacity != 0;
}

QString TOrvCmpEquipmentItem::GetTag() const
{
    return (FItems ? FItems->GetTag() : QString()) + QString::number(GetRefNo() + 1);
}

int TOrvCmpEquipmentItem::GetRefNo() const
{
    return FItems ? FItems->IndexOf(this) : FrefNo;
}

// For cmtNewCompressor75HP a name and 50 in Php are enough; for cmtNewCompressor the same item
// fails while its flow is 0.
bool TOrvCmpEquipmentItem::IsValid() const
{
    using enum TOrvcmpMeasureType;
    if (!Enabled())
        return true;
    if (FName.isEmpty())
        return false;
    // Without a measure the item is treated as cmtNewAirValve, which needs no figure beyond the
    // name.
    switch (FMeasure ? FMeasure->TypeOf() : cmtNewAirValve) {
    case cmtNewCompressor:
        return FPhp > 0 && FFlow > 0;
    case cmtNewCompressor75HP:
        return FPhp > 0;
    case cmtNewDryer:
    case cmtNewDessicantDryer:
        return FFlow > 0;
    case cmtMoreAirStorage:
        return FCapacity > 0;
    case cmtNewAirValve:
        break;
    }
    return true;
}

const TOrvFieldTable<TOrvCmpEquipmentItem>& TOrvCmpEquipmentItem::StoredFields()
{
    using T = TOrvCmpEquipmentItem;
    static const auto table = TOrvFieldTable<T>()
                                  .Text("NAM", &T::FName)
                                  .Float("PHP", &T::FPhp)
                                  .Decimals(kStoredDecimals)
                                  .Float("FLO", &T::FFlow)
                                  .Decimals(kStoredDecimals)
                                  .Float("CAP", &T::FCapacity)
                                  .Decimals(kStoredDecimals);
    return table;
}

void TOrvCmpEquipmentItem::LoadVar(const TOrvMemIniFile& Values, const QString& Section)
{
    StoredFields().Read(*this, Values, Section, GetTag());
}

void TOrvCmpEquipmentItem::SaveVar(TOrvMemIniFile& Values, const QString& Section) const
{
    if (Enabled())
        WriteKeys(Values, Section, GetTag());
}

// Takes the tag as a parameter because the list may store an item under another number than its
// own GetTag gives.
void TOrvCmpEquipmentItem::WriteKeys(TOrvMemIniFile& Values, const QString& Section, const QString& tag) const
{
    StoredFields().Write(*this, Values, Section, tag);
}

void TOrvCmpEquipmentItem::Vlist(TOrvvarList& sl)
{
    if (!Enabled())
        return;
    sl.AddNodeAndTitle(Title());
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral(">Name"), FName);
    sl.addFmt(QStringLiteral(">Php"), FPhp, kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral(">Flow"), FFlow, kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral(">Capacity"), FCapacity, kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("Tag"), GetTag());
    sl.addFmt(QStringLiteral("Description"), FDescription);
    sl.SetGoSort(false);
}

// ---------------------------------------------------------------------------

TOrvCmpEquipmentNewItem::TOrvCmpEquipmentNewItem(TOrvcmpCustomMeasure* cMeasure, const QString& cDescription,
                                                 const QString& cTag)
    : TOrvCmpEquipmentItem(cMeasure, nullptr), Ftag(cTag)
{
    FDescription = cDescription;
}

void TOrvCmpEquipmentNewItem::Vlist(TOrvvarList& sl)
{
    TOrvCmpEquipmentItem::Vlist(sl);
    // The base call adds a node only for an enabled item, so the level is lowered only in that
    // case.
    if (Enabled())
        sl.DecLevel(1);
}

// ---------------------------------------------------------------------------

TOrvCmpEquipmentItems::TOrvCmpEquipmentItems(TOrvcmpCustomMeasure* cMeasure, bool cMustHaveOne,
                                             const QString& cTag, const QString& cTitle)
    : TOrvObjectListOf(cTitle, QString()), FMeasure(cMeasure), FName(cTitle), FDescription(cTitle),
      FMustHaveOne(cMustHaveOne)
{
    FTag = cTag;
}

// The list owns the new item; the returned pointer is for filling it in and should not be kept
// across LoadVar, which clears the list.
TOrvCmpEquipmentItem* TOrvCmpEquipmentItems::AddItem(const QString& cName, double cCapacity, double cPhp,
                                                     double cFlow)
{
    auto item = std::make_unique<TOrvCmpEquipmentItem>(FMeasure, this);
    item->SetName(cName);
    item->SetCapacity(cCapacity);
    item->SetPhp(cPhp);
    item->SetFlow(cFlow);
    TOrvCmpEquipmentItem* result = item.get();
    Add(std::move(item));
    return result;
}

// Figure picks the getter to add up. Invalid items add 0: with 50 hp on a valid item and 30 on one
// without a name, the sum is 50. Whether the list is enabled plays no part.
double TOrvCmpEquipmentItems::SumOfValid(double (TOrvCmpEquipmentItem::*Figure)() const) const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i) {
        const TOrvCmpEquipmentItem* item = GetItem(i);
        total += item->IsValid() ? (item->*Figure)() : 0;
    }
    return total;
}

double TOrvCmpEquipmentItems::TotalFlow() const
{
    return SumOfValid(&TOrvCmpEquipmentItem::Flow);
}

double TOrvCmpEquipmentItems::TotalPowerHP() const
{
    return SumOfValid(&TOrvCmpEquipmentItem::Php);
}

double TOrvCmpEquipmentItems::TotalCapacity() const
{
    return SumOfValid(&TOrvCmpEquipmentItem::Capacity);
}

int TOrvCmpEquipmentItems::NbEnabledItems() const
{
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        count += GetItem(i)->Enabled() ? 1 : 0;
    return count;
}

// Blank items pass one by one, so a list holding only blank items is valid unless FMustHaveOne is
// set; a disabled list passes whatever it holds.
bool TOrvCmpEquipmentItems::GetIsValid() const
{
    if (!Enabled())
        return true;
    for (int i = 0; i < Count(); ++i) {
        if (!GetItem(i)->IsValid())
            return false;
    }
    return !(FMustHaveOne && NbEnabledItems() == 0);
}

const TOrvFieldTable<TOrvCmpEquipmentItems>& TOrvCmpEquipmentItems::StoredFields()
{
    using T = TOrvCmpEquipmentItems;
    // The count says how many items follow; LoadVar reads it.
    static const auto table = TOrvFieldTable<T>().Integer("NB", Via(&T::NbEnabledItems, nullptr));
    return table;
}

void TOrvCmpEquipmentItems::LoadVar(const TOrvMemIniFile& Values, const QString& Section)
{
    // Items of an earlier load would otherwise stay in front and shift the tags of the ones read
    // now.
    Clear();
    const int stored =
        std::clamp(Values.ReadInteger(Section, QStringLiteral("NB") + FTag, 0), 0, kMaximumStoredItems);
    // The item must be in the list before it reads, since its keys depend on its position: the
    // third item of EQU reads NAMEQU3.
    for (int i = 0; i < stored; ++i)
        AddItem(QString(), 0, 0, 0)->LoadVar(Values, Section);
}

void TOrvCmpEquipmentItems::SaveVar(TOrvMemIniFile& Values, const QString& Section) const
{
    if (!Enabled())
        return;
    StoredFields().Write(*this, Values, Section, FTag);
    int position = 0;
    for (int i = 0; i < Count(); ++i) {
        const TOrvCmpEquipmentItem* item = GetItem(i);
        // For a filled, a blank and a filled item, NB is 2 and the last one is stored as EQU2,
        // although its own tag is EQU3.
        if (item->Enabled())
            item->WriteKeys(Values, Section, FTag + QString::number(++position));
    }
}

void TOrvCmpEquipmentItems::Vlist(TOrvvarList& sl)
{
    if (!Enabled())
        return;
    TOrvObjectList::Vlist(sl);
    sl.IncLevel(1);
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("TotalFlow"), TotalFlow(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("TotalPowerHP"), TotalPowerHP(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("TotalCapacity"), TotalCapacity(), kStoredDecimals, kPrecision);
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.addFmt(QStringLiteral("Name"), FName);
    sl.addFmt(QStringLiteral("Tag"), FTag);
    sl.addFmt(QStringLiteral("Description"), FDescription);
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    sl.SetGoSort(false);
    sl.DecLevel(2);
}

// ---------------------------------------------------------------------------

TOrvCmpWorkingPeriods::TOrvCmpWorkingPeriods(TOrvcmpCustomMeasure* cMeasure, bool cEnabled)
    : TOrvPmeWorkingPeriods(cMeasure->Project(), 3, 4, &cMeasure->SLvar(), cEnabled), FMeasure(cMeasure)
{
    // Indexed by the number of shifts, so it needs one entry more than the 4 shifts passed to the
    // base. Six months at 2 shifts give 6 / 12 × 4600 = 2300 hours.
    HoursByShift() = {0, 2400, 4600, 6800, 8760};
}

// Run this after stored values are read and before Hours, which raises EOrvException for a number
// of shifts without an entry. With the limit at 4, a stored 5 or -1 becomes 0, which counts 0
// hours, and 4 stays. SetNumberOfShifts also redistributes the months.
void TOrvCmpWorkingPeriods::RefuseUnknownShifts()
{
    for (TOrvPmeWorkingPeriod* period : *this) {
        if (period->NumberOfShifts() < 0 || period->NumberOfShifts() > MaxNumberOfShifts())
            period->SetNumberOfShifts(0);
    }
}
