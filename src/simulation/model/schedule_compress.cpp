// The operations of a schedule list that work through its expanded form:
// merging several schedules, trimming hours and compressing back.
#include "framework/base/short_codes.h"
#include "simulation/model/schedule_expand.h"
#include "simulation/model/schedule_list.h"

#include <algorithm>

namespace
{

// Rotates the day so that it starts at hour Shift.
tSchValues Rotated(const tSchValues& Values, int Shift)
{
    tSchValues result{};
    for (int h = 0; h < 24; ++h) {
        // Adding 24 keeps the index from going negative, so a negative Shift undoes the positive
        // one: with 5, hour 5 lands at 0; with -5, hour 0 goes back to 5.
        result[static_cast<size_t>(h)] = Values[static_cast<size_t>((h + Shift + 24) % 24)];
    }
    return result;
}

}  // namespace

// Rebuilds Days, Weeks and Periods from the slots of FExpand: one week per period, one day per
// unlinked slot. Neighbouring periods with equal weeks are then joined, and weeks with one day
// throughout are shortened.
void TOrvscheduleList::Compress(int nbDigID)
{
    if (FCompressOnSave) {
        FExpand->LinkEqualDays();
    }
    ClearSchedules();
    const std::vector<rSchExpand>& expanded = FExpand->Values;
    // The day made for each slot; a linked slot shares its target's day.
    std::vector<int> slotDay(expanded.size(), -1);
    for (int j = 0; j < FExpand->NbOfPeriods(); ++j) {
        rSchWeek week;
        week.Id = IntToBase36Code(j, nbDigID, false);
        rSchPeriod period;
        SetPeriodDate(period, FExpand->GetPeriodEndPart(j, 0), FExpand->GetPeriodEndPart(j, 1));
        period.WeekIdx = j;
        for (int k = 0; k < SchDayTypeCount; ++k) {
            const size_t s = static_cast<size_t>(FExpand->SlotIndex(j, k));
            if (s >= expanded.size()) {
                break;
            }
            const int link = expanded[s].Indx;
            // A link is followed only to an earlier slot, because slotDay is filled in slot order
            // and a later entry is still -1. Any other slot gets a day of its own.
            if (link >= 0 && static_cast<size_t>(link) < s) {
                slotDay[s] = slotDay[static_cast<size_t>(link)];
            } else {
                rSchDay day;
                // The code is taken before the day is added, so it equals the index the day is
                // about to get.
                day.Id = IntToBase36Code(nbDays(), nbDigID, false);
                day.Values = expanded[s].v;
                Days.push_back(day);
                slotDay[s] = nbDays() - 1;
            }
            week.DaysIdx[static_cast<size_t>(k)] = slotDay[s];
        }
        Weeks.push_back(week);
        Periods.push_back(period);
    }

    for (int j = 0; j < nbPeriods(); ++j) {
        rSchPeriod& first = Periods[static_cast<size_t>(j)];
        if (!first.Enabled) {
            continue;
        }
        const auto& firstDays = Weeks[static_cast<size_t>(first.WeekIdx)].DaysIdx;
        bool broken = false;
        for (int k = j + 1; k < nbPeriods(); ++k) {
            rSchPeriod& later = Periods[static_cast<size_t>(k)];
            if (!later.Enabled) {
                continue;
            }
            rSchWeek& laterWeek = Weeks[static_cast<size_t>(later.WeekIdx)];
            const bool equal = laterWeek.Enabled && laterWeek.DaysIdx == firstDays;
            if (!equal) {
                // A different week in between rules out joining from here on: stretching the first
                // period over it would swallow the dates of that week.
                broken = true;
            } else if (!broken) {
                // A period is stored by its end, so taking over the next one means taking its end
                // date. Ends 0331 and 0630 with equal weeks become one period ending 0630.
                SetPeriodDate(first, later.month, later.Day);
                later.Enabled = false;
                laterWeek.Enabled = false;
            } else {
                later.WeekIdx = first.WeekIdx;
                laterWeek.Enabled = false;
            }
        }
    }

    // This must come after the joining above, which compares DaysIdx: once filled with -1, two
    // weeks with different single days would look equal.
    for (rSchWeek& week : Weeks) {
        const int day = week.DaysIdx[0];
        if (std::all_of(week.DaysIdx.begin(), week.DaysIdx.end(), [day](int d) { return d == day; })) {
            week.SameDaysIdx = day;
            week.DaysIdx.fill(-1);
        }
    }
}

