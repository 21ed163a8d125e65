/*
 * Counts, measures, searches and links a list of building surfaces. ExecuteSum fills the tables of
 * counts and areas, the roof flags and the bounds, and the counting methods and Vlist only read
 * what it left, so it must run again after surfaces change. The finders scan the list itself, take
 * the first match in list order and return null when there is none. ExecuteOutsideBoundary
 * replaces most of those scans by a sorted index, which it hands to each surface as a look-up for
 * its other side.
 */
#include "simulation/project/geometry/building_surfaces.h"

#include "framework/model/var_list.h"
#include "simulation/project/geometry/geometric_space.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace
{

using Type = TOrvEnveloppeSurfaceType;

// A surface without a space matches only the wildcard; the same holds for the section below.
bool MatchesLevel(const TOrvGeometricSpace* space, int Level)
{
    return Level == -1 || (space && space->LevelNo() == Level);
}

// Section 0 passes for -1, -3 and 0 but not for -2; section 2 passes for -1, -2 and 2.
bool MatchesSection(const TOrvGeometricSpace* space, int Section)
{
    switch (Section) {
    case -1:
        return true;
    case -2:
        return space && space->SectionNo() > 0;
    case -3:
        return space && space->SectionNo() == 0;
    default:
        return space && space->SectionNo() == Section;
    }
}

}  // namespace

TOrvBuildingSurfaces::TOrvBuildingSurfaces(TOwnership cOwnership, TOrvCustomBuildingGeometry* cGeometry,
                                           TOrvGeometricSpace* cGeometricSpace,
                                           TOrvCustomBuildingSurface* cBuildingSurface)
    : TOrvObjectItemsOf(cOwnership, QStringLiteral("Surfaces"), QString()), FGeometricSpace(cGeometricSpace),
      FGeometry(cGeometry), FBuildingSurface(cBuildingSurface)
{
    // Only a list set in a wall gets this title. GetItemsList passes the wall on, so a list picked
    // from a wall's windows keeps it.
    if (cBuildingSurface)
        SetObjectTitle(QStringLiteral("Windows"));
}

int TOrvBuildingSurfaces::NbOfWalls() const
{
    // Reads the table of the last sum plus what RaiseNbOfItems has added since, without looking at
    // the surfaces.
    return NbOfItems(Type::estExtWall) + NbOfItems(Type::estUgWall) + NbOfItems(Type::estIntWall);
}

int TOrvBuildingSurfaces::NbOfWindows() const
{
    // Doors and glass doors count as windows here, since they too are openings in a wall.
    return NbOfItems(Type::estWindow) + NbOfItems(Type::estDoor) + NbOfItems(Type::estGlassDoor);
}

int TOrvBuildingSurfaces::NbOfBottoms() const
{
    return NbOfItems(Type::estSoilFloor) + NbOfItems(Type::estFloor);
}

int TOrvBuildingSurfaces::NbOfTops() const
{
    return NbOfItems(Type::estRoof) + NbOfItems(Type::estCeiling);
}

bool TOrvBuildingSurfaces::HasAdiabatic(TOrvEnveloppeSurfaceType SurfaceType) const
{
    // Looks at the surfaces themselves, so it holds before any sum; an empty list gives false.
    return std::any_of(begin(), end(), [SurfaceType](const TOrvCustomBuildingSurface* surface) {
        return surface->TypeOfSurface() == SurfaceType && surface->IsAdiabatic();
    });
}

std::unique_ptr<TOrvBuildingSurfacesView>
TOrvBuildingSurfaces::GetItemsList(TOrvEnveloppeSurfaceType SurfaceType) const
{
    // The caller owns the view but not the surfaces in it. With no match the view is empty, not
    // null.
    auto list = std::make_unique<TOrvBuildingSurfacesView>(FGeometry, FGeometricSpace, FBuildingSurface);
    for (TOrvCustomBuildingSurface* surface : *this)
        if (surface->TypeOfSurface() == SurfaceType)
            list->Add(surface);
    // Summed before it is handed out, so its counts, areas and bounds can be read at once.
    list->ExecuteSum();
    return list;
}

