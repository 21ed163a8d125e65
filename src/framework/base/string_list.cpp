/*
 * Holds a list of lines that can also be kept sorted, read as name=value pairs, or turned to and
 * from plain and delimited text. FSorted, FDuplicates and FCaseSensitive steer how lines are
 * placed and compared; the parsers feed Add, so these rules apply to loaded text as well. Name
 * searches first scan and later use a table from each name to its first line. Appending extends
 * that table, while changes that can move or replace lines must drop it, or it would answer with
 * stale positions.
 */
#include "framework/base/string_list.h"

#include "framework/base/orv_exception.h"
#include "framework/base/plain_text.h"

#include <algorithm>

namespace
{

bool NeedsQuotes(const QString& item, QChar delimiter, QChar quote)
{
    // An empty item gets no quotes here; DelimitedText treats the one case where that would lose
    // it.
    return std::any_of(item.begin(), item.end(),
                       [&](QChar c) { return c.unicode() <= u' ' || c == quote || c == delimiter; });
}

QString Quoted(const QString& item, QChar quote)
{
    QString doubled = item;
    // Doubling lets the reader tell an inner quote from the closing one: a"b is written "a""b".
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

// A table costs about as much as a few scans: it pays once a list is
// searched this often without change, and short lists are scanned.
constexpr int kSearchesBeforeTable = 4;
constexpr int kLinesBeforeTable = 16;

}  // namespace

TStringList::TStringList(const QStringList& lines) : FLines(lines) {}

void TStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EOrvException(QStringLiteral("Indice de liste hors limites (%1)").arg(index));
}

void TStringList::CheckUnsorted() const
{
    // A position chosen by the caller could break the order that the binary search in LowerBound
    // relies on.
    if (FSorted)
        throw EOrvException(QStringLiteral("Opération non autorisée sur une liste triée"));
}

