// The DOE-2.1 run period: the engine knows only 365-day years.
#include "framework/base/date_time.h"
#include "simulation/engines/doe2/doe2_calculation.h"
#include "simulation/project/billing_dates.h"
#include "simulation/project/sim_project.h"

#include <QDate>

#include <array>

namespace
{

int YearOf(TDateTime Value)
{
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(Value, year, month, day);
    return year;
}

// The plain year whose 1 January falls on each weekday, Sunday first.
constexpr std::array<int, 7> PlainYearStartingOn{2006, 2007, 2002, 2003, 2009, 1999, 2005};

}  // namespace

void TOrvDOE2Calculation::InitRunPeriod()
{
    TOrvCustomCalculation::InitRunPeriod();
    if (Project() != nullptr && Project()->BillingDates().GetEnabled())
        RewriteLeapYear();
}

void TOrvDOE2Calculation::RewriteLeapYear()
{
    std::array<TDateTime, 4> date{};
    for (int i = 0; i < 4; ++i)
        date[size_t(i)] = GetRunPeriodDate(i);
    const int first = YearOf(date[0]);
    const int last = YearOf(date[3]);
    const int leap = QDate::isLeapYear(last) ? last : QDate::isLeapYear(first) ? first : 0;
    if (leap == 0)
        return;
    const TDateTime c = EncodeDate(leap, 2, 29);
    const TDateTime d = EncodeDate(leap, 12, 30);
    const TDateTime e = d + 1;
    const int plain = PlainYearStartingOn.at(size_t(DayOfWeek(e) - 1));
    const TDateTime f = EncodeDate(plain, 1, 1);
    // The day after x, placed in the plain year.
    const auto shift = [plain](TDateTime x) {
        int year = 0;
        int month = 0;
        int day = 0;
        DecodeDate(x + 1, year, month, day);
        // A period of several years may end on a later 29 February, which
        // the plain year lacks: its last February day stands for it.
        TDateTime shifted = 0;
        return TryEncodeDate(plain, month, day, shifted) ? shifted : EncodeDate(plain, 2, 28);
    };
    if (date[0] < c) {
        if (date[3] >= c && date[3] <= d) {
            date[3] += 1;
            if (first == last)
                date[1] = date[3];
        } else if (date[3] > d) {
            date[1] = e;
            date[2] = f;
            date[3] = shift(date[3]);
        }
    } else if (date[0] <= d) {
        date[0] += 1;
        if (date[3] <= d) {
            date[3] += 1;
            date[1] = date[3];
            date[2] = date[0];
        } else {
            date[1] = e;
            date[2] = f;
            date[3] = shift(date[3]);
        }
    } else {
        date[0] = shift(date[0]);
        date[3] = shift(date[3]);
        date[1] = date[3];
        date[2] = date[0];
    }
    for (int i = 0; i < 4; ++i)
        SetRunPeriodDate(i, date[size_t(i)]);
}
