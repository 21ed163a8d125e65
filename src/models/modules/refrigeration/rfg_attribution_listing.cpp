// The listings of the zone attributions for the inspection tree.

#include "models/modules/refrigeration/rfg_attributions.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_project_item.h"

namespace
{

using enum TOrvrfgComponentType;

TOrvNumFmt Dec(int Decimals)
{
    return {.Decimals = Decimals};
}

// Indexed("HrsFonctAnPer", 2) gives "HrsFonctAnPer[2]". The number may also be one of the
// aggregate constants, whose numeric value then appears in the key.
QString Indexed(const char* Key, int p)
{
    return QString::fromLatin1(Key) + u'[' + QString::number(p) + u']';
}

}  // namespace

// Writes the label as a value first and then opens a node of the same name for the details.
// DecLevel at the end closes that node, so a caller's next entries land beside it.
void TOrvrfgAttribKomp::Vlist(TOrvvarList& sl)
{
    const QString label = Info();
    sl.addFmt(TagName(), label);
    sl.AddNode(label);
    sl.addFmt(RfgCaptionLine(rctCompresseur, 18), NbOfItems());
    for (int i = 0; i < NbOfItems(); ++i) {
        sl.addFmt(QStringLiteral("Temps.") + QString::number(i), FItems[static_cast<std::size_t>(i)].Temps,
                  Dec(4));
        sl.addFmt(QStringLiteral("TRrequis.") + QString::number(i),
                  FItems[static_cast<std::size_t>(i)].TRrequis, Dec(4));
    }
    sl.AddStrings(GetProfils());
    sl.addFmt(QStringLiteral("TotalTemps"), TotalTemps(), Dec(4));
    sl.addFmt(QStringLiteral("RequisTR"), RequisTR(), Dec(4));
    sl.addFmt(QStringLiteral("RequisTRpc"), RequisTRpc(), Dec(4));
    // The method returns a fraction and the key promises a percentage: 0.8125 is listed as 81.25.
    sl.addFmt(QStringLiteral("TauxChargeMoyen%"), TauxChargeMoyen() * 100, Dec(4));
    sl.addFmt(QStringLiteral("RequisTRmoyen"), RequisTRmoyen(), Dec(4));
    sl.addFmt(QStringLiteral("TauxUtilisation%"), TauxUtilisation() * 100, Dec(4));
    sl.addFmt(QStringLiteral("HrsFonctAn"), HrsFonctAn(), Dec(4));
    sl.addFmt(QStringLiteral("WarningTauxUtilisation"), WarningTauxUtilisation(), false);
    sl.DecLevel();
}

// The zone is dereferenced from the second entry on, so an attribution must have its zone before
// it can be listed.
void TOrvrfgAttribKomps::Vlist(TOrvvarList& sl)
{
    sl.addFmt(QStringLiteral("Name"), FName);
    sl.addFmt(QStringLiteral("  Zone.name"), FZone->Name());
    sl.AddNode(FZone->Name());
    sl.addFmt(QStringLiteral("NbErrors"), NbErrors());
    sl.addFmt(QStringLiteral("TypeOf"), CaptionOf(RfgAttribCaptions, FTypeOf));
    sl.addFmt(QStringLiteral("IsValid"), GetIsValid(), false);
    sl.addFmt(QStringLiteral("RequisTRmoyen"), RequisTRmoyen(), Dec(4));
    sl.addFmt(QStringLiteral("HrsFonctAn"), HrsFonctAn(), Dec(4));
    sl.addFmt(QStringLiteral("TauxChargeMoyen%"), TauxChargeMoyen() * 100, Dec(4));
    // Count() bounds the period number, which goes to both the zone and the getters. Periods
    // without operation are skipped but the others keep their number: with 0 and 2 operating out
    // of three, the keys end in [0] and [2].
    for (int p = 0; p < Count(); ++p) {
        if (!FZone->PeriodeOperation(p))
            continue;
        sl.addFmt(Indexed("RequisTRmoyenPer", p), GetRequisTRmoyenPer(p), Dec(4));
        sl.addFmt(Indexed("HrsFonctAnPer", p), GetHrsFonctAnPer(p), Dec(4));
        sl.addFmt(Indexed("RequisTRratio", p), GetRequisTRratio(p), Dec(4));
    }
    // Written before DecLevel, so the node each enabled item opens sits inside that of the zone.
    for (TOrvrfgAttribKomp* item : *this)
        if (item->Enabled())
            item->Vlist(sl);
    sl.DecLevel();
}

