#pragma once

#include "simulation/model/simulated_hvac_systems.h"

class TOrvDoe2Building;
class TOrvDoe2Extractor;

// What the systems reports of a DOE-2 listing tell of one system, found in
// them by its tag; every value is 0, or empty, without its report.
class TOrvDoe2SimulatedHvacSystem : public TOrvSimulatedHvacSystem
{
public:
    TOrvDoe2SimulatedHvacSystem(int cIdx, TOrvSimulatedHvacSystems* cSystems);

    // The absolute summary value of items 2 to 4, else 0.
    double GetSsbValue(int Item, int Month) const override;
    double GetSshValue(int Item, int Month) const override;
    // The design parameters report's variables 0, 8, 9, 1, 2, 5 and 6.
    double GetDeservedArea() const override;
    // The defrost energy of the refrigeration summary; a system titled by
    // its first space there is found by that space's systems tag.
    double GetRefgDefrostEnergy(int Month) const override;
    double GetRefgTotalEnergy(int Month) const override;
    double GetExhaustAirFlow() const override;
    double GetFanValue() const override;
    double GetMaxPeople() const override;
    double GetOutsideAirRatio() const override;
    QString GetTypeOf() const override;
    // The sum of the part-load unit loads of the system's thermal spaces.
    double GetUnitLoad(TOrvEnergyTransfertMode Mode) const override;
    // In Btu/h: the capacity (variable 11 - mode) and the design capacity
    // (variable 4 - mode).
    double GetHCcapacity(TOrvEnergyTransfertMode Mode) const override;
    double GetDesignHCcapacity(TOrvEnergyTransfertMode Mode) const override;
    double GetVentilationFlow() const override;
    double GetVentilationReturnFlow() const override;

private:
    template <class T> const T* Report(int Bit) const;
    double Variable(int Index) const;

    const TOrvDoe2Building* FDoe2Building;
};
