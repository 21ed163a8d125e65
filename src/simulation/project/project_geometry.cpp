/*
 * Keeps a factory per geometry type and makes a project's geometries with it. A factory has to be
 * set before GetGeometry asks for its type, otherwise the answer is null.
 */
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/sim_project.h"

namespace
{

// Derived from bgtDoe22, which must stay the last value: a type placed after it would be refused
// by the range check of GetGeometry(int).
constexpr int GeometryTypeCount = static_cast<int>(TOrvBuildingGeometryType::bgtDoe22) + 1;

constexpr bool AnyGeometryType(TOrvBuildingGeometryType)
{
    return true;
}

using TGeometryMakers =
    TOrvMakersByType<TOrvBuildingGeometryType, GeometryTypeCount, &AnyGeometryType, TOrvGeometryFactory>;

// Built at the first call, so factories may be set during static initialisation whatever the order
// of the source files.
TGeometryMakers& GeometryFactories()
{
    static TGeometryMakers factories;
    return factories;
}

}  // namespace

void SetGeometryFactory(TOrvBuildingGeometryType Type, TOrvGeometryFactory Factory)
{
    GeometryFactories().Set(Type, Factory);
}

TOrvGeometryFactory GeometryFactory(TOrvBuildingGeometryType Type)
{
    return GeometryFactories().Get(Type);
}

std::unique_ptr<TOrvCustomBuildingGeometry> TOrvProject::GetGeometry(TOrvBuildingGeometryType Type)
{
    const TOrvGeometryFactory factory = GeometryFactory(Type);
    if (factory == nullptr)
        return nullptr;
    std::unique_ptr<TOrvCustomBuildingGeometry> geometry = factory(this);
    geometry->SetTypeOf(Type);
    return geometry;
}

std::unique_ptr<IOrvBuildingGeometry> TOrvProject::GetGeometry(int Kind)
{
    if (Kind < 0 || Kind >= GeometryTypeCount)
        return nullptr;
    return GetGeometry(static_cast<TOrvBuildingGeometryType>(Kind));
}
