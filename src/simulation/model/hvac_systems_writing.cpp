/*
 * Writes the systems' share of the engine input into the one shared input file. Values and texts
 * are set under keys first and a named section is added after them, so each key must be filled
 * before its AddSection. Execute writes the main part and ExecuteExpanded the EnergyPlus one,
 * while AddDummySpace and AddFunction add the sections that only certain systems call for. The set
 * points of the auxiliary functions come from the first system, whichever system asked for the
 * function.
 */
#include "framework/base/short_codes.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/custom_equipment.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/refrigeration_enums.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/model/schedule_names.h"
#include "simulation/model/water_loops.h"

namespace
{

// The building's own calculation comes first; the input file's stands in when there is no building
// or it has none. The result can still be null, so Execute tests it.
const IOrvCalculation* CalculationOf(const TOrvCustomBuilding* Building)
{
    if (Building != nullptr && Building->Calculation() != nullptr)
        return Building->Calculation();
    return EngineInputFile().Calculation();
}

// The schedule's tag is set, its library section added once, and its name
// noted as written so that no system writes it again.
void WriteFixedSchedule(TOrvInputFile& Input, const QString& Tag, const QString& Name)
{
    Input.addText(QStringLiteral("SY_TAG"), Tag);
    Input.addSectionOnce(Name);
    if (Input.ListSCH2input.IndexOf(Name) < 0)
        Input.ListSCH2input.Add(Name);
}

}  // namespace

void TOrvHvacSystems::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    WriteFixedSchedule(input, QStringLiteral("ON"), QStringLiteral("SY-ON"));
    WriteFixedSchedule(input, QStringLiteral("OFF"), QStringLiteral("SY-OFF"));
    const TOrvCustomBuilding* building = Building();
    const IOrvCalculation* calculation = CalculationOf(building);
    // A missing calculation counts as not DOE-2.2, so the loops are then written here. Without a
    // building there are no loops to look up.
    if (building != nullptr && !(calculation != nullptr && calculation->GetIsDoe22())) {
        for (int t = 0; t < WaterLoopTypeCount; ++t) {
            const auto type = static_cast<TOrvWaterLoopType>(t);
            if (!NeedWaterLoop(type))
                continue;
            // A needed type for which the building has no loop is passed over.
            if (TOrvCustomWaterLoop* loop = building->WaterLoops().FindLoop(type))
                loop->Execute();
        }
    }
    for (TOrvHvacCustomSystem* system : *this)
        if (system->GetEnabled())
            system->Execute();
    // Comes last because the schedules and curves to write are those the systems named while they
    // executed.
    input.addList();
}

void TOrvHvacSystems::ExecuteExpanded()
{
    for (TOrvHvacCustomSystem* system : *this)
        if (system->GetEnabled())
            system->ExecuteExpanded();
}

void TOrvHvacSystems::AddDummySpace()
{
    TOrvInputFile& input = EngineInputFile();
    for (TOrvHvacCustomSystem* system : *this) {
        // The tests run from left to right: only a make-up air unit is asked for a dummy space,
        // and its spaces are counted after that call, so the count includes what the call may have
        // added.
        if (!system->IsSysAm() || !system->AddDummySpace() || system->BuildingSpaces().Count() == 0)
            continue;
        const TOrvCustomBuildingSpace& space = *system->BuildingSpaces().GetItem(0);
        if (space.ThermalSpaces().Count() == 0)
            continue;
        input.addText(QStringLiteral("TAG"), space.ThermalSpaces().GetItem(0)->TagLoads());
        input.addText(QStringLiteral("TZNAME"), space.Name());
        input.AddSection(QStringLiteral("LOAD.Z3"), false);
    }
}

