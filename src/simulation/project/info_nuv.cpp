/*
 * Moves a project's information record between memory and text. ExecuteInfo and ExecuteInfoFinAid
 * write it as key=value lines, LoadInfo reads those keys back, and ExportValues and Vlist produce
 * a captioned export and a listing. A key must be spelled the same on the writing and the reading
 * side.
 */
#include "simulation/project/info_nuv.h"

#include "framework/base/number_format.h"
#include "framework/base/number_text.h"
#include "framework/model/var_list.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/run_info_values.h"
#include "simulation/model/sim_enums.h"
#include "simulation/project/sim_project.h"

QString TOrvinfoNuv::VocationNuv() const
{
    // Derived from the project at each call and not stored; empty without a project.
    return Fproject != nullptr ? BuildingVocationCaption(Fproject->BuildingVocation()) : QString();
}

void TOrvinfoNuv::ExecuteInfo(TStringList& Lines) const
{
    // Lines are appended, so a second call on the same list repeats the keys.
    Lines.Add(QStringLiteral("FI=") + FFichierIeh);
    Lines.Add(QStringLiteral("PR=") + Fprojet);
    Lines.Add(QStringLiteral("VB=") + FVocationBuilding);
    // LoadInfo does not read this key back, since the caption comes from the project.
    Lines.Add(QStringLiteral("VP=") + VocationNuv());
    Lines.Add(QStringLiteral("PP=") + FPrescripteur);
    Lines.Add(QStringLiteral("NB=") + QString::number(FnbMesures));
    Lines.Add(QStringLiteral("Orv=") + RunInfoNumberText(FFactureOrv));
}

void TOrvinfoNuv::ExecuteInfoFinAid(TStringList& Lines) const
{
    // Kept apart from ExecuteInfo: a list filled by that method alone has no NM line, and loading
    // it sets the number of manual measures to 0.
    Lines.SetValues(QStringLiteral("NM"), QString::number(FnbMesuresMan));
}

void TOrvinfoNuv::LoadInfo(const TStringList& Lines)
{
    // The fields are overwritten whatever the list holds, so nothing of an earlier record survives
    // a load.
    FFichierIeh = Lines.Values(QStringLiteral("FI"));
    Fprojet = Lines.Values(QStringLiteral("PR"));
    FVocationBuilding = Lines.Values(QStringLiteral("VB"));
    FPrescripteur = Lines.Values(QStringLiteral("PP"));
    // Text that is not a whole number gives 0 here, as a missing key does.
    FnbMesures = StrToIntDef(Lines.Values(QStringLiteral("NB")), 0);
    FnbMesuresMan = StrToIntDef(Lines.Values(QStringLiteral("NM")), 0);
    // Reads what RunInfoNumberText wrote under the same key.
    FFactureOrv = RunInfoNumber(Lines, QStringLiteral("Orv"));
}

void TOrvinfoNuv::ExportValues(TStringList& Lines) const
{
    // Line picks the caption in the string table and not the place in the export, which follows
    // the order of the calls: the study file has caption 49 but comes fifth.
    const auto text = [&](int Line, const QString& Value) {
        Lines.Add(StringTableLine(Line) + u'\t' + Value);
    };
    const auto number = [&](int Line, int Decimals, double Value) {
        Lines.Add(StringTableLine(Line) + u'\t' + FormatNumTab(Decimals, 15, Value));
    };
    text(35, Fprojet);
    text(36, FVocationBuilding);
    text(37, VocationNuv());
    text(38, FPrescripteur);
    text(49, FFichierIeh);
    // The bill keeps two decimals, and the counts below have none.
    number(39, 2, FFactureOrv);
    number(41, 0, FnbMesures);
    number(42, 0, FnbMesuresMan);
    // With the eight lines above, the block comes to fourteen lines.
    for (int i = 0; i < 6; ++i)
        Lines.Add(QString());
}

void TOrvinfoNuv::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("Projet"), Fprojet);
    sl.addFmt(QStringLiteral("FichierIeh"), FFichierIeh);
    sl.addFmt(QStringLiteral("VocationBuilding"), FVocationBuilding);
    sl.addFmt(QStringLiteral("VocationNuv"), VocationNuv());
    sl.addFmt(QStringLiteral("Prescripteur"), FPrescripteur);
    sl.addFmt(QStringLiteral("NbMesures"), FnbMesures);
    sl.addFmt(QStringLiteral("NbMesuresMan"), FnbMesuresMan);
    // Two decimals, as in the export.
    sl.addFmt(QStringLiteral("FactureOrv"), FFactureOrv, TOrvNumFmt{.Decimals = 2});
    sl.SetGoSort(false);
    sl.DecLevel();
}
