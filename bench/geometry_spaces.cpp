// The space sums and the search of every surface's other side on one level
// of 20 rectangular zones and on 10 and 50 such levels: the time should
// grow with the number of levels (no search over every surface per
// surface); each part is also measured alone.
#include "simulation/project/geometry/building_geometry.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

using Type = TOrvEnveloppeSurfaceType;
constexpr int kZones = 20;
constexpr double kHeight = 3.0;

// A row of zones 5 m wide, each sharing its east and west walls.
void Build(TOrvCustomBuildingGeometry& Geometry, int Levels)
{
    Geometry.SetTypeOf(TOrvBuildingGeometryType::bgtRectangle);
    Geometry.SetNbOfFloors(Levels);
    Geometry.SetWallsHeight(kHeight);
    Geometry.SetWindowToWallRatio(1, 0.3);
    Geometry.SetWindowToWallRatio(3, 0.3);
    for (int level = 1; level <= Levels; ++level) {
        for (int zone = 1; zone <= kZones; ++zone) {
            TOrvGeometricSpace* space = Geometry.NewGeometricSpace();
            space->SetLevelNo(level);
            space->SetSectionNo(zone);
            space->Vertices().SetOrigin({5.0 * (zone - 1), 0.0, kHeight * (level - 1)});
            const aTOrvxyzValues points{{0, 0, 0}, {5, 0, 0}, {5, 8, 0}, {0, 8, 0}};
            for (const rTOrvxyzValues& point : points)
                space->Vertices().AddNew(point);
            space->Vertices().ExecuteSum();
            space->Boundary = {-3, zone < kZones ? 10 * (zone + 1) + 4 : -2, -1,
                               zone > 1 ? 10 * (zone - 1) + 2 : -4};
            space->AddWallsAndWindows();
            space->NewFloorOrCeiling(level == 1 ? Type::estSoilFloor : Type::estFloor, 4, points, 0.0);
            space->NewFloorOrCeiling(level == Levels ? Type::estRoof : Type::estCeiling, 4, points, kHeight);
        }
    }
    Geometry.ExecuteSum0();
}

void BM_SpaceSumsAndNeighbours(benchmark::State& State)
{
    TOrvCustomBuildingGeometry geometry;
    Build(geometry, static_cast<int>(State.range(0)));
    for (auto _ : State) {
        for (TOrvCustomBuildingSurface* surface : geometry.Surfaces())
            surface->SetOutsideBoundaryObject(nullptr);
        geometry.GeometricSpaces().ExecuteSum();
        geometry.Surfaces().ExecuteOutsideBoundary();
        benchmark::DoNotOptimize(geometry.GeometricSpaces().Area());
    }
}
BENCHMARK(BM_SpaceSumsAndNeighbours)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_SpaceSums(benchmark::State& State)
{
    TOrvCustomBuildingGeometry geometry;
    Build(geometry, static_cast<int>(State.range(0)));
    for (auto _ : State)
        geometry.GeometricSpaces().ExecuteSum();
}
BENCHMARK(BM_SpaceSums)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_Neighbours(benchmark::State& State)
{
    TOrvCustomBuildingGeometry geometry;
    Build(geometry, static_cast<int>(State.range(0)));
    geometry.GeometricSpaces().ExecuteSum();
    for (auto _ : State) {
        for (TOrvCustomBuildingSurface* surface : geometry.Surfaces())
            surface->SetOutsideBoundaryObject(nullptr);
        geometry.Surfaces().ExecuteOutsideBoundary();
    }
}
BENCHMARK(BM_Neighbours)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// The same sums over as many one-level geometries: what the work costs
// once the data no longer stays in the processor's caches.
void BM_SpaceSumsOfSeparateGeometries(benchmark::State& State)
{
    std::vector<std::unique_ptr<TOrvCustomBuildingGeometry>> all;
    for (int i = 0; i < State.range(0); ++i) {
        all.push_back(std::make_unique<TOrvCustomBuildingGeometry>());
        Build(*all.back(), 1);
    }
    for (auto _ : State)
        for (const auto& geometry : all)
            geometry->GeometricSpaces().ExecuteSum();
}
BENCHMARK(BM_SpaceSumsOfSeparateGeometries)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
