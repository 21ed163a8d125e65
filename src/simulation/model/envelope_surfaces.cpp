/*
 * Works out the areas, lengths, resistances and tags of a space's envelope surfaces. The wall and
 * window lists create their own surfaces by orientation, and each surface points back to its list,
 * from which it takes its space and type. Windows also look up the wall of their orientation, so
 * their areas and totals depend on the walls. Thermal factors and library glass values come from
 * the project's reference data when one can be reached, else the stored values stand.
 */
#include "simulation/model/envelope_surfaces.h"

#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/project_face.h"

#include <algorithm>
#include <array>

namespace
{

struct TSurfaceTypeRow
{
    QStringView Tag;
    QStringView Tag2;
    QStringView Keyword;
};

// Rows are found by the numeric value of the surface type, so their order has to follow the
// enumeration. Three rows share INTERIOR-WALL and two share DOOR, so a keyword does not lead back
// to a single type.
constexpr std::array<TSurfaceTypeRow, EnveloppeSurfaceTypeCount> kSurfaceTypes{{
    {u"x", u"x", u"x"},
    {u"EWALL", u"EW", u"EXTERIOR-WALL"},
    {u"GLA", u"WD", u"WINDOW"},
    {u"ROF", u"RO", u"ROOF"},
    {u"UGFL", u"UF", u"UNDERGROUND-FLOOR"},
    {u"UGWA", u"UW", u"UNDERGROUND-WALL"},
    {u"FLOR", u"FL", u"INTERIOR-WALL"},
    {u"CEIL", u"CL", u"INTERIOR-WALL"},
    {u"IWALL", u"IW", u"INTERIOR-WALL"},
    {u"DOOR", u"DR", u"DOOR"},
    {u"GDOOR", u"GD", u"DOOR"},
}};

const TSurfaceTypeRow& Row(TOrvEnveloppeSurfaceType Type)
{
    // at() throws for a value beyond the table instead of reading past it.
    return kSurfaceTypes.at(static_cast<size_t>(Type));
}

// Both lists create their surfaces in this order, which is then the order in which they are
// walked.
constexpr std::array<TOrvOrientation, 4> kSides{TOrvOrientation::oNorth, TOrvOrientation::oEast,
                                                TOrvOrientation::oSouth, TOrvOrientation::oWest};

}  // namespace

QString SurfaceTagOf(TOrvEnveloppeSurfaceType Type)
{
    return Row(Type).Tag.toString();
}

QString SurfaceTag2Of(TOrvEnveloppeSurfaceType Type)
{
    return Row(Type).Tag2.toString();
}

QString SurfaceKeywordOf(TOrvEnveloppeSurfaceType Type)
{
    return Row(Type).Keyword.toString();
}

// Surface ------------------------------------------------------------------

TOrvCustomOutsideSurface::TOrvCustomOutsideSurface(TOrvEnveloppeSurfaceType Type,
                                                   TOrvCustomBuildingSpace* Space)
    : FBuildingSpace(Space), FSurfaceType(Type)
{
}

// Surfaces is read at once and must not be null. Space and type are copied from it, so the list's
// base part has to be complete before it creates surfaces.
TOrvCustomOutsideSurface::TOrvCustomOutsideSurface(TOrvCustomOutsideSurfaces* Surfaces,
                                                   TOrvOrientation Orientation)
    : TOrvObjectOfList(Surfaces), FBuildingSpace(Surfaces->BuildingSpace()), FOrientation(Orientation),
      FSurfaceType(Surfaces->SurfaceType()), FSurfaces(Surfaces)
{
}

QString TOrvCustomOutsideSurface::GetTag() const
{
    return OrientationCodes.at(static_cast<size_t>(FOrientation)).toString();
}

double TOrvCustomOutsideSurface::ThermTransFac() const
{
    // 0 means "not looked up yet". Once found, the factor stays even if the insulation type
    // changes later; setting it back to 0 makes the next call ask the project again.
    if (FThermTransFac == 0)
        if (const IOrvModelProject* project = ProjectOf(FBuildingSpace))
            FThermTransFac = project->GetReferenceData().GetOutsideSurfaceThermTransFactor(
                static_cast<int>(FSurfaceType), FIsolationType);
    return FThermTransFac;
}

double TOrvCustomOutsideSurface::AreaRatio() const
{
    // A wall of 100 in a list totalling 400 gives 0.25. A list whose total is 0 falls through to
    // the zone area, and the tests for a positive area keep both divisions from a zero divisor.
    if (FSurfaces && FSurfaces->Area() > 0)
        return Area() / FSurfaces->Area();
    if (FBuildingSpace && FBuildingSpace->ZoneArea() > 0)
        return Area() / FBuildingSpace->ZoneArea();
    return 0;
}

