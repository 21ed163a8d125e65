// DOE-2.1 input texts supplied whole: any text is edited into the run's
// input (run commands, report blocks, report commands and schedules taken
// out, each section's report block and requests added) or refused with the
// framework's error, and the edit never loses a line of the text.
#include "fuzz_support.h"

#include "doe2_building_bench.h"
#include "simulation/model/global_input_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TDoe2BuildingBench bench;
    TOrvDoe2Building& building = *bench.Building;
    auto& calculation = dynamic_cast<TOrvCustomCalculation&>(*building.Calculation());
    calculation.SetBuilding(&building);
    static const bool library = (EngineInputFile().loadLib(TStringList(QStringList{
                                     "[==REPORT.0==]", "$ <#SECTION> <#RFRQ>", "[==REPORT.2==]",
                                     "RB<#RSEC><#IDEX> = REPORT-BLOCK VARIABLE-TYPE = <#TYPE> ..",
                                     "[==REPORT.3==]", "<#HRSEC> = HOURLY-REPORT REPORT-BLOCK = (<#BLOCKS>) .."})),
                                 true);
    Q_UNUSED(library);
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    const int supplied = lines.Count();
    bench.Project->slInputFile() = lines;
    fuzz::Refusable([&] {
        calculation.PrepareInput();
        // Lines are commented out or added, never dropped.
        FUZZ_PROMISE(EngineInputFile().ListInput.Count() >= supplied);
    });
    return 0;
}
