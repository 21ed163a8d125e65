/*
 * Writes the keys of one thermal space for the systems pass, and runs that pass over a list in
 * order. The values come from the space itself, except the name and type of the building space
 * behind it, which fall back to an empty name and the undefined type.
 */
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/thermal_space.h"
#include "simulation/model/thermal_spaces.h"

void TOrvCustomThermalSpace::ExecuteSystem()
{
    TOrvInputFile& input = EngineInputFile();
    input.addValue(QStringLiteral("plenum"), IsPlenum());
    // TAG_ZN carries the systems tag here, while the loads pass fills the same key with the loads
    // tag; TAG_SP links the two.
    input.addText(QStringLiteral("TAG_ZN"), TagSystems());
    input.addText(QStringLiteral("TAG_SP"), TagLoads());
    input.addText(QStringLiteral("ZNAME"), Name());
    input.addText(QStringLiteral("BZNAME"), FBuildingSpace ? FBuildingSpace->Name() : QString());
    input.addText(
        QStringLiteral("ZONE_TYPE"),
        ZoneTypeCodeOf(FBuildingSpace ? FBuildingSpace->TypeOf() : TOrvBuildingSpaceType::bstUndefined));
    input.addValue(QStringLiteral("EVAC_CFM_Z"), ExhaustFlow());
    input.addValue(QStringLiteral("PUIS_CH_Z"), BaseBoardRating(), 0);
    input.addValue(QStringLiteral("PC_OUV"), VavBoxRatio());
    input.addValue(QStringLiteral("PC_OUV_Z"), AreaVavBoxRatio());
    input.addValue(QStringLiteral("Q_CFM_AN_Z"), MinOutsideAir());
    input.addValue(QStringLiteral("Q_CFM_AN_A"), MinOutsideAirArea(), 6);
    input.addValue(QStringLiteral("BDE_MORTE_Z"), ThrottlingRange());
}

void TOrvThermalSpaceItems::ExecuteSystem() const
{
    for (TOrvCustomThermalSpace* space : *this)
        space->ExecuteSystem();
}
