/*
 * Splits the text of an engine output into named reports and hands them out one at a time. Execute
 * scans slFile for the heads in Title and writes two parallel lists: ReportsList with "id=line"
 * entries and NamesList with display names. GetListe then picks the entries of one id, and either
 * GetReport overload copies the lines of one entry into Report through Select. Both slFile and
 * Title must be filled before Execute, and a lookup before it finds nothing.
 */
#include "simulation/project/simulation_report.h"

#include "framework/base/orv_exception.h"

#include <algorithm>

namespace
{

// The text of an entry "id=line" before its last "=", and its line.
QStringView EntryId(const QString& Entry)
{
    // Cutting at the last "=" keeps an id that itself holds one: "A=B=12" gives "A=B". The max
    // turns the -1 of an entry without "=" into an empty id. The view points into Entry, which
    // must outlive it.
    return QStringView(Entry).left(std::max<qsizetype>(Entry.lastIndexOf(u'='), 0));
}

}  // namespace

TOrvCustomSimulationReport::TOrvCustomSimulationReport(TOrvCustomExtractor* cExtractor)
    : FExtractor(cExtractor)
{
}

void TOrvCustomSimulationReport::Clear()
{
    ReportsList.Clear();
    NamesList.Clear();
    slFile.Clear();
    ListeRap.Clear();
    FListed.clear();
    Report.Clear();
    FReportName.clear();
    // An emptied index holds no report.
    FDefined = false;
}

// FDefined turns true only at the very end, so each early return leaves the listing undefined.
void TOrvCustomSimulationReport::Execute()
{
    FDefined = false;
    // Indexing again starts the index anew rather than listing every
    // report twice.
    ReportsList.Clear();
    NamesList.Clear();
    // The tag carries over from one hourly page to the next, so one left from an earlier output
    // would name the first pages of this one.
    FHourlyTag.clear();
    if (slFile.IsEmpty()) {
        return;
    }
    try {
        Index();
    } catch (const EOrvException&) {
        return;
    }
    // An output without any head holds no report: it is no listing.
    FDefined = slFile.Count() > 1 && !ReportsList.IsEmpty();
}

void TOrvCustomSimulationReport::Index()
{
    const QStringList& lines = slFile.Lines();
    const int titleCount = Title.Count();
    for (int line = 0; line < lines.size(); ++line) {
        const QStringView trimmed = QStringView(lines[line]).trimmed();
        if (trimmed.isEmpty()) {
            continue;
        }
        for (int title = 0; title < titleCount; ++title) {
            const QString& head = Title[title];
            // An empty head is skipped because startsWith would match it on every line. The first
            // matching title wins, so a head that is a prefix of another must come after it.
            if (!head.isEmpty() && trimmed.startsWith(head, Qt::CaseInsensitive)) {
                AddEntry(title, line, trimmed);
                break;
            }
        }
    }
}

void TOrvCustomSimulationReport::AddEntry(int TitleNo, int Line, QStringView Trimmed)
{
    QString id;
    // The first two titles are followed by an id on the same line: with the head "HEAD", "HEAD ABC
    // more" gives "ABC". Later titles serve as their own id.
    if (TitleNo <= 1) {
        const QStringView rest = Trimmed.mid(Title[TitleNo].size()).trimmed();
        const qsizetype blank = rest.indexOf(u' ');
        id = (blank < 0 ? rest : rest.left(blank)).toString();
    } else {
        id = Title[TitleNo];
    }
    if (ReportsList.IsEmpty() && Line > 0) {
        ReportsList.Add(QStringLiteral("info=0"));
        NamesList.Add(QStringLiteral("info"));
    }
    // A message list begins on the line above its head; a head on the first
    // line has none above it.
    const int first = TitleNo == 2 ? std::max(Line - 1, 0) : Line;
    ReportsList.Add(id + u'=' + QString::number(first));
    NamesList.Add(EntryName(TitleNo, Line));
}

