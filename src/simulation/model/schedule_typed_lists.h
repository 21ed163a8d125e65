#pragma once

#include "simulation/model/schedule_list.h"

// The schedule lists of a system and of its spaces, each with its type,
// combination mode, decimals and lines a day. How each obtains its schedule
// from its owner comes with the owners.

// The ventilation (fan) schedule of a system; its hours are trimmed one at
// each end when stripped.
class TOrvScheduleListVN : public TOrvscheduleList
{
public:
    TOrvScheduleListVN();
};

// The outside-air availability of a system, linked to its ventilation list.
class TOrvScheduleListOA : public TOrvscheduleList
{
public:
    TOrvScheduleListOA(const QString& cID, TOrvscheduleList* Ventilation);
};

// The dehumidification need of a pool system: 1 where the availability is
// not above -999, else 0.
class TOrvScheduleListDA : public TOrvscheduleList
{
public:
    TOrvScheduleListDA();
};

// The schedule of a type that a building space names.
class TOrvScheduleListSpace : public TOrvscheduleList
{
public:
    TOrvScheduleListSpace(const QString& cID, int cMode);

    // The space's system number; "00" without a system.
    QString GetTagSys() const override { return QStringLiteral("00"); }

    // Loads the schedule of the tag and rewrites its days as set-point
    // levels: the occupied level (the maximum for a heating list, mode 11;
    // the minimum for a cooling list, mode 0), the other one, and in modes
    // 10 and above the middle level at the first hour of each switch to
    // the occupied level. Which hours are occupied comes from the linked
    // schedule when one is set, else from the list's own values.
    void ExecuteLink(const QString& IdxSchedule);

private:
    // The on/off value of the linked schedule (or the list's own) for the
    // list's period, day type and hour.
    double OnOffValue(int Period, int DayType, int Hour) const;
};

class TOrvScheduleListSpaceHT : public TOrvScheduleListSpace
{
public:
    TOrvScheduleListSpaceHT();
};

class TOrvScheduleListSpaceCL : public TOrvScheduleListSpace
{
public:
    TOrvScheduleListSpaceCL();
};

class TOrvScheduleListSpaceEC : public TOrvScheduleListSpace
{
public:
    TOrvScheduleListSpaceEC();
};
