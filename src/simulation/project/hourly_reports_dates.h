#pragma once

#include "framework/base/date_time.h"
#include "framework/base/sim_types.h"
#include "framework/model/orv_object_list_of.h"
#include "simulation/project/hourly_stat.h"

#include <QString>

#include <vector>

class IOrvHourlyResultsView;
class TOrvBillingDate;
class TOrvHourlyReportsDates;

// The statistics of a building's hourly results over the billing periods of
// one energy, so that simulated consumption and demand can be set beside the
// bills. Period p runs from the day after billing date p (the first period
// from the first date itself) to the end of the day of date p + 1; hour 0
// of the results is the start of the project's first billing date.
class TOrvHourlyReportsDate : public TOrvObjectOfList
{
public:
    TOrvHourlyReportsDate(TOrvEnergyType Energy, TOrvBillingDate* BillingDate, TOrvHourlyReportsDates* Owner);

    TOrvEnergyType TypeOf() const { return FTypeOf; }
    TOrvBillingDate* BillingDate() const { return FBillingDate; }
    // The billing date has a period.
    bool GetEnabled() const override;
    bool GetHaveDates() const { return GetEnabled(); }
    // The number of periods.
    int GetNbDates() const;
    // The first (End false) or last hour of period p; -1 for no such
    // period.
    int GetPeriodHour(int p, bool End) const;
    int GetPeriodHours(int p) const;
    // From the start of the first period to the end of the last; 0 without
    // periods.
    int GetTotalHours() const;
    // The first day (End false) or last day of period p; -1 for no such
    // period.
    TDateTime GetPeriodDate(int p, bool End) const;
    // "<building file name>hr" + the energy's code + ".xls".
    QString GetFileName() const;

    int NbValr() const { return static_cast<int>(FIdxValr.size()); }
    // The position of a result among those covered; -1 when not covered.
    int FindNoValr(int ResultIndex) const;
    // Result r over period p (r a position among the covered results); a
    // period past the simulated hours holds no hour.
    const rHourlyStat& Value(int p, int r) const { return FValues.at(p).at(r); }
    const rHourlyStat& Total(int r) const { return FTotal.at(r); }

    // The statistics of every result over every period and over all of
    // them; nothing when there is no period or no result.
    void Execute();
    // The tab-separated period file, its numbers in the user's format;
    // false when there is nothing to write or it could not be written.
    bool WritePeriodFile() const;

private:
    const IOrvHourlyResultsView* Reports() const;
    // The hour of billing date k, counted from the project's first one.
    int DateHour(int k) const;
    static void AddStatLine(QString& Line, const rHourlyStat& Stat);

    TOrvEnergyType FTypeOf;
    TOrvHourlyReportsDates* FDates;
    TOrvBillingDate* FBillingDate;
    std::vector<std::vector<rHourlyStat>> FValues;
    std::vector<rHourlyStat> FTotal;
    std::vector<int> FIdxValr;
};

// The billing-period statistics of a building's hourly results: one object
// per energy that the project has billing dates of.
class TOrvHourlyReportsDates : public TOrvObjectListOf<TOrvHourlyReportsDate>
{
public:
    explicit TOrvHourlyReportsDates(const IOrvHourlyResultsView* Reports);

    const IOrvHourlyResultsView* Reports() const { return FReports; }
    // One period object per energy 1 to 4 on the project's billing dates
    // of that energy, in place of those there were.
    void AddDates();
    // The first period object of that energy; nullptr when none.
    TOrvHourlyReportsDate* FindDate(TOrvEnergyType Energy) const;
    // The period file of every object with periods; false when one could
    // not be written.
    bool WritePeriodFiles() const;

private:
    const IOrvHourlyResultsView* FReports;
};
