#pragma once

// The buildings of the engine-input benchmarks: authored example libraries
// whose sections print the keys they read (one space section per thermal
// space, one system section per system and one zone section per thermal
// space, as an engine's commands would be), engine spaces that add those
// sections, and the variable lists of their offices and systems.
#include "framework/base/string_list.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/support/model_doubles.h"

#include <memory>

namespace building_bench
{

inline const char* const kLoadsLibrary = R"([==MATB==]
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

inline const char* const kSystemsLibrary = R"([==SY-ON==]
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

// An engine's building space: its loads pass, then each thermal space's
// pass followed by the engine's space section.
class TEngineSpace : public TOrvCustomBuildingSpace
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

// An engine's thermal space: its systems pass, then the engine's zone
// section.
class TEngineThermalSpace : public TOrvCustomThermalSpace
{
public:
    void ExecuteSystem() override
    {
        TOrvCustomThermalSpace::ExecuteSystem();
        EngineInputFile().AddSection(QStringLiteral("ZONE"), false);
    }
};

class TEngineProject : public TFakeProject
{
public:
    std::unique_ptr<TOrvCustomThermalSpace> GetThermalSpace(TOrvCalculationType) const override
    {
        return std::make_unique<TEngineThermalSpace>();
    }
};

// Offices of 1,000 to 3,000 ft² with four walls, a roof, a slab, people,
// lights, outlets and a gas process on one space in three.
inline TStringList LoadsSpaceList(int Index)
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

// Offices of 1,000 to 3,000 ft² with four walls, a roof and a slab, people
// and their set points.
inline TStringList SystemsSpaceList(int Index)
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
inline TStringList SystemList(int Index, int Spaces, int Systems)
{
    TStringList lines;
    lines.Add(QStringLiteral("SNAME=Système ") + QString::number(Index));
    QStringList zones;
    for (int s = 0; s < Spaces / Systems; ++s)
        zones << QString::number(Index * (Spaces / Systems) + s + 1);
    lines.Add(QStringLiteral("ZONES=") + zones.join(u','));
    lines.Add(QStringLiteral("cooling=1"));
    lines.Add(QStringLiteral("RF_TYP=DX"));
    lines.Add(QStringLiteral("SRCE_CH1=FURNACE"));
    lines.Add(QStringLiteral("CH_REND_SYS=0.8"));
    lines.Add(QStringLiteral("return_air=1"));
    lines.Add(QStringLiteral("DEBIT_VENT=6000"));
    return lines;
}

// Spaces made from their variable lists added to the building, with the
// walls' materials when they write the loads part.
template <class TSpace>
void AddSpaces(TStubBuilding& Building, int Count, TStringList (*ListOf)(int), bool WithMaterials)
{
    for (int i = 0; i < Count; ++i) {
        auto space = std::make_unique<TSpace>(&Building);
        const TStringList list = ListOf(i);
        space->ReadEnvelope(list);
        space->loadVar(list);
        if (WithMaterials) {
            for (TOrvCustomOutsideSurface* wall : space->OutsideWalls()) {
                wall->SetResistance(5);
                wall->SetConductivity(0.025);
                wall->SetDensity(2);
                wall->SetSpecificHeat(0.2);
            }
            space->AirFilmRes().Set(0.61, 0.68);
        }
        TOrvCustomBuildingSpace& added = *space;
        Building.BuildingSpaces().Add(std::move(space));
        added.SetRefNo(Building.BuildingSpaces().Count());
    }
}

// Packaged multizone systems serving the spaces in turn.
inline void AddSystems(TStubBuilding& Building, int Count, int Spaces)
{
    for (int i = 0; i < Count; ++i)
        Building.NewHvac(TOrvHvacSystemType::sys6, TOrvHvacSystemType::sysNil, true)
            ->loadVar(SystemList(i, Spaces, Count));
}

// Each space's loads pass, as the loads part writes them.
inline void WriteLoadsPart(TStubBuilding& Building)
{
    for (TOrvCustomBuildingSpace* space : Building.BuildingSpaces())
        space->Execute();
}

// A benchmark's building over a project making the given thermal spaces;
// Write(FileName) writes its parts (WriteParts) into the file as an engine
// run does.
template <class TProject> class TBuilding
{
public:
    virtual ~TBuilding() { FreeGlobalInputFiles(); }
    TBuilding(const TBuilding&) = delete;
    TBuilding& operator=(const TBuilding&) = delete;

    void Write(const QString& FileName)
    {
        TOrvInputFile& input = EngineInputFile();
        input.InitAll(&calculation, FileName, true, QChar(), QString());
        WriteParts();
        input.save();
    }

    TProject project;
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    TStubBuilding building{&project, nullptr, &calculation};

protected:
    TBuilding() = default;
    virtual void WriteParts() = 0;
};

// The library of the given texts loaded into the engine input.
inline void LoadLibrary(const QString& Text)
{
    TStringList library;
    library.SetText(Text);
    EngineInputFile().loadLib(library);
}

}  // namespace building_bench