int TStringList::Compare(const QString& a, const QString& b) const
{
    return QString::compare(a, b, FCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

size_t qHash(const TStringListNameKey& key, size_t seed)
{
    // Names that differ only in letter case may share a hash only when folding is on.
    if (!key.Fold)
        return qHash(key.Text, seed);
    // Code point by code point, as the case-insensitive compare folds them.
    size_t hash = seed;
    const QString& text = key.Text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t point = text.at(i).unicode();
        // A surrogate pair is joined and folded as one code point; an unpaired half is hashed as
        // it stands.
        if (QChar::isHighSurrogate(point) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            point = QChar::surrogateToUcs4(char16_t(point), text.at(++i).unicode());
        // Most names are ASCII, whose folding is plain.
        const char32_t folded =
            point < 0x80 ? (point >= u'A' && point <= u'Z' ? point + 32 : point) : QChar::toCaseFolded(point);
        // With seed 0, "Ab" and "aB" both give 97 * 31 + 98 = 3105.
        hash = hash * 31 + folded;
    }
    return hash;
}

// Enters the lines from `first` on into the table; it does nothing until IndexOfName has built
// one. Lines before `first` must not have moved.
void TStringList::NoteAppended(qsizetype first) const
{
    if (!FNameTableBuilt)
        return;
    for (qsizetype i = first; i < FLines.size(); ++i) {
        const QString& line = FLines.at(i);
        const qsizetype separator = line.indexOf(u'=');
        if (separator < 0)
            continue;
        // The subscript adds a missing name, so a changed size marks a new one. A name already
        // there keeps its earlier line: for a=1, b=2, a=3 the entry for a stays 0.
        const qsizetype before = FNameTable.size();
        int& first = FNameTable[NameKey(line.left(separator))];
        if (FNameTable.size() != before)
            first = static_cast<int>(i);
    }
}

void TStringList::DropNameTable() const
{
    FNameTable.clear();
    FNameTableBuilt = false;
    // The count restarts too, so a list that changes between searches goes on being scanned
    // instead of paying for a table each time.
    FSearchesSinceChange = 0;
}

// Position of the first line not below `line`, or Count() when there is none. It holds only while
// the lines are sorted by the current Compare.
int TStringList::LowerBound(const QString& line) const
{
    const auto it =
        std::lower_bound(FLines.begin(), FLines.end(), line,
                         [this](const QString& a, const QString& b) { return Compare(a, b) < 0; });
    return static_cast<int>(it - FLines.begin());
}

const QString& TStringList::Strings(int index) const
{
    CheckIndex(index);
    return FLines.at(index);
}

void TStringList::SetStrings(int index, const QString& line)
{
    CheckIndex(index);
    DropNameTable();
    // A sorted list places the new text by its order, so it may land at another index, and with
    // dupIgnore an equal line already present takes its place.
    if (FSorted) {
        FLines.removeAt(index);
        Add(line);
    } else {
        FLines[index] = line;
    }
}

// Returns the line's index. Duplicates are looked at only in a sorted list, where equal lines are
// neighbours; with dupIgnore the index of the existing line comes back and nothing is added.
int TStringList::Add(const QString& line)
{
    if (!FSorted) {
        FLines.append(line);
        NoteAppended(FLines.size() - 1);
        return Count() - 1;
    }
    const int index = LowerBound(line);
    if (index < Count() && Compare(FLines.at(index), line) == 0) {
        if (FDuplicates == TDuplicates::dupIgnore)
            return index;
        if (FDuplicates == TDuplicates::dupError)
            throw EOrvException(QStringLiteral("La liste de chaînes n'accepte pas de doublons"));
    }
    // An insertion shifts the lines behind it, so the table's positions no longer hold.
    DropNameTable();
    FLines.insert(index, line);
    return index;
}

void TStringList::AddStrings(const QStringList& lines)
{
    // Unsorted lines go in as one block; sorted ones pass through Add singly for their place and
    // the duplicate rule.
    if (!FSorted) {
        const qsizetype first = FLines.size();
        FLines.append(lines);
        NoteAppended(first);
        return;
    }
    for (const QString& line : lines)
        Add(line);
}

void TStringList::AddStrings(const TStringList& other)
{
    AddStrings(other.FLines);
}

void TStringList::Insert(int index, const QString& line)
{
    CheckUnsorted();
    // An index equal to Count() is allowed and appends.
    if (index != Count())
        CheckIndex(index);
    DropNameTable();
    FLines.insert(index, line);
}

void TStringList::Delete(int index)
{
    // Sorted lists may delete, since removing a line leaves the others in order.
    CheckIndex(index);
    DropNameTable();
    FLines.removeAt(index);
}

void TStringList::Clear()
{
    DropNameTable();
    FLines.clear();
}

void TStringList::Move(int from, int to)
{
    CheckUnsorted();
    CheckIndex(from);
    CheckIndex(to);
    DropNameTable();
    FLines.move(from, to);
}

void TStringList::Exchange(int a, int b)
{
    CheckUnsorted();
    CheckIndex(a);
    CheckIndex(b);
    DropNameTable();
    FLines.swapItemsAt(a, b);
}

int TStringList::IndexOf(const QString& line) const
{
    if (FSorted) {
        // LowerBound gives the first of several equal lines, the same one a scan would find.
        const int index = LowerBound(line);
        return index < Count() && Compare(FLines.at(index), line) == 0 ? index : -1;
    }
    for (int i = 0; i < Count(); ++i) {
        if (Compare(FLines.at(i), line) == 0)
            return i;
    }
    return -1;
}

QString TStringList::Names(int index) const
{
    const QString& line = Strings(index);
    // Only the first '=' separates, so a=b=c has the name a and the value b=c.
    const qsizetype separator = line.indexOf(u'=');
    return separator < 0 ? QString() : line.left(separator);
}

QString TStringList::ValueFromIndex(int index) const
{
    const QString& line = Strings(index);
    const qsizetype separator = line.indexOf(u'=');
    return separator < 0 ? QString() : line.mid(separator + 1);
}

void TStringList::SetValueFromIndex(int index, const QString& value)
{
    // An empty value removes the whole line, and the lines after it move up by one.
    if (value.isEmpty())
        Delete(index);
    else
        SetStrings(index, Names(index) + u'=' + value);
}

// Finds the first line with this name, or -1; lines without '=' are passed over. Though const, it
// updates the search count and the table, so simultaneous searches of one list need a lock.
int TStringList::IndexOfName(const QString& name) const
{
    // Lists under 16 lines are scanned without counting. From 16 lines on, the first three
    // searches after a change scan and the fourth builds the table.
    if (!FNameTableBuilt && (Count() < kLinesBeforeTable || ++FSearchesSinceChange < kSearchesBeforeTable)) {
        const Qt::CaseSensitivity cs = FCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
        for (int i = 0; i < Count(); ++i) {
            const QString& line = FLines.at(i);
            const qsizetype separator = line.indexOf(u'=');
            if (separator >= 0 && QStringView(line).left(separator).compare(name, cs) == 0)
                return i;
        }
        return -1;
    }
    if (!FNameTableBuilt) {
        FNameTable.reserve(Count());
        // Must be set before NoteAppended, which returns at once while it is false.
        FNameTableBuilt = true;
        NoteAppended(0);
    }
    const auto found = FNameTable.constFind(NameKey(name));
    return found == FNameTable.cend() ? -1 : found.value();
}

QString TStringList::Values(const QString& name) const
{
    const int index = IndexOfName(name);
    return index < 0 ? QString() : ValueFromIndex(index);
}

void TStringList::SetValues(const QString& name, const QString& value)
{
    const int index = IndexOfName(name);
    if (value.isEmpty()) {
        if (index >= 0)
            Delete(index);
    } else if (index < 0) {
        Add(name + u'=' + value);
    } else {
        // Rewrites the name as well, so in a case-insensitive list the line takes on the letter
        // case given here.
        SetStrings(index, name + u'=' + value);
    }
}

void TStringList::SetCaseSensitive(bool value)
{
    if (FCaseSensitive == value)
        return;
    FCaseSensitive = value;
    // The table was built under the old case rule, and a sorted list must be put in order under
    // the new one.
    DropNameTable();
    if (FSorted)
        Sort();
}

void TStringList::SetSorted(bool value)
{
    // Sorting comes first, since the flag promises ordered lines. Duplicates already present stay,
    // and switching the flag off leaves the order as it is.
    if (value && !FSorted)
        Sort();
    FSorted = value;
}

void TStringList::Sort()
{
    DropNameTable();
    std::stable_sort(FLines.begin(), FLines.end(),
                     [this](const QString& a, const QString& b) { return Compare(a, b) < 0; });
}

void TStringList::CustomSort(const std::function<bool(const QString&, const QString&)>& less)
{
    // A sorted list ignores the call: another order would mislead LowerBound.
    if (!FSorted) {
        DropNameTable();
        std::stable_sort(FLines.begin(), FLines.end(), less);
    }
}

QString TStringList::Text() const
{
    // The exact size is summed first, two more per line for its line end: "a" and "bc" need 3 + 4
    // = 7. The buffer starts uninitialized, so the loop below has to fill precisely this many
    // characters.
    qsizetype size = 0;
    for (const QString& line : FLines)
        size += line.size() + 2;
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (const QString& line : FLines) {
        out = std::copy(line.cbegin(), line.cend(), out);
        *out++ = u'\r';
        *out++ = u'\n';
    }
    return text;
}

// Takes CR, LF or the pair as one line end. Text after the last line end forms a line, but a final
// line end adds no empty one, so "a\r\n" gives a single line.
void TStringList::SetText(const QString& text)
{
    Clear();
    qsizetype start = 0;
    const qsizetype length = text.size();
    while (start < length) {
        qsizetype end = start;
        while (end < length && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        Add(text.mid(start, end - start));
        if (end < length && text[end] == u'\r' && end + 1 < length && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
}

QString TStringList::DelimitedText(QChar delimiter, QChar quote) const
{
    // A lone empty line is written as two quotes, because an empty text would read back as no
    // lines.
    if (Count() == 1 && FLines.first().isEmpty())
        return QString(2, quote);
    QStringList items;
    items.reserve(Count());
    for (const QString& line : FLines)
        items.append(NeedsQuotes(line, delimiter, quote) ? Quoted(line, quote) : line);
    return items.join(delimiter);
}

// Unless strictDelimiter is set, blanks separate items as well: a "b, c",d yields the three items
// a, then b, c as one, then d.
void TStringList::SetDelimitedText(const QString& text, QChar delimiter, QChar quote, bool strictDelimiter)
{
    Clear();
    const qsizetype length = text.size();
    qsizetype p = 0;
    const auto skipBlanks = [&] {
        if (!strictDelimiter) {
            while (p < length && detail::IsBlank(text[p]))
                ++p;
        }
    };
    skipBlanks();
    while (p < length) {
        QString item;
        if (text[p] == quote) {
            // Quoted item: a doubled quote stands for one; the item ends at
            // the next single quote (or at the end of an unclosed text).
            ++p;
            while (p < length) {
                if (text[p] == quote) {
                    if (p + 1 < length && text[p + 1] == quote) {
                        item += quote;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
        } else {
            const qsizetype start = p;
            while (p < length && text[p] != delimiter && (strictDelimiter || !detail::IsBlank(text[p])))
                ++p;
            item = text.mid(start, p - start);
        }
        Add(item);
        skipBlanks();
        // The delimiter is optional after an item, so text straight after a closing quote starts
        // an item of its own.
        if (p < length && text[p] == delimiter) {
            ++p;
            if (p == length)
                Add(QString());  // a final delimiter closes one more, empty item
            skipBlanks();
        }
    }
}

bool TStringList::LoadFromFile(const QString& fileName, TTextEncoding fallback)
{
    // Reading goes into a local text first, so a failed read leaves the list as it was.
    QString text;
    if (!ReadTextFile(fileName, text, fallback))
        return false;
    SetText(text);
    return true;
}

bool TStringList::SaveToFile(const QString& fileName) const
{
    return WriteUtf8BomFile(fileName, Text());
}
