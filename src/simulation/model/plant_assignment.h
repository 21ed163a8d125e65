#pragma once

#include "framework/model/orv_object.h"
#include "simulation/model/boilers_chillers.h"
#include "simulation/model/sim_enums.h"

#include <memory>

class TOrvCustomBuilding;
class TOrvCustomWaterLoop;
class TStringList;

// What the building's systems draw from outside the central plant: the
// boiler that backs the heat-pump water loop and the settings of the
// building's water loops.
class TOrvPlantAssignment : public TOrvObject
{
public:
    explicit TOrvPlantAssignment(TOrvCustomBuilding* Building);
    ~TOrvPlantAssignment() override;

    TOrvCustomBuilding* Building() const { return FBuilding; }
    TOrvBoilerHPloop& BoilerHP() const { return *FBoilerHP; }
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

    // Defaults of the plant-assignment variable file: the parts it holds
    // read theirs.
    void InitVar();
    // The model builder's list: the loops' drives, resets and supply
    // temperatures, where the heat-pump loop rejects its heat, and the
    // heat-pump loop's boiler.
    void LoadList(const TStringList& List);
    bool GetIsValid();

private:
    void LoadBoilerHP(const TStringList& List);

    TOrvCustomBuilding* FBuilding;
    std::unique_ptr<TOrvBoilerHPloop> FBoilerHP;
};
