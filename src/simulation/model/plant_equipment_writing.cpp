// What boilers and chillers write into the engine input.
#include "simulation/model/boilers_chillers.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/water_loops.h"

namespace
{

TOrvInputFile& Input()
{
    return EngineInputFile();
}

// Gives an empty text for a missing loop, so that a caller can write its key in either case.
QString LoopTag(const TOrvCustomWaterLoop* Loop)
{
    return Loop ? Loop->Tag() : QString();
}

}  // namespace

void TOrvPlantEquipment::ExecuteFlowControl(const TOrvCustomWaterLoop& Loop)
{
    // The key carries the loop's tag, not the equipment's, so equipment on the same loop writes
    // the same key with the same value.
    Input().addText(Loop.Tag() + QStringLiteral("GPM_CTRL"), Loop.WaterPumpFlowTag());
}

// Writes the source and curves first, then the equipment's figures under its own tag, such as
// "BOIL1_SIZE". Kinds that override this call it for the shared keys and add theirs before or
// after.
void TOrvPlantEquipment::Execute()
{
    // The units' size is in millions of Btu/h.
    constexpr double wattsPerMBtuh = 293071.07017222238713;
    TOrvInputFile& input = Input();
    FSource.Execute();
    FCurves.Execute();
    if (FWaterLoop)
        ExecuteFlowControl(*FWaterLoop);
    const QString tag = Tag();
    input.addText(tag + QStringLiteral("AUTOSIZE"), GoAutoSize() ? QStringLiteral("$") : QString());
    input.addText(tag + QStringLiteral("LOOP"), FWaterLoop ? FWaterLoop->Name() : QString());
    input.addText(tag + QStringLiteral("NAME"), NameCode());
    input.addText(tag + QStringLiteral("TYPE"), GetTagCode());
    // NBRE already includes the variable-speed units: 2 units entered with 3 variable-speed units
    // each give NBRE 6 and NBREVSD 3, so the two must not be multiplied again.
    input.addValue(tag + QStringLiteral("NBRE"), Quantity());
    input.addValue(tag + QStringLiteral("NBREVSD"), QuantityVSD());
    input.addValue(tag + QStringLiteral("SIZE"), Size(), 6);
    // The same size in watts: 2 million Btu/h come to about 586142 W.
    input.addValue(tag + QStringLiteral("SZW"), Size() * wattsPerMBtuh, 0);
    input.addValue(tag + QStringLiteral("PRIO"), FPriority);
    input.addValue(tag + QStringLiteral("EIR"), GetElectricEfficiency());
    input.addValue(tag + QStringLiteral("COP"), COP());
    input.addValue(tag + QStringLiteral("MIN_RAT"), GetMinRatio());
    input.addValue(tag + QStringLiteral("MAX_RAT"), GetMaxRatio());
    input.addValue(tag + QStringLiteral("OPE_RAT"), GetOpeRatio());
    input.addValue(tag + QStringLiteral("LOSS"), GetLosses());
    input.addValue(tag + QStringLiteral("T_ALIM"), Temperature());
    input.addValue(tag + QStringLiteral("TOTAL"), TotalPower());
}

void TOrvPlantEquipment::ExecuteKeys() const
{
    TOrvInputFile& input = Input();
    input.addValue(TagLogic(), GetIdTag());
    // "TAGB" or "TAGC" has no number, so each equipment writes its own tag under the key shared by
    // its type. The keys built on the logic tag, such as "boiler1autosize", stay apart.
    input.addText(QStringLiteral("TAG") + Ftag1, Tag());
    input.addText(QStringLiteral("TAL") + Ftag1, TagLogic());
    input.addText(QStringLiteral("TAGLP"), LoopTag(FWaterLoop));
    input.addValue(TagLogic() + QStringLiteral("autosize"), GoAutoSize());
}

void TOrvBoiler::ExecuteKeys() const
{
    TOrvPlantEquipment::ExecuteKeys();
    // A disabled boiler writes heating type 0, whatever its source.
    const int heating = GetEnabled() ? static_cast<int>(HeatingSourceToHeatingType(Source().TypeOf())) : 0;
    Input().addValue(TagLogic() + QStringLiteral("ht"), heating);
}

void TOrvBoiler::Execute()
{
    // The curves have to be set before the inherited Execute, because that is where they are
    // written.
    Curves().SetByIndex(TOrvCurveFit::HirFplr, CurvePrefix());
    Curves().SetByIndex(TOrvCurveFit::EirFplr, CurvePrefix());
    TOrvPlantEquipment::Execute();
}

void TOrvBoilerHPloop::ExecuteKeys() const
{
    TOrvBoiler::ExecuteKeys();
    // The inherited call has just written this key from the equipment's own GoAutoSize(); this
    // second write, which must come after it, takes the building's answer for the plant instead,
    // and false without a building.
    Input().addValue(TagLogic() + QStringLiteral("autosize"),
                     Building() && Building()->GoAutoSize(TOrvDoe2SectionType::dstPLANT));
}

