#pragma once

#include "framework/base/string_list.h"
#include "framework/template/tag_value_list.h"

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace detail
{
// The first place of a short mark in a line, -1 when none: a walk to each
// place of its first character, which beats the general search on the
// short lines and marks of library texts.
qsizetype IndexOfMark(QStringView line, QStringView mark);
}  // namespace detail

// The two kinds of section heads of a library text: "[==name==]" and
// "{==name==}".
enum class TLibraryHeadKind
{
    lhFirst,   // "[==" ... "==]"
    lhSecond,  // "{==" ... "==}"
};

// The name of a head of that kind on the line: the text from after the
// first opening mark to before the first closing mark, trimmed (empty when
// the closing mark does not follow). False when the line is no head of that
// kind; a line holding both kinds is a head of the first kind only.
bool LibraryHeadName(const QString& line, TLibraryHeadKind kind, QString& name);

// The heads of one kind of a library text in file order, with a lookup by
// name (without regard to case; the first head of a name wins). A section
// runs from the line after its head to the line before the next head of the
// index, or to the end of the text.
class TLibrarySectionIndex
{
public:
    struct TRange
    {
        int Begin = 0;  // first line of the section
        int End = 0;    // one past its last line
    };

    void Clear();
    // Indexes every head of the kind among the lines from `fromLine` on,
    // each named with `prefix` before its name.
    void AddHeads(const TStringList& lines, TLibraryHeadKind kind, int fromLine = 0,
                  const QString& prefix = QString());
    // The lines of a section; false when no head has that name.
    bool Find(const QString& name, int lineCount, TRange& range) const;
    // The same for the section named prefix + name. A generator asks for
    // the same sections, named by the same shared texts, thousands of times
    // per file: the head found for such a pair is kept until the heads
    // change, and the section's end is read again each time.
    bool Find(const QString& prefix, const QString& name, int lineCount, TRange& range) const;
    bool Contains(const QString& name) const;
    int Count() const { return static_cast<int>(FHeads.size()); }
    // The name and the head's line of the i-th head, in file order.
    const QString& Name(int i) const { return FHeads.at(static_cast<size_t>(i)).Name; }
    int HeadLine(int i) const { return FHeads.at(static_cast<size_t>(i)).Line; }

private:
    struct THead
    {
        QString Name;
        int Line = 0;
    };
    // The place of the first head of a name; -1 when none.
    int PositionOf(const QString& name) const;
    void RangeAt(int position, int lineCount, TRange& range) const;

    std::vector<THead> FHeads;
    QHash<detail::TCaseInsensitiveKey, int> FFirstByName;
    // The texts are held, so that a pair given again at the same places is
    // the same pair.
    struct TRecentFind
    {
        bool Used = false;
        QString Prefix;
        QString Name;
        int Position = -1;
    };
    mutable std::array<TRecentFind, 64> FRecent;
};
