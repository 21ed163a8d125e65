// The hourly results of an EnergyPlus building: the hourly columns of its
// output variables and meters, after four date columns, converted to the
// units shown.
#include "framework/base/date_time.h"
#include "framework/base/format_settings.h"
#include "framework/base/month_lookup.h"
#include "simulation/engines/energyplus/eplus_building.h"
#include "simulation/engines/energyplus/eplus_extractor.h"
#include "simulation/engines/energyplus/eplus_report_results.h"
#include "simulation/project/billing_dates.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/sim_project.h"

#include <QStringList>

namespace
{

constexpr int HoursPerDay = 24;
// The date columns that open the results.
const std::array<QStringList, 4> DateTitles{
    QStringList{"GLOBAL", "YEAR OF", "RUN"}, QStringList{"GLOBAL", "MONTH OF", "YEAR"},
    QStringList{"GLOBAL", "DAY OF", "MONTH"}, QStringList{"GLOBAL", "HOUR OF", "DAY"}};

// The title words of an output's name, at most Count: each word its own
// title when the name is short; else the key's first word, the key, its
// node part and the variable's words, the last title taking the rest.
QStringList TitleWords(const QString& Name, int Count)
{
    // Colons count as spaces here, so with a Count of 4 "Electricity:Facility" gives two words and
    // is returned at once. A name with exactly Count words already takes the longer path below.
    QStringList words = QString(Name).replace(u':', u' ').split(u' ', Qt::SkipEmptyParts);
    if (words.size() < Count)
        return words;
    const QStringList key = Name.section(u':', 0, 0).split(u' ', Qt::SkipEmptyParts);
    const QString variable = Name.section(u':', 1).trimmed();
    // The searches match whole words, in upper case only. An INLET that comes after PIPE is passed
    // over in favour of OUTLET; when there is none, node is -1 and the whole key is treated as the
    // head.
    const qsizetype pipe = key.indexOf(QStringLiteral("PIPE"));
    qsizetype node = key.indexOf(QStringLiteral("INLET"));
    if (node < 0 || (pipe >= 0 && node > pipe))
        node = key.indexOf(QStringLiteral("OUTLET"));
    const QStringList head = node >= 0 ? key.mid(0, node) : key;
    words.clear();
    if (head.size() > 1)
        words << head.first() << head.mid(1).join(u' ');
    else if (!head.isEmpty())
        words << head.first();
    if (node >= 0)
        words << key.mid(node).join(u' ');
    // This variable stays one title. With a Count of 5, "ZONE1 AIR INLET NODE:System Node Temp"
    // becomes "ZONE1", "AIR", "INLET NODE" and "System Node Temp".
    if (variable == QLatin1String("System Node Temp"))
        words << variable;
    else
        words << variable.split(u' ', Qt::SkipEmptyParts);
    // With a Count of 4, the six words a b c d e f become a, b, c and "d e f", so no word is lost.
    if (words.size() > Count)
        words = words.mid(0, Count - 1) << words.mid(Count - 1).join(u' ');
    return words;
}

void SetTitles(rHourlyReportResults& Result, const QStringList& Words, int WordTitles)
{
    // The loop stops at the shortest of the three limits; titles beyond it keep what they held.
    for (int t = 0; t < WordTitles && t < Words.size() && t < rHourlyReportResults::TitleCount; ++t)
        Result.title.at(size_t(t)) = Words[t];
}

}  // namespace