// Needs at least one system in the list. AddFunction ensures this: it comes here when some system
// needs a cooling function, or from within its loop over the systems. With a cooling tag T, items
// 0 and 1 of the variable TFCT go to the keys TSET and TMAX.
void TOrvHvacSystems::ExecuteFunctionSetPoints()
{
    const TOrvHvacCustomSystem& first = *GetItem(0);
    const QString tag = first.CoolingSystem().Tag();
    TOrvInputFile& input = EngineInputFile();
    input.addValue(tag + QStringLiteral("SET"), first.SysVar(tag + QStringLiteral("FCT"), 0));
    input.addValue(tag + QStringLiteral("MAX"), first.SysVar(tag + QStringLiteral("FCT"), 1));
}

void TOrvHvacSystems::ExecutePoolFunction(const TOrvHvacCustomSystem& System)
{
    TOrvInputFile& input = EngineInputFile();
    input.addValue(QStringLiteral("IDX_DSYS"), System.RefNo());
    const TOrvPools& pools = Building()->Pools();
    // Only the building's first pool counts; without a pool the ratio is 0.
    input.addValue(QStringLiteral("POURC_AN"), pools.Count() > 0 ? pools.GetItem(0)->GetRatioOA() : 0.0);
    const TOrvHvacDehumidificationSystem& dehumidification = System.CoolingSystem().DehumidificationSystem();
    input.addValue(dehumidification.Tag() + QStringLiteral("MAX"), dehumidification.SetPoint());
    const TOrvScheduleListDA& need = System.VentilationSystem().OutsideAirSystem().ScheduleDA();
    input.addText(MakeScheduleKey(need.FID), need.Name());
    input.AddSection(QStringLiteral("POOL.2"), false);
}

void TOrvHvacSystems::ExecuteAntiFoggingFunction(const TOrvHvacCustomSystem& System)
{
    TOrvInputFile& input = EngineInputFile();
    // Written here too, since AddFunction sets these values beforehand only when some space needs
    // a cooling function.
    ExecuteFunctionSetPoints();
    // The number in base 36: system 37 is 1 × 36 + 1, hence the digits 11.
    input.addText(QStringLiteral("IDS"), IntToBase36Code(System.RefNo(), 2, false));
    const TOrvRefrigeratedCounters& counters = Building()->RefrigeratedCounters();
    if (counters.Count() > 0) {
        const TOrvRefrigeratedCounter& counter = *counters.GetItem(0);
        const TOrvAntiFoggingControlType control = counter.AntiFogging();
        for (const TOrvCustomTemperatureLevel* level : counter.TemperatureLevels()) {
            const QString tag = TemperatureLevelTag(level->TypeOf());
            const bool enabled = level->GetEnabled();
            // At most one of a level's two keys gets the blank. An enabled level under raft50pc
            // gets "c" in key 1 and a blank in key 2; a disabled level, or a control of neither
            // kind, gets "c" in both.
            const auto open = [enabled, control](TOrvAntiFoggingControlType Kind) {
                return enabled && control == Kind ? QStringLiteral(" ") : QStringLiteral("c");
            };
            input.addText(tag + u'1', open(TOrvAntiFoggingControlType::raftProportional));
            input.addText(tag + u'2', open(TOrvAntiFoggingControlType::raft50pc));
            input.addValue(QStringLiteral("RAC_") + tag, level->GetAntiFoggingRatio(), 2);
            input.addValue(QStringLiteral("RNL_") + tag, level->GetNoLightingRatio(), 2);
        }
    }
    input.AddSection(QStringLiteral("COUNTER.2"), false);
}

void TOrvHvacSystems::AddFunction()
{
    TOrvInputFile& input = EngineInputFile();
    if (NeedCoolingFunction()) {
        ExecuteFunctionSetPoints();
        input.AddSection(QStringLiteral("COOLING.1"), false);
    }
    for (const TOrvHvacCustomSystem* system : *this) {
        // The pool goes first: a system with pool outside air gets no anti-fogging section even if
        // it needs one.
        if (system->HasPoolOA())
            ExecutePoolFunction(*system);
        else if (system->NeedAntiFoggingFunction())
            ExecuteAntiFoggingFunction(*system);
    }
}
