#include "simulation/project/geometry/nuv_geometry.h"

#include "simulation/model/thermal_space.h"
#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/geometric_space.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{

using Type = TOrvEnveloppeSurfaceType;
using Zone = TOrvThermalSpaceType;

constexpr double MetresPerFoot = 0.3048;
constexpr double SquareMetresPerSquareFoot = 0.09290304000000698631;
// Between two boxes, and between two building spaces' columns, in metres.
constexpr double Gap = 5.0;

// A wall of the box by orientation: its start as multiples of the box side
// and its direction; the walls run counter-clockwise.
struct TBoxWall
{
    TOrvOrientation Direction;
    double x, y;
    double dx, dy;
};
// With a side of 10 the north wall starts at (10, 10) and runs west to (0, 10). A wall longer than
// the side therefore overshoots its corner, which AddBox corrects afterwards.
constexpr std::array<TBoxWall, 4> BoxWalls{{{TOrvOrientation::oNorth, 1, 1, -1, 0},
                                            {TOrvOrientation::oEast, 1, 0, 0, 1},
                                            {TOrvOrientation::oSouth, 0, 0, 1, 0},
                                            {TOrvOrientation::oWest, 0, 1, 0, -1}}};

bool BelowGround(Zone Type)
{
    return Type == Zone::tstUnderGround || Type == Zone::tstSplitUnderGround;
}

bool HasFloor(Zone Type)
{
    return Type == Zone::tstWithFloor || Type == Zone::tstWithFloorRoof || BelowGround(Type);
}

bool HasRoof(Zone Type)
{
    return Type == Zone::tstWithRoof || Type == Zone::tstWithFloorRoof || Type == Zone::tstSplitUnderGround;
}

// The square (0, 0), (s, 0), (s, s), (0, s) at z, the other way round for
// a floor.
void AddSquare(TOrvCustomBuildingSurface& Surface, double Side, double z, bool Floor)
{
    std::array<rTOrvxyzValues, 4> corners{{{0, 0, z}, {Side, 0, z}, {Side, Side, z}, {0, Side, z}}};
    // Reversing after the first corner gives (0, 0), (0, s), (s, s), (s, 0), clockwise from above,
    // so the floor faces down while the roof faces up.
    if (Floor)
        std::reverse(corners.begin() + 1, corners.end());
    for (const rTOrvxyzValues& corner : corners)
        Surface.Vertices().AddNew(corner);
}

}  // namespace

TOrvNuvBuildingGeometry::TOrvNuvBuildingGeometry(TOrvProject* cProject) : TOrvCustomBuildingGeometry(cProject)
{
    SetIsNonGeometric(true);
}

void TOrvNuvBuildingGeometry::Execute()
{
    // Without a building space this adds nothing, but the sums below still run over the boxes
    // already there.
    ExecuteGeom();
    GeometricSpaces().ExecuteSum();
}

rTOrvxyzValues TOrvNuvBuildingGeometry::EvalPoint(const rTOrvPointCoefficients& Coefficients) const
{
    // After a run this is the side of the last box built, since each box resets Length1.
    const double side = StoredLength1();
    return {side * Coefficients.x[0], side * Coefficients.y[0], 0.0};
}

double TOrvNuvBuildingGeometry::GetArea() const
{
    return FBuildingSpace ? FBuildingSpace->Area() * SquareMetresPerSquareFoot : 0.0;
}

void TOrvNuvBuildingGeometry::Execute0()
{
    SetPlainSections(1);
}

