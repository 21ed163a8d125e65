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
    // minimum, 1 and 11 the maximum; others leave them.
    void CombineWith(int i, int mode);
    // Mode 3: two levels by the threshold; mode 4: a flag per day, 0 for a
    // day without any value and the threshold otherwise.
    void PostProcess(int mode);
    void LinkEqualDays();

    int NbOfPeriods() const { return static_cast<int>(EndPer.size()); }
    QStringList PeriodsDates() const;
    bool IsValidSlot(int Period, int DayType, int Hour) const;
    int SlotIndex(int Period, int DayType) const { return Period * SchDayTypeCount + DayType; }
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

    double FLim = 0;
    double Fniv1 = 0;
    double Fniv2 = 0;
    std::vector<rSchExpand> Values;
    std::vector<rSchExpand> Values0;
    QStringList EndPer;  // sorted, without duplicates

private:
    void AddEnd(const QString& Code);

    TOrvscheduleList& FScheduleList;
};
