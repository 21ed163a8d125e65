/*
 * Keeps the billing dates of four energies and derives from them the dates that bound the
 * project's run period. Dates enter one by one or through AddDatesText, and each energy's list
 * stays sorted, so its first and last entries are the bounds. Update then merges the enabled
 * energies into four project dates, which GetByIndex hands out. Adding a date does not refresh
 * those four, so Update has to run after the last change and before they are read.
 */
#include "simulation/project/billing_dates.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/model/var_list.h"
#include "simulation/model/sim_enums.h"

#include <algorithm>
#include <cmath>

namespace
{

// Ties three things together: the loop that creates the lists, the enumerators 1 to 4 cast from
// its counter, and the length of EnergyCodes.
constexpr int EnergyCount = 4;
// Energies 1 to 4 by their codes in a billing-dates text.
constexpr char16_t EnergyCodes[EnergyCount + 1] = u"EGPM";

int YearOf(TDateTime Value)
{
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(Value, year, month, day);
    return year;
}

bool IsKind(int Kind)
{
    return Kind >= TOrvBillingDate::KindFirst && Kind <= TOrvBillingDate::KindLast;
}

}  // namespace

// One date ---------------------------------------------------------------------

TOrvBillingDate::TOrvBillingDate(TOrvEnergyType Energy, TOrvBillingDates* Owner)
    : TOrvObjectOfList(Owner, EnergyTypeCaption(Energy), QString()), FTypeOf(Energy), FBillingDates(Owner)
{
}

// An index out of range gives -1, which callers must not take for a date.
TDateTime TOrvBillingDate::GetDate(int i) const
{
    return i >= 0 && i < NbDates() ? FDates[static_cast<std::size_t>(i)] : -1;
}

// With fewer than two dates the defaults are returned, even if one date is stored. From 15
// December 2011 to 14 December 2012 the kinds 0 to 3 give 15 December 2011, 31 December 2011, 1
// January 2012 and 14 December 2012. HaveSplitYear calls back here, but only for the first and
// last kinds, which do not call it, so the recursion ends.
TDateTime TOrvBillingDate::GetByIndex(int Kind) const
{
    const bool enabled = GetEnabled();
    switch (Kind) {
    case KindFirst:
        return enabled ? FDates.front() : TOrvBillingDates::DefaultFirstDate();
    case KindLast:
        return enabled ? FDates.back() : TOrvBillingDates::DefaultLastDate();
    case KindSplitLast:
        return HaveSplitYear() ? EncodeDate(YearFirstDate(), 12, 31) : GetByIndex(KindLast);
    case KindSplitFirst:
        return HaveSplitYear() ? EncodeDate(YearLastDate(), 1, 1) : GetByIndex(KindFirst);
    default:
        return -1;
    }
}

int TOrvBillingDate::YearFirstDate() const
{
    return YearOf(FirstDate());
}

int TOrvBillingDate::YearLastDate() const
{
    return YearOf(LastDate());
}

bool TOrvBillingDate::HaveSplitYear() const
{
    return GetEnabled() && YearFirstDate() != YearLastDate();
}

int TOrvBillingDate::NbDaysTotal() const
{
    // Times of day are cut off before subtracting, and 1 is added because both ends count: 1
    // January to 31 December 2007 is 364 + 1 = 365, also the result for an energy that is not
    // enabled.
    return static_cast<int>(std::trunc(LastDate()) - std::trunc(FirstDate())) + 1;
}

bool TOrvBillingDate::AddDate(TDateTime Value)
{
    // The binary search relies on the list being sorted already, and inserting at the place found
    // keeps it so. Equality is tested on the whole value, time of day included.
    const auto place = std::lower_bound(FDates.begin(), FDates.end(), Value);
    if (place != FDates.end() && *place == Value)
        return false;
    FDates.insert(place, Value);
    return true;
}

bool TOrvBillingDate::AddDate(int Year, int Month, int Day)
{
    TDateTime value = 0;
    // The value is added only once encoding has succeeded; otherwise the 0 it starts with would
    // enter the list as a date.
    return TryEncodeDate(Year, Month, Day, value) && AddDate(value);
}

bool TOrvBillingDate::AddDate(const QString& Text)
{
    const QStringList parts = Text.split(u',');
    int fields[3] = {};
    // Exactly three parts are required, and all must be numbers before anything is added:
    // "2012,3,15" is accepted, "2012,3" is not.
    if (parts.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (!TryStrToInt(parts[i], fields[i]))
            return false;
    }
    return AddDate(fields[0], fields[1], fields[2]);
}

QString TOrvBillingDate::FmtDatesInfo(int i, const QString& Format) const
{
    return FormatDateTime(Format, GetDate(i), gUserFormatSettings);
}

// Numbers are written without leading zeros, a form AddDate reads back when the separator is a
// comma. The index must exist, since the -1 GetDate returns otherwise would be decoded like a
// date.
QString TOrvBillingDate::DateParts(int i, QChar Separator) const
{
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(GetDate(i), year, month, day);
    return QString::number(year) + Separator + QString::number(month) + Separator + QString::number(day);
}

QString TOrvBillingDate::GetDatesString(int i) const
{
    return DateParts(i, u',');
}

