#pragma once

#include "document/core/simulation_enumerations.h"
#include "framework/model/orv_object.h"
#include "simulation/model/hvac_enums.h"
#include "simulation/model/schedule_typed_lists.h"

class TOrvHvacCustomSystem;
class TOrvHvacVentilationSystem;

// The exhaust of a system's ventilation; it starts enabled.
class TOrvHvacVentilationExhaustSystem : public TOrvObject
{
public:
    explicit TOrvHvacVentilationExhaustSystem(TOrvHvacVentilationSystem* Ventilation);

    double PowerFlowRatio() const { return FPowerFlowRatio; }
    void SetPowerFlowRatio(double Value) { FPowerFlowRatio = Value; }
    void Execute() override;
    using TOrvObject::Vlist;
    void Vlist(TOrvvarList& sl) override;

private:
    double FPowerFlowRatio = 0;
    TOrvHvacVentilationSystem* FVentilationSystem;
};

// The return air of a system's ventilation; it starts disabled.
class TOrvHvacVentilationReturnAirSystem : public TOrvObject
{
public:
    explicit TOrvHvacVentilationReturnAirSystem(TOrvHvacVentilationSystem* Ventilation);

    double MechEfficiency() const { return FMechEfficiency; }
    void SetMechEfficiency(double Value) { FMechEfficiency = Value; }
    double MotorEfficiency() const { return FMotorEfficiency; }
    void SetMotorEfficiency(double Value) { FMotorEfficiency = Value; }
    // Mechanical times motor efficiency.
    double Efficiency() const { return FMechEfficiency * FMotorEfficiency; }
    // The own return static pressure, or when negative the project's for
    // the system type and value index.
    double StaticPressure() const;
    void SetStaticPressure(double Value) { FStaticPressure = Value; }
    double MaxStaticPressure() const { return FMaxStaticPressure; }
    void SetMaxStaticPressure(double Value) { FMaxStaticPressure = Value; }
    // A make-up air unit with recovery moves the air before recovery.
    double GetCorrectedStaticPressure() const;
    // The corrected pressure, at most the maximum.
    double GetComputedStaticPressure() const;
    void Execute() override;
    using TOrvObject::Vlist;
    void Vlist(TOrvvarList& sl) override;

private:
    double FMechEfficiency = 0;
    double FStaticPressure = -1;
    TOrvHvacVentilationSystem* FVentilationSystem;
    double FMotorEfficiency = 0;
    double FMaxStaticPressure = 0;
};

// The outside air of a system's ventilation: its availability follows the
// fan's hours.
class TOrvHvacVentilationOutsideAirSystem : public TOrvObject
{
public:
    TOrvHvacVentilationOutsideAirSystem(TOrvHvacVentilationSystem* Ventilation,
                                        TOrvscheduleList* FanSchedule);

    TOrvScheduleListOA& ScheduleAN() { return FScheduleAN; }
    const TOrvScheduleListOA& ScheduleAN() const { return FScheduleAN; }
    // A pool's need of outside air for its dehumidification.
    TOrvScheduleListDA& ScheduleDA() { return FScheduleDA; }
    const TOrvScheduleListDA& ScheduleDA() const { return FScheduleDA; }

    double MaxFraction() const { return FMaxFraction; }
    void SetMaxFraction(double Value) { FMaxFraction = Value; }
    TOrvOutsideAirControlType Control() const { return FControl; }
    void SetControl(TOrvOutsideAirControlType Value) { FControl = Value; }
    bool CO2Sensor() const { return FCO2Sensor; }
    void SetCO2Sensor(bool Value) { FCO2Sensor = Value; }
    bool NoLocalOutsideAir() const { return FNoLocalOutsideAir; }
    void SetNoLocalOutsideAir(bool Value) { FNoLocalOutsideAir = Value; }
    double OutsideMaximumTemp() const { return FOutsideMaximumTemp; }
    void SetOutsideMaximumTemp(double Value) { FOutsideMaximumTemp = Value; }
    double OutsideMinimumTemp() const { return FOutsideMinimumTemp; }
    void SetOutsideMinimumTemp(double Value) { FOutsideMinimumTemp = Value; }
    // The engine's word of the economizer control.
    QString ControlTag() const;
    // Both schedules, then the fraction, control and temperature limits.
    void Execute() override;
    using TOrvObject::Vlist;
    void Vlist(TOrvvarList& sl) override;

private:
    double FMaxFraction = 0;
    TOrvScheduleListOA FScheduleAN;
    TOrvScheduleListDA FScheduleDA;
    TOrvOutsideAirControlType FControl = TOrvOutsideAirControlType::oacUndefined;
    bool FCO2Sensor = false;
    TOrvHvacVentilationSystem* FVentilationSystem;
    bool FNoLocalOutsideAir = false;
    double FOutsideMaximumTemp = 0;
    double FOutsideMinimumTemp = 0;
};

enum class TOrvHvacRecoveryModeType
{
    hrmtUndefined,
    hrmtSensible,
    hrmtEnthalpy,
};

