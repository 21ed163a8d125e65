#pragma once

#include "simulation/project/simulation_report.h"

// The report index of a DOE-2.1 listing: reports, hourly reports, message
// lists and the engine's internal and function errors open at their heads;
// three lines before the next head end a report.
class TOrvDoe2SimulationReport : public TOrvCustomSimulationReport
{
public:
    explicit TOrvDoe2SimulationReport(TOrvCustomExtractor* cExtractor);
};

// The report index of a DOE-2.2 listing, whose messages are a report of
// their own: only reports and hourly reports open at their heads.
class TOrvDoe22SimulationReport : public TOrvCustomSimulationReport
{
public:
    explicit TOrvDoe22SimulationReport(TOrvCustomExtractor* cExtractor);
};
