#include "simulation/project/eplus_expand_file.h"

#include "simulation/model/custom_building.h"
#include "simulation/project/sim_calculation.h"

#include <algorithm>

namespace
{

const QString ItemName = QStringLiteral("Zitem");
const QString UnnamedPrefix = QStringLiteral("??Name");

// A trimmed IDF line cut at its first "!": the content before it and the
// comment after its "!-".
struct TIdfLine
{
    QString Content;
    QString Comment;
};

TIdfLine SplitIdfLine(const QString& trimmed)
{
    const qsizetype bang = trimmed.indexOf(u'!');
    if (bang < 0)
        return {trimmed, QString()};
    return {trimmed.left(bang).trimmed(), trimmed.mid(bang + 2).trimmed()};
}

bool IsCommentLine(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(u'!');
}

// A line that holds a field or a head: not blank, not a comment, and more
// than a lone ",".
bool HoldsContent(const TIdfLine& line)
{
    return !line.Content.isEmpty() && line.Content != QLatin1String(",");
}

QStringView DropLast(QStringView text)
{
    return text.left(text.size() - 1).trimmed();
}

QString DropLast(const QString& text)
{
    return DropLast(QStringView(text)).toString();
}

// A class or object name as the index holds it.
QString IndexName(QString text)
{
    return text.replace(u'=', u'~');
}

}  // namespace

namespace detail
{

struct TIdfObject
{
    // As the index holds them; no name for an unnamed object or an object
    // on one line.
    QString Class;
    QString Name;
    int First = 0;
    int Last = 0;
    bool OneLine = false;
    bool Unnamed = false;
};

}  // namespace detail

namespace
{

// Scans the objects of the lines from line From, which lies between two
// objects: Found gets each object in turn, StopAt is asked at each line
// that begins an object and ends the scan there when it answers true.
// Returns the line the scan ended at, the line count at the end of the
// lines; OpenHead is the head line the lines end after, -1 for none.
template <typename TFound, typename TStopAt>
int ScanObjects(const TStringList& Lines, int From, int& OpenHead, TFound&& Found, TStopAt&& StopAt)
{
    enum class TState
    {
        Between,
        AfterHead,
        Inside
    };
    TState state = TState::Between;
    detail::TIdfObject object;
    const int lastLine = Lines.Count() - 1;
    for (int i = From; i <= lastLine; ++i) {
        if (IsCommentLine(Lines[i]))
            continue;
        const TIdfLine line = SplitIdfLine(Lines[i].trimmed());
        if (!HoldsContent(line))
            continue;
        const bool ends = line.Content.contains(u';');
        switch (state) {
        case TState::Between:
            if (StopAt(i))
                return i;
            if (!ends) {
                object = {IndexName(DropLast(line.Content)), QString(), i, i, false, false};
                state = TState::AfterHead;
            } else {
                const qsizetype comma = line.Content.indexOf(u',');
                const QString entry = comma < 0 ? line.Content : line.Content.left(comma + 1);
                Found(detail::TIdfObject{IndexName(DropLast(entry)), QString(), i, i, true, false});
            }
            break;
        case TState::AfterHead:
            object.Unnamed = !ends && !line.Comment.toUpper().contains(QLatin1String("NAME"));
            if (!object.Unnamed)
                object.Name = IndexName(DropLast(line.Content));
            [[fallthrough]];
        case TState::Inside:
            state = TState::Inside;
            if (ends) {
                object.Last = i;
                Found(object);
                state = TState::Between;
            }
            break;
        }
    }
    // An object the text leaves open ends with the text; a head without a
    // field is no object yet.
    if (state == TState::Inside) {
        object.Last = lastLine;
        Found(object);
    }
    OpenHead = state == TState::AfterHead ? object.First : -1;
    return lastLine + 1;
}

}  // namespace

TOrvEplusExpandFile::TOrvEplusExpandFile(TOrvCustomCalculation* cCalculation)
    : TOrvEplusExpandFile(cCalculation, TStringList())
{
}

TOrvEplusExpandFile::TOrvEplusExpandFile(TOrvCustomCalculation* cCalculation, const TStringList& cStrings)
    : TOrvInputExpandFile(cCalculation, TUnindexed{})
{
    SetDelStrg(QStringLiteral("!XXX"));
    SetNameHaveQuotes(true);
    extract(cStrings);
}

