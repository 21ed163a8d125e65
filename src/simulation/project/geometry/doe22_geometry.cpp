/*
 * Reads a DOE-2.2 input into levels, spaces, surfaces and windows. LoadBlocks first classifies the
 * blocks, indexes the polygons by name and lists floors, spaces and surfaces in reading order, the
 * lowest floor first; Load then walks that list and gives each block to its reader. The readers
 * share the current level, space and wall, so a block is placed by the ones before it. They also
 * share the current block of Exp(): ReadPolygon may move it, so a reader must take its other
 * values before it asks for a polygon.
 */
#include "simulation/project/geometry/doe22_geometry.h"

#include "framework/base/number_format.h"
#include "simulation/project/doe2_expand_file.h"
#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/file_numbers.h"
#include "simulation/project/geometry/geometric_space.h"
#include "simulation/project/geometry/polygon_routines.h"

#include <algorithm>
#include <utility>

namespace
{

using Type = TOrvEnveloppeSurfaceType;

constexpr double FeetToMetres = 0.30480000000001146047;

// The commands read, by their place in this table: the six surface
// commands first, in surface-kind order.
enum TCommand
{
    cNone,
    cExteriorWall,
    cWindow,
    cRoof,
    cUndergroundFloor,
    cUndergroundWall,
    cInteriorWall,
    cFloor,
    cSpace,
    cPolygon,
};
// A block whose command is not listed here stays cNone and is not read as geometry.
const std::pair<TCommand, const char*> Commands[] = {
    {cExteriorWall, "EXTERIOR-WALL"},
    {cWindow, "WINDOW"},
    {cRoof, "ROOF"},
    {cUndergroundFloor, "UNDERGROUND-FLOOR"},
    {cUndergroundWall, "UNDERGROUND-WALL"},
    {cInteriorWall, "INTERIOR-WALL"},
    {cFloor, "FLOOR"},
    {cSpace, "SPACE"},
    {cPolygon, "POLYGON"},
};

// Rests on the surface commands being adjacent in TCommand; a command put between them would be
// taken for a surface.
bool IsSurface(int Command)
{
    return Command >= cExteriorWall && Command <= cInteriorWall;
}

enum TKind
{
    kFloor = 1,
    kSpace = 2,
    kSurface = 3,
};

const char* const MaterialCommands[] = {"MATERIAL", "LAYERS", "CONSTRUCTION", "GLASS-TYPE"};

// The value of the current block as a text, quotes left out.
QString Text(const TOrvCustomExpandFile& Exp, const char* Name)
{
    return Exp.GetValueString(QLatin1String(Name));
}

// Tells a value left out from a written zero: a surface without TILT stands at 90, one with TILT 0
// lies flat.
bool Has(const TOrvCustomExpandFile& Exp, const char* Name)
{
    return Exp.ValueNameExists(QLatin1String(Name));
}

double Number(const TOrvCustomExpandFile& Exp, const char* Name)
{
    return FileNumber(Text(Exp, Name));
}

// Feet to metres, then bounded: 10 becomes 3.048.
double Feet(double Value)
{
    return BoundedCoordinate(Value * FeetToMetres);
}

double FeetValue(const TOrvCustomExpandFile& Exp, const char* Name)
{
    return Feet(Number(Exp, Name));
}

// The vertex number that follows a location's first seven characters
// ("FLOOR-V3", "SPACE-V12"); -1 when it is not a number.
int LocationVertex(const QString& Location, qsizetype Length)
{
    // The digits start at index 7, so SPACE-V12 gives 12, while a short word such as TOP leaves an
    // empty text and gives -1. A Length of -1 takes all that follows.
    int value = -1;
    return TryStrToInt(Location.mid(7, Length).trimmed(), value) ? value : -1;
}

}  // namespace

TOrvDoe22BuildingGeometry::TOrvDoe22BuildingGeometry(TOrvProject* cProject)
    : TOrvFileBuildingGeometry(cProject)
{
    SetExp(std::make_unique<TOrvDoe2ExpandFile>(nullptr, TStringList()));
    SetTypeOf(TOrvBuildingGeometryType::bgtDoe22);
    FTypeOfCalc = TOrvCalculationType::ctDOE22;
}

void TOrvDoe22BuildingGeometry::RegisterBlock(int Kind, int BlockNo)
{
    // The two lists run in parallel and must grow together: Load reads the block number from one
    // and its kind from the other at the same index.
    FIdxBlc.push_back(BlockNo);
    FTypBlc.push_back(Kind);
}

