// Expanded EnergyPlus inputs: any text is edited by the systems of every
// kind, the ground-source heat-pump loop and the plant of the bench building
// (with or without ground-source equipment) without a crash or a hang, and
// the edited text is saved.
#include "fuzz_support.h"

#include "eplus_systems_bench.h"
#include "simulation/engines/energyplus/eplus_plant_heat_pump_loop.h"
#include "simulation/project/eplus_expand_file.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TEplusSystemsBench bench(QStringLiteral(ORV_FUZZ_DATA_FOLDER "/epluslib.txt"), 1);
    static QTemporaryDir folder;
    // The input's first byte chooses what cools the heat-pump loop: the
    // ground (its loop is written) or a tower (the mixed-loop edits).
    if (auto* loop = dynamic_cast<TOrvHpWaterLoop*>(bench.Building->HpWaterLoop()))
        loop->SetCoolingLoopType(size > 0 && data[0] % 2 != 0 ? TOrvHeatRejectionType::hwltGeothermic
                                                             : TOrvHeatRejectionType::hwltCoolingTower);
    // Its second bit adds a ground-source boiler of two units and a
    // ground-source chiller beside the bench's own, its third a
    // ground-source boiler past the two that heat pumps can stand in for.
    const bool ground = size > 0 && (data[0] & 2) != 0;
    TOrvCustomPlant& plant = bench.Plant();
    for (int i : {1, 2}) {
        TOrvBoiler& boiler = *plant.Boilers().Boiler(i);
        boiler.SetEnabled(i == 1 ? ground : size > 0 && (data[0] & 4) != 0);
        boiler.SetKindOf(TOrvBoilerKind::bkGroundSourceHeatPump);
        boiler.SetUnitCount(2);
        boiler.Source().SetTypeOf(TOrvHeatingSource::hsElectricity);
        boiler.Source().SetNominalPower(0.5);
    }
    TOrvChiller& chiller = *plant.Chillers().Chiller(1);
    chiller.SetEnabled(ground);
    chiller.SetUnitCount(1);
    chiller.SetCondensationType(TOrvCoolingSystemCondensationType::csctGeothermal);
    chiller.Source().SetTypeOf(TOrvHeatingSource::hsElectricity);
    chiller.Source().SetNominalPower(0.3);
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    fuzz::Refusable([&] {
        TOrvEplusExpandFile file(&bench.Calculation(), lines);
        for (TOrvEplusHvacSystem* system : bench.Systems)
            system->ExecuteExpanded(file);
        ExecuteGroundSourceHeatPumpLoop(*bench.Building, file);
        bench.Plant().ExecuteExpanded(file);
        file.SetFileName(folder.filePath(QStringLiteral("in.idf")));
        file.Save();
    });
    return 0;
}
