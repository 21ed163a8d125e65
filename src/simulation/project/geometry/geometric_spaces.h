#pragma once

#include "framework/model/orv_object_list_of.h"
#include "simulation/project/geometry/absolute_bounds.h"
#include "simulation/project/geometry/geometric_space.h"

#include <QString>

// The spaces of every level of a building geometry, with their total area,
// volume and bounds.
class TOrvGeometricSpaces : public TOrvObjectListOf<TOrvGeometricSpace>, public TOrvAbsoluteBounds
{
public:
    explicit TOrvGeometricSpaces(TOrvCustomBuildingGeometry* cGeometry);

    TOrvCustomBuildingGeometry* Geometry() const { return FGeometry; }
    double Area() const { return Farea; }
    double Volume() const { return FVolume; }

    // Appends a new space and gives it its 1-based RefNo.
    TOrvGeometricSpace* AddNew();

    // The first space of that name or alternative name, without regard to case.
    TOrvGeometricSpace* FindSpaceFromName(const QString& Name) const;
    TOrvGeometricSpace* FindSpaceFromAltNAme(const QString& AltName) const;
    // The first space of that section on level |Level|.
    TOrvGeometricSpace* FindSpaceFromNos(int Level, int Section) const;
    // The space of a polygon number on a level: the occupied sections count
    // from 1, the plenum sections from the level's first plenum section.
    TOrvGeometricSpace* FindSpaceFromNos(int Level, bool Plenum, int PolygonNo) const;
    // The first space of that level whose polygon holds the plan point.
    TOrvGeometricSpace* FindSpaceFromXY(int Level, double x, double y) const;

    // Sums every space, then the totals and bounds.
    void ExecuteSum();

    void Vlist(TOrvvarList& sl) override;

private:
    TOrvCustomBuildingGeometry* FGeometry = nullptr;
    double FVolume = 0.0;
    double Farea = 0.0;
};
