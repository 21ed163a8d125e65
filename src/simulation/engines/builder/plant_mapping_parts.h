#pragma once

#include <QString>

#include <optional>

class TOrvCoolingTower;
class TOrvCustomBuilding;
class TOrvCustomWaterLoop;
class TOrvGeothermalExchange;
class TXMLDovraCoolingTower;
class TXMLDovraGeothermalExchange;
class TXMLElementVokelle;

// What the plant's loops read alike: the two-way choices, the loops' set
// points, and the common part of a cooling tower and a geothermal exchange.
namespace detail
{

// The document gives capacities in Btu/h, the model in millions of Btu/h.
constexpr double kBtuhPerMBtuh = 1000000;

// Identifier 1 is off (reset off, constant speed), 2 on; any other leaves
// the model as it is.
std::optional<bool> TwoWayChoice(const TXMLElementVokelle& Element);

// DOE-2's bounds of a loop's set point, each with the warning given when
// the entered value is forced to it.
struct TSetPointBounds
{
    double Low;
    int LowWarning;
    double High;
    int HighWarning;
    // The log caption of a forced set point.
    QString ForcedCaption;
};

// The log group "Température": the loop's reset and set point, the set
// point forced within Bounds when there are some.
void MapLoopTemperature(const TXMLElementVokelle& Control, const TXMLElementVokelle& SetPoint,
                        TOrvCustomWaterLoop& Loop, const TSetPointBounds* Bounds,
                        TOrvCustomBuilding& Building);

// The loop's pump drive, logged "Pompes à vitesse variable".
void MapLoopPumps(const TXMLElementVokelle& Pumps, TOrvCustomWaterLoop& Loop);

// A tower's type, stories and regulation mode, each logged.
void MapTowerKind(TXMLDovraCoolingTower& Record, TOrvCoolingTower& Tower);
// A tower's fan drive, logged "Ventilateurs à vitesse variable".
void MapTowerFans(TXMLDovraCoolingTower& Record, TOrvCoolingTower& Tower);
// DOE-2.2 cannot reset a tower on the wet bulb when Refused: the tower
// goes back to a fixed temperature with warning 402002.
void CheckTowerWetBulbReset(TOrvCoolingTower& Tower, bool Refused, TOrvCustomBuilding& Building);

// An exchange's loop type, logged "Type", and its wells' depth.
void MapExchangeKind(TXMLDovraGeothermalExchange& Record, TOrvGeothermalExchange& Exchange);

}  // namespace detail