double TOrvCustomOutsideSurface::GetIsolationTickness() const
{
    // Resistance times conductivity gives a thickness: an insulation of 13 less a resistance of 3,
    // at a conductivity of 0.02, gives 0.2.
    return (FIsolation - FResistance) * FConductivity;
}

QString TOrvCustomOutsideSurface::GetTagMat() const
{
    const QString tag = Tag();
    // The tag "x" adds nothing: a surface with short tag "RO" is then "RO" alone, and with a tag
    // "N" it would be "RO-N".
    return tag == u"x" ? SurfaceTag2() : SurfaceTag2() + u'-' + tag;
}

// Walls and windows ------------------------------------------------------------

TOrvOutsideWall::TOrvOutsideWall(TOrvCustomOutsideSurfaces* Surfaces, TOrvOrientation Orientation)
    : TOrvCustomOutsideSurface(Surfaces, Orientation)
{
}

double TOrvOutsideWall::Length() const
{
    // An area of 300 at height 10 gives 30. GetEnabled tests this length, so a wall with an area
    // but no height is not enabled.
    return FHeight == 0 ? 0 : Area() / FHeight;
}

TOrvOutsideWindow::TOrvOutsideWindow(TOrvCustomOutsideSurfaces* Surfaces, TOrvOrientation Orientation)
    : TOrvCustomOutsideSurface(Surfaces, Orientation)
{
}

const TOrvOutsideWindows* TOrvOutsideWindow::Windows() const
{
    // The cast needs the owning list to be a TOrvOutsideWindows, as it is for the windows that
    // list creates itself.
    return static_cast<const TOrvOutsideWindows*>(Surfaces());
}

double TOrvOutsideWindow::GetArea() const
{
    // The entered area is only masked, not cleared, and counts again once the wall has an area.
    // The window of undefined orientation finds no wall among the four and keeps its own area.
    if (FBuildingSpace)
        if (const TOrvOutsideWall* wall = FBuildingSpace->OutsideWalls().Wall(Orientation()))
            if (wall->Area() == 0)
                return 0;
    return StoredArea();
}

double TOrvOutsideWindow::ComputedGlassConductance() const
{
    double conductance = FGlassConductance;
    if (FGlassType != TOrvGlassType::gtUndefined)
        if (const IOrvModelProject* project = ProjectOf(FBuildingSpace))
            conductance = project->GetReferenceData().GetGlassConductance(static_cast<int>(FGlassType),
                                                                          static_cast<int>(FTypeOf));
    // Films add as resistances, so the subtraction is made on reciprocals: a conductance of 0.5 is
    // a resistance of 2, less a film of 0.17 leaves 1.83, and the result is about 0.546.
    const double resistance =
        (conductance == 0 ? 0 : 1 / conductance) - (Windows() ? Windows()->AirFilmRes() : 0);
    return resistance == 0 ? 0 : 1 / resistance;
}

double TOrvOutsideWindow::ShadingCoeff() const
{
    double coefficient = FCarsCoeff;
    if (FGlassType != TOrvGlassType::gtUndefined)
        if (const IOrvModelProject* project = ProjectOf(FBuildingSpace))
            coefficient = project->GetReferenceData().GetGlassCars(static_cast<int>(FGlassType),
                                                                   static_cast<int>(FTypeOf));
    // A window without a list has no factor and gets 0.
    return (Windows() ? Windows()->ShadingCoefFactor() : 0) * coefficient;
}

// Roof, floor, underground part -----------------------------------------------

TOrvRoof::TOrvRoof(TOrvCustomBuildingSpace* Space)
    : TOrvCustomOutsideSurface(TOrvEnveloppeSurfaceType::estRoof, Space)
{
    // Replaces the default of 90, which suits walls.
    SetInclination(0);
}

TOrvFloor::TOrvFloor(TOrvCustomBuildingSpace* Space, TOrvEnveloppeSurfaceType Type)
    : TOrvCustomOutsideSurface(Type, Space)
{
    SetInclination(0);
}

QString TOrvFloor::GetTagMat() const
{
    // A direction tag, once set, takes the place of the orientation code.
    return FTagDir.isEmpty() ? TOrvCustomOutsideSurface::GetTagMat() : SurfaceTag2() + u'-' + FTagDir;
}

double TOrvFloor::GetInsideFilmRes() const
{
    return FBuildingSpace ? FBuildingSpace->AirFilmRes().Horizontal() : 0;
}

// Built as a floor, so the inclination is 0, but with the underground wall type, which decides its
// tags and the transmission factor it looks up.
TOrvUnderGround::TOrvUnderGround(TOrvCustomBuildingSpace* Space)
    : TOrvFloor(Space, TOrvEnveloppeSurfaceType::estUgWall)
{
    SetOrientation(TOrvOrientation::oUG);
}

