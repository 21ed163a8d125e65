/*
 * Builds the key=value listing and reads typed values back from it. The keyed writers shape their
 * value into text and end in the addFmt of two strings, which sends the line to the list or, while
 * sorting is on, to slSort. Collected lines stay out of reach of the getters until
 * SetGoSort(false) moves them into the list. Nodes go a separate way: Init decides whether they
 * are mirrored, and AddNode hangs each one under Pnode[FPtr] and raises the level, so callers pair
 * it with DecLevel. The getters find a line by key, then share the conversions of the At forms.
 */
#include "framework/model/var_list.h"

#include "framework/base/number_format.h"
#include "framework/base/number_text.h"
#include "framework/base/orv_types.h"
#include "framework/base/text_lookup.h"

#include <algorithm>

namespace
{

const QString TitleSep = QStringLiteral("---");

// The halves of a decoration such as "()" or "[]" put around a number; the
// middle character of an odd-length decoration is dropped.
QString FirstHalf(const QString& df)
{
    // For "[-]" the size 3 / 2 gives 1, so the halves are "[" and "]".
    return df.left(df.size() / 2);
}

QString LastHalf(const QString& df)
{
    return df.right(df.size() / 2);
}

} // namespace

TOrvvarList::TOrvvarList() : TOrvvarList(nullptr, false, true, true)
{
}

TOrvvarList::TOrvvarList(TOrvTreeSink* cTreeView) : TOrvvarList(cTreeView, false, false, true)
{
}

TOrvvarList::TOrvvarList(bool cFloatNoSpace, bool cFloatUsePoint)
    : TOrvvarList(nullptr, cFloatNoSpace, cFloatUsePoint, true)
{
}

TOrvvarList::TOrvvarList(TOrvTreeSink* cTreeView, bool cFloatNoSpace, bool cFloatUsePoint,
                         bool Cinit)
    : FFloatUsePoint(cFloatUsePoint), FFloatNoSpace(cFloatNoSpace), FTreeView(cTreeView)
{
    // Needed even without Cinit: the entries start as 0, which could pass for a real handle, while
    // NoNode is -1. Without Cinit nothing is mirrored until Init is called.
    Pnode.fill(TOrvTreeSink::NoNode);
    if (Cinit)
        Init(QString());
}

void TOrvvarList::Init(const QString& Title)
{
    Clear();
    FPtr = 0;
    Pnode.fill(TOrvTreeSink::NoNode);
    if (FTreeView) {
        FTreeView->Clear();
        // The lines are already cleared, so the title node gets index 0. The level stays 0 with
        // the title in Pnode[0], so the next AddNode lands beneath it; with an empty title that
        // node becomes top-level.
        if (!Title.isEmpty())
            Pnode[0] = FTreeView->AddChild(TOrvTreeSink::NoNode, Title, Count());
    }
    FEnabled = FTreeView != nullptr;
}

void TOrvvarList::Init(const TOrvvarList& vlist)
{
    // The nodes belong to the other list's tree, so its tree comes along.
    FTreeView = vlist.FTreeView;
    FPtr = vlist.FPtr;
    Pnode = vlist.Pnode;
    // Appends to whatever this list already holds. The indexes stored in the copied nodes count
    // lines of vlist, so they fit here only if this list was empty. Lines still waiting in the
    // slSort of vlist are not taken along.
    AddStrings(vlist);
    FEnabled = vlist.FEnabled;
}

void TOrvvarList::SetGoSort(bool Value)
{
    FGoSort = Value;
    if (Value)
        return;
    AddStrings(slSort);
    slSort.clear();
    // The next sorted run makes a new collator and so follows the locale set at that time.
    FCollator.reset();
}

void TOrvvarList::AddSorted(const QString& line)
{
    if (!FCollator) {
        FCollator = std::make_unique<QCollator>(gUserFormatSettings.Locale);
        FCollator->setCaseSensitivity(Qt::CaseInsensitive);
    }
    const auto less = [this](const QString& a, const QString& b) {
        return FCollator->compare(a, b) < 0;
    };
    // Identical texts also compare equal, so searching this range is enough to find an exact
    // repeat, which is dropped. Inserting at its end keeps case variants in order of arrival:
    // "Zone=1" followed by "ZONE=1" stays that way.
    const auto [first, last] = std::equal_range(slSort.begin(), slSort.end(), line, less);
    // Lines that differ only in letter case both stay: they are distinct values.
    if (std::find(first, last, line) != last)
        return;
    slSort.insert(last, line);
}