void TOrvDoe22BuildingGeometry::IndexCommands()
{
    // One entry for each block, so the passes below can ask for a block's command by its number.
    FCommands.assign(static_cast<std::size_t>(Exp()->NbBlocks()), cNone);
    for (const auto& [command, word] : Commands) {
        const TStringList found = Exp()->FindBlocks(QLatin1String(word), QString());
        for (int i = 0; i < found.Count(); ++i) {
            int no = -1;
            // The number comes as text from the search result and is checked against the table
            // before it is used as an index.
            if (TryStrToInt(found.ValueFromIndex(i), no) && no >= 0 && no < Exp()->NbBlocks())
                FCommands[static_cast<std::size_t>(no)] = command;
        }
    }
}

bool TOrvDoe22BuildingGeometry::LoadBlocks()
{
    FIdxBlc.clear();
    FTypBlc.clear();
    FPolygons.clear();
    FPolygonPoints.clear();
    const TStringList polygons = Exp()->FindBlocks(QStringLiteral("POLYGON"), QString());
    // Without a polygon nothing can be outlined: Load stops and no level or space is made.
    if (polygons.Count() == 0)
        return false;
    IndexCommands();
    if (ImportMaterials()) {
        for (const char* word : MaterialCommands)
            AddBlocks(Exp()->FindBlocks(QLatin1String(word), QString()));
        OutIdfLines().Add(QStringLiteral("!***EOF MAT"));
    }
    AddBlocks(polygons);
    for (int no = 0; no < Exp()->NbBlocks(); ++no)
        if (FCommands[static_cast<std::size_t>(no)] == cPolygon) {
            Exp()->GetBlock(no);
            const QString name = Exp()->GetName(0).toCaseFolded();
            // Names are folded to make the search blind to case, as in ReadPolygon. Of two
            // polygons with one name the first is kept.
            if (!FPolygons.contains(name))
                FPolygons.insert(name, no);
        }

    std::vector<std::pair<double, int>> floors;
    for (int no = 0; no < Exp()->NbBlocks(); ++no)
        if (FCommands[static_cast<std::size_t>(no)] == cFloor) {
            Exp()->GetBlock(no);
            floors.emplace_back(FeetValue(*Exp(), "Z"), no);
        }
    // ReadFloor numbers levels in the order it meets them, so they must come from the bottom up.
    // Floors at the same height keep their order in the file.
    std::stable_sort(floors.begin(), floors.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [z, floor] : floors) {
        RegisterBlock(kFloor, floor);
        // Surfaces between a floor and its first space belong to no space and are left out.
        bool inSpace = false;
        for (int no = floor + 1; no < Exp()->NbBlocks(); ++no) {
            const int command = FCommands[static_cast<std::size_t>(no)];
            // A floor owns the blocks up to the next FLOOR in the file, whatever the order by
            // height.
            if (command == cFloor)
                break;
            if (command == cSpace) {
                RegisterBlock(kSpace, no);
                inSpace = true;
            } else if (inSpace && IsSurface(command)) {
                RegisterBlock(kSurface, no);
            }
        }
    }
    return true;
}

void TOrvDoe22BuildingGeometry::Load(const TStringList& Lines)
{
    TOrvFileBuildingGeometry::Load(Lines);
    // The state of an earlier load is cleared, since the readers go by what the blocks before them
    // left.
    FLevelCount = -1;
    FUnderGroundSeen = false;
    FLevel = TLevelState();
    FSpace = nullptr;
    FLastWall = nullptr;
    if (!LoadBlocks())
        return;
    for (std::size_t i = 0; i < FIdxBlc.size(); ++i) {
        // Each block is cleaned once: copied, then read.
        Exp()->GetBlock(FIdxBlc[i]);
        AddBlocks();
        switch (FTypBlc[i]) {
        case kFloor:
            ReadFloor();
            break;
        case kSpace:
            ReadSpace();
            break;
        default:
            ReadSurface(FCommands[static_cast<std::size_t>(FIdxBlc[i])]);
            break;
        }
    }
    // A level is numbered when the next floor starts; the last one has no successor and is done
    // here.
    if (FLevel.Level)
        NumberSections(FLevel);
    FOKLoad = GeometricSpaces().Count() > 0;
}

