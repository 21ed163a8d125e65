/*
 * Supplies the footprint tests with factories for the twelve shapes and with one call that sets
 * their nine dimensions. Tests loop over AllShapes(), make a shape from each factory, then set and
 * execute it.
 */
#pragma once

#include "simulation/project/geometry/footprint_shapes.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace footprint_fixture
{

using Maker = std::function<std::unique_ptr<TOrvFootprintBuildingGeometry>()>;

template <class T> Maker Make()
{
    // Each call makes a new shape owned by the caller, so no trial sees dimensions left by
    // another.
    return [] { return std::make_unique<T>(); };
}

inline const std::vector<Maker>& AllShapes()
{
    // Built on the first call and kept, which keeps the returned reference valid.
    static const std::vector<Maker> shapes{
        Make<TOrvRectangleBuildingGeometry>(),    Make<TOrvCourtYardBuildingGeometry>(),
        Make<TOrvHshapeBuildingGeometry>(),       Make<TOrvLshapeBuildingGeometry>(),
        Make<TOrvSshapeBuildingGeometry>(),       Make<TOrvTshapeBuildingGeometry>(),
        Make<TOrvUshapeBuildingGeometry>(),       Make<TOrvWshapeBuildingGeometry>(),
        Make<TOrvYshapeBuildingGeometry>(),       Make<TOrvPlusShapeBuildingGeometry>(),
        Make<TOrvCutRectangleBuildingGeometry>(), Make<TOrvTrapezeBuildingGeometry>(),
    };
    return shapes;
}

// L1, W1, L2, W2, E1, E2, O1, O2, O3 as typed in.
inline void SetDimensions(TOrvCustomBuildingGeometry& g, const std::array<double, 9>& v)
{
    // The order is fixed by position, so callers' arrays depend on it.
    g.SetLength1(v[0]);
    g.SetWidth1(v[1]);
    g.SetLength2(v[2]);
    g.SetWidth2(v[3]);
    g.SetEnd1(v[4]);
    g.SetEnd2(v[5]);
    g.SetOffSet1(v[6]);
    g.SetOffSet2(v[7]);
    g.SetOffSet3(v[8]);
}

}  // namespace footprint_fixture