double TOrvUnderGround::WallArea() const
{
    return Area() == 0 ? 0 : FWallArea;
}

double TOrvUnderGround::WallLength() const
{
    return FWallHeight > 0 ? WallArea() / FWallHeight : 0;
}

double TOrvUnderGround::PerimeterResistance() const
{
    // A wall area of 400 at height 8 gives a length of 50; with a factor of 0.5 the result is 400
    // / (50 * 0.5) = 16. The early return avoids a zero divisor and answers with a resistance so
    // high that hardly any heat passes.
    const double length = WallLength();
    const double factor = ThermTransFac();
    if (length <= 0 || factor == 0)
        return 1000;
    return WallArea() / (length * factor);
}

double TOrvUnderGround::GetInsideFilmRes() const
{
    return FBuildingSpace ? FBuildingSpace->AirFilmRes().Vertical() : 0;
}

double TOrvUnderGround::GetMaterialResistance() const
{
    double taken = 0;
    if (FBuildingSpace)
        taken = FBuildingSpace->AirFilmRes().Vertical() + FBuildingSpace->MatRes().Wall12inCon() +
                FBuildingSpace->MatRes().Soil12in();
    // With 16 at the perimeter and 3 taken off, 13 remains; with 20 taken off the lower bound
    // gives 0.01, so the material's resistance stays positive.
    return std::max(PerimeterResistance() - taken, 0.01);
}

// Lists ------------------------------------------------------------------------

TOrvCustomOutsideSurfaces::TOrvCustomOutsideSurfaces(TOrvCustomBuildingSpace* Space,
                                                     TOrvEnveloppeSurfaceType Type)
    : FBuildingSpace(Space), FSurfaceType(Type), FSurfaceTag(SurfaceTagOf(Type))
{
}

// Sums the virtual areas, so a window beside a wall without area adds 0.
double TOrvCustomOutsideSurfaces::Area() const
{
    double total = 0;
    for (const TOrvCustomOutsideSurface* surface : *this)
        total += surface->Area();
    return total;
}

TOrvCustomOutsideSurface* TOrvCustomOutsideSurfaces::GetByOrientation(TOrvOrientation Orientation) const
{
    for (TOrvCustomOutsideSurface* surface : *this)
        if (surface->Orientation() == Orientation)
            return surface;
    return nullptr;
}

TOrvOutsideWalls::TOrvOutsideWalls(TOrvCustomBuildingSpace* Space)
    : TOrvCustomOutsideSurfaces(Space, TOrvEnveloppeSurfaceType::estExtWall)
{
    for (TOrvOrientation side : kSides)
        Add(std::make_unique<TOrvOutsideWall>(this, side));
}

TOrvOutsideWall* TOrvOutsideWalls::Wall(TOrvOrientation Orientation) const
{
    // The cast relies on this list holding nothing but TOrvOutsideWall objects; adding another
    // kind of surface would break it and the setters below.
    return static_cast<TOrvOutsideWall*>(GetByOrientation(Orientation));
}

// Overwrites heights set on single walls, and with them changes every wall's length.
void TOrvOutsideWalls::SetHeight(double Value)
{
    FHeight = Value;
    for (TOrvCustomOutsideSurface* wall : *this)
        static_cast<TOrvOutsideWall*>(wall)->SetHeight(Value);
}

void TOrvOutsideWalls::SetIsolation(double Value)
{
    FIsolation = Value;
    for (TOrvCustomOutsideSurface* wall : *this)
        wall->SetIsolation(Value);
}

void TOrvOutsideWalls::SetInfiltrationFactor(double Value)
{
    FInfiltrationFactor = Value;
    for (TOrvCustomOutsideSurface* wall : *this)
        static_cast<TOrvOutsideWall*>(wall)->SetInfiltrationFactor(Value);
}

double TOrvOutsideWalls::Length() const
{
    double total = 0;
    for (const TOrvCustomOutsideSurface* wall : *this)
        total += static_cast<const TOrvOutsideWall*>(wall)->Length();
    return total;
}

TOrvOutsideWindows::TOrvOutsideWindows(TOrvCustomBuildingSpace* Space)
    : TOrvCustomOutsideSurfaces(Space, TOrvEnveloppeSurfaceType::estWindow)
{
    // This window comes first and serves areas entered without an orientation; Window(oUndefined)
    // finds it.
    Add(std::make_unique<TOrvOutsideWindow>(this, TOrvOrientation::oUndefined));
    for (TOrvOrientation side : kSides)
        Add(std::make_unique<TOrvOutsideWindow>(this, side));
}

TOrvOutsideWindow* TOrvOutsideWindows::Window(TOrvOrientation Orientation) const
{
    return static_cast<TOrvOutsideWindow*>(GetByOrientation(Orientation));
}
