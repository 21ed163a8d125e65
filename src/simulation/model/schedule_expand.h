#pragma once

#include "framework/model/orv_object.h"
#include "simulation/model/schedule_list.h"

#include <QStringList>

#include <vector>

struct rSchExpand
{
    int Indx = -1;  // the earlier slot with the same values; -1 for none
    tSchValues v{};
};

// The expanded form of a schedule: one day of 24 values for every period end
// and each of the eight day types (slot = period end x 8 + day type), in
// which schedules are merged hour by hour before being compressed back into
// days, weeks and periods.
class TOrvScheduleExpand : public TOrvObject
{
public:
    explicit TOrvScheduleExpand(TOrvscheduleList& ScheduleList);

    // Loads the list from the section text when given, else from its
    // library section, then expands it.
    void LoadSch(const QString& cTag, const QString& cID);
    void LoadSch(const QString& cTag, const QString& cID, const QString& cSection);

    void ExpandSchedule();
    void CollectPeriodEnds();
    // Both arrays sized to the period ends, every value 0, every link -1.
    void Allocate();
    void ClearPeriods();
    // The list's values into the base slots; a period end after the list's
    // last period keeps the base it had.
    void FillBase();
    void ResetFromBase();
    // Merges the base into the working days: modes 0 and 10 keep the
    // minimum, 1 and 11 the maximum; mode 2 adds the outside-air flow of the
    // list's i-th space where it is occupied (in full above 0.5, else in
    // that share); others leave them.
    void CombineWith(int i, int mode);
    // Mode 2: the flows become outside-air fractions of the supply flow
    // (at most 1, at least the exhaust ratio and 0.01) in the hours the
    // linked ventilation schedule runs, 0 in the others; mode 3: two levels
    // by the threshold; mode 4: a flag per day, 0 for a day without any
    // value and the threshold otherwise.
    void PostProcess(int mode);
    void LinkEqualDays();

    int NbOfPeriods() const { return static_cast<int>(EndPer.size()); }
    QStringList PeriodsDates() const;
    bool IsValidSlot(int Period, int DayType, int Hour) const;
    static int SlotIndex(int Period, int DayType) { return Period * SchDayTypeCount + DayType; }
    int GetLink(int Slot) const;
    // -1 when the slot is invalid.
    int GetLinkAt(int Period, int DayType) const;
    void SetLink(int Period, int DayType, int Link);
    // A day of -1 values when the slot is invalid.
    tSchValues GetDayValues(int Period, int DayType) const;
    // Month (Which 0) or day (Which 1) of period end i; -1 when invalid.
    int GetPeriodEndPart(int i, int Which) const;
    int PeriodIndex(int Month, int Day) const;
    bool PeriodExists(int Month, int Day) const { return PeriodIndex(Month, Day) >= 0; }

    // Editing of the working days. Invalid periods and day types are left
    // out. Every edit drops the links between slots, since slots change or
    // move under them; compression links equal days again.
    void SetDaysValues(int Period, const QList<int>& DayTypes, const tSchValues& DayValues);
    void CopyDays(int Period, int SourceDayType, const QList<int>& DayTypes);
    void CopyPeriod(int SrcPer, int DestPer);
    void SwapPeriodSlots(int Per1, int Per2);
    // A new period end with 8 slots of zeros at its sorted place; its index,
    // or -1 for a date that is no day of a month or already an end.
    int AddPeriod(int newMonth, int newDay);
    // Every period end but the last may go; others are ignored.
    void DeletePeriod(int iPer);
    void DeletePeriod(int Month, int Day);
    // Moves the period end and its slots to the new date's sorted place and
    // answers its new index; -1 without periods, for an invalid index, or
    // for a new date that is no day of a month or already an end.
    int ModifPeriodDate(int iPer, int NewMonth, int NewDay);
    int ModifPeriodDate(int Month, int Day, int NewMonth, int NewDay);

    double FLim = 0;
    double Fniv1 = 0;
    double Fniv2 = 0;
    std::vector<rSchExpand> Values;
    std::vector<rSchExpand> Values0;
    QStringList EndPer;  // sorted, without duplicates

private:
    void AddEnd(const QString& Code);
    bool IsValidPeriod(int Period) const;
    void OutsideAirFractions();
    // The slot of a linked expander that runs at period end p and day type
    // d: its first end not earlier than p, else its first; -1 without slots.
    int CoveringSlot(const QString& End, int DayType) const;
    void ClearLinks();
    // Both arrays hold the 8 slots of every period end.
    bool IsAllocated() const;
    // The 8 slots of a period end, taken out of an array or put into it.
    static std::vector<rSchExpand> TakeSlots(std::vector<rSchExpand>& From, int Period);
    static void PutSlots(std::vector<rSchExpand>& Into, int Period, const std::vector<rSchExpand>& Slots);

    TOrvscheduleList& FScheduleList;
};
