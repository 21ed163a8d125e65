#pragma once

#include "simulation/model/custom_report.h"
#include "simulation/model/hourly_report_results.h"

#include <array>
#include <vector>

// The heads of a DOE run's hourly reports, one section each: "HR0" the
// loads, "HR1" the systems, "HR2" the plant. Every column after the first
// becomes one hourly result with its title lines, its variable's index
// and its units; the hourly values come later, from the engine's data
// files, into these results.
class TOrvDOE2rapportHR : public TOrvCustomReport
{
public:
    static constexpr int SectionCount = 3;
    // As many results as the hourly data files can hold, all sections
    // together.
    static constexpr int MaxResults = 999;

    explicit TOrvDOE2rapportHR(IOrvReportSource* cExtractor) : TOrvCustomReport(cExtractor, QStringLiteral("HR"))
    {
    }

    // Reads the listed reports of the three sections; defined when one of
    // them lists some.
    void Read();

    bool HasResults(int Section) const { return GetNbResults(Section) > 0; }
    int GetNbResults(int Section) const;
    // Fresh results are added (or the last ones dropped) to make N, at
    // most MaxResults.
    void SetNbResults(int Section, int N);
    // The results of a section (apart from the base's Values, which holds
    // the items of the monthly reports); none outside 0 to 2.
    const std::vector<rHourlyReportResults>& SectionValues(int Section) const;
    std::vector<rHourlyReportResults>& SectionValues(int Section);
    // The greatest number of title lines of a result.
    int NbTitles() const { return FNbTitles; }

private:
    void ReadHeads(std::vector<rHourlyReportResults>& Results, int Room);
    void FinishTitles();

    int FNbTitles = 0;
    std::array<std::vector<rHourlyReportResults>, SectionCount> FValues;
};
