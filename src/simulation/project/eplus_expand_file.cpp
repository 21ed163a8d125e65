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
    slList.SetValueFromIndex(index, IndexName(Title));
    ++FIndexState;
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
    TOrvCustomExpandFile::extract();
    ++FIndexState;
    enum class TState
    {
        Between,
        AfterHead,
        Inside
    };
    TState state = TState::Between;
    int head = -1;
    QString className;
    const int lastLine = slFile.Count() - 1;
    for (int i = 0; i <= lastLine; ++i) {
        if (IsCommentLine(slFile[i]))
            continue;
        const TIdfLine line = SplitIdfLine(slFile[i].trimmed());
        if (!HoldsContent(line))
            continue;
        const bool ends = line.Content.contains(u';');
        switch (state) {
        case TState::Between:
            if (!ends) {
                className = IndexName(DropLast(line.Content));
                head = i;
                state = TState::AfterHead;
            } else {
                const qsizetype comma = line.Content.indexOf(u',');
                const QString entry = comma < 0 ? line.Content : line.Content.left(comma + 1);
                AddBlockIndex(IndexName(DropLast(entry)), i, i);
            }
            break;
        case TState::AfterHead: {
            const bool named = ends || line.Comment.toUpper().contains(QLatin1String("NAME"));
            const QString name =
                named ? IndexName(DropLast(line.Content)) : UnnamedPrefix + QString::number(NbBlocks());
            // An object the text leaves open ends with the text.
            AddBlockIndex(className + u'=' + name, head, ends ? i : lastLine);
            state = ends ? TState::Between : TState::Inside;
            break;
        }
        case TState::Inside:
            if (ends) {
                EndBlk.back() = i;
                state = TState::Between;
            }
            break;
        }
    }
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
    if (FObjectsState != FIndexState || FObjectsCount != NbBlocks()) {
        FObjects.clear();
        for (int i = 0; i < NbBlocks(); ++i) {
            const QString& entry = slList[i];
            const qsizetype equal = entry.indexOf(u'=');
            if (equal >= 0)
                FObjects[entry.mid(equal + 1).toCaseFolded()].push_back(i);
        }
        FObjectsState = FIndexState;
        FObjectsCount = NbBlocks();
    }
    const auto found = FObjects.constFind(IndexName(Name).toCaseFolded());
    if (found == FObjects.constEnd())
        return -1;
    for (int i : *found) {
        if (Class.isEmpty() ||
            QStringView(slList[i]).left(slList[i].indexOf(u'=')).compare(Class, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
