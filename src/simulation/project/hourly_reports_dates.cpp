/*
 * Cuts the hourly result columns into one energy's billing periods and keeps the minimum, maximum,
 * average and sum of each column, per period and over all periods. AddDates builds the period
 * objects on the project's billing dates, Execute then fills their tables from the results, and
 * WritePeriodFile prints those tables, so the calls must come in that order. Both date texts and
 * hour positions derive from the same billing dates; hours are counted from the project's first
 * billing date, which lets them index a result's values directly. The results are reached through
 * the owning list at each call and are not copied.
 */
#include "simulation/project/hourly_reports_dates.h"

#include "framework/base/date_text.h"
#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_types.h"
#include "framework/base/string_list.h"
#include "simulation/model/sim_enums.h"
#include "simulation/project/billing_dates.h"
#include "simulation/project/hourly_results_view.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

constexpr int EnergyCount = 4;
constexpr int HoursPerDay = 24;

// Energies 1 to 4 in the period files' names.
constexpr std::array<QStringView, EnergyCount> EnergyFileCodes{u"ELEC", u"NGAS", u"PROP", u"MAZO"};

QString Number(double Value)
{
    return FloatToStrF(Value, TFloatFormat::ffGeneral, 10, 0, gUserFormatSettings);
}

}  // namespace

// One energy's periods -------------------------------------------------------

TOrvHourlyReportsDate::TOrvHourlyReportsDate(TOrvEnergyType Energy, TOrvBillingDate* BillingDate,
                                             TOrvHourlyReportsDates* Owner)
    : TOrvObjectOfList(Owner, EnergyTypeCaption(Energy), QString()), FTypeOf(Energy), FDates(Owner),
      FBillingDate(BillingDate)
{
}

const IOrvHourlyResultsView* TOrvHourlyReportsDate::Reports() const
{
    return FDates ? FDates->Reports() : nullptr;
}

// The null test is needed because AddDates keeps whatever FindBillingDate returns without looking
// at it.
bool TOrvHourlyReportsDate::GetEnabled() const
{
    return FBillingDate && FBillingDate->GetEnabled();
}

// Periods lie between dates, so 13 dates give 12 periods, while a single date or none gives 0.
int TOrvHourlyReportsDate::GetNbDates() const
{
    return FBillingDate ? std::max(FBillingDate->NbDates() - 1, 0) : 0;
}

// Dates count in days, so a billing date 31 days after the project's first one gives 31 * 24 =
// 744. The result is negative for a date before that first one. FBillingDate must not be null
// here; GetPeriodHour ensures it, since GetNbDates is 0 without one.
int TOrvHourlyReportsDate::DateHour(int k) const
{
    const IOrvHourlyResultsView* reports = Reports();
    const TOrvBillingDates* project = reports ? reports->BillingDates() : nullptr;
    const TDateTime first = project ? project->GetFirstDate() : FBillingDate->FirstDate();
    return static_cast<int>(std::trunc((FBillingDate->GetDate(k) - first) * HoursPerDay));
}

// A billing date's own day closes the period before it. With dates on days 0, 31 and 59, period 0
// runs from hour 0 to 31 * 24 + 23 = 767 and period 1 from 768 to 59 * 24 + 23 = 1439, so no hour
// is counted twice or left out.
int TOrvHourlyReportsDate::GetPeriodHour(int p, bool End) const
{
    if (p < 0 || p >= GetNbDates())
        return -1;
    if (End)
        return DateHour(p + 1) + HoursPerDay - 1;
    return p == 0 ? DateHour(0) : DateHour(p) + HoursPerDay;
}

// Both ends belong to the period, hence the + 1: 1439 - 768 + 1 = 672 hours, or 28 days, for
// period 1 of the example above.
int TOrvHourlyReportsDate::GetPeriodHours(int p) const
{
    if (p < 0 || p >= GetNbDates())
        return 0;
    return GetPeriodHour(p, true) - GetPeriodHour(p, false) + 1;
}

int TOrvHourlyReportsDate::GetTotalHours() const
{
    const int periods = GetNbDates();
    if (periods == 0)
        return 0;
    return GetPeriodHour(periods - 1, true) - GetPeriodHour(0, false) + 1;
}

// Must follow the same rule as GetPeriodHour: the first day moves on by one except in period 0,
// which keeps the first billing date itself.
TDateTime TOrvHourlyReportsDate::GetPeriodDate(int p, bool End) const
{
    if (p < 0 || p >= GetNbDates())
        return -1;
    if (End)
        return FBillingDate->GetDate(p + 1);
    return FBillingDate->GetDate(p) + (p > 0 ? 1 : 0);
}

QString TOrvHourlyReportsDate::GetFileName() const
{
    const IOrvHourlyResultsView* reports = Reports();
    // Energy numbers start at 1 and the code table at 0. An energy outside 1 to 4 adds no code, so
    // the name then ends in "hr.xls".
    const int energy = static_cast<int>(FTypeOf);
    const QString code = energy >= 1 && energy <= EnergyCount
                             ? EnergyFileCodes[static_cast<std::size_t>(energy - 1)].toString()
                             : QString();
    return (reports ? reports->BuildingFileName() : QString()) + QStringLiteral("hr") + code +
           QStringLiteral(".xls");
}

int TOrvHourlyReportsDate::FindNoValr(int ResultIndex) const
{
    const auto found = std::find(FIdxValr.begin(), FIdxValr.end(), ResultIndex);
    return found == FIdxValr.end() ? -1 : static_cast<int>(found - FIdxValr.begin());
}

