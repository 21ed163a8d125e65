#pragma once

#include "document/core/simulation_enumerations.h"
#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "simulation/model/curve_fit.h"
#include "simulation/model/free_cooling.h"
#include "simulation/model/sim_enums.h"

#include <array>
#include <memory>

class TOrvCoolingTower;
class TOrvCustomBuilding;
class TOrvCustomPlant;
class TOrvCustomWaterLoop;
class TOrvHeatRejections;
class TOrvPlantAssignment;
class TStringList;

enum class TOrvGeothermalLoopType
{
    gltUndefined,
    gltClosedVertical,
    gltClosedHorizontal,
    gltOpened,
};

enum class TOrvWaterTowerRegulation
{
    wtrUndefined,
    wtrFixedTemperature,
    wtrWetBulbReset,
};

// Where a condenser water loop sends its heat: a cooling tower or a
// geothermal exchange, on one water loop, in the list of the plant or of the
// plant assignment. Its name is its tag, "-" and the loop's tag ("TWR-ER").
class TOrvCustomHeatRejection : public TOrvObjectOfList
{
public:
    TOrvCustomHeatRejection(TOrvHeatRejectionType cTypeOfHR, TOrvCustomWaterLoop* cWaterLoop,
                            TOrvHeatRejections* cList);

    QString Name() const { return FName; }
    TOrvHeatRejectionType TypeOfHR() const { return FTypeOfHR; }
    TOrvCustomWaterLoop* WaterLoop() const { return FWaterLoop; }
    TOrvHeatRejections* RejectionList() const { return FRejectionList; }
    TOrvCustomBuilding* Building() const;
    bool VariableSpeedDrive() const { return GetVariableSpeedDrive(); }
    void SetVariableSpeedDrive(bool Value) { FVariableSpeedDrive = Value; }
    double DeltaP() const { return FDeltaP; }
    double MaxHead() const { return FMaxHead; }
    double AjustmentFactor(int Index) const { return FAjustmentFactor.at(static_cast<size_t>(Index)); }
    // 2 when the loop's pump has a variable-speed drive, else 1, and the
    // engine's loop-flow word for it.
    int WaterPumpControl() const;
    QString WaterPumpFlowTag() const;
    double HeadPressure() const { return GetHeadPressure(); }
    // The share of the head on the heat-pump loop's side.
    double HeadPressureHP() const { return GetHeadPressureHP(); }

    // What its list's owner needs of this type of rejection.
    bool GetEnabled() const override;
    virtual double GetHeadPressure() const { return 0; }
    virtual double GetHeadPressureHP() const { return 0; }
    virtual bool GetVariableSpeedDrive() const { return FVariableSpeedDrive; }
    // Defaults of the plant variable file, under the rejection's tag.
    virtual void InitVar();
    // The model builder's list, under the tag; the central plant's list also
    // sets the loop's pump drive.
    virtual void LoadList(const TStringList& List);
    // Its logic key: whether it runs.
    virtual void WriteEnabled() const;
    // Its loop, name, pump flow word and head.
    void Execute() override;
    // Under its name: its values, then a kind's.
    void Vlist(TOrvvarList& sl) override;

protected:
    // The values a kind adds to the sorted listing.
    virtual void VlistValues(TOrvvarList& sl) { Q_UNUSED(sl); }
    // The plant variable file's number or text of a key under the tag.
    double PlantVar(const QString& Key, int Index) const;
    QString PlantVarS(const QString& Key, int Index) const;

private:
    double FDeltaP = 0;
    std::array<double, 6> FAjustmentFactor{};
    bool FVariableSpeedDrive = false;
    TOrvCustomWaterLoop* FWaterLoop;
    double FMaxHead = 0;
    QString FName;
    TOrvHeatRejectionType FTypeOfHR;
    TOrvHeatRejections* FRejectionList;
};

// A geothermal exchange: its head grows with the depth of its wells.
class TOrvGeothermalExchange : public TOrvCustomHeatRejection
{
public:
    TOrvGeothermalExchange(TOrvHeatRejections* cList, TOrvCustomWaterLoop* cWaterLoop);

    TOrvGeothermalLoopType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvGeothermalLoopType Value) { FTypeOf = Value; }
    double WellDepth() const { return FWellDepth; }
    void SetWellDepth(double Value) { FWellDepth = Value; }
    double DimFactor() const { return FDimFactor; }
    // "x", "V", "H", "O".
    QString LoopCode() const;
    // The loop temperature schedule of its loop type.
    QString GetTempSchedule() const;
    // Also the loop temperature schedule.
    void Execute() override;

protected:
    void VlistValues(TOrvvarList& sl) override;

public:
    // Only with a loop type.
    bool GetEnabled() const override;
    // Closed wells: the drop per depth; an open one: one more than that.
    double GetHeadPressureHP() const override;
    // The wells' head and the sizing factor; 0 without a loop type.
    double GetHeadPressure() const override;
    // The loop's drive.
    bool GetVariableSpeedDrive() const override;
    void InitVar() override;
    void LoadList(const TStringList& List) override;

private:
    double FWellDepth = 0;
    double FDimFactor = 0;
    TOrvGeothermalLoopType FTypeOf = TOrvGeothermalLoopType::gltUndefined;
};

