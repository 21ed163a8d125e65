// The keys the engine inputs take from the building surfaces: EnergyPlus
// surfaces with their vertices and layers, DOE-2.2 surfaces.
#include "simulation/model/building_space.h"
#include "simulation/model/envelope_surfaces.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/building_surfaces.h"
#include "simulation/project/geometry/geometric_space.h"

namespace
{

using Type = TOrvEnveloppeSurfaceType;

// The share of a slab's perimeter that its ground construction counts, and
// the smallest area over that length it takes.
constexpr double PerimeterFactor = 1.730734666371327;
constexpr double MinAreaPerLength = 0.242;

bool ImportsMaterials(const TOrvCustomBuildingSurface& Surface)
{
    return Surface.Geometry() && Surface.Geometry()->ImportMaterials();
}

// An empty text gives an empty result, so the section name built from it then ends in the surface
// tag.
QString LastCharacter(const QString& Text)
{
    return Text.isEmpty() ? QString() : Text.right(1);
}

}  // namespace

// Only fills keys. The list's ExecuteLoad adds the library section and the vertices afterwards, so
// these keys must be set before that section is added.
void TOrvCustomBuildingSurface::ExecuteLoad() const
{
    TOrvInputFile& input = EngineInputFile();
    input.addText(QStringLiteral("TAG"), Name());
    input.addText(QStringLiteral("ALTNAME"), AltName());
    input.addText(QStringLiteral("TYPE"), TableText(SurfaceEplusTypes, FTypeOfSurface));
    input.addText(QStringLiteral("CONST"), ConstructionName());
    input.addText(QStringLiteral("ZNAME"), FGeometricSpace ? FGeometricSpace->Tag() : QString());
    input.addValue(QStringLiteral("REFNO"), RefNo());
    input.addValue(QStringLiteral("VIEWFAC"), ViewFactor());
    input.addValue(QStringLiteral("NBVERT"), FVertices.NbPointsEP());
    input.addText(QStringLiteral("OBCOND"), TableText(BoundaryConditionTexts, OutsideBoundaryCondition()));
    input.addText(QStringLiteral("OBCOBJ"), OutsideBoundaryName());
    input.addText(QStringLiteral("SUNEX"),
                  SunExposure() ? QStringLiteral("SunExposed") : QStringLiteral("NoSun"));
    input.addText(QStringLiteral("WINDEX"),
                  WindExposure() ? QStringLiteral("WindExposed") : QStringLiteral("NoWind"));
}

void TOrvFenestrationSurface::ExecuteLoad() const
{
    // The base keys come first; a window then adds the tag of the wall that holds it. Without a
    // wall that tag is empty and no glass section is looked for.
    TOrvCustomBuildingSurface::ExecuteLoad();
    TOrvInputFile& input = EngineInputFile();
    input.addText(QStringLiteral("SNAME"), FWall ? FWall->Tag() : QString());
    const TOrvCustomBuildingSpace* space = FWall ? FWall->BuildingSpace() : nullptr;
    if (ImportsMaterials(*this) || space == nullptr)
        return;
    // The same default as in GetConstructionName, so that the glass section added here agrees with
    // the construction name the window carries.
    TOrvGlassType glass = TOrvGlassType::gt2003;
    if (Direction() != TOrvOrientation::oUndefined)
        if (const TOrvOutsideWindow* window = space->OutsideWindows().Window(DirectionNESW()))
            glass = window->GlassType();
    // Undefined glass has no section to add: its construction is named after the building instead
    // of a glass type.
    if (glass == TOrvGlassType::gtUndefined)
        return;
    const QString prefix = TableText(SurfaceLongTags, space->OutsideWindows().SurfaceType());
    const QString section = prefix + u'.' + TableText(GlassTypeCodes, glass);
    // A glass type the library has no section for is passed over, and windows that share a glass
    // type add its section once.
    if (input.SectionPfxExists(section))
        input.addSectionOnce(section);
}

void TOrvCustomBuildingSurface::ExecuteLayers() const
{
    // Imported materials bring their own constructions, so no layers are made for them.
    if (ImportsMaterials(*this))
        return;
    TOrvInputFile& input = EngineInputFile();
    const QString shortTag = TableText(SurfaceShortTags, FTypeOfSurface);
    if (IsIndoors()) {
        const QString construction = ConstructionName();
        input.addText(QStringLiteral("LAY_2"), construction);
        // The last character of the construction name picks the layer section: a name ending in .2
        // takes the section ending in 2, one ending in .0 the section ending in 0. Changing the
        // endings in GetConstructionName changes the layers chosen here.
        input.addSectionOnce(QStringLiteral("LAY2") + shortTag + LastCharacter(construction));
    } else if (FTypeOfSurface == Type::estSoilFloor && !FIsAdiabatic) {
        const TOrvCustomBuildingSpace* space = BuildingSpace();
        // Without a space the factor is zero, which makes the length zero and leaves the area as
        // it is.
        const double factor = space ? space->Floor().ThermTransFac() : 0.0;
        const double length = factor * FExternalPerimeter * PerimeterFactor;
        double area = FloorArea();
        // Keeps area over length from falling below the minimum. With a factor of 1 and a
        // perimeter of 40 the length is about 69.23, so an area of 15 is raised to about 16.75
        // while 100 stays. The zero test also guards the division.
        if (length != 0.0 && area / length <= MinAreaPerLength)
            area = MinAreaPerLength * length;
        input.addText(QStringLiteral("LAY_3"), ConstructionName());
        input.addValue(QStringLiteral("TTF"), factor);
        input.addValue(QStringLiteral("SAREA"), area, 2);
        input.addValue(QStringLiteral("PERIM"), FExternalPerimeter, 2);
        // Added for each such floor, not once as above, because area and perimeter differ from
        // floor to floor.
        input.AddSection(QStringLiteral("LAY3") + shortTag + QStringLiteral(".2"), false);
    }
}