void TOrvvarList::IncLevel(int incr)
{
    if (FEnabled && FPtr < MaxLevel)
        FPtr = std::min(FPtr + incr, MaxLevel);
}

void TOrvvarList::DecLevel(int incr)
{
    if (FEnabled && FPtr > 0)
        FPtr = std::max(FPtr - incr, 0);
}

void TOrvvarList::AddNode(const QString& s)
{
    if (!FEnabled || !FTreeView)
        return;
    // Count() is the index the next appended line will get, so a node has to be added before its
    // lines. From level 0 the node is stored in Pnode[1] and the level becomes 1: another AddNode
    // makes a child, whereas DecLevel followed by AddNode makes a sibling.
    const TOrvTreeSink::TNode node = FTreeView->AddChild(Pnode[FPtr], s, Count());
    if (FPtr < MaxLevel)
        ++FPtr;
    Pnode[FPtr] = node;
}

void TOrvvarList::AddNode(const QString& s, int nb)
{
    AddNode(nb > 0 ? s + QStringLiteral(" (") + QString::number(nb) + u')' : s);
}

void TOrvvarList::AddNodeAndTitle(const QString& NodeName)
{
    // Node first, so that its stored index is that of the title line when the title goes straight
    // into the list.
    AddNode(NodeName);
    AddTitle(NodeName, QString(), TitleSep);
}

void TOrvvarList::AddNodeAndTitle(const QString& NodeName, int nb)
{
    // The two treat a count of 0 differently: the node shows the bare name, while the title still
    // reads "--- Name ---=0".
    AddNode(NodeName, nb);
    AddTitle(NodeName, nb, TitleSep);
}

void TOrvvarList::AddNodeAndTitle(const QString& NodeName, const QString& Title, int nb,
                                  const QString& sep)
{
    AddNode(NodeName, nb);
    AddTitle(Title, nb, sep);
}

void TOrvvarList::AddNodeAndTitle(const QString& NodeName, const QString& title)
{
    AddNode(NodeName);
    AddTitle(title, QString(), QString());
}

void TOrvvarList::AddTitle(const QString& Key, const QString& Vlr, const QString& Sep)
{
    // Key "Zones", Vlr "12" and Sep "---" give "--- Zones ---=12". With an empty Sep the two
    // blanks remain, so the key to look up is " Zones ".
    addFmt(Sep + u' ' + Key + u' ' + Sep, Vlr);
}

void TOrvvarList::AddTitle(const QString& Key, int Vlr, const QString& Sep)
{
    AddTitle(Key, Vlr >= 0 ? QString::number(Vlr) : QString(), Sep);
}

void TOrvvarList::AddSectionTitle(const QString& titre)
{
    Add(u'[' + titre + u']');
}

void TOrvvarList::AddSectionTitle0(const QString& titre)
{
    Add(QStringLiteral("[==") + titre + QStringLiteral("==]"));
}

void TOrvvarList::AddSectionTitle1(const QString& titre)
{
    Add(QStringLiteral("{==") + titre + QStringLiteral("==}"));
}

void TOrvvarList::AddListErrNode(const QString& titre0, const QString& titre,
                                 const TStringList& slerr, int NbErr)
{
    if (NbErr == -1)
        NbErr = slerr.Count();
    // NbErr may differ from the number of lines in slerr, for instance when the caller passes only
    // some of the errors; the node shows NbErr.
    AddNode(NbErr > 0 ? titre + QStringLiteral("  (") + QString::number(NbErr) + u')' : titre);
    const QString head = titre0.isEmpty() ? QString() : u'[' + titre0 + QStringLiteral("] : ");
    // A count above 0 is enough for the head line, even when slerr has no lines to follow it.
    if (NbErr > 0 || !slerr.IsEmpty())
        Add(head + titre);
    // The error text is filled in by the last arg call, so a "%1" inside it is kept as written.
    for (int i = 0; i < slerr.Count(); ++i)
        Add(QStringLiteral("  %1: %2").arg(i + 1).arg(slerr[i]));
}

