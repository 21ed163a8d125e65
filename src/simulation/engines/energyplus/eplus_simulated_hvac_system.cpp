/*
 * Answers a system's design capacities and fan flows from the report values that its building
 * supplies. Both lookups ask the initialization output first, take 0 as no answer, fall back on
 * the equipment summary and convert the result from SI units.
 */
#include "simulation/engines/energyplus/eplus_simulated_hvac_system.h"

#include "simulation/model/custom_building.h"

namespace
{

constexpr double WattToBtuh = 3.41214163312794;
constexpr double CfmToM3s = 0.0004719474432000532;

}  // namespace

TOrvEplusSimulatedHvacSystem::TOrvEplusSimulatedHvacSystem(int cIdx, TOrvSimulatedHvacSystems* cSystems)
    : TOrvSimulatedHvacSystem(cIdx, cSystems)
{
}

const IOrvEplusSystemReports* TOrvEplusSimulatedHvacSystem::Reports() const
{
    // The cast gives null when the building does not implement the interface, and the callers then
    // return 0.
    return dynamic_cast<const IOrvEplusSystemReports*>(Building());
}

double TOrvEplusSimulatedHvacSystem::GetDesignHCcapacity(TOrvEnergyTransfertMode Mode) const
{
    const IOrvEplusSystemReports* reports = Reports();
    if (reports == nullptr)
        return 0;
    const double fromEio = reports->EioCoilCapacity(Tag(), Mode);
    // 10000 W become about 34121 Btu/h.
    return (fromEio != 0 ? fromEio : reports->SummaryCoilCapacity(Tag(), Mode)) * WattToBtuh;
}

double TOrvEplusSimulatedHvacSystem::FanFlow(bool Return) const
{
    const IOrvEplusSystemReports* reports = Reports();
    if (reports == nullptr)
        return 0;
    const double fromEio = reports->EioFanFlow(Tag(), Return);
    // The constant is the m³/s in one CFM, so dividing gives CFM: 0.4719 m³/s is about 1000.
    return (fromEio != 0 ? fromEio : reports->SummaryFanFlow(Tag(), Return)) / CfmToM3s;
}

double TOrvEplusSimulatedHvacSystem::GetVentilationFlow() const
{
    return FanFlow(false);
}

double TOrvEplusSimulatedHvacSystem::GetVentilationReturnFlow() const
{
    return FanFlow(true);
}
