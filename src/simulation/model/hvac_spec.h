#pragma once

#include "framework/base/sim_types.h"
#include "framework/model/orv_object.h"
#include "simulation/model/curve_fit.h"
#include "simulation/model/schedule_list.h"
#include "simulation/model/sim_enums.h"

class TOrvCustomWaterLoop;
class TOrvHvacCustomSpec;
class TOrvHvacCustomSystem;

// The supply-air reset of a heating or cooling part from the outside temperature:
// the supply goes from its high to its low temperature as the outside goes
// from its low to its high one. Only the DOE engines reset it, for a
// polyzone system whose heating or cooling part is controlled by reset.
class TOrvHvacAirMixing : public TOrvObject
{
public:
    explicit TOrvHvacAirMixing(TOrvHvacCustomSpec* Part);

    TOrvHvacCustomSpec* HvacSpec() const { return FHvacSpec; }
    double SupplyHiTemp() const { return FSupplyHiTemp; }
    void SetSupplyHiTemp(double Value) { FSupplyHiTemp = Value; }
    double SupplyLoTemp() const { return FSupplyLoTemp; }
    void SetSupplyLoTemp(double Value) { FSupplyLoTemp = Value; }
    double OutsideHiTemp() const { return FOutsideHiTemp; }
    void SetOutsideHiTemp(double Value) { FOutsideHiTemp = Value; }
    double OutsideLoTemp() const { return FOutsideLoTemp; }
    void SetOutsideLoTemp(double Value) { FOutsideLoTemp = Value; }

    bool GetEnabled() const override;
    // The four temperatures of the system variable file.
    void InitVar();
    // A mixing in use needs each high temperature above its low one; else
    // the building's error list says which duct.
    bool IsValid() const;
    void AssignTo(TOrvHvacAirMixing& Dest) const;
    // When in use: "NO_SYS", the duct's tag and four temperatures, and its
    // reset schedule in the field "RY_R" and the duct's initial.
    void Execute() override;
    using TOrvObject::Vlist;
    void Vlist(TOrvvarList& sl) override;

private:
    double FSupplyHiTemp = 0;
    double FSupplyLoTemp = 0;
    double FOutsideHiTemp = 0;
    double FOutsideLoTemp = 0;
    TOrvHvacCustomSpec* FHvacSpec;
};

// What the heating and the cooling parts of a system share: set,
// limit and supply temperatures, coil capacity and efficiency, sizing and
// the air mixing. Its keys start with "CH_" (heating) or "RF_" (cooling).
// It starts disabled.
class TOrvHvacCustomSpec : public TOrvObject
{
public:
    TOrvHvacCustomSpec(TOrvEnergyTransfertMode Mode, TOrvHvacCustomSystem* System);
    ~TOrvHvacCustomSpec() override;

    TOrvEnergyTransfertMode TypeOf() const { return FTypeOf; }
    TOrvHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    TOrvHvacAirMixing& AirMixing() { return FAirMixing; }
    const TOrvHvacAirMixing& AirMixing() const { return FAirMixing; }
    // The hours of the coil, coded by the tag name.
    TOrvscheduleList& Schedule() { return Fschedule; }
    const TOrvscheduleList& Schedule() const { return Fschedule; }
    // The coil's curve names.
    TOrvCurveFit& Curves() { return FCurves; }
    const TOrvCurveFit& Curves() const { return FCurves; }

