/*
 * Writes one space into the engine's input file: its names and set points first, then materials,
 * infiltration, occupancy, electrical load, pool loads and process, each through its own call. The
 * space's number is set on the file before anything is added, since the keys are the same for each
 * space.
 */
#include "framework/base/orv_types.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/global_input_files.h"

#include <array>

namespace
{

// French and English, by main heating source.
constexpr std::array<QStringView, 12> kMainSourceTexts{
    u"Electricité", u"Electricity", u"Gaz Naturel", u"Natural Gas", u"Propane", u"Propane",
    u"Mazout",      u"Mazout Oil",  u"Thermopompe", u"HeatPump",    u"Autre",   u"Other"};

}  // namespace

QString MainSourceCaption(TOrvMnecbHeatingSource Source)
{
    // Source n has its two names at 2n and 2n + 1, so 4 is Thermopompe or HeatPump; the table must
    // keep the order of the enumeration.
    return CaptionOf(kMainSourceTexts, static_cast<int>(Source));
}

void TOrvCustomBuildingSpace::Execute()
{
    // The record is passed to the project and not read back here, so the
    // lighter reset (distributions cleared, other figures kept) is enough.
    FElectricalLoad.LightingSpec().ResetRemplacement(false);
    TOrvInputFile& input = EngineInputFile();
    input.Setsuf(RefNo());
    input.addText(QStringLiteral("BZNAME"), FName);
    input.addValue(QStringLiteral("REFNO"), RefNo());
    input.addValue(QStringLiteral("PC_T_H"), FHeatingSetPoint);
    input.addValue(QStringLiteral("PC_T_C"), CoolingSetPoint());
    input.addText(QStringLiteral("MAIN_SRC"), MainSourceCaption(FMainSource));
    input.addText(QStringLiteral("ZONE_TYPE"), ZoneTypeCodeOf(FTypeOf));
    input.addValue(QStringLiteral("outsideAirArea"), FMinOutsideAirByArea);
    input.addValue(QStringLiteral("FLOOR_W"), FBuilding ? FBuilding->FloorWeightValue() : 0.0);
    // Materials are skipped only when a geometry says it imports them; a space without a building
    // or a geometry writes them.
    const IOrvBuildingGeometry* geometry = FBuilding ? FBuilding->Geometry() : nullptr;
    if (!geometry || !geometry->GetImportMaterials())
        ExecuteMat();
    FInfiltration.Execute();
    Foccupancy.Execute();
    FElectricalLoad.Execute();
    ExecutePoolLoads();
    FProcess.Execute();
}