// Answers null without a plant and for any condensation type other than the tower and the
// exchange; CondenserLoop then answers null too, and its callers test for that.
const TOrvCustomHeatRejection* TOrvChiller::CondenserRejection() const
{
    const TOrvCustomPlant* plant = GetPlant();
    if (!plant)
        return nullptr;
    switch (FCondensationType) {
    case TOrvCoolingSystemCondensationType::csctCoolingTower:
        return plant->CoolingTower();
    case TOrvCoolingSystemCondensationType::csctGeothermal:
        return plant->GeoThermalExchange();
    default:
        return nullptr;
    }
}

TOrvCustomWaterLoop* TOrvChiller::CondenserLoop() const
{
    const TOrvCustomHeatRejection* rejection = CondenserRejection();
    return rejection ? rejection->WaterLoop() : nullptr;
}

void TOrvChiller::ExecuteKeys() const
{
    TOrvPlantEquipment::ExecuteKeys();
    TOrvInputFile& input = Input();
    input.addValue(QStringLiteral("recup"), IsDoubleBundle());
    input.addValue(TagLogic() + QStringLiteral("dummy"), IsDummy());
    input.addValue(TagLogic() + QStringLiteral("free"), IsFree());
    // Each rejection the plant has gets its key, true only for the one this chiller condenses on,
    // so at most one is true. The casts give both pointers one type, which the braced list needs.
    if (const TOrvCustomPlant* plant = GetPlant())
        for (const TOrvCustomHeatRejection* rejection :
             {static_cast<const TOrvCustomHeatRejection*>(plant->CoolingTower()),
              static_cast<const TOrvCustomHeatRejection*>(plant->GeoThermalExchange())})
            if (rejection)
                input.addValue(rejection->TagLogic(), rejection == CondenserRejection());
    // "TAGLP2" is left out when there is no condenser loop, while "TAGLP3" is always written,
    // empty without a recovery loop.
    if (const TOrvCustomWaterLoop* condenser = CondenserLoop())
        input.addText(QStringLiteral("TAGLP2"), condenser->Tag());
    input.addText(QStringLiteral("TAGLP3"), LoopTag(HeatRecoveryLoop()));
}

void TOrvChiller::Execute()
{
    TOrvPlantEquipment::Execute();
    TOrvInputFile& input = Input();
    const QString tag = Tag();
    input.addText(tag + QStringLiteral("TYPE_COMP"), CompressorTypeTag());
    input.addText(tag + QStringLiteral("TYPE_COND"), CondensationTypeTag2());
    input.addValue(tag + QStringLiteral("HOTGAS"), HotGasRatio());
    input.addValue(tag + QStringLiteral("PWR_COND"), PowerRatio());
    input.addValue(tag + QStringLiteral("EFF_MOT"), CompressorEfficiency());
    input.addValue(tag + QStringLiteral("DB_COND_GPM_TON"), FDbunWaterFlow);
    input.addValue(tag + QStringLiteral("T_ENTREE_COND"), FDbunInTemp);
    input.addValue(tag + QStringLiteral("T_SORTIE_COND"), FDbunOutTemp);
    input.addValue(tag + QStringLiteral("RATIO_RECUP_COND"), FDbunRecoveryRatio);
    input.addValue(tag + QStringLiteral("DB_HOTGAS"), DbunHotGasRatio());
    input.addValue(tag + QStringLiteral("T_REC"), FRecupTmax);
    // The inherited Execute only wrote the flow control of the chiller's main loop, so the
    // condenser and recovery loops add theirs here.
    if (const TOrvCustomWaterLoop* condenser = CondenserLoop()) {
        input.addText(tag + QStringLiteral("LOOP2"), condenser->Name());
        ExecuteFlowControl(*condenser);
    }
    if (const TOrvCustomWaterLoop* recovery = HeatRecoveryLoop()) {
        input.addText(tag + QStringLiteral("LOOP3"), recovery->Name());
        ExecuteFlowControl(*recovery);
    }
    // The inherited Execute has already run the curves once, before these were set, so they are
    // run again at the end to write the chiller's choice.
    const QString prefix = CurvePrefix();
    for (int kind : {TOrvCurveFit::EirFplr, TOrvCurveFit::CapFt, TOrvCurveFit::EirFt})
        Curves().SetByIndex(kind, prefix);
    // The two temperature-rise curves are set only for a double-bundle chiller, under the fixed
    // prefix "DB" instead of the chiller's own.
    if (IsDoubleBundle()) {
        Curves().SetByIndex(TOrvCurveFit::CapFtrise, QStringLiteral("DB"));
        Curves().SetByIndex(TOrvCurveFit::EirFtrise, QStringLiteral("DB"));
    }
    Curves().Execute();
}
