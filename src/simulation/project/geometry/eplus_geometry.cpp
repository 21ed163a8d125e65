/*
 * Rebuilds a building's spaces, surfaces, windows and storeys from the text blocks of an
 * EnergyPlus input. Load runs the passes in a fixed order: blocks are indexed by class, the head
 * gives the building's azimuth, zones become spaces, and surfaces and then windows attach to what
 * the earlier passes made. The name of the first zone sets FNaming, which decides whether spaces
 * are numbered at the end by order or by height. The passes share the parser's current block, so
 * GetBlock comes before a block is read or copied.
 */
#include "simulation/project/geometry/eplus_geometry.h"

#include "framework/base/number_format.h"
#include "simulation/project/eplus_expand_file.h"
#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/file_numbers.h"
#include "simulation/project/geometry/geometric_space.h"
#include "simulation/project/geometry/polygon_routines.h"

#include <algorithm>
#include <cmath>

namespace
{

using Type = TOrvEnveloppeSurfaceType;

// Floor levels within this are one level, in metres.
constexpr double LevelTolerance = 0.01;
// A level less than this below the next one is a plenum's.
constexpr double PlenumLevelHeight = 1.22;
// FVersionIdf takes this value when the version text is no usable number; an input without a
// Version block keeps 0.
constexpr int UnreadableVersion = 5;

bool Is(const QString& Text, const char* Word)
{
    return Text.compare(QLatin1String(Word), Qt::CaseInsensitive) == 0;
}

bool IsWholeNumber(const QString& Text)
{
    int value = 0;
    return TryStrToInt(Text.trimmed(), value);
}

// A field past the end reads as empty text, so short blocks need no length checks. The result
// refers into Fields and must not outlive it: when Fields is a temporary, copy from it within the
// same statement.
const QString& Field(const std::vector<QString>& Fields, std::size_t k)
{
    static const QString none;
    return k < Fields.size() ? Fields[k] : none;
}

// The kind of a building surface once its outside boundary is known.
Type SurfaceKind(const QString& Name, const QString& Boundary)
{
    // The type named in the input is only a start. A roof whose other side is a surface becomes a
    // ceiling, a ceiling facing outdoors becomes a roof, and a wall is exterior only if its
    // boundary is none of those tested below.
    auto type = static_cast<Type>(PositionIn(SurfaceEplusTypes, Name));
    const bool surface = Is(Boundary, "Surface");
    if (type == Type::estRoof && surface)
        return Type::estCeiling;
    if (type == Type::estSoilFloor && surface)
        return Type::estFloor;
    if (type == Type::estCeiling && Is(Boundary, "Outdoors"))
        return Type::estRoof;
    if (type == Type::estExtWall) {
        if (surface || Is(Boundary, "Zone") || Is(Boundary, "Adiabatic"))
            return Type::estIntWall;
        if (Is(Boundary, "GroundFCfactorMethod"))
            return Type::estUgWall;
    }
    return type;
}

bool IsWallKind(Type Kind)
{
    return Kind == Type::estExtWall || Kind == Type::estUgWall || Kind == Type::estIntWall;
}

bool IsHorizontalKind(Type Kind)
{
    return Kind == Type::estRoof || Kind == Type::estSoilFloor || Kind == Type::estFloor ||
           Kind == Type::estCeiling;
}

// The vertices of fields 9 on: their number, then coordinates one to a
// field or in comma-separated groups, three a vertex; never more vertices
// than the coordinates given.
void ReadVertices(TOrvCustomBuildingSurface& Surface, const std::vector<QString>& Fields)
{
    std::vector<double> coordinates;
    // Splitting each field at its commas lets "0,0,3" in one field and 0, 0 and 3 in three fields
    // give the same coordinates. Blank parts are skipped, not read as zero.
    for (std::size_t k = 10; k < Fields.size(); ++k)
        for (const QStringView part : QStringView(Fields[k]).tokenize(u','))
            if (!part.trimmed().isEmpty())
                coordinates.push_back(FileCoordinate(part));
    int count = 0;
    TryStrToInt(Field(Fields, 9).trimmed(), count);
    // The stated number is cut to whole triples: 4 vertices announced with 9 coordinates give 3,
    // which keeps the reads below inside the vector.
    count = std::clamp(count, 0, static_cast<int>(coordinates.size() / 3));
    // The surface must already have its kind here, because horizontal kinds add their points
    // through a different call.
    const bool horizontal = IsHorizontalKind(Surface.TypeOfSurface());
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * 3;
        const rTOrvxyzValues point{coordinates[at], coordinates[at + 1], coordinates[at + 2]};
        if (horizontal)
            Surface.Vertices().AddPoint(point);
        else
            Surface.Vertices().AddNew(point);
    }
}

}  // namespace

