#pragma once

#include "document/core/simulation_enumerations.h"
#include "framework/model/orv_object.h"

class TOrvHvacCustomSystem;
class TOrvHvacVentilationSystem;

// The exhaust of a system's ventilation; it starts enabled.
class TOrvHvacVentilationExhaustSystem : public TOrvObject
{
public:
    explicit TOrvHvacVentilationExhaustSystem(TOrvHvacVentilationSystem* Ventilation);

    double PowerFlowRatio() const { return FPowerFlowRatio; }
    void SetPowerFlowRatio(double Value) { FPowerFlowRatio = Value; }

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

private:
    double FMechEfficiency = 0;
    TOrvHvacVentilationSystem* FVentilationSystem;
    double FMotorEfficiency = 0;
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

    double MechEfficiency() const { return FMechEfficiency; }
    void SetMechEfficiency(double Value) { FMechEfficiency = Value; }
    double MotorEfficiency() const { return FMotorEfficiency; }
    void SetMotorEfficiency(double Value) { FMotorEfficiency = Value; }
    // Mechanical times motor efficiency.
    double GetEfficiency() const { return FMechEfficiency * FMotorEfficiency; }
    bool SetPointReset() const { return FSetPointReset; }
    void SetSetPointReset(bool Value) { FSetPointReset = Value; }
    bool CentralizedControl() const { return FCentralizedControl; }
    void SetCentralizedControl(bool Value) { FCentralizedControl = Value; }
    // Always for an air supplier, else as set.
    bool Autosize() const;
    void SetAutosize(bool Value) { FAutosize = Value; }

private:
    // The outside-air flows the system supplies, plain or after recovery.
    double SuppliedFlow(bool Recovered) const;

    TOrvHvacVentilationExhaustSystem FExhaustSystem;
    double FFlow = 0;
    double FSupply = 0;
    TOrvHvacVentilationRecoverySystem FRecoverySystem;
    TOrvHvacVentilationReturnAirSystem FReturnAirSystem;
    TOrvHvacCustomSystem* FHvacSystem;
    double FMechEfficiency = 0;
    double FMotorEfficiency = 0;
    bool FSetPointReset = false;
    bool FCentralizedControl = false;
    bool FAutosize = false;
};
