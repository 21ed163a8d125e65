/*
 * Turns the lines of an engine input into linked spaces and surfaces, then derives the building's
 * heights and window ratios from them. ExecuteGeom picks the source lines and passes them to the
 * virtual Load(Lines); the version here only resets state and indexes the blocks, so a reader's
 * override has to create the spaces. ExecuteSum0 then resolves neighbour names into pointers, and
 * ExecuteSum sorts the spaces and sums the surfaces, so both need the spaces in place. The area
 * getters and FindPerimeter compute from levels and spaces when asked and store nothing.
 */
#include "simulation/project/geometry/file_geometry.h"

#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/geometric_space.h"
#include "simulation/project/geometry/vertices_polygon.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

using Type = TOrvEnveloppeSurfaceType;

// Segment ends at the floor within this, in metres.
constexpr double FloorTolerance = 0.01;

// The surface the space on the other side gets: a floor is that space's
// ceiling and the other way round; anything else an interior wall.
Type MirrorType(Type Surface)
{
    if (Surface == Type::estFloor)
        return Type::estCeiling;
    if (Surface == Type::estCeiling)
        return Type::estFloor;
    return Type::estIntWall;
}

// Both ends must lie at the level, so a wall's vertical edges fail although they start there. With
// Level 3.0, a segment from z 3.005 to 3.0 passes and one from 3.0 to 6.0 does not.
bool AtFloor(const TOrvGeometricVertice& Segment, double Level)
{
    return std::fabs(Segment.StartAbs().z - Level) <= FloorTolerance &&
           std::fabs(Segment.ZendAbs().z - Level) <= FloorTolerance;
}

// The first item of each name, names compared without regard to case.
template <class T, class TName> QHash<QString, T*> IndexByName(const std::vector<T*>& Items, TName Name)
{
    QHash<QString, T*> index;
    index.reserve(static_cast<qsizetype>(Items.size()));
    for (T* item : Items) {
        const QString key = Name(*item).toCaseFolded();
        if (!index.contains(key))
            index.insert(key, item);
    }
    return index;
}

// Folds the name the same way as IndexByName does for its keys; the two must stay alike or lookups
// miss. An unknown name gives null.
template <class T> T* Find(const QHash<QString, T*>& Index, const QString& Name)
{
    return Index.value(Name.toCaseFolded(), nullptr);
}

}  // namespace

TOrvFileBuildingGeometry::TOrvFileBuildingGeometry(TOrvProject* cProject) : TOrvCustomBuildingGeometry(cProject)
{
}

TOrvFileBuildingGeometry::~TOrvFileBuildingGeometry() = default;

void TOrvFileBuildingGeometry::ExecuteGeom()
{
    TOrvCustomBuildingGeometry::ExecuteGeom();
    Load();
}

void TOrvFileBuildingGeometry::Load()
{
    // Cleared before the early return, so a missing input cannot leave the success of an earlier
    // load standing.
    FOKLoad = false;
    TStringList& given = OutIdfLines();
    if (given.Count() == 0 && !QFileInfo::exists(FileName()))
        return;
    TStringList lines;
    if (given.Count() > 0) {
        const int end = given.IndexOf(QStringLiteral("!***EOF MAT"));
        // The marker line is blanked in place, not removed, so the lines after it keep their
        // positions.
        if (end >= 0)
            given.SetStrings(end, QString());
        // A separate list is needed here: Load(Lines) clears OutIdfLines, which is what the
        // reference above points to, and would empty its own input if handed that list directly.
        lines = given;
    } else {
        lines.LoadFromFile(FileName());
    }
    Load(lines);
}

void TOrvFileBuildingGeometry::Load(const TStringList& Lines)
{
    FOKLoad = false;
    FLoadNotes.clear();
    // ExecuteSum writes a height only when a space of that kind exists. Without these resets, an
    // input without a plenum would keep the plenum height of the one read before it.
    SetPlenumHeight(0.0);
    SetWallsHeight(0.0);
    SetUnderGroundHeight(0.0);
    SetNbOfFloors(0);
    for (int o = 0; o <= 4; ++o)
        SetWindowToWallRatio(o, 0.0);
    // Emptied so that AddBlocks can collect the blocks of this input from the start. The caller's
    // Lines must therefore not be this same list.
    OutIdfLines().Clear();
    if (FExp)
        FExp->extract(Lines);
}

void TOrvFileBuildingGeometry::ExecuteSum0()
{
    TOrvCustomBuildingGeometry::ExecuteSum0();
    LinkNeighbours();
}

