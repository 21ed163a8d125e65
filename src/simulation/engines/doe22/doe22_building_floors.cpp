// The floors of a DOE-2.2 building: its levels' polygons, the layers of
// its indoor surfaces, and its plenums joined to the systems.
#include "simulation/engines/doe22/doe22_building.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/geometric_levels.h"
#include "simulation/project/geometry/geometric_vertice.h"

namespace
{

// Two decimals of a foot keep vertices to about 3 mm.
constexpr int FeetDecimals = 2;

// The layered constructions of the indoor surfaces: interior walls, and
// floors and ceilings of both kinds.
constexpr struct
{
    // Code and index together name the layer tag and the section: {"FL", 2} gives the suffix
    // "-FL.2" and the section "LAY2FL2". A new pair therefore needs an input section of that name.
    const char* Code;
    int Index;
} IndoorLayers[] = {{"IW", 0}, {"FL", 1}, {"CL", 1}, {"FL", 2}, {"CL", 2}};

// The first system, not a make-up air unit, that Accepts.
template <class F> TOrvHvacCustomSystem* FirstSystem(TOrvHvacSystems& Systems, F Accepts)
{
    // The list's own order decides which system wins when several are accepted.
    for (TOrvHvacCustomSystem* system : Systems)
        if (!system->IsSysAm() && Accepts(*system))
            return system;
    return nullptr;
}

}  // namespace

void TOrvDoe22Building::AddPolygon(const QString& Tag, const aTOrvxyzValues& Points)
{
    TOrvInputFile& input = EngineInputFile();
    input.addText(QStringLiteral("POLY_TAG"), Tag);
    // POLYGON.0 opens the polygon, POLYGON.1 is added once per vertex and POLYGON.2 closes it. An
    // empty point list still writes the opening and closing sections.
    input.AddSection(QStringLiteral("POLYGON.0"), false);
    for (size_t i = 0; i < Points.size(); ++i) {
        // Vertices are numbered from 1. The same four keys are set again for each vertex, so they
        // must come before that vertex's section.
        input.addValue(QStringLiteral("VNO"), int(i) + 1);
        input.addValue(QStringLiteral("VTX"), Points.at(i).x * FeetPerMetre, FeetDecimals);
        input.addValue(QStringLiteral("VTY"), Points.at(i).y * FeetPerMetre, FeetDecimals);
        input.addValue(QStringLiteral("VTZ"), Points.at(i).z * FeetPerMetre, FeetDecimals);
        input.AddSection(QStringLiteral("POLYGON.1"), false);
    }
    input.AddSection(QStringLiteral("POLYGON.2"), false);
}

void TOrvDoe22Building::WriteFloors()
{
    auto* geometry = dynamic_cast<TOrvCustomBuildingGeometry*>(Geometry());
    TOrvInputFile& input = EngineInputFile();
    // A geometry that exists but is not defined still writes its own keys before the single "FLR"
    // section; a null one writes the section alone.
    if (geometry == nullptr || !geometry->IsDefined()) {
        if (geometry != nullptr) {
            geometry->SetMode22(0);
            geometry->ExecuteInput();
        }
        input.AddSection(QStringLiteral("FLR"), false);
        return;
    }
    // One flag more than the number of floors lets level numbers from 0 up to that number serve as
    // indexes: 3 floors give 4 flags. Assigning afresh also clears the flags of an earlier input.
    // SetFloorDefined throws for a level beyond this size, so this must run first.
    FFloorDefined.assign(size_t(std::max(geometry->NbOfFloors(), 0)) + 1, false);
    for (const TOrvGeometricLevel* level : geometry->Levels()) {
        // A disabled level gets no polygon, though its place among the flags remains.
        if (!level->GetEnabled())
            continue;
        aTOrvxyzValues points;
        for (const TOrvGeometricVertice* vertice : *level)
            points.push_back(vertice->Start());
        AddPolygon(QStringLiteral("FLR-") + QString::number(level->LevelNo()), points);
    }
    if (!geometry->ImportMaterials())
        WriteIndoorLayers();
    AttachPlenumSpaces();
}

void TOrvDoe22Building::WriteIndoorLayers()
{
    TOrvInputFile& input = EngineInputFile();
    for (const auto& layer : IndoorLayers) {
        const QString code = QLatin1String(layer.Code);
        const QString suffix = u'-' + code + u'.' + QString::number(layer.Index);
        // The layer tag must be set before its section, and the construction follows that section.
        input.addText(QStringLiteral("LAY_2"), GetTagLayer() + suffix);
        input.AddSection(QStringLiteral("LAY2") + code + QString::number(layer.Index), false);
        ExecuteConstruction(code, layer.Index);
    }
}

void TOrvDoe22Building::AttachPlenumSpaces()
{
    for (TOrvCustomBuildingSpace* plenum : BuildingSpaces()) {
        if (!plenum->IsPlenum())
            continue;
        // The system that names this plenum is preferred; the match is on XMLID and not on the
        // object's address.
        TOrvHvacCustomSystem* system = FirstSystem(HvacSystems(), [plenum](const TOrvHvacCustomSystem& s) {
            return s.PlenumBuildingSpace() != nullptr && s.PlenumBuildingSpace()->XMLID() == plenum->XMLID();
        });
        // A plenum that no system names goes to the first system that is not a make-up air unit.
        // If there is none, it stays unattached.
        if (system == nullptr)
            system = FirstSystem(HvacSystems(), [](const TOrvHvacCustomSystem&) { return true; });
        if (system == nullptr)
            continue;
        // The link is made on both sides: the system lists the plenum and the plenum refers to the
        // system.
        system->BuildingSpaces().Add(plenum);
        plenum->SetHVAC(system);
    }
}
