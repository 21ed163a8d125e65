// The listings of the compressors, their references and the zones for the
// inspection tree.

#include "framework/base/orv_types.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_measure_lists.h"
#include "models/modules/refrigeration/rfg_project.h"

namespace
{

using enum TOrvrfgComponentType;

// Sets only the number of decimals and leaves the other format members at their defaults.
TOrvNumFmt Dec(int Decimals)
{
    return {.Decimals = Decimals};
}

// The enum's numeric value is the index into the table, so a caption table must keep the order of
// its enum.
template <std::size_t N, class Enum> QString Caption(const std::array<QStringView, N>& Table, Enum Value)
{
    return CaptionOf(Table, static_cast<int>(Value));
}

}  // namespace

// Appends the capacity and the two temperatures to the inherited name, as in "name: 120 TR,
// sst=..., sct=...", with the capacity rounded to whole tons.
QString TOrvrfgCompresseur::GetInfoName() const
{
    return TOrvrfgCustomCompresseur::GetInfoName() + QStringLiteral(": ") + RfgFixed(TotalTR(), 0) +
           QStringLiteral(" TR,") + QStringLiteral(" sst=") + FmtTemperature(TempSatSuccion()) +
           QStringLiteral(", sct=") + FmtTemperature(TempCondensation());
}

// Lists what the compressors and their references have in common; both derived Vlist() methods
// call it before adding their own values. A leading ">" in a key marks an entered value, and the
// keys without it are results.
void TOrvrfgCustomCompresseur::Vlist(TOrvvarList& sl)
{
    TOrvrfgObject::Vlist(sl);
    // A reference's temperatures and oil cooling are not entered.
    const QString entered = FListeRef ? QString() : QStringLiteral(">");
    sl.addFmt(QStringLiteral(">CompressorType"), Caption(RfgCompressorTypeCaptions, CompressorType()));
    sl.addFmt(entered + QStringLiteral("TypeRefroi"), Caption(RfgCompressorCoolingCaptions, TypeRefroi()));
    sl.addFmt(entered + QStringLiteral("TempSatSuccion"), TempSatSuccion(), Dec(4));
    sl.addFmt(entered + QStringLiteral("TempCondensation"), TempCondensation(), Dec(4));
    sl.addFmt(QStringLiteral(">PuissanceBHP"), PuissanceBHP(), Dec(4));
    sl.addFmt(QStringLiteral(">CapacityTR"), CapacityTR(), Dec(4));
    // Efficiency is listed only for projects that are not V3.
    if (!IsV3())
        sl.addFmt(QStringLiteral(">Efficiency"), Efficiency(), Dec(4));
    sl.addFmt(QStringLiteral("PolyEfficiency"), PolyEfficiency(), Dec(4));
    sl.addFmt(QStringLiteral("TempCondensationMax"), TempCondensationMax(), Dec(4));
    sl.addFmt(QStringLiteral("Power"), Power(), Dec(4));
    sl.addFmt(QStringLiteral("kWTR"), kWTR(), Dec(6));
    sl.addFmt(QStringLiteral("TotalTR"), TotalTR(), Dec(4));
    sl.addFmt(QStringLiteral("TotalBHP"), TotalBHP(), Dec(4));
    sl.addFmt(QStringLiteral("ReferenceKwTR"), ReferenceKwTR(), Dec(4));
    sl.addFmt(QStringLiteral("InputKwTR"), InputKwTR(), Dec(4));
    sl.addFmt(QStringLiteral("ReferenceCurve"), Caption(RfgReferenceCurveCaptions, ReferenceCurve()));
}

void TOrvrfgReferenceKomp::Vlist(TOrvvarList& sl)
{
    // The node opened here takes the shared values and the reference's own. DecLevel() at the end
    // closes it; the two must stay paired, or what the compressor lists next would land at the
    // wrong depth.
    sl.AddNodeAndTitle(GetTagName());
    TOrvrfgCustomCompresseur::Vlist(sl);
    sl.addFmt(QStringLiteral("Configuration"), Caption(RfgConfigKompCaptions, Configuration()));
    sl.addFmt(QStringLiteral("Condenser"), Caption(RfgCondenserTypeCaptions, Condenseur()));
    sl.addFmt(QStringLiteral("Scenario"), Caption(RfgScenarioCaptions, Scenario()));
    sl.addFmt(QStringLiteral("Refrigerant"), Caption(RfgRefrigerantFamilyCaptions, Refrigerant()));
    sl.DecLevel();
}

