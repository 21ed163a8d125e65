/*
 * Fills the title list by which a DOE-2 listing is cut into reports, with all the known heads for
 * DOE-2.1 and fewer for DOE-2.2.
 */
#include "simulation/engines/doe2/doe2_simulation_report.h"

#include "simulation/engines/doe2/doe2_report_heads.h"

namespace
{

void SetUp(TOrvCustomSimulationReport& Report, int TitleCount)
{
    Report.SetOfsEnd(3);
    for (int title = 0; title < TitleCount; ++title) {
        Report.Title.Add(Doe2ReportHeads[static_cast<std::size_t>(title)].toString());
    }
}

}  // namespace

TOrvDoe2SimulationReport::TOrvDoe2SimulationReport(TOrvCustomExtractor* cExtractor)
    : TOrvCustomSimulationReport(cExtractor)
{
    SetUp(*this, static_cast<int>(Doe2ReportHeads.size()));
}

TOrvDoe22SimulationReport::TOrvDoe22SimulationReport(TOrvCustomExtractor* cExtractor)
    : TOrvCustomSimulationReport(cExtractor)
{
    // Heads are taken by position, so the report and hourly-report heads must stay the first two
    // of Doe2ReportHeads.
    SetUp(*this, 2);
}