void TOrvDoe22BuildingGeometry::ReadFloor()
{
    // Closes the level before, while FLevel still describes it and no space of the new level has
    // been added.
    if (FLevel.Level)
        NumberSections(FLevel);
    ++FLevelCount;
    FLevel = TLevelState();
    FLevel.Z = FeetValue(*Exp(), "Z");
    const bool underGround = FLevel.Z < 0.0;
    FUnderGroundSeen = FUnderGroundSeen || underGround;
    // Level 0 is kept for below ground. Floors at -8, 0 and 10 ft get 0, 1 and 2; with no floor
    // below ground, floors at 0 and 10 ft get 1 and 2.
    FLevel.No = underGround ? 0 : FLevelCount + (FUnderGroundSeen ? 0 : 1);
    FLevel.Level = NewLevel(FLevel.No);
    FLevel.Level->SetOrigin({0.0, 0.0, FLevel.Z});
    if (!underGround)
        SetNbOfFloors(NbOfFloors() + 1);
    // A second floor below ground would number the next one past the
    // storeys counted: the table always holds the level read.
    FFloorsDim.resize(static_cast<std::size_t>(std::max(NbOfFloors(), FLevel.No) + 1));
    rFloorDimValues& dim = FFloorsDim[static_cast<std::size_t>(FLevel.No)];
    dim.Level = FLevel.Z;
    dim.Height = FeetValue(*Exp(), "SPACE-HEIGHT");
    // The plenum fills what the spaces leave of the storey. On a floor at 0 with SPACE-HEIGHT 9
    // and FLOOR-HEIGHT 12 it starts at about 2.743 m and is about 0.914 m high.
    dim.PlenumLevel = dim.Level + dim.Height;
    dim.PlenumHeight = FeetValue(*Exp(), "FLOOR-HEIGHT") - dim.Height;
    // Comes after the other values because it may leave the polygon as the current block.
    ReadPolygon(Text(*Exp(), "POLYGON"), *FLevel.Level);
    FLevel.Level->ExecuteSum();
}

void TOrvDoe22BuildingGeometry::ReadSpace()
{
    if (Text(*Exp(), "SHAPE").compare(QLatin1String("NO-SHAPE"), Qt::CaseInsensitive) == 0)
        return;
    // A window that comes before any wall of this space must not be set in a wall of the space
    // before.
    FLastWall = nullptr;
    ++FLevel.SpaceCounter;
    TOrvGeometricSpace* space = NewGeometricSpace();
    FSpace = space;
    space->SetTypeZ(2);
    space->SetName(Exp()->GetName(0));
    const QString title = Exp()->GetInfoBlok();
    const qsizetype bracket = title.indexOf(u']');
    // The alternative name is what follows the first closing bracket, at most 80 characters. With
    // no bracket, or nothing after it, the name is used.
    const QString alt = bracket < 0 ? QString() : title.mid(bracket + 1, 80).trimmed();
    space->SetAltName(alt.isEmpty() ? space->Name() : alt);
    const QString zoneType = Text(*Exp(), "ZONE-TYPE");
    bool plenum = zoneType.compare(QLatin1String("PLENUM"), Qt::CaseInsensitive) == 0 ||
                  zoneType.compare(QLatin1String("UNCONDITIONED"), Qt::CaseInsensitive) == 0;

    // A space is placed by its own X, Y and AZIMUTH when LOCATION is absent, or by a vertex of its
    // floor. PLENUM-SPACE names no vertex and leaves origin and turn at zero.
    const QString location = Text(*Exp(), "LOCATION");
    int v = -1;
    double a = 0.0;
    rTOrvxyzValues o;
    if (location.isEmpty()) {
        a = Normalize360(Number(*Exp(), "AZIMUTH"));
        o.x = FeetValue(*Exp(), "X");
        o.y = FeetValue(*Exp(), "Y");
    } else if (location.compare(QLatin1String("PLENUM-SPACE"), Qt::CaseInsensitive) == 0) {
        plenum = true;
        v = 0;
    } else {
        v = LocationVertex(location, -1);
    }
    // Z in a space counts from its floor, so it is added to the height of the level.
    double z = FFloorsDim[static_cast<std::size_t>(FLevel.No)].Level;
    if (Has(*Exp(), "Z"))
        z += FeetValue(*Exp(), "Z");
    space->SetIsPlenum(plenum);
    if (plenum && Has(*Exp(), "HEIGHT"))
        space->SetHeight(FeetValue(*Exp(), "HEIGHT"));
    // Decides whether the running section numbers can stand. They must be redone when a plenum
    // comes after another space, or when an ordinary space follows two or more plenums.
    if (plenum) {
        ++FLevel.PlenumCount;
        if (FLevel.SpaceCounter == 0) {
            FLevel.SectionBase = 0;
            FLevel.FirstIsPlenum = true;
        } else {
            FLevel.Renumber = true;
        }
    } else if (FLevel.PlenumCount >= 2) {
        FLevel.Renumber = true;
    }
    space->SetIsUnderGround(FLevel.Z < 0.0);
    space->SetLevelNo(FLevel.No);
    space->SetLevel(FLevel.Level);
    // Provisional: NumberSections may replace it once the whole level is read.
    space->SetSectionNo(FLevel.SectionBase + FLevel.SpaceCounter);

    TOrvGeometricVertices read(Frame(), QString(), nullptr, nullptr);
    // The last reading from the space's block, as the polygon may become the current one.
    ReadPolygon(Text(*Exp(), "POLYGON"), read);
    const TOrvGeometricLevel& level = *FLevel.Level;
    // Vertices count from 1. The space moves to that vertex and turns by its azimuth less that of
    // vertex 1: with 180 at vertex 1 and 90 at vertex 3, a space at FLOOR-V3 turns by -90. A
    // number outside the outline leaves it unmoved.
    if (v > 0 && v <= level.Count()) {
        o = level.GetItem(v - 1)->Start();
        a = level.GetItem(v - 1)->Azimuth() - level.GetItem(0)->Azimuth();
    }
    for (const TOrvGeometricVertice* vertex : read)
        space->Vertices().AddNew(RotatePointZ(vertex->Start(), o, true, a, true));
    space->Vertices().SetOrigin({0.0, 0.0, z});
    // Only its outline: summed whole before its surfaces are read, the
    // space would take stand-ins for the floor and top it reads next.
    space->Vertices().ExecuteSum();
}

