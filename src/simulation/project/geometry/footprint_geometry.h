#pragma once

#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/polygon_routines.h"

#include <algorithm>
#include <array>
#include <vector>

using aTOrvPointCoefficients = std::vector<rTOrvPointCoefficients>;

// A parametric footprint: bounded dimensions, an area, and plan points
// written as coefficients of the shape's own lists of lengths, so that one
// table serves every set of dimensions.
class TOrvFootprintBuildingGeometry : public TOrvCustomBuildingGeometry
{
public:
    TOrvFootprintBuildingGeometry(TOrvBuildingGeometryType Type, TOrvProject* cProject);

    // x = sum of the x coefficients times XList, y likewise with YList.
    rTOrvxyzValues EvalPoint(const rTOrvPointCoefficients& Coefficients) const override;
    // The counter-clockwise outline of the current dimensions and layout.
    aTOrvxyzValues Outline() const;

    virtual std::array<double, 6> XList() const = 0;
    virtual std::array<double, 6> YList() const = 0;
    virtual const aTOrvPointCoefficients& OutlinePoints() const = 0;

protected:
    static double Bound(double Value, double Lower, double Upper)
    {
        return std::max(std::min(Value, Upper), Lower);
    }
    // a in the perimeter-and-core layout, b in the others.
    double PerimeterOr(double a, double b) const { return IsMax() ? a : b; }
};

// A coefficient record from its leading x and y coefficients.
rTOrvPointCoefficients FootprintPoint(std::initializer_list<qint32> x, std::initializer_list<qint32> y);
