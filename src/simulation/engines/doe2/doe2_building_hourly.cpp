// The hourly results of a DOE-2 building: the columns the listings' hourly
// report heads name, filled from the engine's hourly data files, converted
// to the units shown.
#include "framework/base/date_time.h"
#include "framework/base/diagnostics.h"
#include "framework/base/string_list.h"
#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/engines/doe2/doe2_extractor.h"
#include "simulation/engines/doe2/doe2_report_hr.h"
#include "simulation/project/billing_dates.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kDesignDayYear = 2007;
constexpr int kOutdoorTemperature = 4;
// A data file holds at most this many blocks of the period's lines.
constexpr qsizetype kMaxBlocks = 20;
constexpr qint64 kMaxDataFileBytes = qint64(1) << 30;

// The number a data-file token gives, Default when it is none.
double TokenValue(const QStringList& Tokens, qsizetype i, double Default)
{
    bool ok = false;
    const double value = i < Tokens.size() ? Tokens[i].toDouble(&ok) : 0;
    return ok && std::isfinite(value) ? value : Default;
}

QStringList Tokens(const QString& Line)
{
    return Line.split(u' ', Qt::SkipEmptyParts);
}

}  // namespace

TOrvHourlyReports* TOrvDoe2Building::HourlyResults() const
{
    return dynamic_cast<TOrvHourlyReports*>(HourlyReports());
}

void TOrvDoe2Building::LoadHourlyResults()
{
    TOrvHourlyReports* reports = HourlyResults();
    if (!reports)
        return;
    std::vector<rHourlyReportResults>& results = reports->MutableResults();
    results.clear();
    const auto heads = [](IOrvExtractor* Extractor) {
        const auto* extractor = dynamic_cast<const TOrvDoe2Extractor*>(Extractor);
        return extractor ? extractor->HR() : nullptr;
    };
    int section = 0;
    if (const TOrvDOE2rapportHR* first = heads(Extractor1()); first && first->HasResults(0)) {
        const auto& loads = first->SectionValues(0);
        results.insert(results.end(), loads.begin(), loads.end());
        reports->SetnbPts(0, int(loads.size()));
        section = 1;
    }
    if (const TOrvDOE2rapportHR* second = heads(Extractor2()))
        for (; section < TOrvDOE2rapportHR::SectionCount; ++section) {
            const auto& values = second->SectionValues(section);
            results.insert(results.end(), values.begin(), values.end());
            reports->SetnbPts(section, int(values.size()));
        }
}

void TOrvDoe2Building::ReadResultFiles()
{
    int index = 0;
    for (int s = 1; s <= 3; ++s)
        for (int n = 1; n <= 2; ++n)
            ReadDataFile(PathRES() + QStringLiteral("CEC%1_0%2.dat").arg(s).arg(n), index,
                         TOrvDOE2rapportHR::MaxResults);
    ConvertHourlyReports(0);
    MergeSourceUses();
}

