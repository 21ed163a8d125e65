/*
 * Holds the mapping steps that plant loops share, from document elements to model objects. Each
 * Map function stores what it recognises and then writes a log entry; choices with two ways go
 * through TwoWayChoice, which lets the model keep its value for an unknown identifier.
 * CheckTowerWetBulbReset corrects a mode that MapTowerKind has set, so it has to run after it.
 */
#include "simulation/engines/builder/plant_mapping_parts.h"

#include "document/core/hvac_code_converters.h"
#include "document/core/programme_blocks.h"
#include "simulation/engines/builder/build_log.h"
#include "simulation/engines/builder/build_messages.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/water_loops.h"

namespace detail
{

// The empty result differs from false: callers test the optional first and dereference it
// afterwards, so an unknown identifier does not switch anything off.
std::optional<bool> TwoWayChoice(const TXMLElementVokelle& Element)
{
    switch (Element.ValueAsId()) {
    case 1:
        return false;
    case 2:
        return true;
    default:
        return std::nullopt;
    }
}

// With bounds of 60 and 90, an entered 50 is stored as 60 with LowWarning and 95 as 90 with
// HighWarning, while 60 itself passes unchanged. A null Bounds accepts the entered value as it is.
void MapLoopTemperature(const TXMLElementVokelle& Control, const TXMLElementVokelle& SetPoint,
                        TOrvCustomWaterLoop& Loop, const TSetPointBounds* Bounds,
                        TOrvCustomBuilding& Building)
{
    BuildLogGroup(QStringLiteral("Température"));
    if (const std::optional<bool> reset = TwoWayChoice(Control))
        Loop.SetTempReset(*reset);
    // Read back from the loop, so the log shows the value in force even when the choice was not
    // recognised.
    BuildLogEntry(QStringLiteral("Température reset"), Loop.TempReset());
    const double entered = SetPoint.ValueAsDouble(0);
    QString caption = QStringLiteral("Point de consigne");
    if (Bounds != nullptr && (entered < Bounds->Low || entered > Bounds->High)) {
        const bool low = entered < Bounds->Low;
        Building.Warnings().AddError(low ? Bounds->LowWarning : Bounds->HighWarning, {}, {});
        Loop.SetTemperature(low ? Bounds->Low : Bounds->High);
        caption = Bounds->ForcedCaption;
    } else {
        Loop.SetTemperature(entered);
    }
    BuildLogEntry(caption, BuildLogFixed(Loop.Temperature(), QStringLiteral("°F")));
    BuildLogEnd();
}

void MapLoopPumps(const TXMLElementVokelle& Pumps, TOrvCustomWaterLoop& Loop)
{
    if (const std::optional<bool> variable = TwoWayChoice(Pumps))
        Loop.SetVariableSpeedDrive(*variable);
    BuildLogEntry(QStringLiteral("Pompes à vitesse variable"), Loop.VariableSpeedDrive());
}

void MapTowerKind(TXMLDovraCoolingTower& Record, TOrvCoolingTower& Tower)
{
    TXMLElementVokelle& type = *Record.Get_TypeOf();
    Tower.SetTypeOf(CoolingTowerCodeToType(type.ValueAsInteger(0)));
    BuildLogEntry(QStringLiteral("Type"), type.ValueAsString(QString()));
    Tower.SetStories(Record.Get_Stories()->ValueAsInteger(0));
    BuildLogEntry(QStringLiteral("Nombre d'étage"), Tower.Stories());
    TXMLElementVokelle& control = *Record.Get_TemperatureControl();
    if (const std::optional<bool> wetBulb = TwoWayChoice(control))
        Tower.SetRegulationMode(*wetBulb ? TOrvWaterTowerRegulation::wtrWetBulbReset
                                         : TOrvWaterTowerRegulation::wtrFixedTemperature);
    // This logs the document's text, not the model's mode; a later fallback in
    // CheckTowerWetBulbReset does not change the entry.
    BuildLogEntry(QStringLiteral("Contrôle"), control.ValueAsString(QString()));
}

void MapTowerFans(TXMLDovraCoolingTower& Record, TOrvCoolingTower& Tower)
{
    if (const std::optional<bool> variable = TwoWayChoice(*Record.Get_FansFlowRegulation()))
        Tower.SetVariableSpeedDrive(*variable);
    BuildLogEntry(QStringLiteral("Ventilateurs à vitesse variable"), Tower.VariableSpeedDrive());
}

// Refused is the caller's own condition; for the mixed loop it is the variable speed drive of the
// tower's water loop. A tower in another mode is left alone and gives no warning.
void CheckTowerWetBulbReset(TOrvCoolingTower& Tower, bool Refused, TOrvCustomBuilding& Building)
{
    if (Tower.RegulationMode() != TOrvWaterTowerRegulation::wtrWetBulbReset || !Refused)
        return;
    Tower.SetRegulationMode(TOrvWaterTowerRegulation::wtrFixedTemperature);
    Building.Warnings().AddError(OrvBuildMessage::Doe22TowerWetBulbReset, {}, {});
}

void MapExchangeKind(TXMLDovraGeothermalExchange& Record, TOrvGeothermalExchange& Exchange)
{
    TXMLElementVokelle& type = *Record.Get_TypeOf();
    switch (type.ValueAsId()) {
    case 1640:
        Exchange.SetTypeOf(TOrvGeothermalLoopType::gltClosedVertical);
        break;
    case 1641:
        Exchange.SetTypeOf(TOrvGeothermalLoopType::gltClosedHorizontal);
        break;
    case 1642:
        Exchange.SetTypeOf(TOrvGeothermalLoopType::gltOpened);
        break;
    // 1643 sets the type to undefined, whereas an unlisted identifier keeps the type the exchange
    // already had.
    case 1643:
        Exchange.SetTypeOf(TOrvGeothermalLoopType::gltUndefined);
        break;
    default:
        break;
    }
    BuildLogEntry(QStringLiteral("Type"), type.ValueAsString(QString()));
    Exchange.SetWellDepth(Record.Get_WellDepth()->ValueAsInteger(0));
}

}  // namespace detail
