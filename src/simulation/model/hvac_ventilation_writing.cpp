/*
 * Writes a ventilation system and its components into the shared engine input file, as fields
 * named by a tag plus a suffix. Enumerations become engine words through tables with one row per
 * calculation type, chosen by the type of the owning HVAC system. The system's Execute drives the
 * rest: schedule, exhaust, outside air when enabled, recovery and return air, then its own fields.
 * The listing uses the same tag methods, so both show the same words.
 */
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_engine_words.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_ventilation.h"

#include <array>

namespace
{

// Picks the table for the calculation type first, then the word at Index. HvacSystem() is
// dereferenced, so a ventilation system without an owner cannot be asked for an engine word.
QString EngineWord(const TOrvEngineWords& Words, const TOrvHvacVentilationSystem& Ventilation, int Index)
{
    return WordOf(Words, CalculationTypeOf(*Ventilation.HvacSystem()), Index);
}

// By GetNightCycle: 1 with set-point reset, 2 without.
constexpr std::array<QStringView, 3> kDoeNightCycle{u"x", u"CYCLE-ON-ANY", u"STAY-OFF"};
constexpr std::array<QStringView, 3> kEplusNightCycle{u"x", u"CycleOnAny", u"StayOff"};
// The three tables are in the order DOE-2, EnergyPlus, DOE-2.2, and the same order holds for each
// set below. Both DOE engines share the first table here. GetNightCycle returning 1 gives
// CYCLE-ON-ANY or CycleOnAny.
constexpr TOrvEngineWords kNightCycleWords{kDoeNightCycle, kEplusNightCycle, kDoeNightCycle};

// By TOrvVentilatorCurveType.
constexpr std::array<QStringView, 6> kDoeFanCurve{
    u"x", u"ANY-FAN-W-DISCHARGE", u"FC-FAN-W-VANES", u"ANY-FAN-W-INLET", u"ANY-FAN-W-VSD", u"BYPASS-VAV"};
// Only entries 1 and 4 differ from InletVaneDampers. Curve 4 is ANY-FAN-W-VSD for DOE and
// VariableSpeedMotor here; entry 0 is a usable word, where the DOE table has "x".
constexpr std::array<QStringView, 6> kEplusFanCurve{u"InletVaneDampers",   u"OutletDampers",
                                                    u"InletVaneDampers",   u"InletVaneDampers",
                                                    u"VariableSpeedMotor", u"InletVaneDampers"};
constexpr TOrvEngineWords kFanCurveWords{kDoeFanCurve, kEplusFanCurve, kDoeFanCurve};

// By TOrvOutsideAirControlType.
constexpr std::array<QStringView, 4> kDoe2OutsideAir{u"x", u"FIXED", u"TEMP", u"ENTHALPY"};
constexpr std::array<QStringView, 4> kEplusOutsideAir{u"NoEconomizer", u"NoEconomizer",
                                                      u"DifferentialDryBulb", u"DifferentialEnthalpy"};
constexpr std::array<QStringView, 4> kDoe22OutsideAir{u"x", u"FIXED", u"OA-TEMP", u"OA-ENTHALPY"};
constexpr TOrvEngineWords kOutsideAirWords{kDoe2OutsideAir, kEplusOutsideAir, kDoe22OutsideAir};

// By TOrvHvacRecoveryModeType.
constexpr std::array<QStringView, 3> kDoe2Recovery{u"x", u"SENSIBLE", u"SENSIBLE"};
// Modes 1 and 2 share one word in this table and in the DOE-2 one; only the DOE-2.2 table tells
// them apart.
constexpr std::array<QStringView, 3> kEplusRecovery{u"None", u"Sensible", u"Sensible"};
constexpr std::array<QStringView, 3> kDoe22Recovery{u"x", u"SENSIBLE-HX", u"ENTHALPY-HX"};
constexpr TOrvEngineWords kRecoveryWords{kDoe2Recovery, kEplusRecovery, kDoe22Recovery};

}  // namespace

void TOrvHvacVentilationExhaustSystem::Execute()
{
    EngineInputFile().addValue(Tag() + QStringLiteral("KW_CFM_Z"), FPowerFlowRatio);
}

void TOrvHvacVentilationReturnAirSystem::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    input.addValue(Tag() + QStringLiteral("EFF"), Efficiency());
    input.addValue(Tag() + QStringLiteral("PRES_STAT"), GetComputedStaticPressure());
}

QString TOrvHvacVentilationOutsideAirSystem::ControlTag() const
{
    return EngineWord(kOutsideAirWords, *FVentilationSystem, static_cast<int>(FControl));
}

