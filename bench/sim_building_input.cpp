// The whole input of a building of 200 spaces served by 50 systems — the
// loads part, the systems part, then the plant part (the plant assignment,
// the plant's heads, equipment and load assignment), as an engine building
// writes it — written as expanded text to one file, next to writing the
// same bytes with a plain stream (within 3 times). The library joins the
// loads and systems benchmarks' example libraries and plant sections that
// print the keys they read.
#include "simulation/model/support/plant_part.h"
#include "support/building_bench.h"
#include "support/input_part_bench.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int kSpaces = 200;
constexpr int kSystems = 50;

const char* const kPlantLibrary = R"([==Plant_Assignment==]
$ plant assignment of <#SYSTS>
$ hot water <#domestic_hot_water> lighting <#ext_lighting> autosize <#autosize>
[==PLANT.0==]
$ plant heads
$ electricity <#HV_M0> <#TAG_M0> gas <#HV_M1> <#TAG_M1>
[==PLANT==]
$ central plant
$ dummy chiller <#dummy_chiller> free chiller <#free_chiller>
[==LOAD-MANAGEMENT==]
$ load management
)";

// The loads benchmark's offices with the systems benchmark's outside air
// and recovery.
TStringList SpaceList(int Index)
{
    TStringList lines = building_bench::LoadsSpaceList(Index);
    lines.Add(QStringLiteral("Q_CFM_AN=15"));
    lines.Add(QStringLiteral("REC_NOC=1"));
    return lines;
}

class TBenchBuilding : public building_bench::TBuilding<building_bench::TEngineProject>
{
public:
    TBenchBuilding()
    {
        building_bench::AddSpaces<building_bench::TEngineSpace>(building, kSpaces, SpaceList, true);
        building_bench::AddSystems(building, kSystems, kSpaces);
        for (TOrvCustomBuildingSpace* space : building.BuildingSpaces())
            space->AddThermalSpaces();
        building_bench::LoadLibrary(QString::fromUtf8(building_bench::kLoadsLibrary) +
                                    QString::fromUtf8(building_bench::kSystemsLibrary) +
                                    QString::fromUtf8(kPlantLibrary));
    }

protected:
    // The three parts one after the other, as an engine building writes
    // them.
    void WriteParts() override
    {
        building_bench::WriteLoadsPart(building);
        building.HvacSystems().Execute();
        WritePlantPart(building);
    }
};

// The whole input written to a file, its expanded text saved alone, and
// the same bytes through a plain stream.
const bool kRegistered = input_part_bench::Register<TBenchBuilding>("BuildingInput");

}  // namespace

BENCHMARK_MAIN();
