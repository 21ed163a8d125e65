#pragma once

#include "framework/base/sim_types.h"
#include "framework/model/orv_object.h"
#include "simulation/model/curve_fit.h"
#include "simulation/model/heating_source.h"
#include "simulation/model/sim_enums.h"

class TOrvCustomBuilding;
class TOrvCustomPlant;
class TOrvCustomPlantEquipments;
class TOrvCustomWaterLoop;
class TOrvPlantAssignment;

// A boiler or a chiller of the plant, or the heat-pump loop's boiler: units
// of one size on one water loop, with their energy source and curve names.
// Its tag is the prefix (with "_"), the type tag "BOIL" or "CHIL", the suffix
// and "_" ("BOIL1_"); its logic tag "boiler" or "chiller" and its number.
// It starts disabled.
class TOrvPlantEquipment : public TOrvObjectOfList
{
public:
    TOrvPlantEquipment(TOrvCustomBuilding* Building, const QString& SufTag, const QString& PreTag, int RefNo,
                       TOrvCustomWaterLoop* Loop, TOrvPlantEquipmentType TypeOfEqu);

    TOrvCustomBuilding* Building() const { return FBuilding; }
    TOrvCustomPlantEquipments* PlantEquipments() const { return FPlantEquipments; }
    void SetPlantEquipments(TOrvCustomPlantEquipments* Value) { FPlantEquipments = Value; }
    TOrvCustomWaterLoop* WaterLoop() const { return FWaterLoop; }
    // An engine's plant may move a unit to another loop (a dummy chiller).
    void SetWaterLoop(TOrvCustomWaterLoop* Value) { FWaterLoop = Value; }
    TOrvPlantEquipmentType TypeOfEqu() const { return FTypeOfEqu; }
    TOrvEnergyTransfertMode TypeOfETM() const { return FTypeOfETM; }
    // Its number in its list (from 1; 0 for the heat-pump loop's boiler).
    int GetRefNo() const override { return FRefNo; }
    QString Tag1() const { return Ftag1; }
    QString Tag2() const { return FTag2; }
    TOrvCurveFit& Curves() { return FCurves; }
    const TOrvCurveFit& Curves() const { return FCurves; }
    TOrvCustomSource& Source() { return FSource; }
    const TOrvCustomSource& Source() const { return FSource; }

    int Priority() const { return FPriority; }
    void SetPriority(int Value) { FPriority = Value; }
    // The number of units as entered.
    int UnitCount() const { return FQuantity; }
    void SetUnitCount(int Value) { FQuantity = Value; }
    QString XMLID() const { return FXMLID; }
    void SetXMLID(const QString& Value) { FXMLID = Value; }
    bool VariableSpeedDrive() const { return FVariableSpeedDrive; }
    void SetVariableSpeedDrive(bool Value) { FVariableSpeedDrive = Value; }
    bool Autosize() const { return FAutosize; }
    void SetAutosize(bool Value) { FAutosize = Value; }
    bool IsDummy() const { return FIsDummy; }
    void SetIsDummy(bool Value) { FIsDummy = Value; }
    bool IsFree() const { return FIsFree; }
    void SetIsFree(bool Value) { FIsFree = Value; }
    void SetElectricEfficiency(double Value) { FElectricEfficiency = Value; }
    void SetMaxRatio(double Value) { FMaxRatio = Value; }
    void SetOpeRatio(double Value) { FOpeRatio = Value; }

    QString Name() const { return GetName(); }
    QString TagCode() const { return GetTagCode(); }
    double ElectricEfficiency() const { return GetElectricEfficiency(); }
    double MinRatio() const { return GetMinRatio(); }
    double MaxRatio() const { return GetMaxRatio(); }
    double OpeRatio() const { return GetOpeRatio(); }
    QString CurvePrefix() const { return GetCurvePrefix(); }
    TOrvCustomPlant* Plant() const { return GetPlant(); }
    TOrvPlantAssignment* PlantAssignment() const { return GetPlantAssignment(); }
    int IdTag() const { return GetIdTag(); }
    bool IsGeothermal() const { return GetIsGeothermal(); }
    bool IsValid() { return GetIsValid(); }
    double Losses() const { return GetLosses(); }