TOrvEplusBuildingGeometry::TOrvEplusBuildingGeometry(TOrvProject* cProject) : TOrvFileBuildingGeometry(cProject)
{
    SetExp(std::make_unique<TOrvEplusExpandFile>(nullptr));
    SetTypeOf(TOrvBuildingGeometryType::bgtEplus);
    FTypeOfCalc = TOrvCalculationType::ctEPlus;
}

double TOrvEplusBuildingGeometry::FindFloorHeight(int noLevel, int NoSection) const
{
    // Section -1 asks for the whole storey, 0 for the plenum and any other number for the occupied
    // part. With a height of 2.7 and a plenum of 0.9, -1 gives 3.6.
    const rFloorDimValues dim = FloorDim(noLevel);
    if (NoSection == -1)
        return dim.Height + dim.PlenumHeight;
    return NoSection == 0 ? dim.PlenumHeight : dim.Height;
}

double TOrvEplusBuildingGeometry::FindFloorLevel(int noLevel, int NoSection, bool IsTop) const
{
    const rFloorDimValues dim = FloorDim(noLevel);
    // Section -1 starts from the occupied level, so its top spans both parts: level 3.0 with
    // heights 2.7 and 0.9 tops out at 6.6.
    const double level = NoSection == 0 ? dim.PlenumLevel : dim.Level;
    return IsTop ? level + FindFloorHeight(noLevel, NoSection) : level;
}

std::vector<QString> TOrvEplusBuildingGeometry::Fields() const
{
    // Blank and comment lines are left out, so a field's index counts the lines that hold data and
    // can be smaller than its line number in the block.
    std::vector<QString> fields;
    for (int i = 0; i < Exp()->NbLinesBlok(); ++i) {
        const QString line = Exp()->GetString(i).trimmed();
        if (!line.isEmpty() && !line.startsWith(u'!'))
            fields.push_back(Exp()->GetValue(i));
    }
    return fields;
}

void TOrvEplusBuildingGeometry::Load(const TStringList& Lines)
{
    TOrvFileBuildingGeometry::Load(Lines);
    // Results of an earlier load are cleared before any pass runs; FNaming at -1 tells ReadZones
    // that no zone has set the naming yet.
    FNaming = -1;
    FVersionIdf = 0;
    FSpacesByName.clear();
    IndexClasses();
    if (ImportMaterials())
        CopyMaterials();
    ReadHead();
    ReadZones();
    ReadSurfaces();
    ReadWindows();
    // Here the spaces keep no heights of their own: they are numbered as they come, no storey is
    // traced, and the load succeeds only with GoQuellin.
    if (FNaming == 0) {
        NumberByOrder();
        FOKLoad = GoQuellin();
        return;
    }
    // TraceStoreys needs the storey count set by this call, so the two cannot be swapped.
    NumberByHeights();
    TraceStoreys();
    FOKLoad = true;
}