TOrvCustomBuildingSurface* TOrvBuildingSurfaces::FindItem(TOrvEnveloppeSurfaceType SurfaceType, int Level,
                                                          int RefNo, int Section) const
{
    for (TOrvCustomBuildingSurface* surface : *this) {
        const TOrvGeometricSpace* space = surface->GeometricSpace();
        if (surface->TypeOfSurface() == SurfaceType && MatchesLevel(space, Level) &&
            MatchesSection(space, Section) && (RefNo == -1 || surface->RefNo() == RefNo))
            return surface;
    }
    return nullptr;
}

TOrvCustomBuildingSurface* TOrvBuildingSurfaces::FindItem(const QString& Name,
                                                          TOrvEnveloppeSurfaceType SurfaceType) const
{
    return FindByText(Name, SurfaceType, &TOrvCustomBuildingSurface::Name);
}

TOrvCustomBuildingSurface* TOrvBuildingSurfaces::FindItemByAltName(const QString& AltName,
                                                                   TOrvEnveloppeSurfaceType SurfaceType) const
{
    return FindByText(AltName, SurfaceType, &TOrvCustomBuildingSurface::AltName);
}

// Read is a pointer to the getter to compare, which lets the searches by name and by alternative
// name share one loop.
TOrvCustomBuildingSurface* TOrvBuildingSurfaces::FindByText(const QString& Text,
                                                            TOrvEnveloppeSurfaceType SurfaceType,
                                                            QString (TOrvCustomBuildingSurface::*Read)()
                                                                const) const
{
    for (TOrvCustomBuildingSurface* surface : *this)
        if ((SurfaceType == Type::estUndefined || surface->TypeOfSurface() == SurfaceType) &&
            (surface->*Read)().compare(Text, Qt::CaseInsensitive) == 0)
            return surface;
    return nullptr;
}

TOrvCustomBuildingSurface* TOrvBuildingSurfaces::FindItem(TOrvEnveloppeSurfaceType SurfaceType,
                                                          TOrvOrientation Direction) const
{
    for (TOrvCustomBuildingSurface* surface : *this)
        if (surface->TypeOfSurface() == SurfaceType && surface->Direction() == Direction)
            return surface;
    return nullptr;
}

void TOrvBuildingSurfaces::SumOwn()
{
    // Cleared first, so a second sum does not add to the first. This also drops what
    // RaiseNbOfItems counted early; those surfaces are counted again below if they are in the
    // list.
    FNbOfItems.fill(0);
    FAreaOfItems.fill(0.0);
    FHaveRoofWithWindows = false;
    FHaveSlopingRoof = false;
    // The return type is spelled out to hand over a reference; left to deduction, the lambda would
    // copy the vertices of each surface.
    SumBounds(*this, [](const TOrvCustomBuildingSurface& surface) -> const TOrvGeometricVertices& {
        return surface.Vertices();
    });
    for (const TOrvCustomBuildingSurface* surface : *this) {
        const std::size_t type = Index(surface->TypeOfSurface());
        ++FNbOfItems[type];
        // Takes the area as the surface holds it, so surfaces must be summed before their list.
        FAreaOfItems[type] += surface->Area();
        if (surface->IsRoof() && surface->Windows().Count() > 0)
            FHaveRoofWithWindows = true;
        if (surface->IsSlopingRoof())
            FHaveSlopingRoof = true;
    }
}

// Goes one step down: the windows' lists are summed with SumOwn, not with ExecuteSum, so the sum
// does not descend further.
void TOrvBuildingSurfaces::ExecuteSum()
{
    SumOwn();
    for (TOrvCustomBuildingSurface* surface : *this)
        surface->Windows().SumOwn();
}