    // "EQU-", the loop's type tag, "-" and the number.
    QString NameCode() const;
    // The name code of unit NoQ: followed by its letter ("A" for 0) unless
    // the equipment counts one unit.
    QString FindNameCodeQ(int NoQ) const;
    // The name code of the heat pumps standing in for unit NoQ of the first
    // two equipments: the letter when the building's water-to-water heat
    // pumps of the equipment's mode count more than one at its place, then
    // "-HP".
    QString FindNameCodeQHP(int NoQ) const;
    // Units counted: 0 when disabled, else the units entered times the
    // variable-speed units of each.
    int Quantity() const;
    // 0 when disabled; with a variable-speed drive on at most two units,
    // the plant's number of variable-speed units of the mode; else 1.
    int QuantityVSD() const;
    // The nominal power shared among the variable-speed units; 0 when disabled.
    double Size() const;
    double TotalPower() const;
    // 1 / electric efficiency; 1 without efficiency.
    double COP() const;
    // The supply temperature of its loop.
    double Temperature() const;
    // The building sizes its systems and this equipment (or everything),
    // or it sizes its plant.
    bool GoAutoSize() const;
    double SimulatedCapacity(int Mode) const { return GetSimulatedCapacity(Mode); }

    virtual QString GetTagCode() const = 0;
    // Adds its error when it is not valid.
    virtual bool GetIsValid() = 0;
    virtual QString GetName() const;
    virtual double GetLosses() const;
    virtual double GetElectricEfficiency() const { return FElectricEfficiency; }
    virtual double GetMinRatio() const { return 0; }
    virtual double GetMaxRatio() const { return FMaxRatio; }
    virtual double GetOpeRatio() const { return FOpeRatio; }
    virtual QString GetCurvePrefix() const { return QString(); }
    virtual TOrvCustomPlant* GetPlant() const;
    virtual TOrvPlantAssignment* GetPlantAssignment() const;
    // Mode 0 heating, 1 cooling: what the engine sized; a heating
    // equipment has no cooling capacity.
    virtual double GetSimulatedCapacity(int Mode) const;
    virtual int GetIdTag() const { return 0; }
    virtual bool GetIsGeothermal() const { return false; }
    // The keys the plant writes for each equipment it lists.
    virtual void ExecuteKeys() const;
    // Its source, curves, loop, name, units, size and ratios.
    void Execute() override;
    // Its values under its name code, its source's and curves' listings,
    // then a node of its class that the kinds fill and close.
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

protected:
    // The engine of the building's calculation; undefined without one.
    TOrvCalculationType Engine() const;
    // A value of the plant variable file; missing reads 0.
    static double PlantVar(const QString& Name, int Index);
    // Disabled, with a nominal power or autosized.
    bool IsSized() const;
    // Adds error Code naming the equipment by Key and returns false, unless
    // it is sized.
    bool CheckSized(int Code, const QString& Key);
    // The caption of the equipment's type in the interface language.
    QString TypeCaption() const;
    // The loop's flow control under its tag.
    static void ExecuteFlowControl(const TOrvCustomWaterLoop& Loop);

private:
    TOrvCustomPlantEquipments* FPlantEquipments = nullptr;
    int FPriority = 0;
    int FQuantity = 0;
    double FElectricEfficiency = 0;
    double FMaxRatio = 1;
    double FOpeRatio = 1;
    TOrvCurveFit FCurves;
    QString FXMLID;
    TOrvCustomSource FSource;
    bool FVariableSpeedDrive = false;
    int FRefNo;
    TOrvPlantEquipmentType FTypeOfEqu;
    TOrvCustomBuilding* FBuilding;
    bool FAutosize = false;
    TOrvCustomWaterLoop* FWaterLoop;
    QString Ftag1;
    QString FTag2;
    bool FIsDummy = false;
    bool FIsFree = false;
    TOrvEnergyTransfertMode FTypeOfETM;
};
