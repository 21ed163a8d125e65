#pragma once

#include "framework/model/orv_object.h"
#include "simulation/model/results_faces.h"

#include <array>

class TOrvCustomBuilding;
class TOrvProject;

// Where a building's simulated electric peak of each month falls among the
// peaks that a statistical model gives buildings of the same vocation and
// average load: its percentile, and the model's peaks at the 25th, 50th and
// 75th percentiles as markers. The model's terms come from the building
// variables of the engine library.
class TOrvEstimatedDemand : public TOrvObject, public IOrvEstimatedDemand
{
public:
    static constexpr int MarkerCount = 3;
    static constexpr int MonthCount = 12;

    TOrvEstimatedDemand(TOrvCustomBuilding* Building, const TOrvProject* Project);

    TOrvCustomBuilding* Building() const { return FBuilding; }
    bool HaveResults() const { return FHaveResults; }
    bool GetEnabled() const override { return FHaveResults; }

    // Nothing changes when the vocation has no model or the model lacks
    // coefficient rows.
    void Execute() override;
    // -1 when the search did not settle.
    double GetPercentile(int Month) const override { return FPercentile.at(static_cast<size_t>(Month)); }
    // Marker 0, 1, 2: the model's peak at the 25th, 50th, 75th percentile.
    double GetStatisticalMarker(int Marker, int Month) const override
    {
        return FStatisticalMarker.at(static_cast<size_t>(Marker)).at(static_cast<size_t>(Month));
    }
    // The markers, not the percentiles, go to the run information.
    void SaveResults(TStringList& Lines) const override;
    void LoadResults(const TStringList& Lines) override;
    void Vlist(TOrvvarList& List) override;

private:
    TOrvCustomBuilding* FBuilding;
    const TOrvProject* FProject;
    std::array<double, MonthCount> FPercentile{};
    std::array<std::array<double, MonthCount>, MarkerCount> FStatisticalMarker{};
    bool FHaveResults = false;
};