void TOrvDoe22BuildingGeometry::ReadSurface(int Command)
{
    const QString name = Exp()->GetName(0);
    // Happens when the spaces read so far were all NO-SHAPE, since LoadBlocks lists a surface only
    // after a space.
    if (FSpace == nullptr) {
        AddLoadNote(QStringLiteral("%1: no space before it, skipped").arg(name));
        return;
    }
    // Works because the surface commands have the same values as the surface types; the tests
    // below then correct the kind where place or tilt says otherwise.
    auto kind = static_cast<Type>(Command);
    const double tilt = Has(*Exp(), "TILT") ? Number(*Exp(), "TILT") : 90.0;
    const QString l = Text(*Exp(), "LOCATION");
    const int v = l.contains(QLatin1String("SPACE"), Qt::CaseInsensitive) ? LocationVertex(l, 3) : -1;
    const auto is = [&l](const char* Word) {
        return l.compare(QLatin1String(Word), Qt::CaseInsensitive) == 0;
    };
    const bool flat = l.isEmpty() && tilt == 0.0;
    // DOE-2.2 uses wall commands for horizontal surfaces too. An EXTERIOR-WALL at TOP becomes a
    // roof, and so does one without LOCATION and with TILT 0; at SPACE-V2 it stays a wall.
    if (Command == cUndergroundWall && is("BOTTOM"))
        kind = Type::estSoilFloor;
    else if (Command == cExteriorWall && (is("TOP") || flat))
        kind = Type::estRoof;
    else if (Command == cInteriorWall && (is("TOP") || flat))
        kind = Type::estCeiling;
    else if (Command == cInteriorWall && (v > 0 || (l.isEmpty() && tilt == 90.0)))
        kind = Type::estIntWall;

    TOrvCustomBuildingSurface* surface = nullptr;
    if (kind == Type::estWindow) {
        if (FLastWall == nullptr) {
            AddLoadNote(QStringLiteral("%1: no wall before it in %2, skipped").arg(name, FSpace->Name()));
            return;
        }
        surface = FLastWall->NewWindow(kind);
        if (surface == nullptr)
            return;
    } else if (kind == Type::estExtWall || kind == Type::estUgWall) {
        surface = FSpace->NewWall(kind);
    } else {
        surface = FSpace->NewBuildingSurface(kind);
    }
    // Otherwise no name is set, and GetConstructionName makes one from the building and the type.
    if (ImportMaterials() || GoQuellin())
        surface->SetConstructionName(Text(*Exp(), kind == Type::estWindow ? "GLASS-TYPE" : "CONSTRUCTION"));
    double a = 0.0;
    double width = 0.0;
    double height = 0.0;
    rTOrvxyzValues o;
    // Position and size are read only without LOCATION. With one they stay zero, and the outline
    // of the space gives the vertices.
    if (l.isEmpty()) {
        a = Normalize360(Number(*Exp(), "AZIMUTH"));
        width = FeetValue(*Exp(), "WIDTH");
        height = FeetValue(*Exp(), "HEIGHT");
        o = {FeetValue(*Exp(), "X"), FeetValue(*Exp(), "Y"), FeetValue(*Exp(), "Z")};
    }
    surface->SetAltName(name);
    if (surface->IsIndoors())
        surface->SetNextToSpaceName(Text(*Exp(), "NEXT-TO"));

    if (kind == Type::estWindow) {
        surface->AddVertices(*FLastWall, o, width, height);
    } else {
        // Whatever is not a window can hold the windows that follow, a roof included.
        FLastWall = surface;
        if (!l.isEmpty()) {
            // Below 1 the location names no vertex, as with TOP or BOTTOM.
            if (v < 1)
                surface->AddVertices();
            else
                surface->AddVertices(v, FSpace->FloorHeight());
        } else {
            // A polygon is stood up as the rectangle form is: read flat, a
            // wall's polygon would lie on the floor.
            TOrvGeometricVertices read(Frame(), QString(), nullptr, nullptr);
            // NEXT-TO, the construction and the sizes have been read by now, so the current block
            // may change. Without a polygon the surface is a rectangle of the given height and
            // width.
            if (ReadPolygon(Text(*Exp(), "POLYGON"), read)) {
                // The polygon is turned about X by the tilt, -90 for an upright wall. A tilt of 0
                // or above 90 leaves the points as read.
                const bool tilted = tilt > 0.0 && tilt <= 90.0;
                for (const TOrvGeometricVertice* vertex : read)
                    surface->Vertices().AddNew(tilted ? RotatePointXAtZero(vertex->Start(), true, -tilt)
                                                      : vertex->Start());
            } else {
                surface->AddVertices(rTOrvxyzValues(), tilt, height, width);
            }
            surface->ModifVertices(o, tilt, a);
        }
    }
    surface->ExecuteSum();
    // Origin and azimuth are kept as read, because ExecuteEnvelop writes these and not values
    // worked out from the vertices.
    surface->Vertices().SetOrigin22(o);
    surface->Vertices().SetAzimuth22(a);
}