// Each indoor surface first gets the opposite surface it names, then the space it names. A name
// that matches nothing leaves that link as it was, and a surface that already has its space is
// neither relinked nor mirrored.
void TOrvFileBuildingGeometry::LinkNeighbours()
{
    // Only the surfaces read: the mirrors made below are not visited again.
    std::vector<TOrvCustomBuildingSurface*> surfaces;
    for (TOrvCustomBuildingSurface* surface : Surfaces())
        surfaces.push_back(surface);
    std::vector<TOrvGeometricSpace*> spaces;
    for (TOrvGeometricSpace* space : GeometricSpaces())
        spaces.push_back(space);
    // An input that names no neighbouring surface (DOE-2.2 names spaces)
    // needs no index of the surfaces' names.
    const bool namesSurfaces = std::any_of(surfaces.begin(), surfaces.end(), [](const auto* Surface) {
        return Surface->IsIndoors() && !Surface->OutsideBoundaryObjectAltName().isEmpty();
    });
    const auto byAltName =
        namesSurfaces
            ? IndexByName(surfaces,
                          [](const TOrvCustomBuildingSurface& Surface) { return Surface.AltName(); })
            : QHash<QString, TOrvCustomBuildingSurface*>();
    const auto byName = IndexByName(spaces, [](const TOrvGeometricSpace& Space) { return Space.Name(); });
    for (TOrvCustomBuildingSurface* surface : surfaces) {
        if (!surface->IsIndoors())
            continue;
        const QString neighbour = surface->OutsideBoundaryObjectAltName();
        if (!neighbour.isEmpty())
            if (TOrvCustomBuildingSurface* other = Find(byAltName, neighbour))
                surface->SetOutsideBoundaryObject(other);
        if (surface->NextToSpace() || surface->NextToSpaceName().isEmpty())
            continue;
        TOrvGeometricSpace* next = Find(byName, surface->NextToSpaceName());
        if (next == nullptr)
            continue;
        surface->SetNextToSpace(next);
        if (!ImportMaterials())
            Mirror(*surface, *next);
    }
}

// Makes the counterpart of a surface inside the neighbouring space and links the two to each
// other. A floor of an upper space next to a lower one, for instance, gives the lower one a
// ceiling that points back to that floor.
void TOrvFileBuildingGeometry::Mirror(TOrvCustomBuildingSurface& Surface, TOrvGeometricSpace& Next)
{
    TOrvGeometricSpace* space = Surface.GeometricSpace();
    const Type type = MirrorType(Surface.TypeOfSurface());
    TOrvCustomBuildingSurface* mirror = Next.NewBuildingSurface(type);
    mirror->SetNextToSpaceName(space ? space->Tag() : QString());
    mirror->SetNextToSpace(space);
    Surface.SetOutsideBoundaryObject(mirror);
    mirror->SetOutsideBoundaryObject(&Surface);
    const TOrvGeometricVertices& points = Surface.Vertices();
    // Walking the points backwards reverses the winding, so the mirror faces the opposite way:
    // points 0, 1, 2, 3 become 3, 2, 1, 0.
    for (int i = points.Count() - 1; i >= 0; --i) {
        rTOrvxyzValues p = points.GetItem(i)->Start();
        // Heights count from the floor of the receiving space. A ceiling mirrored from a floor at
        // z 0 therefore moves to, say, 2.7 in a space 2.7 m high; walls keep their z.
        if (type == Type::estFloor)
            p.z = 0.0;
        else if (type == Type::estCeiling)
            p.z = Next.FloorHeight();
        mirror->Vertices().AddNew(p);
    }
    // Comes last because the sums need the complete set of vertices.
    mirror->ExecuteSum();
}

void TOrvFileBuildingGeometry::ExecuteSum()
{
    // The building takes its spaces in this order.
    GeometricSpaces().Sort([](const TOrvGeometricSpace& a, const TOrvGeometricSpace& b) {
        return a.SortNumber() < b.SortNumber();
    });
    TOrvCustomBuildingGeometry::ExecuteSum();
    const TOrvGeometricSpace* plenum = nullptr;
    const TOrvGeometricSpace* underGround = nullptr;
    const TOrvGeometricSpace* occupied = nullptr;
    for (const TOrvGeometricSpace* space : GeometricSpaces()) {
        // The reference selects which of the three pointers to fill. The plenum test comes first,
        // so an underground plenum counts as a plenum, and after the sort the first of each kind
        // is the one with the lowest sort number.
        const TOrvGeometricSpace*& first =
            space->IsPlenum() ? plenum : space->IsUnderGround() ? underGround : occupied;
        if (first == nullptr)
            first = space;
    }
    if (plenum)
        SetPlenumHeight(plenum->Height());
    if (underGround)
        SetUnderGroundHeight(underGround->Height());
    if (occupied)
        SetWallsHeight(occupied->Height());

    aTOrvOrientationValues walls{};
    aTOrvOrientationValues windows{};
    for (const TOrvCustomBuildingSurface* surface : Surfaces()) {
        const auto o = static_cast<std::size_t>(surface->DirectionNESW());
        // The cast turns a negative direction into a huge index, so this one test drops values
        // beyond either end of the table.
        if (o >= walls.size())
            continue;
        // Windows count whatever space they are in, but walls only when they are exterior and
        // belong to a space that is not a plenum.
        if (surface->IsWindow())
            windows[o] += surface->Area();
        else if (surface->TypeOfSurface() == Type::estExtWall && surface->GeometricSpace() &&
                 !surface->GeometricSpace()->IsPlenum())
            walls[o] += surface->Area();
    }
    // Starts at 1, so entry 0 keeps the zero set by Load. 30 m2 of windows against 100 m2 of wall
    // gives 0.3; an orientation without walls gives 0 instead of a division by zero.
    for (std::size_t o = 1; o < walls.size(); ++o)
        SetWindowToWallRatio(static_cast<int>(o), walls[o] > 0.0 ? windows[o] / walls[o] : 0.0);
}

