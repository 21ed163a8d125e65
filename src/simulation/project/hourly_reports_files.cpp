// The hourly reports' results files and their statistics by month.
#include "framework/base/date_text.h"
#include "framework/base/diagnostics.h"
#include "framework/base/format_settings.h"
#include "framework/base/month_lookup.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_types.h"
#include "framework/base/string_list.h"
#include "simulation/project/billing_dates.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/sim_project.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kMonths = 12;
// The year's column comes right after the twelve months, so loops up to and including kYear cover
// both.
constexpr int kYear = rHourlyReportResults::YearColumn;
constexpr int kStats = rHourlyReportResults::StatCount;
// Far above a year of hours and the columns an engine reports: a larger
// file is no results file.
constexpr qsizetype kMaxHours = 100000;
constexpr qsizetype kMaxColumns = 1000;

QString Number(double Value, const TFormatSettings& Settings)
{
    return FloatToStrF(Value, TFloatFormat::ffGeneral, 10, 0, Settings);
}

// WriteResults and LoadResults both choose their settings here, so each form is read back with the
// decimal sign and date format chosen for writing it.
const TFormatSettings& SettingsOf(bool Plain)
{
    return Plain ? gFileFormatSettings : gUserFormatSettings;
}

// Text that is empty, not a number or not finite becomes -1, the same mark WriteResults puts where
// a result has no value for an hour.
double ValueOf(const QString& Text, const TFormatSettings& Settings)
{
    double value = 0;
    return TryStrToFloat(Text.trimmed(), value, Settings) && std::isfinite(value) ? value : -1;
}

}  // namespace

// Statistics must be computed before the files that print them: ExecuteStats before
// WriteMonthlyStats, and each period object's Execute before WritePeriodFiles. The period objects
// are not created here, so AddDates must have run earlier. A file that cannot be written does not
// stop the steps after it.
void TOrvHourlyReports::Execute()
{
    if (Results.empty())
        return;
    WriteResults(false);
    WriteResults(true);
    ExecuteStats();
    WriteMonthlyStats();
    for (TOrvHourlyReportsDate* date : FStatsDates)
        if (date->GetEnabled())
            date->Execute();
    FStatsDates.WritePeriodFiles();
}

// LoadResults sets the columns, the hour count and the months that ExecuteStats reads. AddDates
// replaces the period objects, so their Execute has to follow it.
void TOrvHourlyReports::Load()
{
    LoadResults();
    ExecuteStats();
    FStatsDates.AddDates();
    for (TOrvHourlyReportsDate* date : FStatsDates)
        if (date->GetEnabled())
            date->Execute();
}

// Keeps the line number within a result's title array, whatever count the building gives.
int TOrvHourlyReports::TitleLines() const
{
    return std::clamp(NbTitles(), 0, rHourlyReportResults::TitleCount);
}

// Padding is the number of columns a result fills below its title: 1 in the results files, kStats
// in the monthly statistics. Each line therefore ends in a tab, which LoadResults allows for when
// it counts columns.
void TOrvHourlyReports::AddTitleLines(TStringList& Lines, const QString& First, int Padding) const
{
    for (int t = 0; t < TitleLines(); ++t) {
        QString line = (t == 0 ? First : QStringLiteral("x")) + u'\t';
        for (const rHourlyReportResults& result : Results)
            line += result.title.at(size_t(t)) + QString(Padding, u'\t');
        Lines.Add(line);
    }
}

bool TOrvHourlyReports::WriteResults(bool Plain) const
{
    const TFormatSettings& settings = SettingsOf(Plain);
    // Hour 0 falls on the same date from which the billing periods count their hours.
    const TDateTime first = FProject ? FProject->BillingDates().GetFirstDate() : 0;
    TStringList lines;
    AddTitleLines(lines, QStringLiteral("Date"), 1);
    for (int i = 0; i < FNbValues; ++i) {
        // The division must be by 24.0: hour 36 gives first + 1.5, noon of the second day, where
        // whole-number division would give all hours of a day the same date.
        QString line = DateTimeToTextWith(settings, first + i / 24.0) + u'\t';
        for (const rHourlyReportResults& result : Results) {
            // A result shorter than the others gets -1 for its absent hours, so every line has the
            // same number of columns.
            const bool held = i < result.nbValues && size_t(i) < result.values.size();
            line += Number(held ? result.values[size_t(i)] : -1, settings) + u'\t';
        }
        lines.Add(line);
    }
    return lines.SaveToFile(GetResultsFilename(Plain ? 1 : 0));
}

