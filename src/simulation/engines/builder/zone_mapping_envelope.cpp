/*
 * Copies a zone's outer shell into its space: walls, windows and roof, then the part in the
 * ground, then the zoning limits. The steps read the zone through the TZoneBuild readers and write
 * to Build.Space; MapBasement also lowers the zone area, which must therefore be set before it
 * runs. Whether the window mounting and the roof type are read depends on the rule in the
 * builder's shared state.
 */
#include "document/core/site_code_converters.h"
#include "document/zones/zone_sections.h"
#include "simulation/engines/builder/build_flags.h"
#include "simulation/engines/builder/build_messages.h"
#include "simulation/engines/builder/model_builder_state.h"
#include "simulation/engines/builder/zone_mapping_steps.h"
#include "simulation/model/building_space.h"

#include <array>

namespace
{

// The zone's elements of one orientation.
struct TOrientationTags
{
    TOrvOrientation Orientation;
    QStringView WallArea, WindowArea, WindowType, WindowU, WindowCars;
};

// The tags are looked up exactly as written, so respelling one to match its neighbours would
// change which element is read.
constexpr std::array<TOrientationTags, 4> Orientations{{
    {TOrvOrientation::oNorth, u"ZonesWallAreaN", u"ZonesWindowAreaN", u"ZonesWindowTypeN", u"ZonesWindowUN",
     u"ZonesWindowCARSN"},
    {TOrvOrientation::oSouth, u"ZonesWallAreaS", u"ZonesWindowAreaS", u"ZonesWindowTypeS", u"ZonesWindowUS",
     u"ZonesWindowCARSS"},
    {TOrvOrientation::oEast, u"ZonesWallAreaE", u"ZonesWindowAreaE", u"ZonesWindowTypeE", u"ZonesWindowUE",
     u"ZonesWindowCARSE"},
    {TOrvOrientation::oWest, u"ZonesWallAreW", u"ZonesWindowAreaW", u"ZonesWindowTypeW", u"ZonesWindowUW",
     u"ZonesWindowCARSW"},
}};

// The glazing the user describes by its conductance and shading
// coefficient rather than by a listed type.
constexpr int WindowByValues = 1399;
// The basement walls the user describes by their transmission factor.
constexpr int BasementByThermalFactor = 1599;

// Only the code-compliance rules tell window mountings and roof types apart.
bool ReadsMountingAndRoofType()
{
    // The rule comes from the builder's shared state and not from Build, so it must be current
    // before the zones are mapped.
    const TOrvRuleType rule = ModelBuilderState().CurrentRuleType;
    return rule == TOrvRuleType::rtOrvnc || rule == TOrvRuleType::rtOrvnecb;
}

void MapWindow(const TZoneBuild& Build, const TOrientationTags& Tags, TOrvOutsideWindow& Window)
{
    Window.SetArea(Build.Number(Tags.WindowArea));
    const int type = Build.Id(Tags.WindowType);
    // Only one description is applied: code 1399 sets the conductance and coefficient and leaves
    // the glass type alone, while another code sets just the glass type.
    if (type == WindowByValues) {
        Window.SetGlassConductance(Build.Number(Tags.WindowU));
        Window.SetCarsCoeff(Build.Number(Tags.WindowCars));
    } else {
        Window.SetGlassType(static_cast<TOrvGlassType>(WindowTypeCodeToGlassIndex(type)));
    }
    // Under other rules the window is wtFixedNoFrame whatever the document holds, and the mount
    // code is not even converted.
    Window.SetTypeOf(ReadsMountingAndRoofType()
                         ? WindowMountCodeToWindowType(Build.Integer(u"ZonesWindowsMountType"))
                         : TOrvWindowType::wtFixedNoFrame);
}

}  // namespace

void MapZoneEnvelope(const TZoneBuild& Build)
{
    TOrvCustomBuildingSpace& space = Build.Space;
    TOrvOutsideWalls& walls = space.OutsideWalls();
    // With a geometry the walls take their height from it.
    if (!Build.Flags.GeometryMode)
        walls.SetHeight(Build.Number(u"ZonesWallHeight"));
    // One insulation value serves both the wall set and each single wall; the document has none by
    // orientation here.
    const double isolation = Build.Number(u"ZonesWallIsolation");
    walls.SetIsolation(isolation);
    walls.SetInfiltrationFactor(Build.Number(u"ZonesWallInfiltration"));
    for (const TOrientationTags& tags : Orientations) {
        // The wall and the window are tested separately, so an orientation lacking one still gets
        // the other.
        if (TOrvOutsideWall* wall = walls.Wall(tags.Orientation)) {
            wall->SetArea(Build.Number(tags.WallArea));
            wall->SetIsolation(isolation);
        }
        if (TOrvOutsideWindow* window = space.OutsideWindows().Window(tags.Orientation))
            MapWindow(Build, tags, *window);
    }
    TOrvRoof& roof = space.Roof();
    roof.SetArea(Build.Number(u"ZonesRoofArea"));
    // Unlike the window type, there is no fallback: under other rules the roof keeps the type it
    // already had.
    if (ReadsMountingAndRoofType())
        roof.SetTypeOf(RoofTypeCodeToRoofType(Build.Integer(u"ZonesRoofType")));
    roof.SetIsolation(Build.Number(u"ZonesRoofIsolation"));
}

void MapBasement(const TZoneBuild& Build)
{
    if (!Build.Flag(u"ZonesSoilContactBasement"))
        return;
    TOrvCustomBuildingSpace& space = Build.Space;
    TOrvUnderGround& underground = space.UnderGround();
    const double floorArea = Build.Number(u"ZonesBasementFloorArea");
    underground.SetArea(floorArea);
    // The space's area is the zone's above grade plus its underground floor.
    if (floorArea > space.ZoneArea())
        Build.AddError(OrvBuildMessage::BasementAreaAboveZone, Build.SpaceParams());
    else
        space.SetZoneArea(space.ZoneArea() - floorArea);
    // The choice compares the list identifier, whereas the converter receives the whole stored
    // integer. Either the factor or the insulation type is set, not both.
    if (Build.Id(u"ZonesBasementWallIsolation") == BasementByThermalFactor)
        underground.SetThermTransFac(Build.Number(u"ZonesBasementWallThermalFactor"));
    else
        underground.SetIsolationType(
            BasementWallIsolationCodeToIndex(Build.Integer(u"ZonesBasementWallIsolation")));
    underground.SetWallArea(Build.Number(u"ZonesBasementWallArea"));
    underground.SetWallHeight(Build.Number(u"ZonesBasementWallHeight"));
}

// Runs for plenum spaces too, since BuildZone calls it without testing the category. The values
// are passed on without being compared with each other.
void MapZoning(const TZoneBuild& Build)
{
    TOrvCustomBuildingSpace& space = Build.Space;
    space.SetTHZ1MinArea(Build.Number(u"ZonesTHZ1MinArea"));
    space.SetTHZ2MinArea(Build.Number(u"ZonesTHZ2MinArea"));
    space.SetTHZMaxDepth(Build.Number(u"ZonesTHZMaxDepth"));
    space.SetTHZNormDepth(Build.Number(u"ZonesTHZNormDepth"));
}
