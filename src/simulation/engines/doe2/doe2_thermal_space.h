#pragma once

#include "simulation/model/thermal_space.h"
#include "simulation/project/geometry/building_surface.h"

class TOrvHvacCustomSystem;

// A thermal space of a DOE-2 or DOE-2.2 run: its LOADS input and the
// values it reads from the building's listings.
class TOrvDoe2ThermalSpace : public TOrvCustomThermalSpace
{
public:
    // The building space's window-to-wall ratio of that side times the
    // space's outside wall area there.
    double GetOutsideWindowsArea(TOrvOrientation o) const override;
    // The absolute LOADS peak of the mode in Btu/h; 0 without the report.
    double GetSimulatedPeakLoad(int Mode) const override;
    // "BDE_MORTE" of the load variables: element 1 with electronic
    // thermostats, else 0.
    double GetThrottlingRange() const override;
    // The base's keys, "LOAD.Z" + the space type, then the floor or
    // underground part, the walls and windows, and the roof.
    void ExecuteLoad() override;
    // The base's keys, the process source's fuel and electric meters, then
    // the section "Z" + the system's section name.
    void ExecuteSystem() override;
    // The DOE-2.2 space writes its floor polygon and indoor surfaces there.
    virtual void WriteFloorKeys() {}
    virtual void WriteInteriorSurfaces() {}

protected:
    // Where the horizontal surfaces of a DOE-2.2 file geometry send their
    // polygons; DOE-2.1 takes none.
    virtual TOrvPolygonSink PolygonSink() const { return {}; }

private:
    void ExecuteGround();
    void ExecuteWalls();
    void ExecuteRoof();
    // A wall (Kind 1) or its window (Kind 2) of a side without geometry,
    // scaled by Factor.
    void ExecuteSurface(int Kind, TOrvOrientation o, double Factor);
};

// The one thermal space of a make-up air unit's dummy building space.
class TOrvDummyDoe2Space : public TOrvDoe2ThermalSpace
{
public:
    explicit TOrvDummyDoe2Space(TOrvHvacCustomSystem* System) : FSystem(System) {}

    // "Zone Air-MakeUp #" + the system's number.
    QString GetName() const override;
    QString GetTag2() const override;
    QString GetTagLoads() const override;
    QString GetTagSystems() const override;
    QString GetSuf() const override { return QStringLiteral("-AM"); }
    IOrvGeometricSpace* GetGeometricSpace() const override { return nullptr; }

private:
    TOrvHvacCustomSystem* FSystem;
};
