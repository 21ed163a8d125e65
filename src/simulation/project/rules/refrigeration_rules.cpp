#include "simulation/model/building_space.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/project/rules/rule_variants.h"
#include "simulation/project/sim_project.h"

namespace
{

using enum TOrvProjectBuildingType;

// The level of the same type in the other equipment; none without.
TOrvCustomTemperatureLevel* SameLevel(const TOrvCustomRefrigerationEquipment* Other,
                                      const TOrvCustomTemperatureLevel& Level)
{
    return Other ? Other->TemperatureLevels().GetLevel(static_cast<int>(Level.TypeOf())) : nullptr;
}

// The second proposed building of the second programme rule is brought
// back to the reference's level where it went further.
bool TakesReferenceLevel(TOrvProjectBuildingType Mode)
{
    return Mode == pBEpro || Mode == pNCpro;
}

}  // namespace

// Base -----------------------------------------------------------------------------

void TOrvCustomRule::SetRefrigerationRules(TOrvCustomRefrigerationEquipment* Equipment,
                                           TOrvCustomRefrigerationEquipment* OtherEquipment)
{
    Q_UNUSED(OtherEquipment);
    if (GetMode() != pNCref)
        return;
    Equipment->SetTypeOfCondenser(TOrvCondenserType::rctAirCooled);
    Equipment->SetDischargePressureControl(TOrvDischargePressureControl::rdpcVariable90F);
    Equipment->SetHeatRecovery(TOrvHeatRecoveryType::rhrDesuperheat);
    Equipment->SetHeatRecoveryPower(0);
    for (TOrvCustomTemperatureLevel* level : Equipment->TemperatureLevels()) {
        level->SetSubCooling(false);
        const double efficiency =
            FProject->GetRefrigerationRecoverySystemEfficiency(static_cast<int>(level->TypeOf()));
        if (HasReferenceValue(efficiency, Equipment->BuildingSpace()->MainSource(),
                              QStringLiteral("EFF_REFR"), Equipment->BuildingSpace()->XMLID()))
            level->SetEfficiency(efficiency);
        level->SetLightingRegulation(false);
        level->SetDefrostControl(level->TypeOf() == TOrvTemperatureLevelType::rtlLow
                                     ? TOrvDefrostingControlType::rdfcThermostatic
                                     : TOrvDefrostingControlType::rdfcTimer);
    }
}

void TOrvCustomRule::SetCountersRules(TOrvRefrigeratedCounter* Equipment,
                                      TOrvRefrigeratedCounter* OtherEquipment)
{
    SetRefrigerationRules(Equipment, OtherEquipment);
    if (GetMode() != pNCref)
        return;
    const TOrvCustomBuildingSpace* space = Equipment->BuildingSpace();
    for (TOrvCustomTemperatureLevel* level : Equipment->TemperatureLevels())
        for (TOrvDisplayCabinet* cabinet : level->DisplayCabinets()) {
            const int type = static_cast<int>(cabinet->TypeOf());
            const double ventilation = FProject->GetDisplayCabinetConstant(
                type, static_cast<int>(TOrvRefrigerationCstType::rktVentilation));
            const double lighting = FProject->GetDisplayCabinetConstant(
                type, static_cast<int>(TOrvRefrigerationCstType::rktLighting));
            if (HasReferenceValue(ventilation, space->MainSource(), QStringLiteral("REFR1"), space->XMLID()))
                cabinet->SetVentilation(ventilation);
            if (HasReferenceValue(lighting, space->MainSource(), QStringLiteral("REFR2"), space->XMLID()))
                cabinet->SetLighting(lighting);
        }
    Equipment->SetAntiFogging(TOrvAntiFoggingControlType::raftProportional);
}

