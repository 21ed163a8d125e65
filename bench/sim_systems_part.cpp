// The systems part of a building of 50 systems serving 200 spaces without
// geometry written as expanded text to a file, next to writing the same
// bytes with a plain stream (within 3 times). The library is an authored
// example whose sections print the keys they read: one system section per
// system and one zone section per thermal space, as an engine's system and
// zone commands would be.
#include "framework/base/string_list.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/support/model_doubles.h"
#include "support/input_part_bench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

constexpr int kSpaces = 200;
constexpr int kSystems = 50;

const char* const kLibrary = R"([==SY-ON==]
"SY-ON" = SCHEDULE THRU DEC 31 (ALL) (1,24) (1) ..
[==SY-OFF==]
"SY-OFF" = SCHEDULE THRU DEC 31 (ALL) (1,24) (0) ..
[==SYS6==]
$ <#SNAME>
"<#TAG_SYS>" = SYSTEM
   SYSTEM-TYPE       = PMZS
   ZONE-NAMES        = (<#ZONES>)
   SIZING-RATIO      = <#DIM_RATIO>
   HEAT-SOURCE       = <#CH_SRC_TYPE>
   FURNACE-HIR       = <#CH_HIR>
   MIN-SUPPLY-T      = <#RF_TEMP_LIMIT>
   MAX-SUPPLY-T      = <#CH_TEMP_LIMIT>
   COOLING-EIR       = <#RF_EIR>
   COOLING-CAPACITY  = <#RF_COIL_W>
   HEATING-CAPACITY  = <#CH_COIL_W>
   COOL-CONTROL      = <#RF_CTRL>
   HEAT-CONTROL      = <#CH_CTRL>
   SUPPLY-FLOW       = <#VENT_FLOW>
   FAN-CONTROL       = <#VENT_CTRL>
   NIGHT-CYCLE-CTRL  = <#VENT_OPT_NUIT>
   SUPPLY-DELTA-T    = <#VENT_DT>
   SUPPLY-STATIC     = <#PRES_STAT_ALI>
   SUPPLY-EFF        = <#EFF_ALI>
   RETURN-EFF        = <#RET_EFF>
   RETURN-STATIC     = <#RET_PRES_STAT>
   OA-CONTROL        = <#AN_CTRL>
   MAX-OA-FRACTION   = <#AN_MAX>
   FAN-SCHEDULE      = <#SY_VN>
   OA-SCHEDULE       = <#SY_AN>
   COOLING-SCHEDULE  = <#SY_RF>
   HEATING-SCHEDULE  = <#SY_CH>
   PUMP-CONTROL      = <#EC_EF_CTRL> ..
[==ZONE==]
"<#TAG_ZN>" = ZONE
   SPACE             = <#TAG_SP>
   DESIGN-HEAT-T     = <#CH_T>
   DESIGN-COOL-T     = <#RF_T>
   HEAT-TEMP-SCH     = <#SY_PC>
   COOL-TEMP-SCH     = <#SY_PR>
   EXHAUST-FLOW      = <#EVAC_CFM_Z>
   BASEBOARD-RATING  = <#PUIS_CH_Z>
   MIN-FLOW-RATIO    = <#PC_OUV>
   MIN-FLOW/AREA     = <#PC_OUV_Z>
   OA-FLOW/PER       = <#Q_CFM_AN_Z>
   OA-FLOW/AREA      = <#Q_CFM_AN_A>
   THROTTLING-RANGE  = <#BDE_MORTE_Z> ..
[==SY-A1-PC==]
"SY-A1-PC" = SCHEDULE THRU DEC 31 (ALL) (1,24) (70) ..
[==SY-A1-PR==]
"SY-A1-PR" = SCHEDULE THRU DEC 31 (ALL) (1,24) (75) ..
[==SY-A1-VN==]
"SY-A1-VN" = SCHEDULE THRU DEC 31 (ALL) (1,7) (0) (8,18) (1) (19,24) (0) ..
[==SY-A1-AN==]
"SY-A1-AN" = SCHEDULE THRU DEC 31 (ALL) (1,7) (0) (8,18) (1) (19,24) (0) ..
[==SY-A1-RF==]
"SY-A1-RF" = SCHEDULE THRU DEC 31 (ALL) (1,24) (1) ..
[==SY-A1-CH==]
"SY-A1-CH" = SCHEDULE THRU DEC 31 (ALL) (1,24) (1) ..
)";

// An engine's thermal space: its systems pass, then the engine's zone
// section.
class TBenchThermalSpace : public TOrvCustomThermalSpace
{
public:
    void ExecuteSystem() override
    {
        TOrvCustomThermalSpace::ExecuteSystem();
        EngineInputFile().AddSection(QStringLiteral("ZONE"), false);
    }
};

