/*
 * Reads items separated by "|", as text or numbers, from the "name=value" lines held in vl. These
 * come from the library FvarLib or from one section of the own text slVar, where IndexLib gives
 * the line of each section head; LoadLib must therefore run before SetVL. The getters by name use
 * GetLine to find the value and cut its comment, then GetVar to pick the item. Numbers that cannot
 * be read give -1.
 */
#include "framework/template/var_file.h"

#include "framework/base/number_format.h"
#include "framework/base/plain_text.h"
#include "framework/template/input_file.h"

namespace
{
// A head of the own text: "[", a later "]", and no "=".
bool OwnHeadName(const QString& line, QString& name)
{
    if (line.contains(u'='))
        return false;
    const qsizetype open = line.indexOf(u'[');
    // The "]" is sought after the "[", so "]a[" is no head, while "x [Main] y" is one and gives
    // "Main".
    const qsizetype close = open < 0 ? -1 : line.indexOf(u']', open + 1);
    if (close < 0)
        return false;
    name = detail::TrimBlanks(QStringView(line).mid(open + 1, close - open - 1));
    return true;
}

// A decimal integer as written: optional sign and digits, no blanks.
bool ReadStrictInteger(const QString& text, int& value)
{
    if (text.isEmpty())
        return false;
    const qsizetype first = (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
    if (first == text.size())
        return false;
    for (qsizetype i = first; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    }
    return TryStrToInt(text, value);
}

void SetLines(TOrvvarList& vl, const TStringList& lines)
{
    vl.Clear();
    vl.AddStrings(lines);
}
}  // namespace

TOrvCustomVarFile::TOrvCustomVarFile() = default;

TOrvCustomVarFile::TOrvCustomVarFile(TOrvCustomInputFile* pointer, const QStringList& SectionNames)
    : FvarLib(pointer)
{
    if (FvarLib)
        SetLines(vl, FvarLib->GetStrings(SectionNames));
}

TOrvCustomVarFile::TOrvCustomVarFile(TOrvCustomInputFile* pointer, const QString& SectionName)
    : TOrvCustomVarFile(pointer, QStringList{SectionName})
{
}

TOrvCustomVarFile::TOrvCustomVarFile(const TStringList& sl, const QString& SectionName)
{
    LoadLib(sl);
    SetVL(SectionName, true);
}

void TOrvCustomVarFile::GetStrings(const QString& SectionName)
{
    SetLines(vl, FvarLib ? FvarLib->GetStrings(SectionName) : TStringList());
}

QString TOrvCustomVarFile::GetLine(const QString& Name) const
{
    const int index = vl.IndexOfName(Name);
    if (index < 0)
        return QString();
    const QString value = vl.ValueFromIndex(index);
    // "5|7 // note" gives "5|7". A value without "//" is returned untrimmed.
    const qsizetype comment = value.indexOf(QLatin1String("//"));
    return comment < 0 ? value : detail::TrimBlanks(QStringView(value).left(comment));
}

QString TOrvCustomVarFile::GetVar(const QString& S, int Indx)
{
    const qsizetype bar = S.indexOf(u'|');
    if (bar < 0)
        return S;
    if (Indx <= 0)
        return S.left(bar);
    // Item 0 was answered above. For "a|b|c" and Indx 2, item starts as "b|c" and one step leaves
    // "c"; an Indx past the end stays at the last item, so 5 gives "c" too.
    QStringView item = QStringView(S).mid(bar + 1);
    for (int i = 1; i < Indx; ++i) {
        const qsizetype next = item.indexOf(u'|');
        if (next < 0)
            break;
        item = item.mid(next + 1);
    }
    const qsizetype end = item.indexOf(u'|');
    return (end < 0 ? item : item.left(end)).toString();
}

QString TOrvCustomVarFile::GetVarS(const QString& Name, int Indx) const
{
    return GetVar(GetLine(Name), Indx);
}

double TOrvCustomVarFile::GetVarF(const QString& Name, int Indx) const
{
    return GetVarFL(GetLine(Name), Indx);
}

int TOrvCustomVarFile::GetVarI(const QString& Name, int Indx) const
{
    int value = -1;
    // Blanks around the item are trimmed here but not in GetVarIL: from "4 | 5" item 0 is 4 here
    // and -1 there.
    return ReadStrictInteger(detail::TrimBlanks(GetVarS(Name, Indx)), value) ? value : -1;
}

double TOrvCustomVarFile::GetVarFL(const QString& S, int Indx)
{
    double value = -1;
    return TryStrToFloat(GetVar(S, Indx), value, gFileFormatSettings) ? value : -1;
}

int TOrvCustomVarFile::GetVarIL(const QString& S, int Indx)
{
    int value = -1;
    return ReadStrictInteger(GetVar(S, Indx), value) ? value : -1;
}

void TOrvCustomVarFile::GetVarFA(const QString& Name, std::span<double> A) const
{
    const QString line = GetLine(Name);
    // Past the last item GetVar repeats it, so "1|2" fills four places with 1, 2, 2, 2.
    for (size_t i = 0; i < A.size(); ++i)
        A[i] = GetVarFL(line, static_cast<int>(i));
}

void TOrvCustomVarFile::LoadLib(const TStringList& sl)
{
    slVar = sl;
    IndexLib.clear();
    QString name;
    for (int i = 0; i < slVar.Count(); ++i) {
        // The first of several heads with the same name, compared without regard to case, keeps
        // its place.
        if (OwnHeadName(slVar[i], name) && !IndexLib.contains(detail::TCaseInsensitiveKey{name}))
            IndexLib.insert(detail::TCaseInsensitiveKey{name}, i);
    }
}

void TOrvCustomVarFile::SetVL(const QString& SectionName, bool Trimm)
{
    vl.Clear();
    if (SectionName.isEmpty())
        return;
    const auto it = IndexLib.constFind(detail::TCaseInsensitiveKey{SectionName});
    if (it == IndexLib.cend())
        return;
    QString name;
    // The section ends at the next head, which is any line with "[", a later "]" and no "="; name
    // only receives the text of that head.
    for (int i = *it + 1; i < slVar.Count() && !OwnHeadName(slVar[i], name); ++i) {
        if (!Trimm || !detail::TrimBlanks(slVar[i]).isEmpty())
            vl.Add(slVar[i]);
    }
}

void TOrvCustomVarFile::UpdateLib()
{
    // Replaces the whole own text and its index with the lines of vl; vl itself does not change.
    LoadLib(vl);
}

void TOrvCustomVarFile::UpdateVarLib()
{
    if (FvarLib)
        FvarLib->loadLib(static_cast<const TStringList&>(vl));
}
