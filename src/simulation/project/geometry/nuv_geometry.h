#pragma once

#include "simulation/project/geometry/box_source.h"
#include "simulation/project/geometry/building_geometry.h"

// The geometry of a building described without geometry: every thermal
// space of a building space gets a box of its own whose floor is the
// thermal space's area, so that the engine gets zones with real surfaces.
// The boxes of one building space stand in a column along y, 5 m apart,
// and each building space's column 5 m to the right of the one before.
class TOrvNuvBuildingGeometry : public TOrvCustomBuildingGeometry
{
public:
    explicit TOrvNuvBuildingGeometry(TOrvProject* cProject = nullptr);

    IOrvBoxSource* BuildingSpace() const { return FBuildingSpace; }
    void SetBuildingSpace(IOrvBoxSource* Value) { FBuildingSpace = Value; }
    const rTOrvxyzValues& Origin() const { return FOrigin; }

    // The boxes of the building space, then the sums of every space; the
    // boxes of the building spaces before stay.
    void Execute() override;
    // The first coefficients of the point times the box side (Length1).
    rTOrvxyzValues EvalPoint(const rTOrvPointCoefficients& Coefficients) const override;
    void ExecuteGeom() override;
    // The building space's area in m²; 0 without one.
    double GetArea() const override;
    // One section, no plenum, on every storey.
    void Execute0() override;

private:
    void AddBox(TOrvGeometricLevel& Storey, const TOrvCustomThermalSpace& Thermal, double WallHeight,
                double UnderGroundHeight);
    void AddWalls(TOrvGeometricSpace& Space, const TOrvCustomThermalSpace& Thermal, double WallHeight,
                  double UnderGroundHeight);
    void ExtendStorey(TOrvGeometricLevel& Storey, double Right, double Top);

    IOrvBoxSource* FBuildingSpace = nullptr;
    rTOrvxyzValues FOrigin;
};
