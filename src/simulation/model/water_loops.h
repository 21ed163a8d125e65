#pragma once

#include "framework/base/sim_types.h"
#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "simulation/model/sim_enums.h"

#include <array>

class TOrvCustomBuilding;

constexpr int WaterLoopTypeCount = 9;

// The loop tag ("EC", "EF", ...), the engine type tag ("HW", "CHW", ...)
// and the caption in the interface language of a loop type.
QString WaterLoopTag(TOrvWaterLoopType Type);
QString WaterLoopTypeTag(TOrvWaterLoopType Type);
QString WaterLoopCaption(TOrvWaterLoopType Type);

// A water loop of the building: it carries heat between the plant and the
// systems and spaces that use it, through its pump. Its names come from the
// loop tag: "<tag>-LOOP", "<tag>-PUMP", and "<tag>_POMPE_" for the pump's
// library keys.
class TOrvCustomWaterLoop : public TOrvObjectOfList
{
public:
    TOrvCustomWaterLoop(TOrvWaterLoopType Type, TOrvCustomBuilding* Building, TOrvEnergyTransfertMode Mode);

    TOrvWaterLoopType TypeOf() const { return FTypeOf; }
    TOrvCustomBuilding* Building() const { return FBuilding; }
    TOrvEnergyTransfertMode Mode() const { return Fmode; }
    QString Name() const { return FName; }
    QString PumpName() const { return FPumpName; }
    QString Tag1() const { return FTag1; }
    QString PumpTag() const { return FPumpTag; }
    QString IdTag() const { return WaterLoopTag(FTypeOf); }
    QString TypeTag() const { return WaterLoopTypeTag(FTypeOf); }
    bool HavePump() const { return FHavePump; }
    // The building needs a loop of its type (the domestic hot water's and
    // the cooled loops' own rules come with the plant).
    bool GetEnabled() const override;

    double Temperature() const { return FTemperature; }
    void SetTemperature(double Value) { FTemperature = Value; }
    // How far a supply temperature stays from the loop's.
    double DeltaTlim() const { return FDeltaTlim; }
    void SetDeltaTlim(double Value) { FDeltaTlim = Value; }
    double MotorEfficiency() const { return FMotorEfficiency; }
    void SetMotorEfficiency(double Value) { FMotorEfficiency = Value; }
    bool TempReset() const { return FTempReset; }
    void SetTempReset(bool Value) { FTempReset = Value; }
    bool VariableSpeedDrive() const { return FVariableSpeedDrive; }
    void SetVariableSpeedDrive(bool Value) { FVariableSpeedDrive = Value; }
    TOrvStartStopPumpControlType PumpStartingMode() const { return FPumpStartingMode; }
    void SetPumpStartingMode(TOrvStartStopPumpControlType Value) { FPumpStartingMode = Value; }

protected:
    void SetHavePump(bool Value) { FHavePump = Value; }

private:
    double FDeltaP = 0;
    std::array<double, 6> FAjustmentFactor{};
    std::array<double, 2> FMaxHead{};
    TOrvStartStopPumpControlType FPumpStartingMode = TOrvStartStopPumpControlType::sspcUndefined;
    double FTemperature = 0;
    double FMotorEfficiency = 0;
    double FImpellerEfficiency = 0;
    bool FTempReset = false;
    bool FVariableSpeedDrive = false;
    double FPumpFlow = 0;
    double FHeadPressure = 0;
    TOrvWaterLoopType FTypeOf;
    double FDeltaTlim = 0;
    TOrvCustomBuilding* FBuilding;
    double FDeltaT = 0;
    QString FName;
    bool FHavePump = true;
    QString FPumpName;
    std::array<double, 2> FTdesign{};
    std::array<double, 2> FTsetPt{};
    std::array<double, 2> FTlimit{};
    QString FTag1;
    QString FPumpTag;
    TOrvEnergyTransfertMode Fmode;
};

// Hot water and low-temperature hot water.
class TOrvHotWaterLoop : public TOrvCustomWaterLoop
{
public:
    TOrvHotWaterLoop(TOrvWaterLoopType Type, TOrvCustomBuilding* Building);
};

// Chilled water and the dummy chilled-water loop.
class TOrvChilledWaterLoop : public TOrvCustomWaterLoop
{
public:
    TOrvChilledWaterLoop(TOrvWaterLoopType Type, TOrvCustomBuilding* Building);
};

// The heat-pump loop, whose heat goes to a cooling tower or a geothermal
// exchange.
class TOrvHpWaterLoop : public TOrvCustomWaterLoop
{
public:
    explicit TOrvHpWaterLoop(TOrvCustomBuilding* Building);

    TOrvHeatRejectionType CoolingLoopType() const { return FCoolingLoopType; }
    void SetCoolingLoopType(TOrvHeatRejectionType Value) { FCoolingLoopType = Value; }

private:
    double FFluidVolume = 0;
    double FWaterFlow = 0;
    TOrvHeatRejectionType FCoolingLoopType = TOrvHeatRejectionType::hwltUndefined;
};

// Domestic hot water: no pump.
class TOrvDHWaterLoop : public TOrvCustomWaterLoop
{
public:
    explicit TOrvDHWaterLoop(TOrvCustomBuilding* Building);
};

// Cooled water and geothermal cooled water.
class TOrvCooledWaterLoop : public TOrvCustomWaterLoop
{
public:
    TOrvCooledWaterLoop(TOrvWaterLoopType Type, TOrvCustomBuilding* Building);
};

// The water loops of a building, owned or viewed, found by type.
class TOrvWaterLoopItems : public TOrvObjectItemsOf<TOrvCustomWaterLoop>
{
public:
    TOrvCustomBuilding* Building() const { return FBuilding; }
    // The first loop of the type; none without.
    TOrvCustomWaterLoop* FindLoop(TOrvWaterLoopType Type) const;

protected:
    TOrvWaterLoopItems(TOwnership Ownership, TOrvCustomBuilding* Building);

private:
    TOrvCustomBuilding* FBuilding;
};

// The building's own loops: one of each type, made with the list.
class TOrvWaterLoops : public TOrvObjectListOf<TOrvCustomWaterLoop, TOrvWaterLoopItems>
{
public:
    explicit TOrvWaterLoops(TOrvCustomBuilding* Building);

private:
    void CreateLoops();
};

// The loops of one energy-transfer mode, owned by the building's list.
class TOrvWaterLoopsView : public TOrvObjectViewOf<TOrvCustomWaterLoop, TOrvWaterLoopItems>
{
public:
    TOrvWaterLoopsView(TOrvCustomBuilding* Building, const QString& Title);
};