// Does not test whether outside air is enabled; the ventilation system does so before calling.
void TOrvHvacVentilationOutsideAirSystem::Execute()
{
    FScheduleAN.Execute();
    FScheduleDA.Execute();
    TOrvInputFile& input = EngineInputFile();
    input.addValue(Tag() + QStringLiteral("MAX"), FMaxFraction);
    input.addText(Tag() + QStringLiteral("CTRL"), ControlTag());
    input.addValue(Tag() + QStringLiteral("MAX_T"), FOutsideMaximumTemp);
    input.addValue(Tag() + QStringLiteral("MIN_T"), FOutsideMinimumTemp);
}

QString TOrvHvacVentilationRecoverySystem::ModeTag() const
{
    return EngineWord(kRecoveryWords, *FVentilationSystem, static_cast<int>(FMode));
}

void TOrvHvacVentilationRecoverySystem::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    input.addText(Tag() + QStringLiteral("MODE"), ModeTag());
    input.addValue(Tag() + QStringLiteral("EFF"), Efficiency());
}

QString TOrvHvacVentilationSystem::GetNightCycleTag() const
{
    return EngineWord(kNightCycleWords, *this, GetNightCycle());
}

QString TOrvHvacVentilationSystem::FanCurveTag() const
{
    return EngineWord(kFanCurveWords, *this, static_cast<int>(FFanCurve));
}

// Takes its word from a single keyword list, so unlike the fan curve it neither varies with the
// engine nor needs the owning HVAC system. LowSpeedRatiosTag works the same way.
QString TOrvHvacVentilationSystem::FanControlTag() const
{
    return WordOf(FanControlKeywords, static_cast<int>(FFanControl));
}

QString TOrvHvacVentilationSystem::LowSpeedRatiosTag() const
{
    return WordOf(LowSpeedRatiosTexts, static_cast<int>(FLowSpeedRatios));
}

void TOrvHvacVentilationSystem::Execute()
{
    // A disabled system still writes its fields below; only its schedule takes the off form.
    if (GetEnabled())
        FSchedule.Execute();
    else
        FSchedule.ExecuteOFF();
    FExhaustSystem.Execute();
    // When outside air is disabled, neither its two schedules nor its MAX, CTRL, MAX_T and MIN_T
    // fields are written by this call.
    if (FOutsideAirSystem.GetEnabled())
        FOutsideAirSystem.Execute();
    FRecoverySystem.Execute();
    FReturnAirSystem.Execute();

    TOrvInputFile& input = EngineInputFile();
    const QString tag = Tag();
    input.addText(tag + QStringLiteral("OPT_NUIT"), GetNightCycleTag());
    input.addText(tag + QStringLiteral("CTRL"), FanControlTag());
    input.addText(tag + QStringLiteral("CTRL_RAT"), LowSpeedRatiosTag());
    input.addText(tag + QStringLiteral("FAN_CURV"), FanCurveTag());
    input.addText(tag + QStringLiteral("EMPLACEMENT"), FMotorPlacement);
    input.addText(tag + QStringLiteral("PATH"), FHvacSystem->PlenumBuildingSpace()
                                                    ? QStringLiteral("PLENUM-ZONES")
                                                    : QStringLiteral("DUCT"));
    input.addValue(tag + QStringLiteral("FLOW"), Flow(), 0);
    input.addValue(tag + QStringLiteral("DT"), GetDeltaT());
    input.addValue(tag + QStringLiteral("RATIO_MIN"), GetMinFanRatio());
    // The six fields from here on carry no tag, so each ventilation system writes them under the
    // same names.
    input.addValue(QStringLiteral("EFF_ALI_MEC"), FMechEfficiency);
    input.addValue(QStringLiteral("EFF_ALI"), GetEfficiency());
    input.addValue(QStringLiteral("EFF_ALI_MOT"), FMotorEfficiency);
    input.addValue(QStringLiteral("PRES_STAT_ALI"), GetComputedStaticPressure());
    input.addValue(QStringLiteral("PUIS_CH_BLOC"), FCrankcaseHeat);
    input.addValue(QStringLiteral("RATIO_KW_CFM"), GetPowerFlowRatio());
    // Read once, so that the text field and the logical field below cannot disagree. The text is
    // "$" when autosizing, the character that opens a comment in DOE-2 input, and blank otherwise.
    const bool autosize = GoAutosize();
    input.addText(tag + QStringLiteral("AUTOSIZE"), autosize ? QStringLiteral("$") : QString());
    input.addValue(TagLogic() + QStringLiteral("_autosize"), autosize);
}
