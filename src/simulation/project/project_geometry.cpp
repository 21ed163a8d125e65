#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/sim_project.h"

namespace
{

constexpr int GeometryTypeCount = static_cast<int>(TOrvBuildingGeometryType::bgtDoe22) + 1;

std::array<TOrvGeometryFactory, GeometryTypeCount>& GeometryFactories()
{
    static std::array<TOrvGeometryFactory, GeometryTypeCount> factories{};
    return factories;
}

bool IsGeometryType(TOrvBuildingGeometryType Type)
{
    const int index = static_cast<int>(Type);
    return index >= 0 && index < GeometryTypeCount;
}

}  // namespace

void SetGeometryFactory(TOrvBuildingGeometryType Type, TOrvGeometryFactory Factory)
{
    if (IsGeometryType(Type))
        GeometryFactories()[static_cast<std::size_t>(Type)] = Factory;
}

TOrvGeometryFactory GeometryFactory(TOrvBuildingGeometryType Type)
{
    return IsGeometryType(Type) ? GeometryFactories()[static_cast<std::size_t>(Type)] : nullptr;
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
