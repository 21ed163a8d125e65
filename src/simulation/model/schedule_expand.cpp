/*
 * Spreads a schedule into one slot of 24 hourly values per period and day type, so that schedules
 * with different periods can be combined and edited hour by hour. EndPer holds the sorted period
 * ends, Values the working slots and Values0 the schedule last loaded. The usual path is to
 * collect ends, allocate, fill Values0 from the list, then copy or combine it into Values,
 * post-process and link equal days. Both arrays follow the order of EndPer, so whatever adds,
 * moves or removes an end must move their slots with it.
 */
#include "simulation/model/schedule_expand.h"

#include "framework/base/format_settings.h"

#include <algorithm>

namespace
{

bool SameValues(const tSchValues& a, const tSchValues& b)
{
    // The comparison is exact, without tolerance: days that differ by a rounding error stay
    // separate.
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
    // Ends are added to those already there, so periods of schedules loaded earlier remain until
    // ClearPeriods empties the list.
    CollectPeriodEnds();
    Allocate();
    FillBase();
    ResetFromBase();
}

void TOrvScheduleExpand::AddEnd(const QString& Code)
{
    // Keeps EndPer sorted and free of duplicates. Codes are month then day, two digits each, so
    // text order is date order: 0331 comes before 1231.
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
    // Both arrays are sized from the current ends and start afresh, so earlier working values are
    // lost. Call it once the ends are complete.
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
        // An index outside the list, such as -1 for no day, gives zeros.
        return Index >= 0 && Index < list.nbDays() ? list.Days[static_cast<size_t>(Index)].Values
                                                   : tSchValues{};
    };
    for (int p = 0; p < NbOfPeriods(); ++p) {
        // The first period ending on or after this end covers it, which relies on Periods being in
        // date order. For a schedule with ends 0630 and 1231, a collected end 0331 takes the
        // values of the 0630 period.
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
            // A period's own day comes first, then its week, then its constant value. Within a
            // week, SameDaysIdx stands for every day type when it is set.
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
    // Values0 stays as loaded, while later steps change Values.
    Values = Values0;
}

// Merges the schedule just loaded in Values0 into the running result in Values. The index i
// matters in mode 2 alone, where it picks the space whose flow is weighted; modes without a
// minimum or maximum leave Values as they are.
void TOrvScheduleExpand::CombineWith(int i, int mode)
{
    const size_t slotCount = std::min(Values.size(), Values0.size());
    if (mode == 2) {
        const double flow = FScheduleList.SpaceOutsideAirFlow(i);
        for (size_t s = 0; s < slotCount; ++s) {
            for (size_t h = 0; h < 24; ++h) {
                const double occupied = Values0[s].v[h];
                // Occupancy above 0.5 counts as full: with a flow of 100, 0.6 adds 100 and 0.4
                // adds 40.
                Values[s].v[h] += flow * (occupied > 0.5 ? 1 : occupied);
            }
        }
        return;
    }
    const bool minimum = mode == 0 || mode == 10;
    const bool maximum = mode == 1 || mode == 11;
    if (!minimum && !maximum) {
        return;
    }
    for (size_t s = 0; s < slotCount; ++s) {
        for (size_t h = 0; h < 24; ++h) {
            double& v = Values[s].v[h];
            v = minimum ? std::min(v, Values0[s].v[h]) : std::max(v, Values0[s].v[h]);
        }
    }
}

int TOrvScheduleExpand::CoveringSlot(const QString& End, int DayType) const
{
    if (NbOfPeriods() == 0) {
        return -1;
    }
    const auto at = std::lower_bound(EndPer.begin(), EndPer.end(), End);
    // An end past the last period wraps round to the first one, as the year starts again.
    const int period = at == EndPer.end() ? 0 : static_cast<int>(at - EndPer.begin());
    return IsValidSlot(period, DayType, 0) ? SlotIndex(period, DayType) : -1;
}

// Turns the summed flows of mode 2 into fractions of the supply flow, hour by hour, following the
// linked ventilation schedule when there is one.
void TOrvScheduleExpand::OutsideAirFractions()
{
    const double supply = FScheduleList.SupplyFlow();
    const double exhaust = FScheduleList.ExhaustToSupplyRatio();
    const TOrvscheduleList* linked = FScheduleList.LinkedSchedule();
    const TOrvScheduleExpand* ventilation = linked != nullptr ? &linked->Expand() : nullptr;
    for (int p = 0; p < NbOfPeriods(); ++p) {
        for (int d = 0; d < SchDayTypeCount; ++d) {
            if (!IsValidSlot(p, d, 0)) {
                continue;
            }
            tSchValues& v = Values[static_cast<size_t>(SlotIndex(p, d))].v;
            // Without a ventilation schedule to follow the fan runs always.
            const int running = ventilation != nullptr ? ventilation->CoveringSlot(EndPer[p], d) : -1;
            for (size_t h = 0; h < 24; ++h) {
                // A negative slot is tested first, which also keeps a null ventilation from being
                // read. A linked schedule without a matching slot counts as running.
                const bool on = running < 0 || ventilation->Values[static_cast<size_t>(running)].v[h] > 0;
                if (!on) {
                    v[h] = 0;
                    continue;
                }
                // Without a supply flow any flow is the whole supply.
                const double fraction = supply > 0 ? std::min(v[h] / supply, 1.0) : v[h] > 0 ? 1 : 0;
                // While the fan runs, the fraction is at least the exhaust ratio and at least
                // 0.01. With supply 1000, flow 250 and exhaust 0.3, the result is 0.3.
                v[h] = std::max(std::max(fraction, exhaust), 0.01);
            }
        }
    }
}

void TOrvScheduleExpand::PostProcess(int mode)
{
    if (mode == 2) {
        OutsideAirFractions();
        return;
    }
    for (rSchExpand& slot : Values) {
        if (mode == 3) {
            for (double& v : slot.v) {
                // A value equal to FLim falls on the Fniv1 side.
                v = v <= FLim ? Fniv1 : Fniv2;
            }
        } else if (mode == 4) {
            double sum = 0;
            for (double v : slot.v) {
                sum += v;
            }
            // A day whose hours add up to zero stays zero; any other day becomes FLim for all 24
            // hours.
            slot.v.fill(sum == 0 ? 0 : FLim);
        }
    }
}

// Links each unlinked slot to the first earlier slot with the same values, as Compress needs
// targets that come before. For days A, B, A, B, slot 2 links to 0 and slot 3 to 1.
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
        // The year merely completes the date; the format shows day and month.
        TryEncodeDate(2007, GetPeriodEndPart(p, 0), GetPeriodEndPart(p, 1), date);
        result << FormatDateTime(QStringLiteral("d mmmm"), date, gUserFormatSettings);
    }
    return result;
}

