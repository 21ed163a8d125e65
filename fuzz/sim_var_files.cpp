// The build of a simulated building from the variable files of its
// library folder: one text split into the template input file (before the
// first "#FILE" line) and the files its "#FILE <n>" lines name, n choosing
// among the folder's file names; both buildings of a rule build from them,
// with the real footprints, and a building of up to 500 spaces writes its
// loads part, and the refrigerated equipment its systems serve writes
// their part.
#include "fuzz_support.h"

#include "support/model_doubles.h"

#include "framework/base/string_list.h"
#include "framework/model/var_list.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/footprint_factories.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/sim_project.h"

#include <QDir>
#include <QTemporaryDir>

#include <array>
#include <cmath>

namespace
{

// The files of the library folder that the build reads.
constexpr std::array<const char*, 17> FileNames{
    "varBUIL0.txt",  "varBUIL1.txt",  "varGEOM.txt",   "varZone00.txt", "varZone01.txt", "varZone02.txt",
    "varZone10.txt", "varZone11.txt", "varSyst00.txt", "varSyst01.txt", "varSyst10.txt", "varREFR0.txt",
    "varREFR1.txt",  "varPASS0.txt",  "varPASS1.txt",  "varPLAN0.txt",  "varPLAN1.txt"};

// Far above any variable file.
constexpr int MaxLines = 2000;
// The zones a document holds (a building without geometry makes a space
// per zone), more than a space per geometric space of a footprint of 200
// floors.
constexpr int MaxSpaces = 9999;
static_assert(MaxSpaces >= 201 * 18);
// The loads part of each space is written alike; larger buildings only
// build, within the time an input has.
constexpr int MaxWrittenSpaces = 500;

// The project's footprint of a kind, as the project makes it.
std::unique_ptr<IOrvBuildingGeometry> Footprint(int Kind)
{
    const auto type = static_cast<TOrvBuildingGeometryType>(Kind);
    const TOrvGeometryFactory make = Kind > 0 && Kind < BuildingGeometryTypeCount ? GeometryFactory(type) : nullptr;
    if (!make)
        return nullptr;
    std::unique_ptr<TOrvCustomBuildingGeometry> geometry = make(nullptr);
    geometry->SetTypeOf(type);
    return geometry;
}

struct TLibraryBench
{
    QTemporaryDir folder;
    TFakeProject project;
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};

    TLibraryBench()
    {
        project.LoadNuv = 1;
        project.Library = folder.path();
        project.MakeGeometry = Footprint;
    }
};

// Writes each part of the text to its file; returns the template's part.
TStringList SplitIntoFiles(const TStringList& lines, const QString& folder)
{
    for (const char* name : FileNames)
        QFile::remove(QDir(folder).filePath(QLatin1String(name)));
    TStringList templateLines;
    TStringList* part = &templateLines;
    std::array<TStringList, FileNames.size()> files;
    for (int i = 0; i < lines.Count() && i < MaxLines; ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1String("#FILE "))) {
            bool ok = false;
            const uint n = line.mid(6).trimmed().toUInt(&ok);
            part = ok ? &files.at(n % files.size()) : &templateLines;
            continue;
        }
        part->Add(line);
    }
    for (std::size_t f = 0; f < files.size(); ++f)
        if (!files.at(f).IsEmpty())
            files.at(f).SaveToFile(QDir(folder).filePath(QLatin1String(FileNames.at(f))));
    return templateLines;
}

// The spaces zoned, then each space's loads pass and its thermal spaces'
// passes, then the systems and plant parts, as an engine writes them: no number is
// written as infinite or not a number. Every system then lists itself.
void WriteInputParts(TLibraryBench& bench, TOrvCustomBuilding& building)
{
    building.BuildingSpaces().AddThermalSpaces();
    TOrvInputFile& input = EngineInputFile();
    input.InitAll(&bench.calculation, QString(), true, QChar(), QString());
    TOrvInputFileJournal journal(input);
    for (TOrvCustomBuildingSpace* space : building.BuildingSpaces()) {
        if (!space->Enabled())
            continue;
        space->Execute();
        space->ThermalSpaces().ExecuteLoad();
    }
    building.HvacSystems().Execute();
    building.PlantAssignment().Execute();
    building.Plant().Execute0();
    building.Plant().Execute();
    for (const QString& entry : journal.Entries()) {
        const QStringView value = QStringView(entry).mid(entry.indexOf(u'=') + 1);
        FUZZ_PROMISE(value != u"NAN" && value != u"INF" && value != u"-INF");
    }
    for (TOrvHvacCustomSystem* system : building.HvacSystems()) {
        TOrvvarList listing;
        system->Vlist(listing);
    }
}