std::vector<int> TOrvEplusExpandFile::BlocksOfClass(const QString& Class) const
{
    std::vector<int> blocks;
    for (int i = 0; i < NbBlocks(); ++i) {
        const QString& entry = slList[i];
        const qsizetype equal = entry.indexOf(u'=');
        if (QStringView(entry).left(equal < 0 ? entry.size() : equal).compare(Class, Qt::CaseInsensitive) ==
            0)
            blocks.push_back(i);
    }
    return blocks;
}

QString TOrvEplusExpandFile::GetFileName() const
{
    if (Building() == nullptr || Calculation() == nullptr)
        return TOrvInputExpandFile::GetFileName();
    return Building()->PathRES() + QStringLiteral("in") + Calculation()->InputFileExt();
}

void TOrvEplusExpandFile::SetBlockTitle(int index, const QString& Title)
{
    if (index < 0 || index >= NbBlocks() || slList.Names(index).isEmpty())
        return;
    const bool namedByField = !slList.ValueFromIndex(index).startsWith(UnnamedPrefix);
    const bool hashed = FObjectsCount == NbBlocks();
    if (hashed)
        Unhash(index);
    // The whole entry is written: an empty value would take the entry out
    // of the index, whose line ranges would then belong to other objects.
    slList.SetStrings(index, slList.Names(index) + u'=' + IndexName(Title));
    if (hashed)
        Hash(index);
    // Indexed again, the object takes the name its lines give it.
    slFile.NoteChanged(BegBlk[static_cast<size_t>(index)]);
    if (!namedByField)
        return;
    const int last = std::min(EndBlk[static_cast<size_t>(index)], slFile.Count() - 1);
    for (int i = BegBlk[static_cast<size_t>(index)] + 1; i <= last; ++i) {
        const QString& original = slFile[i];
        if (IsCommentLine(original) || !HoldsContent(SplitIdfLine(original.trimmed())))
            continue;
        // The name takes the place of the old one; its "," or ";" and its
        // comment stay as they were.
        const qsizetype bang = original.indexOf(u'!');
        const QString content = bang < 0 ? original : original.left(bang);
        qsizetype first = 0;
        while (original[first].isSpace())
            ++first;
        qsizetype end = content.size() - 1;
        while (end > first && content[end].isSpace())
            --end;
        const bool terminated = content[end] == u',' || content[end] == u';';
        slFile.SetStrings(i, original.left(first) + Title +
                                 (terminated ? original.mid(end) : u',' + original.mid(end + 1)));
        return;
    }
}

QString TOrvEplusExpandFile::CleanLine(const QString& line) const
{
    if (IsCommentLine(line))
        return line;
    // Cut as views, written once: a file holds thousands of these lines.
    const QStringView text = QStringView(line).trimmed();
    QStringView name;
    QStringView value;
    const qsizetype comma = text.indexOf(u',');
    const qsizetype semicolon = comma < 0 ? -1 : text.indexOf(u';', comma + 1);
    const qsizetype bang = text.indexOf(u'!');
    if (comma >= 0 && text.indexOf(u',', comma + 1) < 0 && semicolon >= 0) {
        // A class, one value and ";": an object on one line.
        name = text.left(comma).trimmed();
        value = text.mid(comma + 1, semicolon - comma - 1).trimmed();
    } else if (bang >= 0) {
        value = DropLast(text.left(bang).trimmed());
        name = text.mid(bang + 2).trimmed();
    } else {
        value = DropLast(text);
        name = ItemName;
    }
    QString cleaned;
    cleaned.reserve(name.size() + value.size() + 3);
    cleaned.append(u'"').append(name).append(QLatin1String("\"=")).append(value);
    return cleaned;
}

int TOrvEplusExpandFile::ReadBlockHead(const QString& line)
{
    const QString content = SplitIdfLine(line.trimmed()).Content;
    const qsizetype semicolon = content.indexOf(u';');
    if (semicolon < 0) {
        FTitleBlok = DropLast(content);
        return 1;
    }
    const qsizetype comma = content.indexOf(u',');
    if (comma < 0) {
        // An object without fields ("Class;") has no value line.
        FTitleBlok = content.left(semicolon).trimmed();
        return 1;
    }
    FTitleBlok = content.left(comma).trimmed();
    return 0;
}

