// What the central plant writes into the engine input.
#include "simulation/model/calculation_face.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/plant_equipments_list.h"

void TOrvCustomPlant::Execute0()
{
    TOrvInputFile& input = EngineInputFile();
    const IOrvCalculation* calculation = FBuilding->Calculation();
    // k is the energy type and counts from 1, while the array and the key suffix count from 0: k =
    // 1 writes the first value as HV_M0 and its meter as TAG_M0.
    for (int k = 1; k <= static_cast<int>(EnergyHeatingValues.size()); ++k) {
        const QString suffix = QStringLiteral("_M") + QString::number(k - 1);
        input.addValue(QStringLiteral("HV") + suffix, EnergyHeatingValues.at(static_cast<size_t>(k - 1)));
        const TOrvHeatingSource source = EnergyTypeToHeatingSource(static_cast<TOrvEnergyType>(k));
        // Without a calculation the tag is still added, as an empty text, so each value keeps its
        // matching key.
        input.addText(QStringLiteral("TAG") + suffix, calculation ? calculation->GetMeterName(source) : QString());
    }
    input.AddSection(QStringLiteral("PLANT.0"), false);
}

void TOrvCustomPlant::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    // The enabled flags of equipment and heat rejection are added before either writes its own
    // input.
    FEquipments->AddLogic();
    FHeatRejections->WriteEnabledAll();
    input.addValue(QStringLiteral("dummy_chiller"), NeedDummyChiller());
    input.addValue(QStringLiteral("free_chiller"), NeedFreeChiller());
    FEquipments->Execute();
    FHeatRejections->Execute();
    input.addList();
    input.AddSection(QStringLiteral("PLANT"), false);
    // The assignments add sections of their own, so the place of this call puts them between PLANT
    // and LOAD-MANAGEMENT.
    FEquipments->ExecuteLA();
    input.AddSection(QStringLiteral("LOAD-MANAGEMENT"), false);
}
