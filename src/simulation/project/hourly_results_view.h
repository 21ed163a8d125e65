#pragma once

#include "simulation/model/hourly_report_results.h"

#include <QString>

class TOrvBillingDates;

// What the billing-period and threshold statistics read of a building's
// hourly reports: the result columns, their title lines, the building's
// file name and the project's billing dates.
class IOrvHourlyResultsView
{
public:
    virtual ~IOrvHourlyResultsView() = default;
    virtual int NbResults() const = 0;
    // Result i, 0 <= i < NbResults().
    virtual const rHourlyReportResults& Result(int i) const = 0;
    // The number of title lines of each result (at most TitleCount).
    virtual int NbTitles() const = 0;
    // The building's file name, that the reports' files are named from.
    virtual QString BuildingFileName() const = 0;
    // The project's billing dates; nullptr without a project.
    virtual TOrvBillingDates* BillingDates() const = 0;
};
