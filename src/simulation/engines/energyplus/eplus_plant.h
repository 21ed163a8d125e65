#pragma once

#include "simulation/model/central_plant.h"

class TOrvEplusExpandFile;

// The central plant of an EnergyPlus run. In the first stage it prepares
// the dummy chiller a building without chilled water needs, and the tower a
// ground-source plant needs; in the second it edits the expanded plant: the
// heat-pump water loop joined to the hot-water and chilled-water plant, the
// ground-source boilers and chillers replaced by heat pumps. An
// object an edit needs that is missing is passed over.
class TOrvEplusPlant : public TOrvCustomPlant
{
public:
    using TOrvCustomPlant::TOrvCustomPlant;

    // Kind 1 (cooling tower): some enabled chiller rejects to a tower or to
    // the ground; any other kind: some enabled chiller has no condensation.
    bool GetNeedHeatRejection(TOrvHeatRejectionType Kind) const override;
    // The chilled-dummy loop is in use and the chilled-water loop is not.
    bool GetNeedDummyChiller() const override;
    // The pump flow the run's reports give a loop kind, in m³/s; 0 without
    // them.
    double GetSimulatedLoopPumpRatedFlowRate(TOrvWaterLoopType LoopType) const override;
    // The base's heads, then the dummy chiller and the ground-source tower.
    void Execute0() override;
    // The mixed-loop edits, then, unless the building sizes, the
    // ground-source equipment edits.
    void ExecuteExpanded(TOrvEplusExpandFile& File);

private:
    void PrepareDummyChiller();
    void PrepareGroundSourceTower();
    void ExecuteMixedLoopExpanded(TOrvEplusExpandFile& File) const;
};

// What the EnergyPlus reports tell of the plant; the building that reads
// them answers it.
class IOrvEplusPlantReports
{
public:
    virtual ~IOrvEplusPlantReports() = default;
    // The rated pump flow of a loop kind, in m³/s; 0 when unknown.
    virtual double PumpRatedFlowRate(TOrvWaterLoopType LoopType) const = 0;
};
