// What the cooling towers and geothermal exchanges write into the engine
// input.
#include "framework/template/input_file.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/schedule_names.h"
#include "simulation/model/water_loops.h"

// The flag has a key of its own, from TagLogic instead of Tag, and is written apart from Execute
// so that WriteEnabledAll can write the flags of the whole list in one pass.
void TOrvCustomHeatRejection::WriteEnabled() const
{
    EngineInputFile().addValue(TagLogic(), GetEnabled());
}

// Writes the keys common to both kinds; each derived Execute calls it first. Every key is Tag()
// plus a suffix, so a change of tag renames them all.
void TOrvCustomHeatRejection::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    const QString tag = Tag();
    // Without a water loop the key is still written, with an empty text.
    input.addText(tag + QStringLiteral("LOOP"), FWaterLoop ? FWaterLoop->Name() : QString());
    input.addText(tag + QStringLiteral("NAME"), FName);
    input.addText(tag + QStringLiteral("FLO_CTRL"), WaterPumpFlowTag());
    input.addValue(tag + QStringLiteral("POMPE_PRES"), GetHeadPressure(), 3);
}

// The one place where the schedule name is made; the listing and Execute both call it and so show
// the same name.
QString TOrvGeothermalExchange::GetTempSchedule() const
{
    return MakeScheduleName(Tag0(), LoopCode());
}

void TOrvGeothermalExchange::Execute()
{
    TOrvCustomHeatRejection::Execute();
    EngineInputFile().AddSchedule(Tag() + QStringLiteral("T_BOUCLE"), GetTempSchedule(), true);
}

// Adds the free-cooling flag to the common one, under a fixed key that carries no tag.
void TOrvCoolingTower::WriteEnabled() const
{
    TOrvCustomHeatRejection::WriteEnabled();
    EngineInputFile().addValue(QStringLiteral("free_cooling"), FFreeCooling->GetEnabled());
}

// Writes the common keys, then free cooling, then the tower's own keys. They are written for a
// disabled tower too; only the curves depend on the enabled state.
void TOrvCoolingTower::Execute()
{
    TOrvCustomHeatRejection::Execute();
    FFreeCooling->Execute();
    TOrvInputFile& input = EngineInputFile();
    const QString tag = Tag();
    input.addText(tag + QStringLiteral("CTRL_TWB"), GetRegulationModeTag());
    input.addText(tag + QStringLiteral("CTRL_CAP"), GetCapControlModeTag());
    input.addText(tag + QStringLiteral("CTRL_CELL"), FCellControl);
    input.addText(tag + QStringLiteral("TYPE"), GetTagType());
    input.addValue(tag + QStringLiteral("CELL"), FNumberOfCells);
    input.addValue(tag + QStringLiteral("RANGE"), FThrottleRange);
    input.addValue(tag + QStringLiteral("RAT_CFM"), FLowSpeedCFMratio);
    input.addValue(tag + QStringLiteral("RAT_ELEC"), FLowSpeedPowerRatio);
    input.addValue(tag + QStringLiteral("SET_TET"), FSetPoint);
    input.addValue(tag + QStringLiteral("SET_TWB"), FDesignWetBulbT);
    input.addValue(tag + QStringLiteral("T_APPROCH"), FDesignApprochT);
    input.addValue(tag + QStringLiteral("VENT_MIN"), GetPumpMinSpeed());
    input.addValue(tag + QStringLiteral("POMPE_IEFF"), FImpellerEfficiency);
    input.addValue(tag + QStringLiteral("POMPE_MEFF"), FMotorEfficiency);
    input.addValue(tag + QStringLiteral("EIR"), GetEIR());
    input.addValue(tag + QStringLiteral("COP"), GetCOPTower());
    input.addValue(tag + QStringLiteral("T_MIN"), GetMinExitTemp());
    input.addValue(tag + QStringLiteral("REF_COND_GPM_TON"), FCondensorWaterFlow);
    input.addValue(tag + QStringLiteral("CFM_ARRET_VENT"), FVentilationRatio);
    input.addValue(tag + QStringLiteral("PRIO"), FPriority);
    // The curves are named before they are written, and a disabled tower does neither.
    if (GetEnabled()) {
        SetCurveNames();
        FCurves->Execute();
    }
}

void TOrvHeatRejections::WriteEnabledAll() const
{
    // The call goes to the method of the actual kind, so a tower in the list writes its
    // free-cooling flag as well.
    for (const TOrvCustomHeatRejection* rejection : *this)
        rejection->WriteEnabled();
}
