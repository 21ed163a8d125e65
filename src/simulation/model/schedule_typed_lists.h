#pragma once

#include "simulation/model/schedule_list.h"

class TOrvHvacCustomSystem;

// The schedule lists of a system and of its spaces, each with its type,
// combination mode, decimals and lines a day, and how each obtains its
// schedule from its owner when the engine input is written.

// The ventilation (fan) schedule of a system; its hours are trimmed one at
// each end when stripped.
class TOrvScheduleListVN : public TOrvscheduleList
{
public:
    explicit TOrvScheduleListVN(TOrvHvacCustomSystem* System = nullptr);
    // Hours stripped under centralized control; a CO2 sensor of the
    // outside air makes the schedules combine even when one is named.
    void Execute() override;
};

// The outside-air availability of a system, linked to its ventilation list.
class TOrvScheduleListOA : public TOrvscheduleList
{
public:
    TOrvScheduleListOA(const QString& cID, TOrvscheduleList* Ventilation,
                       TOrvHvacCustomSystem* System = nullptr);
    // A pool's outside-air unit flags the days its first space needs outside
    // air at all. Under the programme's own rules a CO2 sensor turns the
    // occupancy of the served spaces into outside-air fractions over the
    // ventilation's periods; other rules strip the hours for centralized
    // control and a sensor.
    void Execute() override;
    double ExhaustToSupplyRatio() const override;

private:
    void ExecutePoolUnit();
    void ExecuteCO2Fractions();
    // The schedule tags of a type, one per space the system serves, in the
    // order of its spaces, so that each stands at its space's index.
    QStringList ServedSpaceTags(TOrvScheduleType Type) const;
    QString FirstSpaceTag() const;
};

// The dehumidification need of a pool system: 1 where the availability is
// not above -999, else 0.
class TOrvScheduleListDA : public TOrvscheduleList
{
public:
    explicit TOrvScheduleListDA(TOrvHvacCustomSystem* System = nullptr);
    // Only a system with a pool's outside-air unit writes it.
    void Execute() override;
};

// The schedule of a type that a building space names.
class TOrvScheduleListSpace : public TOrvscheduleList
{
public:
    TOrvScheduleListSpace(TOrvCustomBuildingSpace* Space, int cMode, const QString& cID);

    // The number of the space's system, two digits; "00" without a system.
    QString GetTagSys() const override;
    // The space names a schedule of the list's type that the library lacks.
    bool GetIsCustom() const override;
    // The space's schedule tag of the list's type; empty without a space.
    QString SpaceTag() const;

    // The spaces of a system that supplies others indirectly link their
    // set points to its hours and write them as the system's schedule,
    // once per input; other spaces' custom schedules go to the calculation
    // and library ones are used as they stand.
    void Execute() override;
    using TOrvscheduleList::LoadSch;
    // The space's schedule of the list's type.
    void LoadSch();

    // Loads the schedule of the tag and rewrites its days as set-point
    // levels: the occupied level (the maximum for a heating list, mode 11;
    // the minimum for a cooling list, mode 0), the other one, and in modes
    // 10 and above the middle level at the first hour of each switch to
    // the occupied level. Which hours are occupied comes from the linked
    // schedule when one is set, else from the list's own values.
    void ExecuteLink(const QString& IdxSchedule);

protected:
    TOrvHvacCustomSystem* System() const;
    bool OnIndirectSupplier() const;

private:
    // The on/off value of the linked schedule (or the list's own) for the
    // list's period, day type and hour.
    double OnOffValue(int Period, int DayType, int Hour) const;
};

// The heating set point of a space: the library's, or derived for SCR
// regulators, a radiant floor or the lack of a night setback.
class TOrvScheduleListSpaceHT : public TOrvScheduleListSpace
{
public:
    explicit TOrvScheduleListSpaceHT(TOrvCustomBuildingSpace* Space = nullptr);

    // A multizone make-up air system uses the library's schedule as it
    // stands. The space of a system supplying others indirectly derives its
    // set points from the system's hours; any other space whose schedule is
    // custom or that has none of those features saves it as it is, else
    // derives it: one constant level without night setback (the largest of
    // the days' minimums, not below 0), lowered by 1 degree for SCR
    // regulators and 2 for a radiant floor (2 for both), written as a
    // combined schedule.
    void Execute() override;

private:
    void KeepOneLevel();
    void LowerBy(double Degrees);
};

class TOrvScheduleListSpaceCL : public TOrvScheduleListSpace
{
public:
    explicit TOrvScheduleListSpaceCL(TOrvCustomBuildingSpace* Space = nullptr);
    // The space's schedule, then whether its system runs the cooling
    // function for it.
    void Execute() override;
    // The space's system must run a cooling function for it: it has a
    // system that neither cools nor keeps counters clear of fog, and its
    // schedule is none of those that need none.
    bool NeedFunction() const;
    using TOrvscheduleList::Vlist;
    void Vlist(TOrvvarList& sl) override;
};

class TOrvScheduleListSpaceEC : public TOrvScheduleListSpace
{
public:
    explicit TOrvScheduleListSpaceEC(TOrvCustomBuildingSpace* Space = nullptr);
};