bool TOrvScheduleExpand::IsValidSlot(int Period, int DayType, int Hour) const
{
    // The last test matters when ends were added after the last allocation: the period then exists
    // but may have no slot yet.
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
        // Hours of -1 tell a missing slot from a day of zeros.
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
    // Part 0 is the month and part 1 the day: 0331 gives 3 and 31.
    return EndPer[i].mid(Which * 2, 2).toInt();
}

int TOrvScheduleExpand::PeriodIndex(int Month, int Day) const
{
    // The result is -1 when no period ends on that date, which the methods taking a period index
    // reject.
    return static_cast<int>(EndPer.indexOf(TOrvscheduleList::PeriodCode(Month, Day)));
}

// Editing ------------------------------------------------------------------------

bool TOrvScheduleExpand::IsValidPeriod(int Period) const
{
    // Testing the last day type proves that the whole row of the period lies within Values.
    return IsValidSlot(Period, SchDayTypeCount - 1, 0);
}

// Every edit drops all links, because a link claims equal values: Compress would otherwise write
// the target's day in place of the edited one.
void TOrvScheduleExpand::ClearLinks()
{
    for (rSchExpand& slot : Values) {
        slot.Indx = -1;
    }
}

void TOrvScheduleExpand::SetDaysValues(int Period, const QList<int>& DayTypes, const tSchValues& DayValues)
{
    if (!IsValidPeriod(Period)) {
        return;
    }
    ClearLinks();
    for (const int d : DayTypes) {
        if (d >= 0 && d < SchDayTypeCount) {
            Values[static_cast<size_t>(SlotIndex(Period, d))].v = DayValues;
        }
    }
}

void TOrvScheduleExpand::CopyDays(int Period, int SourceDayType, const QList<int>& DayTypes)
{
    if (IsValidSlot(Period, SourceDayType, 0)) {
        // The values are passed by reference into the array being written. That works because the
        // slots are assigned in place and the source can at most be assigned to itself.
        SetDaysValues(Period, DayTypes, Values[static_cast<size_t>(SlotIndex(Period, SourceDayType))].v);
    }
}

void TOrvScheduleExpand::CopyPeriod(int SrcPer, int DestPer)
{
    if (!IsValidPeriod(SrcPer) || !IsValidPeriod(DestPer)) {
        return;
    }
    ClearLinks();
    // Only the working values are copied; the end dates and Values0 keep theirs.
    std::copy_n(Values.begin() + SlotIndex(SrcPer, 0), SchDayTypeCount,
                Values.begin() + SlotIndex(DestPer, 0));
}

