#pragma once

#include "simulation/model/custom_building.h"

class TOrvProject;
class TOrvCustomCalculation;

// The building of one EnergyPlus run, the reference or the proposed
// building of a rule; its spaces are EnergyPlus building spaces.
class TOrvEplusBuilding : public TOrvCustomBuilding
{
public:
    TOrvEplusBuilding(TOrvProject* Project, IOrvRule* Rule, TOrvCustomCalculation* Calculation);

    // The loads input and the section heads are written by the engine's
    // input steps, which this building does not have yet.
    void ExecuteLoads() override {}
    void WriteSectionHead() override {}

protected:
    std::unique_ptr<TOrvCustomBuildingSpace> MakeBuildingSpace(TOrvCalculationType Type) override;
};
