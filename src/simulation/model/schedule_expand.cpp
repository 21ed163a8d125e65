#include "simulation/model/schedule_expand.h"

#include "framework/base/format_settings.h"

#include <algorithm>

namespace
{

bool SameValues(const tSchValues& a, const tSchValues& b)
{
    return a == b;
}

}  // namespace

TOrvScheduleExpand::TOrvScheduleExpand(TOrvscheduleList& ScheduleList) : FScheduleList(ScheduleList) {}

void TOrvScheduleExpand::LoadSch(const QString& cTag, const QString& cID)
{
    FScheduleList.LoadSch(cTag, cID);
    ExpandSchedule();
}

void TOrvScheduleExpand::LoadSch(const QString& cTag, const QString& cID, const QString& cSection)
{
    FScheduleList.SetName(cTag, cID);
    FScheduleList.LoadText(cSection);
    ExpandSchedule();
}

void TOrvScheduleExpand::ExpandSchedule()
{
    CollectPeriodEnds();
    Allocate();
    FillBase();
    ResetFromBase();
}

void TOrvScheduleExpand::AddEnd(const QString& Code)
{
    const auto at = std::lower_bound(EndPer.begin(), EndPer.end(), Code);
    if (at == EndPer.end() || *at != Code) {
        EndPer.insert(at, Code);
    }
}

void TOrvScheduleExpand::CollectPeriodEnds()
{
    for (const rSchPeriod& period : FScheduleList.Periods) {
        AddEnd(period.Code);
    }
}

void TOrvScheduleExpand::Allocate()
{
    const size_t slotCount = static_cast<size_t>(NbOfPeriods()) * SchDayTypeCount;
    Values.assign(slotCount, rSchExpand{});
    Values0.assign(slotCount, rSchExpand{});
}

void TOrvScheduleExpand::ClearPeriods()
{
    EndPer.clear();
    Allocate();
}

void TOrvScheduleExpand::FillBase()
{
    const TOrvscheduleList& list = FScheduleList;
    const auto dayValues = [&list](int Index) {
        return Index >= 0 && Index < list.nbDays() ? list.Days[static_cast<size_t>(Index)].Values
                                                   : tSchValues{};
    };
    for (int p = 0; p < NbOfPeriods(); ++p) {
        const auto covering =
            std::find_if(list.Periods.begin(), list.Periods.end(),
                         [&](const rSchPeriod& period) { return period.Code >= EndPer[p]; });
        if (covering == list.Periods.end()) {
            continue;
        }
        const rSchPeriod& period = *covering;
        for (int d = 0; d < SchDayTypeCount; ++d) {
            rSchExpand& slot = Values0[static_cast<size_t>(SlotIndex(p, d))];
            slot.Indx = -1;
            if (period.DayIdx >= 0) {
                slot.v = dayValues(period.DayIdx);
            } else if (period.WeekIdx >= 0 && period.WeekIdx < list.nbWeeks()) {
                const rSchWeek& week = list.Weeks[static_cast<size_t>(period.WeekIdx)];
                // A day type without day schedule expands to zeros.
                slot.v = dayValues(week.SameDaysIdx >= 0 ? week.SameDaysIdx
                                                         : week.DaysIdx[static_cast<size_t>(d)]);
            } else {
                slot.v.fill(period.Value);
            }
        }
    }
}

void TOrvScheduleExpand::ResetFromBase()
{
    Values = Values0;
}

void TOrvScheduleExpand::CombineWith(int /*i*/, int mode)
{
    const bool minimum = mode == 0 || mode == 10;
    const bool maximum = mode == 1 || mode == 11;
    if (!minimum && !maximum) {
        return;
    }
    const size_t slotCount = std::min(Values.size(), Values0.size());
    for (size_t s = 0; s < slotCount; ++s) {
        for (size_t h = 0; h < 24; ++h) {
            double& v = Values[s].v[h];
            v = minimum ? std::min(v, Values0[s].v[h]) : std::max(v, Values0[s].v[h]);
        }
    }
}

void TOrvScheduleExpand::PostProcess(int mode)
{
    for (rSchExpand& slot : Values) {
        if (mode == 3) {
            for (double& v : slot.v) {
                v = v <= FLim ? Fniv1 : Fniv2;
            }
        } else if (mode == 4) {
            double sum = 0;
            for (double v : slot.v) {
                sum += v;
            }
            slot.v.fill(sum == 0 ? 0 : FLim);
        }
    }
}

void TOrvScheduleExpand::LinkEqualDays()
{
    for (size_t s = 1; s < Values.size(); ++s) {
        if (Values[s].Indx != -1) {
            continue;
        }
        for (size_t e = 0; e < s; ++e) {
            if (SameValues(Values[e].v, Values[s].v)) {
                Values[s].Indx = static_cast<int>(e);
                break;
            }
        }
    }
}

QStringList TOrvScheduleExpand::PeriodsDates() const
{
    QStringList result;
    for (int p = 0; p < NbOfPeriods(); ++p) {
        TDateTime date = 0;
        TryEncodeDate(2007, GetPeriodEndPart(p, 0), GetPeriodEndPart(p, 1), date);
        result << FormatDateTime(QStringLiteral("d mmmm"), date, gUserFormatSettings);
    }
    return result;
}

bool TOrvScheduleExpand::IsValidSlot(int Period, int DayType, int Hour) const
{
    return Period >= 0 && Period < NbOfPeriods() && DayType >= 0 && DayType < SchDayTypeCount && Hour >= 0 &&
           Hour < 24 && static_cast<size_t>(SlotIndex(Period, DayType)) < Values.size();
}

int TOrvScheduleExpand::GetLink(int Slot) const
{
    return Slot >= 0 && static_cast<size_t>(Slot) < Values.size() ? Values[static_cast<size_t>(Slot)].Indx
                                                                  : -1;
}

int TOrvScheduleExpand::GetLinkAt(int Period, int DayType) const
{
    return IsValidSlot(Period, DayType, 0) ? GetLink(SlotIndex(Period, DayType)) : -1;
}

void TOrvScheduleExpand::SetLink(int Period, int DayType, int Link)
{
    if (IsValidSlot(Period, DayType, 0)) {
        Values[static_cast<size_t>(SlotIndex(Period, DayType))].Indx = Link;
    }
}

tSchValues TOrvScheduleExpand::GetDayValues(int Period, int DayType) const
{
    if (!IsValidSlot(Period, DayType, 0)) {
        tSchValues none;
        none.fill(-1);
        return none;
    }
    return Values[static_cast<size_t>(SlotIndex(Period, DayType))].v;
}

int TOrvScheduleExpand::GetPeriodEndPart(int i, int Which) const
{
    if (i < 0 || i >= NbOfPeriods() || Which < 0 || Which > 1) {
        return -1;
    }
    return EndPer[i].mid(Which * 2, 2).toInt();
}

int TOrvScheduleExpand::PeriodIndex(int Month, int Day) const
{
    return static_cast<int>(EndPer.indexOf(TOrvscheduleList::PeriodCode(Month, Day)));
}
