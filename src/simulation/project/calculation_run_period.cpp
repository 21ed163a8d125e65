/*
 * Holds the four dates of a calculation's run period and gives them as text, day names, parts and
 * years. InitRunPeriod copies them from the project's billing dates in the same kind order, so
 * index 0 is the first day, 3 the last, and 1 and 2 the dates around a year change. It takes what
 * the billing dates hold at that moment, so they must be up to date before it runs.
 */
#include "simulation/project/sim_calculation.h"

#include "framework/base/format_settings.h"
#include "simulation/project/billing_dates.h"
#include "simulation/project/sim_project.h"

namespace
{

// A non-leap year, where a month and day of another year are placed to
// count days without a 29 February.
constexpr int PlainYear = 2005;

bool IsFeb29(TDateTime Value)
{
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(Value, year, month, day);
    return month == 2 && day == 29;
}

// The cast drops the time of day, leaving a day number that can be subtracted.
int WholeDays(TDateTime Value)
{
    return static_cast<int>(Value);
}

bool IsIndex(int Index)
{
    return Index >= 0 && Index < 4;
}

}  // namespace

TDateTime TOrvCustomCalculation::GetRunPeriodDate(int Index) const
{
    // A wrong index gives 0 here, while the billing dates answer -1.
    return IsIndex(Index) ? FDatesRunPeriod[static_cast<std::size_t>(Index)] : 0;
}

void TOrvCustomCalculation::SetRunPeriodDate(int Index, TDateTime Value)
{
    if (IsIndex(Index))
        FDatesRunPeriod[static_cast<std::size_t>(Index)] = Value;
}

void TOrvCustomCalculation::InitRunPeriod()
{
    if (FProject == nullptr)
        return;
    for (int kind = 0; kind < 4; ++kind)
        SetRunPeriodDate(kind, FProject->BillingDates().GetByIndex(kind));
}

void TOrvCalculations::InitRunPeriods()
{
    for (TOrvCustomCalculation* calculation : *this)
        calculation->InitRunPeriod();
}

QString TOrvCustomCalculation::GetRunPeriod(int Index) const
{
    return DateToStr(GetRunPeriodDate(Index), gUserFormatSettings);
}

QString TOrvCustomCalculation::GetRunPeriodDayName(int Index) const
{
    static const char* const days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
    // DayOfWeek counts from 1 and the table from 0, with Sunday first in both.
    return QLatin1String(days[DayOfWeek(GetRunPeriodDate(Index)) - 1]);
}

QString TOrvCustomCalculation::GetRunPeriodDatePart(int Index, int Part) const
{
    int parts[3] = {};
    DecodeDate(GetRunPeriodDate(Index), parts[0], parts[1], parts[2]);
    // Part 0 is the year, 1 the month and 2 the day; another part gives an empty text.
    return Part >= 0 && Part < 3 ? QString::number(parts[Part]) : QString();
}

int TOrvCustomCalculation::GetRunPeriodYear(int k) const
{
    // Zero asks for the year of the first date, and any other k for that of the last.
    return GetRunPeriodDatePart(k == 0 ? 0 : 3, 0).toInt();
}

bool TOrvCustomCalculation::HaveSplitYear() const
{
    return GetRunPeriodYear(0) != GetRunPeriodYear(1);
}

bool TOrvCustomCalculation::HaveFeb29() const
{
    const TDateTime first = GetRunPeriodDate(0);
    const TDateTime last = GetRunPeriodDate(3);
    // A period that starts or ends on the day itself holds it; its date
    // has no place in the plain year.
    if (IsFeb29(first) || IsFeb29(last))
        return true;
    int firstYear = 0, firstMonth = 0, firstDay = 0;
    int lastYear = 0, lastMonth = 0, lastDay = 0;
    DecodeDate(first, firstYear, firstMonth, firstDay);
    DecodeDate(last, lastYear, lastMonth, lastDay);
    const int plainDays = WholeDays(EncodeDate(PlainYear + lastYear - firstYear, lastMonth, lastDay)) -
                          WholeDays(EncodeDate(PlainYear, firstMonth, firstDay));
    // 1 July 2011 to 30 June 2012 spans 365 days, but 364 when moved to 2005 and 2006, so the
    // period holds a 29 February. With the end in the same or the next year, neither plain year is
    // a leap year.
    return WholeDays(last) - WholeDays(first) != plainDays;
}
