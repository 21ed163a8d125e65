/*
 * Keys a variable list by caption lines instead of by literal text. Each method turns a component
 * type and line index into text with RfgCaptionLine and hands the remaining arguments to the
 * TOrvvarList method of the same name. These calls do not recurse, because a QString in first
 * place selects the base overload, which the header brings into scope with its using declarations.
 */
#include "models/modules/refrigeration/rfg_var_list.h"

void TOrvrfgVarList::addFmt(TOrvrfgComponentType TypeOf, int idex, const QString& Valr)
{
    addFmt(RfgCaptionLine(TypeOf, idex), Valr);
}

// The double forms require dg and lg, so a double passed without them would land here and be
// narrowed: 3.7 would become 3.
void TOrvrfgVarList::addFmt(TOrvrfgComponentType TypeOf, int idex, int v)
{
    addFmt(RfgCaptionLine(TypeOf, idex), v);
}

void TOrvrfgVarList::addFmt(TOrvrfgComponentType TypeOf, int idex, double v, int dg, int lg)
{
    addFmt(RfgCaptionLine(TypeOf, idex), v, dg, lg);
}

void TOrvrfgVarList::addFmt(TOrvrfgComponentType TypeOf, int idex, double v, bool IPSI, const QString& uIP,
                            const QString& uSI, double ofs, double Mult, int dg, int lg)
{
    addFmt(RfgCaptionLine(TypeOf, idex), v, IPSI, uIP, uSI, ofs, Mult, dg, lg);
}

// The leading text becomes part of the key itself, so the same line with and without it gives two
// different keys.
void TOrvrfgVarList::addFmt(const QString& tabe, TOrvrfgComponentType TypeOf, int idex, const QString& Valr)
{
    addFmt(tabe + RfgCaptionLine(TypeOf, idex), Valr);
}

void TOrvrfgVarList::addFmt(const QString& tabe, TOrvrfgComponentType TypeOf, int idex, int v)
{
    addFmt(tabe + RfgCaptionLine(TypeOf, idex), v);
}

void TOrvrfgVarList::addFmt(const QString& tabe, TOrvrfgComponentType TypeOf, int idex, double v, int dg,
                            int lg)
{
    addFmt(tabe + RfgCaptionLine(TypeOf, idex), v, dg, lg);
}

void TOrvrfgVarList::addFmt(const QString& tabe, TOrvrfgComponentType TypeOf, int idex, double v, bool IPSI,
                            const QString& uIP, const QString& uSI, double ofs, double Mult, int dg, int lg)
{
    addFmt(tabe + RfgCaptionLine(TypeOf, idex), v, IPSI, uIP, uSI, ofs, Mult, dg, lg);
}

void TOrvrfgVarList::AddNode(TOrvrfgComponentType TypeOf, int idex, int nb)
{
    AddNode(RfgCaptionLine(TypeOf, idex) + QStringLiteral(" (") + QString::number(nb) + u')');
}

void TOrvrfgVarList::AddNode(TOrvrfgComponentType TypeOf, int idex)
{
    AddNode(RfgCaptionLine(TypeOf, idex));
}

void TOrvrfgVarList::AddNodeAndTitle(TOrvrfgComponentType TypeOf, int idex, const QString& Title)
{
    AddNodeAndTitle(RfgCaptionLine(TypeOf, idex), Title);
}

void TOrvrfgVarList::AddNodeAndTitle(TOrvrfgComponentType TypeOf, int idex, int nb, const QString& Sep)
{
    static_cast<void>(Sep);
    AddNodeAndTitle(RfgCaptionLine(TypeOf, idex), nb);
}

// Unlike AddNodeAndTitle with a count, this passes Sep on to the base.
void TOrvrfgVarList::AddTitle(TOrvrfgComponentType TypeOf, int idex, int nb, const QString& Sep)
{
    AddTitle(RfgCaptionLine(TypeOf, idex), nb, Sep);
}

void TOrvrfgVarList::AddTitle(TOrvrfgComponentType TypeOf, int idex, const QString& Vlr, const QString& Sep)
{
    AddTitle(RfgCaptionLine(TypeOf, idex), Vlr, Sep);
}
