#pragma once

#include "framework/base/sim_types.h"
#include "framework/base/string_list.h"

#include <QString>

// What a report reader asks of the extractor that holds an engine's output:
// the engine, and the reports of its index. The extractors live above the
// model (simulation/project and the engines) and implement this.
class IOrvReportSource
{
public:
    virtual ~IOrvReportSource() = default;

    virtual TOrvCalculationType TypeOfCalc() const = 0;
    // Selects the report of an id, or of a whole "id=line" entry, and copies
    // its lines into Lines; false when there is no index or no such report.
    virtual bool SelectReport(const QString& Name, TStringList& Lines) = 0;
    // Lists the entries of an id (compared without regard to case) for
    // SelectListedReport; false when there is none.
    virtual bool ListReports(const QString& Name) = 0;
    // Selects entry No of the last listing, as SelectReport does.
    virtual bool SelectListedReport(int No, TStringList& Lines) = 0;
    virtual int ListedReportCount() const = 0;
    // Display name of the report selected last.
    virtual QString SelectedReportName() const = 0;
    // The line three lines above the first line of the report selected
    // last (where the engine notes what a report is); empty when none.
    virtual QString SelectedReportInfo() const = 0;
    // The whole output, line by line; empty without an index.
    virtual const TStringList& Listing() const = 0;
};
