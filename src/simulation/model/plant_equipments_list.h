#pragma once

#include "framework/model/orv_object_list_of.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/sim_enums.h"

// The plant's boiler and chiller lists, walked together wherever the plant
// treats both the same way.
class TOrvPlantEquipmentsList : public TOrvObjectListListOf<TOrvCustomPlantEquipments>
{
public:
    explicit TOrvPlantEquipmentsList(TOrvCustomPlant* Plant);

    TOrvCustomPlant* Plant() const { return FPlant; }

    // Every enabled list writes its load assignment in the calculation's
    // form.
    void ExecuteLA() const;
    // Every list, enabled or not, writes its logic flag and its items' keys.
    void AddLogic() const;
    // Every list is checked, so that each adds its own errors.
    bool IsValid() const;
    // The first list of that energy-transfer mode; none without.
    TOrvCustomPlantEquipments* FindByMode(TOrvEnergyTransfertMode Mode) const;
    // Some enabled item of some list is geothermal.
    bool HaveGeothermy() const;

private:
    TOrvCustomPlant* FPlant;
};
