/*
 * Keeps one thermal space maker per engine type and lets the project build a space through it,
 * giving null when none was set for the type.
 */
#include "simulation/model/thermal_space.h"
#include "simulation/project/sim_project.h"

namespace
{

TOrvEngineMakers<TOrvThermalSpaceFactory>& ThermalSpaceFactories()
{
    // Built on first use, so makers can be installed during static initialisation.
    static TOrvEngineMakers<TOrvThermalSpaceFactory> factories;
    return factories;
}

}  // namespace

void SetThermalSpaceFactory(TOrvCalculationType Type, TOrvThermalSpaceFactory Factory)
{
    ThermalSpaceFactories().Set(Type, Factory);
}

TOrvThermalSpaceFactory ThermalSpaceFactory(TOrvCalculationType Type)
{
    return ThermalSpaceFactories().Get(Type);
}

std::unique_ptr<TOrvCustomThermalSpace> TOrvProject::GetThermalSpace(TOrvCalculationType Type) const
{
    const TOrvThermalSpaceFactory factory = ThermalSpaceFactory(Type);
    return factory ? factory() : nullptr;
}
