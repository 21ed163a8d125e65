#pragma once

#include "document/core/simulation_enumerations.h"
#include "framework/base/sim_types.h"
#include "simulation/model/sim_enums.h"

#include <QString>
#include <QStringView>

#include <span>

// The words of the model builder's plant lists and of the plant variable
// file, read into the model's values.

// The position of Text (blanks around it and letter case ignored) in
// Table; 0 when it is not there.
int KeywordPosition(std::span<const QStringView> Table, const QString& Text);

// "x", "STANDBY", "DEMAND-ONLY".
TOrvStartStopPumpControlType PumpControlOfKeyword(const QString& Text);
QString PumpControlKeyword(TOrvStartStopPumpControlType Control);

// The loop type of a loop tag ("EC", "EF", ...); undefined for another text.
TOrvWaterLoopType WaterLoopTypeOfTag(const QString& Tag);

// The fuel of a meter name: its last digit 1 natural gas, 2 propane, 3
// fuel oil; natural gas, with a diagnostic, without such a digit.
TOrvHeatingSource FuelOfMeter(const QString& Meter);

// A boiler's kind of a pick index: common, condensing, ground-source heat
// pump; common for an index beyond them.
TOrvBoilerKind BoilerKindOfPick(int Pick);

// A boiler's source: "NONE" none, a type naming "ELEC" electricity, any
// other type the fuel of its meter.
TOrvHeatingSource BoilerSourceOfKeyword(const QString& Type, const QString& Meter);
