/*
 * Picks one alternative out of a value text by peeling off its separators from the outermost to
 * the innermost: project, calculation, rule, then item. The look-ups by name fetch the line and
 * pass it to the static functions, which select the text and leave number parsing to the base
 * class. A type of 0 is replaced by a global default at the moment of the call, so the same line
 * can read differently once those globals change.
 */
#include "simulation/model/sim_var_file.h"

#include "framework/base/orv_types.h"
#include "framework/base/plain_text.h"

TOrvCalculationType LookupCalculationType = TOrvCalculationType::ctUndefined;
TOrvRuleType LookupRuleType = TOrvRuleType::rtUndefined;

namespace
{

constexpr QChar ProjectSeparator = u';';
constexpr QChar CalculationSeparator = u'!';
constexpr QChar RuleSeparator = u'\u00A6';
constexpr QChar ItemSeparator = u'|';

// Part k (1 first) of S between separators. A part below 1 reads as the
// second. The skip stops at the last part, which every later part gives:
// a type or index of two thousand million costs no more than the value's
// own separators.
QStringView Part(QStringView S, QChar Separator, qint64 k)
{
    // The result is a view into the caller's text and must not outlive it. For "a!b!c", k = 2
    // drops "a!" and gives "b", k = 3 skips once more and gives "c", and k = 9 stops at the last
    // separator and also gives "c". With k = 0 the loop never runs, hence "b".
    const qsizetype first = S.indexOf(Separator);
    if (first < 0)
        return S;
    if (k == 1)
        return S.left(first);
    S = S.mid(first + 1);
    for (qint64 part = 2; part < k; ++part) {
        const qsizetype next = S.indexOf(Separator);
        if (next < 0)
            break;
        S = S.mid(next + 1);
    }
    const qsizetype end = S.indexOf(Separator);
    return end < 0 ? S : S.left(end);
}

int OrDefault(int Type, int Default)
{
    // Only 0 means the default; a negative type passes through and Part reads it as the second
    // part.
    return Type == 0 ? Default : Type;
}

}  // namespace

QString TOrvvarFile::GetVar(const QString& S, int Indx, int TypeProject, int TypeCalc, int TypeRule)
{
    QStringView value(S);
    const qsizetype project = value.indexOf(ProjectSeparator);
    if (project >= 0) {
        // Only the first ";" divides the text. In "A!B;C!D", new construction with calculation
        // type 2 keeps "A!B" and then takes "B"; another project type ends with "D".
        const bool newConstruction = OrDefault(TypeProject, static_cast<int>(gProjectType)) ==
                                     static_cast<int>(TOrvProjectType::ptNewConstruction);
        value = newConstruction ? value.left(project) : value.mid(project + 1);
    }
    value = Part(value, CalculationSeparator, OrDefault(TypeCalc, static_cast<int>(LookupCalculationType)));
    value = Part(value, RuleSeparator, OrDefault(TypeRule, static_cast<int>(LookupRuleType)));
    // Items count from 0 and parts from 1. Widening before the addition keeps the largest int
    // index from overflowing.
    value = Part(value, ItemSeparator, qint64(Indx) + 1);
    // A plain value is the line itself: no copy.
    return value.size() == S.size() ? S : value.toString();
}

QString TOrvvarFile::GetVarS(const QString& Name, int Indx, int TypeProject, int TypeCalc, int TypeRule) const
{
    return GetVar(GetLine(Name), Indx, TypeProject, TypeCalc, TypeRule);
}

double TOrvvarFile::GetVarF(const QString& Name, int Indx, int TypeProject, int TypeCalc, int TypeRule) const
{
    return GetVarFL(GetLine(Name), Indx, TypeProject, TypeCalc, TypeRule);
}

int TOrvvarFile::GetVarI(const QString& Name, int Indx, int TypeProject, int TypeCalc, int TypeRule) const
{
    // Trimming both ends lets " 5 " read as 5, where the blank after the digit would spoil it in
    // GetVarIL.
    const QString item = detail::TrimBlanks(GetVarS(Name, Indx, TypeProject, TypeCalc, TypeRule));
    return TOrvCustomVarFile::GetVarIL(item, 0);
}

// An alternative holds no "|" any more: its item 0 is itself, read as the
// variable files read numbers. Unlike theirs, the integer may follow blanks.
double TOrvvarFile::GetVarFL(const QString& S, int Indx, int TypeProject, int TypeCalc, int TypeRule)
{
    return TOrvCustomVarFile::GetVarFL(GetVar(S, Indx, TypeProject, TypeCalc, TypeRule), 0);
}

int TOrvvarFile::GetVarIL(const QString& S, int Indx, int TypeProject, int TypeCalc, int TypeRule)
{
    const QString item = GetVar(S, Indx, TypeProject, TypeCalc, TypeRule);
    // Counts leading blanks only; those after the digits stay and reach the parser.
    qsizetype digits = 0;
    while (digits < item.size() && detail::IsBlank(item[digits]))
        ++digits;
    return TOrvCustomVarFile::GetVarIL(item.mid(digits), 0);
}

void TOrvvarFile::GetVarFA(const QString& Name, std::span<double> A, int TypeProject, int TypeCalc,
                           int TypeRule) const
{
    // An array longer than the item list is filled with the last item: "4|7" into three elements
    // gives 4, 7, 7. A plain value fills them all.
    const QString line = GetLine(Name);
    for (size_t i = 0; i < A.size(); ++i)
        A[i] = GetVarFL(line, static_cast<int>(i), TypeProject, TypeCalc, TypeRule);
}

void TOrvvarFile::GetVarIA(const QString& Name, std::span<int> A, int TypeProject, int TypeCalc,
                           int TypeRule) const
{
    // Elements are read by GetVarIL, so they follow its rule on blanks and not the trimming of
    // GetVarI.
    const QString line = GetLine(Name);
    for (size_t i = 0; i < A.size(); ++i)
        A[i] = GetVarIL(line, static_cast<int>(i), TypeProject, TypeCalc, TypeRule);
}

void TOrvvarFile::GetVarSA(const QString& Name, std::span<QString> A, int TypeProject, int TypeCalc,
                           int TypeRule) const
{
    const QString line = GetLine(Name);
    for (size_t i = 0; i < A.size(); ++i)
        A[i] = GetVar(line, static_cast<int>(i), TypeProject, TypeCalc, TypeRule);
}
