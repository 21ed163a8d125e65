/*
 * Writes the heating part to the engine's input file. The part settles its curve name, lets its
 * base class write the shared keys, runs each item and ends with its loop. An item first writes
 * its source's keys through TOrvCustomHeating::Execute, then adds its kind's values under its own
 * tag.
 */
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_engine_words.h"
#include "simulation/model/hvac_heating.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/water_loops.h"

void TOrvCustomHeating::Execute()
{
    FSource.Execute();
}

void TOrvTerminalHeating::Execute()
{
    TOrvCustomHeating::Execute();
    EngineInputFile().addValue(Tag() + QStringLiteral("DT"), FDeltaT);
}

QString TOrvBaseBoardHeating::ControlTag() const
{
    return WordOf(BaseBoardControlKeywords, static_cast<int>(FControlType));
}

void TOrvBaseBoardHeating::Execute()
{
    TOrvCustomHeating::Execute();
    TOrvInputFile& input = EngineInputFile();
    input.addText(Tag() + QStringLiteral("CTRL"), ControlTag());
    input.AddSchedule(QStringLiteral("RY_CH"), FResetSchedule, false);
}

void TOrvPreHeating::Execute()
{
    TOrvCustomHeating::Execute();
    // Goes through SetPoint(), so the engine gets a value within the limits whatever was stored.
    EngineInputFile().addValue(Tag() + QStringLiteral("T"), SetPoint());
}

void TOrvHumidifyingSystem::Execute()
{
    TOrvCustomHeating::Execute();
    EngineInputFile().addValue(Tag() + QStringLiteral("MIN"), FMinSetPoint);
}

// The curve name is set before the base class runs, so whatever that writes from Curves() has the
// new name. Without a building the earlier name stays.
void TOrvHvacCustomHeatingSystem::Execute()
{
    // The heat-input part-load curve follows the fuel the system burns.
    if (const TOrvCustomBuilding* building = HvacSystem()->Building())
        Curves().SetByIndex(TOrvCurveFit::HirFplr,
                            building->GetSourceCurveCode(HvacSystem()->CommonSourceTypeOf(),
                                                         QStringLiteral("CH"), QString()));
    TOrvHvacCustomSpec::Execute();
    for (TOrvCustomHeating* item : FHeatings)
        item->Execute();
    const TOrvCustomWaterLoop* loop = GetWaterLoop();
    EngineInputFile().addText(Tag() + QStringLiteral("LOOP"), loop ? loop->Name() : QString());
}
