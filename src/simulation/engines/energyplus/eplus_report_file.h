#pragma once

#include "simulation/model/custom_report.h"

#include <QByteArray>
#include <QString>

#include <string_view>
#include <vector>

#include <QHash>

class TOrvEplusExtractor;

// Where each name of a reader's list stands, found without regard to case
// in constant time: a summary lists thousands of systems.
class TEplusNameIndex
{
public:
    // The name's entry; -1 when it has none.
    int Find(const QString& Name) const { return FEntries.value(Name.toCaseFolded(), -1); }
    // Gives the name Entry unless it has one already.
    void Add(const QString& Name, int Entry)
    {
        const QString key = Name.toCaseFolded();
        if (!FEntries.contains(key))
            FEntries.insert(key, Entry);
    }

private:
    QHash<QString, int> FEntries;
};

// The engine's report files are read whole; one beyond these bounds is no
// report of a building we wrote and is left unread.
struct TEplusReportBounds
{
    static constexpr qint64 MaxBytes = qint64(256) * 1024 * 1024;
    static constexpr int MaxColumns = 2000;
    static constexpr int MaxRows = 100000;
};

// The bytes of a report file and its lines (line ends and a final carriage
// return dropped), views into Bytes.
struct TEplusReportLines
{
    QByteArray Bytes;
    std::vector<std::string_view> Lines;
};

// Lines := the lines of Bytes, up to MaxLines; false when there are more.
bool SplitEplusLines(TEplusReportLines& File, int MaxLines = TEplusReportBounds::MaxRows);
// Loads a report file within the bounds (columns counted on its first line
// when Columns is set). False when it is missing; false with the message
// "Fichier de résultats EnergyPlus trop volumineux" when out of bounds.
bool ReadEplusReportLines(const QString& FileName, bool Columns, TEplusReportLines& Out);
// Reports the file as too large.
void WarnEplusReportTooLarge(const QString& FileName);
// The fields of a comma-separated line, untrimmed.
void SplitEplusCsv(std::string_view Line, std::vector<std::string_view>& Fields);
// The field without surrounding blanks.
std::string_view TrimEplusField(std::string_view Field);
// The number a field holds ("." decimals, blanks around), 0 when it holds none.
double EplusFieldValue(std::string_view Field);
// Its whole part, 0 when that is no int.
int EplusFieldWhole(std::string_view Field);

// A reader of one report file, named after the building's run file name,
// or of one table of the tabular report (its extractor's index).
class TOrvEplusExtractReport : public TOrvCustomReport
{
public:
    // A reader of the file F + SuffixName; nothing read yet.
    TOrvEplusExtractReport(TOrvEplusExtractor* Extractor, const QString& SuffixName);
    // The report of the tabular index named Report; with a SubTable it is
    // defined only when that sub-table is found, and reading starts at the
    // sub-table's heading.
    TOrvEplusExtractReport(TOrvEplusExtractor* Extractor, const QString& SubTable, const QString& Report);

    // The building's run file name followed by the suffix.
    QString GetFileName() const;
    TOrvEplusExtractor* EplusExtractor() const { return FEplusExtractor; }

protected:
    // The lines after the first one of the loaded report that begins with
    // SubTable, up to the next blank line, become the lines read; false,
    // nothing read, without one.
    bool SelectSubTable(const QString& SubTable);

    QString FSuffixName;

private:
    TOrvEplusExtractor* FEplusExtractor = nullptr;
    // The whole report, whose sub-tables are selected in turn.
    TStringList FTable;
};