void TOrvBuildingSurfaces::ExecuteLoad() const
{
    TOrvInputFile& input = EngineInputFile();
    for (const TOrvCustomBuildingSurface* surface : *this) {
        // Layers go in before the surface's own keys, and the keys before the library section that
        // uses them; the vertices then follow that section.
        surface->ExecuteLayers();
        surface->ExecuteLoad();
        input.AddSection(TableText(SpaceSurfaceLibrarySections, surface->TypeOf()), false);
        // Reset for each surface, since the one before has left the closing semicolon in this key.
        input.addText(QStringLiteral("SEP"), QStringLiteral(","));
        const aTOrvxyzValues& points = surface->Vertices().PointsEP();
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The last vertex ends the EnergyPlus object. Of four points, 0 to 2 are followed by a
            // comma and 3 by a semicolon.
            if (i + 1 == points.size())
                input.addText(QStringLiteral("SEP"), QStringLiteral(";"));
            input.addValue(QStringLiteral("VTX"), points[i].x, 3);
            input.addValue(QStringLiteral("VTY"), points[i].y, 3);
            input.addValue(QStringLiteral("VTZ"), points[i].z, 3);
            input.addValue(QStringLiteral("VNO"), static_cast<int>(i));
            input.AddSection(QStringLiteral("VERTI"), false);
        }
    }
}

void TOrvCustomBuildingSurface::ExecuteEnvelop(const TOrvPolygonSink& RegisterPolygon) const
{
    TOrvInputFile& input = EngineInputFile();
    const TOrvCustomBuildingGeometry* geometry = Geometry();
    const QString t = TableText(SurfaceShortTags, FTypeOfSurface);
    // Every key but TAGSU carries the short tag of the type, so the keys of a wall and a roof do
    // not overwrite each other.
    const auto key = [&t](const char* Name) { return QLatin1String(Name) + t; };
    input.addText(QStringLiteral("TAGSU"), t);
    input.addText(key("NAME_"), Tag());
    input.addText(key("CONS_"), ConstructionName());
    input.addText(key("TYPE_"), TableText(SurfaceDoe22Types, FTypeOfSurface));
    // -1 stays for windows and for surfaces that neither case below covers, and for all of them
    // unless Mode22() is 1.
    int mode = -1;
    if (geometry && geometry->Mode22() == 1) {
        if (IsHorizontal() && !IsWindow()) {
            mode = 3;
            // The polygon is registered under the name written as NAME_. The sink may be empty, in
            // which case the mode is still 3.
            if (RegisterPolygon)
                RegisterPolygon(Tag(), FVertices.Points22());
        } else if (IsVertical() && IsIndoors()) {
            mode = 1;
        }
    }
    input.addValue(key("GEOM_"), mode);
    // A linked surface decides which space lies beyond; FNextToSpace counts only when there is no
    // link.
    const TOrvGeometricSpace* next =
        FOutsideBoundaryObject ? FOutsideBoundaryObject->GeometricSpace() : FNextToSpace;
    if (next)
        input.addText(key("NEXT_"), next->Tag());
    input.addValue(key("VX_"), FVertexNo);
    input.addValue(key("A_"), FVertices.Azimuth22());
    input.addValue(key("T_"), FTilt, 2);
    input.addValue(key("HOR_"), IsHorizontal());
    const bool doe21Roof = IsRoof() && geometry && geometry->TypeOfCalc() == TOrvCalculationType::ctDOE2;
    if (!doe21Roof) {
        // Lengths are held in metres and written in feet: a wall 3 m high gives about 9.84. A
        // surface that is not vertical has its width in place of a height.
        input.addValue(key("H_"), (IsVertical() ? FHeight : FWidth) * FeetPerMetre, 2);
        input.addValue(key("W_"), FLength * FeetPerMetre, 2);
    }
    const rTOrvxyzValues& origin = FVertices.Origin22();
    input.addValue(key("X_"), origin.x * FeetPerMetre, 2);
    input.addValue(key("Y_"), origin.y * FeetPerMetre, 2);
    input.addValue(key("Z_"), origin.z * FeetPerMetre, 2);
    // A wall names the vertex it starts from, as SPACE-V3 for vertex 3, the form the DOE-2.2
    // reader takes apart again.
    input.addText(key("LOC_"), IsWall()  ? QStringLiteral("SPACE-V") + QString::number(FVertexNo)
                               : IsTop() ? QStringLiteral("TOP")
                                         : QStringLiteral("BOTTOM"));
    input.AddSection(t + u'1', false);
}
