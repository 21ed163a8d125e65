#pragma once

#include "framework/base/text_codec.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// A name as the name table of a TStringList keys it: compared and hashed
// with its letter case folded unless Fold is false, so that a search needs
// no folded copy of the name it looks for.
struct TStringListNameKey
{
    QString Text;
    bool Fold = true;

    bool operator==(const TStringListNameKey& other) const
    {
        return Text.compare(other.Text, Fold ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
    }
};
size_t qHash(const TStringListNameKey& key, size_t seed = 0);

// What Add does with a line that a sorted list already holds.
enum class TDuplicates
{
    dupIgnore,  // keeps the one it has and answers its index
    dupAccept,
    dupError,  // raises EOrvException
};

// Ordered text lines, most of them "name=value". Names compare without
// regard to letter case and the first line of a name wins, as in every list
// and settings file the program reads and writes.
//
// An index outside 0..Count()-1 raises EOrvException rather than reading
// past the list.
class TStringList
{
public:
    TStringList() = default;
    explicit TStringList(const QStringList& lines);

    int Count() const { return static_cast<int>(FLines.size()); }
    bool IsEmpty() const { return FLines.isEmpty(); }
    const QString& operator[](int index) const { return Strings(index); }
    const QString& Strings(int index) const;
    // In a sorted list the changed line moves to its sorted place.
    void SetStrings(int index, const QString& line);
    const QStringList& Lines() const { return FLines; }

    int Add(const QString& line);  // index of the new line (sorted position when Sorted)
    void AddStrings(const QStringList& lines);
    void AddStrings(const TStringList& other);
    // Insert, Move and Exchange raise EOrvException on a sorted list: they
    // would break its order.
    void Insert(int index, const QString& line);
    void Delete(int index);
    void Clear();
    void Move(int from, int to);
    void Exchange(int a, int b);

    // Exact line search, case-insensitive unless CaseSensitive; the first
    // equal line, -1 when none.
    int IndexOf(const QString& line) const;

    // Name and value of line `index`: the text before and after its first "=".
    // A line without "=" has an empty name and an empty value.
    QString Names(int index) const;
    QString ValueFromIndex(int index) const;
    // Replaces the value of line `index`; an empty value deletes the line.
    void SetValueFromIndex(int index, const QString& value);

    // First line whose name equals `name` (ignoring case unless
    // CaseSensitive); -1 when none. A list searched again and again without
    // change answers from a name table, so reading every field of a long
    // text stays linear.
    int IndexOfName(const QString& name) const;
    // Value of the first line named `name`; empty when none.
    QString Values(const QString& name) const;
    // Sets the value of the first line named `name`, appends "name=value" when
    // there is none, deletes the line when `value` is empty.
    void SetValues(const QString& name, const QString& value);

    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool value);
    // A sorted list keeps its lines in ascending order (QString::compare with
    // the case rule above) and Add inserts at the sorted place.
    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    TDuplicates Duplicates() const { return FDuplicates; }  // only sorted lists look at it
    void SetDuplicates(TDuplicates value) { FDuplicates = value; }
    void Sort();
    // Orders an unsorted list by `less` (stable); ignored on a sorted list,
    // whose order Add relies on.
    void CustomSort(const std::function<bool(const QString&, const QString&)>& less);

    // Lines joined with CR LF after each, as the platform writes them.
    QString Text() const;
    // Splits at CR LF, LF or CR; a final line break adds no empty line.
    void SetText(const QString& text);

    // Items separated by `delimiter`; items holding blanks, control
    // characters, quotes or the delimiter quoted with `quote` (quote doubled
    // inside). A list of one empty line gives two quotes.
    QString DelimitedText(QChar delimiter = u',', QChar quote = u'"') const;
    // Reads such a text; with strictDelimiter false, blanks separate items too
    // and blanks around items are dropped.
    void SetDelimitedText(const QString& text, QChar delimiter = u',', QChar quote = u'"',
                          bool strictDelimiter = false);
    QString CommaText() const { return DelimitedText(); }
    void SetCommaText(const QString& text) { SetDelimitedText(text); }

    // Replaces the lines by those of a text file (a byte-order mark names its
    // encoding, else `fallback`); false, the list unchanged, when it cannot be read.
    bool LoadFromFile(const QString& fileName, TTextEncoding fallback = TTextEncoding::teNone);
    // Writes Text() atomically as UTF-8 with BOM; false when it could not be written.
    bool SaveToFile(const QString& fileName) const;

    bool operator==(const TStringList& other) const { return FLines == other.FLines; }

private:
    void CheckIndex(int index) const;
    void CheckUnsorted() const;
    int Compare(const QString& a, const QString& b) const;
    // First index whose line is not below `line` in sorted order.
    int LowerBound(const QString& line) const;
    // The table's key of a name: folded unless CaseSensitive.
    TStringListNameKey NameKey(const QString& name) const { return {name, !FCaseSensitive}; }
    // Appending keeps the name table (a later line never shadows an earlier
    // one); every other change drops it.
    void NoteAppended(qsizetype first) const;
    void DropNameTable() const;

    QStringList FLines;
    bool FCaseSensitive = false;
    bool FSorted = false;
    TDuplicates FDuplicates = TDuplicates::dupIgnore;
    // name key -> first line; built after a few searches of an unchanged list
    mutable QHash<TStringListNameKey, int> FNameTable;
    mutable bool FNameTableBuilt = false;
    mutable int FSearchesSinceChange = 0;
};
