#pragma once

#include "framework/base/date_time.h"
#include "framework/base/format_settings.h"
#include "framework/base/number_text.h"
#include "framework/base/string_list.h"
#include "framework/model/line_name_table.h"
#include "framework/model/tree_sink.h"
#include "framework/model/xyz_values.h"

#include <QCollator>
#include <QString>
#include <QStringList>

#include <array>
#include <concepts>
#include <memory>
#include <type_traits>

// The key=value text through which every calculation object is listed and
// read back. Writing: a title line per object, its values (collected sorted
// while GoSort is on), bare lines and error blocks, optionally mirrored as a
// tree of nodes into a tree sink. Reading: typed getters over the first line
// of a key, compared without regard to case.
//
// The Boolean and pointer overloads of addFmt only accept exactly those
// types, so that a text literal or a number never lands in them by an
// implicit conversion; a double given to an integer writer does not compile.
class TOrvvarList : public TStringList
{
public:
    static constexpr int MaxLevel = 19;

    // No tree, numbers with "." and no thousand separator.
    TOrvvarList();
    // Mirrors into the tree; numbers in the user's locale with thousand separators.
    explicit TOrvvarList(TOrvTreeSink* cTreeView);
    TOrvvarList(bool cFloatNoSpace, bool cFloatUsePoint);
    TOrvvarList(TOrvTreeSink* cTreeView, bool cFloatNoSpace, bool cFloatUsePoint, bool Cinit);

    TOrvvarList(const TOrvvarList&) = delete;
    TOrvvarList& operator=(const TOrvvarList&) = delete;

    // Starts a new listing: no lines, level 0, no nodes; with a tree, the
    // tree is cleared and a non-empty Title becomes its level-0 node.
    void Init(const QString& Title);
    // Continues the listing of `vlist`: its tree, level, nodes and lines.
    void Init(const TOrvvarList& vlist);

    bool Enabled() const { return FEnabled; }
    int Ptr() const { return FPtr; }
    bool GoSort() const { return FGoSort; }
    // True: later keyed lines are collected sorted. False: the collected
    // lines are appended in their sorted order (on every call).
    void SetGoSort(bool Value);
    bool FloatUsePoint() const { return FFloatUsePoint; }
    void SetFloatUsePoint(bool Value) { FFloatUsePoint = Value; }
    bool FloatNoSpace() const { return FFloatNoSpace; }
    void SetFloatNoSpace(bool Value) { FFloatNoSpace = Value; }
    // The tree nodes go to. Mirroring starts at the next Init; a list whose
    // tree was taken away adds no node.
    TOrvTreeSink* TreeView() const { return FTreeView; }
    void SetTreeView(TOrvTreeSink* Value) { FTreeView = Value; }

    // Levels and nodes act on the tree only (nothing without one) and never
    // write a line. The level stays within 0..MaxLevel.
    void IncLevel(int incr = 1);
    void DecLevel(int incr = 1);
    void AddNode(const QString& s);
    void AddNode(const QString& s, int nb);  // "s (nb)" when nb > 0
    void AddNodeAndTitle(const QString& NodeName);
    void AddNodeAndTitle(const QString& NodeName, int nb);
    void AddNodeAndTitle(const QString& NodeName, const QString& Title, int nb,
                         const QString& sep);
    void AddNodeAndTitle(const QString& NodeName, const QString& title);

    // "sep Key sep=Vlr", through the sorted lines while sorting is on.
    void AddTitle(const QString& Key, const QString& Vlr, const QString& Sep);
    void AddTitle(const QString& Key, int Vlr, const QString& Sep);  // empty value when Vlr < 0
    void AddSectionTitle(const QString& titre);   // "[titre]"
    void AddSectionTitle0(const QString& titre);  // "[==titre==]"
    void AddSectionTitle1(const QString& titre);  // "{==titre==}"
    // A head line and "  n: error" lines; NbErr -1 counts the lines of slerr.
    // Leaves the level raised by its node.
    void AddListErrNode(const QString& titre0, const QString& titre, const TStringList& slerr,
                        int NbErr);