QString TOrvCustomSimulationReport::EntryName(int TitleNo, int Line)
{
    const QString& line = slFile[Line];
    if (TitleNo == 0) {
        QStringView text(line);
        const qsizetype weather = text.indexOf(u"WEATHER");
        if (weather >= 0) {
            text = text.left(weather);
        }
        // The name is the last word before "WEATHER"; without a blank, lastIndexOf gives -1 and
        // the whole text is taken.
        text = text.trimmed();
        const QString word = text.mid(text.lastIndexOf(u' ') + 1).trimmed().toString();
        return word.isEmpty() ? QStringLiteral("?") : word;
    }
    if (TitleNo == 1) {
        QString page = QStringLiteral("PAGE");
        const qsizetype at = line.indexOf(u"PAGE");
        if (at >= 0) {
            page = line.mid(at + 5, 80).trimmed();
        }
        // The hourly file is named three lines above the head. A page without that line keeps the
        // tag of the page before.
        if (Line >= 3) {
            const QString above = slFile[Line - 3].trimmed();
            if (above.contains(u"HOURLY DATA FILE")) {
                FHourlyTag = above.mid(16, 4).trimmed() + above.right(1);
            }
        }
        return FHourlyTag + u' ' + page;
    }
    return Title[TitleNo];
}

int TOrvCustomSimulationReport::EntryLine(int Entry) const
{
    const QString& entry = ReportsList[Entry];
    return QStringView(entry).mid(entry.lastIndexOf(u'=') + 1).toInt();
}

bool TOrvCustomSimulationReport::GetReport(const QString& cName)
{
    // A name with "=" is matched as a whole entry, which tells apart reports sharing an id;
    // otherwise the id alone is searched.
    const int entry = cName.contains(u'=') ? ReportsList.IndexOf(cName) : ReportsList.IndexOfName(cName);
    return entry >= 0 && Select(entry);
}

bool TOrvCustomSimulationReport::Select(int entry)
{
    FReportName = entry < NamesList.Count() ? NamesList[entry] : QString();
    const int count = slFile.Count();
    const int first = EntryLine(entry) + (entry > 0 ? FOfsBeg : 0);
    const int end = entry + 1 < ReportsList.Count() ? EntryLine(entry + 1) - FOfsEnd : count;
    Report.Clear();
    if (first >= 0 && first < count) {
        const int last = std::min(count - 1, std::max(first, end));
        Report = TStringList(slFile.Lines().mid(first, last - first + 1));
    }
    FInfoReport = first >= 3 && first - 3 < count ? slFile[first - 3] : QString();
    return true;
}

bool TOrvCustomSimulationReport::GetReport(int no)
{
    if (no < 0 || no >= ListeRap.Count()) {
        return false;
    }
    // The listing's own entries are found without a search, so that a
    // reader of every listed report stays linear; a list changed since
    // is searched.
    const QString& entry = ListeRap[no];
    // FListed holds the ReportsList index of each ListeRap entry. Equal sizes and equal text are
    // both checked, since either list may have changed since GetListe.
    if (ListeRap.Count() == static_cast<int>(FListed.size())) {
        const int listed = FListed[static_cast<std::size_t>(no)];
        if (listed < ReportsList.Count() && ReportsList[listed] == entry) {
            return Select(listed);
        }
    }
    return GetReport(entry);
}

bool TOrvCustomSimulationReport::GetListe(const QString& Name)
{
    ListeRap = Listed(Name, FListed);
    return !ListeRap.IsEmpty();
}

// Leaves ListeRap and FListed alone, so the numbers given to GetReport keep their meaning.
TStringList TOrvCustomSimulationReport::GetListeSL(const QString& Name) const
{
    std::vector<int> entries;
    return Listed(Name, entries);
}

TStringList TOrvCustomSimulationReport::Listed(const QString& Name, std::vector<int>& Entries) const
{
    TStringList listed;
    Entries.clear();
    const QStringList& entries = ReportsList.Lines();
    for (int entry = 0; entry < entries.size(); ++entry) {
        if (EntryId(entries[entry]).compare(Name, Qt::CaseInsensitive) == 0) {
            listed.Add(entries[entry]);
            Entries.push_back(entry);
        }
    }
    return listed;
}
