/*
 * Reads a text report through a cursor, FPptr, over the lines held in slReport. A tokenizing read
 * drops the previous words, fills new ones through AddString and leaves the cursor on the
 * following line; the word and number getters then look only at that current line. Loading a
 * report replaces the lines and rewinds the cursor, so Execute21 or Execute22 starts at the top.
 * Item names, values and column positions are not touched by loading, which lets a reader
 * accumulate results over several reports.
 */
#include "simulation/model/custom_report.h"

#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "simulation/model/report_source.h"

#include <cmath>

namespace
{

bool IsDelimiter(char16_t c)
{
    // This includes NUL, so the end position that Scan visits closes a token just as a blank does.
    if (c <= u' ') {
        return true;
    }
    switch (c) {
    case u'(':
    case u')':
    case u',':
    case u'/':
    case u':':
    case u'=':
    case u'[':
    case u']':
        return true;
    default:
        return false;
    }
}

bool IsBlankLine(const QString& Line)
{
    return QStringView(Line).trimmed().isEmpty();
}

}  // namespace

TOrvCustomReport::TOrvCustomReport(IOrvReportSource* cExtractor, bool GetR, const QString& IdReport)
    : FID(IdReport), FExtractor(cExtractor)
{
    Reset();
    // Execute21 and Execute22 are not run from here: a virtual call in a base constructor would
    // not reach the derived reader, hence the separate ReadListedReports.
    FDefined = GetR && GetReport(IdReport);
}

void TOrvCustomReport::ReadListedReports()
{
    if (!FExtractor) {
        return;
    }
    const TOrvCalculationType type = FExtractor->TypeOfCalc();
    // A provisional answer that stands only when nothing is listed; past that point it is cleared
    // until all entries are read.
    FDefined = type == TOrvCalculationType::ctDOE22;
    if (!FExtractor->ListReports(FID)) {
        return;
    }
    FIsDoe21 = type == TOrvCalculationType::ctDOE2;
    // A reading that fails is not defined, whatever the engine: a DOE-2.2
    // report that is there but unreadable is no more read than a missing
    // DOE-2.1 one.
    FDefined = false;
    // A refusal or exception at one entry ends the loop; items stored from earlier entries remain,
    // so Defined must be checked before using them.
    try {
        const int count = FExtractor->ListedReportCount();
        for (int no = 0; no < count; ++no) {
            GetReport(no);
            if (!(FIsDoe21 ? Execute21() : Execute22())) {
                return;
            }
        }
    } catch (const EOrvException&) {
        return;
    }
    FDefined = true;
}

void TOrvCustomReport::Reset()
{
    FPptr = 0;
    // With both positions at 0, GetIsEndOfSection is true until a reader sets a section end.
    FPptrFinSec = 0;
    ClearWords();
}

bool TOrvCustomReport::GetReport(const QString& Name)
{
    slReport.Clear();
    Reset();
    return FExtractor && FExtractor->SelectReport(Name, slReport);
}

bool TOrvCustomReport::GetReport(int No)
{
    slReport.Clear();
    Reset();
    FReportNo = No;
    return FExtractor && FExtractor->SelectListedReport(No, slReport);
}

void TOrvCustomReport::ClearWords()
{
    // The arrays are cleared together because FPvalueOfString holds indexes into FPvalues.
    FPstrings.clear();
    FPvalues.clear();
    FPvalueOfString.clear();
    FPdebValue = -1;
}

bool TOrvCustomReport::GetLine(int lstr0, int lstr1, bool TrimL)
{
    ClearWords();
    if (lstr1 == 0) {
        lstr1 = lstr0;
    }
    // Lines that give no word, such as blank ones or delimiters alone in split mode, are passed
    // over.
    while (FPstrings.empty() && !GetIsEof()) {
        FPline = TrimL ? slReport[FPptr].trimmed() : slReport[FPptr];
        Scan(lstr0, lstr1, !TrimL);
        ++FPptr;
    }
    return !FPstrings.empty();
}

// One pass over the line and its terminating NUL: a token ends where its
// field is full, at a delimiter outside quotes (split mode only), at a
// double quote, or at the end.
void TOrvCustomReport::Scan(int lstr0, int lstr1, bool zero)
{
    const QStringView line(FPline);
    const qsizetype length = line.size();
    int width = lstr0;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype k = 0; k <= length; ++k) {
        const bool atEnd = k == length;
        const char16_t c = atEnd ? u'\0' : line[k].unicode();
        const qsizetype pending = k - start;
        // Fields of 3 then 2 cut ABCDEFG into ABC, DE and FG. Width 0 never matches, which leaves
        // split mode to the next branch. A blank field still becomes an empty word, keeping word
        // numbers aligned with the fields; the atEnd test prevents an extra one after the last
        // character.
        if (pending + 1 == width && !(atEnd && pending == 0)) {
            AddString(line.mid(start, atEnd ? pending : pending + 1), zero);
            width = lstr1;
            start = k + 1;
        } else if ((width == 0 && !quoted && IsDelimiter(c)) || c == u'"') {
            // Quotes are dropped and shield delimiters in split mode: "MY ROOM"=12 gives MY ROOM
            // and 12. In fixed widths a quote also closes the field early.
            if (c == u'"') {
                quoted = !quoted;
            }
            if (pending > 0) {
                AddString(line.mid(start, pending), zero);
                width = lstr1;
            }
            start = k + 1;
        } else if (atEnd && pending > 0) {
            // Reached by a last field that falls short of its width, or by text after an unclosed
            // quote.
            AddString(line.mid(start, pending), zero);
        }
    }
}

