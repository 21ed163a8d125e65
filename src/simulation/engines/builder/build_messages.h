#pragma once

// The six-digit codes of the messages the model builder puts in a
// building's warning (W) and error (E) lists; their texts come from the
// hints catalogue through the project's building-error handler.
namespace OrvBuildMessage
{
// Custom weather and billing periods (E).
constexpr int WeatherArchiveUnusable = 100020;
constexpr int NoElectricityBilling = 100097;
constexpr int BillingNotContinuous = 100100;
constexpr int WeatherPeriodTooShort = 100101;
// Zones and equipment (E).
constexpr int BasementAreaAboveZone = 100013;
constexpr int ChillerCondenserCode = 100029;
constexpr int HvacSystemTypeZero = 100030;
constexpr int HvacSystemTypeUnknown = 100031;
constexpr int HeatRecoveryCode = 100035;
constexpr int TerminalHeatingWithoutCentral = 100039;
constexpr int SingleZoneOnUnderground = 100044;
constexpr int PoolOnUnfitZone = 100046;
constexpr int CorridorOnlySystem = 100047;
constexpr int InductionAssignedOneWay = 100048;
constexpr int PoolAreaAboveSpace = 100072;
constexpr int SlabAreaAboveSpace = 100073;
constexpr int ColdRoomAreaAboveSpace = 100074;
constexpr int ProcessGainAbove100 = 100103;
// Warnings of the zones and systems (W).
constexpr int PlenumZonesSkipped = 100202;
constexpr int DesiccantWithCo2Control = 200010;
constexpr int CountersUnfitSystem = 200011;
constexpr int ColdRoomsUnfitSystem = 200012;
constexpr int Co2SensorNoCo2Zone = 200013;
constexpr int CentralCommandRefused = 200017;
constexpr int PoolUnfitSystem = 200019;
// DOE-2.
constexpr int Doe2HotWaterSetPointLow = 401001;
constexpr int Doe2ChilledSetPointLow = 401002;
constexpr int Doe2ChilledSetPointHigh = 401003;
constexpr int Doe2AutoSizedHeatPumpCoil = 401004;
// DOE-2.2.
constexpr int Doe22HumidifierToElectricity = 402001;
constexpr int Doe22TowerWetBulbReset = 402002;
// EnergyPlus.
constexpr int EplusPropanePreheating = 403001;
constexpr int EplusMixedLoopWithHeatPumps = 403002;
constexpr int EplusBypassFanCurve = 403003;
constexpr int EplusZoneHeatPumpUnder2006 = 403004;
constexpr int EplusFanCoilUnder2006 = 403005;
constexpr int EplusHotLoopReset = 403006;
constexpr int EplusChilledLoopReset = 403007;
constexpr int EplusChillerCondenser1622 = 403008;
constexpr int EplusTowerFreeCooling = 403009;
constexpr int EplusTowerVariablePumps = 403010;
constexpr int EplusHumidifierNotElectric = 403011;
}  // namespace OrvBuildMessage
