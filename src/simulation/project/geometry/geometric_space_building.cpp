// The side of a geometric space that meets its building: its tag and
// figures by the building's thermal space, and the figures it gives the
// building space and thermal space of its place.
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/envelope_surfaces.h"
#include "simulation/model/thermal_space.h"
#include "simulation/model/thermal_spaces.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/geometric_space.h"

#include <algorithm>

namespace
{

using enum TOrvOrientation;

// The thermal space's wall lengths are in feet, while Length and Width answer in metres. The value
// differs from 0.3048 only past the thirteenth decimal, so compare results with a tolerance.
constexpr double MetresPerFoot = 0.30480000000001145;
// The four sides the loops below copy. The oUndefined entry is left out because SetBuildingSpace
// handles it separately, for the roof window.
constexpr TOrvOrientation Sides[] = {oNorth, oEast, oSouth, oWest};

}  // namespace

QString TOrvGeometricSpace::GetTag() const
{
    // The order of the tests decides the tag: a thermal space wins over the name, and an unnamed
    // space without one falls through to the building's tags below. With no calculation either,
    // level 2, section 3 gives "ZC-2-3".
    if (IsNonGeometric()) {
        if (const TOrvCustomThermalSpace* thermal = ThermalSpace())
            return thermal->TagLoads();
        // Without a thermal space it goes by its own name, when it has one.
        if (!FName.isEmpty())
            return FName;
    }
    const TOrvCustomBuilding* building = FGeometry ? FGeometry->Building() : nullptr;
    if (building && building->Calculation())
        return building->Calculation()->TagSpace() + Suffix();
    return QStringLiteral("ZC") + Suffix();
}

double TOrvGeometricSpace::Area() const
{
    // The thermal space keeps ft² and this method answers in m², hence the division: 1076 ft²
    // gives about 100 m². Volume and the roof, floor and underground areas go through here, so
    // they follow the same source.
    if (FGeometry && !FGeometry->IsDefined())
        if (const TOrvCustomThermalSpace* thermal = ThermalSpace())
            return thermal->Area() / SquareFeetPerSquareMetre;
    return Farea;
}

double TOrvGeometricSpace::Length() const
{
    // Opposite walls may differ in length, so the longer one counts: 30 ft north and 40 ft south
    // give about 12.19 m. Without a thermal space the polygon's extent is used.
    if (IsNonGeometric())
        if (const TOrvCustomThermalSpace* thermal = ThermalSpace())
            return std::max(thermal->WallLengthDir(oNorth), thermal->WallLengthDir(oSouth)) * MetresPerFoot;
    return FVertices.Delta().x;
}

double TOrvGeometricSpace::Width() const
{
    if (IsNonGeometric())
        if (const TOrvCustomThermalSpace* thermal = ThermalSpace())
            return std::max(thermal->WallLengthDir(oEast), thermal->WallLengthDir(oWest)) * MetresPerFoot;
    return FVertices.Delta().y;
}

TOrvCustomThermalSpace* TOrvGeometricSpace::ThermalSpace() const
{
    const TOrvCustomBuilding* building = FGeometry ? FGeometry->Building() : nullptr;
    if (building == nullptr || FSpaces == nullptr)
        return nullptr;
    // The two lists are matched by position alone, so they must keep the same order; inserting or
    // removing in just one of them pairs spaces with the wrong thermal space.
    const int index = FSpaces->IndexOf(this);
    const TOrvThermalSpaces& thermal = building->ThermalSpaces();
    return index >= 0 && index < thermal.Count() ? thermal.GetItem(index) : nullptr;
}

TOrvCustomBuildingSpace* TOrvGeometricSpace::BuildingSpace() const
{
    // Reached through the thermal space, so this is null until one exists at this place, even if
    // the building already has a building space there.
    const TOrvCustomThermalSpace* thermal = ThermalSpace();
    return thermal ? thermal->BuildingSpace() : nullptr;
}

void TOrvGeometricSpace::AddThermalSpace()
{
    TOrvCustomBuilding* building = FGeometry ? FGeometry->Building() : nullptr;
    const int n = FSpaces ? FSpaces->IndexOf(this) : -1;
    if (building == nullptr || n < 0 || n >= building->BuildingSpaces().Count())
        return;
    // The building space is filled first, so that its figures are in place when it makes the
    // thermal space.
    SetBuildingSpace(n);
    if (TOrvCustomThermalSpace* thermal = building->BuildingSpaces().GetItem(n)->NewThermalSpace())
        SetThermalSpace(*thermal);
}

void TOrvGeometricSpace::SetBuildingSpace(int n) const
{
    const TOrvCustomBuilding* building = FGeometry ? FGeometry->Building() : nullptr;
    if (building == nullptr || n < 0 || n >= building->BuildingSpaces().Count())
        return;
    TOrvCustomBuildingSpace& space = *building->BuildingSpaces().GetItem(n);
    if (space.IsDummy())
        return;
    const double ft2 = SquareFeetPerSquareMetre;
    const double ft = FeetPerMetre;
    space.SetForceSingleZone(true);
    space.SetZoneArea(Area() * ft2);
    space.Roof().SetArea(RoofArea() * ft2);
    space.Floor().SetArea(SoilFloorArea() * ft2);
    space.UnderGround().SetArea(UnderGroundArea() * ft2);
    space.UnderGround().SetWallArea(FUnderGroundWallArea * ft2);
    space.SetHeight(FHeight * ft);
    if (FIsUnderGround) {
        // Height is read back from the building space, so SetHeight must come before this. Only
        // one of the two wall heights is nonzero, and the other is reset in case the space changed
        // sides of the ground.
        space.OutsideWalls().SetHeight(0.0);
        space.UnderGround().SetWallHeight(space.Height());
    } else {
        space.UnderGround().SetWallHeight(0.0);
        space.OutsideWalls().SetHeight(space.Height());
    }
    for (const TOrvOrientation o : Sides) {
        const auto at = static_cast<std::size_t>(o);
        // Below ground the sides are written as 0 rather than skipped, which clears areas left by
        // an earlier call.
        space.OutsideWalls().Wall(o)->SetArea(FIsUnderGround ? 0.0 : FOutsideWallsArea[at] * ft2);
        space.OutsideWindows().Window(o)->SetArea(FIsUnderGround ? 0.0 : FOutsideWindowsArea[at] * ft2);
    }
    if (FSurfaces.HaveRoofWithWindows()) {
        TOrvOutsideWindow* roofWindow = space.OutsideWindows().Window(oUndefined);
        // Slot 0 of the window areas holds the roof windows here, matching the oUndefined window.
        roofWindow->SetArea(FOutsideWindowsArea[0] * ft2);
        roofWindow->SetGlassType(TOrvGlassType::gt2003);
    }
}

void TOrvGeometricSpace::SetThermalSpace(TOrvCustomThermalSpace& Space) const
{
    for (const TOrvOrientation o : Sides) {
        const auto at = static_cast<std::size_t>(o);
        Space.SetWallLengthDir(o, FWallLengthDir[at] * FeetPerMetre);
        Space.SetOutsideWindowsArea(o, FOutsideWindowsArea[at] * SquareFeetPerSquareMetre);
    }
    // For an undefined geometry, Area has already divided the thermal space's ft² figure, so this
    // multiplication restores it, up to rounding.
    Space.SetArea(Area() * SquareFeetPerSquareMetre);
    Space.SetTypeOfZone(FTypeOfZone);
    Space.SetTypeOf(FOrientation);
}
