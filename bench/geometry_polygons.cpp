// The sum of a 1,000-vertex outline next to a bare loop of its shoelace
// terms and one atan2 per segment (the sum should stay within 10 times the
// loop), and the perimeter trace of a row of rooms of 1,000 and of 4,000
// wall segments (the larger within 6 times the smaller: near linear).
#include "simulation/project/geometry/geometric_vertices.h"
#include "simulation/project/geometry/vertices_polygon.h"

#include "support/star_outline.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace
{

constexpr int kVertices = 1000;

aTOrvxyzValues Outline()
{
    return bench_support::StarOutline(kVertices);
}

void BM_ExecuteSum(benchmark::State& State)
{
    const TOrvVerticesFrame frame;
    TOrvGeometricVertices list(&frame, QString(), nullptr, nullptr);
    for (const rTOrvxyzValues& point : Outline())
        list.AddNew(point);
    for (auto _ : State) {
        list.ExecuteSum();
        benchmark::DoNotOptimize(list.Area());
    }
}
BENCHMARK(BM_ExecuteSum)->Unit(benchmark::kMicrosecond);

void BM_BareShoelaceAndAtan2(benchmark::State& State)
{
    const aTOrvxyzValues points = Outline();
    for (auto _ : State) {
        double sum = 0.0;
        double angles = 0.0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const rTOrvxyzValues& a = points[i];
            const rTOrvxyzValues& b = points[(i + 1) % points.size()];
            sum += a.x * b.y - a.y * b.x;
            angles += std::atan2(b.x - a.x, b.y - a.y);
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(angles);
    }
}
BENCHMARK(BM_BareShoelaceAndAtan2)->Unit(benchmark::kMicrosecond);

// A row of square rooms, each room's walls counter-clockwise: the walk goes
// along both long sides and skips every shared wall.
void BM_FindPoints(benchmark::State& State)
{
    const int rooms = static_cast<int>(State.range(0)) / 4;
    TOrvVerticesPolygon polygon;
    for (int r = 0; r < rooms; ++r) {
        const double x = 3.0 * r;
        const aTOrvxyzValues corners{{x, 0, 0}, {x + 3, 0, 0}, {x + 3, 3, 0}, {x, 3, 0}};
        for (std::size_t i = 0; i < corners.size(); ++i)
            polygon.AddNew(corners[i], corners[(i + 1) % corners.size()]);
    }
    for (auto _ : State) {
        polygon.FindPoints(true, true, 0.075, true);
        benchmark::DoNotOptimize(polygon.NbPoints());
    }
}
BENCHMARK(BM_FindPoints)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
