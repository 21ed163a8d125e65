#pragma once

#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "simulation/model/heating_source.h"
#include "simulation/model/hvac_enums.h"

class TOrvHvacCustomSpec;
class TOrvHvacCustomSystem;

// The item code of a heating item kind: "x", "VN", "ZH", "BB", "PH", "HUMD".
QString HeatingItemCode(TOrvHeatingItemType Type);

// One heating item of a heating part, with its energy source. Its
// tag name is the part's followed by the item code ("CHVN"); it
// is enabled when its source is.
class TOrvCustomHeating : public TOrvObjectOfList
{
public:
    TOrvCustomHeating(TOrvHeatingItemType Kind, TOrvHvacCustomSpec* HeatingSystem, const QString& TagName,
                      TOrvLoopUtilizationType Loop);
    // The tag name from the part's and the item code.
    TOrvCustomHeating(TOrvHeatingItemType Kind, TOrvHvacCustomSpec* HeatingSystem,
                      TOrvLoopUtilizationType Loop);

    TOrvHeatingItemType TypeOf() const { return FtypeOf; }
    TOrvHvacCustomSpec* HeatingSystem() const { return FHeatingSystem; }
    TOrvHvacCustomSystem* HvacSystem() const;
    TOrvCustomSource& Source() { return FSource; }
    const TOrvCustomSource& Source() const { return FSource; }
    // A temperature the served spaces add to their heating differences.
    double AjustmentFactor() const { return FAjustmentFactor; }
    void SetAjustmentFactor(double Value) { FAjustmentFactor = Value; }
    double MaximumLoad() const { return GetMaximumLoad(); }
    TOrvLoopUtilizationType TypeOfLoop() const { return GetTypeOfLoop(); }

    bool GetEnabled() const override { return FSource.GetEnabled(); }
    // Into the item of the same kind of another system's part: its source.
    virtual void Assign(TOrvCustomHeating& Dest) const;
    // The simulated yearly value of the item's kind; 0 without a
    // simulated system.
    virtual double GetMaximumLoad() const;
    virtual TOrvLoopUtilizationType GetTypeOfLoop() const { return FTypeOfLoop; }

    // The source's keys, then the kind's own.
    void Execute() override;
    using TOrvObjectOfList::Vlist;
    void Vlist(TOrvvarList& sl) override;

protected:
    // The kind's own values, listed after the item's.
    virtual void VlistOwnValues(TOrvvarList& sl) { static_cast<void>(sl); }

private:
    TOrvHeatingItemType FtypeOf;
    double FAjustmentFactor = 0;
    TOrvCustomSource FSource;
    TOrvHvacCustomSpec* FHeatingSystem;
    TOrvLoopUtilizationType FTypeOfLoop;
};

// The heating of the supply air. A baseboard system always heats; the fan
// coils heat in the spaces.
class TOrvVentilationHeating : public TOrvCustomHeating
{
public:
    explicit TOrvVentilationHeating(TOrvHvacCustomSpec* HeatingSystem);
    bool GetEnabled() const override;
    // The simulated design heating capacity.
    double GetMaximumLoad() const override;
    TOrvLoopUtilizationType GetTypeOfLoop() const override;
};

// The terminal heat of the zones.
class TOrvTerminalHeating : public TOrvCustomHeating
{
public:
    explicit TOrvTerminalHeating(TOrvHvacCustomSpec* HeatingSystem);
    double DeltaT() const { return FDeltaT; }
    void SetDeltaT(double Value) { FDeltaT = Value; }
    void Assign(TOrvCustomHeating& Dest) const override;
    void Execute() override;

protected:
    void VlistOwnValues(TOrvvarList& sl) override;

private:
    double FDeltaT = 0;
};

class TOrvBaseBoardHeating : public TOrvCustomHeating
{
public:
    explicit TOrvBaseBoardHeating(TOrvHvacCustomSpec* HeatingSystem);
    TOrvBaseBoardControlType ControlType() const { return FControlType; }
    void SetControlType(TOrvBaseBoardControlType Value) { FControlType = Value; }
    QString ResetSchedule() const { return FResetSchedule; }
    void SetResetSchedule(const QString& Value) { FResetSchedule = Value; }
    double MultFactor() const { return FMultFactor; }
    void SetMultFactor(double Value) { FMultFactor = Value; }
    // "x", "THERMOSTATIC", "OUTDOOR-RESET" by control type.
    QString ControlTag() const;
    // The item's keys, its control word and the reset schedule "RY_CH".
    void Execute() override;

protected:
    void VlistOwnValues(TOrvvarList& sl) override;

private:
    TOrvBaseBoardControlType FControlType = TOrvBaseBoardControlType::bbcUndefined;
    QString FResetSchedule;
    double FMultFactor = 0;
};

class TOrvPreHeating : public TOrvCustomHeating
{
public:
    static constexpr double MinSetPoint = -50;
    static constexpr double MaxSetPoint = 70;

    explicit TOrvPreHeating(TOrvHvacCustomSpec* HeatingSystem);
    // Read within [-50, 70]; the value stored stays as it was given.
    double SetPoint() const;
    void SetSetPoint(double Value) { FSetPoint = Value; }
    void Assign(TOrvCustomHeating& Dest) const override;
    void Execute() override;

protected:
    void VlistOwnValues(TOrvvarList& sl) override;

private:
    double FSetPoint = 0;
};

// The humidifier; its tag name is "HUMD" alone and its source starts with
// a nominal power of 1.
class TOrvHumidifyingSystem : public TOrvCustomHeating
{
public:
    explicit TOrvHumidifyingSystem(TOrvHvacCustomSpec* HeatingSystem);
    double MinSetPoint() const { return FMinSetPoint; }
    void SetMinSetPoint(double Value) { FMinSetPoint = Value; }
    void Execute() override;

protected:
    void VlistOwnValues(TOrvvarList& sl) override;

private:
    double FMinSetPoint = 0;
};

// The five heating items of a heating part, one of each kind in
// the order ventilation, zone heat, baseboard, preheat, humidifier; the
// list is enabled when one of them is.
class TOrvHeatings : public TOrvObjectListOf<TOrvCustomHeating>
{
public:
    explicit TOrvHeatings(TOrvHvacCustomSpec* HeatingSystem);

    TOrvHvacCustomSpec* HeatingSystem() const { return FHeatingSystem; }
    TOrvCustomHeating* FindHeating(TOrvHeatingItemType Type) const;
    bool IsValid() const;
    // Each item into the item of its kind of the other list.
    void Assign(TOrvHeatings& Dest) const;

private:
    TOrvHvacCustomSpec* FHeatingSystem;
};
