// What boilers and chillers write into the engine input.
#include "simulation/model/boilers_chillers.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/water_loops.h"

namespace
{

TOrvInputFile& Input()
{
    return EngineInputFile();
}

QString LoopTag(const TOrvCustomWaterLoop* Loop)
{
    return Loop ? Loop->Tag() : QString();
}

}  // namespace

void TOrvPlantEquipment::ExecuteKeys() const
{
    TOrvInputFile& input = Input();
    input.addValue(TagLogic(), GetIdTag());
    input.addText(QStringLiteral("TAG") + Ftag1, Tag());
    input.addText(QStringLiteral("TAL") + Ftag1, TagLogic());
    input.addText(QStringLiteral("TAGLP"), LoopTag(FWaterLoop));
    input.addValue(TagLogic() + QStringLiteral("autosize"), GoAutoSize());
}

void TOrvBoiler::ExecuteKeys() const
{
    TOrvPlantEquipment::ExecuteKeys();
    const int heating = GetEnabled() ? static_cast<int>(HeatingSourceToHeatingType(Source().TypeOf())) : 0;
    Input().addValue(TagLogic() + QStringLiteral("ht"), heating);
}

void TOrvBoilerHPloop::ExecuteKeys() const
{
    TOrvBoiler::ExecuteKeys();
    Input().addValue(TagLogic() + QStringLiteral("autosize"),
                     Building() && Building()->GoAutoSize(TOrvDoe2SectionType::dstPLANT));
}

TOrvCustomWaterLoop* TOrvChiller::CondenserLoop() const
{
    if (!Building())
        return nullptr;
    switch (FCondensationType) {
    case TOrvCoolingSystemCondensationType::csctCoolingTower:
        return Building()->CooledWaterLoop();
    case TOrvCoolingSystemCondensationType::csctGeothermal:
        return Building()->WaterLoops().FindLoop(TOrvWaterLoopType::wltCooledGeo);
    default:
        return nullptr;
    }
}

void TOrvChiller::ExecuteKeys() const
{
    TOrvPlantEquipment::ExecuteKeys();
    TOrvInputFile& input = Input();
    input.addValue(QStringLiteral("recup"), IsDoubleBundle());
    input.addValue(TagLogic() + QStringLiteral("dummy"), IsDummy());
    input.addValue(TagLogic() + QStringLiteral("free"), IsFree());
    if (const TOrvCustomWaterLoop* condenser = CondenserLoop())
        input.addText(QStringLiteral("TAGLP2"), condenser->Tag());
    input.addText(QStringLiteral("TAGLP3"), LoopTag(HeatRecoveryLoop()));
}
