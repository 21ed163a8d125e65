#pragma once

#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"
#include "framework/model/var_list.h"
#include "framework/template/tag_value_list.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <span>

class TOrvCustomInputFile;

// One section of a library read as named variables. A variable line is
// "name=value": the name is the text before the first "=" exactly as
// written (so "COP =2.5" is not the variable COP), names compare without
// regard to case and the first line of a name wins. A "//" in the value
// starts a comment: the value is then the text before it, trimmed; a value
// without comment is kept untrimmed. A value holds items separated by "|".
//
// Missing values read as -1. The number getters (GetVarF, GetVarI,
// GetVarFL, GetVarIL) give -1 for a variable that is absent or does not
// read as a number; callers that must not compute with a missing
// coefficient (financial aid, caps) check for it themselves.
//
// The variables come from sections of a library (TOrvCustomInputFile), or,
// in the ini-like mode, from an own text whose sections start at "[name]"
// heads (a line with "[", a later "]" and no "=").
class TOrvCustomVarFile : public TOrvObject0
{
public:
    // No library, an empty own text and no variables.
    TOrvCustomVarFile();
    // The merged lines of the library's sections: later sections replace
    // values of earlier ones by name, remove a name by an empty value and
    // add new names.
    TOrvCustomVarFile(TOrvCustomInputFile* pointer, const QStringList& SectionNames);
    TOrvCustomVarFile(TOrvCustomInputFile* pointer, const QString& SectionName);
    // No library: the own text is sl, and the variables its section
    // SectionName without blank lines.
    TOrvCustomVarFile(const TStringList& sl, const QString& SectionName);

    TOrvCustomInputFile* VarLib() const { return FvarLib; }
    void SetVarLib(TOrvCustomInputFile* value) { FvarLib = value; }
    TOrvvarList& Variables() { return vl; }
    const TOrvvarList& Variables() const { return vl; }

    // The variables become the lines of the library's section.
    void GetStrings(const QString& SectionName);
    // The value text of the first line named Name ("//" comment cut and
    // trimmed); empty when there is none.
    QString GetLine(const QString& Name) const;
    // Item Indx of a value text: S itself when it holds no "|"; an index
    // past the last item gives the last item; a negative index reads as 0.
    static QString GetVar(const QString& S, int Indx);
    QString GetVarS(const QString& Name, int Indx) const;
    double GetVarF(const QString& Name, int Indx) const;  // -1 when it does not read
    int GetVarI(const QString& Name, int Indx) const;     // trimmed; -1 when it does not read
    static double GetVarFL(const QString& S, int Indx);   // -1 when it does not read
    static int GetVarIL(const QString& S, int Indx);      // untrimmed; -1 when it does not read
    // Every element of A, from index 0, from the item of the same index.
    void GetVarFA(const QString& Name, std::span<double> A) const;

    // Ini-like mode.
    void LoadLib(const TStringList& sl);
    void SetVL(const QString& SectionName, bool Trimm);
    void UpdateLib();
    // The library becomes the current variables as its whole text.
    void UpdateVarLib();

private:
    TOrvCustomInputFile* FvarLib = nullptr;
    TOrvvarList vl;
    TStringList slVar;
    // First head line of each own-text section name.
    QHash<detail::TCaseInsensitiveKey, int> IndexLib;
};
