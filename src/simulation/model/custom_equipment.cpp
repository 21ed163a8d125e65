/*
 * Turns equipment attached to a building space into engine input and model settings, in two steps:
 * one for the loads of the space, one for the HVAC system that serves it. An item stores only its
 * space and looks up the thermal space, system and building through it on each call, so no copy
 * has to be kept in step. The lists pick the first enabled item that matches a space or a system
 * and pass the step on to it. A pool runs the base step first, then adds its own values.
 */
#include "simulation/model/custom_equipment.h"

#include "simulation/model/building_space.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/thermal_space.h"

#include <algorithm>

TOrvCustomEquipment::TOrvCustomEquipment(TOrvCustomBuildingSpace* Space) : FBuildingSpace(Space) {}

TOrvCustomThermalSpace* TOrvCustomEquipment::ThermalSpace() const
{
    if (!FBuildingSpace || FBuildingSpace->ThermalSpaces().Count() == 0)
        return nullptr;
    return FBuildingSpace->ThermalSpaces().GetItem(0);
}

TOrvHvacCustomSystem* TOrvCustomEquipment::HvacSystem() const
{
    return FBuildingSpace ? FBuildingSpace->HvacSystem() : nullptr;
}

TOrvCustomBuilding* TOrvCustomEquipment::Building() const
{
    return FBuildingSpace ? FBuildingSpace->Building() : nullptr;
}

QString TOrvCustomEquipment::ThermalSpaceTag() const
{
    const TOrvCustomThermalSpace* space = ThermalSpace();
    return space ? space->TagLoads() : QString();
}

QString TOrvCustomEquipment::HvacSystemTag() const
{
    const TOrvHvacCustomSystem* system = HvacSystem();
    return system ? system->Tag() : QString();
}

QString TOrvCustomEquipment::Name() const
{
    return ThermalSpaceTag() + u'-' + Tag0();
}

TOrvCalculationType TOrvCustomEquipment::Engine() const
{
    const TOrvCustomBuilding* building = Building();
    // Each link of the chain may be absent, so both are tested before the calculation is asked for
    // its type.
    const IOrvCalculation* calculation = building ? building->Calculation() : nullptr;
    return calculation ? calculation->TypeOf() : TOrvCalculationType::ctUndefined;
}

bool TOrvCustomEquipment::GetEnabled() const
{
    return FBuildingSpace && HvacSystem();
}

void TOrvCustomEquipment::ExecuteLoad()
{
    // ExecuteSystem adds the same flag itself, so it does not rely on this step having run.
    EngineInputFile().addValue(TagLogic(), true);
}

void TOrvCustomEquipment::ExecuteSystem()
{
    TOrvHvacCustomSystem* system = HvacSystem();
    // Without a system only this setting is skipped; the input values below are written either
    // way.
    if (system)
        system->CoolingSystem().DehumidificationSystem().SetTypeOf(FTypeOfDehum);
    TOrvInputFile& input = EngineInputFile();
    input.addValue(TagLogic(), true);
    // The number written is the enum's ordinal plus one (ordinal 2 gives 3), so reordering
    // TOrvDehumificatorType would change the engine input.
    input.addValue(QStringLiteral("deshum"), static_cast<int>(FTypeOfDehum) + 1);
}

TOrvCustomEquipment* TOrvCustomEquipments::ItemBySpace(const TOrvCustomBuildingSpace* Space) const
{
    // List order decides: when two enabled items share a space, only the first is returned, and so
    // only that one is executed.
    for (TOrvCustomEquipment* item : *this)
        if (item->Enabled() && item->BuildingSpace() == Space)
            return item;
    return nullptr;
}

TOrvCustomEquipment* TOrvCustomEquipments::ItemBySystem(const TOrvHvacCustomSystem* System) const
{
    for (TOrvCustomEquipment* item : *this)
        if (item->Enabled() && item->HvacSystem() == System)
            return item;
    return nullptr;
}

void TOrvCustomEquipments::ExecuteLoad(const TOrvCustomBuildingSpace* Space) const
{
    if (TOrvCustomEquipment* item = ItemBySpace(Space))
        item->ExecuteLoad();
}

void TOrvCustomEquipments::ExecuteSystem(const TOrvHvacCustomSystem* System) const
{
    if (TOrvCustomEquipment* item = ItemBySystem(System))
        item->ExecuteSystem();
}

void TOrvCustomEquipments::DeleteOfSpace(const TOrvCustomBuildingSpace* Space)
{
    // Runs from the end because a deletion moves later items down: with matches at 1 and 2, going
    // up would delete 1 and then step over the other. Disabled items go too, unlike in the lookups
    // above.
    for (int i = Count() - 1; i >= 0; --i)
        if (GetItem(i)->BuildingSpace() == Space)
            Delete(i);
}

