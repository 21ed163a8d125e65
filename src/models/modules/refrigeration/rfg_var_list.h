#pragma once

#include "framework/model/var_list.h"
#include "models/modules/refrigeration/rfg_basics.h"

#include <concepts>

// A variable list keyed by the lines of the component caption lists: each
// operation takes a component type and a line index, and uses that caption
// line as key (or node or title text); the forms with a leading text put it
// in front of the line.
class TOrvrfgVarList : public TOrvvarList
{
public:
    using TOrvvarList::addFmt;
    using TOrvvarList::AddNode;
    using TOrvvarList::AddNodeAndTitle;
    using TOrvvarList::AddTitle;
    using TOrvvarList::TOrvvarList;

    void addFmt(TOrvrfgComponentType TypeOf, int idex, const QString& Valr);
    void addFmt(TOrvrfgComponentType TypeOf, int idex, int v);
    template <std::same_as<bool> B>
    void addFmt(TOrvrfgComponentType TypeOf, int idex, B TF, const QString& sT, const QString& sF)
    {
        addFmt(RfgCaptionLine(TypeOf, idex), TF, sT, sF);
    }
    void addFmt(TOrvrfgComponentType TypeOf, int idex, double v, int dg, int lg);
    void addFmt(TOrvrfgComponentType TypeOf, int idex, double v, bool IPSI, const QString& uIP,
                const QString& uSI, double ofs, double Mult, int dg, int lg);

    void addFmt(const QString& tabe, TOrvrfgComponentType TypeOf, int idex, const QString& Valr);
    void addFmt(const QString& tabe, TOrvrfgComponentType TypeOf, int idex, int v);
    template <std::same_as<bool> B>
    void addFmt(const QString& tabe, TOrvrfgComponentType TypeOf, int idex, B TF, const QString& sT,
                const QString& sF)
    {
        addFmt(tabe + RfgCaptionLine(TypeOf, idex), TF, sT, sF);
    }
    void addFmt(const QString& tabe, TOrvrfgComponentType TypeOf, int idex, double v, int dg, int lg);
    void addFmt(const QString& tabe, TOrvrfgComponentType TypeOf, int idex, double v, bool IPSI,
                const QString& uIP, const QString& uSI, double ofs, double Mult, int dg, int lg);

    void AddNode(TOrvrfgComponentType TypeOf, int idex, int nb);  // "line (nb)"
    void AddNode(TOrvrfgComponentType TypeOf, int idex);
    void AddNodeAndTitle(TOrvrfgComponentType TypeOf, int idex, const QString& Title);
    // The title takes the base's own separator; Sep is not passed on.
    void AddNodeAndTitle(TOrvrfgComponentType TypeOf, int idex, int nb, const QString& Sep);
    void AddTitle(TOrvrfgComponentType TypeOf, int idex, int nb, const QString& Sep);
    void AddTitle(TOrvrfgComponentType TypeOf, int idex, const QString& Vlr, const QString& Sep);
};
