// An HVAC system's defaults from the system variable file of its type:
// those of its heating and cooling parts, heating items, ventilation and its parts.
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_engine_words.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/project_face.h"

#include <array>

namespace
{

// The position of a text in a keyword table, case ignored; 0 (undefined)
// when it is not there.
template <class TEnum, size_t N>
TEnum KeywordPosition(const std::array<QStringView, N>& Table, const QString& Text)
{
    // The index found is cast straight to the enumeration, so a table must list its words in the
    // order of the enumeration's values: a match at index 2 gives value 2. The whole text has to
    // match, which is why the callers trim it first.
    for (size_t i = 0; i < N; ++i)
        if (Table.at(i).compare(Text, Qt::CaseInsensitive) == 0)
            return static_cast<TEnum>(i);
    return static_cast<TEnum>(0);
}

}  // namespace

// SysVar reads numbers and SysVarS texts. Most keys are a part's Tag() followed by a suffix, the
// others stand alone. loadVar writes some of the same fields, such as the fan efficiencies, and
// puts 0 where its key is missing, so whichever of the two runs last decides their values.
void TOrvHvacCustomSystem::InitPartsVar()
{
    FCoolingSystem->InitVar();
    FHeatingSystem->InitVar();

    TOrvBaseBoardHeating& baseBoard = FHeatingSystem->BaseBoard();
    const QString baseBoardTag = baseBoard.Tag();
    // This key carries no tag, unlike the baseboard's three others below.
    baseBoard.SetControlType(KeywordPosition<TOrvBaseBoardControlType>(
        BaseBoardControlKeywords, SysVarS(QStringLiteral("TYPE_CTRL")).trimmed()));
    baseBoard.SetAjustmentFactor(SysVar(baseBoardTag + QStringLiteral("DT")));
    baseBoard.SetResetSchedule(SysVarS(baseBoardTag + QStringLiteral("RC")).trimmed());
    // The Execute methods multiply a space's flow by this factor. With 0 the terminal temperature
    // difference worked out from a rating comes to 0 too, as Ratio answers 0 for a zero divisor.
    baseBoard.SetMultFactor(SysVar(baseBoardTag + QStringLiteral("MULTF")));

    TOrvTerminalHeating& terminal = FHeatingSystem->Terminal();
    terminal.SetAjustmentFactor(SysVar(terminal.Tag() + QStringLiteral("DT")));

    const IOrvModelProject* project = FBuilding ? FBuilding->Project() : nullptr;
    // Without a building or a project the efficiency is -1. Supply and return fans both get this
    // one value.
    const double motorEfficiency = project ? project->GetMotorEfficiency() : -1;
    TOrvHvacVentilationSystem& ventilation = FVentilationSystem;
    const QString ventilationTag = ventilation.Tag();
    ventilation.SetFanControl(KeywordPosition<TOrvVentilationFanControlType>(
        FanControlKeywords, SysVarS(ventilationTag + QStringLiteral("CTRL")).trimmed()));
    ventilation.SetLowSpeedRatios(KeywordPosition<TOrvVentilationLowSpeedRatiosType>(
        LowSpeedRatiosTexts, SysVarS(ventilationTag + QStringLiteral("CTRL_RAT")).trimmed()));
    ventilation.SetMotorPlacement(SysVarS(ventilationTag + QStringLiteral("EMPLACEMENT")).trimmed());
    ventilation.SetDeltaT(SysVar(ventilationTag + QStringLiteral("DT")));
    ventilation.SetCrankcaseHeat(SysVar(QStringLiteral("PUIS_CH_BLOC")));
    // ExecuteVariableVolume multiplies this by a space's area and divides by its flow: an area of
    // 1000 at 0.4 with a flow of 1000 asks for a box ratio of 0.4.
    ventilation.SetAreaMinFlow(SysVar(QStringLiteral("OUV_MIN_SUP")));
    // The lowest box ratio of a space with flow, and the ratio itself where the flow is 0. An
    // aperture of 0.3 gives way to the 0.4 above.
    ventilation.SetVavBoxMinAperture(SysVar(QStringLiteral("PCOUV_MIN_MAX")));
    ventilation.SetMechEfficiency(SysVar(QStringLiteral("EFF_ALI_MEC")));
    // The limit that CheckStaticPressures holds the supply fan's corrected pressure against; the
    // return fan has its own below.
    ventilation.SetMaxStaticPressure(SysVar(QStringLiteral("PRES_STAT_MAX")));
    ventilation.SetMotorEfficiency(motorEfficiency);

    TOrvHvacVentilationReturnAirSystem& returnAir = ventilation.ReturnAirSystem();
    returnAir.SetMechEfficiency(SysVar(returnAir.Tag() + QStringLiteral("MEC_EFF")));
    returnAir.SetMaxStaticPressure(SysVar(returnAir.Tag() + QStringLiteral("STAT_MAX")));
    returnAir.SetMotorEfficiency(motorEfficiency);

    TOrvHumidifyingSystem& humidifier = FHeatingSystem->Humidifier();
    humidifier.Source().SetNominalPower(SysVar(humidifier.Tag() + QStringLiteral("DIM")));

    TOrvHvacVentilationExhaustSystem& exhaust = ventilation.ExhaustSystem();
    exhaust.SetPowerFlowRatio(SysVar(exhaust.Tag() + QStringLiteral("KW_CFM_Z")));

    TOrvHvacVentilationOutsideAirSystem& outsideAir = ventilation.OutsideAirSystem();
    outsideAir.SetMaxFraction(SysVar(outsideAir.Tag() + QStringLiteral("MAX")));
    outsideAir.SetOutsideMinimumTemp(SysVar(outsideAir.Tag() + QStringLiteral("TMIN")));
    outsideAir.SetOutsideMaximumTemp(SysVar(outsideAir.Tag() + QStringLiteral("TMAX")));
}
