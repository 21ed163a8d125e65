#include "simulation/model/water_loops.h"
#include "simulation/project/rules/rule_variants.h"

namespace
{

using enum TOrvProjectBuildingType;

void SetVariableSpeed(TOrvCustomWaterLoop* Loop, bool Value)
{
    if (Loop)
        Loop->SetVariableSpeedDrive(Value);
}

void SetTempReset(TOrvCustomWaterLoop* Loop, bool Value)
{
    if (Loop)
        Loop->SetTempReset(Value);
}

// The reference's hot-water and chilled-water loops keep their supply
// temperatures.
void ClearTempResets(const TOrvCustomBuilding& Building)
{
    SetTempReset(Building.HotWaterLoop(), false);
    SetTempReset(Building.ChilledWaterLoop(), false);
}

}  // namespace

void TOrvCustomRule::SetPlantAssignmentRules()
{
    if (GetMode() != pNCref)
        return;
    SetVariableSpeed(FBuilding->HotWaterLoop(), false);
    SetVariableSpeed(FBuilding->ChilledWaterLoop(), false);
    SetVariableSpeed(FBuilding->HpWaterLoop(), false);
}

void TOrvGistol2Rule::SetPlantAssignmentRules()
{
    TOrvGistolRule::SetPlantAssignmentRules();
    if (GetMode() == pNCref)
        ClearTempResets(*Building());
}

void TOrvOrvRule::SetPlantAssignmentRules()
{
    TOrvGistolRule::SetPlantAssignmentRules();
    if (GetMode() == pNCref)
        ClearTempResets(*Building());
}

void TOrvOrv2Rule::SetPlantAssignmentRules()
{
    TOrvOrvRule::SetPlantAssignmentRules();
    const TOrvCustomBuilding* other = OtherBuilding();
    if (GetMode() != pNCref || !other)
        return;
    // The reference resets its supply temperature unless the proposed
    // loop pumps at variable speed.
    const auto reset = [](TOrvCustomWaterLoop* Loop, const TOrvCustomWaterLoop* Proposed) {
        SetTempReset(Loop, !(Proposed && Proposed->VariableSpeedDrive()));
    };
    reset(Building()->HotWaterLoop(), other->HotWaterLoop());
    reset(Building()->ChilledWaterLoop(), other->ChilledWaterLoop());
}
