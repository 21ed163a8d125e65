// The loads part of a building of 200 spaces without geometry written as
// expanded text to a file, next to writing the same bytes with a plain
// stream (within 3 times). The library is an authored example whose
// sections print the keys they read, one section per thermal space as an
// engine's space command would be.
#include "framework/base/string_list.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/support/model_doubles.h"
#include "support/input_part_bench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

constexpr int kSpaces = 200;

const char* const kLibrary = R"([==MATB==]
$ base materials
"MAT-B" = MATERIAL THICKNESS=0.3333 CONDUCTIVITY=1.0 DENSITY=140 SPECIFIC-HEAT=0.2 ..
[==MAT2==]
"<#MAT>" = MATERIAL
   THICKNESS     = <#EP_MAT>
   CONDUCTIVITY  = <#CO_MAT>
   DENSITY       = <#DE_MAT>
   SPECIFIC-HEAT = <#SH_MAT> ..
[==LAY4EW==]
"<#LAY_4>" = LAYERS
   INSIDE-FILM-RES = <#RES_FILM>
   MATERIAL        = ("<#LAY_3_MAT>") ..
[==LAY3RO==]
"<#LAY_3>" = LAYERS
   INSIDE-FILM-RES = <#RES_FILM>
   MATERIAL        = ("<#LAY_2_MAT>") ..
[==SPACE==]
$ <#ALTNAME>
"<#TAG>" = SPACE
   AREA             = <#AREA>
   VOLUME           = <#VOLUME>
   HEIGHT           = <#HEIGHT>
   SOURCE-TYPE      = <#TYPE_SR>
   SOURCE-BTU/HR    = <#PUIS_SR>
   AIR-CHANGES/HR   = <#DENS_IN>
   PEOPLE-SCHEDULE  = <#SY_OC>
   AREA/PERSON      = <#DENS_OC>
   LIGHTING-W/SQFT  = <#DENS_EC>
   EQUIP-W/SQFT     = <#DENS_EQ> ..
[==SY-A1-OC==]
[==SY-A1-EC==]
[==SY-A1-EQ==]
[==SY-A1-SR==]
[==SY-A1-IN==]
)";

// An engine's building space: its loads pass, then each thermal space's
// pass followed by the engine's space section.
class TBenchEngineSpace : public TOrvCustomBuildingSpace
{
public:
    using TOrvCustomBuildingSpace::TOrvCustomBuildingSpace;

    void Execute() override
    {
        TOrvCustomBuildingSpace::Execute();
        for (TOrvCustomThermalSpace* space : ThermalSpaces()) {
            space->ExecuteLoad();
            EngineInputFile().AddSection(QStringLiteral("SPACE"), false);
        }
    }
};

// Offices of 1,000 to 3,000 ft² with four walls, a roof, a slab, people,
// lights, outlets and a gas process on one space in three.
TStringList SpaceList(int Index)
{
    const double area = 1000 + (Index % 21) * 100;
    TStringList lines;
    lines.Add(QStringLiteral("NAME=Zone ") + QString::number(Index));
    lines.Add(QStringLiteral("ZONE_AREA=") + QString::number(area));
    lines.Add(QStringLiteral("ZONE_HEIGHT=12"));
    lines.Add(QStringLiteral("UGFL_AREA=") + QString::number(area));
    lines.Add(QStringLiteral("ROF_AREA=") + QString::number(area));
    lines.Add(QStringLiteral("ROF_RES=20"));
    lines.Add(QStringLiteral("EWALL_HEIGHT=10"));
    for (const char* side : {"N", "E", "S", "W"}) {
        lines.Add(QStringLiteral("EWALL_AREA_") + QLatin1String(side) + QStringLiteral("=400"));
        lines.Add(QStringLiteral("EWALL_RES_") + QLatin1String(side) + QStringLiteral("=15"));
    }
    lines.Add(QStringLiteral("MAX_AREA=15"));
    lines.Add(QStringLiteral("NORM_AREA=12"));
    lines.Add(QStringLiteral("MIN_AREA_1=100"));
    lines.Add(QStringLiteral("MIN_AREA_2=50"));
    lines.Add(QStringLiteral("DENS_OC=200"));
    lines.Add(QStringLiteral("CH_SENS_OC=250"));
    lines.Add(QStringLiteral("CH_LAT_OC=200"));
    lines.Add(QStringLiteral("DENS_EC=1.1"));
    lines.Add(QStringLiteral("DENS_EQ=0.75"));
    if (Index % 3 == 0) {
        lines.Add(QStringLiteral("TYPE_SR=NGAS"));
        lines.Add(QStringLiteral("PUIS_SR=20000"));
    }
    lines.Add(QStringLiteral("SY_SY=A1"));
    lines.Add(QStringLiteral("PC_T_H=70"));
    lines.Add(QStringLiteral("PC_T_C=75"));
    return lines;
}

class TBenchBuilding
{
public:
    TBenchBuilding()
    {
        for (int i = 0; i < kSpaces; ++i) {
            auto space = std::make_unique<TBenchEngineSpace>(&building);
            const TStringList list = SpaceList(i);
            space->ReadEnvelope(list);
            space->loadVar(list);
            for (TOrvCustomOutsideSurface* wall : space->OutsideWalls()) {
                wall->SetResistance(5);
                wall->SetConductivity(0.025);
                wall->SetDensity(2);
                wall->SetSpecificHeat(0.2);
            }
            space->AirFilmRes().Set(0.61, 0.68);
            TOrvCustomBuildingSpace& added = *space;
            building.BuildingSpaces().Add(std::move(space));
            added.SetRefNo(building.BuildingSpaces().Count());
            added.AddThermalSpaces();
        }
        TStringList library;
        library.SetText(QString::fromLatin1(kLibrary));
        EngineInputFile().loadLib(library);
    }
    ~TBenchBuilding() { FreeGlobalInputFiles(); }
    TBenchBuilding(const TBenchBuilding&) = delete;
    TBenchBuilding& operator=(const TBenchBuilding&) = delete;

    // The loads part written into the file, as an engine run writes it.
    void Write(const QString& FileName)
    {
        TOrvInputFile& input = EngineInputFile();
        input.InitAll(&calculation, FileName, true, QChar(), QString());
        for (TOrvCustomBuildingSpace* space : building.BuildingSpaces())
            space->Execute();
        input.save();
    }

    TFakeProject project;
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    TStubBuilding building{&project, nullptr, &calculation};
};

// The part written to a file, its expanded text saved alone, and the
// same bytes through a plain stream.
const bool kRegistered = input_part_bench::Register<TBenchBuilding>("LoadsPart");

}  // namespace

BENCHMARK_MAIN();
