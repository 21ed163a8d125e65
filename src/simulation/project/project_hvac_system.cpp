#include "simulation/model/hvac_system.h"
#include "simulation/project/sim_project.h"

namespace
{

TOrvEngineMakers<TOrvHvacSystemFactory>& HvacSystemFactories()
{
    static TOrvEngineMakers<TOrvHvacSystemFactory> factories;
    return factories;
}

}  // namespace

void SetHvacSystemFactory(TOrvCalculationType Type, TOrvHvacSystemFactory Factory)
{
    HvacSystemFactories().Set(Type, Factory);
}

TOrvHvacSystemFactory HvacSystemFactory(TOrvCalculationType Type)
{
    return HvacSystemFactories().Get(Type);
}

std::unique_ptr<TOrvHvacCustomSystem> TOrvProject::NewHvacSystem(TOrvCalculationType Type,
                                                                 TOrvCustomBuilding* Building,
                                                                 TOrvHvacSystemType SubType,
                                                                 TOrvHvacSystemType TypeOfSys) const
{
    const TOrvHvacSystemFactory factory = HvacSystemFactory(Type);
    return factory ? factory(Building, SubType, TypeOfSys) : nullptr;
}