QString TOrvBillingDate::GetDatesInputHR(int i) const
{
    return QStringLiteral("D\t") + DateParts(i, u'\t');
}

void TOrvBillingDate::Vlist(TOrvvarList& sl)
{
    TOrvObjectOfList::Vlist(sl);
    for (int i = 0; i < NbDates(); ++i) {
        sl.addFmt(QStringLiteral("Dates - %1").arg(i), GetDate(i), gUserFormatSettings);
        sl.addFmt(QStringLiteral("DatesString - %1").arg(i), GetDatesString(i));
        sl.addFmt(QStringLiteral("DatesInputHR - %1").arg(i), GetDatesInputHR(i));
    }
    sl.addFmt(QStringLiteral("TypeOf"), EnergyTypeCaption(FTypeOf));
    sl.addFmt(QStringLiteral("NbDates"), NbDates());
    sl.addFmt(QStringLiteral("NbDaysTotal"), NbDaysTotal());
    sl.addFmt(QStringLiteral("HaveSplitYear"), HaveSplitYear(), false);
    sl.addFmt(QStringLiteral("FirstDate"), FirstDate(), gUserFormatSettings);
    sl.addFmt(QStringLiteral("SplitLastDate"), SplitLastDate(), gUserFormatSettings);
    sl.addFmt(QStringLiteral("SplitFirstDate"), SplitFirstDate(), gUserFormatSettings);
    sl.addFmt(QStringLiteral("LastDate"), LastDate(), gUserFormatSettings);
    sl.addFmt(QStringLiteral("YearFirstDate"), YearFirstDate());
    sl.addFmt(QStringLiteral("YearLastDate"), YearLastDate());
    sl.SetGoSort(false);
    sl.DecLevel();
}

// The project's dates ------------------------------------------------------------

TOrvBillingDates::TOrvBillingDates(TOrvProject* cProject) : FProject(cProject)
{
    for (int energy = 1; energy <= EnergyCount; ++energy)
        Add(std::make_unique<TOrvBillingDate>(static_cast<TOrvEnergyType>(energy), this));
    // Follows the kind order: first, split last, split first, last. The default year is not split,
    // so the middle two repeat the outer dates crosswise.
    FDates = {DefaultFirstDate(), DefaultLastDate(), DefaultFirstDate(), DefaultLastDate()};
    FLastDate = DefaultLastDate();
}

TDateTime TOrvBillingDates::DefaultFirstDate()
{
    return EncodeDate(2007, 1, 1);
}

TDateTime TOrvBillingDates::DefaultLastDate()
{
    return EncodeDate(2007, 12, 31);
}

TOrvBillingDate* TOrvBillingDates::FindBillingDate(TOrvEnergyType Energy) const
{
    for (TOrvBillingDate* date : *this) {
        if (date->TypeOf() == Energy)
            return date;
    }
    return nullptr;
}

TDateTime TOrvBillingDates::GetByIndex(int Kind) const
{
    return IsKind(Kind) ? FDates[static_cast<std::size_t>(Kind)] : -1;
}

void TOrvBillingDates::Update()
{
    // Leaves before the reset below, so the dates already held stay untouched.
    if (!GetEnabled())
        return;
    const TDateTime far = EncodeDate(3000, 1, 1);
    // Seeds for the merge: starts begin far in the future so that any real date is earlier, ends
    // begin at 0 so that any is later.
    FDates = {far, 0, far, 0};
    FLastDate = 0;
    for (TOrvBillingDate* date : *this) {
        if (!date->GetEnabled())
            continue;
        for (int kind = TOrvBillingDate::KindFirst; kind <= TOrvBillingDate::KindLast; ++kind) {
            const TDateTime value = date->GetByIndex(kind);
            TDateTime& kept = FDates[static_cast<std::size_t>(kind)];
            const bool starts = kind == TOrvBillingDate::KindFirst || kind == TOrvBillingDate::KindSplitFirst;
            // Starts keep the earliest date and ends the latest. Periods from 15 December 2011 to
            // 14 December 2012 and from 20 November 2011 to 10 November 2012 merge to 20 November
            // 2011 and 14 December 2012.
            kept = starts ? std::min(kept, value) : std::max(kept, value);
            FLastDate = std::max(FLastDate, value);
        }
    }
}

void TOrvBillingDates::AddDatesText(const TStringList& Lines)
{
    for (const QString& line : Lines.Lines()) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 4)
            continue;
        const QString code = fields[0].trimmed().left(1).toUpper();
        // The position in EnergyCodes is one less than the energy number: "gas" is cut to G, found
        // at 1, and becomes energy 2. An empty code is caught first, as it has no character to
        // look up.
        const qsizetype energy = code.isEmpty() ? -1 : QStringView(EnergyCodes).indexOf(code[0]);
        int year = 0;
        int month = 0;
        int day = 0;
        if (energy < 0 || !TryStrToInt(fields[1], year) || !TryStrToInt(fields[2], month) ||
            !TryStrToInt(fields[3], day))
            continue;
        // The result is used without a null test because the constructor created a list for each
        // energy from 1 to 4.
        FindBillingDate(static_cast<TOrvEnergyType>(energy + 1))->AddDate(year, month, day);
    }
}