    // Keyed writers.
    void addFmt(const QString& Key, const QString& vlr);
    template <class T>
        requires std::is_class_v<T>
    void addFmt(const T* obj, const QString& key, const QString& vlr)
    {
        addFmt(key, obj ? vlr : QStringLiteral("nil"));
    }
    void addFmt(const QString& Key, int v);
    void addFmt(const QString& Key, double v) = delete;
    void addFmt(const QString& Key, int v, const QString& df);
    void addFmt(const QString& Key, const QString& df, int idex, const QString& vlr);
    template <std::same_as<bool> B>
    void addFmt(const QString& Key, B TF, const QString& sT, const QString& sF)
    {
        addFmt(Key, BoolText(TF, sT, sF));
    }
    template <std::same_as<bool> B>
    void addFmt(const QString& Key, B TF, B TF01)
    {
        addFmt(Key, BoolText(TF, TF01));
    }
    // dg decimals, lg significant digits; listings write the TOrvNumFmt forms.
    void addFmt(const QString& Key, double v, int dg, int lg);
    void addFmt(const QString& Key, double v, int dg, int lg, const QString& suf);
    void addFmt(const QString& Key, double v, TOrvNumFmt fmt);
    void addFmt(const QString& Key, double v, TOrvNumFmt fmt, const QString& suf);
    void addFmt(const QString& Key, double v, bool NoSpace, bool UsePoint, int dg, int lg);
    void addFmt(const QString& Key, double v, bool NoSpace, bool UsePoint, int dg, int lg,
                const QString& suf);
    // IPSI: key "Key (uSI)" and (v + ofs) * Mult; else key "Key (uIP)" and v.
    void addFmt(const QString& Key, double v, bool IPSI, const QString& uIP, const QString& uSI,
                double ofs, double Mult, int dg, int lg);
    void addFmt(const QString& Key, const rTOrvxyzValues& pt, int dg, const QString& sep);
    void addFmt(const QString& Key, TDateTime td, const TFormatSettings& fmt);
    void addFmt(int Code, const QString& vlr);  // "<#Code=vlr"

    // Bare writers: straight into the list, even while sorting is on.
    template <std::same_as<bool> B>
    void addFmt(B TF, const QString& sT, const QString& sF)
    {
        Add(BoolText(TF, sT, sF));
    }
    template <std::same_as<bool> B>
    void addFmt(B TF, B TF01)
    {
        Add(BoolText(TF, TF01));
    }
    void addFmt(int v);
    void addFmt(double v) = delete;
    void addFmt(bool v) = delete;
    void addFmt(double v, int dg, int lg);
    void addFmt(double v, TOrvNumFmt fmt);
    void addFmt(double v, bool IPSI, double ofs, double Mult, int dg, int lg);
    void addFmt(double v, bool NoSpace, bool UsePoint, int dg, int lg);
    void addFmt(TDateTime td, const TFormatSettings& fmt);

    // Readers: the first line whose key matches ignoring case; the default
    // when there is none or its value does not read. Values are not trimmed.
    QString GetVarS(const QString& Key, const QString& defo) const;
    int GetVarI(const QString& Key, int defo) const;
    // Read with the file settings when FloatUsePoint, else the user's.
    double GetVarF(const QString& Key, double defo) const;
    // True exactly for "1", "TRUE", "OUI", "YES" in any case.
    bool GetVarB(const QString& Key, bool defo) const;
    // The line of Key as IndexOfName finds it, through a table of the lines
    // made at the first look-up since the list last changed: for a reader of
    // many keys of an unchanged list.
    int LineOfKey(const QString& Key) const { return FKeyLines.IndexOfName(*this, Key); }
    // The same readings of line Index (as IndexOfName finds a key's line),
    // for a reader that looks a key up once; the default when Index is -1.
    QString GetVarSAt(int Index, const QString& defo) const;
    int GetVarIAt(int Index, int defo) const;
    double GetVarFAt(int Index, double defo) const;
    bool GetVarBAt(int Index, bool defo) const;
    // Index of the value among Items, ignoring case.
    int GetVarSitem(const QString& Key, const QStringList& Items, int defo) const;
    // Index of the value in List under its own rules; defo without a List.
    int GetVarSLitem(const QString& Key, const TStringList* List, int defo) const;

    // Merges vlNew by key: the first line of a known key takes the new value
    // (an empty value deletes it), any other line is appended.
    void Update(const TStringList& vlNew);

private:
    QString NumText(double v, int dg, int lg) const;
    static QString BoolText(bool TF, const QString& sT, const QString& sF);
    static QString BoolText(bool TF, bool TF01);
    void AddSorted(const QString& line);

    bool FEnabled = false;
    int FPtr = 0;
    bool FGoSort = false;
    bool FFloatUsePoint = true;
    bool FFloatNoSpace = false;
    TOrvTreeSink* FTreeView = nullptr;
    std::array<TOrvTreeSink::TNode, MaxLevel + 1> Pnode{};
    QStringList slSort;
    std::unique_ptr<QCollator> FCollator;  // made when sorting starts
    TOrvLineNameTable FKeyLines;
};
