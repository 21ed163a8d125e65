// The first stage of the EnergyPlus input of a building of 200 zones served
// by 10 systems, written and saved as a pass writes it with the example
// libraries, next to writing the same bytes with a plain stream (within 3
// times). The engine steps are left out: only the writing is measured.
#include "simulation/engines/energyplus/eplus_building.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/sim_project.h"
#include "support/input_part_bench.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

constexpr int kSpaces = 200;
constexpr int kSystems = 10;

// A building whose pass is written and saved, not run.
class TWrittenBuilding : public TOrvEplusBuilding
{
public:
    using TOrvEplusBuilding::TOrvEplusBuilding;
    void RunCalculation(int) override {}
};

class TBenchBuilding
{
public:
    TBenchBuilding()
    {
        for (int s = 0; s < kSystems; ++s)
            building.NewHvac(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sys4, false);
        for (int i = 0; i < kSpaces; ++i) {
            TOrvCustomBuildingSpace* space = building.NewSpace();
            space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
            space->SetName(QStringLiteral("Zone ") + QString::number(i));
            space->SetZoneArea(1000 + (i % 21) * 100);
            space->ElectricalLoad().LightingSpec().SetDensity(1.1);
            space->ElectricalLoad().OutletsSpec().SetDensity(0.75);
            building.HvacSystems().GetItem(i % kSystems)->AddSpace(i);
            space->NewThermalSpace()->SetArea(space->ZoneArea());
        }
        calculation.SetBuilding(&building);
        EngineInputFile().loadLib(QStringLiteral(ORV_SHIPPED_DATA "/doelib.txt"));
        QFile eplus(QStringLiteral(ORV_SHIPPED_DATA "/epluslib.txt"));
        eplus.open(QIODevice::ReadOnly);
        EngineInputFile().AddLib(eplus, QStringLiteral("EP."));
    }
    ~TBenchBuilding() { FreeGlobalInputFiles(); }
    TBenchBuilding(const TBenchBuilding&) = delete;
    TBenchBuilding& operator=(const TBenchBuilding&) = delete;

    // The final pass's first stage written and saved into the file, as a
    // run writes it (with the schedule totals beside the run's name).
    void Write(const QString& FileName)
    {
        calculation.InitInputFile(true);
        EngineInputFile().SetFileName(FileName);
        building.WriteAndRun(1);
    }

private:
    QTemporaryDir FFolder;
    // Made with the engines installed, over the folder.
    std::unique_ptr<TOrvProject> FProject = [this] {
        InstallSimulationServices();
        auto project =
            std::make_unique<TOrvProject>(TOrvProjectType::ptNewConstruction, DefaultCalculationTypes,
                                          TOrvRuleTypes{TOrvRuleType::rtGistol}.Bits());
        project->SetPathRES(TOrvCalculationType::ctEPlus, FFolder.path());
        return project;
    }();

public:
    TOrvCustomCalculation& calculation = *FProject->Calculations().Find(TOrvCalculationType::ctEPlus);
    TWrittenBuilding building{FProject.get(), nullptr, &calculation};
};

// The pass written to a file, its expanded text saved alone, and the same
// bytes through a plain stream.
const bool kRegistered = input_part_bench::Register<TBenchBuilding>("EplusInput");

}  // namespace

BENCHMARK_MAIN();
