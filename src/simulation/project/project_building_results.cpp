/*
 * Makes the objects that serve a building's results and hands them out as interfaces, so callers
 * need not know the concrete classes. Each call returns a new object that the caller owns; the
 * hourly reports and the estimated demand also receive this project, the other two only the
 * building.
 */
#include "simulation/project/estimated_demand.h"
#include "simulation/project/hourly_report_analysis_file.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/influence_results.h"
#include "simulation/project/sim_project.h"

std::unique_ptr<IOrvHourlyReports> TOrvProject::NewHourlyReports(TOrvCustomBuilding* Building) const
{
    return std::make_unique<TOrvHourlyReports>(Building, this);
}

std::unique_ptr<IOrvEstimatedDemand> TOrvProject::NewEstimatedDemand(TOrvCustomBuilding* Building) const
{
    return std::make_unique<TOrvEstimatedDemand>(Building, this);
}

std::unique_ptr<IOrvHourlyAnalysisFile> TOrvProject::NewHourlyAnalysisFile(TOrvCustomBuilding* Building) const
{
    return std::make_unique<TOrvHourlyReportAnalysisFile>(Building);
}

std::unique_ptr<IOrvInfluenceResults> TOrvProject::NewInfluenceResults(TOrvCustomBuilding* Building) const
{
    return std::make_unique<TOrvInfluenceResults>(Building);
}
