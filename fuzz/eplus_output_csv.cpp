// An EnergyPlus output-variable file: any text is read without fault, each
// hourly or monthly column has its title "name=[unit]", and the run's start
// and rows are what the file holds.
#include "eplus_fuzz_run.h"
#include "fuzz_support.h"

#include "simulation/engines/energyplus/eplus_report_results.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TEplusFuzzRun run;
    TEplusReportLines file;
    if (!EplusFuzzLines(data, size, file))
        return 0;
    const int lines = int(file.Lines.size());
    TOrvEplusResultsReport results(run.Extractor.get(), QString());
    results.Read(file);
    FUZZ_PROMISE(results.Defined() == (lines > 0));
    FUZZ_PROMISE(results.RowCount() == std::max(lines - 1, 0));
    FUZZ_PROMISE(int(results.ColIndex.size()) == results.slTitle.Count());
    FUZZ_PROMISE(int(results.ColIndexM.size()) == results.slTitleM.Count());
    for (const TStringList* titles : {&results.slTitle, &results.slTitleM})
        for (const QString& title : titles->Lines())
            FUZZ_PROMISE(title.contains(u'=') && title.endsWith(u']'));
    for (int row = 0; row < results.RowCount(); ++row)
        static_cast<void>(results.Row(row).size());
    results.ReleaseRows();
    FUZZ_PROMISE(results.RowCount() == 0);
    return 0;
}
