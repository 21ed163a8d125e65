// The DOE-2.1 input of a building of 200 spaces served by 10 systems (the
// LOADS section, then the SYSTEMS and PLANT sections) written with the
// example library, next to writing the same bytes with a plain stream
// (within 3 times). The project runs without simulation, so the engine
// steps only copy the input.
#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

namespace
{

// With 10 systems this gives 20 spaces per system; the count should stay a multiple of kSystems to
// keep the load even.
constexpr int kSpaces = 200;
constexpr int kSystems = 10;

// Holds a ready project with its temporary folder. The engine input file is global and the
// destructor frees it, so only one instance may be alive at a time.
class TBenchBuilding
{
public:
    TBenchBuilding()
    {
        InstallSimulationServices();
        FProject = std::make_unique<TOrvProject>(TOrvProjectType::ptNewConstruction, DefaultCalculationTypes,
                                                 TOrvRuleTypes{TOrvRuleType::rtGistol}.Bits());
        FProject->SetNoSimulation(true);
        FProject->SetEraseFiles(true);
        FProject->SetPathRES(TOrvCalculationType::ctDOE2, FFolder.path());
        TOrvCustomCalculation& calculation = *FProject->Calculations().Find(TOrvCalculationType::ctDOE2);
        // The building comes from the project's rules and is only borrowed: FBuilding is never
        // deleted here.
        FBuilding = dynamic_cast<TOrvDoe2Building*>(TOrvRules(calculation).Gistol()->Breference());
        calculation.SetBuilding(FBuilding);
        // Systems are created before the spaces, because the next loop looks them up by index to
        // attach each space.
        for (int s = 0; s < kSystems; ++s)
            FBuilding->NewHvac(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sys4, false);
        for (int i = 0; i < kSpaces; ++i) {
            TOrvCustomBuildingSpace* space = FBuilding->NewSpace();
            space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
            space->SetName(QStringLiteral("Zone ") + QString::number(i));
            // Areas cycle through 21 sizes from 1000 to 3000: space 20 gets 3000 and space 21
            // starts again at 1000.
            space->SetZoneArea(1000 + (i % 21) * 100);
            space->ElectricalLoad().LightingSpec().SetDensity(1.1);
            space->ElectricalLoad().OutletsSpec().SetDensity(0.75);
            // Spaces are dealt out in turn, so system 0 gets spaces 0, 10, 20 and so on. The index
            // passed is the creation order of the space.
            FBuilding->HvacSystems().GetItem(i % kSystems)->AddSpace(i);
            TOrvCustomThermalSpace* thermal = space->NewThermalSpace();
            thermal->SetArea(space->ZoneArea());
        }
        EngineInputFile().loadLib(QStringLiteral(ORV_SHIPPED_DATA "/doelib.txt"));
    }
    ~TBenchBuilding() { FreeGlobalInputFiles(); }
    // A copy would free the global input files a second time and share the borrowed building
    // pointer.
    TBenchBuilding(const TBenchBuilding&) = delete;
    TBenchBuilding& operator=(const TBenchBuilding&) = delete;

    // Both inputs written; their bytes.
    QByteArray Write()
    {
        auto& calculation = dynamic_cast<TOrvCustomCalculation&>(*FBuilding->Calculation());
        // Done at the start of each Write, since the benchmark calls it repeatedly on the same
        // building.
        calculation.InitInputFile(true);
        FBuilding->ExecuteLoads();
        // Both inputs are read from the same global list, so the LOADS text is copied out before
        // WriteInput works on that list.
        QByteArray bytes = EngineInputFile().ListInput.Text().toLatin1();
        FBuilding->WriteInput(true, false);
        return bytes + EngineInputFile().ListInput.Text().toLatin1();
    }
    QString PlainFile() const { return FFolder.filePath(QStringLiteral("plain.inp")); }

private:
    // Declared before the project, so the folder is removed only after the project that has its
    // path is destroyed.
    QTemporaryDir FFolder;
    std::unique_ptr<TOrvProject> FProject;
    TOrvDoe2Building* FBuilding = nullptr;
};

void BM_Doe2Input(benchmark::State& State)
{
    TBenchBuilding building;
    // Kept outside the loop so that the size of the last input can be reported afterwards.
    QByteArray bytes;
    for (auto _ : State) {
        bytes = building.Write();
        benchmark::DoNotOptimize(bytes.size());
    }
    State.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_Doe2Input)->Unit(benchmark::kMillisecond);

// The same bytes written with a plain stream, in two files as the two
// inputs are.
void BM_PlainStream(benchmark::State& State)
{
    TBenchBuilding building;
    // The input is produced once before the loop, which then times only opening, writing and
    // closing the files.
    const QByteArray bytes = building.Write();
    const std::string name = building.PlainFile().toStdString();
    for (auto _ : State) {
        // Part 0 writes the first half and part 1 the second. The halves are equal in size and do
        // not follow the real boundary between the two inputs.
        for (int part = 0; part < 2; ++part) {
            // The stream closes at the end of each pass, so flushing to the file is part of the
            // timing. Each opening truncates the file left by the previous iteration.
            std::ofstream out(name + std::to_string(part), std::ios::binary);
            out.write(bytes.constData() + part * (bytes.size() / 2), bytes.size() / 2);
        }
    }
    State.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_PlainStream)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
