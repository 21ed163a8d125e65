#pragma once

#include "document/core/engine_services.h"
#include "framework/base/sim_types.h"
#include "framework/template/var_file.h"

#include <QString>

#include <span>

// The types a look-up of a variable file takes when a call passes 0. The
// project type's default is gProjectType; these two follow the calculation
// that runs and the rule that binds it.
extern TOrvCalculationType LookupCalculationType;
extern TOrvRuleType LookupRuleType;

// A variable file of the simulation. A value may hold alternatives, nested
// outermost first:
//   ";"  by project type: new construction (2) the text before the first
//        ";", any other type the whole text after it;
//   "!"  by calculation type k, the k-th "!"-separated part (1 first);
//   "¦"  (broken bar) by rule type k, the k-th "¦"-separated part (1 first);
//   "|"  by item index i, the i-th "|"-separated item (0 first).
// A separator that does not occur leaves the text as it is, so a plain
// value answers every type and index. A part past the last gives the last
// one; a calculation or rule type below 1 gives the second part, and so
// does a negative index. A type of 0 means its look-up default.
//
// Missing values read as -1, as in every variable file.
class TOrvvarFile : public TOrvCustomVarFile
{
public:
    // Over one section of a library, or over several merged: later
    // sections replace values of earlier ones by name and add new names.
    using TOrvCustomVarFile::TOrvCustomVarFile;

    // The alternative of a value text S for the index and types.
    static QString GetVar(const QString& S, int Indx, int TypeProject = 0, int TypeCalc = 0,
                          int TypeRule = 0);
    // Of the line of Name (empty when there is none).
    QString GetVarS(const QString& Name, int Indx, int TypeProject = 0, int TypeCalc = 0,
                    int TypeRule = 0) const;
    double GetVarF(const QString& Name, int Indx, int TypeProject = 0, int TypeCalc = 0,
                   int TypeRule = 0) const;
    // Trimmed before it is read.
    int GetVarI(const QString& Name, int Indx, int TypeProject = 0, int TypeCalc = 0, int TypeRule = 0) const;
    // Of a line already read; the integer is not trimmed: blanks before the
    // digits are taken, blanks after them give -1.
    static double GetVarFL(const QString& S, int Indx, int TypeProject = 0, int TypeCalc = 0,
                           int TypeRule = 0);
    static int GetVarIL(const QString& S, int Indx, int TypeProject = 0, int TypeCalc = 0, int TypeRule = 0);
    // Each element of A from the item of its own index, the line of Name
    // read once.
    void GetVarFA(const QString& Name, std::span<double> A, int TypeProject = 0, int TypeCalc = 0,
                  int TypeRule = 0) const;
    void GetVarIA(const QString& Name, std::span<int> A, int TypeProject = 0, int TypeCalc = 0,
                  int TypeRule = 0) const;
    void GetVarSA(const QString& Name, std::span<QString> A, int TypeProject = 0, int TypeCalc = 0,
                  int TypeRule = 0) const;
};