void TOrvCustomRule::SetColdRoomsRules(TOrvColdRoom* Equipment, TOrvColdRoom* OtherEquipment)
{
    SetRefrigerationRules(Equipment, OtherEquipment);
    if (GetMode() != pNCref)
        return;
    const TOrvCustomBuildingSpace* space = Equipment->BuildingSpace();
    for (TOrvCustomTemperatureLevel* item : Equipment->TemperatureLevels()) {
        // A cold room makes only cold-room levels.
        auto* level = dynamic_cast<TOrvTemperatureLevelColdRoom*>(item);
        if (!level)
            continue;
        const int type = static_cast<int>(level->TypeOf());
        const double ventilation =
            FProject->GetColdRoomConstant(type, static_cast<int>(TOrvRefrigerationCstType::rktVentilation));
        const double lighting =
            FProject->GetColdRoomConstant(type, static_cast<int>(TOrvRefrigerationCstType::rktLighting));
        if (HasReferenceValue(ventilation, space->MainSource(), QStringLiteral("COLD1"), space->XMLID()))
            level->SetAreaVentilation(ventilation);
        if (HasReferenceValue(lighting, space->MainSource(), QStringLiteral("COLD2"), space->XMLID()))
            level->SetAreaLighting(lighting);
    }
}

// Second programme rule --------------------------------------------------------------

void TOrvGistol2Rule::SetRefrigerationRules(TOrvCustomRefrigerationEquipment* Equipment,
                                            TOrvCustomRefrigerationEquipment* OtherEquipment)
{
    TOrvGistolRule::SetRefrigerationRules(Equipment, OtherEquipment);
    const TOrvProjectBuildingType mode = GetMode();
    if (mode == pNCref)
        Equipment->SetHeatRecovery(TOrvHeatRecoveryType::rhrCondensation50);
    if (!TakesReferenceLevel(mode) || !IsIndex1() || !OtherEquipment)
        return;
    for (TOrvCustomTemperatureLevel* level : Equipment->TemperatureLevels()) {
        const TOrvCustomTemperatureLevel* other = SameLevel(OtherEquipment, *level);
        if (!other)
            continue;
        if (level->LightingRegulation())
            level->SetLightingRegulation(other->LightingRegulation());
        if (level->SubCooling())
            level->SetSubCooling(other->SubCooling());
        if (level->DefrostControl() == TOrvDefrostingControlType::rdfcThermostatic)
            level->SetDefrostControl(other->DefrostControl());
    }
    Equipment->SetDischargePressureControl(OtherEquipment->DischargePressureControl());
}

void TOrvGistol2Rule::SetCountersRules(TOrvRefrigeratedCounter* Equipment,
                                       TOrvRefrigeratedCounter* OtherEquipment)
{
    TOrvGistolRule::SetCountersRules(Equipment, OtherEquipment);
    if (TakesReferenceLevel(GetMode()) && IsIndex1() && OtherEquipment &&
        Equipment->AntiFogging() != TOrvAntiFoggingControlType::raftNone)
        Equipment->SetAntiFogging(OtherEquipment->AntiFogging());
}

// Utility's rules ------------------------------------------------------------------------

void TOrvOrvRule::SetRefrigerationRules(TOrvCustomRefrigerationEquipment* Equipment,
                                        TOrvCustomRefrigerationEquipment* OtherEquipment)
{
    TOrvGistolRule::SetRefrigerationRules(Equipment, OtherEquipment);
    if (GetMode() != pNCref)
        return;
    Equipment->SetHeatRecovery(TOrvHeatRecoveryType::rhrCondensation50);
    for (TOrvCustomTemperatureLevel* level : Equipment->TemperatureLevels()) {
        level->SetDefrostControl(TOrvDefrostingControlType::rdfcThermostatic);
        const TOrvCustomTemperatureLevel* other = SameLevel(OtherEquipment, *level);
        if (other && other->Defrosting() == TOrvDefrostingType::rdftElectrical)
            level->SetDefrosting(TOrvDefrostingType::rdftHotGas);
    }
}