void Build(TLibraryBench& bench, TOrvBuildingType type)
{
    TStubBuilding building(&bench.project, nullptr, &bench.calculation);
    building.SetTypeOf(type);
    building.InitVar();
    FUZZ_PROMISE(building.FloorWeight() != TOrvFloorWeightType::fwtUndefined);
    FUZZ_PROMISE(building.ExitSigns().TypeOf() != TOrvExitSignsType::esUndefined);
    for (int e = 0; e < TOrvCustomBuilding::EnergyCount; ++e)
        FUZZ_PROMISE(std::isfinite(building.KwhConsumption(e)) && building.KwhConsumption(e) >= 0);
    const TOrvBuildingSpaces& spaces = building.BuildingSpaces();
    FUZZ_PROMISE(spaces.Count() <= MaxSpaces);
    for (const TOrvCustomBuildingSpace* space : spaces)
        FUZZ_PROMISE(space->Name().size() <= 70);
    spaces.WindowToWallRatio();
    // Counters keep their three levels and cold rooms their two, whatever
    // counts the refrigeration file gives, and no level has more cabinets
    // than the file has lines.
    for (const TOrvRefrigeratedCounter* counter : building.RefrigeratedCounters())
        FUZZ_PROMISE(counter->TemperatureLevels().Count() == 3);
    for (const TOrvColdRoom* room : building.ColdRooms()) {
        FUZZ_PROMISE(room->TemperatureLevels().Count() == 2);
        for (const TOrvCustomTemperatureLevel* level : room->TemperatureLevels())
            FUZZ_PROMISE(level->DisplayCabinets().Count() == 1);
    }
    for (const TOrvRefrigeratedCounter* counter : building.RefrigeratedCounters())
        for (const TOrvCustomTemperatureLevel* level : counter->TemperatureLevels()) {
            FUZZ_PROMISE(level->DisplayCabinets().Count() <= MaxLines);
            FUZZ_PROMISE(level->GetAuxiliaryPower() >= 0 && level->GetAuxiliaryPower() <= 100);
        }
    const TOrvHvacSystems& systems = building.HvacSystems();
    FUZZ_PROMISE(systems.Count() <= 36 * 36 - 1);
    for (const TOrvHvacCustomSystem* system : systems) {
        FUZZ_PROMISE(system->Name().size() <= 70);
        FUZZ_PROMISE(system->BuildingSpaces().Count() <= 99);
        if (system->SysAirMakeUp())
            FUZZ_PROMISE(system->SysAirMakeUp()->SysOutsideAirTo().IndexOf(system) >= 0);
        for (const TOrvCustomHeating* item : system->HeatingSystem().Heatings()) {
            const int source = static_cast<int>(item->Source().TypeOf());
            FUZZ_PROMISE(source >= 0 && source <= static_cast<int>(TOrvHeatingSource::hsHotLtWater));
        }
        const double preheat = system->HeatingSystem().PreHeat().SetPoint();
        FUZZ_PROMISE(std::isnan(preheat) || (preheat >= -50 && preheat <= 70));
        const TOrvHvacVentilationSystem& ventilation = system->VentilationSystem();
        FUZZ_PROMISE(static_cast<int>(ventilation.FanCurve()) <= static_cast<int>(TOrvVentilatorCurveType::vcByPass));
        FUZZ_PROMISE(static_cast<int>(ventilation.RecoverySystem().TypeOf()) <=
                     static_cast<int>(TOrvHvacRecoveryType::hrtOther));
        FUZZ_PROMISE(ventilation.Flow() >= 10 && ventilation.Flow() <= 9999999);
        const double correction = system->SupplyCorrection();
        FUZZ_PROMISE(correction >= 0 && correction <= 1);
        system->MinCoolingLimitTemp();
        system->MaxHeatingLimitTemp();
    }
    if (spaces.Count() <= MaxWrittenSpaces)
        WriteInputParts(bench, building);
    // The checks before the run remove the systems that serve nothing (and
    // the own spaces of make-up air units), those after it look at what
    // is left.
    building.GetIsValid();
    for (const TOrvCustomThermalSpace* thermal : building.ThermalSpaces())
        FUZZ_PROMISE(spaces.IndexOf(thermal->BuildingSpace()) >= 0);
    building.ValidPostProcessing();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool installed = (InstallFootprintGeometries(), true);
    static_cast<void>(installed);
    static TLibraryBench bench;
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    fuzz::Refusable([&] {
        TemplateInputFile().loadLib(SplitIntoFiles(lines, bench.folder.path()));
        Build(bench, TOrvBuildingType::buReference);
        Build(bench, TOrvBuildingType::buProposed);
    });
    FreeGlobalInputFiles();
    return 0;
}