void TOrvEplusBuildingGeometry::IndexClasses()
{
    FBlockClasses.clear();
    const TStringList blocks = Exp()->FindBlocks(QStringLiteral("*"), QString());
    FBlockClasses.reserve(static_cast<std::size_t>(blocks.Count()));
    for (int i = 0; i < blocks.Count(); ++i) {
        // A name holding a "." is listed after the class as its section.
        const QString name = blocks.Names(i);
        // Without a "." lastIndexOf gives -1 and mid(0) keeps the whole name. The value beside the
        // name is the block number that GetBlock takes.
        FBlockClasses.push_back(
            {name.mid(name.lastIndexOf(u'.') + 1).trimmed(), blocks.ValueFromIndex(i).toInt()});
    }
}

std::vector<int> TOrvEplusBuildingGeometry::BlocksOf(const QString& Class) const
{
    // The whole class name must match, so "Zone" does not pick up "ZoneList". Blocks come back in
    // the order of the index.
    std::vector<int> found;
    for (const auto& [name, no] : FBlockClasses)
        if (name.compare(Class, Qt::CaseInsensitive) == 0)
            found.push_back(no);
    return found;
}

void TOrvEplusBuildingGeometry::CopyMaterials()
{
    // Matching on the start of the name also takes in longer class names, such as
    // "Material:NoMass".
    for (const auto& [name, no] : FBlockClasses)
        for (const char* prefix : {"WindowMaterial", "Material", "Construction"})
            if (name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) {
                Exp()->GetBlock(no);
                AddBlocks();
                break;
            }
    // The end mark is written even when no block matched.
    OutIdfLines().Add(QStringLiteral("!***EOF MAT"));
}

void TOrvEplusBuildingGeometry::ReadHead()
{
    for (int no : BlocksOf(QStringLiteral("Version"))) {
        Exp()->GetBlock(no);
        const QString version = Field(Fields(), 0).trimmed();
        const qsizetype first = version.indexOf(u'.');
        // Only the text before a second "." is converted: "8.9.0" is read as 8.9 and truncated to
        // 8, while "9" is read whole. The range test comes before the cast because converting a
        // double too large for an int is undefined.
        const qsizetype second = first < 0 ? -1 : version.indexOf(u'.', first + 1);
        double number = 0.0;
        const bool readable = TryStrToFloat(second < 0 ? version : version.left(second), number) &&
                              std::isfinite(number) && std::fabs(number) < 1e9;
        FVersionIdf = readable ? static_cast<int>(std::trunc(number)) : UnreadableVersion;
        AddBlocks();
        break;
    }
    for (int no : BlocksOf(QStringLiteral("Building"))) {
        Exp()->GetBlock(no);
        // This must be set before ReadZones, which adds it to the rotation of each space.
        SetAzimuth(Normalize360(FileNumber(Field(Fields(), 1))));
        AddBlocks();
        break;
    }
    for (int no : BlocksOf(QStringLiteral("GlobalGeometryRules"))) {
        Exp()->GetBlock(no);
        // Any text but "Relative", an empty field included, means world coordinates. Without this
        // block the setting is left alone.
        SetWorldCoordinates(!Is(Field(Fields(), 2).trimmed(), "Relative"));
        AddBlocks();
        break;
    }
}