void TOrvNuvBuildingGeometry::ExecuteGeom()
{
    if (FBuildingSpace == nullptr)
        return;
    SetWorldCoordinates(false);
    // Building spaces share the first storey; it is created for the first one and widened for the
    // next.
    TOrvGeometricLevel* storey = Levels().Count() > 0 ? Levels().GetItem(0) : NewLevel(0);
    const double wallHeight = FBuildingSpace->OutsideWallHeight() * MetresPerFoot;
    const double underGroundHeight =
        FBuildingSpace->IsUnderGround() ? FBuildingSpace->UnderGroundWallHeight() * MetresPerFoot : 0.0;
    SetPlenumHeight(0.0);
    // Each wall gets its window below.
    for (int o = 1; o <= 4; ++o)
        SetWindowToWallRatio(o, 0.0);
    double column = 0.0;
    for (int i = 0; i < FBuildingSpace->ThermalSpaceCount(); ++i) {
        const TOrvCustomThermalSpace* thermal = FBuildingSpace->ThermalSpace(i);
        if (thermal == nullptr)
            continue;
        AddBox(*storey, *thermal, wallHeight, underGroundHeight);
        // Relies on the box AddBox has just made being the last in the list.
        const TOrvGeometricSpace* box = GeometricSpaces().GetItem(GeometricSpaces().Count() - 1);
        column = std::max(column, box->Surfaces().Length());
        // Boxes 10 m and 8 m deep leave y at 15 and then 28, a gap after the last one included.
        FOrigin.y += box->Surfaces().Width() + Gap;
    }
    // Must come before y is reset, because y now holds the full height of the column.
    ExtendStorey(*storey, column + Gap, FOrigin.y);
    FOrigin.y = 0.0;
    FOrigin.x += column + Gap;
}

void TOrvNuvBuildingGeometry::AddBox(TOrvGeometricLevel& Storey, const TOrvCustomThermalSpace& Thermal,
                                     double WallHeight, double UnderGroundHeight)
{
    const Zone type = Thermal.TypeOfZone();
    TOrvGeometricSpace* space = NewGeometricSpace();
    FBuildingSpace->AddGeometricSpace(space);
    // The model's own figures in feet: an engine's thermal space may answer
    // its area and lengths in its own units.
    const double area = Thermal.AreaIP() * SquareMetresPerSquareFoot;
    space->SetArea(area);
    space->SetTypeOfZone(type);
    space->SetOrientation(Thermal.TypeOf());
    space->SetSectionNo(Thermal.GlobalIdex() + 1);
    space->SetLevelNo(BelowGround(type) ? 0 : 1);
    space->SetLevel(&Storey);
    space->Vertices().SetOrigin({FOrigin.x, FOrigin.y, Storey.Origin().z});
    space->SetIsConvex(true);
    // Forgets the previous box's side, which would otherwise win the maximum below.
    SetLength1(0.0);

    // A square without side takes the largest side seen and stands for
    // nothing: it is adiabatic.
    const auto square = [this, space](Type Kind, double Side, double z, bool Outside) {
        TOrvCustomBuildingSurface* surface = space->NewBuildingSurface(Kind);
        // A zone type without a floor or roof still gets the surface, so the box stays closed, but
        // it passes no heat.
        surface->SetIsAdiabatic(Side == 0.0 || !Outside);
        const double side = Side == 0.0 ? StoredLength1() : Side;
        SetLength1(std::max(StoredLength1(), side));
        AddSquare(*surface, side, z, Kind == Type::estSoilFloor);
        surface->ExecuteSum();
    };
    // The floor comes first so that a roof without a dimension can fall back on its side.
    square(Type::estSoilFloor, std::sqrt(area), 0.0, HasFloor(type));
    // With walls of 3 m and an underground part of 2.5 m, the roof lies at 2.5 for an underground
    // zone, 5.5 for a split one and 3 for the others.
    const double roofHeight =
        (type == Zone::tstUnderGround ? 0.0 : WallHeight) + (BelowGround(type) ? UnderGroundHeight : 0.0);
    square(Type::estRoof, FBuildingSpace->RoofDim(Thermal) * MetresPerFoot, roofHeight, HasRoof(type));
    AddWalls(*space, Thermal, WallHeight, UnderGroundHeight);

    space->Surfaces().ExecuteSum();
    // Nothing of a box lies left of or below where it is placed.
    const rTOrvxyzValues low = space->Surfaces().VminAbs();
    // With a side of 10 and a north wall of 12 m, that wall ends at x = -2, so the origin moves 2
    // m right. The surfaces are then summed again, as their absolute positions have changed.
    if (low.x < FOrigin.x || low.y < FOrigin.y) {
        const rTOrvxyzValues origin = space->Vertices().Origin();
        space->Vertices().SetOrigin({origin.x + std::max(0.0, FOrigin.x - low.x),
                                     origin.y + std::max(0.0, FOrigin.y - low.y), origin.z});
        for (TOrvCustomBuildingSurface* surface : space->Surfaces())
            surface->ExecuteSum();
        space->Surfaces().ExecuteSum();
    }
}