void TOrvvarList::addFmt(const QString& Key, const QString& vlr)
{
    // The point where the keyed writers meet. Only here is GoSort looked at, so a new keyed writer
    // has to end here to be sorted with the others.
    const QString line = Key + u'=' + vlr;
    if (FGoSort)
        AddSorted(line);
    else
        Add(line);
}

void TOrvvarList::addFmt(const QString& Key, int v)
{
    addFmt(Key, QString::number(v));
}

void TOrvvarList::addFmt(const QString& Key, int v, const QString& df)
{
    addFmt(Key, FirstHalf(df) + QString::number(v) + LastHalf(df));
}

void TOrvvarList::addFmt(const QString& Key, const QString& df, int idex, const QString& vlr)
{
    // Key "Zone", df "[]" and idex 3 give the key "Zone[3]".
    addFmt(Key + FirstHalf(df) + QString::number(idex) + LastHalf(df), vlr);
}

void TOrvvarList::addFmt(const QString& Key, double v, int dg, int lg)
{
    addFmt(Key, NumText(v, dg, lg));
}

void TOrvvarList::addFmt(const QString& Key, double v, int dg, int lg, const QString& suf)
{
    addFmt(Key, NumText(v, dg, lg) + suf);
}

void TOrvvarList::addFmt(const QString& Key, double v, TOrvNumFmt fmt)
{
    addFmt(Key, v, fmt.Decimals, fmt.Precision);
}

void TOrvvarList::addFmt(const QString& Key, double v, TOrvNumFmt fmt, const QString& suf)
{
    addFmt(Key, v, fmt.Decimals, fmt.Precision, suf);
}

void TOrvvarList::addFmt(const QString& Key, double v, bool NoSpace, bool UsePoint, int dg,
                         int lg)
{
    addFmt(Key, FormatNumSelect(lg, dg, false, UsePoint, NoSpace, v));
}

void TOrvvarList::addFmt(const QString& Key, double v, bool NoSpace, bool UsePoint, int dg,
                         int lg, const QString& suf)
{
    addFmt(Key, FormatNumSelect(lg, dg, false, UsePoint, NoSpace, v) + suf);
}

void TOrvvarList::addFmt(const QString& Key, double v, bool IPSI, const QString& uIP,
                         const QString& uSI, double ofs, double Mult, int dg, int lg)
{
    const QString unit = IPSI ? uSI : uIP;
    // The offset is added before scaling: v 212 with ofs -32 and Mult 5/9 gives 180 * 5/9 = 100.
    // With IPSI false, ofs and Mult are ignored.
    addFmt(Key + QStringLiteral(" (") + unit + u')', NumText(IPSI ? (v + ofs) * Mult : v, dg, lg));
}

void TOrvvarList::addFmt(const QString& Key, const rTOrvxyzValues& pt, int dg, const QString& sep)
{
    const int precision = 10;
    addFmt(Key, NumText(pt.x, dg, precision) + sep + NumText(pt.y, dg, precision) + sep
                    + NumText(pt.z, dg, precision));
}

void TOrvvarList::addFmt(const QString& Key, TDateTime td, const TFormatSettings& fmt)
{
    addFmt(Key, DateTimeToStr(td, fmt));
}

void TOrvvarList::addFmt(int Code, const QString& vlr)
{
    addFmt(QStringLiteral("<#") + QString::number(Code), vlr);
}

void TOrvvarList::addFmt(int v)
{
    Add(QString::number(v));
}

void TOrvvarList::addFmt(double v, int dg, int lg)
{
    Add(NumText(v, dg, lg));
}

void TOrvvarList::addFmt(double v, TOrvNumFmt fmt)
{
    addFmt(v, fmt.Decimals, fmt.Precision);
}

