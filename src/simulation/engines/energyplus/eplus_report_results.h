#pragma once

#include "simulation/engines/energyplus/eplus_report_file.h"

#include <vector>

// The output variables of F + ".csv" or of the meters F + "Meter.csv": the
// hourly columns and the monthly ones by title ("name=[unit]"), and the
// data rows as they stand until the building has taken their values.
class TOrvEplusResultsReport : public TOrvEplusExtractReport
{
public:
    // The file F + Suffix + ".csv".
    TOrvEplusResultsReport(TOrvEplusExtractor* Extractor, const QString& Suffix);

    // Takes the file's lines: the first is the header.
    void Read(TEplusReportLines& File);
    // The data rows, without the header.
    int RowCount() const { return FFile.Lines.empty() ? 0 : int(FFile.Lines.size()) - 1; }
    std::string_view Row(int i) const { return FFile.Lines[size_t(i) + 1]; }
    // Frees the rows once their values are taken.
    void ReleaseRows() { FFile = TEplusReportLines(); }

    int BeginMonthNo() const { return FBeginMonthNo; }
    int BeginDay() const { return FBeginDay; }

    QString Title;
    TStringList slTitle;
    TStringList slTitleM;
    std::vector<int> ColIndex;
    std::vector<int> ColIndexM;

private:
    int FBeginMonthNo = 0;
    int FBeginDay = 0;
    TEplusReportLines FFile;
};