void TOrvBuildingSurfaces::ExecuteOutsideBoundary()
{
    // The surfaces sorted by type, level, section and RefNo, list order kept
    // among equals: a look-up meets the first one a scan in list order would.
    // Keys with a wildcard fall back to the scan.
    using TKey = std::array<int, 4>;
    std::vector<std::pair<TKey, TOrvCustomBuildingSurface*>> index;
    index.reserve(static_cast<std::size_t>(Count()));
    // A surface without a space is left out, which agrees with the scan: it could match only a
    // wildcard level and section.
    for (TOrvCustomBuildingSurface* surface : *this)
        if (const TOrvGeometricSpace* space = surface->GeometricSpace())
            index.push_back({TKey{Ordinal(surface->TypeOfSurface()), space->LevelNo(), space->SectionNo(),
                                  surface->RefNo()},
                             surface});
    const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(index.begin(), index.end(), byKey);
    const TOrvSurfaceFinder find = [this, &index](Type SurfaceType, int Level, int RefNo, int Section) {
        if (Level < 0 || RefNo < 0 || Section < 0)
            return FindItem(SurfaceType, Level, RefNo, Section);
        // The key puts the section before RefNo, while the look-up takes RefNo first. Both must
        // follow the order used to fill the index.
        const TKey key{Ordinal(SurfaceType), Level, Section, RefNo};
        // The search stops at the first entry not below the key, which may be a larger one, hence
        // the equality test. With RefNo 1, 1 and 3 under one type, level and section, 1 gives the
        // first of the two and 2 lands on 3 and gives null.
        const auto found = std::lower_bound(index.begin(), index.end(), key,
                                            [](const auto& entry, const TKey& k) { return entry.first < k; });
        return found != index.end() && found->first == key ? found->second : nullptr;
    };
    // The index is a snapshot: levels, sections and RefNo must be final before this call. The
    // look-up refers to the local index, so it must not be kept after the loop.
    for (TOrvCustomBuildingSurface* surface : *this)
        surface->ExecuteOutsideBoundary(find);
}

void TOrvBuildingSurfaces::Vlist(TOrvvarList& sl)
{
    const QString sep = QStringLiteral(" | ");
    const TOrvNumFmt one{.Decimals = 1};
    TOrvObjectList::Vlist(sl);
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.addFmt(QStringLiteral("VminAbs"), VminAbs(), 2, sep);
    sl.addFmt(QStringLiteral("VmaxAbs"), VmaxAbs(), 2, sep);
    sl.addFmt(QStringLiteral("Delta"), Delta(), 2, sep);
    const TOrvNumFmt four{.Decimals = 4};
    sl.addFmt(QStringLiteral("Length"), Length(), four);
    sl.addFmt(QStringLiteral("Width"), Width(), four);
    sl.addFmt(QStringLiteral("Height"), Height(), four);
    sl.addFmt(QStringLiteral("NbOfWalls"), NbOfWalls());
    sl.addFmt(QStringLiteral("NbOfWindows"), NbOfWindows());
    sl.addFmt(QStringLiteral("NbOfBottoms"), NbOfBottoms());
    sl.addFmt(QStringLiteral("NbOfTops"), NbOfTops());
    sl.addFmt(QStringLiteral("HaveRoofWithWindows"), FHaveRoofWithWindows, false);
    sl.addFmt(QStringLiteral("HaveSlopingRoof"), FHaveSlopingRoof, false);
    // The tags, counts and areas are read by one index, so all three must follow the order of the
    // surface type enum.
    for (int t = 0; t < EnveloppeSurfaceTypeCount; ++t) {
        const QString tag = u'[' + SurfaceShortTags[static_cast<std::size_t>(t)].toString() + u']';
        sl.addFmt(QStringLiteral("NbOfItems") + tag, FNbOfItems[static_cast<std::size_t>(t)]);
        sl.addFmt(QStringLiteral("AreaOfItems") + tag, FAreaOfItems[static_cast<std::size_t>(t)], one);
    }
    sl.DecLevel(1);
}
