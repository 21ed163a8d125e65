#pragma once

#include "framework/base/sim_types.h"
#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "simulation/model/sim_enums.h"

#include <array>

class TOrvBoilerHPloop;
class TOrvCoolingTower;
class TOrvCustomBuilding;
class TOrvCustomHeatRejection;
class TOrvGeothermalExchange;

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
    bool IsValid() const { return GetIsValid(); }
    virtual bool GetIsValid() const { return Enabled(); }
    bool UseGeothermalExchange() const { return GetUseGeothermalExchange(); }
    bool UseCoolingTower() const { return GetUseCoolingTower(); }
    virtual bool GetUseGeothermalExchange() const { return false; }
    virtual bool GetUseCoolingTower() const { return false; }
    // What the results tell the loop's plant gives in its mode.
    double AutoSizedCapacity() const { return GetAutoSizedCapacity(); }
    virtual double GetAutoSizedCapacity() const;
    double HeadPressure() const { return GetHeadPressure(); }
    // The pump's head: 0 for a loop of no kind.
    virtual double GetHeadPressure() const { return 0; }
    // The plant's tower and exchange (the heat-pump loop's own for it), and
    // the one in use: the tower, else the exchange, else none.
    TOrvCoolingTower* CoolingTower() const { return GetCoolingTower(); }
    TOrvGeothermalExchange* GeoThermalExchange() const { return GetGeoThermalExchange(); }
    virtual TOrvCoolingTower* GetCoolingTower() const;
    virtual TOrvGeothermalExchange* GetGeoThermalExchange() const;
    TOrvCustomHeatRejection* HeatRejection() const;
    // The pump flow the results give the plant's loop of this type.
    double SimulatedPumpFlowRate() const { return GetSimulatedPumpFlowRate(); }
    virtual double GetSimulatedPumpFlowRate() const;

    // The served area of the HVAC systems that use a loop of this type:
    // 0 in the spaces, 1 at the central units, 2 either.
    double SystemsArea(int Part) const;
    // Pump type 2 with a variable-speed drive, else 1, and the engine's
    // words for it and for the loop's flow.
    int PumpType() const { return VariableSpeedDrive() ? 2 : 1; }
    bool PumpVariable() const { return PumpType() == 2; }
    QString WaterPumpControlTag() const;
    QString WaterPumpFlowTag() const;
    // The engine's word of the pump start mode.
    QString PumpStartingModeTag() const;
    // 2 with a supply temperature reset, else 1, and the engine's word.
    int SupplyReset() const { return TempReset() ? 2 : 1; }
    QString SupplyResetTag() const;
    // A two-way valve with a variable-speed drive, else three-way.
    int ValveType() const { return VariableSpeedDrive() ? 1 : 2; }
    QString ValveTag() const;
    // The lowest pump speed of the plant-assignment variable file, by drive.
    double PumpMinSpeed() const;
    double PumpFlow() const { return FPumpFlow; }
    bool PumpFlowAutoSized() const { return FPumpFlow > 0; }
    double StoredHeadPressure() const { return FHeadPressure; }

    double DeltaP() const { return FDeltaP; }
    double AjustmentFactor(int Index) const { return FAjustmentFactor.at(static_cast<size_t>(Index)); }
    double MaxHead(int Index) const { return FMaxHead.at(static_cast<size_t>(Index)); }
    double ImpellerEfficiency() const { return FImpellerEfficiency; }
    double DeltaT() const { return FDeltaT; }
    double Tdesign(TOrvEnergyTransfertMode Mode) const { return FTdesign.at(static_cast<size_t>(Mode)); }
    double TsetPt(TOrvEnergyTransfertMode Mode) const { return FTsetPt.at(static_cast<size_t>(Mode)); }
    // 0 the lower, 1 the upper limit.
    double Tlimit(int Index) const { return FTlimit.at(static_cast<size_t>(Index)); }
    // Defaults of the plant-assignment variable file, under the loop's tag.
    virtual void InitVar();
    // Its logic keys ("loop", "geo", "twr", "boiler" under its logic tag),
    // which even a loop out of use writes.
    virtual void ExecuteLogic();
    // Its keys (WriteKeys), its "PUMP" (with a pump) and "LOOP" sections.
    void Execute() override;
    // Its values sorted, then the heat rejection in use.
    void Vlist(TOrvvarList& sl) override;

    double Temperature() const { return FTemperature; }
    void SetTemperature(double Value) { FTemperature = Value; }
    // How far a supply temperature stays from the loop's.
    double DeltaTlim() const { return FDeltaTlim; }
    void SetDeltaTlim(double Value) { FDeltaTlim = Value; }
    double MotorEfficiency() const { return FMotorEfficiency; }
    void SetMotorEfficiency(double Value) { FMotorEfficiency = Value; }
    bool TempReset() const { return GetTempReset(); }
    void SetTempReset(bool Value) { FTempReset = Value; }
    virtual bool GetTempReset() const { return FTempReset; }
    bool VariableSpeedDrive() const { return GetVariableSpeedDrive(); }
    virtual bool GetVariableSpeedDrive() const { return FVariableSpeedDrive; }
    void SetVariableSpeedDrive(bool Value) { FVariableSpeedDrive = Value; }
    TOrvStartStopPumpControlType PumpStartingMode() const { return FPumpStartingMode; }
    void SetPumpStartingMode(TOrvStartStopPumpControlType Value) { FPumpStartingMode = Value; }

