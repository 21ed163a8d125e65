// The systems part of a building of 50 systems serving 200 spaces without
// geometry written as expanded text to a file, next to writing the same
// bytes with a plain stream (within 3 times). The library is an authored
// example whose sections print the keys they read: one system section per
// system and one zone section per thermal space, as an engine's system and
// zone commands would be.
#include "support/building_bench.h"
#include "support/input_part_bench.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int kSpaces = 200;
constexpr int kSystems = 50;

class TBenchBuilding : public building_bench::TBuilding<building_bench::TEngineProject>
{
public:
    TBenchBuilding()
    {
        building_bench::AddSpaces<TOrvCustomBuildingSpace>(building, kSpaces,
                                                           building_bench::SystemsSpaceList, false);
        building_bench::AddSystems(building, kSystems, kSpaces);
        for (TOrvCustomBuildingSpace* space : building.BuildingSpaces())
            space->AddThermalSpaces();
        building_bench::LoadLibrary(QString::fromUtf8(building_bench::kSystemsLibrary));
    }

protected:
    void WriteParts() override { building.HvacSystems().Execute(); }
};

// The part written to a file, its expanded text saved alone, and the
// same bytes through a plain stream.
const bool kRegistered = input_part_bench::Register<TBenchBuilding>("SystemsPart");

}  // namespace

BENCHMARK_MAIN();