void TOrvvarList::addFmt(double v, bool IPSI, double ofs, double Mult, int dg, int lg)
{
    Add(NumText(IPSI ? (v + ofs) * Mult : v, dg, lg));
}

void TOrvvarList::addFmt(double v, bool NoSpace, bool UsePoint, int dg, int lg)
{
    Add(FormatNumSelect(lg, dg, false, UsePoint, NoSpace, v));
}

void TOrvvarList::addFmt(TDateTime td, const TFormatSettings& fmt)
{
    Add(DateTimeToStr(td, fmt));
}

QString TOrvvarList::NumText(double v, int dg, int lg) const
{
    // FormatNumSelect takes lg before dg, the reverse of the order used by the writers here.
    return FormatNumSelect(lg, dg, false, FFloatUsePoint, FFloatNoSpace, v);
}

QString TOrvvarList::BoolText(bool TF, const QString& sT, const QString& sF)
{
    // An empty sT selects the standard texts even if sF is given, so a blank text for true cannot
    // be asked for this way.
    if (sT.isEmpty())
        return BooleanText(TF);
    return TF ? sT : sF;
}

QString TOrvvarList::BoolText(bool TF, bool TF01)
{
    if (TF01)
        return TF ? QStringLiteral("1") : QStringLiteral("0");
    return BoolText(TF, QString(), QString());
}

QString TOrvvarList::GetVarS(const QString& Key, const QString& defo) const
{
    return GetVarSAt(IndexOfName(Key), defo);
}

int TOrvvarList::GetVarI(const QString& Key, int defo) const
{
    return GetVarIAt(IndexOfName(Key), defo);
}

double TOrvvarList::GetVarF(const QString& Key, double defo) const
{
    return GetVarFAt(IndexOfName(Key), defo);
}

bool TOrvvarList::GetVarB(const QString& Key, bool defo) const
{
    return GetVarBAt(IndexOfName(Key), defo);
}

QString TOrvvarList::GetVarSAt(int Index, const QString& defo) const
{
    return Index < 0 ? defo : ValueFromIndex(Index);
}

int TOrvvarList::GetVarIAt(int Index, int defo) const
{
    // The default also covers a value that is present but does not convert, so the caller cannot
    // tell the two cases apart.
    return Index < 0 ? defo : StrToIntDef(ValueFromIndex(Index), defo);
}

double TOrvvarList::GetVarFAt(int Index, double defo) const
{
    if (Index < 0)
        return defo;
    // The settings follow the current FFloatUsePoint, not the one in force when the line was
    // written; both must agree for a decimal separator to be read back correctly.
    return StrToFloatDef(ValueFromIndex(Index), defo,
                         FFloatUsePoint ? gFileFormatSettings : gUserFormatSettings);
}

bool TOrvvarList::GetVarBAt(int Index, bool defo) const
{
    if (Index < 0)
        return defo;
    static const QStringList trueTexts = {QStringLiteral("1"), QStringLiteral("TRUE"),
                                          QStringLiteral("OUI"), QStringLiteral("YES")};
    // Once the line exists defo plays no part: an empty or unknown text such as "ON" reads as
    // false even when defo is true.
    return trueTexts.contains(ValueFromIndex(Index).toUpper());
}

int TOrvvarList::GetVarSitem(const QString& Key, const QStringList& Items, int defo) const
{
    const int index = IndexOfName(Key);
    if (index < 0)
        return defo;
    // defo is passed on, so it also answers for a value that is not among Items.
    return IndexOfTextInArray(Items, ValueFromIndex(index), defo);
}

int TOrvvarList::GetVarSLitem(const QString& Key, const TStringList* List, int defo) const
{
    const int index = IndexOfName(Key);
    return index < 0 ? defo : IndexOfStringDef(List, ValueFromIndex(index), defo);
}

void TOrvvarList::Update(const TStringList& vlNew)
{
    for (int i = 0; i < vlNew.Count(); ++i) {
        // A line without "=" has no key to match, so it is added on every call; merging the same
        // list twice repeats it.
        if (vlNew[i].contains(u'='))
            SetNameValue(*this, vlNew.Names(i), vlNew.ValueFromIndex(i));
        else
            Add(vlNew[i]);
    }
}