protected:
    // Its logic keys, its own keys and its supply-temperature keys.
    void WriteKeys();
    void SetHavePump(bool Value) { FHavePump = Value; }
    // The larger of the peripheral and central heads, within the highest.
    double HeadOfParts() const;
    // The plant-assignment variable file's number of the loop's key.
    double AssignmentVar(const QString& Key, int Index) const;
    // The keys the supply temperature overrides; nothing here.
    virtual void ExecuteTalim() {}
    // The values a kind adds to the sorted listing.
    virtual void VlistValues(TOrvvarList& sl) const { Q_UNUSED(sl); }
    // The design and set-point keys of both modes and one limit key take
    // the supply temperature.
    void WriteSupplyTemperature(const QString& LimitKey) const;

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
    // The stored head once the pump flow is sized, else the parts' head.
    double GetHeadPressure() const override;
    // Also "hot_water_gpm": the pump flow is sized.
    void ExecuteLogic() override;

protected:
    // The highest limit is the supply temperature.
    void ExecuteTalim() override;
};

// Chilled water and the dummy chilled-water loop.
class TOrvChilledWaterLoop : public TOrvCustomWaterLoop
{
public:
    TOrvChilledWaterLoop(TOrvWaterLoopType Type, TOrvCustomBuilding* Building);
    double GetHeadPressure() const override { return HeadOfParts(); }
    // What the plant's chillers reject their heat to.
    bool GetUseGeothermalExchange() const override;
    bool GetUseCoolingTower() const override;
    // The loop's keys and sections, then the plant's cooling tower, which
    // takes its heat.
    void Execute() override;

protected:
    // The lowest limit is the supply temperature.
    void ExecuteTalim() override;
};

// The heat-pump loop, whose heat goes to a cooling tower or a geothermal
// exchange.
class TOrvHpWaterLoop : public TOrvCustomWaterLoop
{
public:
    explicit TOrvHpWaterLoop(TOrvCustomBuilding* Building);

