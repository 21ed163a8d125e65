/*
 * Makes a building's central plant with the factory set for the calculation type. A type without
 * one falls back to IOrvModelProject::NewPlant, qualified so that the call does not dispatch back
 * to this method.
 */
#include "simulation/model/central_plant.h"
#include "simulation/project/sim_project.h"

namespace
{

TOrvEngineMakers<TOrvPlantFactory>& PlantFactories()
{
    static TOrvEngineMakers<TOrvPlantFactory> factories;
    return factories;
}

}  // namespace

void SetPlantFactory(TOrvCalculationType Type, TOrvPlantFactory Factory)
{
    PlantFactories().Set(Type, Factory);
}

TOrvPlantFactory PlantFactory(TOrvCalculationType Type)
{
    return PlantFactories().Get(Type);
}

std::unique_ptr<TOrvCustomPlant> TOrvProject::NewPlant(TOrvCalculationType Type,
                                                       TOrvCustomBuilding* Building) const
{
    const TOrvPlantFactory factory = PlantFactory(Type);
    return factory ? factory(Building) : IOrvModelProject::NewPlant(Type, Building);
}
