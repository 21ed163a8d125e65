/*
 * Owns the spaces of a building geometry, finds them by name, number or plan point, and adds up
 * their areas and volumes. The lookups scan the list in order, so the first match wins when
 * several spaces fit, and they return null when none does. The totals are those of the last
 * ExecuteSum: a space added or changed later counts only after another sum.
 */
#include "simulation/project/geometry/geometric_spaces.h"

#include "framework/model/var_list.h"
#include "simulation/project/geometry/building_geometry.h"

#include <cstdlib>

TOrvGeometricSpaces::TOrvGeometricSpaces(TOrvCustomBuildingGeometry* cGeometry)
    : TOrvObjectListOf(QStringLiteral("GeometricSpaces"), QString()), FGeometry(cGeometry)
{
}

TOrvGeometricSpace* TOrvGeometricSpaces::AddNew()
{
    // The list takes ownership through the unique_ptr; the caller gets a plain pointer that it
    // must not delete.
    TOrvGeometricSpace* space = GetItem(Add(std::make_unique<TOrvGeometricSpace>(this)));
    space->SetRefNo(Count());
    return space;
}

TOrvGeometricSpace* TOrvGeometricSpaces::FindSpaceFromName(const QString& Name) const
{
    for (TOrvGeometricSpace* space : *this)
        if (space->Name().compare(Name, Qt::CaseInsensitive) == 0)
            return space;
    return nullptr;
}

TOrvGeometricSpace* TOrvGeometricSpaces::FindSpaceFromAltNAme(const QString& AltName) const
{
    for (TOrvGeometricSpace* space : *this)
        if (space->AltName().compare(AltName, Qt::CaseInsensitive) == 0)
            return space;
    return nullptr;
}

TOrvGeometricSpace* TOrvGeometricSpaces::FindSpaceFromNos(int Level, int Section) const
{
    // Only the requested level loses its sign: asking for level -2 finds a space whose LevelNo is
    // 2.
    for (TOrvGeometricSpace* space : *this)
        if (space->SectionNo() == Section && space->LevelNo() == std::abs(Level))
            return space;
    return nullptr;
}

TOrvGeometricSpace* TOrvGeometricSpaces::FindSpaceFromNos(int Level, bool Plenum, int PolygonNo) const
{
    int first = 1;
    // Polygon numbers count from 0. Polygon 2 of an occupied level is section 3; if the first
    // plenum section of the level is 5, plenum polygon 2 is section 7. Without a geometry or
    // plenum sections the polygon number itself serves as the section number.
    if (Plenum)
        first = FGeometry && FGeometry->HavePlenumSections(Level) ? FGeometry->PlenumSectionNo(Level) : 0;
    return FindSpaceFromNos(Level, PolygonNo + first);
}

TOrvGeometricSpace* TOrvGeometricSpaces::FindSpaceFromXY(int Level, double x, double y) const
{
    // The level is compared with its sign here, unlike in the lookup by section.
    for (TOrvGeometricSpace* space : *this)
        if (space->LevelNo() == Level && space->Vertices().PointIsInsidePerimeter(x, y))
            return space;
    return nullptr;
}

void TOrvGeometricSpaces::ExecuteSum()
{
    // The totals restart at zero, so that repeated sums do not pile up.
    Farea = 0.0;
    FVolume = 0.0;
    for (TOrvGeometricSpace* space : *this) {
        // Each space is summed before its area and volume are read, and all of them before the
        // bounds are taken from their vertices below.
        space->ExecuteSum();
        Farea += space->Area();
        FVolume += space->Volume();
    }
    SumBounds(*this, [](const TOrvGeometricSpace& space) -> const TOrvGeometricVertices& {
        return space.Vertices();
    });
}

void TOrvGeometricSpaces::Vlist(TOrvvarList& sl)
{
    const QString sep = QStringLiteral(" | ");
    const TOrvNumFmt four{.Decimals = 4};
    TOrvObjectList::Vlist(sl);
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.addFmt(QStringLiteral("VminAbs"), VminAbs(), 2, sep);
    sl.addFmt(QStringLiteral("VmaxAbs"), VmaxAbs(), 2, sep);
    sl.addFmt(QStringLiteral("Delta"), Delta(), 2, sep);
    sl.addFmt(QStringLiteral("Length"), Length(), four);
    sl.addFmt(QStringLiteral("Width"), Width(), four);
    sl.addFmt(QStringLiteral("Height"), Height(), four);
    sl.addFmt(QStringLiteral("Area"), Farea, four);
    sl.addFmt(QStringLiteral("Volume"), FVolume, four);
    sl.DecLevel(1);
}
