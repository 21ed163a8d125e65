// The main heating source of a building space, as the rule of its building
// decides it.
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/sim_project.h"

TOrvMnecbHeatingSource TOrvProject::GetMainSource(const TOrvCustomBuilding* Building, const QString& XMLID)
{
    return GetMainSource(Building ? Building->BuildingSpaces().ItemByXMLID(XMLID) : nullptr);
}

TOrvMnecbHeatingSource TOrvProject::GetMainSource(TOrvCustomBuildingSpace* BuildingSpace)
{
    TOrvCustomBuilding* building = BuildingSpace ? BuildingSpace->Building() : nullptr;
    auto* rule = building ? dynamic_cast<TOrvCustomRule*>(building->Rule()) : nullptr;
    return rule ? rule->GetMainSourceRules(BuildingSpace) : TOrvMnecbHeatingSource::chsOther;
}
