#pragma once

#include "framework/base/sim_types.h"
#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "simulation/model/boilers_chillers.h"
#include "simulation/model/sim_enums.h"

#include <memory>
#include <vector>

class TOrvCoolingTower;
class TOrvCustomBuilding;
class TOrvCustomPlant;
class TOrvGeothermalExchange;
class TOrvHeatRejections;
class TOrvPlantEquipmentsList;
class TStringList;

// The boilers or the chillers of the plant. An item counts when it is
// enabled; the list is enabled when one of its items is.
class TOrvCustomPlantEquipments : public TOrvObjectListOf<TOrvPlantEquipment>
{
public:
    TOrvCustomPlantEquipments(TOrvPlantEquipmentType TypeOf, const QString& LogicTag, TOrvCustomPlant* Plant);

    TOrvPlantEquipmentType TypeOf() const { return FTypeOf; }
    TOrvEnergyTransfertMode TypeOfETM() const { return FTypeOfETM; }
    TOrvCustomPlant* Plant() const { return FPlant; }
    TOrvStartStopPumpControlType WaterPumpControl() const { return FWaterPumpControl; }
    void SetWaterPumpControl(TOrvStartStopPumpControlType Value) { FWaterPumpControl = Value; }
    // °F.
    double AirCondenserTemp() const { return FAirCondenserTemp; }
    void SetAirCondenserTemp(double Value) { FAirCondenserTemp = Value; }
    double ThrottlingRange() const { return FThrottlingRange; }
    void SetThrottlingRange(double Value) { FThrottlingRange = Value; }
    double SizingRatio() const { return FSizingRatio; }
    void SetSizingRatio(double Value) { FSizingRatio = Value; }
    double AutoSizedCapacity() const { return FAutoSizedCapacity; }
    void SetAutoSizedCapacity(double Value) { FAutoSizedCapacity = Value; }

    // The units' total power, the enabled items, their counted and
    // variable-speed units.
    double TotalSizing() const;
    int TotalCount() const;
    int TotalQuantity() const;
    int TotalQuantityVSD() const;
    // The supply temperature of the first item's loop; 0 without items.
    double MeanTemperature() const;
    // Some item, enabled or not, is autosized.
    bool AutoSize() const;
    // Every enabled item is valid (each adds its own error).
    bool IsValid() const;
    // Some enabled item sits on a loop of that type.
    bool UsesLoop(TOrvWaterLoopType LoopType) const;
    // The last item of that document identifier (case ignored); none without.
    TOrvPlantEquipment* ItemByXMLID(const QString& XMLID) const;

    // The list's logic key, then each item's keys.
    void ExecuteLogic() const;
    // The list's pump control, temperatures and throttling range, then each
    // enabled item's input.
    void Execute() override;
    // The order in which the engine calls the items, in the calculation's
    // form.
    void ExecuteLoadAssignment() const;
    // The items, then the list's totals under "*Total*".
    void Vlist(TOrvvarList& sl) override;

private:
    void ExecuteLoadAssignmentDoe2() const;
    void ExecuteLoadAssignmentEplus() const;
    void ExecuteLoadAssignmentDoe22() const;
    // One pass of the DOE-2.2 form: the items of one loop not yet written;
    // false when it writes none.
    bool ExecuteLoadAssignmentPass(std::vector<bool>& Written) const;
    TOrvCalculationType Engine() const;
    QString ModeCode() const;
    QString ModeName() const;

    TOrvPlantEquipmentType FTypeOf;
    TOrvStartStopPumpControlType FWaterPumpControl = TOrvStartStopPumpControlType::sspcUndefined;
    TOrvCustomPlant* FPlant;
    double FAirCondenserTemp = 0;
    double FThrottlingRange = 0;
    double FSizingRatio = 1.0;
    TOrvEnergyTransfertMode FTypeOfETM;
    double FAutoSizedCapacity = 0;
};

class TOrvBoilers : public TOrvCustomPlantEquipments
{
public:
    TOrvBoilers(const QString& LogicSuffix, TOrvCustomPlant* Plant);
    TOrvBoiler* Boiler(int Index) const { return static_cast<TOrvBoiler*>(GetItem(Index)); }
};

class TOrvChillers : public TOrvCustomPlantEquipments
{
public:
    explicit TOrvChillers(TOrvCustomPlant* Plant);
    TOrvChiller* Chiller(int Index) const { return static_cast<TOrvChiller*>(GetItem(Index)); }
};

// The central plant of a building: boilers 1 and 2 on the hot-water loop
// (steam for the even ones), 3 and 4 on the low-temperature hot-water
// loop, chillers 1 to 5 on the chilled-water loop. The engine plants derive
// from it.
class TOrvCustomPlant : public TOrvObject
{
public:
    static constexpr int BoilerCount = 4;
    static constexpr int ChillerCount = 5;
    // Units letters run from "A" to "Z".
    static constexpr int MaxUnits = 26;