class TBenchProject : public TFakeProject
{
public:
    std::unique_ptr<TOrvCustomThermalSpace> GetThermalSpace(TOrvCalculationType) const override
    {
        return std::make_unique<TBenchThermalSpace>();
    }
};

// Offices of 1,000 to 3,000 ft² with four walls, a roof and a slab, people
// and their set points.
TStringList SpaceList(int Index)
{
    const double area = 1000 + (Index % 21) * 100;
    TStringList lines;
    lines.Add(QStringLiteral("NAME=Zone ") + QString::number(Index));
    lines.Add(QStringLiteral("ZONE_AREA=") + QString::number(area));
    lines.Add(QStringLiteral("ZONE_HEIGHT=12"));
    lines.Add(QStringLiteral("UGFL_AREA=") + QString::number(area));
    lines.Add(QStringLiteral("ROF_AREA=") + QString::number(area));
    lines.Add(QStringLiteral("EWALL_HEIGHT=10"));
    for (const char* side : {"N", "E", "S", "W"})
        lines.Add(QStringLiteral("EWALL_AREA_") + QLatin1String(side) + QStringLiteral("=400"));
    lines.Add(QStringLiteral("MAX_AREA=15"));
    lines.Add(QStringLiteral("NORM_AREA=12"));
    lines.Add(QStringLiteral("MIN_AREA_1=100"));
    lines.Add(QStringLiteral("MIN_AREA_2=50"));
    lines.Add(QStringLiteral("DENS_OC=200"));
    lines.Add(QStringLiteral("SY_SY=A1"));
    lines.Add(QStringLiteral("PC_T_H=70"));
    lines.Add(QStringLiteral("PC_T_C=75"));
    lines.Add(QStringLiteral("Q_CFM_AN=15"));
    lines.Add(QStringLiteral("REC_NOC=1"));
    return lines;
}

// Packaged multizone systems, four spaces each.
TStringList SystemList(int Index)
{
    TStringList lines;
    lines.Add(QStringLiteral("SNAME=Système ") + QString::number(Index));
    QStringList zones;
    for (int s = 0; s < kSpaces / kSystems; ++s)
        zones << QString::number(Index * (kSpaces / kSystems) + s + 1);
    lines.Add(QStringLiteral("ZONES=") + zones.join(u','));
    lines.Add(QStringLiteral("cooling=1"));
    lines.Add(QStringLiteral("RF_TYP=DX"));
    lines.Add(QStringLiteral("SRCE_CH1=FURNACE"));
    lines.Add(QStringLiteral("CH_REND_SYS=0.8"));
    lines.Add(QStringLiteral("return_air=1"));
    lines.Add(QStringLiteral("DEBIT_VENT=6000"));
    return lines;
}

class TBenchBuilding
{
public:
    TBenchBuilding()
    {
        for (int i = 0; i < kSpaces; ++i) {
            auto space = std::make_unique<TOrvCustomBuildingSpace>(&building);
            const TStringList list = SpaceList(i);
            space->ReadEnvelope(list);
            space->loadVar(list);
            TOrvCustomBuildingSpace& added = *space;
            building.BuildingSpaces().Add(std::move(space));
            added.SetRefNo(building.BuildingSpaces().Count());
        }
        for (int i = 0; i < kSystems; ++i)
            building.NewHvac(TOrvHvacSystemType::sys6, TOrvHvacSystemType::sysNil, true)
                ->loadVar(SystemList(i));
        for (TOrvCustomBuildingSpace* space : building.BuildingSpaces())
            space->AddThermalSpaces();
        TStringList library;
        library.SetText(QString::fromUtf8(kLibrary));
        EngineInputFile().loadLib(library);
    }
    ~TBenchBuilding() { FreeGlobalInputFiles(); }
    TBenchBuilding(const TBenchBuilding&) = delete;
    TBenchBuilding& operator=(const TBenchBuilding&) = delete;

    // The systems part written into the file, as an engine run writes it.
    void Write(const QString& FileName)
    {
        TOrvInputFile& input = EngineInputFile();
        input.InitAll(&calculation, FileName, true, QChar(), QString());
        building.HvacSystems().Execute();
        input.save();
    }

    TBenchProject project;
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    TStubBuilding building{&project, nullptr, &calculation};
};

// The part written to a file, its expanded text saved alone, and the
// same bytes through a plain stream.
const bool kRegistered = input_part_bench::Register<TBenchBuilding>("SystemsPart");

}  // namespace

BENCHMARK_MAIN();
