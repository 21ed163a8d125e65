#pragma once

#include "simulation/engines/doe2/doe2_thermal_space.h"

class TOrvCustomBuildingGeometry;
class TOrvDoe22Building;

// A thermal space of a DOE-2.2 run: named by its place in the geometry,
// with its floor polygon and its indoor surfaces.
class TOrvDoe22ThermalSpace : public TOrvDoe2ThermalSpace
{
public:
    // The geometric space's suffix when it has one, else the base's.
    QString GetTag2() const override;
    // With a geometry: the floor command of its level before the level's
    // first space, then its own polygon and place, in feet.
    void WriteFloorKeys() override;
    // With a geometry: the geometric space's indoor surfaces in list order;
    // in a generated geometry each one only from the side that owns it
    // (doe22_interior_surfaces.cpp).
    void WriteInteriorSurfaces() override;

protected:
    // The building's AddPolygon.
    TOrvPolygonSink PolygonSink() const override;

private:
    TOrvDoe22Building* Doe22Building() const;
    // The building's geometry when it is defined, else none.
    const TOrvCustomBuildingGeometry* DefinedGeometry() const;
};
