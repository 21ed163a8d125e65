#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Ordered text lines, most of them "name=value". Names compare without
// regard to letter case and the first line of a name wins, as in every list
// and settings file the program reads and writes.
class TStringList
{
public:
    TStringList() = default;
    explicit TStringList(const QStringList& lines);

    int Count() const { return static_cast<int>(FLines.size()); }
    bool IsEmpty() const { return FLines.isEmpty(); }
    const QString& operator[](int index) const { return FLines.at(index); }
    const QString& Strings(int index) const { return FLines.at(index); }
    void SetStrings(int index, const QString& line);
    const QStringList& Lines() const { return FLines; }

    int Add(const QString& line);  // index of the new line (sorted position when Sorted)
    void AddStrings(const QStringList& lines);
    void AddStrings(const TStringList& other);
    void Insert(int index, const QString& line);
    void Delete(int index);
    void Clear();
    void Move(int from, int to);
    void Exchange(int a, int b);

    // Exact line search, case-insensitive unless CaseSensitive.
    int IndexOf(const QString& line) const;

    // Name and value of line `index`: the text before and after its first "=".
    // A line without "=" has an empty name.
    QString Names(int index) const;
    QString ValueFromIndex(int index) const;
    void SetValueFromIndex(int index, const QString& value);

    // First line whose name equals `name` ignoring case; -1 when none.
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
    void Sort();
    void CustomSort(const std::function<bool(const QString&, const QString&)>& less);

    // Lines joined with CR LF after each, as the platform writes them.
    QString Text() const;
    // Splits at CR LF, LF or CR; a final line break adds no empty line.
    void SetText(const QString& text);

    // Items separated by `delimiter`, items holding blanks, quotes or the
    // delimiter quoted with `quote` (quote doubled inside).
    QString DelimitedText(QChar delimiter = u',', QChar quote = u'"') const;
    // Reads such a text; with strictDelimiter false, blanks separate items too.
    void SetDelimitedText(const QString& text, QChar delimiter = u',', QChar quote = u'"',
                          bool strictDelimiter = false);
    QString CommaText() const { return DelimitedText(); }
    void SetCommaText(const QString& text) { SetDelimitedText(text); }

    bool operator==(const TStringList& other) const { return FLines == other.FLines; }

private:
    int FindSorted(const QString& line, bool& found) const;

    QStringList FLines;
    bool FCaseSensitive = false;
    bool FSorted = false;
};