void TOrvEplusBuildingGeometry::ReadZones()
{
    for (int no : BlocksOf(QStringLiteral("Zone"))) {
        Exp()->GetBlock(no);
        AddBlocks();
        const std::vector<QString> fields = Fields();
        const QString name = Field(fields, 0).trimmed();
        const QStringList parts = name.split(u'-');
        // The first zone decides for the whole input. "ZC-1-2" gives 1, "ZC-1-N1" gives 0 because
        // its last part is no whole number, and a name of another shape gives 2.
        if (FNaming < 0) {
            const bool numbered = parts.size() == 3 && (Is(parts[0], "ZC") || Is(parts[0], "SP"));
            FNaming = numbered ? (IsWholeNumber(parts[2]) ? 1 : 0) : 2;
            if (FNaming == 0)
                SetIsNonGeometric(true);
        }
        TOrvGeometricSpace* space = NewGeometricSpace();
        space->SetTypeZ(FNaming);
        space->SetName(name);
        const QString info = Exp()->GetInfoBlok();
        space->SetAltName(info.isEmpty() ? space->Name() : info);
        // For "SP-3-N1" the reference number is 1, the orientation is looked up from "N" and the
        // section is 2. NumberByOrder later replaces the reference, level and section numbers; the
        // orientation stays.
        if (FNaming == 0 && parts.size() == 3) {
            const QString code = parts[2].trimmed();
            space->SetRefNo(code.isEmpty() ? 0 : code.right(1).toInt());
            // The code before the number is the orientation.
            space->SetOrientation(static_cast<TOrvOrientation>(
                PositionIn(OrientationCodes, code.chopped(code.isEmpty() ? 0 : 1))));
            space->SetLevelNo(1);
            space->SetSectionNo(parts[1].trimmed().toInt() - 1);
        } else if (FNaming == 1 && parts.size() == 3) {
            // "ZC-2-0" is the plenum of storey 2, and a middle part of 0 means below ground.
            // NumberByHeights renumbers level and section afterwards but keeps both flags when
            // they are set.
            space->SetLevelNo(parts[1].trimmed().toInt());
            space->SetSectionNo(parts[2].trimmed().toInt());
            space->SetIsUnderGround(space->LevelNo() == 0);
            space->SetIsPlenum(space->SectionNo() == 0);
        } else if (FNaming == 2) {
            space->SetIsPlenum(space->AltName().toUpper().contains(QLatin1String("PLENUM")));
        }
        space->SetAzimuth(Normalize360(FileNumber(Field(fields, 1))));
        // The origin comes either as one field holding x, y and z or as fields 2 to 4.
        const QStringList grouped = Field(fields, 2).split(u',');
        const bool oneField = grouped.size() >= 3;
        const rTOrvxyzValues origin =
            oneField ? rTOrvxyzValues{FileCoordinate(grouped[0]), FileCoordinate(grouped[1]),
                                      FileCoordinate(grouped[2])}
                     : rTOrvxyzValues{FileCoordinate(Field(fields, 2)), FileCoordinate(Field(fields, 3)),
                                      FileCoordinate(Field(fields, 4))};
        space->Vertices().SetOrigin(origin);
        space->Vertices().SetRotation(space->Azimuth() + Azimuth());
        const QString multiplier = Field(fields, oneField ? 3 : 6).trimmed();
        if (!multiplier.isEmpty())
            space->SetMultiplier(FileNumber(multiplier));
        const QString key = name.toCaseFolded();
        // When two zones share a name, ignoring case, surfaces attach to the first.
        if (!FSpacesByName.contains(key))
            FSpacesByName.insert(key, space);
    }
}

void TOrvEplusBuildingGeometry::ReadSurfaces()
{
    const bool namedConstructions = ImportMaterials() || GoQuellin();
    for (int no : BlocksOf(QStringLiteral("BuildingSurface:Detailed"))) {
        Exp()->GetBlock(no);
        AddBlocks();
        const std::vector<QString> fields = Fields();
        TOrvGeometricSpace* space = FSpacesByName.value(Field(fields, 3).trimmed().toCaseFolded(), nullptr);
        // A surface naming an unknown zone creates nothing, although its block has already been
        // passed to AddBlocks.
        if (space == nullptr)
            continue;
        const QString boundary = Field(fields, 4).trimmed();
        const Type kind = SurfaceKind(Field(fields, 1).trimmed(), boundary);
        TOrvCustomBuildingSurface* surface =
            IsWallKind(kind) ? space->NewWall(kind) : space->NewBuildingSurface(kind);
        const QString info = Exp()->GetInfoBlok();
        surface->SetAltName(info.isEmpty() ? Field(fields, 0).trimmed() : info);
        surface->SetIsAdiabatic(Is(boundary, "Adiabatic"));
        surface->SetOutsideBoundaryObjectAltName(Field(fields, 5).trimmed());
        surface->SetOutsideBoundaryCondition(static_cast<TOrvBoundaryConditionType>(
            boundary.isEmpty() ? 0 : PositionIn(BoundaryConditionTexts, boundary)));
        if (namedConstructions)
            surface->SetConstructionName(Field(fields, 2).trimmed());
        ReadVertices(*surface, fields);
        // The sum has to follow the vertices it is taken from.
        surface->ExecuteSum();
    }
}

