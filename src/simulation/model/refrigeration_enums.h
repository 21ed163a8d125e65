#pragma once

#include "document/core/simulation_enumerations.h"
#include "framework/base/sim_types.h"
#include "models/modules/refrigeration/rfg_types.h"

#include <QString>

// The temperature levels of refrigerated equipment.
enum class TOrvTemperatureLevelType
{
    rtlNone,
    rtlLow,
    rtlMedium,
    rtlHigh,
};

// How the heat rejected by refrigeration is recovered.
enum class TOrvHeatRecoveryType
{
    rhrNone,
    rhrDesuperheat,
    rhrCondensation50,
    rhrCondensation80,
    rhrCondensation100,
    rhrCustom,
};

enum class TOrvRefrCondenserControlType
{
    rcctUndefined,
    rcctConstant,
    rcctTwoSpeed,
    rcctVSD,
};

// The kinds of display-cabinet and cold-room constants of the project.
enum class TOrvRefrigerationCstType
{
    rktZoneLoad,
    rktVentilation,
    rktLighting,
    rktAntiFogging,
};

// "x", "BT", "MT", "HT".
QString TemperatureLevelTag(TOrvTemperatureLevelType Type);
// "0", "1", ... "8C".
QString DisplayCabinetClassCode(TOrvDisplayCabinetType Type);
// The class of a code (case ignored); the undefined class for any other.
TOrvDisplayCabinetType DisplayCabinetTypeOfCode(const QString& Code);

// The engine keywords of a defrost type, a defrost control and a condenser
// type.
QString DefrostTypeKeyword(TOrvCalculationType Engine, TOrvDefrostingType Type);
QString DefrostControlKeyword(TOrvCalculationType Engine, TOrvDefrostingControlType Control);
QString CondenserTypeKeyword(TOrvCalculationType Engine, TOrvCondenserType Type);
// "x", "PRESSURE-SWITCHES", "TWO-SPEED-FANS", "VFD-ON-FANS".
QString AirCondenserControlKeyword(TOrvRefrCondenserControlType Control);
