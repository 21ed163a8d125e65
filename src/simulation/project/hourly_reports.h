#pragma once

#include "framework/base/date_time.h"
#include "framework/model/orv_object.h"
#include "simulation/model/hourly_report_results.h"
#include "simulation/model/results_faces.h"
#include "simulation/project/hourly_reports_dates.h"
#include "simulation/project/hourly_reports_filter_stats.h"
#include "simulation/project/hourly_results_view.h"

#include <QSet>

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
    // The request is active and has variables.
    bool HasValues(const rHourlyReport& Request) const;
    // The active requests of a section, and of the three.
    int GetNbBlocks(int Section) const;
    bool GetHaveItems(int Section) const override;
    int GetTotalBlocks() const;
    // Per section: the report frequency (an index into "HOURLY", "DAILY",
    // "MONTHLY", "YEARLY") and the points the engine reports.
    int GetFrequency(int Section) const { return FFrequency.at(static_cast<size_t>(Section)); }
    int GetnbPts(int Section) const { return FnbPts.at(static_cast<size_t>(Section)); }
    void SetnbPts(int Section, int Value) { FnbPts.at(static_cast<size_t>(Section)) = Value; }

    // The first result whose title lines 0 to 3 are these, case ignored;
    // an empty text matches any line. -1 when none.
    int FindItem(const QString& Title0, const QString& Title1, const QString& Title2,
                 const QString& Title3) const;
    // Texts separated by "|", tried by groups of four, else of three, else
    // as one pair; the first group found wins.
    int FindItem(const QString& List) const;

    // Converts result Index with a conversion code (hourly values, design
    // days and statistics; each month's sum as a sum over its hours) and
    // writes "[Unit]" into its unit title line. StatsOnly converts the
    // statistics alone and leaves the titles.
    void ConvertValues(int Index, int Code, bool StatsOnly, const QString& Unit);

    // Statistic 0 to 3 (minimum, maximum, average, sum) of the end use's
    // result in month 0 to 11 (12 the year); -1 without that result.
    double GetMonthlyStat(TOrvUsageID Usage, int Month, int Stat) const;
    // Kind 0 the total's peak, 1 its sum, 2 the outdoor temperature's
    // average.
    double GetMonthlyElectric(int Month, int Kind) const;
    // The same over billing period p of an energy; -1 without that
    // energy's periods, that period or that result.
    double GetPeriodStat(TOrvEnergyType Energy, TOrvUsageID Usage, int Stat, int Period) const;
    double GetPeriodElectric(TOrvEnergyType Energy, int Period, int Kind) const;

    // Results: the columns, the hours read and the design days.
    int NbResults() const override { return static_cast<int>(Results.size()); }
    const rHourlyReportResults& Result(int i) const override { return Results.at(static_cast<size_t>(i)); }
    std::vector<rHourlyReportResults>& MutableResults() { return Results; }
    int NbValues() const { return FNbValues; }
    void SetNbValues(int Value) { FNbValues = Value; }
    bool HaveDesignDays() const { return FHaveDesignDays; }
    void SetHaveDesignDays(bool Value) { FHaveDesignDays = Value; }
    // The dates of the winter (0) and summer (1) design days; 0 unset.
    TDateTime GetDDdate(int i) const { return FDDdate.at(static_cast<size_t>(i)); }
    void SetDDdate(int i, TDateTime Value) { FDDdate.at(static_cast<size_t>(i)) = Value; }
    // The days of the longest result.
    int NbOfDays() const;
    // Some billing-period object has dates.
    bool HaveDates() const;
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
    // The result of an end use, of an hourly item; -1 when none.
    int FindUsage(TOrvUsageID Usage) const;
    int FindHourlyItem(int Item) const;
    // The statistic of result Index in month Month or over period Period of
    // an energy.
    double MonthStat(int Index, int Month, int Stat) const;
    double PeriodStat(TOrvEnergyType Energy, int Index, int Stat, int Period) const;
    void VlistValues(TOrvvarList& List) const;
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
    // Section, item and variable number of every variable asked.
    QSet<QString> FListedVariables;
    std::vector<rHourlyReportResults> Results;
    std::vector<int> Months;
};
