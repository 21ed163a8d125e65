#pragma once

#include "framework/base/string_list.h"

#include <vector>

// The lines of an expand file. Between two builds of the file's block index
// they note which lines were changed in place and from which line on lines
// were appended, so that a file format can index again only the blocks
// around them: a large engine input is edited block by block and indexed
// again after each pass of edits. Any other change (a line inserted or
// deleted before the end, the lines replaced) leaves only a whole new index.
//
// The notes see the changes made through this class: the expand file never
// changes its lines through a plain string list.
class TExpandFileLines : public TStringList
{
public:
    // Lines from First to Last, both included.
    struct TRange
    {
        int First;
        int Last;
    };

    TExpandFileLines() = default;
    TExpandFileLines& operator=(const TStringList& Lines);

    // Lines appended (Add, AddStrings) are noted by the line count.
    void SetStrings(int index, const QString& line);
    void Insert(int index, const QString& line);
    void Delete(int index);
    void Clear();
    bool LoadFromFile(const QString& fileName, TTextEncoding fallback = TTextEncoding::teNone);
    void SetText(const QString& text);
    // The list's other changes would escape the notes.
    void Move(int from, int to) = delete;
    void Exchange(int a, int b) = delete;
    void SetValueFromIndex(int index, const QString& value) = delete;
    void SetValues(const QString& name, const QString& value) = delete;
    void SetSorted(bool value) = delete;
    void Sort() = delete;
    void CustomSort(const std::function<bool(const QString&, const QString&)>& less) = delete;
    void SetDelimitedText(const QString& text, QChar delimiter, QChar quote, bool strictDelimiter) = delete;
    void SetCommaText(const QString& text) = delete;

    // Whether every change since the last MarkIndexed is known line by line.
    bool ChangesKnown() const { return !FUnknown; }
    // The lines changed or appended since then, as ascending ranges that
    // neither overlap nor touch; none when ChangesKnown is false.
    std::vector<TRange> ChangedRanges() const;
    // Line index is to be indexed again, its text changed or not.
    void NoteChanged(int index);
    // The index stands for the lines as they are now.
    void MarkIndexed();

private:
    std::vector<int> FChanged;
    int FIndexedCount = 0;
    bool FUnknown = true;
};
