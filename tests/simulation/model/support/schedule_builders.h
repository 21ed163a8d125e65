#pragma once

#include "simulation/model/schedule_list.h"

#include <initializer_list>

// Small schedules built record by record for the schedule tests.
namespace schedule_builders
{

// Low all day, High from hour From up to (not including) hour To.
inline rSchDay MakeDay(const QString& Id, double Low, double High = 0, int From = 0, int To = 0)
{
    rSchDay day;
    day.Id = Id;
    for (int h = 0; h < 24; ++h) {
        day.Values[static_cast<size_t>(h)] = h >= From && h < To ? High : Low;
    }
    return day;
}

inline rSchWeek MakeWeek(const QString& Id, std::initializer_list<int> DaysIdx)
{
    rSchWeek week;
    week.Id = Id;
    int d = 0;
    for (int day : DaysIdx) {
        week.DaysIdx[static_cast<size_t>(d++)] = day;
    }
    return week;
}

inline rSchWeek MakeSameWeek(const QString& Id, int Day)
{
    rSchWeek week;
    week.Id = Id;
    week.SameDaysIdx = Day;
    return week;
}

inline rSchPeriod MakePeriod(int Month, int Day, int WeekIdx, int DayIdx = -1, double Value = 0)
{
    rSchPeriod period;
    TOrvscheduleList::SetPeriodDate(period, Month, Day);
    period.WeekIdx = WeekIdx;
    period.DayIdx = DayIdx;
    period.Value = Value;
    return period;
}

}  // namespace schedule_builders
