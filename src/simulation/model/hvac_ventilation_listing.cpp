/*
 * Lists a ventilation system and its four component systems as named values. Each method lets
 * TOrvObject::Vlist write the common part, adds its own values, switches sorting off and closes
 * with DecLevel. The ventilation system hands the listing on to its schedule and components at the
 * end, so one call on it covers the whole group. Some of the words listed depend on the
 * calculation type, which is reached through the owning HVAC system, so that link must be set
 * before a listing.
 */
#include "framework/model/var_list.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_ventilation.h"
#include "simulation/model/listing_items.h"

namespace
{

// Numeric values below share this format. Flags are passed false in its place, and enumerations go
// through OrdinalText, which shows ordinal 2 as "[2]".
constexpr TOrvNumFmt kListed{.Decimals = 4};

}  // namespace

void TOrvHvacVentilationExhaustSystem::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("PowerFlowRatio"), FPowerFlowRatio, kListed);
    sl.SetGoSort(false);
    sl.DecLevel();
}

void TOrvHvacVentilationReturnAirSystem::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("Property"), Tag());
    sl.addFmt(QStringLiteral("Efficiency"), Efficiency(), kListed);
    sl.addFmt(QStringLiteral("MechEfficiency"), FMechEfficiency, kListed);
    sl.addFmt(QStringLiteral("StaticPressure"), StaticPressure(), kListed);
    // Several readings of the static pressure are listed side by side. The computed one is what
    // Execute writes for this system, so compare that line with the engine input.
    sl.addFmt(QStringLiteral("ComputedStaticPressure"), GetComputedStaticPressure(), kListed);
    sl.addFmt(QStringLiteral("CorrectedStaticPressure"), GetCorrectedStaticPressure(), kListed);
    sl.addFmt(QStringLiteral("MaxStaticPressure"), FMaxStaticPressure, kListed);
    sl.addFmt(QStringLiteral("MotorEfficiency"), FMotorEfficiency, kListed);
    sl.SetGoSort(false);
    sl.DecLevel();
}

void TOrvHvacVentilationOutsideAirSystem::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("MaxFraction"), FMaxFraction, kListed);
    // The control is listed twice: as the word Execute writes, which changes with the calculation
    // type, and as the bare ordinal, which does not. With ordinal 2 the word is TEMP,
    // DifferentialDryBulb or OA-TEMP, while Control stays "[2]".
    sl.addFmt(QStringLiteral("ControlTag"), ControlTag());
    sl.addFmt(QStringLiteral("Control"), OrdinalText(static_cast<int>(FControl)));
    sl.addFmt(QStringLiteral("CO2Sensor"), FCO2Sensor, false);
    sl.addFmt(QStringLiteral("NoLocalOutsideAir"), FNoLocalOutsideAir, false);
    sl.addFmt(QStringLiteral("OutsideMaximumTemp"), FOutsideMaximumTemp, kListed);
    sl.addFmt(QStringLiteral("OutsideMinimumTemp"), FOutsideMinimumTemp, kListed);
    sl.SetGoSort(false);
    FScheduleAN.Vlist(sl);
    FScheduleDA.Vlist(sl);
    sl.DecLevel();
}

void TOrvHvacVentilationRecoverySystem::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("Mode"), ModeTag());
    sl.addFmt(QStringLiteral("TypeOf"), OrdinalText(static_cast<int>(FTypeOf)));
    sl.addFmt(QStringLiteral("Efficiency"), Efficiency(), kListed);
    sl.SetGoSort(false);
    sl.DecLevel();
}