void TOrvEplusBuilding::ReadResultFiles()
{
    auto* reports = dynamic_cast<TOrvHourlyReports*>(HourlyReports());
    TOrvEplusExtractor* extractor = EplusExtractor();
    if (!reports || !extractor)
        return;
    const auto* project = dynamic_cast<const TOrvProject*>(Project());
    const TDateTime first = project ? project->BillingDates().GetFirstDate() : 0;
    // The last title line is kept for the unit and the lines before it for words: with 5 titles
    // the unit is at index 4 and the words fill 0 to 3. The clamp keeps the index inside the title
    // array whatever the reports ask for.
    const int unitLine = std::clamp(reports->NbTitles(), 1, rHourlyReportResults::TitleCount) - 1;
    std::vector<std::string_view> fields;
    // The output variables come before the meters, and both append to the same result list. An
    // empty report adds nothing, so the date columns are made by the first report that has rows.
    for (TOrvEplusResultsReport* outputs : {extractor->MutableRes(), extractor->MutableResM()}) {
        if (!outputs || !outputs->Defined())
            continue;
        const int rows = outputs->RowCount();
        std::vector<rHourlyReportResults>& results = reports->MutableResults();
        // Taken before the resize, this is the offset of this report's columns. Column c lands at
        // start + dates + c, where dates is 4 for the report that opens the list and 0 afterwards.
        const size_t start = results.size();
        if (outputs->ColIndex.empty() || rows == 0) {
            outputs->ReleaseRows();
            continue;
        }
        const size_t dates = start == 0 ? DateTitles.size() : 0;
        results.resize(start + dates + outputs->ColIndex.size());
        for (size_t r = start; r < results.size(); ++r) {
            results[r].index = int(r);
            results[r].nbValues = rows;
            results[r].values.assign(size_t(rows), 0);
        }
        // The shared count becomes the smallest row count, so that an hour index below it is valid
        // in each report read here: 8760 rows followed by 24 leave 24.
        if (start == 0 || reports->NbValues() == 0 || reports->NbValues() > rows)
            reports->SetNbValues(rows);
        if (dates > 0) {
            for (size_t d = 0; d < dates; ++d) {
                SetTitles(results[d], DateTitles[d], unitLine);
                results[d].titles = DateTitles[d].join(u'|');
            }
            reports->MonthOfHours().assign(size_t(rows), 0);
        }
        for (size_t c = 0; c < outputs->ColIndex.size(); ++c) {
            rHourlyReportResults& result = results[start + dates + c];
            // The title holds the name and the unit around the first equals sign:
            // "Electricity:Facility=[J]" gives the name "Electricity:Facility" and the unit "[J]",
            // which ConvertHourlyReports later matches.
            const QString title = outputs->slTitle[int(c)];
            const QString name = title.section(u'=', 0, 0);
            result.titles = name;
            SetTitles(result, TitleWords(name, unitLine), unitLine);
            result.title.at(size_t(unitLine)) = title.section(u'=', 1);
        }
        for (int row = 0; row < rows; ++row) {
            SplitEplusCsv(outputs->Row(row), fields);
            if (dates > 0) {
                int year = 0, month = 0, day = 0;
                // Rows are taken as consecutive hours from the first billing date, not dated from
                // the file. Row 25 is 25/24 of a day on, hence the second day, and its hour is 25
                // % 24 + 1 = 2.
                DecodeDate(first + double(row) / HoursPerDay, year, month, day);
                const std::array<double, 4> date{double(year), double(month), double(day),
                                                 double(row % HoursPerDay + 1)};
                for (size_t d = 0; d < dates; ++d)
                    results[d].values[size_t(row)] = date[d];
                // The month index, unlike the date columns, comes from the date text in the row's
                // first field.
                const std::string_view when = TrimEplusField(fields[0]);
                reports->MonthOfHours()[size_t(row)] = MonthIndexOfDateText(
                    QString::fromUtf8(when.data(), qsizetype(when.size())), gFileFormatSettings);
            }
            for (size_t c = 0; c < outputs->ColIndex.size(); ++c) {
                const size_t column = size_t(outputs->ColIndex[c]);
                // A row too short to hold the column gives 0 rather than reading past its end.
                results[start + dates + c].values[size_t(row)] =
                    column < fields.size() ? EplusFieldValue(fields[column]) : 0;
            }
        }
        // The fields are only views, so the rows are released after their numbers have been copied
        // into the results.
        outputs->ReleaseRows();
    }
    ConvertHourlyReports(0);
}

void TOrvEplusBuilding::ConvertHourlyReports(int Mode)
{
    auto* reports = dynamic_cast<TOrvHourlyReports*>(HourlyReports());
    if (!reports)
        return;
    const bool statsOnly = Mode != 0;
    const int unitLine = std::clamp(reports->NbTitles(), 1, rHourlyReportResults::TitleCount) - 1;
    for (int index = 0; index < reports->NbResults(); ++index) {
        const rHourlyReportResults& result = reports->Result(index);
        // The date columns get no unit title when they are read, so they match neither unit and
        // stay unconverted. The else-if chain converts a result at most once per call, even if the
        // conversion renames its unit.
        const QString& unit = result.title.at(size_t(unitLine));
        if (unit == QLatin1String("[W]")) {
            reports->ConvertValues(index, 8, statsOnly, QStringLiteral("kW"));
        } else if (unit == QLatin1String("[J]")) {
            // Joules alone do not tell the fuel, so the result's name does, with case respected.
            // What matches no fuel is shown in kW, since the kWh used in one hour equal the mean
            // kW of that hour.
            if (result.titles.contains(QLatin1String("Gas")))
                reports->ConvertValues(index, 22, statsOnly, QStringLiteral("m³"));
            else if (result.titles.contains(QLatin1String("Propane")))
                reports->ConvertValues(index, 23, statsOnly, QStringLiteral("L"));
            else if (result.titles.contains(QLatin1String("FuelOil#2")))
                reports->ConvertValues(index, 24, statsOnly, QStringLiteral("L"));
            else
                reports->ConvertValues(index, 7, statsOnly, QStringLiteral("kW"));
        }
    }
}
