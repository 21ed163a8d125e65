/*
 * Finds the heads in a library text and tells which lines belong to a named section. AddHeads
 * passes lines through LibraryHeadName and appends the heads it finds, while a hash keeps the
 * first position of each name. A lookup turns a name into a position, and RangeAt turns that into
 * lines by reading the next head, so heads must be added in rising line order.
 */
#include "framework/template/library_sections.h"

#include "framework/base/plain_text.h"

qsizetype detail::IndexOfMark(QStringView line, QStringView mark)
{
    for (qsizetype at = line.indexOf(mark.front()); at >= 0 && at + mark.size() <= line.size();
         at = line.indexOf(mark.front(), at + 1)) {
        if (line.mid(at, mark.size()) == mark)
            return at;
    }
    return -1;
}

bool LibraryHeadName(const QString& line, TLibraryHeadKind kind, QString& name)
{
    const bool first = kind == TLibraryHeadKind::lhFirst;
    const QStringView open(first ? u"[==" : u"{==");
    const QStringView close(first ? u"==]" : u"==}");
    const qsizetype openAt = detail::IndexOfMark(line, open);
    const qsizetype closeAt = openAt < 0 ? -1 : detail::IndexOfMark(line, close);
    if (closeAt < 0)
        return false;
    // A line that also holds both first-kind marks is left to the first kind, so no line is
    // indexed as both.
    if (!first && detail::IndexOfMark(line, u"[==") >= 0 && detail::IndexOfMark(line, u"==]") >= 0)
        return false;
    const qsizetype nameStart = openAt + open.size();
    // In "[==]" the marks overlap: the closing one is at 1, before nameStart 3, so the name is
    // empty but the line still counts as a head.
    name = closeAt >= nameStart ? detail::TrimBlanks(QStringView(line).mid(nameStart, closeAt - nameStart))
                                : QString();
    return true;
}

void TLibrarySectionIndex::Clear()
{
    FHeads.clear();
    FFirstByName.clear();
    FRecent.fill(TRecentFind{});
}

void TLibrarySectionIndex::AddHeads(const TStringList& lines, TLibraryHeadKind kind, int fromLine,
                                    const QString& prefix)
{
    // A kept miss (position -1) may become a hit once heads are added, so kept finds are dropped
    // first.
    FRecent.fill(TRecentFind{});
    QString name;
    for (int i = fromLine; i < lines.Count(); ++i) {
        if (!LibraryHeadName(lines[i], kind, name))
            continue;
        const detail::TCaseInsensitiveKey key{prefix + name};
        if (!FFirstByName.contains(key))
            FFirstByName.insert(key, static_cast<int>(FHeads.size()));
        FHeads.push_back(THead{key.Text, i});
    }
}

int TLibrarySectionIndex::PositionOf(const QString& name) const
{
    const auto it = FFirstByName.constFind(detail::TCaseInsensitiveKey{name});
    return it == FFirstByName.cend() ? -1 : *it;
}

void TLibrarySectionIndex::RangeAt(int position, int lineCount, TRange& range) const
{
    const size_t at = static_cast<size_t>(position);
    range.Begin = FHeads[at].Line + 1;
    range.End = at + 1 < FHeads.size() ? FHeads[at + 1].Line : lineCount;
}

bool TLibrarySectionIndex::Find(const QString& name, int lineCount, TRange& range) const
{
    const int position = PositionOf(name);
    if (position < 0)
        return false;
    RangeAt(position, lineCount, range);
    return true;
}

bool TLibrarySectionIndex::Find(const QString& prefix, const QString& name, int lineCount,
                                TRange& range) const
{
    const auto same = [](const QString& a, const QString& b) {
        return a.constData() == b.constData() && a.size() == b.size();
    };
    TRecentFind& recent =
        FRecent[((reinterpret_cast<quintptr>(name.constData()) >> 4) ^ name.size()) % FRecent.size()];
    // Comparing address and length is enough because the slot holds both texts, so their memory
    // cannot pass to other texts meanwhile.
    if (!recent.Used || !same(recent.Name, name) || !same(recent.Prefix, prefix))
        recent = TRecentFind{true, prefix, name, PositionOf(prefix + name)};
    if (recent.Position < 0)
        return false;
    RangeAt(recent.Position, lineCount, range);
    return true;
}

bool TLibrarySectionIndex::Contains(const QString& name) const
{
    return FFirstByName.contains(detail::TCaseInsensitiveKey{name});
}