// Lists the zones one after the other, then the totals over them, with the period count taken from
// the requirements and not from a zone.
void TOrvrfgAttribKompsList::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(RfgCaptionLine(rctCompresseur, 27), Count());
    sl.addFmt(QStringLiteral("IsValid"), GetIsValid(), false);
    for (TOrvrfgAttribKomps* zone : *this)
        zone->Vlist(sl);
    // Opened while the first node is still open, which nests the totals under it and calls for two
    // DecLevel calls at the end.
    sl.AddNodeAndTitle(QStringLiteral("Total"), QStringLiteral("--") + RfgCaptionLine(rctCompresseur, 28));
    const TOrvrfgRequisOperation* requisites = RequisOper();
    // Without requirements the count is 0: the loops over periods write nothing, while the overall
    // figures are still listed.
    const int periods = requisites ? requisites->NbPeriods() : 0;
    sl.addFmt(QStringLiteral("RequisTRmoyen"), RequisTRmoyen(), Dec(4));
    // The aggregate constants pass through the same getter as period numbers. Their keys use
    // brackets and those of the periods a dot, so the two kinds stay distinct.
    sl.addFmt(Indexed("RequisTRmoyenPer", RfgOperatingMean), GetRequisTR(RfgOperatingMean), Dec(4));
    sl.addFmt(Indexed("RequisTRmoyenPer", RfgNonOperatingLoad), GetRequisTR(RfgNonOperatingLoad), Dec(4));
    for (int p = 0; p < periods; ++p)
        sl.addFmt(QStringLiteral("RequisTRmoyenPer.") + QString::number(p), GetRequisTR(p), Dec(4));
    // The share of each zone is keyed by the zone's name; a ratio of 0.25 is listed as 25.
    for (const TOrvrfgAttribKomps* zone : *this)
        sl.addFmt(QStringLiteral("RatioTRmoyen%.") + zone->Zone()->Name(),
                  GetRatioTRmoyen(zone->Zone()) * 100, Dec(4));
    sl.addFmt(QStringLiteral("FacteurChargeMoyen"), FacteurChargeMoyen(), Dec(4));
    // Load factors go out unscaled, unlike the rates below, which are multiplied by 100.
    for (int p = 0; p < periods; ++p)
        sl.addFmt(QStringLiteral("FacteurChargePer.") + QString::number(p), GetFacteurChargePer(p), Dec(4));
    sl.addFmt(QStringLiteral("TauxChargeMoyen%"), TauxChargeMoyen() * 100, Dec(4));
    sl.addFmt(Indexed("TauxChargeMoyenPer%", RfgOperatingMean), GetTauxChargeMoyenPer(RfgOperatingMean) * 100,
              Dec(4));
    sl.addFmt(Indexed("TauxChargeMoyenPer%", RfgNonOperatingLoad),
              GetTauxChargeMoyenPer(RfgNonOperatingLoad) * 100, Dec(4));
    for (int p = 0; p < periods; ++p)
        sl.addFmt(QStringLiteral("TauxChargeMoyenPer.") + QString::number(p), GetTauxChargeMoyenPer(p) * 100,
                  Dec(4));
    sl.addFmt(QStringLiteral("HrsFonctAn"), HrsFonctAn(), Dec(4));
    sl.addFmt(QStringLiteral("NbErrors"), NbErrors());
    // One call for the totals node and one for the node of the whole list; dropping either would
    // shift whatever the caller writes next one level too deep.
    sl.DecLevel();
    sl.DecLevel();
}
