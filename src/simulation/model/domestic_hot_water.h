#pragma once

#include "framework/model/orv_object.h"
#include "simulation/model/curve_fit.h"
#include "simulation/model/heating_source.h"
#include "simulation/model/schedule_list.h"

class TOrvCustomBuilding;
class TOrvCustomWaterLoop;
class TOrvPlantAssignment;
class TStringList;

// The domestic hot water of a plant assignment: its heater's source, the
// consumption per unit of building area, the cold and hot water
// temperatures, the tank losses and the library schedule of the demand.
// Its keys start with "DHW_", the source's too.
class TOrvCustomDomesticHotWater : public TOrvObject
{
public:
    TOrvCustomDomesticHotWater(TOrvPlantAssignment* PlantAssign, TOrvCustomBuilding* Building);

    TOrvPlantAssignment* PlantAssign() const { return FPlantAssign; }
    TOrvCustomBuilding* Building() const { return FBuilding; }
    TOrvCurveFit& Curves() { return FCurves; }
    TOrvCustomSource& Source() { return Fsource; }
    const TOrvCustomSource& Source() const { return Fsource; }
    TOrvscheduleList& DemandSchedule() { return FDemandSchedule; }

    double Consumption() const { return FConsumption; }
    void SetConsumption(double Value) { FConsumption = Value; }
    double ElectricEfficiency() const { return FElectricEfficiency; }
    void SetElectricEfficiency(double Value) { FElectricEfficiency = Value; }
    double Losses() const { return FLosses; }
    void SetLosses(double Value) { FLosses = Value; }
    double TemperatureIn() const { return FTemperatureIn; }
    void SetTemperatureIn(double Value) { FTemperatureIn = Value; }
    double TemperatureOut() const { return FTemperatureOut; }
    void SetTemperatureOut(double Value) { FTemperatureOut = Value; }
    QString ScheduleIdx() const { return FScheduleIdx; }
    void SetScheduleIdx(const QString& Value) { FScheduleIdx = Value; }
    QString WaterTempInSchedule() const { return FWaterTempInSchedule; }
    void SetWaterTempInSchedule(const QString& Value) { FWaterTempInSchedule = Value; }
    QString WaterTempOutSchedule() const { return FWaterTempOutSchedule; }
    void SetWaterTempOutSchedule(const QString& Value) { FWaterTempOutSchedule = Value; }

    // A heater with a source.
    bool GetEnabled() const override { return Fsource.GetEnabled(); }

    // The building's area times the consumption per unit of area.
    double Capacity() const;
    double DeltaT() const { return GetTemperatureOut() - GetTemperatureIn(); }
    // The flow that heats the capacity by DeltaT at the plant variable
    // file's demand factor; 0 without a temperature difference or factor.
    virtual double GetDemand() const;
    // An hour of the demand.
    virtual double GetTankVolume() const { return GetDemand() * 60; }
    virtual double GetTemperatureIn() const { return FTemperatureIn; }
    virtual double GetTemperatureOut() const { return FTemperatureOut; }
    // The efficiency written: the plant variable file's for the source type.
    double WrittenElectricEfficiency() const;
    // "SY-<identifier>-ES".
    QString DemandScheduleName() const;
    // The building's domestic hot-water loop when it is in use; empty else.
    QString LoopName() const;
    // "DHW-" and the loop's tag.
    QString Name() const;
    // The fuel word of the source in the engine's vocabulary.
    QString SourceKeyword() const;
    // The model input file or the schedule editor holds the demand
    // schedule; else error 100093 goes to the building's errors.
    bool IsValid();

    // The plant variable file's temperatures, losses and temperature
    // schedules.
    void InitVar();
    // The model builder's heater type, meter, schedule, consumption and
    // fuel efficiency.
    void LoadList(const TStringList& List);

    // Its keys, the source's and the curves' ones, the demand schedule and
    // the temperature schedules, into the model input file.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

private:
    bool HasDemandSchedule() const;

    TOrvPlantAssignment* FPlantAssign;
    TOrvCustomBuilding* FBuilding;
    double FConsumption = 0;
    double FElectricEfficiency = 0;
    double FLosses = 0;
    double FTemperatureIn = 0;
    double FTemperatureOut = 0;
    TOrvCurveFit FCurves;
    TOrvCustomSource Fsource;
    QString FScheduleIdx;
    TOrvscheduleList FDemandSchedule;
    QString FWaterTempInSchedule;
    QString FWaterTempOutSchedule;
};
