/*
 * Writes the keys of one energy source to the engine's input file. The words for its type, fuel
 * and meter come from the building's calculation; when there is none, the keys are still written,
 * with empty text. Efficiency and power follow, and a hot-water source ends with its loop and
 * valve.
 */
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/heating_source.h"
#include "simulation/model/hvac_heating_items.h"
#include "simulation/model/water_loops.h"

namespace
{

// Turns a missing building and a missing calculation into the same null, so callers need one test.
const IOrvCalculation* CalculationOf(const TOrvCustomBuilding* Building)
{
    return Building ? Building->Calculation() : nullptr;
}

}  // namespace

QString TOrvCustomSource::HeatSourceKeyword() const
{
    const IOrvCalculation* calculation = CalculationOf(FBuilding);
    if (!calculation)
        return QString();
    // The calculation is told when the source serves a humidifier; a source without an item counts
    // as not serving one.
    const bool humidifier = FHeating && FHeating->TypeOf() == TOrvHeatingItemType::hitHumidifier;
    return calculation->GetHeatSourceKeyword(FTypeOf, humidifier);
}

QString TOrvCustomSource::FuelKeyword() const
{
    const IOrvCalculation* calculation = CalculationOf(FBuilding);
    return calculation ? calculation->GetFuelKeyword(FTypeOf) : QString();
}

void TOrvCustomSource::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    const QString tag = Tag();
    const IOrvCalculation* calculation = CalculationOf(FBuilding);
    input.addText(tag + QStringLiteral("TYPE"), HeatSourceKeyword());
    input.addText(tag + QStringLiteral("SOURCE"), FuelKeyword());
    input.addText(tag + QStringLiteral("METER"),
                  calculation ? calculation->GetMeterName(FTypeOf) : QString());
    const double efficiency = FuelEfficiency();
    input.addValue(tag + QStringLiteral("HIR"), efficiency);
    input.addValue(tag + QStringLiteral("EFF"), InverseOrOne(efficiency));
    const double power = NominalPower();
    input.addValue(tag + QStringLiteral("DIM"), power);
    // Takes the power as millions of Btu/h and converts it to watts: 1 gives about 293,000.
    input.addValue(tag + QStringLiteral("KW"), power * 1e6 / BtuhPerWatt, 0);
    // Other sources get neither of the keys below; a hot-water source without a loop gets both,
    // with empty text.
    if (!IsHotWater())
        return;
    const TOrvCustomWaterLoop* loop = Loop();
    input.addText(tag + QStringLiteral("LOOP"), loop ? loop->Name() : QString());
    input.addText(tag + QStringLiteral("VALVE"), loop ? loop->ValveTag() : QString());
}
