/*
 * Loads EnergyPlus report files whole and cuts them into lines, fields and numbers, and provides
 * the base class of the readers built on them. ReadEplusReportLines checks the size, loads the
 * bytes and has SplitEplusLines divide them; the readers then split lines into fields and convert
 * these. Lines and fields are views, so the loaded bytes must outlive them unchanged. For tabular
 * reports, the base class keeps the whole table and narrows the lines being read to one sub-table
 * at a time.
 */
#include "simulation/engines/energyplus/eplus_report_file.h"

#include "framework/base/diagnostics.h"
#include "simulation/engines/energyplus/eplus_extractor.h"
#include "simulation/model/custom_building.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

void WarnEplusReportTooLarge(const QString& FileName)
{
    qCWarning(lcOrvSimulation).noquote()
        << QStringLiteral("Fichier de résultats EnergyPlus trop volumineux : %1").arg(FileName);
}

bool SplitEplusLines(TEplusReportLines& File, int MaxLines)
{
    File.Lines.clear();
    std::string_view text(File.Bytes.constData(), size_t(File.Bytes.size()));
    // A UTF-8 byte order mark would otherwise become part of the first line and spoil comparisons
    // with its first field.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    size_t start = 0;
    // "a\n\nb\n" gives the three lines "a", "" and "b": blank lines are kept, but the final line
    // end adds none. On reaching the limit the lines found so far remain in File.
    while (start < text.size()) {
        if (File.Lines.size() >= size_t(MaxLines))
            return false;
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        File.Lines.push_back(line);
        start = end + 1;
    }
    return true;
}

bool ReadEplusReportLines(const QString& FileName, bool Columns, TEplusReportLines& Out)
{
    Out = TEplusReportLines();
    const QFileInfo info(FileName);
    if (!info.isFile())
        return false;
    QFile file(FileName);
    // The size is checked before anything is loaded. A file that cannot be opened returns false
    // without a message.
    if (info.size() > TEplusReportBounds::MaxBytes || !file.open(QIODevice::ReadOnly)) {
        if (info.size() > TEplusReportBounds::MaxBytes)
            WarnEplusReportTooLarge(FileName);
        return false;
    }
    Out.Bytes = file.readAll();
    if (!SplitEplusLines(Out)) {
        Out = TEplusReportLines();
        WarnEplusReportTooLarge(FileName);
        return false;
    }
    if (Columns && !Out.Lines.empty()) {
        const std::string_view header = Out.Lines.front();
        const auto commas = std::count(header.begin(), header.end(), ',');
        // Columns are one more than commas, so 1999 commas make the 2000 columns allowed and 2000
        // commas are refused.
        if (commas >= TEplusReportBounds::MaxColumns) {
            Out = TEplusReportLines();
            WarnEplusReportTooLarge(FileName);
            return false;
        }
    }
    return true;
}

// Quotes have no special meaning. "a,,b," gives "a", "", "b" and "", and an empty line gives one
// empty field, so Fields holds at least one entry afterwards.
void SplitEplusCsv(std::string_view Line, std::vector<std::string_view>& Fields)
{
    Fields.clear();
    size_t start = 0;
    while (true) {
        const size_t comma = Line.find(',', start);
        if (comma == std::string_view::npos) {
            Fields.push_back(Line.substr(start));
            return;
        }
        Fields.push_back(Line.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string_view TrimEplusField(std::string_view Field)
{
    while (!Field.empty() && (Field.front() == ' ' || Field.front() == '\t'))
        Field.remove_prefix(1);
    while (!Field.empty() && (Field.back() == ' ' || Field.back() == '\t'))
        Field.remove_suffix(1);
    return Field;
}

double EplusFieldValue(std::string_view Field)
{
    Field = TrimEplusField(Field);
    // from_chars does not accept a leading plus sign. It ignores the locale, so the decimal point
    // is read the same on every system.
    if (!Field.empty() && Field.front() == '+')
        Field.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(Field.data(), Field.data() + Field.size(), value);
    // The whole field must be a number: "1.5E+03" gives 1500, while "12 kW" gives 0, as do
    // infinities and NaN.
    return error == std::errc() && end == Field.data() + Field.size() && std::isfinite(value) ? value : 0;
}

int EplusFieldWhole(std::string_view Field)
{
    const double value = EplusFieldValue(Field);
    // The range is tested before the cast, since converting an out-of-range double to int is
    // undefined. The cast cuts toward zero, so 3.9 gives 3.
    return value > std::numeric_limits<int>::min() && value < std::numeric_limits<int>::max() ? int(value)
                                                                                              : 0;
}

TOrvEplusExtractReport::TOrvEplusExtractReport(TOrvEplusExtractor* Extractor, const QString& SuffixName)
    : TOrvCustomReport(Extractor, false, QString()), FSuffixName(SuffixName), FEplusExtractor(Extractor)
{
}

TOrvEplusExtractReport::TOrvEplusExtractReport(TOrvEplusExtractor* Extractor, const QString& SubTable,
                                               const QString& Report)
    : TOrvCustomReport(Extractor, true, Report), FEplusExtractor(Extractor)
{
    // SelectSubTable overwrites slReport, so the full table is kept here for later selections.
    FTable = slReport;
    if (Defined() && !SubTable.isEmpty())
        SetDefined(SelectSubTable(SubTable));
}

QString TOrvEplusExtractReport::GetFileName() const
{
    const TOrvCustomBuilding* building = FEplusExtractor ? FEplusExtractor->Building() : nullptr;
    return building ? building->GetFileName() + FSuffixName : QString();
}

bool TOrvEplusExtractReport::SelectSubTable(const QString& SubTable)
{
    const QStringList& lines = FTable.Lines();
    qsizetype head = 0;
    while (head < lines.size() && !lines[head].startsWith(SubTable))
        ++head;
    if (head >= lines.size()) {
        slReport.Clear();
        Reset();
        return false;
    }
    qsizetype end = head + 1;
    while (end < lines.size() && !QStringView(lines[end]).trimmed().isEmpty())
        ++end;
    slReport = TStringList(lines.mid(head + 1, end - head - 1));
    Reset();
    return true;
}