// The heat recovery of a system's ventilation: it starts disabled and
// counts as enabled only with the return air enabled too.
class TOrvHvacVentilationRecoverySystem : public TOrvObject
{
public:
    explicit TOrvHvacVentilationRecoverySystem(TOrvHvacVentilationSystem* Ventilation);

    bool GetEnabled() const override;
    TOrvHvacRecoveryType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvHvacRecoveryType Value) { FTypeOf = Value; }
    // The efficiency entered for a recovery of another type.
    double OwnEfficiency() const { return Fefficiency; }
    void SetOwnEfficiency(double Value) { Fefficiency = Value; }
    TOrvHvacRecoveryModeType Mode() const { return FMode; }
    void SetMode(TOrvHvacRecoveryModeType Value) { FMode = Value; }
    // The own efficiency for a recovery of another type, else the
    // project's for the type.
    double Efficiency() const;
    // The engine's word of the recovery mode.
    QString ModeTag() const;
    void Execute() override;
    using TOrvObject::Vlist;
    void Vlist(TOrvvarList& sl) override;

private:
    TOrvHvacRecoveryType FTypeOf = TOrvHvacRecoveryType::hrtUndefined;
    double Fefficiency = 0;
    TOrvHvacVentilationSystem* FVentilationSystem;
    TOrvHvacRecoveryModeType FMode = TOrvHvacRecoveryModeType::hrmtSensible;
};

// The ventilation of an HVAC system: the supply entered for it, its own
// flow (cfm), its fan and its exhaust, return-air and recovery parts. A
// negative supply makes a single-zone packaged or built-up system a make-up
// air unit.
class TOrvHvacVentilationSystem : public TOrvObject
{
public:
    static constexpr double MinFlow = 10;
    static constexpr double MaxFlow = 9999999;

    explicit TOrvHvacVentilationSystem(TOrvHvacCustomSystem* System);

    TOrvHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    TOrvHvacVentilationExhaustSystem& ExhaustSystem() { return FExhaustSystem; }
    const TOrvHvacVentilationExhaustSystem& ExhaustSystem() const { return FExhaustSystem; }
    TOrvHvacVentilationRecoverySystem& RecoverySystem() { return FRecoverySystem; }
    const TOrvHvacVentilationRecoverySystem& RecoverySystem() const { return FRecoverySystem; }
    TOrvHvacVentilationReturnAirSystem& ReturnAirSystem() { return FReturnAirSystem; }
    const TOrvHvacVentilationReturnAirSystem& ReturnAirSystem() const { return FReturnAirSystem; }
    // The fan's hours.
    TOrvScheduleListVN& Schedule() { return FSchedule; }
    const TOrvScheduleListVN& Schedule() const { return FSchedule; }
    TOrvHvacVentilationOutsideAirSystem& OutsideAirSystem() { return FOutsideAirSystem; }
    const TOrvHvacVentilationOutsideAirSystem& OutsideAirSystem() const { return FOutsideAirSystem; }

    double Supply() const { return FSupply; }
    // The own flow follows the supply.
    void SetSupply(double Value);
    double OwnFlow() const { return FFlow; }
    void SetOwnFlow(double Value) { FFlow = Value; }
    // The own flow, or for an air supplier the outside air it supplies
    // (after recovery for a make-up air unit with recovery), within
    // [10, 9999999].
    double Flow() const;
    // The outside-air flows of the system's own spaces (not for a make-up
    // air unit) and of the spaces of every system it supplies, plus 0.05,
    // at least 10; the second the same after recovery.
    double GetFlowTo() const;
    double GetFlowToRec() const;
    double GetFlowAmRatio() const;
    // The supply the results tell; 0 without a simulated system.
    double SimulatedFlow() const;

