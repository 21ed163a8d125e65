// An EnergyPlus tabular report: any text is indexed into reports that lie
// within its lines, and the area, hours-not-met and equipment readers read
// it without fault, each name listed once with its values.
#include "eplus_fuzz_run.h"
#include "fuzz_support.h"

#include "simulation/engines/energyplus/eplus_report_tabular.h"
#include "simulation/project/simulation_report.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Kept across inputs, so the report index it holds still carries the previous input until it
    // is cleared below.
    static TEplusFuzzRun run;
    TEplusReportLines file;
    // Here file serves only as the bounds check; the index is filled from the separately decoded
    // lines.
    if (!EplusFuzzLines(data, size, file))
        return 0;
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    TOrvCustomSimulationReport& index = *run.Extractor->SimReport();
    index.Clear();
    index.slFile = lines;
    index.Execute();
    // One line alone defines nothing: a count of 0 or 1 must give false, 2 or more true.
    FUZZ_PROMISE(index.Defined() == (lines.Count() > 1));
    FUZZ_PROMISE(index.ReportsList.Count() == index.NamesList.Count());
    FUZZ_PROMISE(index.ReportsList.Count() <= lines.Count() + 1);

    // The three readers receive only the extractor, so they are made after Execute() has indexed
    // this input.
    const TOrvEplusAbupReport area(run.Extractor.get());
    FUZZ_PROMISE(!std::isnan(area.BuildingArea()));
    const TOrvEplusSysSumReport hours(run.Extractor.get());
    FUZZ_PROMISE(int(hours.HoursNotMet.size()) == hours.slNames.Count());
    for (const QString& name : hours.slNames.Lines())
        FUZZ_PROMISE(!std::isnan(hours.GetHoursNotMet(0, name) + hours.GetHoursNotMet(1, name)));
    const TOrvEplusEquipSumReport equipment(run.Extractor.get());
    const int names = equipment.slNames.Count();
    FUZZ_PROMISE(int(equipment.FlowValues.size()) == names && int(equipment.ReturnFlowValues.size()) == names &&
                 int(equipment.CoilValues.size()) == names);
    for (int i = 0; i < names; ++i) {
        // A name listed twice, say at 0 and 2, would be found at 0 when i is 2 and break the
        // promise.
        FUZZ_PROMISE(equipment.slNames.IndexOf(equipment.slNames[i]) == i);
        static_cast<void>(equipment.GetCoilValue(equipment.slNames[i], 1) + equipment.GetSupplyFlow(equipment.slNames[i]));
    }
    return 0;
}
