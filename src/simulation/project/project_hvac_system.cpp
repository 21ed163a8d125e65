/*
 * Keeps two separate tables of factories by calculation type, one for simulated HVAC systems and
 * one for the HVAC systems made for a building, and lets the project create either kind. The Set
 * functions fill a table and the New methods read it at each call, so setting a factory for one
 * kind does nothing for the other. A type without a factory gives null, which callers must expect.
 */
#include "simulation/model/hvac_system.h"
#include "simulation/model/simulated_hvac_systems.h"
#include "simulation/project/sim_project.h"

namespace
{

// The table is built at the first call, so a factory set while other statics are still being
// initialised finds it ready.
TOrvEngineMakers<TOrvHvacSystemFactory>& HvacSystemFactories()
{
    static TOrvEngineMakers<TOrvHvacSystemFactory> factories;
    return factories;
}

TOrvEngineMakers<TOrvSimulatedHvacSystemFactory>& SimulatedHvacSystemFactories()
{
    static TOrvEngineMakers<TOrvSimulatedHvacSystemFactory> factories;
    return factories;
}

}  // namespace

void SetSimulatedHvacSystemFactory(TOrvCalculationType Type, TOrvSimulatedHvacSystemFactory Factory)
{
    SimulatedHvacSystemFactories().Set(Type, Factory);
}

TOrvSimulatedHvacSystemFactory SimulatedHvacSystemFactory(TOrvCalculationType Type)
{
    return SimulatedHvacSystemFactories().Get(Type);
}

std::unique_ptr<TOrvSimulatedHvacSystem>
TOrvProject::NewSimulatedHvacSystem(TOrvCalculationType Type, int Idx,
                                    TOrvSimulatedHvacSystems* Systems) const
{
    const TOrvSimulatedHvacSystemFactory factory = SimulatedHvacSystemFactory(Type);
    return factory ? factory(Idx, Systems) : nullptr;
}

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
