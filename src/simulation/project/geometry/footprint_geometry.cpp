/*
 * Describes footprints as integer coefficients on six x and six y lengths, so one table fits a
 * shape at any size. MakeFootprintZoning flattens zone and part polygons into such tables, and
 * TOrvFootprintLayouts::For picks the zoning for a layout. ExecuteGeom hands the tables to
 * BuildFootprintZones, which calls back into EvalPoint to get coordinates.
 */
#include "simulation/project/geometry/footprint_geometry.h"

TOrvFootprintBuildingGeometry::TOrvFootprintBuildingGeometry(TOrvBuildingGeometryType Type,
                                                             TOrvProject* cProject)
    : TOrvCustomBuildingGeometry(cProject)
{
    SetTypeOf(Type);
}

void TOrvFootprintBuildingGeometry::ExecuteGeom()
{
    TOrvCustomBuildingGeometry::ExecuteGeom();
    ExecuteDerivedValues();
    const TOrvFootprintZoning* zoning = Zoning();
    // Without a zoning only the base step and the derived values are done, and no space is built.
    if (!zoning)
        return;
    BuildFootprintZones(
        static_cast<int>(zoning->ZonePointCounts.size()), static_cast<int>(OutlinePoints().size()),
        static_cast<int>(zoning->PartPointCounts.size()), zoning->ZonePointCounts, zoning->PartPointCounts,
        zoning->ZoneEdgeCodes, zoning->OutlineEdgeCodes, zoning->ZoneOrigins, zoning->PartOrigins,
        zoning->ZonePoints, OutlinePoints(), zoning->PartPoints);
}

// Each coordinate is a weighted sum of the lengths: coefficients 1 and -1 on x lengths 30 and 5
// give x = 25. z is not computed, so callers set the height themselves.
rTOrvxyzValues TOrvFootprintBuildingGeometry::EvalPoint(const rTOrvPointCoefficients& Coefficients) const
{
    const std::array<double, 6> xs = XList();
    const std::array<double, 6> ys = YList();
    rTOrvxyzValues p;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        p.x += Coefficients.x[i] * xs[i];
        p.y += Coefficients.y[i] * ys[i];
    }
    return p;
}

aTOrvxyzValues TOrvFootprintBuildingGeometry::Outline() const
{
    aTOrvxyzValues points;
    for (const rTOrvPointCoefficients& c : OutlinePoints())
        points.push_back(EvalPoint(c));
    return points;
}

// Shorter lists fill only the leading coefficients. A list must not be longer than the array,
// because the copy does not check its end.
rTOrvPointCoefficients FootprintPoint(std::initializer_list<qint32> x, std::initializer_list<qint32> y)
{
    rTOrvPointCoefficients c;
    std::copy(x.begin(), x.end(), c.x.begin());
    std::copy(y.begin(), y.end(), c.y.begin());
    return c;
}

namespace
{
// The polygons' counts, origins and points relative to their origins.
void AddPolygons(const aTOrvFootprintPolygons& Polygons, std::vector<int>& Counts,
                 aTOrvPointCoefficients& Origins, aTOrvPointCoefficients& Points)
{
    for (const aTOrvPointCoefficients& polygon : Polygons) {
        Counts.push_back(static_cast<int>(polygon.size()));
        // The first point serves as origin, so its own relative coefficients become 0; x
        // coefficients 1 and 3 turn into 0 and 2. An empty polygon still adds a count and an
        // origin, which keeps both tables in step.
        const rTOrvPointCoefficients origin = polygon.empty() ? rTOrvPointCoefficients() : polygon.front();
        Origins.push_back(origin);
        for (rTOrvPointCoefficients point : polygon) {
            for (std::size_t i = 0; i < point.x.size(); ++i) {
                point.x[i] -= origin.x[i];
                point.y[i] -= origin.y[i];
            }
            Points.push_back(point);
        }
    }
}
}  // namespace

TOrvFootprintZoning MakeFootprintZoning(const aTOrvFootprintPolygons& Zones,
                                        const std::vector<std::vector<int>>& ZoneEdgeCodes,
                                        std::vector<int> OutlineEdgeCodes,
                                        const aTOrvFootprintPolygons& Parts)
{
    TOrvFootprintZoning zoning;
    AddPolygons(Zones, zoning.ZonePointCounts, zoning.ZoneOrigins, zoning.ZonePoints);
    AddPolygons(Parts, zoning.PartPointCounts, zoning.PartOrigins, zoning.PartPoints);
    // Codes are joined in zone order, just like the points, so each zone needs its own list with
    // one code per point. Only the number of lists is checked, and only in builds with assertions.
    Q_ASSERT(ZoneEdgeCodes.size() == Zones.size());
    for (const std::vector<int>& codes : ZoneEdgeCodes)
        zoning.ZoneEdgeCodes.insert(zoning.ZoneEdgeCodes.end(), codes.begin(), codes.end());
    zoning.OutlineEdgeCodes = std::move(OutlineEdgeCodes);
    return zoning;
}

const TOrvFootprintZoning* TOrvFootprintLayouts::For(TOrvBuildingZoneLayoutType Layout) const
{
    switch (Layout) {
    case TOrvBuildingZoneLayoutType::bzlPerimeterAndCore:
        return &PerimeterAndCore;
    case TOrvBuildingZoneLayoutType::bzlMinimum:
        return &Minimum;
    case TOrvBuildingZoneLayoutType::bzlSingle:
        return &Single;
    default:
        // Any other layout falls back to Minimum when ZonesUndefined is set and otherwise yields
        // null. The pointers refer to members, so they last only as long as this object.
        return ZonesUndefined ? &Minimum : nullptr;
    }
}
