/*
 * Cuts text at a delimiter, either into all its items or once into a head and a tail, and joins
 * lines again. SplitToIntArray reads the items that SplitToStringList finds. The single cut is
 * made on views by one SplitAtDelimiter; the QString overload copies its results, and HeadOfSplit
 * and TailOfSplit each keep one half of those.
 */
#include "framework/base/text_split.h"

#include "framework/base/plain_text.h"

namespace
{

// Tab excepted: it separates items of some texts and must reach them.
bool IsSkippedBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32 && c != u'\t';
}

qsizetype SkipBlanks(const QString& text, qsizetype position)
{
    while (position < text.size() && IsSkippedBlank(text[position]))
        ++position;
    return position;
}

// Where SplitAtDelimiter cuts `text`; -1 when it does not.
qsizetype SplitPosition(QStringView text, QChar delim)
{
    const qsizetype first = text.indexOf(delim);
    qsizetype open = 0;
    while (open < text.size() && text[open].unicode() <= 0x20)
        ++open;
    // Without a delimiter anywhere the text stays whole, even when it starts with a quoted part.
    if (first < 0 || open >= text.size() || text[open] != u'"')
        return first;
    const qsizetype close = text.indexOf(u'"', open + 1);
    if (close < 0)
        return first;
    const qsizetype after = text.indexOf(delim, close + 1);
    // With "," the text "a,b",c is cut at position 5, behind the closing quote, not at 2. With a
    // blank, "a b"x has no delimiter after the quote and is cut at the quote itself, leaving x as
    // the tail.
    return after >= 0 ? after : close;
}

}  // namespace

TStringList SplitToStringList(const QString& S, QChar Delimiter)
{
    TStringList items;
    qsizetype position = SkipBlanks(S, 0);
    if (position >= S.size())
        return items;
    while (position < S.size()) {
        qsizetype end = S.indexOf(Delimiter, position);
        if (end < 0)
            end = S.size();
        items.Add(S.mid(position, end - position));
        // Without this break, the step past the end below would add a false empty item after the
        // last one.
        if (end == S.size())
            break;
        position = end + 1;
        // A blank delimiter counts once however often it repeats: "a  b" gives two items, whereas
        // "a,,b" cut at commas gives three.
        if (IsSkippedBlank(Delimiter))
            position = SkipBlanks(S, position);
        if (position >= S.size())
            items.Add(QString());
    }
    return items;
}

int SplitToIntArray(const QString& S, QChar Delimiter, int Default, std::span<int> Values)
{
    std::size_t stored = 0;
    const TStringList items = SplitToStringList(S, Delimiter);
    for (int i = 0; i < items.Count() && stored < Values.size(); ++i) {
        if (items[i].isEmpty())
            continue;
        bool ok = false;
        const int value = detail::TrimBlanks(items[i]).toInt(&ok, 10);
        // Skipped items leave no gap: "1,,x" with Default 7 stores 1 and 7 and returns 2, so an
        // index in Values need not match the item's position in the text.
        Values[stored++] = ok ? value : Default;
    }
    return static_cast<int>(stored);
}

QString JoinStrings(const TStringList& List, const QString& Sep)
{
    return List.Lines().join(Sep);
}

void SplitAtDelimiter(QStringView S, QStringView& Head, QStringView& Tail, bool Unquote, bool TrimBoth,
                      QChar Delim)
{
    Head = QStringView();
    Tail = QStringView();
    if (detail::TrimmedBlanks(S).isEmpty())
        return;
    const qsizetype position = SplitPosition(S, Delim);
    Head = position < 0 ? S : S.left(position);
    Tail = position < 0 ? QStringView() : S.mid(position + 1);
    // Unquote needs the trimmed head as well, since blanks outside the quotes would hide them from
    // the tests below.
    if (TrimBoth || Unquote)
        Head = detail::TrimmedBlanks(Head);
    if (TrimBoth)
        Tail = detail::TrimmedBlanks(Tail);
    if (Unquote) {
        if (Head.startsWith(u'"'))
            Head = Head.mid(1);
        // Tests what the first removal left, so a head that is a single quote becomes empty and is
        // not chopped again.
        if (Head.endsWith(u'"'))
            Head.chop(1);
    }
}

void SplitAtDelimiter(const QString& S, QString& Head, QString& Tail, bool Unquote, bool TrimBoth,
                      QChar Delim)
{
    QStringView head;
    QStringView tail;
    SplitAtDelimiter(QStringView(S), head, tail, Unquote, TrimBoth, Delim);
    // Equal length means that the head is all of S, so the string is shared instead of copied.
    Head = head.size() == S.size() ? S : head.toString();
    Tail = tail.toString();
}

QString HeadOfSplit(const QString& S, QChar Delim, bool TrimBoth, bool Unquote)
{
    QString head;
    QString tail;
    SplitAtDelimiter(S, head, tail, Unquote, TrimBoth, Delim);
    return head;
}

QString TailOfSplit(const QString& S, QChar Delim, bool TrimBoth)
{
    QString head;
    QString tail;
    SplitAtDelimiter(S, head, tail, true, TrimBoth, Delim);
    return tail;
}
