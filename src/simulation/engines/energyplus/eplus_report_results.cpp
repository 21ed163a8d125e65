/*
 * Splits the header of a CSV results file into hourly and monthly columns, and finds the date on
 * which the results begin. Read moves the lines into the object, from where the row accessors
 * serve them until ReleaseRows. It appends to the title and column lists without clearing them, so
 * it is meant to run once per object.
 */
#include "simulation/engines/energyplus/eplus_report_results.h"

namespace
{

// "name=[unit]" of a column title: the name up to "[" (up to "(" without
// one), the unit in its brackets, "[-]" without them.
QString NameAndUnit(const QString& Title)
{
    // "Zone Air Temperature [C](Hourly)" gives "Zone Air Temperature=[C]", and "Total (Monthly)"
    // gives "Total=[-]".
    const qsizetype open = Title.indexOf(u'[');
    const qsizetype close = open < 0 ? -1 : Title.indexOf(u']', open);
    const qsizetype end = open >= 0 ? open : Title.indexOf(u'(');
    const QString name = (end < 0 ? Title : Title.left(end)).trimmed();
    const QString unit =
        open >= 0 && close > open ? Title.mid(open, close - open + 1) : QStringLiteral("[-]");
    return name + u'=' + unit;
}

}  // namespace

TOrvEplusResultsReport::TOrvEplusResultsReport(TOrvEplusExtractor* Extractor, const QString& Suffix)
    : TOrvEplusExtractReport(Extractor, Suffix + QStringLiteral(".csv"))
{
}

void TOrvEplusResultsReport::Read(TEplusReportLines& File)
{
    FFile = std::move(File);
    if (FFile.Lines.empty())
        return;
    const std::string_view header = FFile.Lines.front();
    Title = QString::fromUtf8(header.data(), qsizetype(header.size()));
    std::vector<std::string_view> fields;
    SplitEplusCsv(header, fields);
    for (size_t column = 0; column < fields.size(); ++column) {
        const QString title = QString::fromUtf8(fields[column].data(), qsizetype(fields[column].size()));
        // The column number and the title are added together, so ColIndex[i] is the CSV column of
        // slTitle[i]; the monthly pair works alike.
        if (title.contains(QLatin1String("Hourly"))) {
            ColIndex.push_back(int(column));
            slTitle.Add(NameAndUnit(title));
        } else if (title.contains(QLatin1String("Monthly"))) {
            ColIndexM.push_back(int(column));
            slTitleM.Add(NameAndUnit(title));
        }
    }
    if (RowCount() >= 2) {
        SplitEplusCsv(Row(1), fields);
        // The date comes from the second data row: "01/21  01:00:00" gives month 1 and, cut at the
        // first blank, day 21. Without a slash both stay 0.
        const std::string_view date = TrimEplusField(fields[0]);
        const size_t slash = date.find('/');
        if (slash != std::string_view::npos) {
            std::string_view day = date.substr(slash + 1);
            day = day.substr(0, day.find(' '));
            FBeginMonthNo = EplusFieldWhole(date.substr(0, slash));
            FBeginDay = EplusFieldWhole(day);
        }
    }
    SetDefined(true);
}