void TOrvHourlyReports::LoadResults()
{
    const int titles = TitleLines();
    // The plain form comes first since its number format does not follow the user's settings. The
    // first usable file ends the search; if neither is usable, the results in memory stay as they
    // were.
    for (const bool plain : {true, false}) {
        const QString fileName = GetResultsFilename(plain ? 1 : 0);
        TStringList lines;
        if (!QFileInfo(fileName).isFile() || !lines.LoadFromFile(fileName) || lines.Count() < titles ||
            titles == 0)
            continue;
        // "Date", "A" and "B", each followed by a tab, split into four fields, the last one empty.
        // Dropping that one leaves three fields, hence two columns. Only one is dropped, so a last
        // result with an empty title still counts.
        QStringList head = lines[0].split(u'\t');
        if (!head.isEmpty() && head.back().isEmpty())
            head.removeLast();
        const qsizetype hours = lines.Count() - titles;
        const qsizetype columns = std::max<qsizetype>(head.size() - 1, 0);
        // Tested before anything is allocated or replaced. This returns instead of going on, so
        // the other form is not tried after an oversized file.
        if (hours > kMaxHours || columns > kMaxColumns) {
            qCWarning(lcOrvSimulation).noquote()
                << QStringLiteral("Fichier de résultats horaires trop volumineux : %1").arg(fileName);
            return;
        }
        const TFormatSettings& settings = SettingsOf(plain);
        Results.assign(size_t(columns), rHourlyReportResults());
        // Must come before the values are filled, since it empties them.
        ResetResults(false);
        FNbValues = int(hours);
        Months.assign(size_t(hours), 0);
        for (int t = 0; t < titles; ++t) {
            const QStringList fields = lines[t].split(u'\t');
            // Field 0 is the date column, so field k belongs to result k - 1. A line with too few
            // fields leaves the remaining titles empty.
            for (qsizetype k = 1; k <= columns && k < fields.size(); ++k)
                Results[size_t(k - 1)].title.at(size_t(t)) = fields[k];
        }
        for (size_t r = 0; r < Results.size(); ++r) {
            Results[r].index = int(r);
            Results[r].nbValues = FNbValues;
            // Hours start at -1, which remains wherever a line below has fewer fields than the
            // head.
            Results[r].values.assign(size_t(hours), -1);
        }
        for (qsizetype j = 0; j < hours; ++j) {
            const QStringList fields = lines[titles + j].split(u'\t');
            // The month is read from the date text rather than worked out from the line number, so
            // the results may start in any month. ExecuteStats skips an hour whose index is
            // outside 0 to 11.
            Months[size_t(j)] = MonthIndexOfDateText(fields[0], settings);
            for (qsizetype k = 1; k <= columns && k < fields.size(); ++k)
                Results[size_t(k - 1)].values[size_t(j)] = ValueOf(fields[k], settings);
        }
        return;
    }
}

