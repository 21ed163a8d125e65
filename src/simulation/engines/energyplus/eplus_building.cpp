#include "simulation/engines/energyplus/eplus_building.h"

#include "simulation/engines/energyplus/eplus_building_space.h"
#include "simulation/project/sim_project.h"

TOrvEplusBuilding::TOrvEplusBuilding(TOrvProject* Project, IOrvRule* Rule, TOrvCustomCalculation* Calculation)
    : TOrvCustomBuilding(Project, Rule, Calculation)
{
}

std::unique_ptr<TOrvCustomBuildingSpace> TOrvEplusBuilding::MakeBuildingSpace(TOrvCalculationType Type)
{
    if (Type == TOrvCalculationType::ctEPlus)
        return std::make_unique<TOrvEplusBuildingSpace>(this);
    return TOrvCustomBuilding::MakeBuildingSpace(Type);
}