void TOrvScheduleExpand::SwapPeriodSlots(int Per1, int Per2)
{
    if (!IsValidPeriod(Per1) || !IsValidPeriod(Per2)) {
        return;
    }
    ClearLinks();
    // The slots of a period lie side by side, so its row ends where the next period's begins.
    std::swap_ranges(Values.begin() + SlotIndex(Per1, 0), Values.begin() + SlotIndex(Per1 + 1, 0),
                     Values.begin() + SlotIndex(Per2, 0));
}

bool TOrvScheduleExpand::IsAllocated() const
{
    // False between the collecting of new ends and the next allocation, when rows no longer match
    // EndPer.
    const size_t slotCount = static_cast<size_t>(NbOfPeriods()) * SchDayTypeCount;
    return Values.size() == slotCount && Values0.size() == slotCount;
}

std::vector<rSchExpand> TOrvScheduleExpand::TakeSlots(std::vector<rSchExpand>& From, int Period)
{
    const auto first = From.begin() + SlotIndex(Period, 0);
    std::vector<rSchExpand> taken(first, first + SchDayTypeCount);
    // Later rows move down by one period, so the caller must take the matching end out of EndPer
    // as well.
    From.erase(first, first + SchDayTypeCount);
    return taken;
}

void TOrvScheduleExpand::PutSlots(std::vector<rSchExpand>& Into, int Period,
                                  const std::vector<rSchExpand>& Slots)
{
    // Period may equal the number of rows, which appends the row at the end.
    Into.insert(Into.begin() + SlotIndex(Period, 0), Slots.begin(), Slots.end());
}

int TOrvScheduleExpand::AddPeriod(int newMonth, int newDay)
{
    if (!TOrvscheduleList::IsPeriodDate(newMonth, newDay) || PeriodExists(newMonth, newDay)) {
        return -1;
    }
    ClearLinks();
    // Slots move with their ends only once the arrays hold every end;
    // before that the next allocation sizes them.
    const bool allocated = IsAllocated();
    AddEnd(TOrvscheduleList::PeriodCode(newMonth, newDay));
    // The index is known only after the sorted insertion. Adding 0630 to 0331 and 1231 gives 1,
    // and the row of 1231 moves to 2.
    const int period = PeriodIndex(newMonth, newDay);
    if (allocated) {
        const std::vector<rSchExpand> zeros(SchDayTypeCount);
        PutSlots(Values, period, zeros);
        PutSlots(Values0, period, zeros);
    }
    return period;
}

void TOrvScheduleExpand::DeletePeriod(int iPer)
{
    // The last period end closes the year: it stays.
    if (iPer < 0 || iPer >= NbOfPeriods() - 1) {
        return;
    }
    ClearLinks();
    // This is asked before the end is removed, since the expected size depends on the number of
    // ends. The deleted dates then fall to the following period.
    if (IsAllocated()) {
        TakeSlots(Values, iPer);
        TakeSlots(Values0, iPer);
    }
    EndPer.removeAt(iPer);
}

void TOrvScheduleExpand::DeletePeriod(int Month, int Day)
{
    DeletePeriod(PeriodIndex(Month, Day));
}

int TOrvScheduleExpand::ModifPeriodDate(int iPer, int NewMonth, int NewDay)
{
    if (iPer < 0 || iPer >= NbOfPeriods() || !TOrvscheduleList::IsPeriodDate(NewMonth, NewDay) ||
        PeriodExists(NewMonth, NewDay)) {
        return -1;
    }
    ClearLinks();
    const bool allocated = IsAllocated();
    std::vector<rSchExpand> working, base;
    if (allocated) {
        // The rows are taken out under the old index and put back under the new one, as the move
        // can change the order. With ends 0331, 0630 and 1231, moving the first to 0930 returns 1.
        working = TakeSlots(Values, iPer);
        base = TakeSlots(Values0, iPer);
    }
    EndPer.removeAt(iPer);
    AddEnd(TOrvscheduleList::PeriodCode(NewMonth, NewDay));
    const int period = PeriodIndex(NewMonth, NewDay);
    if (allocated) {
        PutSlots(Values, period, working);
        PutSlots(Values0, period, base);
    }
    return period;
}

int TOrvScheduleExpand::ModifPeriodDate(int Month, int Day, int NewMonth, int NewDay)
{
    return ModifPeriodDate(PeriodIndex(Month, Day), NewMonth, NewDay);
}
