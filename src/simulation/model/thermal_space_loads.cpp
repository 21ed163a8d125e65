/*
 * Writes the keys of one thermal space for the loads pass into the engine input file. The list
 * version runs its spaces in order, and each space calls its thermal zone last, so whatever the
 * zone writes follows the keys of that space.
 */
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/thermal_space.h"
#include "simulation/model/thermal_spaces.h"
#include "simulation/model/thermal_zone.h"

void TOrvCustomThermalSpace::ExecuteLoad()
{
    TOrvInputFile& input = EngineInputFile();
    const QString tag = TagLoads();
    input.addText(QStringLiteral("TZNAME"), Name());
    input.addText(QStringLiteral("TAG"), tag);
    input.addText(QStringLiteral("TAG_ZN"), tag);
    // The written index is one higher than the internal one: GlobalIdex() 0 goes out as 1.
    input.addValue(QStringLiteral("IDEX"), GlobalIdex() + 1);
    input.addValue(QStringLiteral("AREA"), Area());
    input.addValue(QStringLiteral("VOLUME"), Volume());
    input.addValue(QStringLiteral("HEIGHT"), Height(), 4);
    input.addValue(QStringLiteral("PUIS_SR"), ProcessPower());
    input.addText(QStringLiteral("TYPE_SR"), ProcessSource());
    input.addValue(QStringLiteral("DENS_IN"), Infiltration(), 3);
    input.addValue(QStringLiteral("INFF_IN"), FBuildingSpace ? FBuildingSpace->OutsideWalls().InfiltrationFactor() : 0.0,
                   4);
    // A space of a geometric building is named by its geometry; the others
    // tell which zone and splitting case made them.
    const bool geometric = GeometricSpace() && !IsNonGeometric();
    input.addText(QStringLiteral("ALTNAME"), geometric ? QString()
                                                       : QStringLiteral("Zone ") + AltName() +
                                                             QStringLiteral(", cas #") + QString::number(FCaseNo));
    // This runs once per space, not once per zone: a zone split into three spaces gets three
    // calls, one after each space's keys.
    if (FThermalZone)
        FThermalZone->ExecuteLoad();
}

void TOrvThermalSpaceItems::ExecuteLoad() const
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->ExecuteLoad();
}
