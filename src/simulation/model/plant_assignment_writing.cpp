// What the plant assignment writes into the engine input.
#include "simulation/model/central_plant.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/plant_assignment.h"

// Writes the keys for the hot water and the lighting even when they are disabled, as false,
// whereas Execute skips their own output.
void TOrvPlantAssignment::AddLogic() const
{
    TOrvInputFile& input = EngineInputFile();
    FBuilding->WaterLoops().ExecuteLogicAll();
    FHeatRejections->WriteEnabledAll();
    input.addValue(QStringLiteral("domestic_hot_water"), FDomesticHotWater->GetEnabled());
    input.addValue(QStringLiteral("ext_lighting"), FExteriorLighting->GetEnabled());
    input.addValue(QStringLiteral("autosize"), FBuilding->AutoSize(TOrvDoe2SectionType::dstPLANT));
    input.addValue(QStringLiteral("dummy_chiller"), FBuilding->Plant().NeedDummyChiller());
}

void TOrvPlantAssignment::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    input.addText(QStringLiteral("SYSTS"), FBuilding->HvacSystems().ListTags());
    // Rests on the same building test as the "autosize" key in AddLogic, so the two agree: "$"
    // when the plant is sized, a single space otherwise.
    input.addText(QStringLiteral("AUTOSIZE"), FBuilding->AutoSize(TOrvDoe2SectionType::dstPLANT)
                                                  ? QStringLiteral("$")
                                                  : QStringLiteral(" "));
    AddLogic();
    // The logic keys are already written at this point, and only the parts that run add their
    // values.
    if (FDomesticHotWater->GetEnabled())
        FDomesticHotWater->Execute();
    if (FExteriorLighting->GetEnabled())
        FExteriorLighting->Execute();
    FBuilding->WaterLoops().Execute();
    FHeatRejections->Execute();
    input.addList();
    // Stays last, after the keys and the output of the loops and heat rejections.
    input.AddSection(QStringLiteral("Plant_Assignment"), false);
}
