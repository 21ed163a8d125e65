/*
 * Runs the plant's equipment lists as one: each walk takes the lists in container order and leaves
 * the work on single items to the lists themselves. Load assignments pass over disabled lists,
 * while logic flags and validity checks cover those too.
 */
#include "simulation/model/plant_equipments_list.h"

#include <algorithm>

TOrvPlantEquipmentsList::TOrvPlantEquipmentsList(TOrvCustomPlant* Plant) : FPlant(Plant) {}

void TOrvPlantEquipmentsList::ExecuteLA() const
{
    for (const TOrvCustomPlantEquipments* list : *this)
        if (list->Enabled())
            list->ExecuteLoadAssignment();
}

void TOrvPlantEquipmentsList::AddLogic() const
{
    for (const TOrvCustomPlantEquipments* list : *this)
        list->ExecuteLogic();
}

bool TOrvPlantEquipmentsList::IsValid() const
{
    bool valid = true;
    // IsValid stands left of && so that it is called even after an earlier list has failed; the
    // other way round, the short circuit would skip it and lose that list's errors.
    for (const TOrvCustomPlantEquipments* list : *this)
        valid = list->IsValid() && valid;
    return valid;
}

TOrvCustomPlantEquipments* TOrvPlantEquipmentsList::FindByMode(TOrvEnergyTransfertMode Mode) const
{
    const auto found = std::find_if(
        begin(), end(), [Mode](const TOrvCustomPlantEquipments* list) { return list->TypeOfETM() == Mode; });
    return found == end() ? nullptr : *found;
}

bool TOrvPlantEquipmentsList::HaveGeothermy() const
{
    return std::any_of(begin(), end(), [](const TOrvCustomPlantEquipments* list) {
        return std::any_of(list->begin(), list->end(), [](const TOrvPlantEquipment* item) {
            return item->Enabled() && item->IsGeothermal();
        });
    });
}
