#pragma once

#include "framework/model/orv_object_list_of.h"
#include "simulation/project/hourly_stat.h"

class IOrvHourlyResultsView;
class TOrvHourlyReportsFilterStats;

enum class TOrvHourlyReportsFilterKind
{
    hrfsBelow = 1,
    HrfsAbove = 2,
};

// The hours of one hourly result below, or at and above, a threshold.
class TOrvHourlyReportsFilterStat : public TOrvObjectOfList
{
public:
    TOrvHourlyReportsFilterStat(TOrvHourlyReportsFilterKind Kind, TOrvHourlyReportsFilterStats* Owner);

    TOrvHourlyReportsFilterKind TypeOf() const { return FTypeOf; }
    const rHourlyStat& Values() const { return FValues; }
    double NbHours() const { return FValues.Hours; }
    // Its hours among all the result's hours, in percent; 0 without a
    // result or without hours.
    double NbHoursPourCent() const;
    // Its sum against the result's yearly sum, in percent; 0 without a
    // result or when that sum is 0.
    double SumPourCent() const;

    void Reset() { FValues = rHourlyStat(); }
    void Add(double Value) { FValues.Add(Value); }
    void EndRun() { FValues.EndRun(); }

private:
    TOrvHourlyReportsFilterKind FTypeOf;
    TOrvHourlyReportsFilterStats* FFilterStats;
    rHourlyStat FValues;
};

// An hourly result split at a threshold placed FilterValue percent of the
// way from its yearly minimum to its yearly maximum.
class TOrvHourlyReportsFilterStats : public TOrvObjectListOf<TOrvHourlyReportsFilterStat>
{
public:
    explicit TOrvHourlyReportsFilterStats(const IOrvHourlyResultsView* Reports);

    const IOrvHourlyResultsView* Reports() const { return FHourlyReports; }
    double FilterValue() const { return FFilterValue; }
    // The result split; -1 for none.
    int NoPoint() const { return FNoPoint; }
    TOrvHourlyReportsFilterStat* Below() const { return GetItem(0); }
    TOrvHourlyReportsFilterStat* Above() const { return GetItem(1); }

    // Splits result NoPoint's hours: below the threshold, or at and above
    // it. A result index outside the results leaves both empty.
    void Execute(int NoPoint, double FilterValue);

private:
    const IOrvHourlyResultsView* FHourlyReports;
    double FFilterValue = 50;
    int FNoPoint = -1;
};
