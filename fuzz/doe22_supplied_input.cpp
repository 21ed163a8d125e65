// DOE-2.2 input texts supplied whole: any text is edited into the run's
// input (second run commands, report blocks, report commands and hourly
// reports with their schedules commented out, meters read, the program's
// reports added before its end) or refused with the framework's error, and
// the edit never loses a line of the text.
#include "fuzz_support.h"

#include "doe2_building_bench.h"
#include "simulation/model/global_input_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TDoe2BuildingBench bench(TOrvCalculationType::ctDOE22);
    TOrvDoe2Building& building = *bench.Building;
    auto& calculation = dynamic_cast<TOrvCustomCalculation&>(*building.Calculation());
    calculation.SetBuilding(&building);
    static const bool library = [] {
        EngineInputFile().loadLib(TStringList());
        EngineInputFile().AddLib(
            TStringList(QStringList{"[==REPORT.0==]", "LOADS-REPORT SUMMARY = (LS-A) ..", "[==REPORT.2==]",
                                    "RB<#RSEC><#IDEX> = REPORT-BLOCK VARIABLE-TYPE = <#TYPE> ..", "[==REPORT.3==]",
                                    "<#HRSEC> = HOURLY-REPORT REPORT-BLOCK = (<#BLOCKS>) .."}),
            QStringLiteral("22."));
        return true;
    }();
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
