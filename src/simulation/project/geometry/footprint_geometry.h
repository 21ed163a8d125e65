#pragma once

#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/polygon_routines.h"

#include <algorithm>
#include <array>
#include <vector>

using aTOrvPointCoefficients = std::vector<rTOrvPointCoefficients>;

// The zoning of one layout as the footprint builder takes it: per zone its
// point count, origin (its first point) and points relative to that origin,
// an edge code per zone point and per outline point, and the floor parts.
struct TOrvFootprintZoning
{
    std::vector<int> ZonePointCounts;
    aTOrvPointCoefficients ZoneOrigins;
    aTOrvPointCoefficients ZonePoints;
    std::vector<int> ZoneEdgeCodes;
    std::vector<int> OutlineEdgeCodes;
    std::vector<int> PartPointCounts;
    aTOrvPointCoefficients PartOrigins;
    aTOrvPointCoefficients PartPoints;
};

// Polygons written with absolute points, each starting at its origin.
using aTOrvFootprintPolygons = std::vector<aTOrvPointCoefficients>;

// The tables of zones written with absolute points, with one list of edge
// codes per zone: their origins are their first points and their points
// are made relative to them.
TOrvFootprintZoning MakeFootprintZoning(const aTOrvFootprintPolygons& Zones,
                                        const std::vector<std::vector<int>>& ZoneEdgeCodes,
                                        std::vector<int> OutlineEdgeCodes,
                                        const aTOrvFootprintPolygons& Parts);

// A footprint's zonings by layout.
struct TOrvFootprintLayouts
{
    TOrvFootprintZoning PerimeterAndCore;
    TOrvFootprintZoning Minimum;
    TOrvFootprintZoning Single;
    // The rectangle, courtyard, cut rectangle and trapezoid zone every
    // layout but the perimeter-and-core one, undefined included, alike;
    // the other shapes build nothing without a layout.
    bool ZonesUndefined = false;

    const TOrvFootprintZoning* For(TOrvBuildingZoneLayoutType Layout) const;
};

// A parametric footprint: bounded dimensions, an area, and plan points
// written as coefficients of the shape's own lists of lengths, so that one
// table serves every set of dimensions.
class TOrvFootprintBuildingGeometry : public TOrvCustomBuildingGeometry
{
public:
    TOrvFootprintBuildingGeometry(TOrvBuildingGeometryType Type, TOrvProject* cProject);

    // The minimum depth and azimuth, the shape's derived values, then the
    // zones of the current layout.
    void ExecuteGeom() final;

    // x = sum of the x coefficients times XList, y likewise with YList.
    rTOrvxyzValues EvalPoint(const rTOrvPointCoefficients& Coefficients) const override;
    // The counter-clockwise outline of the current dimensions and layout.
    aTOrvxyzValues Outline() const;

    virtual std::array<double, 6> XList() const = 0;
    virtual std::array<double, 6> YList() const = 0;
    virtual const aTOrvPointCoefficients& OutlinePoints() const = 0;
    virtual const TOrvFootprintLayouts& Layouts() const = 0;
    // The zoning of the current layout; none builds no zone.
    const TOrvFootprintZoning* Zoning() const { return Layouts().For(ZoneLayout()); }

protected:
    // The values the zone tables need besides the dimensions.
    virtual void ExecuteDerivedValues() {}
    static double Bound(double Value, double Lower, double Upper)
    {
        return std::max(std::min(Value, Upper), Lower);
    }
    // a in the perimeter-and-core layout, b in the others.
    double PerimeterOr(double a, double b) const { return IsMax() ? a : b; }
};

// A coefficient record from its leading x and y coefficients.
rTOrvPointCoefficients FootprintPoint(std::initializer_list<qint32> x, std::initializer_list<qint32> y);
