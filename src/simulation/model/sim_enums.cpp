#include "simulation/model/sim_enums.h"

#include "framework/localization/velta_localizer.h"

#include <array>

namespace
{
constexpr std::array<const char*, ScheduleTypeCount> kScheduleCodes{"OC", "EC", "EQ", "SR", "IN", "VN",
                                                                    "PR", "RF", "PC", "CH", "AN", "ES"};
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
    return QString::fromLatin1(kScheduleCodes.at(static_cast<size_t>(Type)));
}

QString ScheduleTypeCode(TOrvScheduleTypeTarvik Type)
{
    return ScheduleTypeCode(kTarvikTypes.at(static_cast<size_t>(Type)));
}

namespace
{
// 0 French, 1 English: the column of a caption table.
size_t InterfaceLanguage()
{
    return VeltaLocalizer().GetCurrentLangueID() == TKestoLangue::klEN ? 1 : 0;
}
}  // namespace

QString BuildingTypeCaption(TOrvBuildingType Type)
{
    return QString::fromUtf8(kBuildingTypeCaptions.at(static_cast<size_t>(Type) * 2 + InterfaceLanguage()));
}

QString EnergyTypeCaption(TOrvEnergyType Type)
{
    static constexpr std::array<const char*, 8> captions{"Electricité", "Electricity", "GazNaturel",
                                                         "NaturalGas",  "Propane",     "Propane",
                                                         "Mazout",      "MazoutOil"};
    const int energy = static_cast<int>(Type);
    if (energy < 1 || energy > 4)
        return QString();
    return QString::fromUtf8(captions[static_cast<size_t>(energy - 1) * 2 + InterfaceLanguage()]);
}