void TOrvNuvBuildingGeometry::AddWalls(TOrvGeometricSpace& Space, const TOrvCustomThermalSpace& Thermal,
                                       double WallHeight, double UnderGroundHeight)
{
    const Zone type = Thermal.TypeOfZone();
    const bool split = type == Zone::tstSplitUnderGround;
    std::vector<Type> kinds;
    // A split box normally gets eight walls, four of each kind; without a wall height the exterior
    // four would be flat and are left out.
    if (type == Zone::tstUnderGround || (split && WallHeight == 0.0))
        kinds = {Type::estUgWall};
    else if (split)
        kinds = {Type::estExtWall, Type::estUgWall};
    else
        kinds = {Type::estExtWall};
    const double side = StoredLength1();
    for (const Type kind : kinds)
        for (std::size_t d = 0; d < BoxWalls.size(); ++d) {
            const TBoxWall& place = BoxWalls[d];
            const bool underGround = kind == Type::estUgWall;
            bool adiabatic = false;
            double length = 0.0;
            double height = WallHeight;
            // Only a split box's own exterior walls stand on its underground part.
            double base = split && !underGround ? UnderGroundHeight : 0.0;
            if (underGround) {
                adiabatic = FBuildingSpace->UnderGroundWallArea() == 0.0;
                // The four underground walls share the total length equally: 120 ft gives 30 ft
                // each, or 9.144 m. Without underground wall area they take the side of the floor
                // square instead.
                length = adiabatic ? std::sqrt(Space.Area())
                                   : FBuildingSpace->UnderGroundWallLength() / 4.0 * MetresPerFoot;
                height = UnderGroundHeight;
            } else {
                // The qualified name calls the base class's own version even for a derived thermal
                // space, so the length is in feet like the area in AddBox.
                const double run = Thermal.TOrvCustomThermalSpace::GetWallLengthDir(place.Direction);
                adiabatic = run == 0.0;
                length = adiabatic ? side : run * MetresPerFoot;
            }
            TOrvCustomBuildingSurface* wall = Space.NewWall(kind);
            // The boundary index is the negated orientation number, so it tells which way the wall
            // faces.
            wall->SetOutsideBoundaryIndex(-static_cast<int>(place.Direction));
            wall->SetIsAdiabatic(adiabatic);
            const rTOrvxyzValues start{place.x * side, place.y * side, base};
            const rTOrvxyzValues end{start.x + length * place.dx, start.y + length * place.dy, base};
            // Top start, bottom start, bottom end, top end: counter-clockwise seen from outside,
            // given the direction of the walls in BoxWalls.
            wall->Vertices().AddNew(start.x, start.y, base + height);
            wall->Vertices().AddNew(start);
            wall->Vertices().AddNew(end);
            wall->Vertices().AddNew(end.x, end.y, base + height);
            wall->ExecuteSum();
            // Needs the wall's area, hence after its sum. Underground and adiabatic walls get no
            // window.
            if (!underGround && !adiabatic)
                wall->NewWindow(wall->Area() * FBuildingSpace->WindowToWallRatio(place.Direction));
        }
}

void TOrvNuvBuildingGeometry::ExtendStorey(TOrvGeometricLevel& Storey, double Right, double Top)
{
    const bool outlined = Storey.Count() > 0;
    // Right is added to the old edge, while Top is an absolute height. Columns 10 m and 8 m wide
    // put the edge at 15 and then 28, in step with FOrigin.x. The old bounds must be read before
    // ClearAll.
    const double right = (outlined ? Storey.Vmax().x : 0.0) + Right;
    const double top = std::max(outlined ? Storey.Vmax().y : 0.0, Top);
    Storey.ClearAll();
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {right, 0.0}, {right, top}, {0.0, top}})
        Storey.AddNew(x, y, 0.0);
    Storey.ExecuteSum();
}