    double SetTemp() const { return FSetTemp; }
    void SetSetTemp(double Value) { FSetTemp = Value; }
    double LimitTemp() const { return FLimitTemp; }
    void SetLimitTemp(double Value) { FLimitTemp = Value; }
    double DefaultLimitTemp() const { return FDefaultLimitTemp; }
    void SetDefaultLimitTemp(double Value) { FDefaultLimitTemp = Value; }
    double SupplyTemp() const { return FSupplyTemp; }
    void SetSupplyTemp(double Value) { FSupplyTemp = Value; }
    double ControlMinTemp() const { return FControlMinTemp; }
    void SetControlMinTemp(double Value) { FControlMinTemp = Value; }
    double ControlMaxTemp() const { return FControlMaxTemp; }
    void SetControlMaxTemp(double Value) { FControlMaxTemp = Value; }
    double CoilCapacity() const { return FCoilCapacity; }
    // The capacity entered is also the one the engine is given.
    void SetCoilCapacity(double Value);
    double Capacity() const { return FCapacity; }
    void SetCapacity(double Value) { FCapacity = Value; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { FAutoSize = Value; }
    double AutoSizedCoilCapacity() const { return FAutoSizedCoilCapacity; }
    void SetAutoSizedCoilCapacity(double Value) { FAutoSizedCoilCapacity = Value; }
    // The design capacity of the part's mode the results tell, in whole
    // units; 0 without a simulated system.
    double SimulatedCoilCapacity() const;
    double SizingRatio() const { return FSizingRatio; }
    void SetSizingRatio(double Value) { FSizingRatio = Value; }
    double Efficiency() const { return GetEfficiency(); }
    void SetEfficiency(double Value) { FEfficiency = Value; }
    // 1 / efficiency; 1 for no efficiency.
    double COP() const;
    // The building sizes its systems and the coil is sized.
    bool GoAutoSize() const;
    TOrvCustomWaterLoop* WaterLoop() const { return GetWaterLoop(); }
    // The capacity in watts when it is entered, the part is enabled and not
    // sized by the engine; else "autosize".
    QString CoilPowerText() const;
    // The engine's word for GetTemperatureControl.
    QString TemperatureControlTag() const;

    // The part's keys, then its coil schedule (its "off" form when the part
    // is disabled) and its air mixing.
    void Execute() override;
    using TOrvObject::Vlist;
    void Vlist(TOrvvarList& sl) override;

    // Defaults of the system variable file: set temperature, control range,
    // default limit and the limit of the part's limit mode, then
    // the air mixing's and the curve names.
    virtual void InitVar();
    // The coil's curves: those the library holds for the system's type and
    // this part ("SYS4-RF", followed by "-" and Suffix when one is given)
    // go by that name, the others by the system variable file's names.
    void GetCurves(const QString& Suffix = QString());
    // Copies the settings into the other system's part of the
    // same mode.
    virtual void Assign(TOrvHvacCustomSpec& Dest) const;
    // 0 none, 1 constant, 2 coldest, 3 warmest, 4 reset, 5 scheduled; the
    // engine parts answer it.
    virtual int GetTemperatureControl() const { return 0; }
    virtual double GetSetTemp() const { return FSetTemp; }
    // Mode 0 the spaces' use, 1 the central unit's, 2 either.
    virtual bool GetNeedWaterLoop(TOrvWaterLoopType LoopType, int Mode) const;
    virtual double GetEfficiency() const { return FEfficiency; }
    virtual TOrvCustomWaterLoop* GetWaterLoop() const = 0;
    // 0: the limit temperature is the variable file's limit; 1: its set
    // temperature.
    virtual int GetLimitMode() const { return 0; }

protected:
    // A value of the system variable file (-1 when missing).
    double SysVar(const QString& Suffix, int Index = 0) const;

    mutable double FEfficiency = 0;

private:
    TOrvEnergyTransfertMode FTypeOf;
    double FCoilCapacity = 0;
    TOrvHvacCustomSystem* FHvacSystem;
    TOrvscheduleList Fschedule;
    TOrvCurveFit FCurves;
    double FSetTemp = 0;
    double FLimitTemp = 0;
    TOrvHvacAirMixing FAirMixing;
    double FControlMinTemp = 0;
    double FControlMaxTemp = 0;
    bool FAutoSize = false;
    double FSupplyTemp = 0;
    double FDefaultLimitTemp = 0;
    double FAutoSizedCoilCapacity = 0;
    double FCapacity = 0;
    double FSizingRatio = 1.0;
};
