/*
 * Turns plant words into enumeration values, by their position in a table or by what the text
 * contains, and pump controls back into words. Texts are trimmed and letter case is ignored, and a
 * text that fits nothing gets a default instead of an error. A boiler's source is settled from its
 * type word first; the meter name counts when that word decides nothing.
 */
#include "simulation/model/plant_keywords.h"

#include "framework/base/diagnostics.h"
#include "simulation/model/water_loops.h"

#include <array>

namespace
{

// The order must match TOrvStartStopPumpControlType, because positions are cast to it and back.
constexpr std::array<QStringView, 3> kPumpControls{u"x", u"STANDBY", u"DEMAND-ONLY"};
constexpr int kFuelCount = 3;

}  // namespace

int KeywordPosition(std::span<const QStringView> Table, const QString& Text)
{
    const QString text = Text.trimmed();
    for (size_t i = 0; i < Table.size(); ++i)
        if (Table[i].compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    // A match in first place gives 0 as well, so the first word of a table doubles as its default.
    return 0;
}

TOrvStartStopPumpControlType PumpControlOfKeyword(const QString& Text)
{
    return static_cast<TOrvStartStopPumpControlType>(KeywordPosition(kPumpControls, Text));
}

QString PumpControlKeyword(TOrvStartStopPumpControlType Control)
{
    return kPumpControls.at(static_cast<size_t>(Control)).toString();
}

TOrvWaterLoopType WaterLoopTypeOfTag(const QString& Tag)
{
    const QString tag = Tag.trimmed();
    for (int i = 1; i < WaterLoopTypeCount; ++i) {
        const auto type = static_cast<TOrvWaterLoopType>(i);
        if (WaterLoopTag(type).compare(tag, Qt::CaseInsensitive) == 0)
            return type;
    }
    return TOrvWaterLoopType::wltUndefined;
}

TOrvHeatingSource FuelOfMeter(const QString& Meter)
{
    const QString text = Meter.trimmed();
    const int digit = text.isEmpty() ? 0 : text.back().digitValue();
    // digitValue gives -1 for a character that is no digit, so such a meter, an empty one and the
    // digits 0 and 4 to 9 all end here.
    if (digit < 1 || digit > kFuelCount) {
        qCWarning(lcOrvSimulation) << "Plant: no fuel digit in the meter" << text << ", natural gas taken";
        return TOrvHeatingSource::hsNaturalGas;
    }
    // Digit 1 lands two above hsElectricity, so the three fuels must stay consecutive from there
    // in the enumeration.
    return static_cast<TOrvHeatingSource>(static_cast<int>(TOrvHeatingSource::hsElectricity) + 1 + digit);
}

TOrvHeatingSource BoilerSourceOfKeyword(const QString& Type, const QString& Meter)
{
    const QString type = Type.trimmed();
    if (type.compare(u"NONE", Qt::CaseInsensitive) == 0)
        return TOrvHeatingSource::hsNone;
    // Decided before the meter is read, so an electric boiler logs no diagnostic for a meter
    // without a fuel digit.
    if (type.contains(u"ELEC", Qt::CaseInsensitive))
        return TOrvHeatingSource::hsElectricity;
    return FuelOfMeter(Meter);
}

TOrvBoilerKind BoilerKindOfPick(int Pick)
{
    // Picks count from 0 and kinds from 1, so pick 0 gives kind 1.
    const int kind = Pick + 1;
    return kind <= static_cast<int>(TOrvBoilerKind::bkGroundSourceHeatPump)
               ? static_cast<TOrvBoilerKind>(kind)
               : TOrvBoilerKind::bkCommon;
}