void TOrvrfgCompresseur::Vlist(TOrvvarList& sl)
{
    TOrvrfgCustomCompresseur::Vlist(sl);
    sl.addFmt(QStringLiteral(">IsNew"), IsNew());
    sl.addFmt(QStringLiteral(">TypeFonct"), Caption(RfgCompressorOperationCaptions, TypeFonct()));
    sl.addFmt(QStringLiteral(">DeltaTssT"), DeltaTssT(), Dec(4));
    sl.addFmt(QStringLiteral(">SubCooling"), SubCooling(), false);
    sl.addFmt(QStringLiteral(">AuxPower"), AuxPower(), Dec(4));
    sl.addFmt(QStringLiteral(">Economizer"), Economizer(), false);
    sl.addFmt(QStringLiteral("AbaissementSCT"), AbaissementSCT(), Dec(4));
    sl.addFmt(QStringLiteral("TminZones"), TminZones(), Dec(4));
    sl.addFmt(QStringLiteral("TotalCapacityCond"), TotalCapacityCond(), Dec(0));
    sl.addFmt(QStringLiteral("WarningRendement"), WarningRendement(), false);
    sl.addFmt(QStringLiteral("WarningFonctChargPart"), WarningFonctChargPart(), false);
    sl.addFmt(QStringLiteral("SubCoolingEnabled"), SubCoolingEnabled(), false);
    sl.addFmt(QStringLiteral("EconomizerEnabled"), EconomizerEnabled(), false);
    sl.addFmt(QStringLiteral("NeedExistingCompressor"), NeedExistingCompressor(), false);
    sl.addFmt(QStringLiteral("IsNewEnabled"), IsNewEnabled(), false);
    // The compressor's own values come first, then its parts: the reference, which opens its own
    // node, the attributions and the measures.
    FReference->Vlist(sl);
    FAttribution->Vlist(sl);
    MesuresList().Vlist(sl);
}

void TOrvrfgCompresseurs::Vlist(TOrvvarList& sl)
{
    TOrvrfgObjects::Vlist(sl);
    sl.addFmt(QStringLiteral("PuissanceBHP"), PuissanceBHP(), Dec(4));
    sl.addFmt(QStringLiteral("CapacityTR"), CapacityTR(), Dec(4));
    sl.addFmt(QStringLiteral("kwTR"), kWTR(), Dec(6));
    sl.addFmt(QStringLiteral("MinimalTemperature"), MinimalTemperature(), Dec(4));
    // Pairs each key with its total; the numbers are selectors of GetTotal() and do not follow the
    // order of the keys. The financial aid adds 4, 9 and 12 for its auxiliary savings and takes 11
    // as its load reduction, so KwhAux, KwhAutre, kWhKompEffMes and kWhReducCharge show the terms
    // behind those two figures.
    const std::pair<const char*, double> totals[] = {
        {"ConsKompAvant", GetTotal(8)},  {"ConsKompRef", GetTotal(6)},     {"ConsKompFicTech", GetTotal(10)},
        {"ConsKompEffMes", GetTotal(7)}, {"KwhKomp", GetTotal(3)},         {"KwhAux", GetTotal(4)},
        {"KwhAutre", GetTotal(9)},       {"kWhTotal", kWhTotal()},         {"kWhReducCharge", GetTotal(11)},
        {"kWhKompEffMes", GetTotal(12)}, {"kWhKompFicTech", GetTotal(13)}, {"ConsRefMesTot", GetTotal(5)},
    };
    for (const auto& [key, value] : totals)
        sl.addFmt(QString::fromLatin1(key), value, Dec(0));
}