double TOrvFileBuildingGeometry::GetArea() const
{
    for (const TOrvGeometricLevel* level : Levels())
        if (!level->IsUnderGround())
            return level->Area();
    return 0.0;
}

double TOrvFileBuildingGeometry::GetUnderGroundArea() const
{
    for (const TOrvGeometricLevel* level : Levels())
        if (level->IsUnderGround())
            return level->Area();
    return 0.0;
}

double TOrvFileBuildingGeometry::GetFloorsArea() const
{
    double area = 0.0;
    for (const TOrvGeometricLevel* level : Levels())
        if (!level->IsUnderGround())
            area += level->Area();
    return area;
}

double TOrvFileBuildingGeometry::GetVolume() const
{
    return GeometricSpaces().Volume();
}

double TOrvFileBuildingGeometry::GetLength1() const
{
    return Length();
}

double TOrvFileBuildingGeometry::GetWidth1() const
{
    return Width();
}

int TOrvFileBuildingGeometry::FindPerimeter(int cLevelNo, aTOrvxyzValues& Points) const
{
    std::vector<const TOrvGeometricSpace*> spaces;
    for (const TOrvGeometricSpace* space : GeometricSpaces())
        if (space->LevelNo() == cLevelNo && !space->IsPlenum())
            spaces.push_back(space);
    TOrvVerticesPolygon polygon;
    for (const TOrvGeometricSpace* space : spaces) {
        const double floor = space->FloorLevel();
        for (const TOrvCustomBuildingSurface* wall : space->Surfaces())
            if (wall->IsPerimeterWall())
                for (const TOrvGeometricVertice* segment : wall->Vertices())
                    if (AtFloor(*segment, floor)) {
                        // Absolute coordinates are needed because the segments come from spaces
                        // with origins of their own.
                        polygon.AddNew(segment->StartAbs(), segment->ZendAbs());
                        // One bottom edge per wall is enough; the remaining edges of the same wall
                        // are not looked at.
                        break;
                    }
    }
    // Fewer than three segments cannot close a polygon, so the partial result is dropped before
    // the floor edges are added; otherwise the two sources would mix.
    if (polygon.Count() < 3) {
        polygon.Clear();
        for (const TOrvGeometricSpace* space : spaces)
            for (const TOrvCustomBuildingSurface* floor : space->Surfaces())
                if (floor->IsBottom())
                    for (const TOrvGeometricVertice* segment : floor->Vertices())
                        polygon.AddNew(segment->StartAbs(), segment->ZendAbs());
    }
    polygon.FindPoints(true, true, 0.075, true);
    // The second try runs only when the first finds too few points to enclose an area. It can fall
    // short as well, so callers should check that the returned count is at least 3.
    if (polygon.NbPoints() < 3)
        polygon.FindPoints(true, true, 0.1, true);
    Points = polygon.PerimeterXY();
    return static_cast<int>(Points.size());
}

void TOrvFileBuildingGeometry::AddBlocks(const TStringList& List)
{
    for (int no = 0; no < List.Count(); ++no)
        AddBlocks(List, no);
}

void TOrvFileBuildingGeometry::AddBlocks(const TStringList& List, int no)
{
    if (FExp == nullptr)
        return;
    // An entry that names no block of the file adds nothing.
    const int block = FExp->GetBlock(List, no);
    // AddBlocks() takes no block number and copies the current block, so it relies on the GetBlock
    // call above having moved the expand file to the block found.
    if (block >= 0 && block < FExp->NbBlocks())
        AddBlocks();
}

void TOrvFileBuildingGeometry::AddBlocks()
{
    if (FExp == nullptr)
        return;
    OutIdfLines().AddStrings(FExp->GetStringsBlok());
    OutIdfLines().Add(QString());
}