void TOrvEplusBuildingGeometry::ReadWindows()
{
    const std::vector<int> windows = BlocksOf(QStringLiteral("FenestrationSurface:Detailed"));
    // An input without windows needs no index of the walls' names.
    if (windows.empty())
        return;
    const bool namedConstructions = ImportMaterials() || GoQuellin();
    QHash<QString, TOrvCustomBuildingSurface*> byAltName;
    QHash<QString, TOrvCustomBuildingSurface*> byName;
    // Both indexes keep the first surface of a name, so a later duplicate never receives windows
    // through that name.
    for (TOrvCustomBuildingSurface* surface : Surfaces()) {
        const QString alt = surface->AltName().toCaseFolded();
        const QString name = surface->Name().toCaseFolded();
        if (!byAltName.contains(alt))
            byAltName.insert(alt, surface);
        if (!byName.contains(name))
            byName.insert(name, surface);
    }
    for (int no : windows) {
        Exp()->GetBlock(no);
        AddBlocks();
        const std::vector<QString> fields = Fields();
        const QString wallName = Field(fields, 3).trimmed().toCaseFolded();
        // The alternative name has priority; the plain name is tried only when that finds nothing.
        // A window whose wall is in neither index is skipped.
        TOrvCustomBuildingSurface* wall = byAltName.value(wallName, nullptr);
        if (wall == nullptr)
            wall = byName.value(wallName, nullptr);
        if (wall == nullptr)
            continue;
        // With free zone names and no imported materials the type field is ignored and the opening
        // counts as a window.
        const Type kind = FNaming == 2 && !ImportMaterials()
                              ? Type::estWindow
                              : static_cast<Type>(PositionIn(SurfaceEplusTypes, Field(fields, 1).trimmed()));
        TOrvFenestrationSurface* window = wall->NewWindow(kind);
        if (window == nullptr)
            continue;
        const QString info = Exp()->GetInfoBlok();
        window->SetAltName(info.isEmpty() ? Field(fields, 0).trimmed() : info);
        const QString other = Field(fields, 4).trimmed();
        window->SetOutsideBoundaryObjectAltName(other);
        // Naming a surface on the other side is enough to make this an opening between two
        // surfaces.
        if (!other.isEmpty())
            window->SetOutsideBoundaryCondition(TOrvBoundaryConditionType::bctSurface);
        if (namedConstructions)
            window->SetConstructionName(Field(fields, 2).trimmed());
        ReadVertices(*window, fields);
        window->ExecuteSum();
    }
}

void TOrvEplusBuildingGeometry::NumberByOrder()
{
    // All spaces share level 1, and the running number from 1 serves as both section and reference
    // number.
    int i = 0;
    for (TOrvGeometricSpace* space : GeometricSpaces()) {
        ++i;
        space->SetSectionNo(i);
        space->SetLevelNo(1);
        space->SetRefNo(i);
    }
    SetNbOfFloors(1);
}