void TOrvHvacVentilationSystem::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ObjectTitle());
    // FHvacSystem is dereferenced without a test, so the system must be attached before it is
    // listed.
    sl.addFmt(QStringLiteral("HvacSystem"), FHvacSystem->Name());
    sl.addFmt(QStringLiteral("Efficiency"), GetEfficiency(), kListed);
    sl.addFmt(QStringLiteral("MechEfficiency"), FMechEfficiency, kListed);
    sl.addFmt(QStringLiteral("DeltaT"), GetDeltaT(), kListed);
    sl.addFmt(QStringLiteral("MotorPlacement"), FMotorPlacement);
    sl.addFmt(QStringLiteral("CrankcaseHeat"), FCrankcaseHeat, kListed);
    sl.addFmt(QStringLiteral("PowerFlowRatio"), GetPowerFlowRatio(), kListed);
    sl.addFmt(QStringLiteral("MinFanRatio"), GetMinFanRatio(), kListed);
    sl.addFmt(QStringLiteral("FanControl"), FanControlTag());
    sl.addFmt(QStringLiteral("LowSpeedRatios"), LowSpeedRatiosTag());
    sl.addFmt(QStringLiteral("NightCycle"), OrdinalText(GetNightCycle()));
    sl.addFmt(QStringLiteral("NightCycleTag"), GetNightCycleTag());
    sl.addFmt(QStringLiteral("Schedule"), FSchedule.Name());
    sl.addFmt(QStringLiteral("FlowTo"), GetFlowTo(), kListed);
    sl.addFmt(QStringLiteral("FlowToRec"), GetFlowToRec(), kListed);
    sl.addFmt(QStringLiteral("FlowAmRatio"), GetFlowAmRatio(), kListed);
    sl.addFmt(QStringLiteral("VavBoxMinAperture"), FVavBoxMinAperture, kListed);
    sl.addFmt(QStringLiteral("AreaMinFlow"), FAreaMinFlow, kListed);
    sl.addFmt(QStringLiteral("SizingRatio"), FSizingRatio, kListed);
    sl.addFmt(QStringLiteral("CorrectedStaticPressure"), GetCorrectedStaticPressure(), kListed);
    sl.addFmt(QStringLiteral("ComputedStaticPressure"), GetComputedStaticPressure(), kListed);
    sl.addFmt(QStringLiteral("MaxStaticPressure"), FMaxStaticPressure, kListed);
    sl.addFmt(QStringLiteral("Flow"), Flow(), kListed);
    sl.addFmt(QStringLiteral("InputAirTemperatureMode"),
              OrdinalText(static_cast<int>(FInputAirTemperatureMode)));
    sl.addFmt(QStringLiteral("SetPointReset"), FSetPointReset, false);
    sl.addFmt(QStringLiteral("CentralizedControl"), FCentralizedControl, false);
    sl.addFmt(QStringLiteral("Supply"), FSupply, kListed);
    // Listed with decimals, as a quantity; the autosizing flag is the separate AutoSize value
    // below.
    sl.addFmt(QStringLiteral("FlowAutoSized"), FFlowAutoSized, kListed);
    sl.addFmt(QStringLiteral("SimulatedFlow"), SimulatedFlow(), kListed);
    sl.addFmt(QStringLiteral("FanCurve"), OrdinalText(static_cast<int>(FFanCurve)));
    sl.addFmt(QStringLiteral("StaticPressure"), StaticPressure(), kListed);
    sl.addFmt(QStringLiteral("MotorEfficiency"), FMotorEfficiency, kListed);
    sl.addFmt(QStringLiteral("FanCurveTag"), FanCurveTag());
    sl.addFmt(QStringLiteral("ComputedDeltaT"), GetComputedDeltaT(), kListed);
    sl.addFmt(QStringLiteral("AutoSize"), Autosize(), false);
    // Own values come first and sorting is off before the nested objects list themselves, so these
    // calls set their sequence. A golden text of the listing would change if they were reordered.
    sl.SetGoSort(false);
    FSchedule.Vlist(sl);
    FRecoverySystem.Vlist(sl);
    FReturnAirSystem.Vlist(sl);
    FExhaustSystem.Vlist(sl);
    // Listed whether or not outside air is enabled, whereas Execute writes its fields only when it
    // is; a value seen here need not be in the engine input.
    FOutsideAirSystem.Vlist(sl);
    sl.DecLevel();
}
