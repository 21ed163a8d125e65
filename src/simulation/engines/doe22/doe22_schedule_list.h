#pragma once

#include "simulation/model/schedule_list.h"

// A year schedule of the schedule editor written in the DOE-2.2 form: day,
// week and year commands from the library's templates.
class TOrvDoe22ScheduleList : public TOrvscheduleList
{
public:
    // cId: the schedule's type code. The calculation is the one the engine
    // input serves.
    explicit TOrvDoe22ScheduleList(const QString& cId);

    // The engine's value type of the schedule's type; a fraction above 1
    // somewhere is a temperature.
    QString GetTypeOfValue() const;
    QString TypeOfValue() const { return GetTypeOfValue(); }

    using TOrvscheduleList::Vlist;
    void Vlist(TOrvvarList& sl) override;

    // The schedule's text under the name SchName: its days ("SCH.SD0"), its
    // weeks ("SCH.SW0") and the year ("SCH.SY0"), each template expanded
    // with the engine input's values; a template the library lacks adds
    // nothing. At most twelve periods are written (the year template's
    // room).
    TStringList WriteSchedule(const QString& SchName);
    // An hourly value with the schedule's digits; a whole value of a
    // schedule of negative digits without decimals.
    QString FormatValue(double Value) const;
};
