/*
 * Turns refrigeration enums into tags and engine keywords by using the enumerator's value as an
 * index into a word table. A table must therefore keep the order of its enum, and a new enumerator
 * needs a new entry at the same place. Display-cabinet classes can also be read back from their
 * code.
 */
#include "simulation/model/refrigeration_enums.h"

#include <array>

namespace
{

constexpr std::array<QStringView, 4> kLevelTags{u"x", u"BT", u"MT", u"HT"};
constexpr std::array<QStringView, 14> kClassCodes{u"0", u"1",  u"2",  u"3",  u"4A", u"4B", u"5",
                                                  u"6", u"7A", u"7B", u"7C", u"8A", u"8B", u"8C"};
// Values 1 and 3 share a word here but not in the EnergyPlus table, so this keyword cannot be
// turned back into a type.
constexpr std::array<QStringView, 4> kDefrostDoe{u"NO-DEFROST", u"RESISTANCE", u"TIME-OFF", u"RESISTANCE"};
constexpr std::array<QStringView, 4> kDefrostEplus{u"None", u"Electric", u"OffCycle", u"HotGas"};
constexpr std::array<QStringView, 3> kControlDoe{u"x", u"TIMER", u"THERMOSTATIC"};
constexpr std::array<QStringView, 3> kControlEplus{u"", u"", u"WithTemperatureTermination"};
constexpr std::array<QStringView, 5> kCondenserDoe2{u"x", u"AIR", u"WATER", u"WATER", u"WATER"};
constexpr std::array<QStringView, 5> kCondenserDoe22{u"x", u"AIR-COOLED", u"EVAP-CONDENSER",
                                                     u"EVAP-CONDENSER", u"EVAP-CONDENSER"};
constexpr std::array<QStringView, 5> kCondenserEplus{u"", u"AirCooled", u"WaterCooled", u"EvaporativeCooled",
                                                     u"WaterCooled"};
constexpr std::array<QStringView, 4> kAirCondenserControl{u"x", u"PRESSURE-SWITCHES", u"TWO-SPEED-FANS",
                                                          u"VFD-ON-FANS"};

template <size_t N, class E> QString WordOf(const std::array<QStringView, N>& Words, E Value)
{
    // A negative value becomes a huge unsigned number here, so one bounds check sends values on
    // both sides of the table to the empty string.
    const auto i = static_cast<size_t>(Value);
    return i < N ? Words.at(i).toString() : QString();
}

}  // namespace

QString TemperatureLevelTag(TOrvTemperatureLevelType Type)
{
    return WordOf(kLevelTags, Type);
}

QString DisplayCabinetClassCode(TOrvDisplayCabinetType Type)
{
    return WordOf(kClassCodes, Type);
}

TOrvDisplayCabinetType DisplayCabinetTypeOfCode(const QString& Code)
{
    // The position in the table is the enum value: "4a" matches "4A" at index 4 and returns the
    // class of value 4.
    for (size_t i = 0; i < kClassCodes.size(); ++i)
        if (Code.compare(kClassCodes.at(i), Qt::CaseInsensitive) == 0)
            return static_cast<TOrvDisplayCabinetType>(i);
    return TOrvDisplayCabinetType::rdtUndefined;
}

QString DefrostTypeKeyword(TOrvCalculationType Engine, TOrvDefrostingType Type)
{
    return Engine == TOrvCalculationType::ctEPlus ? WordOf(kDefrostEplus, Type) : WordOf(kDefrostDoe, Type);
}

QString DefrostControlKeyword(TOrvCalculationType Engine, TOrvDefrostingControlType Control)
{
    return Engine == TOrvCalculationType::ctEPlus ? WordOf(kControlEplus, Control)
                                                  : WordOf(kControlDoe, Control);
}

QString CondenserTypeKeyword(TOrvCalculationType Engine, TOrvCondenserType Type)
{
    // The same type reads differently by engine: value 2 gives "WaterCooled", "EVAP-CONDENSER" or
    // "WATER".
    switch (Engine) {
    case TOrvCalculationType::ctEPlus:
        return WordOf(kCondenserEplus, Type);
    case TOrvCalculationType::ctDOE22:
        return WordOf(kCondenserDoe22, Type);
    default:
        return WordOf(kCondenserDoe2, Type);
    }
}

QString AirCondenserControlKeyword(TOrvRefrCondenserControlType Control)
{
    return WordOf(kAirCondenserControl, Control);
}