    TOrvHeatRejectionType CoolingLoopType() const { return FCoolingLoopType; }
    void SetCoolingLoopType(TOrvHeatRejectionType Value) { FCoolingLoopType = Value; }
    double FluidVolume() const { return FFluidVolume; }
    double WaterFlow() const { return FWaterFlow; }
    // Valid only once it knows where it rejects its heat.
    bool GetIsValid() const override;
    bool GetUseGeothermalExchange() const override;
    bool GetUseCoolingTower() const override;
    // The results' boiler size.
    double GetAutoSizedCapacity() const override;
    // 0 without a cooling loop type or served area; else the loop's own
    // head within the highest, and the heat-pump side of its tower or
    // exchange in use.
    double GetHeadPressure() const override;
    // The plant assignment's boiler, tower and exchange.
    TOrvBoilerHPloop& Boiler() const;
    TOrvCoolingTower* GetCoolingTower() const override;
    TOrvGeothermalExchange* GetGeoThermalExchange() const override;
    // "G" on a geothermal exchange, else "W".
    QString Suffix() const;
    // The isolation valve with a variable-speed drive: "YES", else "NO".
    QString IsolationValveTag() const;
    // Where the loop's heat comes from: "FROM-GROUND" on a geothermal
    // exchange, else "FROM-SYSTEMS".
    QString CoolingLoopTag() const;
    // The lowest fluid temperature of the plant-assignment variable file,
    // by where the loop rejects its heat.
    double TempMinFluid() const;
    void InitVar() override;
    // The loop's keys and sections, its boiler's, then its heat-pump keys.
    void Execute() override;
    // For a heat-pump system whose section reads the loop: the loop's keys
    // and its heat-pump keys, without sections and without the boiler,
    // which the plant writes.
    void ExecuteSystem();

protected:
    void VlistValues(TOrvvarList& sl) const override;

private:
    // Its flow, volume, lowest fluid temperature, isolation valve and heat
    // source.
    void WriteHeatPumpKeys() const;

public:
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
    // The plant assignment's domestic hot water is in use.
    bool GetEnabled() const override;
};

// Cooled water and geothermal cooled water.
class TOrvCooledWaterLoop : public TOrvCustomWaterLoop
{
public:
    TOrvCooledWaterLoop(TOrvWaterLoopType Type, TOrvCustomBuilding* Building);
    // The cooled loop on the plant's tower, the geothermal one on its
    // exchange, each when the plant needs it; in use when either is.
    bool GetEnabled() const override;
    bool GetUseGeothermalExchange() const override;
    bool GetUseCoolingTower() const override;
    // Its rejection's head.
    double GetHeadPressure() const override;
    // A tower that resets on the wet bulb with a variable-speed fan.
    bool GetTempReset() const override;
};

// The water loops of a building, owned or viewed, found by type.
class TOrvWaterLoopItems : public TOrvObjectItemsOf<TOrvCustomWaterLoop>
{
public:
    TOrvCustomBuilding* Building() const { return FBuilding; }
    // The first loop of the type; none without.
    TOrvCustomWaterLoop* FindLoop(TOrvWaterLoopType Type) const;
    // Some loop is in use.
    bool IsValid() const { return Enabled(); }
    // The loops' capacities summed.
    double AutoSizedCapacity() const;
    // Some loop in use, of a type, has a pump.
    bool HasPumps() const;
    void InitVarAll();
    // The logic keys of every loop, in use or not.
    void ExecuteLogicAll();

protected:
    TOrvWaterLoopItems(TOwnership Ownership, TOrvCustomBuilding* Building);

private:
    TOrvCustomBuilding* FBuilding;
};

// The building's own loops: one of each type, made with the list.
class TOrvWaterLoops : public TOrvObjectListOf<TOrvCustomWaterLoop, TOrvWaterLoopItems>
{
public:
    // Without GoLoops the list starts empty.
    explicit TOrvWaterLoops(TOrvCustomBuilding* Building, bool GoLoops = true);
    // The loops in use, then their total.
    void Vlist(TOrvvarList& sl) override;

private:
    void CreateLoops();
};

// The loops of one energy-transfer mode, owned by the building's list.
class TOrvWaterLoopsView : public TOrvObjectViewOf<TOrvCustomWaterLoop, TOrvWaterLoopItems>
{
public:
    TOrvWaterLoopsView(TOrvCustomBuilding* Building, const QString& Title);
};
