// What an HVAC system and its parts read of the engine results once a
// simulated system is linked to it; 0 everywhere before.
#include "simulation/model/hvac_heating_items.h"
#include "simulation/model/hvac_spec.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/hvac_ventilation.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/model/simulated_hvac_systems.h"

#include <cmath>

namespace
{

// Folds two cases into one null: a part with no system, and a system not yet linked to its
// results. Callers then need a single test before returning 0.
const TOrvSimulatedHvacSystem* SimulatedOf(const TOrvHvacCustomSystem* System)
{
    return System ? System->SimulatedSystem() : nullptr;
}

// The results' summary items in thousands of Btu, as kWh.
double SummaryKwh(const TOrvSimulatedHvacSystem& Simulated, int Item, int Month)
{
    return Simulated.GetSsbValue(Item, Month) * 1000 / kBtuhPerW;
}

// A heat pump counts as electric here, so its supply heating enters the space heating correction
// too.
bool IsElectricOrHeatPump(TOrvHeatingSource Source)
{
    return Source == TOrvHeatingSource::hsElectricity || Source == TOrvHeatingSource::hsHeatPump;
}

}  // namespace

double TOrvHvacCustomSystem::GetSimulatedRefgDefrostEnergy(int Month) const
{
    return FSimulatedSystem ? FSimulatedSystem->GetRefgDefrostEnergy(Month) : 0;
}

double TOrvHvacCustomSystem::GetSimulatedRefgTotalEnergy(int Month) const
{
    return FSimulatedSystem ? FSimulatedSystem->GetRefgTotalEnergy(Month) : 0;
}

// TOrvHvacSystemItems::HeatPumpCapacity adds this up, so an unlinked system contributes 0 there.
double TOrvHvacCustomSystem::HeatingCapacity() const
{
    return FSimulatedSystem ? FSimulatedSystem->GetHCcapacity(TOrvEnergyTransfertMode::etmHeating) : 0;
}

// Gives the difference to add to the hourly space heating, in kWh. With 300 for the baseboards,
// 200 for an electric supply and 450 already counted hourly, it returns 50; it is negative when
// the hourly figure is the larger.
double TOrvHvacCustomSystem::GetSpaceHeatCorrection(int Month) const
{
    // The link is tested before the summary items are read, because SummaryKwh takes a reference
    // and cannot receive a null.
    if (!IsPTAC() || !FSimulatedSystem ||
        FHeatingSystem->BaseBoard().Source().TypeOf() != TOrvHeatingSource::hsElectricity)
        return 0;
    // The baseboards' summary item, and the supply heating's when it is
    // electric too, replace what the hourly figures counted.
    double correction = SummaryKwh(*FSimulatedSystem, 3, Month);
    if (IsElectricOrHeatPump(FHeatingSystem->Ventilation().Source().TypeOf()))
        correction += SummaryKwh(*FSimulatedSystem, 2, Month);
    return correction - FSimulatedSystem->GetSshValue(0, Month);
}

double TOrvHvacCustomSpec::SimulatedCoilCapacity() const
{
    const TOrvSimulatedHvacSystem* simulated = SimulatedOf(FHvacSystem);
    // Truncation drops the fraction toward zero, so 1234.9 gives 1234. FTypeOf decides which
    // design capacity is read.
    return simulated ? std::trunc(simulated->GetDesignHCcapacity(FTypeOf)) : 0;
}

double TOrvHvacVentilationSystem::SimulatedFlow() const
{
    const TOrvSimulatedHvacSystem* simulated = SimulatedOf(FHvacSystem);
    return simulated ? simulated->VentilationFlow() : 0;
}

double TOrvCustomHeating::GetMaximumLoad() const
{
    const TOrvSimulatedHvacSystem* simulated = SimulatedOf(HvacSystem());
    // The numeric value of FtypeOf is the index of the summary item, so reordering its enumerators
    // would make this read another item's total.
    return simulated ? simulated->GetSsbTotal(static_cast<int>(FtypeOf)) : 0;
}

// Supply heating reports the design heating capacity rather than a summary total, and keeps its
// fraction, unlike SimulatedCoilCapacity.
double TOrvVentilationHeating::GetMaximumLoad() const
{
    const TOrvSimulatedHvacSystem* simulated = SimulatedOf(HvacSystem());
    return simulated ? simulated->GetDesignHCcapacity(TOrvEnergyTransfertMode::etmHeating) : 0;
}

double TOrvHvacSystems::GetCorrRefgKwh(int Month) const
{
    // The stored correction is only the starting point. The sum is not written back, so repeated
    // calls do not accumulate: 10 stored with systems at -30 and 5 gives -15 each time.
    double total = FCorrRefgKwh.at(static_cast<size_t>(Month));
    for (const TOrvHvacCustomSystem* system : *this)
        total += system->GetRefgEnergy(Month, 3);
    return total;
}

double TOrvHvacSystems::GetCorrSpaceHeat(int Month) const
{
    // Systems for which GetSpaceHeatCorrection does not apply add 0, which leaves the stored
    // correction as it is.
    double total = FCorrSpaceHeat.at(static_cast<size_t>(Month));
    for (const TOrvHvacCustomSystem* system : *this)
        total += system->GetSpaceHeatCorrection(Month);
    return total;
}
