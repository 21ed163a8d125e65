/*
 * Writes one thermal space into the engine's LOADS and SYSTEMS input and reads its simulated peak
 * load back from the building's report extractor. ExecuteLoad adds the space section first, then
 * the ground, wall and roof parts, which depend on the zone type and on the space's dimensions.
 * Those parts share one choice: with a defined building geometry the surfaces of the geometric
 * space write themselves, otherwise simple surfaces are built from areas, lengths and heights.
 * Values are put into the shared engine input file before the section that follows them, so the
 * order of calls matters. The dummy space at the end only replaces the names and tags, building
 * them from its system's number.
 */
#include "simulation/engines/doe2/doe2_thermal_space.h"

#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/engines/doe2/doe2_loads_reports.h"
#include "simulation/model/building_space.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/envelope_surfaces.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/geometric_space.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

// The number under which the building's first extractor hands out the LOADS report that
// GetSimulatedPeakLoad reads.
constexpr int LsbBit = 7;

// Orientation letters and azimuths of the four sides, by TOrvOrientation.
constexpr std::array<const char*, 5> SideLetters{"", "N", "E", "S", "W"};
// Index 0 is a filler for values that are no side, which keeps both tables aligned: index 2 gives
// "E" and 90 degrees.
constexpr std::array<int, 5> SideAzimuths{0, 0, 90, 180, 270};

QString SideLetter(TOrvOrientation o)
{
    // A negative value becomes a very large size_t here, so the single upper-bound test also
    // catches it and gives an empty letter.
    const auto side = static_cast<size_t>(o);
    return side < SideLetters.size() ? QLatin1String(SideLetters.at(side)) : QString();
}

bool IsSide(TOrvOrientation o)
{
    // Relies on the four sides being consecutive in the enumeration, from north to west; a value
    // inserted between them would count as a side.
    return o >= TOrvOrientation::oNorth && o <= TOrvOrientation::oWest;
}

// The geometric space's surfaces of one type: all of them, or the first
// alone under DOE-2.1.
void ExecuteEnvelopes(const IOrvGeometricSpace* Space, TOrvEnveloppeSurfaceType Type, bool FirstOnly,
                      bool WithWindows, const TOrvPolygonSink& Polygons)
{
    // A null space also fails this cast, so a space without geometry, such as the dummy make-up
    // air space, writes nothing.
    const auto* geometric = dynamic_cast<const TOrvGeometricSpace*>(Space);
    if (geometric == nullptr)
        return;
    for (const TOrvCustomBuildingSurface* surface : geometric->Surfaces()) {
        if (surface->TypeOfSurface() != Type)
            continue;
        surface->ExecuteEnvelop(Polygons);
        // Windows are written right after the surface that holds them, and before the FirstOnly
        // return, so the first surface still gets its own.
        if (WithWindows)
            for (const TOrvCustomBuildingSurface* window : surface->Windows())
                window->ExecuteEnvelop(Polygons);
        if (FirstOnly)
            return;
    }
}

}  // namespace

double TOrvDoe2ThermalSpace::GetOutsideWindowsArea(TOrvOrientation o) const
{
    // For example, a ratio of 0.4 on 50 of outside wall area gives 20 of window area.
    return BuildingSpace() != nullptr ? BuildingSpace()->WindowToWallRatio(o) * OutsideWallsArea(o) : 0;
}

double TOrvDoe2ThermalSpace::GetSimulatedPeakLoad(int Mode) const
{
    // Three links must hold: a DOE-2 building, a DOE-2 extractor and the report itself. If one is
    // absent the pointer stays null down the chain and the result is 0, which callers can't tell
    // from a real zero load.
    const auto* building = dynamic_cast<const TOrvDoe2Building*>(Building());
    const auto* extractor =
        building != nullptr ? dynamic_cast<const TOrvDoe2Extractor*>(building->Extractor1()) : nullptr;
    const auto* report =
        extractor != nullptr ? dynamic_cast<const TOrvDOE2rapportLSB*>(extractor->Reader(LsbBit)) : nullptr;
    // The report value is scaled by 1000 and loses its sign, so -12.5 is returned as 12500.
    return report != nullptr ? std::abs(report->GetSpaceLoad(TagLoads(), Mode, 0)) * 1000 : 0;
}

double TOrvDoe2ThermalSpace::GetThrottlingRange() const
{
    const TOrvvarFile* loads = VarLoad();
    const bool electronic = BuildingSpace() != nullptr && BuildingSpace()->ElectronicThermostats();
    return loads != nullptr ? loads->GetVarF(QStringLiteral("BDE_MORTE"), electronic ? 1 : 0) : 0;
}

