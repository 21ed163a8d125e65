#pragma once

#include "simulation/model/simulated_hvac_systems.h"

// What the EnergyPlus report files tell of a system, by its tag, in the
// engine's units (W, m³/s); 0 for a system or a value the reports do not
// hold. The building that reads the reports answers it.
class IOrvEplusSystemReports
{
public:
    virtual ~IOrvEplusSystemReports() = default;
    // From the initialization output, then from the equipment summary.
    virtual double EioCoilCapacity(const QString& Tag, TOrvEnergyTransfertMode Mode) const = 0;
    virtual double SummaryCoilCapacity(const QString& Tag, TOrvEnergyTransfertMode Mode) const = 0;
    // The supply fan's maximum flow, or the return fan's.
    virtual double EioFanFlow(const QString& Tag, bool Return) const = 0;
    virtual double SummaryFanFlow(const QString& Tag, bool Return) const = 0;
};

// What an EnergyPlus run tells of one system: its design coil capacities
// in Btu/h and fan flows in CFM, from the initialization output and, where
// that holds 0, from the equipment summary. Without reports every value is 0.
class TOrvEplusSimulatedHvacSystem : public TOrvSimulatedHvacSystem
{
public:
    TOrvEplusSimulatedHvacSystem(int cIdx, TOrvSimulatedHvacSystems* cSystems);

    // The reports of the owning list's building, when it reads them.
    const IOrvEplusSystemReports* Reports() const;

    double GetMaxPeople() const override { return 0; }
    double GetDesignHCcapacity(TOrvEnergyTransfertMode Mode) const override;
    double GetVentilationFlow() const override;
    double GetVentilationReturnFlow() const override;

private:
    double FanFlow(bool Return) const;
};
