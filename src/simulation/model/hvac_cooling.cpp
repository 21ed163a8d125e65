/*
 * Answers for the cooling side of an HVAC system: its source, efficiency, set temperature, water
 * loop and dehumidification. The source type and the efficiency are worked out when asked and
 * stored from const getters, so a read can change the object. Enabling runs one way:
 * dehumidification switches the cooling on, but switching it off leaves the cooling as it was.
 */
#include "simulation/model/hvac_cooling.h"

#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/project_face.h"

#include <algorithm>

// Runs while the cooling part is still being built, so it only keeps the pointer and sets the flag
// directly.
TOrvHvacDehumidificationSystem::TOrvHvacDehumidificationSystem(TOrvHvacCustomCoolingSystem* Cooling)
    : TOrvObject(QStringLiteral("DESH")), FCoolingSystem(Cooling)
{
    FEnabled = false;
}

void TOrvHvacDehumidificationSystem::SetEnabled(bool Value)
{
    FEnabled = Value;
    if (Value)
        FCoolingSystem->SetEnabled(true);
}

double TOrvHvacDehumidificationSystem::SetPoint() const
{
    // Zero means that no set point was entered.
    if (FSetPoint != 0)
        return FSetPoint;
    return FCoolingSystem->HvacSystem()->SysVar(Tag() + QStringLiteral("MAX"), static_cast<int>(FTypeOf));
}

TOrvHvacCustomCoolingSystem::TOrvHvacCustomCoolingSystem(TOrvHvacCustomSystem* System)
    : TOrvHvacCustomSpec(TOrvEnergyTransfertMode::etmCooling, System), FDehumidificationSystem(this)
{
}

// A type given to SetTypeOfSource lasts only for sys2; for the other systems the next call
// overwrites it.
TOrvCoolingSourceType TOrvHvacCustomCoolingSystem::TypeOfSource() const
{
    switch (HvacSystem()->TypeOf()) {
    case TOrvHvacSystemType::sys1:
    case TOrvHvacSystemType::sys13:
        FTypeOfSource = TOrvCoolingSourceType::cstNone;
        break;
    case TOrvHvacSystemType::sys2:
        break;
    default:
        FTypeOfSource = TOrvCoolingSourceType::cstDx;
        break;
    }
    return FTypeOfSource;
}

void TOrvHvacCustomCoolingSystem::Assign(TOrvHvacCustomSpec& Dest) const
{
    TOrvHvacCustomSpec::Assign(Dest);
    if (auto* cooling = dynamic_cast<TOrvHvacCustomCoolingSystem*>(&Dest)) {
        // Enabling the copy's dehumidification also enables its cooling, whatever the base Assign
        // has just set.
        cooling->FDehumidificationSystem.SetEnabled(FDehumidificationSystem.GetEnabled());
        cooling->FDehumidificationSystem.SetTypeOf(FDehumidificationSystem.TypeOf());
    }
}

double TOrvHvacCustomCoolingSystem::GetSetTemp() const
{
    // The limit is a floor: a limit of 13 and a set temperature of 12 give 13.
    return std::max(LimitTemp(), SetTemp());
}

bool TOrvHvacCustomCoolingSystem::GetNeedWaterLoop(TOrvWaterLoopType LoopType, int Mode) const
{
    if (Mode == 2)
        return TOrvHvacCustomSpec::GetNeedWaterLoop(LoopType, Mode);
    return LoopType == TOrvWaterLoopType::wltChilled && HvacSystem()->NeedChiller(Mode) &&
           HvacSystem()->HasCooling();
}

double TOrvHvacCustomCoolingSystem::GetEfficiency() const
{
    // Zero means not fetched yet. Without a building or project it stays 0 and the next call tries
    // again; a fetched value is kept even if the source type changes later.
    if (FEfficiency == 0) {
        const TOrvCustomBuilding* building = HvacSystem()->Building();
        if (building && building->Project()) {
            const IOrvModelProject& project = *building->Project();
            FEfficiency = project.GetReferenceData().GetCoolingSystemEfficiency(
                project.TypeOf(), static_cast<int>(TypeOfSource()));
        }
    }
    return FEfficiency;
}

TOrvCustomWaterLoop* TOrvHvacCustomCoolingSystem::GetWaterLoop() const
{
    const TOrvCustomBuilding* building = HvacSystem()->Building();
    if (!building)
        return nullptr;
    const TOrvWaterLoops& loops = building->WaterLoops();
    // Mode 2 asks about both uses of the loop, in the spaces and at the central unit.
    if (!HvacSystem()->NeedChiller(2))
        return loops.FindLoop(TOrvWaterLoopType::wltUndefined);
    return GetEnabled() ? building->ChilledWaterLoop() : loops.FindLoop(TOrvWaterLoopType::wltChilledDummy);
}
