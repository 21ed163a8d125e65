/*
 * Writes the derived lengths and angles of the plus, the cut rectangle and the trapezoid below the
 * base listing. The plus computes its values as it is listed; the other two print fields, which
 * read 0 until ExecuteDerivedValues has run.
 */
#include "framework/model/var_list.h"
#include "simulation/project/geometry/footprint_shapes.h"

#include <cmath>

// The footprints with derived values list them after the geometry, under
// the title of their type.

namespace
{

constexpr TOrvNumFmt Four{.Decimals = 4};

// Leaves the new node open, so each caller has to end with DecLevel to bring the listing back to
// its former level.
void AddTypeNode(TOrvvarList& sl, const TOrvCustomBuildingGeometry& Geometry)
{
    sl.AddNodeAndTitle(CaptionOf(BuildingGeometryTypeTexts, static_cast<int>(Geometry.TypeOf())));
}

// Takes radians, as the fields hold them, and lists degrees: pi / 4 appears as 45.00.
void AddAngle(TOrvvarList& sl, double Radians)
{
    sl.addFmt(QStringLiteral("CutAngle"), Radians * 180.0 / M_PI, TOrvNumFmt{.Decimals = 2});
}

}  // namespace

void TOrvPlusShapeBuildingGeometry::Vlist(TOrvvarList& sl)
{
    TOrvFootprintBuildingGeometry::Vlist(sl);
    AddTypeNode(sl, *this);
    sl.addFmt(QStringLiteral("OffSet11"), OffSet11(), Four);
    sl.addFmt(QStringLiteral("OffSet22"), OffSet22(), Four);
    sl.DecLevel();
}

void TOrvCutRectangleBuildingGeometry::Vlist(TOrvvarList& sl)
{
    TOrvFootprintBuildingGeometry::Vlist(sl);
    AddTypeNode(sl, *this);
    AddAngle(sl, CutAngle);
    sl.addFmt(QStringLiteral("Xoffset"), Xoffset, Four);
    sl.addFmt(QStringLiteral("Yoffset"), Yoffset, Four);
    sl.DecLevel();
}

void TOrvTrapezeBuildingGeometry::Vlist(TOrvvarList& sl)
{
    TOrvFootprintBuildingGeometry::Vlist(sl);
    AddTypeNode(sl, *this);
    AddAngle(sl, CutAngle);
    sl.addFmt(QStringLiteral("YoffsetLeft"), YoffsetLeft, Four);
    sl.addFmt(QStringLiteral("YoffsetRight"), YoffsetRight, Four);
    sl.DecLevel();
}
