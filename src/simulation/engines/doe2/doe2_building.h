#pragma once

#include "simulation/model/custom_building.h"

class TOrvProject;
class TOrvCustomCalculation;

// The building of one DOE-2.1 run, the reference or the proposed building
// of a rule; its spaces are DOE-2 building spaces.
class TOrvDoe2Building : public TOrvCustomBuilding
{
public:
    TOrvDoe2Building(TOrvProject* Project, IOrvRule* Rule, TOrvCustomCalculation* Calculation);

    // The loads input and the section heads are written by the engine's
    // input steps, which this building does not have yet.
    void ExecuteLoads() override {}
    void WriteSectionHead() override {}
    // The building owns no plant yet: no boiler or chiller to find.
    bool HasBoilerXMLID(const QString& XMLID) const override;
    bool HasChillerXMLID(const QString& XMLID) const override;

protected:
    std::unique_ptr<TOrvCustomBuildingSpace> MakeBuildingSpace(TOrvCalculationType Type) override;
};