void TOrvDoe2ThermalSpace::ExecuteLoad()
{
    TOrvCustomThermalSpace::ExecuteLoad();
    // These hooks do nothing in this class. The floor keys come before the space section and the
    // interior surfaces after it, so an override must keep to that place in the input.
    WriteFloorKeys();
    // Without a building space the type falls back to 0 and the section is "LOAD.Z0".
    const int type = BuildingSpace() != nullptr ? static_cast<int>(BuildingSpace()->TypeOf()) : 0;
    EngineInputFile().AddSection(QStringLiteral("LOAD.Z") + QString::number(type), false);
    WriteInteriorSurfaces();
    ExecuteGround();
    ExecuteWalls();
    ExecuteRoof();
}

void TOrvDoe2ThermalSpace::ExecuteSystem()
{
    TOrvCustomThermalSpace::ExecuteSystem();
    TOrvInputFile& input = EngineInputFile();
    input.addText(QStringLiteral("SRC_METER"), SourceFuelMeter());
    input.addText(QStringLiteral("SRE_METER"), SourceElecMeter());
    // Both meter keys are written even when there is no system; only the zone section is then left
    // out.
    const TOrvHvacCustomSystem* system = BuildingSpace() != nullptr ? BuildingSpace()->HvacSystem() : nullptr;
    if (system != nullptr)
        input.AddSection(QStringLiteral("Z") + system->GetNameSection(), false);
}

void TOrvDoe2ThermalSpace::ExecuteGround()
{
    TOrvCustomBuildingSpace* space = BuildingSpace();
    if (space == nullptr)
        return;
    const TOrvThermalSpaceType zone = TypeOfZone();
    const bool floor =
        zone == TOrvThermalSpaceType::tstWithFloor || zone == TOrvThermalSpaceType::tstWithFloorRoof;
    const bool underground =
        zone == TOrvThermalSpaceType::tstUnderGround || zone == TOrvThermalSpaceType::tstSplitUnderGround;
    if (!floor && !underground)
        return;
    // The earlier return leaves only two cases, so a zone that is not of a floor type is
    // underground here.
    TOrvFloor& surface = floor ? space->Floor() : space->UnderGround();
    const IOrvBuildingGeometry* geometry = Building() != nullptr ? Building()->Geometry() : nullptr;
    const bool defined = geometry != nullptr && geometry->GetIsDefined();
    // The resistance has to be set before ExecuteMat and ExecuteConst write the surface's material
    // and construction. An underground surface keeps the values it already has.
    if (floor) {
        surface.SetMaterialResistance(floorMaterialRes());
        if (!defined)
            surface.SetOrientation(TypeOf());
    }
    // With imported materials the surface's own material and construction are not written.
    if (geometry == nullptr || !geometry->GetImportMaterials()) {
        surface.ExecuteMat(true, false);
        surface.ExecuteConst();
    }
    TOrvInputFile& input = EngineInputFile();
    const QString code = surface.SurfaceTag2();
    // Both keys carry the surface's tag and are set before either branch below writes the surface.
    input.addValue(QStringLiteral("UEFF_") + code, FloorConductance());
    input.addValue(QStringLiteral("AREA_") + code, floor ? SoilFloorArea() : UnderGroundArea());
    const bool doe21 = Building() != nullptr && Building()->Calculation()->GetIsDoe21();
    if (!defined)
        surface.ExecuteSection(Tag2());
    else
        ExecuteEnvelopes(GeometricSpace(),
                         floor ? TOrvEnveloppeSurfaceType::estSoilFloor : TOrvEnveloppeSurfaceType::estUgWall,
                         doe21, false, PolygonSink());
}

void TOrvDoe2ThermalSpace::ExecuteWalls()
{
    // A space without wall height gets neither walls nor windows, with or without geometry.
    if (WallHeight() == 0)
        return;
    const IOrvBuildingGeometry* geometry = Building() != nullptr ? Building()->Geometry() : nullptr;
    if (geometry != nullptr && geometry->GetIsDefined()) {
        ExecuteEnvelopes(GeometricSpace(), TOrvEnveloppeSurfaceType::estExtWall, false, true, PolygonSink());
        return;
    }
    for (TOrvOrientation o :
         {TOrvOrientation::oNorth, TOrvOrientation::oEast, TOrvOrientation::oSouth, TOrvOrientation::oWest}) {
        if (WallLengthDir(o) <= 0)
            continue;
        ExecuteSurface(1, o, 1);
        const double ratio = BuildingSpace() != nullptr ? BuildingSpace()->WindowToWallRatio(o) : 0;
        // The factor scales both height and width, so the square root makes the window area match
        // the ratio. A ratio of 0.25 gives 0.5: a wall 3 high and 10 wide gets a window of 1.5 by
        // 5, or 7.5 of its 30. The clamp turns negative ratios into 0, which means no window, and
        // keeps the window no larger than its wall.
        const double factor = std::min(1.0, std::sqrt(std::max(0.0, ratio)));
        if (factor > 0)
            ExecuteSurface(2, o, factor);
    }
}

