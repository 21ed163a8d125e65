/*
 * Holds the fixed tables of the compressed-air measures and the small functions that turn
 * connections and flows into text. The tables are indexed by enumerator ordinal or by position, so
 * their row order is part of their meaning: a row moved here changes what an ordinal read back
 * from a project or used by other code stands for. Ordinals that come from storage pass through a
 * range check before they become an enumerator, while the caption lookup expects a valid
 * enumerator.
 */
#include "models/modules/compressed_air/cmp_types.h"

#include "framework/base/number_text.h"

namespace
{

// One caption per enumerator, in the order of TOrvcmpEquipmentConnection. The array size comes
// from CmpEquipmentConnectionCount, so an extra caption does not compile, but a forgotten one
// leaves a null pointer in the last place.
constexpr std::array<const char16_t*, CmpEquipmentConnectionCount> kConnectionCaptions = {
    u"Indéfini",
    u"À tout le système de compression d'air",
    u"Au compresseur à vitesse variable proposé",
    u"À l'un des compresseurs à vitesse fixe existant",
    u"À un seul compresseur à vitesse variable existant",
    u"À un système comportant au moins un compresseur à vitesse fixe",
};

}  // namespace

QString CmpEquipmentConnectionCaption(TOrvcmpEquipmentConnection Value)
{
    // The enumerator is the index, so cecToProposedKomp, ordinal 2, takes the third caption. at()
    // throws std::out_of_range for a value cast from a number outside 0 to 5.
    return QString::fromUtf16(kConnectionCaptions.at(static_cast<std::size_t>(Value)));
}

QString CmpFlowParameter(QStringView Name, double Flow)
{
    // Nothing is put between Name and the number, so Name must bring its own separator.
    return Name.toString() + FormatNum(CmpPrecision, 0, false, Flow) + QStringLiteral(" cfm");
}

TOrvcmpEquipmentConnection CmpEquipmentConnectionFromOrdinal(int Ordinal)
{
    // The check comes before the cast because a negative number would otherwise become a huge
    // index in the caption table. With six connections, 5 is the last ordinal accepted; -1 and 6
    // both give cecUndefined.
    if (Ordinal < 0 || Ordinal >= CmpEquipmentConnectionCount)
        return TOrvcmpEquipmentConnection::cecUndefined;
    return static_cast<TOrvcmpEquipmentConnection>(Ordinal);
}

// The workbook import compares cell text with these captions to find a diameter, so a change of
// wording here also changes which cells it recognises.
const std::array<const char16_t*, CmpAirValveDiameterCount> CmpAirValveDiameterCaptions = {u"1/8", u"1/4",
                                                                                           u"3/8", u"1/2"};
// The captions as decimal inches, in the same order: "3/8" at index 2 is 0.375.
const std::array<double, CmpAirValveDiameterCount> CmpAirValveOrificeDiameters = {0.125, 0.25, 0.375, 0.5};
const std::array<double, CmpAirValveDiameterCount> CmpAirValveAirPurges = {16, 63, 63, 63};

// clang-format off
const std::array<rTOrvcmpTypeMes, CmpMeasureTypeCount> CmpMeasureTypeTable = {{
    {u"CMP0",
     u"Remplacer un ou plusieurs compresseurs par un compresseur à vitesse variable excepté le "
     u"remplacement d’un ensemble de compresseurs par un compresseur unique à vitesse variable de "
     u"200 hp et moins",
     u"Compresseur EFV > 200 hp",
     u"Scénario de référence - Compresseur à vitesse fixe à régulation «mise en charge - mise à vide» "
     u"(load - no load)",
     u"Scénario plus efficace",
     u"SCO0001",
     u"Compresseurs existants", u"Compresseurs conservés", u"Nouveau compresseur", u"Compresseur",
     false, true, true, true, false, false},
    {u"CMP1",
     u"Remplacer un ensemble de compresseurs par un compresseur unique à vitesse variable de 200 hp "
     u"et moins",
     u"Compresseur EFV <= 200 hp",
     u"Scénario de référence - Compresseur à vis lubrifiée à régulation «mise en charge - mise à vide» "
     u"(load - no load)",
     u"Scénario plus efficace",
     u"SCO0014",
     u"", u"", u"Description du compresseur à vitesse variable", u"Compresseur",
     true, false, false, true, false, false},
    {u"CMP2",
     u"Remplacer un ou plusieurs sécheurs par un sécheur réfrigérant plus performant (sécheur "
     u"cyclique, à compresseur de réfrigération à vitesse variable ou à masse thermique)",
     u"Sécheur réfrigérant plus performant",
     u"Scénario de référence - Sécheur non - cyclique",
     u"Scénario plus efficace - Sécheur réfrigéré plus performant",
     u"SCO0015",
     u"Sécheurs existants", u"Sécheurs conservés", u"Nouveau sécheur", u"Sécheur",
     false, true, true, true, false, false},
    {u"CMP3",
     u"Remplacer un ou plusieurs sécheurs par un sécheur dessiccatif plus performant (utilisant un "
     u"élément chauffant et/ou une purge effectuée au moyen d'une soufflante)",
     u"Sécheur dessiccatif plus performant",
     u"Scénario de référence - Sécheur dessiccatif à point de rosée (- 40 C), sans apport de chaleur "
     u"avec économiseur de purge",
     u"Scénario plus efficace - Sécheur d'air dessicatif plus performant",
     u"SCO0016",
     u"Sécheurs existants", u"Sécheurs conservés", u"Nouveau sécheur", u"Sécheur",
     false, true, true, true, false, false},
    {u"CMP4",
     u"Remplacer des purgeurs à électrovannes par des purgeurs sans perte d'air",
     u"Purgeurs sans perte d'air",
     u"Scénario de référence - Purgeurs électrovannes",
     u"Scénario plus efficace",
     u"SCO0003",
     u"", u"", u"Purgeurs proposés", u"Purgeur",
     true, false, false, true, false, false},
    {u"CMP5",
     u"Augmenter la capacité de stockage d’air comprimé",
     u"Augmentation du stockage de l'air",
     u"Scénario de référence - Réservoir d’une capacité de",
     u"Scénario plus efficace - Augmentation de la capacité des réservoirs secs",
     u"SCO0006",
     u"Réserve d'air actuelle", u"Situation optimale", u"", u"Réservoir",
     false, true, true, false, false, true},
}};

const std::array<std::array<double, 11>, 4> CmpPartLoadPowerTable = {{
    {25, 32.5, 40, 47.5, 55, 62.5, 70, 77.5, 85, 92.5, 100},
    {25, 42, 54, 65, 72.5, 80, 85, 91, 95, 98.5, 100},
    {25, 38, 48, 57.5, 67, 74.5, 81.5, 87, 92, 98, 100},
    {25, 36.5, 45.5, 54.75, 64, 71.25, 78.25, 84.75, 90, 97.75, 100},
}};
// clang-format on