// Lists the zone in blocks: its own values, the shares of the linked compressors, the operated
// periods, the refrigeration needs and the two charges. Sorting is switched on for the first block
// only and off again before the others, which therefore are added with sorting off.
void TOrvrfgZone::Vlist(TOrvvarList& sl)
{
    TOrvrfgObject::Vlist(sl);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral(">TypeOfZone"), Caption(RfgZoneKindCaptions, FTypeOfZone));
    sl.addFmt(QStringLiteral(">Temperature"), FTemperature, Dec(4));
    sl.addFmt(QStringLiteral(">EntrepotIsAbbatoir"), EntrepotIsAbbatoir(), false);
    sl.addFmt(QStringLiteral(">TauxAchalandage"), TauxAchalandage(), Dec(4));
    sl.addFmt(QStringLiteral(">SuperficiePlancher"), FSuperficiePlancher, Dec(4));
    sl.addFmt(QStringLiteral(">SuperficieMurs"), FSuperficieMurs, Dec(4));
    sl.addFmt(QStringLiteral(">NbSemFonctProcede"), NbSemFonctProcede(), Dec(4));
    sl.addFmt(QStringLiteral("WarningAchalandageEntrepot"), WarningAchalandageEntrepot(), false);
    sl.addFmt(QStringLiteral("IsEntrepot"), IsEntrepot(), false);
    sl.addFmt(QStringLiteral("NbPeriodes"), NbPeriodes());
    sl.addFmt(QStringLiteral("HeuresNonOP"), HeuresNonOP(), Dec(4));
    sl.addFmt(QStringLiteral("HeuresNonOPannuel"), HeuresNonOPannuel(), Dec(4));
    // Ratios are fractions and are listed as percentages, which the "%" at the end of the key
    // tells: 0.25 appears as 25.
    sl.addFmt(QStringLiteral("RationonOP%"), RatioNonOP() * 100, Dec(4));
    sl.addFmt(QStringLiteral("HeuresSemaine"), HeuresSemaine(), Dec(4));
    sl.addFmt(QStringLiteral("RatioHrsSemaine%"), RatioHrsSemaine() * 100, Dec(4));
    sl.addFmt(QStringLiteral("RatioFonctAnnuel%"), RatioFonctAnnuel() * 100, Dec(4));
    sl.addFmt(QStringLiteral("HrsFonctAn"), HrsFonctAn(), Dec(4));
    sl.addFmt(QStringLiteral("HrsOperAn"), HrsOperAn(), Dec(4));
    sl.addFmt(QStringLiteral("JoursDegivrage"), JoursDegivrage(), Dec(4));
    sl.addFmt(QStringLiteral("TRfournisMoyen"), TRfournisMoyen(), Dec(4));
    sl.addFmt(QStringLiteral("COPkomp"), COPkomp(), Dec(4));
    sl.addFmt(QStringLiteral("COPkompRef"), COPkompRef(), Dec(4));
    sl.addFmt(QStringLiteral("fmtNameTR"), FmtNameTR());
    sl.addFmt(QStringLiteral("FmtTemperature"), FmtTemperature());
    sl.addFmt(QStringLiteral("BHPCompresseurs"), BHPCompresseurs(), Dec(1));
    sl.addFmt(QStringLiteral("CapacityCondenseurs"), CapacityCondenseurs(), Dec(0));
    sl.addFmt(QStringLiteral("RejetChaleur"), RejetChaleur(), Dec(0));
    sl.addFmt(QStringLiteral("WarningCapacityCondenseurs"), WarningCapacityCondenseurs(), false);
    sl.addFmt(QStringLiteral("HaveNonOP"), HaveNonOP(), false);
    sl.SetGoSort(false);

    // The linked objects can be of several classes, so the cast picks out the compressors and the
    // others are passed over. The compressor's name is part of the key, which keeps the shares of
    // differently named compressors apart.
    for (const TOrvrfgObject* object : SecLinkObjects()) {
        const auto* compressor = dynamic_cast<const TOrvrfgCompresseur*>(object);
        if (!compressor)
            continue;
        sl.addFmt(QStringLiteral("TRfournisPc.") + compressor->Name() + u'%', RatioTRfournis(compressor) * 100,
                  Dec(4));
        // The share during operation is listed only for a warehouse, as a second entry beside the
        // overall one.
        if (IsEntrepot())
            sl.addFmt(QStringLiteral("TRfournisPcOP.") + compressor->Name() + u'%',
                      RatioTRfournisOP(compressor) * 100, Dec(4));
    }

    // The title carries the number of periods, but the loop walks all PeriodCount slots and passes
    // over those not operated.
    sl.AddNodeAndTitle(RfgCaptionLine(rctZone, 5), NbPeriodes());
    for (int i = 0; i < PeriodCount; ++i) {
        if (!PeriodeOperation(i))
            continue;
        // The suffix is the slot number and not a running count: with slots 0 and 2 operated, the
        // keys end in ".0" and ".2".
        const QString suffix = u'.' + QString::number(i);
        sl.addFmt(QStringLiteral("fmtPeriod") + suffix, PeriodeLabel(i));
        sl.addFmt(QStringLiteral("HeuresPeriode") + suffix, HrsSemPeriode(i), Dec(4));
        sl.addFmt(QStringLiteral("HeuresPeriodeAnnuel") + suffix, HrsAnPeriode(i), Dec(4));
        sl.addFmt(QStringLiteral("RatioHrsPeriode") + suffix + u'%', RatioHrsPeriode(i) * 100, Dec(4));
        sl.addFmt(QStringLiteral("TRfournisPer") + suffix, TRfournis(i), Dec(4));
        // The warning on the supplied tons is listed only for zones that are not warehouses.
        if (!IsEntrepot())
            sl.addFmt(QStringLiteral("WarningTRfournis") + suffix, WarningTRfournis(i), false);
    }
    // Closes the node of the periods, so that the refrigeration needs are listed beside it and not
    // inside it.
    sl.DecLevel();

    FRequisRefrig->Vlist(sl);
    // Both charges go under one node titled with the zone's name, which the DecLevel() after them
    // closes.
    sl.AddNodeAndTitle(RfgCaptionLine(rctZone, 35), GetName());
    FCharge[0]->Vlist(sl);
    FCharge[1]->Vlist(sl);
    sl.DecLevel();
}
