// A plus shape in the perimeter-and-core layout with a plenum on every
// level (18 spaces a level), built and summed with every surface's other
// side found, on 1, 10 and 40 floors: the time should grow with the floors
// (40 floors within 50 times one floor); forty one-floor geometries in a
// row show what the same work costs once it no longer fits in the cache.
// The build alone is measured too.
#include "simulation/project/geometry/footprint_shapes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

void Shape(TOrvPlusShapeBuildingGeometry& Geometry, int Floors)
{
    Geometry.SetLength1(60);
    Geometry.SetWidth1(50);
    Geometry.SetEnd1(20);
    Geometry.SetEnd2(18);
    Geometry.SetZoneLayout(TOrvBuildingZoneLayoutType::bzlPerimeterAndCore);
    Geometry.SetNbOfFloors(Floors);
    Geometry.SetWallsHeight(3);
    Geometry.SetPlenumHeight(1);
    for (int o = 1; o <= 4; ++o)
        Geometry.SetWindowToWallRatio(o, 0.3);
}

void BM_ExecuteWithOutsideBoundaries(benchmark::State& State)
{
    TOrvPlusShapeBuildingGeometry geometry;
    Shape(geometry, static_cast<int>(State.range(0)));
    for (auto _ : State) {
        geometry.Execute();
        geometry.Surfaces().ExecuteOutsideBoundary();
        benchmark::DoNotOptimize(geometry.GeometricSpaces().Area());
    }
    State.counters["spaces"] = geometry.GeometricSpaces().Count();
}
BENCHMARK(BM_ExecuteWithOutsideBoundaries)->Arg(1)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

// As many one-floor geometries as the tall one has floors, one after the
// other: the same work in pieces that each stay in the cache.
void BM_OneFloorGeometriesInARow(benchmark::State& State)
{
    std::vector<std::unique_ptr<TOrvPlusShapeBuildingGeometry>> geometries;
    for (int i = 0; i < State.range(0); ++i) {
        geometries.push_back(std::make_unique<TOrvPlusShapeBuildingGeometry>());
        Shape(*geometries.back(), 1);
    }
    for (auto _ : State)
        for (const auto& geometry : geometries) {
            geometry->Execute();
            geometry->Surfaces().ExecuteOutsideBoundary();
            benchmark::DoNotOptimize(geometry->GeometricSpaces().Area());
        }
}
BENCHMARK(BM_OneFloorGeometriesInARow)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_BuildZones(benchmark::State& State)
{
    TOrvPlusShapeBuildingGeometry geometry;
    Shape(geometry, static_cast<int>(State.range(0)));
    for (auto _ : State) {
        geometry.ClearGeometry();
        geometry.ExecuteGeom();
        benchmark::DoNotOptimize(geometry.GeometricSpaces().Count());
    }
}
BENCHMARK(BM_BuildZones)->Arg(1)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
