#pragma once

#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

class IOrvReportSource;

// A report read line by line, the base of the engines' report readers (and
// of the schedule list, which reuses its tokenizer). GetLine splits a line
// into words at blanks, control characters and ( ) , / : = [ ] outside
// double quotes, or into fields of fixed widths; every word is kept as text
// and, when it reads as a number with ".", as a number too. GetStrings cuts
// a line by the columns of a header line instead.
//
// Readers never raise: a reading that meets a line it cannot take answers
// false and leaves the reader not defined.
class TOrvCustomReport : public TOrvObject
{
public:
    // Values of one item: 13 per variable, months 0 to 11 and the year at 12.
    static constexpr int ValuesPerVariable = 13;

    TOrvCustomReport() : TOrvCustomReport(nullptr, false, QString()) {}
    // A report that keeps an identifier and reads no output (the schedule list).
    explicit TOrvCustomReport(const QString& cID) : TOrvCustomReport(nullptr, false, cID) {}
    // When GetR is set, loads the report IdReport of the extractor's output
    // and is defined when it is there.
    TOrvCustomReport(IOrvReportSource* cExtractor, bool GetR, const QString& IdReport);
    // The readers' form: nothing loaded yet; ReadListedReports reads.
    TOrvCustomReport(IOrvReportSource* cExtractor, const QString& IdReport)
        : TOrvCustomReport(cExtractor, false, IdReport)
    {
    }

    // A reader of every listed report of an id, made and then read.
    template <class T>
    static std::unique_ptr<T> MakeListed(IOrvReportSource* cExtractor, const QString& IdReport)
    {
        auto reader = std::make_unique<T>(cExtractor, IdReport);
        reader->ReadListedReports();
        return reader;
    }

    // Reads each listed report of the identifier with Execute21 (DOE-2.1)
    // or Execute22. Defined when all were read; a report that is not listed
    // counts as read for DOE-2.2 only.
    void ReadListedReports();

    // Back to the first line; the current line's words are dropped.
    void Reset();
    // Loads the lines of the report of that id (or "id=line" entry); false
    // without extractor or report.
    bool GetReport(const QString& Name);
    // Loads entry No of the extractor's last listing.
    bool GetReport(int No);

    // Tokenizes the next line that gives a word: the first field lstr0
    // characters wide and the next ones lstr1 (lstr0 when 0); 0 splits at
    // the delimiters. TrimL trims the line first; an untrimmed line reads a
    // field of "*" (an engine's overflow) as the number 0. False at the end.
    bool GetLine(int lstr0 = 0, int lstr1 = 0, bool TrimL = false);
    // The next line, trimmed, without words.
    void GetLineOnly();
    // Skips nb lines that are not blank (blank ones on the way too).
    void TrashLine(int nb);
    // Cuts the next non-blank line by columns. With reset the columns are
    // taken from that line: each starts at a non-blank character at the
    // start of the line or after a blank. Without reset the columns of the
    // last header cut the line; those past its end give nothing. With
    // OkEmptyLine a blank line ends the search with no word.
    void GetStrings(bool reset, bool OkEmptyLine);
    // Appends a word (trimmed) and its number when it reads as one; with
    // zero a word beginning with "*" is the number 0.
    void AddString(QStringView s, bool zero);

    bool GetIsEof() const { return FPptr >= slReport.Count(); }
    bool GetIsEndOfSection() const { return FPptr >= FPptrFinSec; }

    // Word i of the current line; empty outside.
    QString GetString(int i) const;
    // Number i of the current line; -1 outside.
    double GetValueByIndex(int i) const;
    // Number i of the current line; Default outside, for a reading that
    // takes a value the line lacks as its default.
    double GetValueOr(int i, double Default) const;
    // Whether word i of the current line is a number (its value in Value).
    bool GetStringValue(int i, double& Value) const;

    // Index of an item in slNames, else of the first "name=value" entry of
    // that name; -1 when neither.
    int GetIdxName(const QString& cName) const;
    // Element indexV × 13 + month of the item's values; 0 for an absent
    // item or element.
    double GetValue(const QString& Name, int indexV, int month) const;
    // That element summed over all items.
    double GetTotalValue(int indexV, int month) const;
    // Display name of the report loaded last; empty without extractor.
    QString GetReportName() const;
    // Number of entries of the extractor's last listing.
    int GetNbReports() const;

    int Pptr() const { return FPptr; }
    void SetPptr(int Value) { FPptr = Value; }
    int PptrFinSec() const { return FPptrFinSec; }
    void SetPptrFinSec(int Value) { FPptrFinSec = Value; }
    const QString& Pline() const { return FPline; }
    int PnbStrings() const { return static_cast<int>(FPstrings.size()); }
    int PnbValues() const { return static_cast<int>(FPvalues.size()); }
    // Index of the first word that is a number; -1 when none.
    int PdebValue() const { return FPdebValue; }
    int NbValues() const { return FNbValues; }
    void SetNbValues(int Value) { FNbValues = Value; }
    bool Defined() const { return FDefined; }
    void SetDefined(bool Value) { FDefined = Value; }
    int ReportNo() const { return FReportNo; }
    bool IsDoe21() const { return FIsDoe21; }
    int NbReports() const { return GetNbReports(); }
    QString ReportName() const { return GetReportName(); }
    IOrvReportSource* Extractor() const { return FExtractor; }

    // The identifier given at creation (a report id, or a schedule code).
    QString FID;
    TStringList slReport;
    // Item names, in the order of Values.
    TStringList slNames;
    std::vector<std::vector<double>> Values;
    // Column starts (1-based) of the last header, then the end sentinel.
    std::vector<int> PosStrg;

protected:
    // Reading of the report loaded by GetReport, for each engine; false
    // when it cannot be read.
    virtual bool Execute21() { return true; }
    virtual bool Execute22() { return true; }

private:
    void ClearWords();
    void Scan(int lstr0, int lstr1, bool zero);
    void TakeColumns(bool reset);
    double ValueOf(int Item, int indexV, int month) const;

    bool FDefined = false;
    int FPdebValue = -1;
    QString FPline;
    std::vector<QString> FPstrings;
    std::vector<double> FPvalues;
    std::vector<int> FPvalueOfString;  // per word: its number's index, or -1
    int FPptr = 0;
    IOrvReportSource* FExtractor = nullptr;
    int FNbValues = 0;
    int FPptrFinSec = 0;
    int FReportNo = 0;
    bool FIsDoe21 = false;
};