// A cooling tower, open or closed, with its cells, fans and curves.
class TOrvCoolingTower : public TOrvCustomHeatRejection
{
public:
    TOrvCoolingTower(TOrvHeatRejections* cList, TOrvCustomWaterLoop* cWaterLoop);
    ~TOrvCoolingTower() override;

    TOrvFreeCooling& FreeCooling() const { return *FFreeCooling; }
    TOrvCurveFit& Curves() const { return *FCurves; }
    TOrvCoolingTowerType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvCoolingTowerType Value) { FTypeOf = Value; }
    TOrvWaterTowerRegulation RegulationMode() const { return FRegulationMode; }
    void SetRegulationMode(TOrvWaterTowerRegulation Value) { FRegulationMode = Value; }
    int Stories() const { return FStories; }
    void SetStories(int Value) { FStories = Value; }
    double MotorEfficiency() const { return FMotorEfficiency; }
    int NumberOfCells() const { return FNumberOfCells; }
    QString CellControl() const { return FCellControl; }
    double ThrottleRange() const { return FThrottleRange; }
    double LowSpeedCFMratio() const { return FLowSpeedCFMratio; }
    double LowSpeedPowerRatio() const { return FLowSpeedPowerRatio; }
    double SetPoint() const { return FSetPoint; }
    double DesignWetBulbT() const { return FDesignWetBulbT; }
    double DesignApprochT() const { return FDesignApprochT; }
    double ImpellerEfficiency() const { return FImpellerEfficiency; }
    double CondensorWaterFlow() const { return FCondensorWaterFlow; }
    double VentilationRatio() const { return FVentilationRatio; }
    int Priority() const { return FPriority; }

    // Only with a tower type.
    bool GetEnabled() const override;
    double GetHeadPressureHP() const override;
    double GetHeadPressure() const override;
    void InitVar() override;
    // The central plant's list also switches the free cooling.
    void LoadList(const TStringList& List) override;

    // 4 with a variable-speed fan, else 2, and the engine's word.
    int GetCapControlMode() const { return VariableSpeedDrive() ? 4 : 2; }
    QString GetCapControlModeTag() const;
    // From the plant variable file, read when asked: the energy input
    // ratio (by tower type), the lowest exit temperature (by the list's
    // owner) and the lowest fan speed (by drive).
    double GetEIR() const;
    double GetMinExitTemp() const;
    double GetPumpMinSpeed() const;
    // 1 / EIR; 1 without an EIR.
    double GetCOPTower() const;
    QString GetRegulationModeTag() const;
    QString GetTagType() const;
    // Names the tower's curves after its tag (DOE engines only).
    void SetCurveNames();
    // Also "free_cooling".
    void WriteEnabled() const override;
    // Its cells, fans, controls and temperatures, and, running, its curves.
    void Execute() override;

protected:
    // Its values, then its free cooling and curves.
    void VlistValues(TOrvvarList& sl) override;

public:
private:
    TOrvWaterTowerRegulation FRegulationMode = TOrvWaterTowerRegulation::wtrUndefined;
    int FStories = 0;
    int FNumberOfCells = 0;
    TOrvCoolingTowerType FTypeOf = TOrvCoolingTowerType::cttUndefined;
    QString FCellControl;
    double FThrottleRange = 0;
    double FLowSpeedCFMratio = 0;
    double FLowSpeedPowerRatio = 0;
    double FSetPoint = 0;
    double FDesignWetBulbT = 0;
    double FDesignApprochT = 0;
    double FMotorEfficiency = 0;
    double FImpellerEfficiency = 0;
    double FCondensorWaterFlow = 0;
    double FVentilationRatio = 0;
    int FPriority = 1;
    std::unique_ptr<TOrvCurveFit> FCurves;
    std::unique_ptr<TOrvFreeCooling> FFreeCooling;
};

// The heat rejections of the central plant or of the plant assignment
// (exactly one of them owns the list).
class TOrvHeatRejections : public TOrvObjectListOf<TOrvCustomHeatRejection>
{
public:
    TOrvHeatRejections(TOrvCustomPlant* cPlant, TOrvPlantAssignment* cPlantAssign);

    TOrvCustomBuilding* Building() const { return FBuilding; }
    TOrvCustomPlant* Plant() const { return FPlant; }
    TOrvPlantAssignment* PlantAssign() const { return FPlantAssign; }
    bool HasPlantAssign() const { return FPlantAssign != nullptr; }
    bool IsValid() const { return true; }
    // The owner runs a rejection of that type.
    bool NeedHeatRejection(TOrvHeatRejectionType Type) const;
    // The first rejection of that type; none without.
    TOrvCustomHeatRejection* FindRejection(TOrvHeatRejectionType Type) const;
    TOrvCoolingTower* CoolingTower() const;
    TOrvGeothermalExchange* GeoThermalExchange() const;
    void InitVarAll();
    void LoadListAll(const TStringList& List);
    // The logic key of every rejection, running or not.
    void WriteEnabledAll() const;

private:
    TOrvCustomBuilding* FBuilding;
    TOrvCustomPlant* FPlant;
    TOrvPlantAssignment* FPlantAssign;
};
