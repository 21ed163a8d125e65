#pragma once

#include "framework/base/date_time.h"
#include "framework/model/orv_object.h"
#include "simulation/model/hourly_report_results.h"
#include "simulation/model/results_faces.h"
#include "simulation/project/hourly_reports_dates.h"
#include "simulation/project/hourly_reports_filter_stats.h"
#include "simulation/project/hourly_results_view.h"

#include <array>
#include <vector>

class TOrvCustomBuilding;
class TOrvProject;

// One request of hourly values from one engine section.
struct rHourlyReport
{
    // 0 LOADS, 1 SYSTEMS, 2 PLANT.
    int TypeOf = 0;
    // The item reported: a space, zone or system tag, another item or the
    // engine's meter name.
    QString VarType;
    // The variable numbers' magnitudes, comma-separated.
    QString VarList;
    int VarNb = 0;
    // The variable numbers with their signs.
    std::vector<int> VarNo;
    // Asked only when the building runs without a plant.
    bool CheckPlant = false;
    // The energy less one whose switched-off meter drops the request; -1
    // for none.
    int CheckMeter = 0;
};

// The hourly reports of one building: the requests its engine input carries
// and the result columns the engine gave back, with their billing-period and
// threshold statistics. Its files are named from the building's file name
// followed by "hr".
class TOrvHourlyReports : public TOrvObject, public IOrvHourlyReports, public IOrvHourlyResultsView
{
public:
    static constexpr int SectionCount = 3;

    TOrvHourlyReports(TOrvCustomBuilding* Building, const TOrvProject* Project);

    TOrvCustomBuilding* Building() const { return FBuilding; }
    QString Tag() const override { return Tag0(); }

    // Empties every result's values and design days, and their title lines
    // when asked.
    void ResetResults(bool ResetTitles);

    // A request line: kind letter, item and variable numbers, separated by
    // tabs. A line of an unknown kind, of a space or system tag the
    // building lacks, or of fewer than three fields adds nothing.
    void Add(const QString& Line) override;
    int TotalVar() const { return FTotalVar; }
    int GetnbVar(int Section) const { return FnbVar.at(static_cast<size_t>(Section)); }
    const std::vector<rHourlyReport>& Requests() const { return ListRep; }

    // The n-th request of a section: its index, -1 when none; its item (Kind
    // 0) or variable list (Kind 1); whether it is active with variables.
    int FindRequest(int Section, int n) const;
    QString GetItemVarInfo(int Section, int n, int Kind) const;
    bool GetItemHasValues(int Section, int n) const;
    // The active requests of a section, and of the three.
    int GetNbBlocks(int Section) const;
    bool GetHaveItems(int Section) const override;
    int GetTotalBlocks() const;

    // The first result whose title lines 0 to 3 are these, case ignored;
    // an empty text matches any line. -1 when none.
    int FindItem(const QString& Title0, const QString& Title1, const QString& Title2,
                 const QString& Title3) const;
    // Texts separated by "|", tried by groups of four, else of three, else
    // as one pair; the first group found wins.
    int FindItem(const QString& List) const;

    // Results: the columns, the hours read and the design days.
    int NbResults() const override { return static_cast<int>(Results.size()); }
    const rHourlyReportResults& Result(int i) const override { return Results.at(static_cast<size_t>(i)); }
    std::vector<rHourlyReportResults>& MutableResults() { return Results; }
    int NbValues() const { return FNbValues; }
    void SetNbValues(int Value) { FNbValues = Value; }
    bool HaveDesignDays() const { return FHaveDesignDays; }
    // The month 0 to 11 of each hour read.
    std::vector<int>& MonthOfHours() { return Months; }

    // The title lines of the engine's hourly output, as the building says.
    int NbTitles() const override;
    QString BuildingFileName() const override;
    TOrvBillingDates* BillingDates() const override;
    // Kind 0 the spreadsheet form (".xls"), 1 the plain form (".txt").
    QString GetResultsFilename(int Kind) const override;
    QString MonthlyStatsFilename() const;
    QString DesignDaysFilename() const;

    TOrvHourlyReportsDates& StatsDates() { return FStatsDates; }
    TOrvHourlyReportsFilterStats& FilterValues() { return FFilterValues; }
    // One billing-period object per energy on the project's dates.
    void AddDates() override;

    // "Hourly Reports", then one line of title lines per result, then an
    // empty line.
    void AddResultsInfo(TStringList& Lines) const override;

    // With results: both results files, the statistics and their file,
    // and the billing-period statistics and files.
    void Execute() override;
    // The results read back, their statistics and the billing-period
    // statistics; no file is written.
    void Load() override;
    // Title lines (line 0 begins "Date", the others "x"), then one line per
    // hour from the project's first billing date; the plain form writes
    // "." decimals, the spreadsheet form the user's.
    bool WriteResults(bool Plain) const;
    // The plain file, else the spreadsheet file, that holds the title lines;
    // a file of more hours or columns than any run gives is logged and
    // left unread.
    void LoadResults();
    // Minimum, maximum, average and sum of every result by month and for
    // the year; an extreme of a month without hours reads 0.
    void ExecuteStats();
    // The statistics file: title lines, the statistic names, then one line
    // per month and the year.
    bool WriteMonthlyStats() const;
    void Vlist(TOrvvarList& List) override;

private:
    int TitleLines() const;
    // One line per title line: First (else "x") and each result's title
    // followed by Padding tabs.
    void AddTitleLines(TStringList& Lines, const QString& First, int Padding) const;
    // Whether the request goes into the engine input: LOADS always,
    // SYSTEMS unless its plant check or its meter drops it, PLANT when the
    // building needs a plant.
    bool IsActive(const rHourlyReport& Request) const;

    TOrvCustomBuilding* FBuilding;
    const TOrvProject* FProject;
    int FTotalVar = 0;
    // Index into "HOURLY", "DAILY", "MONTHLY", "YEARLY".
    std::array<int, SectionCount> FFrequency{};
    std::array<int, SectionCount> FnbVar{};
    std::array<int, SectionCount> FnbPts{};
    TOrvHourlyReportsDates FStatsDates;
    TOrvHourlyReportsFilterStats FFilterValues;
    int FNbValues = 0;
    bool FHaveDesignDays = false;
    std::array<TDateTime, 2> FDDdate{};
    std::vector<rHourlyReport> ListRep;
    std::vector<rHourlyReportResults> Results;
    std::vector<int> Months;
};
