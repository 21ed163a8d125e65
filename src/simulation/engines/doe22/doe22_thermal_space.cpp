#include "simulation/engines/doe22/doe22_thermal_space.h"

#include "simulation/model/geometry_face.h"

QString TOrvDoe22ThermalSpace::GetTag2() const
{
    const IOrvGeometricSpace* space = GeometricSpace();
    return space != nullptr ? space->GetSuffix() : TOrvDoe2ThermalSpace::GetTag2();
}