TStringList TOrvEplusExpandFile::BlockLines(bool Continued) const
{
    TStringList lines;
    const int count = NbLinesBlok();
    if (!FTitleBlok.isEmpty())
        lines.Add(FTitleBlok + (count == 0 ? u';' : u','));
    int lastField = count - 1;
    while (lastField >= 0 && IsCommentLine(slBlok[lastField]))
        --lastField;
    const int column = GetNamesLengthBlok() + 5;
    for (int i = 0; i < count; ++i) {
        // A comment within an object is no field: it is written as it came.
        if (IsCommentLine(slBlok[i])) {
            lines.Add(slBlok[i]);
            continue;
        }
        QStringView name;
        QStringView value;
        SplitBlockLine(i, name, value);
        const QChar end = i == lastField && !Continued ? u';' : u',';
        const qsizetype blanks = std::max<qsizetype>(0, column - value.size());
        QString line;
        line.reserve(value.size() + 1 + blanks + 3 + name.size());
        line.append(value).append(end);
        line.resize(line.size() + blanks, u' ');
        line.append(QLatin1String("!- "));
        if (name != ItemName)
            line.append(name);
        lines.Add(line);
    }
    return lines;
}

void TOrvEplusExpandFile::extract()
{
    const auto blocks = static_cast<size_t>(NbBlocks());
    // Entries appended or taken out besides the scans leave no index to
    // start from.
    if (slFile.ChangesKnown() && FIndexedCount == NbBlocks() && BegBlk.size() == blocks &&
        EndBlk.size() == blocks) {
        NewBlock();
        IndexAgain(slFile.ChangedRanges());
    } else {
        IndexAll();
    }
    FIndexedCount = NbBlocks();
    slFile.MarkIndexed();
}

void TOrvEplusExpandFile::IndexAll()
{
    TOrvCustomExpandFile::extract();
    FUnnamed.clear();
    FObjects.clear();
    FObjectsCount = -1;
    ScanObjects(
        slFile, 0, FOpenHead,
        [this](const detail::TIdfObject& Object) {
            if (Object.Unnamed)
                FUnnamed.push_back(NbBlocks());
            AddBlockIndex(EntryOf(Object, NbBlocks()), Object.First, Object.Last);
        },
        [](int) { return false; });
}

void TOrvEplusExpandFile::IndexAgain(const std::vector<TExpandFileLines::TRange>& Ranges)
{
    // Entries before `block` and lines before `line` are indexed.
    int block = 0;
    int line = 0;
    size_t range = 0;
    while (range < Ranges.size()) {
        if (Ranges[range].Last < line) {
            ++range;
            continue;
        }
        const int changed = std::max(Ranges[range].First, line);
        // The first object that may reach the changed line: an object the
        // text left open ends on the line before appended ones.
        const auto ends = EndBlk.begin();
        const int first =
            static_cast<int>(std::lower_bound(ends + block, ends + NbBlocks(), changed - 1) - ends);
        int from = first < NbBlocks() ? std::min(BegBlk[static_cast<size_t>(first)], changed) : changed;
        // Lines after a head the lines ended with may be its fields.
        if (first == NbBlocks() && FOpenHead >= line && FOpenHead < from)
            from = FOpenHead;
        int last = Ranges[range].Last;
        size_t next = range + 1;
        int old = first;
        bool resumed = false;
        std::vector<detail::TIdfObject> objects;
        line = ScanObjects(
            slFile, from, FOpenHead,
            [&objects](const detail::TIdfObject& Object) { objects.push_back(Object); },
            [&](int i) {
                for (; next < Ranges.size() && Ranges[next].First <= i; ++next)
                    last = std::max(last, Ranges[next].Last);
                if (i <= last)
                    return false;
                while (old < NbBlocks() && BegBlk[static_cast<size_t>(old)] < i)
                    ++old;
                resumed = old < NbBlocks() && BegBlk[static_cast<size_t>(old)] == i;
                return resumed;
            });
        const int replaced = (resumed ? old : NbBlocks()) - first;
        Splice(first, replaced, objects);
        block = first + static_cast<int>(objects.size());
        range = next;
    }
}

