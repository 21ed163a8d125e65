// The hourly results of a DOE-2 building: the columns the listings' hourly
// report heads name, filled from the engine's hourly data files, converted
// to the units shown.
#include "framework/base/date_time.h"
#include "framework/base/diagnostics.h"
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
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace
{

// The data lines give a month and a day but no year, so ReadDataFile encodes the design-day dates
// in this fixed one.
constexpr int kDesignDayYear = 2007;
constexpr int kOutdoorTemperature = 4;
// A data file holds at most this many blocks of the period's lines.
constexpr qsizetype kMaxBlocks = 20;
// One GiB. The size is tested before the file is opened, because readAll brings the whole file
// into memory at once.
constexpr qint64 kMaxDataFileBytes = qint64(1) << 30;

// The blank-separated words of a line, in Words.
void SplitWords(std::string_view Line, std::vector<std::string_view>& Words)
{
    // The words are views into Line, so they last only as long as the bytes behind it. Callers
    // pass the same vector for line after line, which reuses its storage.
    Words.clear();
    size_t at = 0;
    while (at < Line.size()) {
        while (at < Line.size() && (Line[at] == ' ' || Line[at] == '\t' || Line[at] == '\r'))
            ++at;
        const size_t start = at;
        while (at < Line.size() && Line[at] != ' ' && Line[at] != '\t' && Line[at] != '\r')
            ++at;
        // Trailing blanks leave start at the end of the line; without this test they would add an
        // empty word and raise the column count taken from the line.
        if (at > start)
            Words.push_back(Line.substr(start, at - start));
    }
}

// The number word i gives ("." decimals), Default when it is none.
double WordValue(const std::vector<std::string_view>& Words, size_t i, double Default)
{
    if (i >= Words.size())
        return Default;
    double value = 0;
    const std::string_view word = Words[i];
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number: "12.5" gives 12.5, while "12.5*" or "****" gives Default.
    // The isfinite test is needed because from_chars also accepts "inf" and "nan".
    return error == std::errc() && end == word.data() + word.size() && std::isfinite(value) ? value : Default;
}

// The lines of a file's bytes, a last line without its end included.
std::vector<std::string_view> LinesOf(const QByteArray& Bytes)
{
    std::vector<std::string_view> lines;
    const std::string_view text(Bytes.constData(), size_t(Bytes.size()));
    size_t start = 0;
    while (start < text.size()) {
        // find gives npos on a last line without an end, which min turns into the text's size.
        // "a\nb" gives two lines, and "a\n" gives one, since start then equals the size.
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

TOrvHourlyReports* TOrvDoe2Building::HourlyResults() const
{
    return dynamic_cast<TOrvHourlyReports*>(HourlyReports());
}

// Rebuilds the list of columns, section after section. ReadDataFile later fills these columns by
// position and not by name, so the order set here must be the order in which the data files hold
// them.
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
        // The LOADS columns came from the first extractor, so the loop below starts after them;
        // otherwise they would be listed twice. Without hourly results there, section stays 0 and
        // the second extractor supplies every section.
        section = 1;
    }
    if (const TOrvDOE2rapportHR* second = heads(Extractor2()))
        for (; section < TOrvDOE2rapportHR::SectionCount; ++section) {
            const auto& values = second->SectionValues(section);
            results.insert(results.end(), values.begin(), values.end());
            reports->SetnbPts(section, int(values.size()));
        }
}

// Reads CEC1_01, CEC1_02, CEC2_01 and so on to CEC3_02, with one index running through them all.
// Conversion waits until the files are read, and the merge comes last because it adds values
// already converted and removes a column.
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

// Appends a file's columns from Index on. A file is one or more blocks of equal length, each with
// its design-day lines first and then one line per hour of the period; each block brings further
// columns, not further hours.
void TOrvDoe2Building::ReadDataFile(const QString& FileName, int& Index, int MaxColumns)
{
    TOrvHourlyReports* reports = HourlyResults();
    const QFileInfo info(FileName);
    if (!reports || !info.isFile())
        return;
    const auto* project = dynamic_cast<const TOrvProject*>(Project());
    const TOrvBillingDates* dates = project ? &project->BillingDates() : nullptr;
    // Both end dates count, hence the + 1: 1 January to 31 December of a common year gives 365 *
    // 24 = 8760. Without a project the count is 0 and the file is refused below.
    const int hours =
        dates ? int((dates->GetByIndex(TOrvBillingDate::KindLast) - dates->GetFirstDate() + 1) * 24) : 0;
    QFile input(FileName);
    const bool tooLarge = info.size() > kMaxDataFileBytes;
    const bool opened = hours > 0 && !tooLarge && input.open(QIODevice::ReadOnly);
    const QByteArray bytes = opened ? input.readAll() : QByteArray();
    input.close();
    const std::vector<std::string_view> file = LinesOf(bytes);
    const qsizetype lines = qsizetype(file.size());
    const bool loaded = opened && lines <= kMaxBlocks * hours;
    if (!loaded || lines < hours) {
        // A file shorter than the period holds no whole block of hours, and
        // a period without hours none at all.
        qCWarning(lcOrvSimulation).noquote()
            << (tooLarge || (opened && !loaded)
                    ? QStringLiteral("Fichier de résultats horaires trop volumineux : %1").arg(FileName)
                    : QStringLiteral(
                          "Fichier de données horaires sans heures : %1 (%2 lignes pour %3 heures)")
                          .arg(FileName)
                          .arg(lines)
                          .arg(hours));
        if (project && project->EraseDataFiles())
            QFile::remove(FileName);
        return;
    }
    // Only the first columns read set up the month table, which all the columns share.
    if (Index == 0)
        reports->MonthOfHours().assign(size_t(hours), 0);
    // With 8760 hours and two blocks of four design days, the file has 2 * (96 + 8760) = 17712
    // lines: 17712 / 8760 gives 2 blocks of 8856 lines, and (17712 - 17520) / 24 / 2 gives 4 days.
    // This relies on the design-day lines of all blocks together being fewer than the hours.
    const qsizetype blocks = lines / hours;
    const bool designDays = lines / blocks > hours;
    const int days = designDays ? int((lines - blocks * hours) / 24 / blocks) : 0;
    if (designDays)
        reports->SetHaveDesignDays(true);
    // An unset or larger count is brought down to this period, while a smaller one already set is
    // kept.
    if (reports->NbValues() == 0 || reports->NbValues() > hours)
        reports->SetNbValues(hours);
    std::vector<rHourlyReportResults>& results = reports->MutableResults();
    const qsizetype blockLines = lines / blocks;
    std::vector<std::string_view> words;
    for (qsizetype b = 0; b < blocks; ++b) {
        const qsizetype first = b * blockLines;
        SplitWords(file[size_t(first)], words);
        // The block's first line decides its columns: 13 words make 10, as the first three are not
        // values. The inner max keeps the upper bound from going below 0, which std::clamp
        // requires.
        const int columns = std::clamp(int(words.size()) - 3, 0, std::max(0, MaxColumns - Index));
        // The list only grows here, so the columns LoadHourlyResults made keep their titles.
        if (results.size() < size_t(Index + columns))
            results.resize(size_t(Index + columns));
        for (int i = 0; i < columns; ++i) {
            rHourlyReportResults& result = results[size_t(Index + i)];
            result.nbValues = hours;
            result.values.assign(size_t(hours), 0);
            result.nbDDvalues = days;
            // Without design days the column still gets 24 zeros, so DDvalues is not empty.
            result.DDvalues.assign(size_t(std::max(days, 1) * 24), 0);
        }
        // Winter design days, then summer ones, then the hours.
        for (qsizetype l = 0; l < qsizetype(days) * 24; ++l) {
            SplitWords(file[size_t(first + l)], words);
            const int day = int(l / 24);
            // The first half of the days is group 0, the rest group 1: of four days, 0 and 1 are
            // winter and 2 and 3 summer. A single day counts as winter.
            const int group = days >= 2 && day >= days / 2 ? 1 : 0;
            if (b == 0 && l % 24 == 0 && (day == 0 || day == days / 2) && reports->GetDDdate(group) == 0) {
                // An unreadable date falls back to 21 January or 21 July. The clamp comes before
                // the conversion to int, which is undefined for a double out of range, and its
                // limits stay outside the calendar so that a bad month is not turned into a real
                // one.
                const int month = int(std::clamp(WordValue(words, 0, group == 0 ? 1 : 7), -1.0, 13.0));
                const int dayOfMonth = int(std::clamp(WordValue(words, 1, 21), -1.0, 32.0));
                TDateTime date = 0;
                if (TryEncodeDate(kDesignDayYear, month, dayOfMonth, date))
                    reports->SetDDdate(group, date);
            }
            for (int i = 0; i < columns; ++i)
                results[size_t(Index + i)].DDvalues[size_t(l)] = WordValue(words, size_t(i) + 3, 0);
        }
        for (int h = 0; h < hours; ++h) {
            SplitWords(file[size_t(first + qsizetype(days) * 24 + h)], words);
            for (int i = 0; i < columns; ++i)
                results[size_t(Index + i)].values[size_t(h)] = WordValue(words, size_t(i) + 3, 0);
            // Months are kept from 0, so a 12 in the file is stored as 11. Index moves on after
            // the first block, so later blocks and files leave the table alone.
            if (Index == 0)
                reports->MonthOfHours()[size_t(h)] = int(std::clamp(WordValue(words, 0, 1), 1.0, 12.0)) - 1;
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
    // The unit stands on the last title line: three titles give index 2. The clamp keeps the index
    // valid when no titles are known.
    const int unitLine = std::clamp(reports->NbTitles(), 1, rHourlyReportResults::TitleCount) - 1;
    const auto unitOf = [&](int Index) { return reports->Result(Index).title.at(size_t(unitLine)); };
    const int temperature = reports->FindItem(names->GetHourlyItemName(kOutdoorTemperature));
    if (temperature >= 0)
        reports->ConvertValues(temperature, 1, statsOnly, QStringLiteral("C"));
    for (int energy = 2; energy <= 4; ++energy) {
        const int index = reports->FindItem(names->GetEnergyItemName(energy));
        if (index < 0)
            continue;
        // A column headed [UNITS] goes through with code 0, another with its energy's own code;
        // the unit label passed is the same in both cases.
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
    // The erase comes after the sums because it invalidates the references into and from. Columns
    // behind the removed one move down by one, so an index found earlier must be looked up again.
    results.erase(results.begin() + source);
}
