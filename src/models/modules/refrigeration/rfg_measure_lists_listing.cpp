// The listings of the savings chain: a computed measure, a compressor's
// measure lists and the holder of the three.

#include "framework/base/orv_types.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_measure_lists.h"
#include "models/modules/refrigeration/rfg_project.h"

namespace
{

using enum TOrvrfgMesuresListType;

// Sets the decimals alone; the other members of the format keep their default values.
TOrvNumFmt Dec(int Decimals)
{
    return {.Decimals = Decimals};
}

// Tells for which list kinds the specific power and capacity figures are listed, for a single
// measure and for a whole list alike.
bool ChainKind(TOrvrfgMesuresListType Kind)
{
    return Kind == rmltEfficace || Kind == rmltReference;
}

}  // namespace

// Appends to the base listing in steps that depend on the list kind. The two chain kinds get the
// chain figures and the kWh split, rmltAutre gets the split alone, and other kinds get neither.
void TOrvrfgMesureKomp::Vlist(TOrvvarList& sl)
{
    TOrvrfgMesure::Vlist(sl);
    const TOrvrfgMesuresListType kind = TypeOfMesList();
    if (ChainKind(kind)) {
        sl.addFmt(QStringLiteral("DeltaSpecPower"), FDeltaSpecPower, Dec(4));
        sl.addFmt(QStringLiteral("DeltaCapacity"), FDeltaCapacity, Dec(4));
        sl.addFmt(QStringLiteral("DeltaEnergy"), FDeltaEnergy, Dec(0));
        sl.addFmt(QStringLiteral("SpecPower"), FSpecPower, Dec(4));
        sl.addFmt(QStringLiteral("Capacity"), FCapacity, Dec(4));
        sl.addFmt(QStringLiteral("Power"), Power(), Dec(4));
        sl.addFmt(QStringLiteral("Energy"), FEnergy, Dec(0));
    }
    if (ChainKind(kind) || kind == rmltAutre) {
        sl.addFmt(QStringLiteral("kWhKomp"), FkWhKomp, Dec(0));
        sl.addFmt(QStringLiteral("kWhAux"), FkWhAux, Dec(0));
        sl.addFmt(QStringLiteral("kWhAutre"), FkWhAutre, Dec(0));
    }
    // A measure may stand outside a list, so Objects() is tested before its format is read.
    if (Objects() && Objects()->FmtListe() == 1)
        sl.addFmt(QStringLiteral("EconomieskWh"), EconomieskWh(), Dec(0));
}

// Writes the chain values for both indexes, then the kWh sums, which are listed whatever the kind
// of the list.
void TOrvrfgMesuresKomp::Vlist(TOrvvarList& sl)
{
    TOrvrfgMesures::Vlist(sl);
    if (ChainKind(TypeOfList()))
        for (int i = 0; i < 2; ++i) {
            // For i = 1 the suffix is ".1", which gives names such as "SpecPower.1" and
            // "Energy.1".
            const QString index = u'.' + QString::number(i);
            sl.addFmt(QStringLiteral("SpecPower") + index, SpecPower(i), Dec(4));
            sl.addFmt(QStringLiteral("Capacity") + index, Capacity(i), Dec(4));
            sl.addFmt(QStringLiteral("Energy") + index, Energy(i), Dec(0));
            sl.addFmt(QStringLiteral("Power") + index, GetValue(i, 3), Dec(4));
        }
    sl.addFmt(QStringLiteral("kWhKomp"), kWhKomp(), Dec(0));
    sl.addFmt(QStringLiteral("kWhAux"), kWhAux(), Dec(0));
    sl.addFmt(QStringLiteral("kWhAutre"), kWhAutre(), Dec(0));
    sl.addFmt(QStringLiteral("kWhTotal"), kWhTotal(), Dec(0));
}

void TOrvrfgMesuresRef::Vlist(TOrvvarList& sl)
{
    TOrvrfgMesuresKomp::Vlist(sl);
    const TOrvrfgCompresseur* compressor = Compresseur();
    // The compressor supplies the zone names for the rows, and with one zone or none there is no
    // split to show.
    if (!compressor || ZoneCount() <= 1)
        return;
    const TOrvrfgLinks& zones = compressor->SecLinkObjects();
    // ZoneCount() and the secondary links are counted apart, so z is held below both: GetItem(z)
    // is needed for the name. Row names end in the zone, as in "ConsZone.0." followed by its name.
    for (int s = 0; s < 2; ++s)
        for (int z = 0; z < ZoneCount() && z < zones.Count(); ++z)
            sl.addFmt(QStringLiteral("ConsZone.") + QString::number(s) + u'.' + zones.GetItem(z)->Name(),
                      consZone(s, z), Dec(0));
}

// Opens one node for the holder, lists its own totals there and then nests the three lists under
// it.
void TOrvrfgMesuresList::Vlist(TOrvvarList& sl)
{
    const QString measures =
        gCaptionLanguage == TOrvLanguage::lgEnglish ? QStringLiteral("Measures") : QStringLiteral("Mesures");
    sl.AddNodeAndTitle(RfgCaptionLine(TOrvrfgComponentType::rctProjet, 0) + u' ' + measures);
    using enum TOrvrfgTypeMesure;
    // Each kind is paired with its own name as text, so a row reads "ConsRefMes[rmCtrlChaufDal]".
    // A new kind needs both halves of the pair.
    for (const auto& [kind, name] : {std::pair{rmCtrlCablDraEvap, "rmCtrlCablDraEvap"},
                                     {rmCtrlChaufDal, "rmCtrlChaufDal"},
                                     {rmReducGainInt, "rmReducGainInt"},
                                     {rmAutreImpakChargRefr, "rmAutreImpakChargRefr"}})
        sl.addFmt(QStringLiteral("ConsRefMes[") + QString::fromLatin1(name) + u']', GetConsRefMes(kind),
                  Dec(0));
    sl.addFmt(QStringLiteral("ConsRefMesTot"), ConsRefMesTot(), Dec(0));
    sl.addFmt(QStringLiteral("kWhKomp"), kWhKomp(), Dec(0));
    sl.addFmt(QStringLiteral("kWhAux"), kWhAux(), Dec(0));
    sl.addFmt(QStringLiteral("kWhAutre"), KwhAutre(), Dec(0));
    sl.addFmt(QStringLiteral("kWhTotal"), kWhTotal(), Dec(0));
    sl.addFmt(QStringLiteral("ConsKompAvant"), ConsKompAvant(), Dec(0));
    sl.addFmt(QStringLiteral("ConsKompRef"), ConsKompRef(), Dec(0));
    sl.addFmt(QStringLiteral("ConsKompFicTech"), ConsKompFicTech(), Dec(0));
    sl.addFmt(QStringLiteral("ConsKompEffMes"), ConsKompEffMes(), Dec(0));
    // The three lists, each with its measures.
    for (TOrvrfgMesuresKomp* list :
         {static_cast<TOrvrfgMesuresKomp*>(FFic), static_cast<TOrvrfgMesuresKomp*>(FRef),
          static_cast<TOrvrfgMesuresKomp*>(FEff)}) {
        // The Vlist overrides of these lists do not step back a level themselves. The DecLevel
        // after each call lets the next list start beside the previous one instead of inside it.
        list->Vlist(sl);
        sl.DecLevel();
    }
    // Matches the node opened by AddNodeAndTitle, so the caller gets its own level back.
    sl.DecLevel();
}
