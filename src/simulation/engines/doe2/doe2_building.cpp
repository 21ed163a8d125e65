/*
 * Gives the DOE-2 building its own kind of space for DOE-2 calculations.
 */
#include "simulation/engines/doe2/doe2_building.h"

#include "simulation/engines/doe2/doe2_building_space.h"
#include "simulation/project/sim_project.h"

TOrvDoe2Building::TOrvDoe2Building(TOrvProject* Project, IOrvRule* Rule, TOrvCustomCalculation* Calculation)
    : TOrvCustomBuilding(Project, Rule, Calculation)
{
}

std::unique_ptr<TOrvCustomBuildingSpace> TOrvDoe2Building::MakeBuildingSpace(TOrvCalculationType Type)
{
    if (Type == TOrvCalculationType::ctDOE2 || Type == TOrvCalculationType::ctDOE22)
        return std::make_unique<TOrvDoe2BuildingSpace>(this);
    // Any other calculation type gets the space the base class makes, so this building is not
    // limited to DOE-2 spaces.
    return TOrvCustomBuilding::MakeBuildingSpace(Type);
}
