#pragma once

#include "framework/base/orv_types.h"

#include <array>

// Enumerations of the HVAC systems of a simulated building, in their stored
// order (the ordinals reach the engine keyword tables).

// The heating items of a heating part.
enum class TOrvHeatingItemType
{
    hitUndefined,
    hitVentilation,
    hitZoneHeat,
    hitBaseBoard,
    hitPreHeat,
    hitHumidifier,
};
constexpr int HeatingItemTypeCount = 6;

// Which water-loop use a heating item makes: in the spaces, at the central
// unit or both (the last only as a question asked of a system).
enum class TOrvLoopUtilizationType
{
    lutPeripheral,
    lutCentral,
    lutBoth,
};

// The caption of a loop use in the caption language: "Périphérique"
// ("Peripheral"), "Central", "total".
inline QString LoopUtilizationCaption(TOrvLoopUtilizationType Use)
{
    static constexpr std::array<QStringView, 6> Captions{u"Périphérique", u"Peripheral", u"Central",
                                                         u"Central",      u"total",      u"total"};
    return CaptionOf(Captions, static_cast<int>(Use));
}

enum class TOrvBaseBoardControlType
{
    bbcUndefined,
    bbcThermostatic,
    bbcOutdoorReset,
};

enum class TOrvVentilationFanControlType
{
    vfcUndefined,
    vfcConstantVolume,
    vfcCycling,
    vfcTwoSpeed,
    vfcEirFplr,
};

enum class TOrvVentilationLowSpeedRatiosType
{
    vlsrUndefined,
    vlsrFFFF,
    vlsrHFHH,
};

enum class TOrvZoneThermostatType
{
    ztUndefined,
    ztProportional,
    ztReserveAction,
};

enum class TOrvWaterPumpControlType
{
    wpcUndefined,
    wpcConstant,
    wpcVariable,
};
