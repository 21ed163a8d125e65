#pragma once

#include "document/core/simulation_enumerations.h"
#include "simulation/model/hvac_spec.h"

class TOrvHvacCustomCoolingSystem;

// The dehumidification of a cooling part: it starts disabled, and
// enabling it enables the cooling too.
class TOrvHvacDehumidificationSystem : public TOrvObject
{
public:
    explicit TOrvHvacDehumidificationSystem(TOrvHvacCustomCoolingSystem* Cooling);

    TOrvHvacCustomCoolingSystem* CoolingSystem() const { return FCoolingSystem; }
    void SetEnabled(bool Value) override;
    TOrvDehumificatorType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvDehumificatorType Value) { FTypeOf = Value; }
    // The stored set point, or without one the system variable file's for
    // the dehumidifier type.
    double SetPoint() const;
    void SetSetPoint(double Value) { FSetPoint = Value; }
    // The EnergyPlus word of the dehumidifier type; empty for the DOE
    // engines.
    QString TypeOfDehumTag() const;

    void Execute() override;
    using TOrvObject::Vlist;
    void Vlist(TOrvvarList& sl) override;

private:
    TOrvDehumificatorType FTypeOf = TOrvDehumificatorType::dhtUndefined;
    TOrvHvacCustomCoolingSystem* FCoolingSystem;
    double FSetPoint = 0;
};

// The cooling of an HVAC system: its source, its efficiency (the project's
// for the source until one is entered) and its chilled-water loop.
class TOrvHvacCustomCoolingSystem : public TOrvHvacCustomSpec
{
public:
    explicit TOrvHvacCustomCoolingSystem(TOrvHvacCustomSystem* System);

    TOrvHvacDehumidificationSystem& DehumidificationSystem() { return FDehumidificationSystem; }
    const TOrvHvacDehumidificationSystem& DehumidificationSystem() const { return FDehumidificationSystem; }
    // None for the baseboard and unit-heater types, direct expansion for
    // every type but the window units, which keep theirs; the answer is
    // stored.
    TOrvCoolingSourceType TypeOfSource() const;
    void SetTypeOfSource(TOrvCoolingSourceType Value) { FTypeOfSource = Value; }

    void Assign(TOrvHvacCustomSpec& Dest) const override;
    // The larger of the limit and the set temperature.
    double GetSetTemp() const override;
    // The chilled-water loop, when the system needs a chiller of that use
    // and cools.
    bool GetNeedWaterLoop(TOrvWaterLoopType LoopType, int Mode) const override;
    // The stored efficiency, fetched once from the project when none is.
    double GetEfficiency() const override;
    // A system of chillers uses the chilled-water loop when it cools and the
    // dummy loop when it does not; another system the undefined loop.
    TOrvCustomWaterLoop* GetWaterLoop() const override;

    // The part's keys, its water loop's tag and name, then the
    // dehumidification.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;

private:
    TOrvHvacDehumidificationSystem FDehumidificationSystem;
    mutable TOrvCoolingSourceType FTypeOfSource = TOrvCoolingSourceType::cstNone;
};
