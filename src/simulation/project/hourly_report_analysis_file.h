#pragma once

#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"
#include "simulation/model/results_faces.h"

#include <vector>

class TOrvCustomBuilding;
class TOrvHourlyReports;

// The hourly-analysis file of a building: year, month, day, hour,
// electricity and outdoor temperature of every simulated hour, under the
// titles and with the separator that the building variables give, for the
// analysis tools that read it.
class TOrvHourlyReportAnalysisFile : public TOrvObject, public IOrvHourlyAnalysisFile
{
public:
    // The columns, in their order.
    static constexpr int ColumnCount = 6;

    explicit TOrvHourlyReportAnalysisFile(TOrvCustomBuilding* Building);

    TOrvCustomBuilding* Building() const { return FBuilding; }
    QString FileName() const override { return FFileName; }
    QChar Separator() const { return FSeparator; }
    const TStringList& Titles() const { return FTitles; }

    // Takes its name, separator and titles, finds its columns among the
    // building's hourly results and writes the file in the place of the
    // old one: nothing without titles or results; a column without a
    // result reads -1 on every line.
    void Execute() override;
    void Vlist(TOrvvarList& List) override;

private:
    TOrvHourlyReports* Reports() const;

    TOrvCustomBuilding* FBuilding;
    QString FFileName;
    QChar FSeparator;
    TStringList FTitles;
    std::vector<int> ItemIndx;
};
