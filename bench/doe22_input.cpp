// The one DOE-2.2 input of a building of 1,025 spaces on 41 floors of a
// geometry (each floor's polygon, each space's floor command, polygon and
// place) served by 41 systems, 500 of its spaces on schedules of the
// project's schedule editor: the LOADS part, then the plant and the systems
// appended, as the final run writes it, saved to its file; next to writing
// the same bytes with a plain stream (within 3 times), and its expanded
// text saved alone. The project runs
// without simulation, so the engine step only saves the input. The library
// is the shipped DOE-2.2 one (the schedule templates) and sections of the
// benchmark's own that print the keys they read.
#include "support/input_part_bench.h"

#include "framework/base/string_list.h"
#include "simulation/engines/doe22/doe22_building.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/model/building_space.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/schedule_edit.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

constexpr int kFloors = 41;
constexpr int kSide = 5;  // spaces per floor: kSide × kSide rooms of 20 × 20 ft
constexpr int kSpaces = kFloors * kSide * kSide;
constexpr int kSchedules = 500;

const char* const kLibrary = R"([==HEAD.1==]
$ <#SECTION> input of the benchmark
INPUT ..
[==HEAD.2==]
RUN-PERIOD-PD BEGIN-MONTH = 1 BEGIN-DAY = 1 END-MONTH = 12 END-DAY = 31 ..
[==HEAD.3==]
BUILD-PARAMETERS ..
[==MATB==]
"MAT-B" = MATERIAL THICKNESS = 0.3333 CONDUCTIVITY = 1.0 DENSITY = 140 SPECIFIC-HEAT = 0.2 ..
[==CONST1==]
"<#CONST_1>" = CONSTRUCTION TYPE = LAYERS LAYERS = "<#CONST_1_LAY>" ..
[==LOAD.Z1==]
"<#TAG>" = SPACE
   SHAPE            = POLYGON
   POLYGON          = "<#TAG>"
   X                = <#X_GS>
   Y                = <#Y_GS>
   Z                = <#Z_GS>
   AZIMUTH          = <#A_GS>
   HEIGHT           = <#H_GS>
   AREA             = <#AREA>
   LIGHTING-W/AREA  = <#DENS_EC>
   EQUIPMENT-W/AREA = <#DENS_EQ>
   PEOPLE-SCHEDULE  = "<#SY_OC>" ..
[==SYS99==]
"<#TAG_SYS>" = SYSTEM
   TYPE       = <#TYPE_SYS>
   ZONE-NAMES = ( <#ZONES> ) ..
[==Z99==]
"<#TAG_ZN>" = ZONE SPACE = "<#TAG_SP>" ..
[==FL1==]
$ floor of <#TAG>
[==CL1==]
$ ceiling of <#TAG>
[==SY-ON==]
"SY-ON" = SCHEDULE-PD TYPE = ON/OFF ..
[==SY-OFF==]
"SY-OFF" = SCHEDULE-PD TYPE = ON/OFF ..
[==PLANT.0==]
$ plant meters
[==Plant_Assignment==]
$ plant assignment
[==PLANT==]
$ plant equipment
[==LOAD-MANAGEMENT==]
$ load management
)";

// The geometry: floors of kSide × kSide rooms on a square outline, each
// room named after its building space.
QString GeometryText()
{
    const int side = 20 * kSide;
    QString text = QStringLiteral("INPUT ..\n\"Outline\" = POLYGON\n   V1 = ( 0, 0 )\n   V2 = ( %1, 0 )\n"
                                  "   V3 = ( %1, %1 )\n   V4 = ( 0, %1 )\n   ..\n"
                                  "\"Room\" = POLYGON\n   V1 = ( 0, 0 )\n   V2 = ( 20, 0 )\n"
                                  "   V3 = ( 20, 20 )\n   V4 = ( 0, 20 )\n   ..\n")
                       .arg(side);
    int space = 0;
    for (int floor = 0; floor < kFloors; ++floor) {
        text += QStringLiteral("\"Floor %1\" = FLOOR\n   Z = %2\n   POLYGON = \"Outline\"\n"
                               "   SPACE-HEIGHT = 10\n   FLOOR-HEIGHT = 12\n   ..\n")
                    .arg(floor)
                    .arg(floor * 12);
        for (int room = 0; room < kSide * kSide; ++room, ++space)
            text += QStringLiteral("$ [Zone %1] Room %1\n\"Room %1\" = SPACE\n   SHAPE = POLYGON\n"
                                   "   POLYGON = \"Room\"\n   X = %2\n   Y = %3\n   ..\n")
                        .arg(space)
                        .arg(20 * (room % kSide))
                        .arg(20 * (room / kSide));
    }
    return text + QStringLiteral("END ..\n");
}