void TOrvEplusBuildingGeometry::NumberByHeights()
{
    std::vector<double> levels;
    for (TOrvGeometricSpace* space : GeometricSpaces()) {
        // The sums come first because the floor level, the height and the roof count are read from
        // the space just below.
        space->Surfaces().ExecuteSum();
        levels.push_back(space->FloorLevel());
        // The space's type is not known before its sum: its surfaces say.
        if (space->Surfaces().NbOfItems(Type::estRoof) > 0)
            levels.push_back(space->FloorLevel() + space->SpaceHeight());
    }
    std::sort(levels.begin(), levels.end());
    std::vector<double> unique;
    // Each level is compared with the last one kept, not with its neighbour: 0, 0.008 and 0.016
    // leave 0 and 0.016, so close levels cannot chain into one.
    for (double level : levels)
        if (unique.empty() || level - unique.back() > LevelTolerance)
            unique.push_back(level);
    const std::size_t n = unique.size();

    std::vector<bool> plenum(n, false);
    // Levels 0, 2.7, 3.6, 6.3 and 7.2 have plenums at 2.7 and 6.3, each 0.9 below the next. Two
    // neighbouring levels are never both plenums, and the highest level is never one.
    for (std::size_t i = 0; i + 1 < n; ++i)
        plenum[i] = unique[i + 1] - unique[i] < PlenumLevelHeight && !(i > 0 && plenum[i - 1]);

    // Storeys open at the pattern's first kind of level, or where two
    // occupied levels follow each other; levels below ground are storey 0.
    std::vector<int> storey(n, 0);
    // With those levels the pattern starts occupied: 0 opens storey 1, the plenum at 2.7 stays in
    // it, 3.6 opens storey 2 and 6.3 stays there. If the lowest level is a plenum instead, each
    // later plenum opens a storey. The look back at plenum[i - 1] is in range because a storey has
    // already been opened at a lower index.
    int current = 0;
    bool opened = false;
    bool startsWithPlenum = false;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (unique[i] < 0.0)
            continue;
        if (!opened) {
            opened = true;
            current = 1;
            startsWithPlenum = plenum[i];
        } else if (plenum[i] == startsWithPlenum || (!plenum[i] && !plenum[i - 1])) {
            ++current;
        }
        storey[i] = current;
    }
    // The highest level has nothing above it to measure, so it joins the storey beneath and opens
    // none.
    if (n >= 2)
        storey[n - 1] = storey[n - 2];
    const int floors = n >= 2 ? std::max(storey[n - 2], 0) : 0;
    SetNbOfFloors(floors);
    // One entry more than the floors, because entry 0 holds what lies below ground.
    FFloorsDim.assign(static_cast<std::size_t>(floors) + 1, rFloorDimValues());

    std::vector<int> sections(static_cast<std::size_t>(floors) + 1, 0);
    for (TOrvGeometricSpace* space : GeometricSpaces()) {
        const double floor = space->FloorLevel();
        std::size_t index = 0;
        // The tolerance is the one used for merging, so a floor whose own level was dropped still
        // finds the level it was merged into.
        for (std::size_t i = 0; i < n; ++i)
            if (std::fabs(unique[i] - floor) <= LevelTolerance) {
                index = i;
                break;
            }
        const int level = n == 0 ? 0 : std::clamp(storey[index], 0, floors);
        space->SetLevelNo(level);
        // A plenum known from the zone's name stays one, whatever the heights say.
        space->SetIsPlenum(space->IsPlenum() || (n > 0 && plenum[index]));
        rFloorDimValues& dim = FFloorsDim[static_cast<std::size_t>(level)];
        if (space->IsPlenum()) {
            // Spaces of one storey share this entry, so the last one visited sets its plenum or
            // occupied values.
            dim.PlenumLevel = floor;
            dim.PlenumHeight = space->SpaceHeight();
            space->SetSectionNo(0);
        } else {
            dim.Level = floor;
            dim.Height = space->SpaceHeight();
            if (floor < 0.0)
                space->SetIsUnderGround(true);
            // Occupied sections count from 1 within each storey; 0 is kept for plenums, as
            // FindFloorHeight and FindFloorLevel expect.
            space->SetSectionNo(++sections[static_cast<std::size_t>(level)]);
        }
    }
}

void TOrvEplusBuildingGeometry::TraceStoreys()
{
    aTOrvxyzValues below;
    for (int s = 0; s <= NbOfFloors(); ++s) {
        aTOrvxyzValues points;
        // A storey without a perimeter takes the outline of the nearest traced storey below. If
        // there is none yet, no level is made for it.
        if (FindPerimeter(s, points) == 0)
            points = below;
        if (points.empty())
            continue;
        TOrvGeometricLevel* level = NewLevel(s);
        for (const rTOrvxyzValues& point : points)
            level->AddNew(point);
        below = points;
    }
}
