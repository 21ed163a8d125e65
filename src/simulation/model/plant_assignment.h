#pragma once

#include "framework/model/orv_object.h"
#include "simulation/model/boilers_chillers.h"
#include "simulation/model/domestic_hot_water.h"
#include "simulation/model/exterior_lighting.h"
#include "simulation/model/sim_enums.h"

#include <memory>

class TOrvCoolingTower;
class TOrvCustomBuilding;
class TOrvGeothermalExchange;
class TOrvHeatRejections;
class TOrvCustomWaterLoop;
class TStringList;

// What the building draws from outside the central plant: domestic hot
// water, exterior lighting, the boiler that backs the heat-pump water loop
// and the settings of the building's water loops.
class TOrvPlantAssignment : public TOrvObject
{
public:
    explicit TOrvPlantAssignment(TOrvCustomBuilding* Building);
    ~TOrvPlantAssignment() override;

    TOrvCustomBuilding* Building() const { return FBuilding; }
    TOrvCustomDomesticHotWater& DomesticHotWater() const { return *FDomesticHotWater; }
    // An engine's building puts its own domestic hot water in place.
    void SetDomesticHotWater(std::unique_ptr<TOrvCustomDomesticHotWater> Value)
    {
        FDomesticHotWater = std::move(Value);
    }
    TOrvExteriorLighting& ExteriorLighting() const { return *FExteriorLighting; }
    TOrvBoilerHPloop& BoilerHP() const { return *FBoilerHP; }
    // The heat-pump loop's cooling tower and geothermal exchange.
    TOrvHeatRejections& HeatRejections() const { return *FHeatRejections; }
    TOrvCoolingTower* CoolingTower() const;
    TOrvGeothermalExchange* GeoThermalExchange() const;
    TOrvCustomWaterLoop* HotWaterLoop() const;
    TOrvCustomWaterLoop* HotLtWaterLoop() const;
    TOrvCustomWaterLoop* ChilledWaterLoop() const;
    TOrvCustomWaterLoop* HpWaterLoop() const;

    // The heat-pump loop runs and rejects its heat there.
    bool NeedHeatRejection(TOrvHeatRejectionType Kind) const;
    bool NeedCoolingTower() const { return NeedHeatRejection(TOrvHeatRejectionType::hwltCoolingTower); }
    bool NeedGeoThermalExchange() const { return NeedHeatRejection(TOrvHeatRejectionType::hwltGeothermic); }
    // The heat-pump loop's boiler runs and is autosized.
    bool NeedAutoSizing() const;

    // Defaults of the plant-assignment variable file: the domestic hot
    // water's.
    void InitVar();
    // The model builder's list: the domestic hot water, the loops' drives,
    // resets and supply temperatures, where the heat-pump loop rejects its
    // heat, the heat-pump loop's boiler and the exterior lighting.
    void LoadList(const TStringList& List);
    // The heat-pump loop the building needs is valid (error 100009), the
    // heat rejection it needs runs (100102 the tower, 100105 the exchange),
    // and its boiler and the domestic hot water in use are valid.
    bool GetIsValid();
    // The logic keys of the loops, the heat rejections and what it holds.
    void AddLogic() const;
    // The systems' tags, the plant's autosizing, the logic, the hot water
    // and exterior lighting that run, the loops, the heat rejections, then
    // section "Plant_Assignment".
    void Execute() override;
    // Its needs, then the hot water, the exterior lighting and the loop's boiler.
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

private:
    void LoadBoilerHP(const TStringList& List);

    std::unique_ptr<TOrvCustomDomesticHotWater> FDomesticHotWater;
    std::unique_ptr<TOrvExteriorLighting> FExteriorLighting;
    TOrvCustomBuilding* FBuilding;
    std::unique_ptr<TOrvBoilerHPloop> FBoilerHP;
    std::unique_ptr<TOrvHeatRejections> FHeatRejections;
};