void TOrvCustomReport::AddString(QStringView s, bool zero)
{
    const QStringView word = s.trimmed();
    double value = 0;
    // Infinite and undefined values would poison every sum and extreme:
    // such words stay words.
    const bool isNumber =
        (zero && word.startsWith(u'*')) || (TryStrToFloat(word, value) && std::isfinite(value));
    // For ROOF 12.5 N 3 the numbers are 12.5 and 3, the words' indexes are -1, 0, -1, 1, and
    // FPdebValue is 1. It must be set before the word is appended, while the word count still
    // equals this word's index.
    int valueIndex = -1;
    if (isNumber) {
        if (FPdebValue < 0) {
            FPdebValue = PnbStrings();
        }
        valueIndex = PnbValues();
        FPvalues.push_back(zero && word.startsWith(u'*') ? 0.0 : value);
    }
    FPvalueOfString.push_back(valueIndex);
    FPstrings.push_back(word.toString());
}

void TOrvCustomReport::GetLineOnly()
{
    ClearWords();
    if (!GetIsEof()) {
        FPline = slReport[FPptr++].trimmed();
    }
}

void TOrvCustomReport::TrashLine(int nb)
{
    // Only the line and cursor move; the words of the last tokenized line stay. Skipping 2 over A,
    // a blank and B advances three lines.
    int skipped = 0;
    while (!GetIsEof() && skipped < nb) {
        FPline = slReport[FPptr++].trimmed();
        if (!FPline.isEmpty()) {
            ++skipped;
        }
    }
}

void TOrvCustomReport::GetStrings(bool reset, bool OkEmptyLine)
{
    ClearWords();
    bool lineRead = false;
    // OkEmptyLine limits the search to one line. Otherwise it goes on until a word is found, so
    // without reset PosStrg must already hold columns or it runs to the end.
    while (!GetIsEof() && FPstrings.empty() && !(OkEmptyLine && lineRead)) {
        FPline = slReport[FPptr];
        lineRead = true;
        if (!IsBlankLine(FPline)) {
            TakeColumns(reset);
        }
        ++FPptr;
    }
}

void TOrvCustomReport::TakeColumns(bool reset)
{
    const QStringView line(FPline);
    // Positions are 1-based and the sentinel lies one past the last character: "AB  CD" gives 1,
    // 5, 7 and the words AB and CD.
    const int end = static_cast<int>(line.size()) + 1;
    if (reset) {
        PosStrg.clear();
        for (qsizetype k = 0; k < line.size(); ++k) {
            if (line[k] != u' ' && (k == 0 || line[k - 1] == u' ')) {
                PosStrg.push_back(static_cast<int>(k) + 1);
            }
        }
        PosStrg.push_back(end);
    }
    // A column is cut only if it fits whole: with 1, 5, 7 a line of five characters gives just the
    // first word. Text past the sentinel is ignored.
    for (size_t i = 0; i + 1 < PosStrg.size() && PosStrg[i + 1] <= end; ++i) {
        AddString(line.mid(PosStrg[i] - 1, PosStrg[i + 1] - PosStrg[i]), false);
    }
}

QString TOrvCustomReport::GetString(int i) const
{
    return i >= 0 && i < PnbStrings() ? FPstrings[static_cast<size_t>(i)] : QString();
}

bool TOrvCustomReport::GetStringValue(int i, double& Value) const
{
    if (i < 0 || i >= PnbStrings() || FPvalueOfString[static_cast<size_t>(i)] < 0) {
        return false;
    }
    // Goes from word number to number index; GetValueByIndex skips this step and counts numbers
    // alone, so in ROOF 12.5 the value is word 1 but number 0.
    Value = FPvalues[static_cast<size_t>(FPvalueOfString[static_cast<size_t>(i)])];
    return true;
}

double TOrvCustomReport::GetValueByIndex(int i) const
{
    return GetValueOr(i, -1.0);
}

double TOrvCustomReport::GetValueOr(int i, double Default) const
{
    return i >= 0 && i < PnbValues() ? FPvalues[static_cast<size_t>(i)] : Default;
}

int TOrvCustomReport::GetIdxName(const QString& cName) const
{
    const int index = slNames.IndexOf(cName);
    return index >= 0 ? index : slNames.IndexOfName(cName);
}

double TOrvCustomReport::GetValue(const QString& Name, int indexV, int month) const
{
    // An unknown name gives index -1, which ValueOf turns into 0.
    return ValueOf(slNames.IndexOf(Name), indexV, month);
}

double TOrvCustomReport::GetTotalValue(int indexV, int month) const
{
    double total = 0;
    for (int item = 0; item < slNames.Count(); ++item) {
        total += ValueOf(item, indexV, month);
    }
    return total;
}

double TOrvCustomReport::ValueOf(int Item, int indexV, int month) const
{
    // Month needs its own upper bound: 13 would otherwise land on month 0 of the next variable.
    if (Item < 0 || Item >= static_cast<int>(Values.size()) || indexV < 0 || month < 0 ||
        month >= ValuesPerVariable) {
        return 0;
    }
    const std::vector<double>& values = Values[static_cast<size_t>(Item)];
    // Variable 2 at month 12, its year, is element 2 × 13 + 12 = 38; a row too short to hold it
    // gives 0.
    const size_t element = static_cast<size_t>(indexV) * ValuesPerVariable + static_cast<size_t>(month);
    return element < values.size() ? values[element] : 0;
}

QString TOrvCustomReport::GetReportName() const
{
    return FExtractor ? FExtractor->SelectedReportName() : QString();
}

int TOrvCustomReport::GetNbReports() const
{
    return FExtractor ? FExtractor->ListedReportCount() : 0;
}