void TOrvEplusExpandFile::Splice(int First, int Count, const std::vector<detail::TIdfObject>& Objects)
{
    const bool hashed = FObjectsCount == NbBlocks();
    if (hashed) {
        for (int i = First; i < First + Count; ++i)
            Unhash(i);
    }
    const int added = static_cast<int>(Objects.size());
    const int shift = added - Count;
    const auto replacedFrom = std::lower_bound(FUnnamed.begin(), FUnnamed.end(), First);
    const auto replacedTo = std::lower_bound(replacedFrom, FUnnamed.end(), First + Count);
    const std::vector<int> moved(replacedTo, FUnnamed.end());
    FUnnamed.erase(replacedFrom, FUnnamed.end());

    const auto at = [First](int i) { return static_cast<size_t>(First + i); };
    for (int i = 0; i < std::min(Count, added); ++i) {
        slList.SetStrings(First + i, EntryOf(Objects[static_cast<size_t>(i)], First + i));
        BegBlk[at(i)] = Objects[static_cast<size_t>(i)].First;
        EndBlk[at(i)] = Objects[static_cast<size_t>(i)].Last;
    }
    if (shift < 0) {
        for (int i = shift; i < 0; ++i)
            slList.Delete(First + added);
        BegBlk.erase(BegBlk.begin() + First + added, BegBlk.begin() + First + Count);
        EndBlk.erase(EndBlk.begin() + First + added, EndBlk.begin() + First + Count);
    }
    for (int i = Count; i < added; ++i) {
        const detail::TIdfObject& object = Objects[static_cast<size_t>(i)];
        slList.Insert(First + i, EntryOf(object, First + i));
        BegBlk.insert(BegBlk.begin() + First + i, object.First);
        EndBlk.insert(EndBlk.begin() + First + i, object.Last);
    }

    for (int i = 0; i < added; ++i) {
        if (Objects[static_cast<size_t>(i)].Unnamed)
            FUnnamed.push_back(First + i);
    }
    // An unnamed object is named by its number, which the objects before
    // it changed.
    for (const int index : moved) {
        const int now = index + shift;
        FUnnamed.push_back(now);
        if (shift == 0)
            continue;
        if (hashed)
            Unhash(now);
        slList.SetStrings(now, slList.Names(now) + u'=' + UnnamedPrefix + QString::number(now));
        if (hashed)
            Hash(now);
    }
    if (hashed) {
        for (int i = First; i < First + added; ++i)
            Hash(i);
    }
    FObjectsCount = hashed ? NbBlocks() : -1;
}

QString TOrvEplusExpandFile::EntryOf(const detail::TIdfObject& Object, int Index) const
{
    if (Object.OneLine)
        return Object.Class;
    return Object.Class + u'=' + (Object.Unnamed ? UnnamedPrefix + QString::number(Index) : Object.Name);
}

void TOrvEplusExpandFile::Hash(int Index) const
{
    const QString& entry = slList[Index];
    const qsizetype equal = entry.indexOf(u'=');
    if (equal < 0)
        return;
    std::vector<int>& lines = FObjects[entry.mid(equal + 1).toCaseFolded()];
    const int line = BegBlk[static_cast<size_t>(Index)];
    lines.insert(std::upper_bound(lines.begin(), lines.end(), line), line);
}

void TOrvEplusExpandFile::Unhash(int Index) const
{
    const QString& entry = slList[Index];
    const qsizetype equal = entry.indexOf(u'=');
    if (equal < 0)
        return;
    const auto found = FObjects.find(entry.mid(equal + 1).toCaseFolded());
    if (found == FObjects.end())
        return;
    std::vector<int>& lines = found.value();
    const auto line = std::find(lines.begin(), lines.end(), BegBlk[static_cast<size_t>(Index)]);
    if (line != lines.end())
        lines.erase(line);
    if (lines.empty())
        FObjects.erase(found);
}

int TOrvEplusExpandFile::FindBlock(const QString& Blkname, const QString& TitleName) const
{
    if (!TitleName.isEmpty())
        return slList.IndexOf(Blkname + u'=' + TitleName);
    const int named = slList.IndexOfName(Blkname);
    return named >= 0 ? named : slList.IndexOf(Blkname);
}

QString TOrvEplusExpandFile::GetInfoBlok() const
{
    const QString name = GetName(0);
    const qsizetype bracket = name.indexOf(u']');
    return bracket < 0 ? QString() : name.mid(bracket + 1).trimmed();
}

int TOrvEplusExpandFile::FindObject(const QString& Name, const QString& Class) const
{
    if (FObjectsCount != NbBlocks()) {
        FObjects.clear();
        FObjectsCount = NbBlocks();
        for (int i = 0; i < NbBlocks(); ++i)
            Hash(i);
    }
    const QString key = IndexName(Name).toCaseFolded();
    const auto found = FObjects.constFind(key);
    if (found == FObjects.constEnd())
        return -1;
    const auto begin = BegBlk.begin();
    const auto end = begin + NbBlocks();
    for (const int line : *found) {
        // Objects appended besides the scans may begin on one line.
        for (auto at = std::lower_bound(begin, end, line); at != end && *at == line; ++at) {
            const int i = static_cast<int>(at - begin);
            const QString& entry = slList[i];
            const qsizetype equal = entry.indexOf(u'=');
            if (equal < 0 || entry.mid(equal + 1).toCaseFolded() != key)
                continue;
            if (Class.isEmpty() || QStringView(entry).left(equal).compare(Class, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    return -1;
}
