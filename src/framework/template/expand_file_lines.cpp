/*
 * Passes list changes on to TStringList and notes what they mean for the block index. A change in
 * place puts its line number into FChanged, while one that may renumber lines sets FUnknown, which
 * makes ChangedRanges return nothing until MarkIndexed starts afresh.
 */
#include "framework/template/expand_file_lines.h"

#include <algorithm>

TExpandFileLines& TExpandFileLines::operator=(const TStringList& Lines)
{
    TStringList::operator=(Lines);
    FUnknown = true;
    return *this;
}

void TExpandFileLines::SetStrings(int index, const QString& line)
{
    TStringList::SetStrings(index, line);
    NoteChanged(index);
}

void TExpandFileLines::Insert(int index, const QString& line)
{
    // Lines inserted before the end move every line after them.
    if (index != Count())
        FUnknown = true;
    TStringList::Insert(index, line);
}

void TExpandFileLines::Delete(int index)
{
    TStringList::Delete(index);
    FUnknown = true;
}

void TExpandFileLines::Clear()
{
    TStringList::Clear();
    FUnknown = true;
}

bool TExpandFileLines::LoadFromFile(const QString& fileName, TTextEncoding fallback)
{
    FUnknown = true;
    return TStringList::LoadFromFile(fileName, fallback);
}

void TExpandFileLines::SetText(const QString& text)
{
    TStringList::SetText(text);
    FUnknown = true;
}

std::vector<TExpandFileLines::TRange> TExpandFileLines::ChangedRanges() const
{
    std::vector<TRange> ranges;
    if (FUnknown)
        return ranges;
    // The notes stand in the order of the edits and may repeat a line. Sorted, 7, 3, 4, 3 give the
    // ranges 3-4 and 7-7.
    std::vector<int> changed = FChanged;
    std::sort(changed.begin(), changed.end());
    const auto add = [&ranges](int First, int Last) {
        if (!ranges.empty() && First <= ranges.back().Last + 1)
            ranges.back().Last = std::max(ranges.back().Last, Last);
        else
            ranges.push_back({First, Last});
    };
    for (int line : changed)
        add(line, line);
    if (Count() > FIndexedCount)
        add(FIndexedCount, Count() - 1);
    return ranges;
}

void TExpandFileLines::NoteChanged(int index)
{
    // An appended line is indexed again in any case.
    if (index >= 0 && index < FIndexedCount)
        FChanged.push_back(index);
}

void TExpandFileLines::MarkIndexed()
{
    FChanged.clear();
    FIndexedCount = Count();
    FUnknown = false;
}
