/*
 * Orders the bills of one energy by start date and tests how they cover a period. CoversPeriod and
 * IsContinuous first sort the nodes in the document, then work on a copy of the whole-day dates in
 * that same order. CoversPeriod accepts overlapping bills, while IsContinuous wants each bill to
 * start exactly one day after the previous one ends. The two HasPeriod tests compare single dates
 * and leave the order alone.
 */
#include "document/programme/billing_records.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace
{

// The first and last day numbers that a date can hold: 1 January of year 1
// and 31 December 9999.
constexpr double FirstValidDay = -693593;
constexpr double LastValidDay = 2958465;

double DayOf(double Date)
{
    return std::trunc(Date);
}

double DayOf(TXMLElementVokelle* Date)
{
    return DayOf(Date->Get_ValueDouble());
}

// A day within the valid dates; a date that is no number counts as the
// nearer end it was clamped for.
double ValidDay(double Date, double Fallback)
{
    // Must come before the clamp: fmax ignores a NaN and returns its other argument, so an
    // unreadable end date would turn into the first valid day. The clamp also keeps an infinite
    // date from making the day loop in CoversPeriod endless.
    if (std::isnan(Date))
        return Fallback;
    return DayOf(std::fmin(std::fmax(Date, FirstValidDay), LastValidDay));
}

struct TBillDays
{
    double First;
    double Last;
};

// Follows the current order of the items, so callers sort first; the copy also spares reading the
// nodes again for each day tested.
std::vector<TBillDays> BillDays(const TXMLDovraBillingHistoryDataContainer& Bills)
{
    std::vector<TBillDays> days;
    days.reserve(static_cast<std::size_t>(Bills.Count()));
    for (int i = 0; i < Bills.Count(); ++i) {
        TXMLDovraBillingHistoryData* bill = Bills.Get_Item(i);
        days.push_back({DayOf(bill->Get_FirstDate()), DayOf(bill->Get_LastDate())});
    }
    return days;
}

}  // namespace

// Keeps two arrays in step with the document's nodes, so that the dates are read only once and
// each move is made in all three.
void TXMLDovraBillingHistoryDataContainer::SortByFirstDate()
{
    std::vector<TXMLDovraBillingHistoryData*> bills;
    std::vector<double> dates;
    for (int i = 0; i < Count(); ++i) {
        bills.push_back(Get_Item(i));
        dates.push_back(bills.back()->Get_FirstDate()->Get_ValueDouble());
    }
    if (bills.size() < 2)
        return;
    for (std::size_t p = 0; p + 1 < bills.size(); ++p) {
        std::size_t minimumIndex = p;
        // A minimum of 0 is replaced by whatever date comes next, so dates 0, 5, 3 end up as 3, 5,
        // 0.
        double minimum = 0;
        for (std::size_t i = p; i < bills.size(); ++i)
            if (minimum == 0 || dates[i] < minimum) {
                minimum = dates[i];
                minimumIndex = i;
            }
        if (minimumIndex == p)
            continue;
        MoveChildBefore(bills[minimumIndex], bills[p]);
        // Shifts the passed-over entries one place along, just as the move does in the document:
        // 4, 7, 2 becomes 2, 4, 7. A swap would put the array out of step with the nodes and could
        // reverse equal dates.
        std::rotate(bills.begin() + static_cast<std::ptrdiff_t>(p),
                    bills.begin() + static_cast<std::ptrdiff_t>(minimumIndex),
                    bills.begin() + static_cast<std::ptrdiff_t>(minimumIndex) + 1);
        std::rotate(dates.begin() + static_cast<std::ptrdiff_t>(p),
                    dates.begin() + static_cast<std::ptrdiff_t>(minimumIndex),
                    dates.begin() + static_cast<std::ptrdiff_t>(minimumIndex) + 1);
    }
}

bool TXMLDovraBillingHistoryDataContainer::CoversPeriod(TDateTime From, TDateTime To)
{
    SortByFirstDate();
    const std::vector<TBillDays> bills = BillDays(*this);
    const double last = ValidDay(To, LastValidDay);
    bool covered = true;
    // Carried over from day to day and only moved forward: a bill that does not hold the current
    // day is not tried again, which is why the bills must be sorted. With bills 1-10 and 11-20,
    // days 5 to 10 stay on the first and day 11 moves to the second.
    std::size_t index = 0;
    for (double day = ValidDay(From, FirstValidDay); covered && day <= last; ++day) {
        covered = false;
        while (!covered && index < bills.size()) {
            if (bills[index].First <= day && bills[index].Last >= day)
                covered = true;
            else
                ++index;
        }
    }
    return covered;
}

// The ends must match a bill's dates exactly and are not clamped; a date that is no number equals
// nothing, so the answer is false.
bool TXMLDovraBillingHistoryDataContainer::IsContinuous(TDateTime From, TDateTime To)
{
    SortByFirstDate();
    const std::vector<TBillDays> bills = BillDays(*this);
    std::size_t first = 0;
    while (first < bills.size() && bills[first].First != DayOf(From))
        ++first;
    if (first == bills.size())
        return false;
    std::size_t last = first;
    while (last < bills.size() && bills[last].Last != DayOf(To))
        ++last;
    if (last == bills.size())
        return false;
    // After a bill ending on day 45030 the next must start on 45031; an overlap fails as a gap
    // does. When one bill spans the whole period, the loop has nothing to check.
    for (std::size_t i = first; i < last; ++i)
        if (bills[i + 1].First - 1 != bills[i].Last)
            return false;
    return true;
}

bool TXMLDovraBillingHistoryDataContainer::HasPeriodStartingOn(TDateTime Date)
{
    for (int i = 0; i < Count(); ++i)
        if (DayOf(Get_Item(i)->Get_FirstDate()) == DayOf(Date))
            return true;
    return false;
}

bool TXMLDovraBillingHistoryDataContainer::HasPeriodEndingOn(TDateTime Date)
{
    for (int i = 0; i < Count(); ++i)
        if (DayOf(Get_Item(i)->Get_LastDate()) == DayOf(Date))
            return true;
    return false;
}
