#pragma once

#include "simulation/project/custom_extractor.h"

#include <memory>

class TOrvEplusAbupReport;
class TOrvEplusEquipSumReport;
class TOrvEplusExEioReport;
class TOrvEplusMeterReport;
class TOrvEplusResultsReport;
class TOrvEplusSysSumReport;

// The reader of an EnergyPlus building's report files after a pass: its
// mode chooses the files read (0 the initialization output after the
// sizing pass; 1 everything after the final pass; 2 the meters and the
// tabular report). Each reader is kept until the next extraction; its
// accessor answers it only when it could be read.
class TOrvEplusExtractor : public TOrvCustomExtractor
{
public:
    explicit TOrvEplusExtractor(TOrvCustomBuilding* Building);
    ~TOrvEplusExtractor() override;

    void Execute() override;
    void FreeReports() override;

    // Indexes the tabular report FileName, kept as the output file; false
    // when it is missing or too large.
    bool ExtractFile(const QString& FileName);

    const TOrvEplusMeterReport* Meter() const;
    const TOrvEplusResultsReport* Res() const;
    const TOrvEplusResultsReport* ResM() const;
    const TOrvEplusAbupReport* Abup() const;
    const TOrvEplusSysSumReport* SysSum() const;
    const TOrvEplusExEioReport* Eio() const;
    const TOrvEplusEquipSumReport* EquSum() const;
    // The output-variable readers, to free their rows once taken.
    TOrvEplusResultsReport* MutableRes() const { return FRes.get(); }
    TOrvEplusResultsReport* MutableResM() const { return FResM.get(); }

private:
    std::unique_ptr<TOrvEplusMeterReport> FMeter;
    std::unique_ptr<TOrvEplusResultsReport> FRes;
    std::unique_ptr<TOrvEplusResultsReport> FResM;
    std::unique_ptr<TOrvEplusAbupReport> FAbup;
    std::unique_ptr<TOrvEplusSysSumReport> FSysSum;
    std::unique_ptr<TOrvEplusExEioReport> FEio;
    std::unique_ptr<TOrvEplusEquipSumReport> FEquSum;
};
