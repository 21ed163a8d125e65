#include "simulation/project/geometry/footprint_geometry.h"

TOrvFootprintBuildingGeometry::TOrvFootprintBuildingGeometry(TOrvBuildingGeometryType Type,
                                                             TOrvProject* cProject)
    : TOrvCustomBuildingGeometry(cProject)
{
    SetTypeOf(Type);
}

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

rTOrvPointCoefficients FootprintPoint(std::initializer_list<qint32> x, std::initializer_list<qint32> y)
{
    rTOrvPointCoefficients c;
    std::copy(x.begin(), x.end(), c.x.begin());
    std::copy(y.begin(), y.end(), c.y.begin());
    return c;
}
