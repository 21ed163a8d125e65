#pragma once

#include "simulation/project/simulation_report.h"

// The index of the engine's tabular report F + "table.tab": each
// "REPORT:" line opens the report it names.
class TOrvEplusSimulationReport : public TOrvCustomSimulationReport
{
public:
    explicit TOrvEplusSimulationReport(TOrvCustomExtractor* cExtractor);

    // Lists each report as "name=line" under the title "REPORT:", after an
    // "info=0" entry when the first report is not on the first line.
    // Defined when the file has more than one line.
    void Execute() override;
};
