// The side of a building surface that meets its building: its thermal and
// building space and the construction names made from them.
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/envelope_surfaces.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/geometric_space.h"

namespace
{

using Type = TOrvEnveloppeSurfaceType;

QString Letter(TOrvOrientation o)
{
    return TableText(OrientationCodes, o);
}

// A null geometry counts as not EnergyPlus, so callers can pass Geometry() unchecked.
bool EnergyPlus(const TOrvCustomBuildingGeometry* Geometry)
{
    return Geometry && Geometry->TypeOfCalc() == TOrvCalculationType::ctEPlus;
}

}  // namespace

TOrvCustomThermalSpace* TOrvCustomBuildingSurface::ThermalSpace() const
{
    return FGeometricSpace ? FGeometricSpace->ThermalSpace() : nullptr;
}

TOrvCustomBuildingSpace* TOrvCustomBuildingSurface::BuildingSpace() const
{
    return FGeometricSpace ? FGeometricSpace->BuildingSpace() : nullptr;
}

double TOrvCustomBuildingSurface::FloorArea() const
{
    // Other surface types report no floor area, so a sum over a space's surfaces counts the soil
    // floor alone.
    if (FTypeOfSurface != Type::estSoilFloor)
        return 0.0;
    // A building described without geometry has its floor in its thermal
    // space, else in its space.
    const TOrvCustomBuildingGeometry* geometry = Geometry();
    if (geometry && geometry->IsNonGeometric() && FGeometricSpace) {
        const TOrvCustomThermalSpace* thermal = ThermalSpace();
        // The thermal space keeps this area in square feet and the result is in square metres.
        // Zero stands for not given, as does a missing thermal space, and both fall through to the
        // area of the geometric space.
        const double soil = thermal ? thermal->SoilFloorArea() / SquareFeetPerSquareMetre : 0.0;
        return soil != 0.0 ? soil : FGeometricSpace->Area();
    }
    return Area();
}

// A name set from outside wins. Otherwise the name is the building's tag, the short tag of the
// type and an ending, and it is empty while the surface has no space or building.
QString TOrvCustomBuildingSurface::GetConstructionName() const
{
    if (!FConstructionName.isEmpty())
        return FConstructionName;
    const TOrvCustomBuildingSpace* space = BuildingSpace();
    if (space == nullptr || space->Building() == nullptr)
        return QString();
    const TOrvCustomBuildingGeometry* geometry = Geometry();
    const bool nonGeometric = geometry && geometry->IsNonGeometric();
    QString name = space->Building()->GetTagConst() + u'-' + TableText(SurfaceShortTags, FTypeOfSurface);
    switch (FTypeOfSurface) {
    case Type::estExtWall:
        // An adiabatic wall leaves its direction out, so walls facing different ways share one
        // name ending in .0.
        if (!FIsAdiabatic)
            name += u'-' + Letter(DirectionNESW());
        break;
    case Type::estWindow:
    case Type::estDoor:
    case Type::estGlassDoor:
        // Openings have no name here unless one was set; TOrvFenestrationSurface builds theirs.
        return QString();
    case Type::estSoilFloor:
        if (!FIsAdiabatic && EnergyPlus(geometry)) {
            const TOrvCustomThermalSpace* thermal = ThermalSpace();
            name += u'-' + (nonGeometric && thermal ? thermal->Tag2() : QString::number(RefNo()));
        }
        break;
    case Type::estFloor:
        // FGeometricSpace cannot be null here: BuildingSpace() reads through it and its result was
        // checked above.
        name += FGeometricSpace->IsPlenum() ? QStringLiteral(".2") : QStringLiteral(".1");
        break;
    case Type::estCeiling:
        // A ceiling gets .2 when it lies below the plenum of its level. A plenum's own ceiling, or
        // one on a level without plenum, gets .1.
        name += !FGeometricSpace->IsPlenum() && geometry &&
                        geometry->HavePlenumOnLevel(FGeometricSpace->LevelNo())
                    ? QStringLiteral(".2")
                    : QStringLiteral(".1");
        break;
    case Type::estIntWall:
        name += QStringLiteral(".0");
        break;
    default:
        break;
    }
    // The first ending that applies is taken: adiabatic, then non-geometric, then outdoors. An
    // exterior wall of space 4 thus ends in its direction letter and .4.
    if (FIsAdiabatic)
        return name + QStringLiteral(".0");
    if (nonGeometric)
        return name + space->Suffix();
    // Windows have left above: the outdoor types are the opaque ones.
    if (IsOutdoors())
        return name + u'.' + QString::number(space->RefNo());
    return name;
}

QString TOrvFenestrationSurface::GetConstructionName() const
{
    const QString name = TOrvCustomBuildingSurface::GetConstructionName();
    const TOrvCustomBuildingGeometry* geometry = Geometry();
    const TOrvCustomBuildingSpace* space = FWall ? FWall->BuildingSpace() : nullptr;
    // The base name stands when materials are imported or there is no building to name after;
    // otherwise the name is built afresh below.
    if ((geometry && geometry->ImportMaterials()) || space == nullptr || space->Building() == nullptr)
        return name;
    const TOrvOrientation o = DirectionNESW();
    const QString place = Letter(o) + u'.' + QString::number(space->RefNo());
    if (!EnergyPlus(geometry))
        return TableText(SurfaceLongTags, TypeOfSurface()) + u'-' + place;
    // The default holds for an undefined direction or a space without a window on that side, so
    // the last return is reached only by a window whose own glass type is undefined.
    TOrvGlassType glass = TOrvGlassType::gt2003;
    if (o != TOrvOrientation::oUndefined)
        if (const TOrvOutsideWindow* window = space->OutsideWindows().Window(o))
            glass = window->GlassType();
    if (glass != TOrvGlassType::gtUndefined)
        return TableText(EplusWindowConstructions, glass);
    return space->Building()->GetTagConst() + u'-' + TableText(SurfaceShortTags, TypeOfSurface()) + u'-' +
           place;
}
