#pragma once

#include "simulation/project/hourly_reports.h"

#include <QStringList>

#include <vector>

// Appends a result of those title lines and hourly values to the reports.
inline rHourlyReportResults& AddHourlyResult(TOrvHourlyReports& Reports, const QStringList& Titles,
                                             std::vector<double> Values)
{
    rHourlyReportResults& result = Reports.MutableResults().emplace_back();
    for (int t = 0; t < Titles.size(); ++t)
        result.title.at(size_t(t)) = Titles[t];
    result.nbValues = int(Values.size());
    result.values = std::move(Values);
    return result;
}