void TOrvHourlyReports::ExecuteStats()
{
    if (Results.empty())
        return;
    for (rHourlyReportResults& result : Results)
        for (int m = 0; m <= kYear; ++m) {
            // The extremes start at marks that the first real value replaces; they also identify,
            // at the end, the months that received none.
            result.vStats[rHourlyReportResults::StatMin][size_t(m)] = rHourlyStat::NoMinimum;
            result.vStats[rHourlyReportResults::StatMax][size_t(m)] = rHourlyStat::NoMaximum;
            result.vStats[rHourlyReportResults::StatAverage][size_t(m)] = 0;
            result.vStats[rHourlyReportResults::StatSum][size_t(m)] = 0;
        }
    std::array<int, kMonths> hours{};
    int allHours = 0;
    // Months must run in step with the hours; an hour past its end has no known month and is left
    // out of the statistics.
    for (int i = 0; i < FNbValues && size_t(i) < Months.size(); ++i) {
        const int m = Months[size_t(i)];
        // An hour whose date names no month counts in none.
        if (m < 0 || m >= kMonths)
            continue;
        ++hours.at(size_t(m));
        ++allHours;
        for (rHourlyReportResults& result : Results) {
            if (i >= result.nbValues || size_t(i) >= result.values.size())
                continue;
            const double value = result.values[size_t(i)];
            auto& min = result.vStats[rHourlyReportResults::StatMin][size_t(m)];
            auto& max = result.vStats[rHourlyReportResults::StatMax][size_t(m)];
            min = std::min(min, value);
            max = std::max(max, value);
            result.vStats[rHourlyReportResults::StatSum][size_t(m)] += value;
        }
    }
    for (rHourlyReportResults& result : Results) {
        auto& stats = result.vStats;
        for (int m = 0; m < kMonths; ++m) {
            if (hours.at(size_t(m)) > 0)
                stats[rHourlyReportResults::StatAverage][size_t(m)] =
                    stats[rHourlyReportResults::StatSum][size_t(m)] / hours.at(size_t(m));
            // The year is built from the monthly figures, and a month without hours cannot win
            // either extreme because it still holds the starting marks.
            stats[rHourlyReportResults::StatSum][kYear] += stats[rHourlyReportResults::StatSum][size_t(m)];
            stats[rHourlyReportResults::StatMin][kYear] = std::min(
                stats[rHourlyReportResults::StatMin][kYear], stats[rHourlyReportResults::StatMin][size_t(m)]);
            stats[rHourlyReportResults::StatMax][kYear] = std::max(
                stats[rHourlyReportResults::StatMax][kYear], stats[rHourlyReportResults::StatMax][size_t(m)]);
        }
        // The year's average weighs each hour equally. With hours of 3 and 5 in one month and a
        // single 10 in another, the monthly averages are 4 and 10, but the year gives 18 / 3 = 6,
        // not 7.
        if (allHours > 0)
            stats[rHourlyReportResults::StatAverage][kYear] =
                stats[rHourlyReportResults::StatSum][kYear] / allHours;
        // This has to wait until the year's extremes are merged. Set to 0 any earlier, an empty
        // month would become the year's minimum for a result whose values are all positive. The
        // absolute value lets one test serve both extremes.
        for (int s : {rHourlyReportResults::StatMin, rHourlyReportResults::StatMax})
            for (double& value : stats[size_t(s)])
                if (std::fabs(value) >= rHourlyStat::NoMinimum)
                    value = 0;
    }
}

// Prints what ExecuteStats left in vStats, so that must run first.
bool TOrvHourlyReports::WriteMonthlyStats() const
{
    const TFormatSettings& settings = gUserFormatSettings;
    TStringList lines;
    AddTitleLines(lines, QStringLiteral("Mois"), kStats);
    // The leading tab skips the month column, so that the names stand over their figures.
    QString names = QStringLiteral("\t");
    for (size_t r = 0; r < Results.size(); ++r)
        for (int s = 0; s < kStats; ++s)
            names += CaptionOf(HourlyStatNames, s) + u'\t';
    lines.Add(names);
    // The last pass, at kYear, writes the year's line after the twelve months.
    for (int m = 0; m <= kYear; ++m) {
        QString line = MonthText(static_cast<TOrvMonth>(m)) + u'\t';
        for (const rHourlyReportResults& result : Results)
            for (int s = 0; s < kStats; ++s)
                line += Number(result.vStats[size_t(s)][size_t(m)], settings) + u'\t';
        lines.Add(line);
    }
    return lines.SaveToFile(MonthlyStatsFilename());
}
