/*
 * Turns enumeration values into codes and captions by using their ordinals as positions in
 * constant tables. Every table therefore depends on the declared order of its enumeration:
 * inserting or moving a value means changing the table with it. Caption tables interleave French
 * and English, so a text sits at twice the row number plus the language column. Schedule codes and
 * building types use checked access that throws on a bad ordinal, while an unlisted building use
 * gives an empty string.
 */
#include "simulation/model/sim_enums.h"

#include "framework/base/orv_types.h"
#include "framework/localization/velta_localizer.h"

#include <array>

namespace
{
// In the order of TOrvScheduleType. An extra entry would not compile, but a missing one would
// leave a null pointer at the end.
constexpr std::array<const char*, ScheduleTypeCount> kScheduleCodes{"OC", "EC", "EQ", "SR", "IN", "VN",
                                                                    "PR", "RF", "PC", "CH", "AN", "ES"};
// Indexed by the service's ordinal. IN, RF and CH have no counterpart there, so the two orders
// part after SR: sttVN is 4 but stVN is 5, and sttES is 8 but stES is 11. A plain cast between the
// enumerations would give wrong codes.
constexpr std::array<TOrvScheduleType, 9> kTarvikTypes{
    TOrvScheduleType::stOC, TOrvScheduleType::stEC, TOrvScheduleType::stEQ,
    TOrvScheduleType::stSR, TOrvScheduleType::stVN, TOrvScheduleType::stPR,
    TOrvScheduleType::stPC, TOrvScheduleType::stAN, TOrvScheduleType::stES};

// French, then English, for each building type.
constexpr std::array<const char*, 6> kBuildingTypeCaptions{"Indéfini",  "Undefined", "Référence",
                                                           "Reference", "Proposé",   "Proposed"};
}  // namespace

QString ScheduleTypeCode(TOrvScheduleType Type)
{
    // at() throws std::out_of_range for an ordinal outside the table.
    return QString::fromLatin1(kScheduleCodes.at(static_cast<size_t>(Type)));
}

QString ScheduleTypeCode(TOrvScheduleTypeTarvik Type)
{
    // Goes through the library type, so the codes are kept in one table: sttPC, ordinal 6, maps to
    // stPC, ordinal 8, which reads "PC".
    return ScheduleTypeCode(kTarvikTypes.at(static_cast<size_t>(Type)));
}

namespace
{
// 0 French, 1 English: the column of a caption table.
size_t InterfaceLanguage()
{
    // Any language other than English falls back to French.
    return VeltaLocalizer().GetCurrentLangueID() == TKestoLangue::klEN ? 1 : 0;
}
}  // namespace

QString BuildingTypeCaption(TOrvBuildingType Type)
{
    // buReference in English is 1 * 2 + 1 = 3, "Reference". The accented captions need the UTF-8
    // conversion.
    return QString::fromUtf8(kBuildingTypeCaptions.at(static_cast<size_t>(Type) * 2 + InterfaceLanguage()));
}

QString BuildingVocationCaption(TOrvBuildingVocation Vocation)
{
    // Provisional captions, in the order of the uses, until the
    // programme's own wording replaces them.
    static constexpr std::array<const char*, 30> captions{"Autre",
                                                          "Other",
                                                          "Supermarché",
                                                          "Supermarket",
                                                          "Soins de longue durée",
                                                          "Long-term health care",
                                                          "Immeuble de bureaux",
                                                          "Office building",
                                                          "Centre commercial",
                                                          "Shopping centre",
                                                          "Restaurant",
                                                          "Restaurant",
                                                          "Centre sportif",
                                                          "Sports centre",
                                                          "Hôtel",
                                                          "Hotel",
                                                          "Services municipaux",
                                                          "City services",
                                                          "Immeuble à logements",
                                                          "Multi-unit residential building",
                                                          "École (10 mois)",
                                                          "School (10 months)",
                                                          "École (12 mois)",
                                                          "School (12 months)",
                                                          "Condo industriel",
                                                          "Industrial condominium",
                                                          "Grand magasin de détail",
                                                          "Large retail store",
                                                          "Petit magasin de détail",
                                                          "Small retail store"};
    const size_t index = static_cast<size_t>(Vocation);
    // Testing the French position is enough, because each pair is complete and the English text is
    // the next entry. Use 3 in English reads entry 7, "Office building"; use 14 starts at 28 and
    // is the last accepted, while 15 gives 30 and an empty string.
    return index * 2 < captions.size() ? QString::fromUtf8(captions[index * 2 + InterfaceLanguage()])
                                       : QString();
}

QString EnergyTypeCaption(TOrvEnergyType Type)
{
    // A constant caption table: its column is the caption language, as in
    // the reports and listings that print these names.
    static constexpr std::array<QStringView, 8> captions{u"Electricité", u"Electricity", u"GazNaturel",
                                                         u"NaturalGas",  u"Propane",     u"Propane",
                                                         u"Mazout",      u"MazoutOil"};
    // Energies count from 1 and table rows from 0: natural gas, 2, reads row 1.
    return CaptionOf(captions, static_cast<int>(Type) - 1);
}