void TOrvDoe22BuildingGeometry::NumberSections(const TLevelState& Level)
{
    // The numbers given while reading stand when there is no plenum, when the only one came first,
    // or when no space asked for a new count.
    if (Level.PlenumCount == 0 || (Level.PlenumCount == 1 && Level.FirstIsPlenum) || !Level.Renumber)
        return;
    int section = 0;
    // A single plenum gets 0 and the others count from 1: office, plenum, office become 1, 0, 2.
    // With several, plenums follow the rest: on a first level of five spaces with two plenums, the
    // others get 1 to 3 and the plenums 4 and 5. The count includes levels read earlier, so later
    // plenums start higher.
    int plenum = Level.PlenumCount == 1 ? 0 : GeometricSpaces().Count() - Level.PlenumCount + 1;
    for (TOrvGeometricSpace* space : GeometricSpaces())
        if (space->LevelNo() == Level.No)
            space->SetSectionNo(space->IsPlenum() ? plenum++ : ++section);
}

bool TOrvDoe22BuildingGeometry::ReadPolygon(const QString& Name, TOrvGeometricVertices& Vertices)
{
    const auto found = FPolygons.find(Name.toCaseFolded());
    // An unknown or empty name leaves the vertices untouched; ReadSurface then falls back on the
    // rectangle.
    if (found == FPolygons.end())
        return false;
    // Spaces share polygons: each is read once a load.
    if (!FPolygonPoints.contains(found.value())) {
        aTOrvxyzValues points;
        Exp()->GetBlock(found.value());
        const int lines = Exp()->NbLinesBlok();
        // Takes one vertex a line, less the first and the last line: a block of six lines gives V1
        // to V4. A missing coordinate reads as 0.
        for (int k = 1; k <= lines - 2; ++k) {
            const TStringList values = Exp()->GetValues(QStringLiteral("V%1").arg(k));
            const double x = values.Count() > 0 ? Feet(FileNumber(values[0])) : 0.0;
            const double y = values.Count() > 1 ? Feet(FileNumber(values[1])) : 0.0;
            points.push_back({x, y, 0.0});
        }
        FPolygonPoints.insert(found.value(), points);
    }
    // The points stay in the polygon's own plane at z 0; the callers turn, move and raise them.
    for (const rTOrvxyzValues& point : FPolygonPoints.value(found.value()))
        Vertices.AddNew(point);
    return true;
}
