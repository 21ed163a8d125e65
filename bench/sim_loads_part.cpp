// The loads part of a building of 200 spaces without geometry written as
// expanded text to a file, next to writing the same bytes with a plain
// stream (within 3 times). The library is an authored example whose
// sections print the keys they read, one section per thermal space as an
// engine's space command would be.
#include "support/building_bench.h"
#include "support/input_part_bench.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int kSpaces = 200;

class TBenchBuilding : public building_bench::TBuilding<TFakeProject>
{
public:
    TBenchBuilding()
    {
        building_bench::AddSpaces<building_bench::TEngineSpace>(building, kSpaces,
                                                                building_bench::LoadsSpaceList, true);
        for (TOrvCustomBuildingSpace* space : building.BuildingSpaces())
            space->AddThermalSpaces();
        building_bench::LoadLibrary(QString::fromUtf8(building_bench::kLoadsLibrary));
    }

protected:
    void WriteParts() override { building_bench::WriteLoadsPart(building); }
};

// The part written to a file, its expanded text saved alone, and the
// same bytes through a plain stream.
const bool kRegistered = input_part_bench::Register<TBenchBuilding>("LoadsPart");

}  // namespace

BENCHMARK_MAIN();