TOrvPool::TOrvPool(TOrvCustomBuildingSpace* Space) : TOrvCustomEquipment(Space)
{
    // These tags build names used later: Tag0 ends the load variables (CH_LAT_POOL), Tag begins
    // the input keys (POOL_EFF, POOL_W), and TagLogic is the flag written by both steps.
    SetTag0(QStringLiteral("POOL"));
    SetTag(QStringLiteral("POOL_"));
    SetTagLogic(QStringLiteral("pool"));
    SetTag2(QStringLiteral("DESH"));
}

double TOrvPool::GetRatioOA() const
{
    const TOrvHvacCustomSystem* system = HvacSystem();
    const double supply = system ? system->VentilationSystem().Flow() : 0;
    // A missing system counts as zero supply, so this one test also keeps the division below from
    // dividing by zero.
    if (!BuildingSpace() || supply == 0)
        return 0;
    // Outside air of 500 over a supply of 2000 gives 0.25; 2500 over 2000 is held at 1.
    return std::min(BuildingSpace()->OutsideAirFlow() / supply, 1.0);
}

bool TOrvPool::GetEnabled() const
{
    // The base test must stay first: it establishes that the system exists before HvacSystem() is
    // dereferenced. A new pool stays disabled until its dehumidifier type and area are set.
    return TOrvCustomEquipment::GetEnabled() && HvacSystem()->TypeOf() == TOrvHvacSystemType::sys4 &&
           TypeOfDehum() != TOrvDehumificatorType::dhtUndefined && FArea > 0;
}

void TOrvPool::ExecuteLoad()
{
    TOrvCustomEquipment::ExecuteLoad();
    TOrvProcessEquipment& process = BuildingSpace()->Process();
    process.SetEnergySource(TOrvHeatingSource::hsProcess);
    process.SetPowerBTUH(FmultFactor * FArea);
    const TOrvvarFile* load = VarLoad();
    // Without a load file the process keeps the heat gains it already had; the source and power
    // above are set regardless.
    if (load) {
        process.HeatGain().Setlatent(load->GetVarF(QStringLiteral("CH_LAT_") + Tag0(), 0));
        process.HeatGain().Setsensible(load->GetVarF(QStringLiteral("CH_SENS_") + Tag0(), 0));
    }
}

namespace
{

// Electricity or hot water, as the source type's ordinal 1 or 2.
bool IsElectricOrHotWater(TOrvHeatingSource Source)
{
    return Source == TOrvHeatingSource::hsElectricity || Source == TOrvHeatingSource::hsHotWater;
}

}  // namespace

void TOrvPool::ExecuteSystem()
{
    // The pool needs an HVAC system here: the base step accepts none, but the lines after it
    // dereference the system.
    TOrvCustomEquipment::ExecuteSystem();
    TOrvHvacCustomSystem* system = HvacSystem();
    TOrvHvacCustomHeatingSystem& heating = system->HeatingSystem();
    heating.Terminal().SetDeltaT(FdeltaT);
    const TOrvHeatingSource ventilation = heating.Ventilation().Source().TypeOf();
    const TOrvHeatingSource baseboard = heating.BaseBoard().Source().TypeOf();
    // Ventilation is preferred to baseboard, and electricity is the fallback. With gas ventilation
    // and hot water baseboards the terminal gets hot water; with gas for both it gets electricity.
    TOrvHeatingSource terminal = TOrvHeatingSource::hsElectricity;
    if (IsElectricOrHotWater(ventilation))
        terminal = ventilation;
    else if (IsElectricOrHotWater(baseboard))
        terminal = baseboard;
    heating.Terminal().Source().SetTypeOf(terminal);
    // Other dehumidifier types leave the enabled state as it was; nothing here switches it off.
    if (TypeOfDehum() == TOrvDehumificatorType::dhtDx || TypeOfDehum() == TOrvDehumificatorType::dhtDryotron)
        system->CoolingSystem().DehumidificationSystem().SetEnabled(true);
    if (TypeOfDehum() == TOrvDehumificatorType::dhtDryotron)
        system->VentilationSystem().OutsideAirSystem().SetControl(TOrvOutsideAirControlType::oacFixed);
    TOrvInputFile& input = EngineInputFile();
    input.addValue(Tag() + QStringLiteral("EFF"), FEfficiency);
    // The design level is area times design value: 50 and 20 write 1000.
    input.addValue(Tag() + QStringLiteral("W"), GetDesignLevel());
}

TOrvPools::TOrvPools() : TOrvObjectListOf(QStringLiteral("TOrvPools"), QStringLiteral("POOL")) {}
