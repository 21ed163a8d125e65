#pragma once

#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"

#include <QString>

#include <vector>

// A report read line by line: each non-blank line is split into words at
// blanks, control characters and ( ) , / : = [ ] outside double quotes;
// every word is kept as text and, when it reads as a number with ".", as a
// number too. The report readers of the engines complete this class.
class TOrvCustomReport : public TOrvObject
{
public:
    TOrvCustomReport() = default;
    explicit TOrvCustomReport(const QString& cID) : FID(cID) {}

    // Back to the first line; the current line is emptied.
    void Reset();
    // Tokenizes the next line that holds words; false (and an empty current
    // line) at the end of the report.
    bool GetLine();
    bool GetIsEof() const { return FPptr >= slReport.Count(); }

    // Word i of the current line; empty outside.
    QString GetString(int i) const;
    // Number i of the current line; -1 outside.
    double GetValueByIndex(int i) const;
    // Whether word i of the current line is a number (its value in Value).
    bool GetStringValue(int i, double& Value) const;
    int PnbStrings() const { return static_cast<int>(FPstrings.size()); }
    int PnbValues() const { return static_cast<int>(FPvalues.size()); }
    // Index of the first word that is a number; -1 when none.
    int PdebValue() const { return FPdebValue; }
    const QString& Pline() const { return FPline; }
    int Pptr() const { return FPptr; }

    QString FID;
    TStringList slReport;

private:
    void Tokenize(const QString& Line);

    QString FPline;
    std::vector<QString> FPstrings;
    std::vector<double> FPvalues;
    std::vector<int> FPvalueOfString;  // per word: its number's index, or -1
    int FPdebValue = -1;
    int FPptr = 0;
};