    explicit TOrvCustomPlant(TOrvCustomBuilding* Building);
    ~TOrvCustomPlant() override;

    TOrvCustomBuilding* Building() const { return FBuilding; }
    // The boilers' list, then the chillers'.
    TOrvPlantEquipmentsList& Equipments() const { return *FEquipments; }
    TOrvBoilers& Boilers() const { return *FBoilers; }
    TOrvChillers& Chillers() const { return *FChillers; }
    // The chillers' cooling tower on the cooled-water loop and geothermal
    // exchange on the geothermal one.
    TOrvHeatRejections& HeatRejections() const { return *FHeatRejections; }
    TOrvCoolingTower* CoolingTower() const;
    TOrvGeothermalExchange* GeoThermalExchange() const;
    // The pump flow the results give a loop of that type; 0 here.
    virtual double GetSimulatedLoopPumpRatedFlowRate(TOrvWaterLoopType LoopType) const
    {
        Q_UNUSED(LoopType);
        return 0;
    }
    bool NeedHeatRejection(TOrvHeatRejectionType Kind) const { return GetNeedHeatRejection(Kind); }
    bool NeedCoolingTower() const { return GetNeedCoolingTower(); }
    bool NeedGeoThermalExchange() const { return NeedHeatRejection(TOrvHeatRejectionType::hwltGeothermic); }
    bool NeedDummyChiller() const { return GetNeedDummyChiller(); }
    bool NeedFreeChiller() const { return GetNeedFreeChiller(); }
    // Some enabled boiler or chiller is autosized.
    bool NeedAutoSizing() const;
    // The building sizes its plant; for a new-construction reference only
    // when it does not size its systems too.
    bool IsAutoSize() const;
    int NbOfEquipmentsVSD(TOrvEnergyTransfertMode Mode) const { return GetNbOfEquipmentsVSD(Mode); }
    // The simulated capacity of the electric (0) and fuel (1) heating, or
    // both (2), and each one's share of both.
    double SimulatedBoilersCapacity(TOrvElectricalOrFuel Kind) const;
    double SimulatedBoilersCapacityRatio(TOrvElectricalOrFuel Kind) const;

    // Defaults of the plant variable file.
    virtual void InitVar();
    // The model builder's list: the boilers', the chillers' and the heat
    // rejections' settings. A cooling tower serving both the heat-pump loop
    // and the chillers stops the run and the reading.
    virtual void LoadList(const TStringList& List);
    // Boilers and chillers on loops the building does not need are switched
    // off with a warning; a needed loop without equipment is an error, and
    // so is a needed tower (100000) or exchange (100104) that does not run.
    virtual bool GetIsValid();
    // The heating value and meter of each energy, then section "PLANT.0".
    virtual void Execute0();
    // The lists' and the heat rejections' logic and input, section "PLANT",
    // the lists' load assignments and section "LOAD-MANAGEMENT".
    void Execute() override;
    // Its needs and capacities, then its two lists.
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

    virtual bool GetNeedFreeChiller() const { return false; }
    // Kind 1 the cooling tower, 2 the geothermal exchange, any other the
    // air condenser: some enabled chiller rejects its heat there.
    virtual bool GetNeedHeatRejection(TOrvHeatRejectionType Kind) const;
    virtual bool GetNeedDummyChiller() const;
    virtual bool GetNeedCoolingTower() const
    {
        return NeedHeatRejection(TOrvHeatRejectionType::hwltCoolingTower);
    }
    virtual int GetNbOfEquipmentsVSD(TOrvEnergyTransfertMode Mode) const;

private:
    void MakeEquipments();
    void LoadBoiler(TOrvBoiler& Boiler, const TStringList& List) const;
    void LoadChiller(TOrvChiller& Chiller, const TStringList& List) const;
    // The boilers on a heating loop the building does not need leave with
    // warning 200000; a needed one without boiler is error 100043.
    bool CheckHeatingLoop(TOrvWaterLoopType LoopType);
    bool CheckChilledLoop();
    // Switches off the enabled items on that loop, each with its warning.
    void SwitchOffOnLoop(TOrvCustomPlantEquipments& List, TOrvWaterLoopType LoopType, int Code,
                         const QString& NameKey);

    TOrvCustomBuilding* FBuilding;
    // Holds the two lists below, which live as long as the plant.
    std::unique_ptr<TOrvPlantEquipmentsList> FEquipments;
    TOrvBoilers* FBoilers;
    TOrvChillers* FChillers;
    std::unique_ptr<TOrvHeatRejections> FHeatRejections;
};
