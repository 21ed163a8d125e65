/*
 * Spreads the twelve months of a year over an ordered list of working periods and derives the
 * hours worked from them. Each period holds a number of months and of shifts, while the list holds
 * the hours per shift count that Hours looks up. Setting either number on a period calls Execute
 * on its list, which trims the months, decides which periods are enabled and clears the others.
 * LoadVar does the same after reading the stored values, so totals and validity are taken from a
 * consistent list.
 */
#include "models/modules/base/working_periods.h"

#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/model/var_list.h"
#include "framework/template/stored_fields.h"
#include "models/modules/base/custom_project.h"

TOrvPmeWorkingPeriod::TOrvPmeWorkingPeriod(TOrvPmeWorkingPeriods* cPeriods)
    : TOrvObjectOfList(cPeriods), FPeriods(cPeriods)
{
}

// The value is stored first and Execute may then cut it: with 8 months in the first period, asking
// for 6 in the second leaves 4.
void TOrvPmeWorkingPeriod::SetNumberOfMonths(int Value)
{
    FNumberOfMonths = Value;
    if (FPeriods)
        FPeriods->Execute();
}

void TOrvPmeWorkingPeriod::SetNumberOfShifts(int Value)
{
    FNumberOfShifts = Value;
    if (FPeriods)
        FPeriods->Execute();
}

double TOrvPmeWorkingPeriod::Hours() const
{
    if (!Enabled())
        return 0;
    const std::vector<int>& hours = FPeriods->HoursByShift();
    // The shift count is itself the index, so the highest one allowed is the table size minus one.
    if (FNumberOfShifts < 0 || FNumberOfShifts >= static_cast<int>(hours.size()))
        throw EOrvException(
            QStringLiteral("Nombre de quarts hors limites : %1 (maximum %2).")
                .arg(FNumberOfShifts)
                .arg(static_cast<int>(hours.size()) - 1));
    // Dividing by 12.0 keeps the fraction: 6 months at 4000 hours a year give 2000, where an
    // integer division would give 0.
    return FNumberOfMonths / 12.0 * hours[static_cast<std::size_t>(FNumberOfShifts)];
}

QString TOrvPmeWorkingPeriod::Name() const
{
    return QStringLiteral("Période no %1").arg(RefNo() + 1);
}

const TOrvFieldTable<TOrvPmeWorkingPeriod>& TOrvPmeWorkingPeriod::StoredFields()
{
    using T = TOrvPmeWorkingPeriod;
    // LoadVar and SaveVar share this table, so the two directions can't drift apart. Changing "M"
    // or "S" would orphan values already stored.
    static const auto table =
        TOrvFieldTable<T>().Integer("M", &T::FNumberOfMonths).Integer("S", &T::FNumberOfShifts);
    return table;
}

QString TOrvPmeWorkingPeriod::TagIni() const
{
    // The tag follows the period's number, so stored values belong to a position in the list, not
    // to a particular object.
    return (FPeriods ? FPeriods->Tag0() : QString()) + QString::number(RefNo());
}

int TOrvPmeWorkingPeriod::GetRefNo() const
{
    return FPeriods ? FPeriods->IndexOf(this) : FrefNo;
}

void TOrvPmeWorkingPeriod::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(Name());
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("> NumberOfMonths"), FNumberOfMonths);
    sl.addFmt(QStringLiteral("> NumberOfShifts"), FNumberOfShifts);
    sl.addFmt(QStringLiteral("Hours"), Hours(), {.Decimals = 0});
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("TagIni"), TagIni());
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.addFmt(QStringLiteral("MaxNumberOfMonths"), FMaxNumberOfMonths);
    sl.SetGoSort(false);
}

TOrvPmeWorkingPeriods::TOrvPmeWorkingPeriods(TOrvPmeCustomProject* cProject, int cNbPeriods, int cNbShifts,
                                             TOrvvarList* cSLvar, bool cEnabled)
    : TOrvObjectListOf(QStringLiteral("Periods"), QStringLiteral("WP")), FProject(cProject), FSLvar(cSLvar),
      FFixedEnabled(cEnabled)
{
    SetMaxNumberOfShifts(cNbShifts);
    // A list created disabled gets no periods, so loading, saving and totals have nothing to go
    // through.
    if (cEnabled) {
        for (int i = 0; i < cNbPeriods; ++i)
            NewPeriod();
    }
}

