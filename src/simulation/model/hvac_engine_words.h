#pragma once

#include "framework/base/sim_types.h"

#include <QString>
#include <QStringView>

#include <array>
#include <span>

class TOrvHvacCustomSystem;

// The engine words that the parts of an HVAC system write, picked from
// tables by an enumeration's ordinal.

// The words of the enumerations that every engine reads alike, by ordinal;
// the system variable file names them the same way.
inline constexpr std::array<QStringView, 3> BaseBoardControlKeywords{u"x", u"THERMOSTATIC", u"OUTDOOR-RESET"};
inline constexpr std::array<QStringView, 5> FanControlKeywords{u"x", u"CONSTANT-VOLUME", u"CYCLING",
                                                               u"TWO-SPEED", u"FAN-EIR-FPLR"};
inline constexpr std::array<QStringView, 3> LowSpeedRatiosTexts{u"x", u"(1, 1, 1, 1)",
                                                                u"(0.5, 1.0, 0.5, 0.5)"};

// The calculation type of the system's building; undefined without one.
TOrvCalculationType CalculationTypeOf(const TOrvHvacCustomSystem& System);

// Entry Index of a table; empty past its ends.
QString WordOf(std::span<const QStringView> Words, int Index);

// The words of each engine, in the order of the calculation types.
struct TOrvEngineWords
{
    std::span<const QStringView> Doe2;
    std::span<const QStringView> Eplus;
    std::span<const QStringView> Doe22;
};

// Entry Index of the engine's table; empty for an undefined calculation.
QString WordOf(const TOrvEngineWords& Words, TOrvCalculationType Type, int Index);
