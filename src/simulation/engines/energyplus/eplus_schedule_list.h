#pragma once

#include "framework/base/string_list.h"
#include "simulation/model/schedule_list.h"

class TOrvCustomCalculation;

// A project schedule as the EnergyPlus calculation writes it: its day,
// week and year objects from the engine library's schedule sections.
class TOrvEplusScheduleList : public TOrvscheduleList
{
public:
    // Calculation is not owned; its run's start year dates the periods.
    TOrvEplusScheduleList(const QString& cID, TOrvCustomCalculation* Calculation);

    TOrvCustomCalculation* Calculation() const { return Fcalculation; }

    // The schedule's EnergyPlus text: the lines of its day schedules, week
    // schedules and year periods; the year schedule's head goes into the
    // input only. A temperature schedule (first value above 1) is written
    // in °C; elsewhere -999 stands for 1.
    TStringList EplusScheduleText() const;

private:
    QString EplusValue(double Value, bool Temperature) const;
    void AddDays(TStringList& Lines) const;
    void AddWeeks(TStringList& Lines) const;
    void AddPeriods(TStringList& Lines) const;
    int RunYear() const;

    TOrvCustomCalculation* Fcalculation;
};