TOrvPmeWorkingPeriod* TOrvPmeWorkingPeriods::NewPeriod()
{
    return GetItem(Add(std::make_unique<TOrvPmeWorkingPeriod>(this)));
}

void TOrvPmeWorkingPeriods::SetMaxNumberOfShifts(int Value)
{
    FMaxNumberOfShifts = Value;
    // One entry per shift count from 0 to Value: a maximum of 3 gives 4 entries. Growing keeps
    // existing hours and fills new entries with 0. The clamp stops a negative size from wrapping
    // to a huge unsigned one.
    FHoursByShift.resize(static_cast<std::size_t>(std::max(Value + 1, 0)), 0);
}

int TOrvPmeWorkingPeriods::GetTotalHours() const
{
    // Summed as doubles and rounded once, so fractions of an hour from several periods add up
    // instead of being lost one by one.
    double total = 0;
    for (const TOrvPmeWorkingPeriod* period : *this)
        total += period->Hours();
    return static_cast<int>(Round(total));
}

int TOrvPmeWorkingPeriods::TotalMonths() const
{
    int total = 0;
    for (const TOrvPmeWorkingPeriod* period : *this)
        total += period->NumberOfMonths();
    return total;
}

bool TOrvPmeWorkingPeriods::IsValid() const
{
    // Once the project is validated, the last computed result is returned without looking at the
    // periods again. A disabled list counts as valid whatever its hours.
    if (!FProject || !FProject->IsValidated())
        FIsValid = !(Enabled() && GetTotalHours() <= 0);
    return FIsValid;
}

void TOrvPmeWorkingPeriods::LoadVar()
{
    if (FSLvar) {
        for (int i = 0; i < Count(); ++i) {
            TOrvPmeWorkingPeriod* period = GetItem(i);
            TOrvPmeWorkingPeriod::StoredFields().Read(*period, *FSLvar, period->TagIni());
        }
    }
    // The fields are read straight into the members, past the setters, so the limits are applied
    // here, once all periods are loaded.
    Execute();
}

void TOrvPmeWorkingPeriods::SaveVar()
{
    if (!FSLvar)
        return;
    for (int i = 0; i < Count(); ++i) {
        const TOrvPmeWorkingPeriod* period = GetItem(i);
        TOrvPmeWorkingPeriod::StoredFields().Write(*period, *FSLvar, period->TagIni());
    }
}

void TOrvPmeWorkingPeriods::Execute()
{
    // All are switched off first because the next loop stops early and only switches on the
    // periods it reaches.
    for (TOrvPmeWorkingPeriod* period : *this)
        period->SetEnabled(false);
    int freeMonths = 12;
    for (TOrvPmeWorkingPeriod* period : *this) {
        period->FMaxNumberOfMonths = freeMonths;
        freeMonths -= period->FNumberOfMonths;
        period->SetEnabled(true);
        // Here freeMonths is negative, so adding it trims the excess: 8 then 6 months leave -2,
        // and the second period drops to 4.
        if (freeMonths < 0)
            period->FNumberOfMonths += freeMonths;
        // The period that stops the loop stays enabled, even with 0 months or shifts; only those
        // after it are off.
        if (freeMonths <= 0 || period->FNumberOfMonths == 0 || period->FNumberOfShifts == 0)
            break;
    }
    // Later periods lose their values for good: setting the first one to 0 months clears all that
    // follow, and raising it again doesn't bring them back.
    for (TOrvPmeWorkingPeriod* period : *this) {
        if (!period->Enabled()) {
            period->FNumberOfMonths = 0;
            period->FNumberOfShifts = 0;
            period->FMaxNumberOfMonths = 0;
        }
    }
}

void TOrvPmeWorkingPeriods::Vlist(TOrvvarList& sl)
{
    if (!Enabled())
        return;
    TOrvObjectList::Vlist(sl);
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("TotalMonths"), TotalMonths());
    sl.addFmt(QStringLiteral("TotalHours"), GetTotalHours());
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    sl.SetGoSort(false);
    sl.DecLevel(1);
}
