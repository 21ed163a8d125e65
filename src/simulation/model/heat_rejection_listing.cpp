// The listing of the cooling towers and geothermal exchanges.
#include "framework/base/number_text.h"
#include "framework/model/var_list.h"
#include "simulation/model/heat_rejection.h"

namespace
{

// Four decimals for the listed real numbers; counts, ordinals and texts are added without it.
constexpr TOrvNumFmt kListed{.Decimals = 4};

}  // namespace

// The frame shared by both kinds of rejection: the common values come first, then VlistValues adds
// those of the kind, and the closing calls come last. A new kind needs only its own VlistValues.
void TOrvCustomHeatRejection::Vlist(TOrvvarList& sl)
{
    const QString yes = QStringLiteral("Oui"), no = QStringLiteral("Non");
    TOrvObject::Vlist(sl, FName);
    sl.addFmt(QStringLiteral("Name"), FName);
    sl.addFmt(QStringLiteral("MaxHead"), FMaxHead, kListed);
    sl.addFmt(QStringLiteral("HeadPressure"), GetHeadPressure(), kListed);
    sl.addFmt(QStringLiteral("HeadPressureHP"), GetHeadPressureHP(), kListed);
    sl.addFmt(QStringLiteral("VariableSpeedDrive"), VariableSpeedDrive(), yes, no);
    sl.addFmt(QStringLiteral("DeltaP"), FDeltaP, kListed);
    sl.addFmt(QStringLiteral("WaterPumpControl"), WaterPumpControl());
    sl.addFmt(QStringLiteral("WaterPumpFlowTag"), WaterPumpFlowTag());
    sl.addFmt(QStringLiteral("TypeOfHR"), static_cast<int>(FTypeOfHR));
    // The index in the name starts at 0, so three factors are listed as AjustmentFactor[0] to
    // AjustmentFactor[2]; an empty list adds no line.
    for (size_t i = 0; i < FAjustmentFactor.size(); ++i)
        sl.addFmt(QStringLiteral("AjustmentFactor[%1]").arg(i), FAjustmentFactor.at(i), kListed);
    // Called before the level is left, so that the values of the kind stand beside the common
    // ones.
    VlistValues(sl);
    sl.SetGoSort(false);
    sl.DecLevel();
}

// The loop code shows up twice: by itself under TypeOf, and as a part of the schedule name that
// GetTempSchedule builds and Execute writes.
void TOrvGeothermalExchange::VlistValues(TOrvvarList& sl)
{
    sl.addFmt(QStringLiteral("DimFactor"), FDimFactor, kListed);
    sl.addFmt(QStringLiteral("TempSchedule"), GetTempSchedule());
    sl.addFmt(QStringLiteral("WellDepth"), FWellDepth, kListed);
    sl.addFmt(QStringLiteral("TypeOf"), LoopCode());
}

// Modes are listed both as a value and as the word that Execute writes, so a listing can be
// compared with the engine input. The value under "Efficiency" is GetEIR, which Execute writes
// under the EIR key.
void TOrvCoolingTower::VlistValues(TOrvvarList& sl)
{
    sl.addFmt(QStringLiteral("CapControlMode"), GetCapControlMode());
    sl.addFmt(QStringLiteral("CapControlModeTag"), GetCapControlModeTag());
    sl.addFmt(QStringLiteral("CellControl"), FCellControl);
    sl.addFmt(QStringLiteral("ThrottleRange"), FThrottleRange, kListed);
    sl.addFmt(QStringLiteral("LowSpeedCfmRatio"), FLowSpeedCFMratio, kListed);
    sl.addFmt(QStringLiteral("LowSpeedPowerRatio"), FLowSpeedPowerRatio, kListed);
    sl.addFmt(QStringLiteral("DesignWetBulbT"), FDesignWetBulbT, kListed);
    sl.addFmt(QStringLiteral("DesignApprochT"), FDesignApprochT, kListed);
    sl.addFmt(QStringLiteral("MinExitTemp"), GetMinExitTemp(), kListed);
    sl.addFmt(QStringLiteral("SetPoint"), FSetPoint, kListed);
    sl.addFmt(QStringLiteral("ImpellerEfficiency"), FImpellerEfficiency, kListed);
    sl.addFmt(QStringLiteral("PumpMinSpeed"), GetPumpMinSpeed(), kListed);
    sl.addFmt(QStringLiteral("CondensorWaterFlow"), FCondensorWaterFlow, kListed);
    sl.addFmt(QStringLiteral("VentilationRatio"), FVentilationRatio, kListed);
    sl.addFmt(QStringLiteral("NumberOfCells"), FNumberOfCells);
    sl.addFmt(QStringLiteral("Efficiency"), GetEIR(), kListed);
    sl.addFmt(QStringLiteral("MotorEfficiency"), FMotorEfficiency, kListed);
    sl.addFmt(QStringLiteral("Stories"), FStories);
    sl.addFmt(QStringLiteral("TypeOf"), static_cast<int>(FTypeOf));
    sl.addFmt(QStringLiteral("Priority"), FPriority);
    sl.addFmt(QStringLiteral("RegulationMode"), static_cast<int>(FRegulationMode));
    sl.addFmt(QStringLiteral("RegulationModeTag"), GetRegulationModeTag());
    sl.addFmt(QStringLiteral("TagType"), GetTagType());
    sl.addFmt(QStringLiteral("COP"), GetCOPTower(), kListed);
    sl.SetGoSort(false);
    // Free cooling and the curves list themselves after the tower's own values. Neither pointer is
    // tested here, so both objects must exist before a tower is listed.
    FFreeCooling->Vlist(sl);
    FCurves->Vlist(sl);
}
