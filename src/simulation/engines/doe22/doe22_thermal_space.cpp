/*
 * Turns a geometric space into the DOE-2.2 values for its floor and for its own placement. Each
 * call looks up the building and the geometry again, so no pointer is cached here. Polygons go to
 * the building, the other values to the engine input file. The building also holds the per-level
 * flags that let several spaces share one floor command, so the order in which spaces are written
 * decides which of them describes the floor.
 */
#include "simulation/engines/doe22/doe22_thermal_space.h"

#include "simulation/engines/doe22/doe22_building.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/geometric_levels.h"
#include "simulation/project/geometry/geometric_space.h"

namespace
{

constexpr int FeetDecimals = 2;

}  // namespace

QString TOrvDoe22ThermalSpace::GetTag2() const
{
    const IOrvGeometricSpace* space = GeometricSpace();
    return space != nullptr ? space->GetSuffix() : TOrvDoe2ThermalSpace::GetTag2();
}

TOrvDoe22Building* TOrvDoe22ThermalSpace::Doe22Building() const
{
    return dynamic_cast<TOrvDoe22Building*>(Building());
}

const TOrvCustomBuildingGeometry* TOrvDoe22ThermalSpace::DefinedGeometry() const
{
    const auto* geometry = Building() != nullptr
                               ? dynamic_cast<const TOrvCustomBuildingGeometry*>(Building()->Geometry())
                               : nullptr;
    return geometry != nullptr && geometry->IsDefined() ? geometry : nullptr;
}

TOrvPolygonSink TOrvDoe22ThermalSpace::PolygonSink() const
{
    // The returned function keeps the raw building pointer, so it must not be called once the
    // building is gone. Without a DOE-2.2 building the sink comes back empty.
    TOrvDoe22Building* building = Doe22Building();
    if (building == nullptr)
        return {};
    return
        [building](const QString& Name, const aTOrvxyzValues& Points) { building->AddPolygon(Name, Points); };
}

void TOrvDoe22ThermalSpace::WriteFloorKeys()
{
    TOrvDoe22Building* building = Doe22Building();
    const TOrvCustomBuildingGeometry* geometry = DefinedGeometry();
    const auto* space = dynamic_cast<const TOrvGeometricSpace*>(GeometricSpace());
    if (building == nullptr || geometry == nullptr || space == nullptr)
        return;
    TOrvInputFile& input = EngineInputFile();
    const int level = space->LevelNo();
    const std::vector<bool>& defined = building->FloorDefined();
    // The level indexes both the flags and the floor list, so it is checked against both sizes
    // before at(), which would throw. A level outside either writes no floor command, yet the
    // space's own values still follow.
    const bool known = level >= 0 && level < int(defined.size()) && level < int(geometry->FloorsDim().size());
    if (known && !defined.at(size_t(level))) {
        // With two spaces on level 0, the first sets the flag and writes the floor, with its own
        // multiplier; the second finds the flag set and goes straight to its polygon.
        building->SetFloorDefined(level);
        const rFloorDimValues& floor = geometry->FloorsDim().at(size_t(level));
        input.addValue(geometry->Tag() + QStringLiteral("LVNO"), level);
        input.addValue(QStringLiteral("FLR_POLY"),
                       space->Level() != nullptr ? space->Level()->LevelNo() : level);
        input.addValue(QStringLiteral("FLR_Z"), floor.Level * FeetPerMetre, FeetDecimals);
        input.addValue(QStringLiteral("FLR_FH"), geometry->FindFloorHeight(level, -1) * FeetPerMetre,
                       FeetDecimals);
        input.addValue(QStringLiteral("FLR_SH"), floor.Height * FeetPerMetre, FeetDecimals);
        input.addValue(QStringLiteral("FLR_MUL"), space->Multiplier(), 0);
        input.AddSection(QStringLiteral("FLR"), false);
    }
    const TOrvGeometricVertices& vertices = space->Vertices();
    building->AddPolygon(TagLoads(), vertices.Points22());
    input.addValue(QStringLiteral("VX_GS"), space->VertexNo());
    // Lengths are converted from metres, so an origin at 3 m is written as about 9.84; the azimuth
    // is an angle and goes out unconverted.
    input.addValue(QStringLiteral("H_GS"), space->Height() * FeetPerMetre);
    input.addValue(QStringLiteral("A_GS"), vertices.Azimuth22());
    input.addValue(QStringLiteral("X_GS"), vertices.Origin22().x * FeetPerMetre, FeetDecimals);
    input.addValue(QStringLiteral("Y_GS"), vertices.Origin22().y * FeetPerMetre, FeetDecimals);
    input.addValue(QStringLiteral("Z_GS"), vertices.Origin22().z * FeetPerMetre, FeetDecimals);
}