void TOrvscheduleList::Combine(const QStringList& Tags)
{
    ClearSchedules();
    FsTag2 = Tags.size() == 1 ? Tags.front() : QStringLiteral("00");
    const QString code = FID;
    // A first pass gathers the period ends of every schedule, so that the slots allocated in the
    // second pass fit the union of their periods.
    for (const QString& tag : Tags) {
        LoadSch(tag, code);
        FExpand->CollectPeriodEnds();
    }
    for (int i = 0; i < Tags.size(); ++i) {
        LoadSch(Tags[i], code);
        if (i == 0) {
            FExpand->Allocate();
        }
        FExpand->FillBase();
        // Mode 2 adds flows to slots that start at zero, so the first schedule is combined too. In
        // the other modes it is copied, since a minimum taken against zeros would stay zero.
        if (Fmode == 2 || i > 0) {
            FExpand->CombineWith(i, Fmode);
        } else {
            FExpand->ResetFromBase();
        }
    }
    FExpand->PostProcess(Fmode);
    // Linking follows PostProcess, which changes the values being compared.
    FExpand->LinkEqualDays();
    Compress(2);
}

void TOrvscheduleList::CombineOfType(const QStringList& Tags, TOrvScheduleType TypeOf)
{
    const QString code = FID;
    // Combine loads its schedules under FID, so the type is switched for the call and the list's
    // own type is put back with SetName.
    FID = ScheduleTypeCode(TypeOf);
    Combine(Tags);
    SetName(Tag(), code);
}

void TOrvscheduleList::CombineWithPeriodsOf(const QStringList& Tags, TOrvScheduleType TypeOf2,
                                            TOrvScheduleType TypeOf, const QStringList& Tags2)
{
    const QString code = FID;
    for (const QString& tag : Tags2) {
        LoadSch(tag, ScheduleTypeCode(TypeOf2));
        FExpand->CollectPeriodEnds();
    }
    // FID is put back first because CombineOfType saves it as the type the result ends up with.
    FID = code;
    CombineOfType(Tags, TypeOf);
}

void TOrvscheduleList::StripHours()
{
    const bool fromMinimum = Fmode == 0 || Fmode == 1 || Fmode == 10 || Fmode == 11;
    const bool toBase = FStripHoursMode == 1 || FStripHoursMode == 3;
    const bool mark = FStripHoursMode == 2 || FStripHoursMode == 3;
    for (rSchDay& day : Days) {
        if (!day.Enabled) {
            continue;
        }
        const double base = fromMinimum ? *std::min_element(day.Values.begin(), day.Values.end()) : 0;
        int shift = 0;
        if (day.Values[0] != base) {
            const auto at = std::find(day.Values.begin(), day.Values.end(), base);
            // Starting the day at its first base hour keeps a run over midnight in one piece. With
            // base 0 and values from hour 20 to 5, shift is 6 and the run sits at 14 to 23.
            shift = at == day.Values.end() ? 0 : static_cast<int>(at - day.Values.begin());
        }
        tSchValues v = Rotated(day.Values, shift);
        int first = 0;
        while (first < 24 && v[static_cast<size_t>(first)] == base) {
            ++first;
        }
        if (first == 24) {
            continue;
        }
        int last = 23;
        // No lower bound is needed, since the check above proved that some hour differs from base.
        while (v[static_cast<size_t>(last)] == base) {
            --last;
        }
        // Each end moves inward by one hour, then is marked with its hour two further in.
        for (const int step : {1, -1}) {
            // With mode 3 and a run from 8 to 17, hours 8 and 17 go to base, and 9, 11, 14 and 16
            // become 0.01.
            int pos = step == 1 ? first : last;
            if (toBase) {
                v[static_cast<size_t>(pos)] = base;
                pos = std::clamp(pos + step, 0, 23);
            }
            if (mark) {
                v[static_cast<size_t>(pos)] = 0.01;
                v[static_cast<size_t>(std::clamp(pos + 2 * step, 0, 23))] = 0.01;
            }
        }
        day.Values = Rotated(v, -shift);
    }
}
