// 2,000 building spaces of a building without geometry read from their
// lists, zoned and split into thermal spaces, next to the allocation of the
// same zones and spaces as plain structures (within 5 times).
#include "simulation/model/building_spaces.h"
#include "simulation/model/support/model_doubles.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

// One benchmark builds a whole building from generated variable lists through Fill, the other
// allocates plain structures in the same numbers. The plain one first runs Fill once, untimed, to
// learn how many thermal spaces each building space gets, so its counts follow the real zoning.
// The lists are made before timing in both.
constexpr int kSpaces = 2000;

// Spaces of 1,000 to 3,000 ft² with four walls, a roof over part of them
// and a floor on soil.
TStringList SpaceList(int Index)
{
    // The areas repeat after 21 spaces: index 20 gives 3,000 and index 21 gives 1,000 again.
    const double area = 1000 + (Index % 21) * 100;
    TStringList lines;
    lines.Add(QStringLiteral("NAME=Zone ") + QString::number(Index));
    lines.Add(QStringLiteral("XMLID=Z") + QString::number(Index));
    lines.Add(QStringLiteral("ZONE_AREA=") + QString::number(area));
    lines.Add(QStringLiteral("ZONE_HEIGHT=12"));
    lines.Add(QStringLiteral("UGFL_AREA=") + QString::number(area * 0.6));
    lines.Add(QStringLiteral("ROF_AREA=") + QString::number(area * 0.3));
    lines.Add(QStringLiteral("EWALL_HEIGHT=10"));
    for (const char* side : {"N", "E", "S", "W"}) {
        lines.Add(QStringLiteral("EWALL_AREA_") + QLatin1String(side) + QStringLiteral("=400"));
        lines.Add(QStringLiteral("GLA_AREA_") + QLatin1String(side) + QStringLiteral("=80"));
    }
    lines.Add(QStringLiteral("MAX_AREA=15"));
    lines.Add(QStringLiteral("NORM_AREA=12"));
    lines.Add(QStringLiteral("MIN_AREA_1=100"));
    lines.Add(QStringLiteral("MIN_AREA_2=50"));
    lines.Add(QStringLiteral("DENS_OC=200"));
    return lines;
}

std::vector<TStringList> Lists()
{
    std::vector<TStringList> lists;
    lists.reserve(kSpaces);
    for (int i = 0; i < kSpaces; ++i)
        lists.push_back(SpaceList(i));
    return lists;
}

// Each space reads its lists and makes its zones and thermal spaces.
void Fill(TStubBuilding& Building, const std::vector<TStringList>& Lists)
{
    for (const TStringList& list : Lists) {
        auto space = std::make_unique<TOrvCustomBuildingSpace>(&Building);
        space->ReadEnvelope(list);
        space->loadVar(list);
        // The reference is taken before the move, which leaves the pointer null; the calls below
        // still need the space.
        TOrvCustomBuildingSpace& added = *space;
        Building.BuildingSpaces().Add(std::move(space));
        // The count already includes the space just added, so the numbers start at 1. The space is
        // in the building and numbered before it is split.
        added.SetRefNo(Building.BuildingSpaces().Count());
        added.AddThermalSpaces();
    }
}

void BM_ReadZoneAndSplit(benchmark::State& State)
{
    const std::vector<TStringList> lists = Lists();
    TFakeProject project;
    TFakeCalculation calculation(TOrvCalculationType::ctDOE22);
    // Declared outside the loop so that the count of the last iteration can be reported as a
    // counter.
    int made = 0;
    for (auto _ : State) {
        // Each iteration starts from an empty building, and freeing it with all its spaces is part
        // of the measured time. The project and calculation it points to are declared earlier and
        // so outlive it.
        TStubBuilding building(&project, nullptr, &calculation);
        Fill(building, lists);
        made = building.ThermalSpaces().Count();
        benchmark::DoNotOptimize(made);
    }
    State.counters["thermal spaces"] = made;
}
BENCHMARK(BM_ReadZoneAndSplit)->Unit(benchmark::kMillisecond);

// Stands in for a thermal space by its allocation only; the values are set to zero and not read.
struct TPlainThermalSpace
{
    double Area = 0;
    std::array<double, 5> Walls{};
};

struct TPlainZone
{
    double Area = 0;
    // These pointers do not own; the thermal vector in BM_PlainStructs does.
    std::vector<TPlainThermalSpace*> Spaces;
};

struct TPlainSpace
{
    double Area = 0;
    // Each zone is a separate heap allocation, which is the cost being compared.
    std::vector<std::unique_ptr<TPlainZone>> Zones;
};

// The same counts as the real run: 14 zones a space and its thermal spaces.
void BM_PlainStructs(benchmark::State& State)
{
    const std::vector<TStringList> lists = Lists();
    TFakeProject project;
    TFakeCalculation calculation(TOrvCalculationType::ctDOE22);
    // This sample stays alive through the timed loop, but only the counts taken from it are used
    // there.
    TStubBuilding sample(&project, nullptr, &calculation);
    Fill(sample, lists);
    std::vector<int> perSpace;
    for (const TOrvCustomBuildingSpace* space : sample.BuildingSpaces())
        perSpace.push_back(space->ThermalSpaces().Count());
    for (auto _ : State) {
        std::vector<std::unique_ptr<TPlainSpace>> spaces;
        std::vector<std::unique_ptr<TPlainThermalSpace>> thermal;
        for (int i = 0; i < kSpaces; ++i) {
            auto space = std::make_unique<TPlainSpace>();
            for (int z = 0; z < 14; ++z)
                space->Zones.push_back(std::make_unique<TPlainZone>());
            // The spaces were added in index order, so perSpace[i] belongs to list i.
            for (int t = 0; t < perSpace[size_t(i)]; ++t) {
                thermal.push_back(std::make_unique<TPlainThermalSpace>());
                // Thermal spaces are dealt to the zones in turn, so t = 15 goes to zone 1. The
                // remainder must match the 14 zones made above, or the index could leave the
                // vector.
                space->Zones[size_t(t % 14)]->Spaces.push_back(thermal.back().get());
            }
            spaces.push_back(std::move(space));
        }
        benchmark::DoNotOptimize(spaces.data());
    }
}
BENCHMARK(BM_PlainStructs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