// The tables are emptied before the early return, so an object without periods or results ends
// with NbValr at 0 and WritePeriodFile refuses to write.
void TOrvHourlyReportsDate::Execute()
{
    FValues.clear();
    FTotal.clear();
    FIdxValr.clear();
    const IOrvHourlyResultsView* reports = Reports();
    const int results = reports ? reports->NbResults() : 0;
    if (!GetEnabled() || results <= 0)
        return;
    const int periods = GetNbDates();
    // Every result is covered, in order, but Value and Total take a position in this list, which
    // FindNoValr gives for a result index.
    for (int r = 0; r < results; ++r)
        FIdxValr.push_back(r);
    FValues.assign(static_cast<std::size_t>(periods),
                   std::vector<rHourlyStat>(static_cast<std::size_t>(results)));
    FTotal.assign(static_cast<std::size_t>(results), rHourlyStat());
    for (int p = 0; p < periods; ++p) {
        // An energy billed from before the project's first date would start at a negative hour;
        // the hours before 0 have no values and are left out.
        const int start = std::max(GetPeriodHour(p, false), 0);
        const int end = GetPeriodHour(p, true);
        for (int r = 0; r < results; ++r) {
            const rHourlyReportResults& result = reports->Result(r);
            // The last hour stays within the period, the declared count and the values really
            // held. An empty result gives -1, so the loop below adds nothing.
            const int last = std::min({end, result.nbValues - 1, static_cast<int>(result.values.size()) - 1});
            rHourlyStat& stat = FValues[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)];
            for (int h = start; h <= last; ++h)
                stat.Add(result.values[static_cast<std::size_t>(h)]);
            stat.EndRun();
            // A period without simulated hours holds no result: its
            // sentinels stay out of the totals, and the total's average is
            // over the hours summed.
            FTotal[static_cast<std::size_t>(r)].Add(stat);
        }
    }
}

// The tab is written even when the period has no hours, which leaves four blank fields and keeps
// later results under their titles. The order must match statistics 0 to 3, whose names the head
// line prints.
void TOrvHourlyReportsDate::AddStatLine(QString& Line, const rHourlyStat& Stat)
{
    for (double value : {Stat.Min, Stat.Max, Stat.Average, Stat.Sum}) {
        if (Stat.HasHours())
            Line += Number(value);
        Line += u'\t';
    }
}

bool TOrvHourlyReportsDate::WritePeriodFile() const
{
    const IOrvHourlyResultsView* reports = Reports();
    if (!GetEnabled() || !reports || NbValr() == 0)
        return false;
    TStringList lines;
    // Two leading columns, as the date and the days below, keep each
    // result's titles over its four statistics.
    const int titles = std::clamp(reports->NbTitles(), 0, rHourlyReportResults::TitleCount);
    for (int t = 0; t < titles; ++t) {
        QString line;
        if (t == 0)
            line = EnergyTypeCaption(FTypeOf);
        else if (t == 2)
            line = QStringLiteral("Date Début");
        else if (t == 3)
            line = DateTimeToTextWith(gUserFormatSettings, GetPeriodDate(0, false));
        line += QStringLiteral("\t\t");
        for (int index : FIdxValr)
            line += reports->Result(index).title[static_cast<std::size_t>(t)] + QStringLiteral("\t\t\t\t");
        lines.Add(line);
    }
    QString head = QStringLiteral("Date Fin\tNb Jrs\t");
    for (int r = 0; r < NbValr(); ++r)
        for (int s = 0; s < 4; ++s)
            head += CaptionOf(HourlyStatNames, s) + u'\t';
    lines.Add(head);
    for (int p = 0; p < GetNbDates(); ++p) {
        // The day count comes from the billing dates, not from the hours simulated, so a period
        // past the results still shows its length beside blank statistics.
        QString line = DateToStr(GetPeriodDate(p, true), gUserFormatSettings) + u'\t' +
                       QString::number(GetPeriodHours(p) / HoursPerDay) + u'\t';
        for (int r = 0; r < NbValr(); ++r)
            AddStatLine(line, Value(p, r));
        lines.Add(line);
    }
    QString total = QStringLiteral("Total\t") + QString::number(GetTotalHours() / HoursPerDay) + u'\t';
    for (int r = 0; r < NbValr(); ++r)
        AddStatLine(total, Total(r));
    lines.Add(total);
    return lines.SaveToFile(GetFileName());
}

// The periods of every energy ---------------------------------------------------

TOrvHourlyReportsDates::TOrvHourlyReportsDates(const IOrvHourlyResultsView* Reports) : FReports(Reports) {}

// The old objects go together with their statistics, so each new one needs Execute before it has
// anything to write. Without a project the list stays empty.
void TOrvHourlyReportsDates::AddDates()
{
    Clear();
    TOrvBillingDates* project = FReports ? FReports->BillingDates() : nullptr;
    if (!project)
        return;
    for (int energy = 1; energy <= EnergyCount; ++energy) {
        const auto type = static_cast<TOrvEnergyType>(energy);
        Add(std::make_unique<TOrvHourlyReportsDate>(type, project->FindBillingDate(type), this));
    }
}

TOrvHourlyReportsDate* TOrvHourlyReportsDates::FindDate(TOrvEnergyType Energy) const
{
    for (TOrvHourlyReportsDate* date : *this)
        if (date->TypeOf() == Energy)
            return date;
    return nullptr;
}

bool TOrvHourlyReportsDates::WritePeriodFiles() const
{
    bool written = true;
    // The write stands before "&& written" so that one failed file does not keep the following
    // ones from being written. An enabled object that covers no result also returns false.
    for (TOrvHourlyReportsDate* date : *this)
        if (date->GetEnabled())
            written = date->WritePeriodFile() && written;
    return written;
}