void TOrvDoe2ThermalSpace::ExecuteSurface(int Kind, TOrvOrientation o, double Factor)
{
    const auto type = static_cast<TOrvEnveloppeSurfaceType>(Kind);
    const QString code = Kind == 2 ? QStringLiteral("WD") : QStringLiteral("EW");
    TOrvInputFile& input = EngineInputFile();
    input.addText(QStringLiteral("TAGSU"), code);
    input.addText(QStringLiteral("TYPE_") + code, SurfaceKeywordOf(type));
    // The side letter is left out when the side is the space's own orientation; the other sides
    // need it to keep their names distinct within the space.
    input.addText(QStringLiteral("NAME_") + code,
                  code + Tag2() + (o == TypeOf() ? QString() : SideLetter(o)));
    input.addValue(QStringLiteral("GEOM_") + code, 0);
    const QString base = Kind == 2
                             ? QStringLiteral("GLA")
                             : (Building() != nullptr ? Building()->GetTagConst() : QString()) + u'-' + code;
    // For the east side a window refers to "GLA-E", and a wall to the building's construction tag
    // followed by "-EW-E".
    input.addValue(QStringLiteral("CONS_") + code, base + u'-' + SideLetter(o));
    input.addValue(QStringLiteral("H_") + code, WallHeight() * Factor, 2);
    input.addValue(QStringLiteral("W_") + code, Factor * WallLengthDir(o), 2);
    input.addValue(QStringLiteral("A_") + code, IsSide(o) ? SideAzimuths.at(size_t(o)) : 0);
    input.AddSection(code + u'1', false);
}

void TOrvDoe2ThermalSpace::ExecuteRoof()
{
    const TOrvThermalSpaceType zone = TypeOfZone();
    if (zone != TOrvThermalSpaceType::tstWithRoof && zone != TOrvThermalSpaceType::tstWithFloorRoof &&
        zone != TOrvThermalSpaceType::tstSplitUnderGround)
        return;
    // The same dimension serves as height and width below, so the roof is a square; one with a
    // side under 1 is skipped.
    if (RoofDim() < 1 || BuildingSpace() == nullptr)
        return;
    TOrvRoof& roof = BuildingSpace()->Roof();
    const QString code = roof.SurfaceTag2();
    TOrvInputFile& input = EngineInputFile();
    input.addValue(QStringLiteral("H_") + code, RoofDim(), 3);
    input.addValue(QStringLiteral("W_") + code, RoofDim(), 3);
    const IOrvBuildingGeometry* geometry = Building() != nullptr ? Building()->Geometry() : nullptr;
    if (geometry == nullptr || !geometry->GetIsDefined()) {
        roof.ExecuteSection(Tag2());
        return;
    }
    // Building() can't be null here, because the geometry tested above was obtained from it.
    // DOE-2.1 gets the first roof surface without windows, other runs get every roof surface with
    // its windows.
    const bool doe21 = Building()->Calculation()->GetIsDoe21();
    ExecuteEnvelopes(GeometricSpace(), TOrvEnveloppeSurfaceType::estRoof, doe21, !doe21, PolygonSink());
}

// The dummy space of a make-up air unit ------------------------------------------

QString TOrvDummyDoe2Space::GetName() const
{
    return QStringLiteral("Zone Air-MakeUp #") + GetTag2();
}

QString TOrvDummyDoe2Space::GetTag2() const
{
    // Without a system the tag is empty, and the name and both longer tags lose their number but
    // keep their fixed parts.
    return FSystem != nullptr ? QString::number(FSystem->RefNo()) : QString();
}

QString TOrvDummyDoe2Space::GetTagLoads() const
{
    const IOrvCalculation* calculation = Building() != nullptr ? Building()->Calculation() : nullptr;
    // For system 3 this is the calculation's space tag followed by "-3-AM".
    return (calculation != nullptr ? calculation->TagSpace() : QString()) + u'-' + GetTag2() + GetSuf();
}

QString TOrvDummyDoe2Space::GetTagSystems() const
{
    const IOrvCalculation* calculation = Building() != nullptr ? Building()->Calculation() : nullptr;
    // Same form as the LOADS tag, but starting from the calculation's zone tag.
    return (calculation != nullptr ? calculation->TagZone() : QString()) + u'-' + GetTag2() + GetSuf();
}