// The project's schedules: two halves of the year at constant fractions.
TStringList ScheduleLibrary()
{
    TStringList lines;
    for (int i = 0; i < kSchedules; ++i) {
        const QString name = QStringLiteral("SY-P%1-OC").arg(i, 3, 10, QLatin1Char('0'));
        lines.Add(QStringLiteral("[==") + name + QStringLiteral("==]"));
        lines.Add(QStringLiteral("$ Schedule ") + QString::number(i));
        lines.Add(name + QStringLiteral(" = SCHEDULE"));
        lines.Add(QStringLiteral("THRU JUN 30 (ALL) (1,24) (0.") + QString::number(i % 10) + u')');
        lines.Add(QStringLiteral("THRU DEC 31 (ALL) (1,24) (0.") + QString::number((i + 5) % 10) + u')');
        lines.Add(QStringLiteral(".."));
    }
    return lines;
}

TOrvCustomCalculation& Doe22(TOrvProject& Project)
{
    return *Project.Calculations().Find(TOrvCalculationType::ctDOE22);
}

std::unique_ptr<TOrvProject> NewProject()
{
    InstallSimulationServices();
    return std::make_unique<TOrvProject>(TOrvProjectType::ptNewConstruction, DefaultCalculationTypes,
                                         TOrvRuleTypes{TOrvRuleType::rtGistol}.Bits());
}

TOrvDoe22Building& ReferenceBuilding(TOrvProject& Project)
{
    return dynamic_cast<TOrvDoe22Building&>(*TOrvRules(Doe22(Project)).Gistol()->Breference());
}

class TBenchBuilding
{
public:
    TBenchBuilding() : FProject(NewProject()), building(ReferenceBuilding(*FProject))
    {
        FProject->SetNoSimulation(true);
        FProject->SetEraseFiles(true);
        FProject->SetPathRES(TOrvCalculationType::ctDOE22, FFolder.path() + u'/');
        TOrvCustomCalculation& calculation = Doe22(*FProject);
        calculation.SetBuilding(&building);
        calculation.SetRule(building.Rule());

        TStringList library;
        library.LoadFromFile(QStringLiteral(ORV_SHIPPED_DATA "/doe22lib.txt"));
        TStringList own;
        own.SetText(QString::fromUtf8(kLibrary));
        EngineInputFile().loadLib(TStringList());
        EngineInputFile().AddLib(TStringList(own.Lines() + library.Lines()), QStringLiteral("22."));
        auto editor = std::make_unique<TOrvScheduleEdit>();
        editor->loadLib(ScheduleLibrary());
        SetGlobalScheduleEdit(std::move(editor));

        const QString geometry = FFolder.filePath(QStringLiteral("building.inp"));
        QFile file(geometry);
        if (file.open(QIODevice::WriteOnly))
            file.write(GeometryText().toUtf8());
        file.close();
        building.LoadGeometryFile(geometry);
        for (int i = 0; i < kSpaces; ++i) {
            TOrvCustomBuildingSpace* space = building.NewSpace();
            space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
            space->SetName(QStringLiteral("Zone ") + QString::number(i));
            space->SetZoneArea(400);
            space->ElectricalLoad().LightingSpec().SetDensity(1.1);
            space->ElectricalLoad().OutletsSpec().SetDensity(0.75);
            if (i < kSchedules)
                space->SetOverrideScheduleIdx(TOrvScheduleType::stOC,
                                              QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')));
        }
        // One system a floor: the floor's rooms are described by the
        // floor's zone description, which the system takes.
        IOrvBuildingGeometry& rooms = *building.Geometry();
        for (int i = 0; i < rooms.GeometricSpaceCount(); ++i)
            rooms.GeometricSpace(i)->SetIdxSpace(i / (kSide * kSide));
        for (int floor = 0; floor < kFloors; ++floor)
            building.NewHvac(TOrvHvacSystemType::sys6, TOrvHvacSystemType::sysNil, true)->AddSpace(floor);
        for (TOrvCustomBuildingSpace* space : building.BuildingSpaces())
            space->NewThermalSpace()->SetArea(400);
    }
    ~TBenchBuilding()
    {
        SetGlobalScheduleEdit(nullptr);
        FreeGlobalInputFiles();
    }
    TBenchBuilding(const TBenchBuilding&) = delete;
    TBenchBuilding& operator=(const TBenchBuilding&) = delete;

    // The whole input written and saved by the building, as the final run
    // writes it, then moved to FileName.
    void Write(const QString& FileName)
    {
        auto& calculation = dynamic_cast<TOrvCustomCalculation&>(*building.Calculation());
        calculation.InitInputFile(true);
        building.ExecuteLoads();
        building.WriteInput(true, false);
        QFile::remove(FileName);
        QFile::rename(building.GetFileName() + QStringLiteral(".inp"), FileName);
    }

private:
    QTemporaryDir FFolder;
    std::unique_ptr<TOrvProject> FProject;

public:
    TOrvDoe22Building& building;
};

const bool kRegistered = input_part_bench::Register<TBenchBuilding>("Doe22Input");

}  // namespace

BENCHMARK_MAIN();