void TOrvDoe2Building::ReadDataFile(const QString& FileName, int& Index, int MaxColumns)
{
    TOrvHourlyReports* reports = HourlyResults();
    const QFileInfo info(FileName);
    if (!reports || !info.isFile())
        return;
    const auto* project = dynamic_cast<const TOrvProject*>(Project());
    const TOrvBillingDates* dates = project ? &project->BillingDates() : nullptr;
    const int hours =
        dates ? int((dates->GetByIndex(TOrvBillingDate::KindLast) - dates->GetFirstDate() + 1) * 24) : 0;
    TStringList file;
    const bool loaded = hours > 0 && info.size() <= kMaxDataFileBytes && file.LoadFromFile(FileName);
    const qsizetype lines = file.Count();
    const bool tooLarge = info.size() > kMaxDataFileBytes || (loaded && lines > kMaxBlocks * hours);
    if (!loaded || tooLarge || lines < hours) {
        // A file shorter than the period holds no whole block of hours, and
        // a period without hours none at all.
        qCWarning(lcOrvSimulation).noquote()
            << (tooLarge ? QStringLiteral("Fichier de résultats horaires trop volumineux : %1").arg(FileName)
                         : QStringLiteral(
                               "Fichier de données horaires sans heures : %1 (%2 lignes pour %3 heures)")
                               .arg(FileName)
                               .arg(lines)
                               .arg(hours));
        if (project && project->EraseDataFiles())
            QFile::remove(FileName);
        return;
    }
    if (Index == 0)
        reports->MonthOfHours().assign(size_t(hours), 0);
    const qsizetype blocks = lines / hours;
    const bool designDays = lines / blocks > hours;
    const int days = designDays ? int((lines - blocks * hours) / 24 / blocks) : 0;
    if (designDays)
        reports->SetHaveDesignDays(true);
    if (reports->NbValues() == 0 || reports->NbValues() > hours)
        reports->SetNbValues(hours);
    std::vector<rHourlyReportResults>& results = reports->MutableResults();
    const qsizetype blockLines = lines / blocks;
    for (qsizetype b = 0; b < blocks; ++b) {
        const qsizetype first = b * blockLines;
        const int columns =
            std::clamp(int(Tokens(file[first]).size()) - 3, 0, std::max(0, MaxColumns - Index));
        if (results.size() < size_t(Index + columns))
            results.resize(size_t(Index + columns));
        for (int i = 0; i < columns; ++i) {
            rHourlyReportResults& result = results[size_t(Index + i)];
            result.nbValues = hours;
            result.values.assign(size_t(hours), 0);
            result.nbDDvalues = days;
            result.DDvalues.assign(size_t(std::max(days, 1) * 24), 0);
        }
        // Winter design days, then summer ones, then the hours.
        for (qsizetype l = 0; l < qsizetype(days) * 24; ++l) {
            const QStringList tokens = Tokens(file[first + l]);
            const int day = int(l / 24);
            const int group = days >= 2 && day >= days / 2 ? 1 : 0;
            if (b == 0 && l % 24 == 0 && (day == 0 || day == days / 2) && reports->GetDDdate(group) == 0) {
                const int month = int(TokenValue(tokens, 0, group == 0 ? 1 : 7));
                const int dayOfMonth = int(TokenValue(tokens, 1, 21));
                TDateTime date = 0;
                if (TryEncodeDate(kDesignDayYear, month, dayOfMonth, date))
                    reports->SetDDdate(group, date);
            }
            for (int i = 0; i < columns; ++i)
                results[size_t(Index + i)].DDvalues[size_t(l)] = TokenValue(tokens, i + 3, 0);
        }
        for (int h = 0; h < hours; ++h) {
            const QStringList tokens = Tokens(file[first + qsizetype(days) * 24 + h]);
            for (int i = 0; i < columns; ++i)
                results[size_t(Index + i)].values[size_t(h)] = TokenValue(tokens, i + 3, 0);
            if (Index == 0)
                reports->MonthOfHours()[size_t(h)] = std::clamp(int(TokenValue(tokens, 0, 1)) - 1, 0, 11);
        }
        Index += columns;
    }
    if (project && project->EraseDataFiles())
        QFile::remove(FileName);
}

void TOrvDoe2Building::ConvertHourlyReports(int Mode)
{
    TOrvHourlyReports* reports = HourlyResults();
    const auto* names = dynamic_cast<const TOrvCustomCalculation*>(Calculation());
    if (!reports || !names)
        return;
    const bool statsOnly = Mode != 0;
    const int unitLine = std::clamp(reports->NbTitles(), 1, rHourlyReportResults::TitleCount) - 1;
    const auto unitOf = [&](int Index) { return reports->Result(Index).title.at(size_t(unitLine)); };
    const int temperature = reports->FindItem(names->GetHourlyItemName(kOutdoorTemperature));
    if (temperature >= 0)
        reports->ConvertValues(temperature, 1, statsOnly, QStringLiteral("C"));
    for (int energy = 2; energy <= 4; ++energy) {
        const int index = reports->FindItem(names->GetEnergyItemName(energy));
        if (index < 0)
            continue;
        const int code = unitOf(index) == QLatin1String("[UNITS]") ? 0 : energy;
        reports->ConvertValues(index, code, statsOnly,
                               energy == 2 ? QStringLiteral("m³") : QStringLiteral("L"));
    }
    for (int index = 0; index < reports->NbResults(); ++index)
        if (unitOf(index) == QLatin1String("[BTU/HR]"))
            reports->ConvertValues(index, 6, statsOnly, QStringLiteral("kW"));
}

void TOrvDoe2Building::MergeSourceUses()
{
    TOrvHourlyReports* reports = HourlyResults();
    const auto* names = dynamic_cast<const TOrvCustomCalculation*>(Calculation());
    if (!reports || !names)
        return;
    const int source =
        reports->FindItem(names->GetEndUseItemName(static_cast<int>(TOrvUsageID::ueSourceUses)));
    const int misc =
        reports->FindItem(names->GetEndUseItemName(static_cast<int>(TOrvUsageID::ueMiscEquipmt)));
    if (source < 0 || misc < 0)
        return;
    std::vector<rHourlyReportResults>& results = reports->MutableResults();
    std::vector<double>& into = results[size_t(misc)].values;
    const std::vector<double>& from = results[size_t(source)].values;
    for (size_t h = 0; h < into.size() && h < from.size(); ++h)
        into[h] += from[h];
    results.erase(results.begin() + source);
}
