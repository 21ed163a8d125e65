// What the building totals over the simulated systems of its HVAC systems.
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/simulated_hvac_systems.h"

#include <functional>

namespace
{

// The sum of Value over the systems with a simulated system that Counts.
double SumSimulated(const TOrvHvacSystems& Systems,
                    const std::function<bool(const TOrvHvacCustomSystem&)>& Counts,
                    const std::function<double(const TOrvSimulatedHvacSystem&)>& Value)
{
    // A system without a simulated one is passed over before Counts is asked. When nothing
    // matches, the sum is 0.
    double total = 0;
    for (const TOrvHvacCustomSystem* system : Systems)
        if (const TOrvSimulatedHvacSystem* simulated = system->SimulatedSystem();
            simulated && Counts(*system))
            total += Value(*simulated);
    return total;
}

double Flow(const TOrvSimulatedHvacSystem& Simulated)
{
    return Simulated.VentilationFlow();
}

}  // namespace

void TOrvCustomBuilding::ExecuteSimulatedSystems()
{
    FSimulatedHvacSystems->Execute();
}

double TOrvCustomBuilding::GetFlowToAreaRatio() const
{
    // One filter for both sums, so that the flow and the area cover the same systems.
    const auto notBaseBoard = [](const TOrvHvacCustomSystem& System) { return !System.IsBaseBoard(); };
    const double area = SumSimulated(*FHvacSystems, notBaseBoard,
                                     [](const TOrvSimulatedHvacSystem& S) { return S.DeservedArea(); });
    // No area gives 0 and avoids the division. Flows of 300 and 500 over areas of 200 each give
    // 800 / 400 = 2.
    return area > 0 ? SumSimulated(*FHvacSystems, notBaseBoard, Flow) / area : 0;
}

double TOrvCustomBuilding::TotalAirMakeUpFlow() const
{
    // Only the systems for which HasOutsideAirTo holds; TotalAutoSizedFlow leaves these out, so no
    // flow enters both totals.
    return SumSimulated(
        *FHvacSystems, [](const TOrvHvacCustomSystem& System) { return System.HasOutsideAirTo(); }, Flow);
}

double TOrvCustomBuilding::TotalAutoSizedFlow() const
{
    // Both conditions must hold, so this and TotalAirMakeUpFlow together need not cover every
    // system: one that is neither true HVAC nor has outside air is in none.
    return SumSimulated(
        *FHvacSystems,
        [](const TOrvHvacCustomSystem& System) { return System.IsTrueHVAC() && !System.HasOutsideAirTo(); },
        Flow);
}

double TOrvCustomBuilding::SimulatedHPLoad() const
{
    // The heating load alone, even for a unit that also cools.
    return SumSimulated(
        *FHvacSystems, [](const TOrvHvacCustomSystem& System) { return System.IsHP(); },
        [](const TOrvSimulatedHvacSystem& S) { return S.GetUnitLoad(TOrvEnergyTransfertMode::etmHeating); });
}