    double MechEfficiency() const { return FMechEfficiency; }
    void SetMechEfficiency(double Value) { FMechEfficiency = Value; }
    double MotorEfficiency() const { return FMotorEfficiency; }
    void SetMotorEfficiency(double Value) { FMotorEfficiency = Value; }
    // Mechanical times motor efficiency.
    double GetEfficiency() const { return FMechEfficiency * FMotorEfficiency; }
    TOrvInputAirTemperatureMode InputAirTemperatureMode() const { return FInputAirTemperatureMode; }
    void SetInputAirTemperatureMode(TOrvInputAirTemperatureMode Value) { FInputAirTemperatureMode = Value; }
    // The temperature rise through the fan as entered.
    double DeltaT() const { return FDeltaT; }
    void SetDeltaT(double Value) { FDeltaT = Value; }
    // The entered rise times the system's supply correction.
    double GetDeltaT() const;
    QString MotorPlacement() const { return FMotorPlacement; }
    void SetMotorPlacement(const QString& Value) { FMotorPlacement = Value; }
    double CrankcaseHeat() const { return FCrankcaseHeat; }
    void SetCrankcaseHeat(double Value) { FCrankcaseHeat = Value; }
    TOrvVentilationFanControlType FanControl() const { return FFanControl; }
    void SetFanControl(TOrvVentilationFanControlType Value) { FFanControl = Value; }
    TOrvVentilationLowSpeedRatiosType LowSpeedRatios() const { return FLowSpeedRatios; }
    void SetLowSpeedRatios(TOrvVentilationLowSpeedRatiosType Value) { FLowSpeedRatios = Value; }
    TOrvVentilatorCurveType FanCurve() const { return FFanCurve; }
    void SetFanCurve(TOrvVentilatorCurveType Value) { FFanCurve = Value; }
    // Minimum flow per floor area (cfm/ft²) and minimum VAV box ratio.
    double AreaMinFlow() const { return FAreaMinFlow; }
    void SetAreaMinFlow(double Value) { FAreaMinFlow = Value; }
    double VavBoxMinAperture() const { return FVavBoxMinAperture; }
    void SetVavBoxMinAperture(double Value) { FVavBoxMinAperture = Value; }
    double SizingRatio() const { return FSizingRatio; }
    void SetSizingRatio(double Value) { FSizingRatio = Value; }
    double FlowAutoSized() const { return FFlowAutoSized; }
    void SetFlowAutoSized(double Value) { FFlowAutoSized = Value; }
    // The own supply static pressure, or when negative the project's for
    // the system type and value index.
    double StaticPressure() const;
    void SetStaticPressure(double Value) { FStaticPressure = Value; }
    double MaxStaticPressure() const { return FMaxStaticPressure; }
    void SetMaxStaticPressure(double Value) { FMaxStaticPressure = Value; }
    // A make-up air unit with recovery moves the air before recovery: its
    // pressure grows by the ratio of the two flows.
    double GetCorrectedStaticPressure() const;
    // The corrected pressure, at most the maximum.
    double GetComputedStaticPressure() const;
    // The fan heat: corrected pressure over the efficiency × 0.363; 0
    // without efficiency.
    double GetComputedDeltaT() const;
    // The variable file's power per flow of the building type, times the
    // system's supply correction.
    double GetPowerFlowRatio() const;
    // The variable file's minimum ratio of the fan curve.
    double GetMinFanRatio() const;
    // 1 (cycle on any call) with set-point reset, else 2 (stay off).
    int GetNightCycle() const { return FSetPointReset ? 1 : 2; }
    // The building sizes its systems and the flow is sized.
    bool GoAutosize() const;
    // Copies the settings into another system's ventilation.
    void AssignTo(TOrvHvacVentilationSystem& Dest) const;
    bool SetPointReset() const { return FSetPointReset; }
    void SetSetPointReset(bool Value) { FSetPointReset = Value; }
    bool CentralizedControl() const { return FCentralizedControl; }
    void SetCentralizedControl(bool Value) { FCentralizedControl = Value; }
    // Always for an air supplier, else as set.
    bool Autosize() const;
    void SetAutosize(bool Value) { FAutosize = Value; }
    // The engine's words of the night cycle and of the fan curve.
    QString GetNightCycleTag() const;
    QString FanCurveTag() const;
    // The words of the fan control and of the two-speed ratios.
    QString FanControlTag() const;
    QString LowSpeedRatiosTag() const;

    // The fan schedule (its "off" form when the ventilation is disabled),
    // the exhaust, the outside air when enabled, recovery and return air,
    // then the fan's keys.
    void Execute() override;
    using TOrvObject::Vlist;
    void Vlist(TOrvvarList& sl) override;

private:
    // The outside-air flows the system supplies, plain or after recovery.
    double SuppliedFlow(bool Recovered) const;

    TOrvHvacVentilationExhaustSystem FExhaustSystem;
    double FFlow = 0;
    double FSupply = 0;
    TOrvInputAirTemperatureMode FInputAirTemperatureMode = TOrvInputAirTemperatureMode::iatmUndefined;
    TOrvHvacVentilationRecoverySystem FRecoverySystem;
    TOrvHvacVentilationReturnAirSystem FReturnAirSystem;
    TOrvHvacCustomSystem* FHvacSystem;
    TOrvScheduleListVN FSchedule;
    TOrvHvacVentilationOutsideAirSystem FOutsideAirSystem;
    double FMechEfficiency = 0;
    double FMotorEfficiency = 0;
    double FDeltaT = 0;
    QString FMotorPlacement;
    double FStaticPressure = -1;
    double FCrankcaseHeat = 0;
    TOrvVentilationFanControlType FFanControl = TOrvVentilationFanControlType::vfcUndefined;
    TOrvVentilationLowSpeedRatiosType FLowSpeedRatios = TOrvVentilationLowSpeedRatiosType::vlsrUndefined;
    TOrvVentilatorCurveType FFanCurve = TOrvVentilatorCurveType::vcUndefined;
    bool FSetPointReset = false;
    bool FCentralizedControl = false;
    double FAreaMinFlow = 0;
    double FVavBoxMinAperture = 0;
    double FSizingRatio = 1.0;
    bool FAutosize = false;
    double FMaxStaticPressure = 0;
    double FFlowAutoSized = 0;
};
