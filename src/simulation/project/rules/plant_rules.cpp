#include "simulation/model/central_plant.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/sim_var_file.h"
#include "simulation/model/water_loops.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

#include <algorithm>

namespace
{

using enum TOrvProjectBuildingType;

// The units an equipment's size is shared among: at least one.
int Units(const TOrvPlantEquipment& Equipment)
{
    return std::max(1, Equipment.UnitCount());
}

// A reference boiler of the plant: one common unit of the source, first
// called, without modulation.
void PrepareBoiler(TOrvBoiler& Boiler, bool Autosize, TOrvHeatingSource Source, double Power)
{
    Boiler.SetEnabled(true);
    Boiler.SetUnitCount(1);
    Boiler.SetKindOf(TOrvBoilerKind::bkCommon);
    Boiler.SetModulation(false);
    Boiler.SetPriority(1);
    Boiler.SetAutosize(Autosize);
    Boiler.Source().SetTypeOf(Source);
    Boiler.Source().SetNominalPower(Power);
}

// A reference chiller on the cooling tower, one unit without variable
// speed, first called; the chillers sit on the chilled-water loop.
void PrepareChiller(TOrvChiller& Chiller, TOrvChillerType Type, TOrvCoolingSystemCompressorType Compressor,
                    bool Autosize, double Power)
{
    Chiller.SetTypeOf(Type);
    Chiller.SetCondensationType(TOrvCoolingSystemCondensationType::csctCoolingTower);
    Chiller.SetCompressorType(Compressor);
    Chiller.SetUnitCount(1);
    Chiller.SetVariableSpeedDrive(false);
    Chiller.SetAutosize(Autosize);
    Chiller.SetPriority(1);
    Chiller.Source().SetNominalPower(Power);
}

}  // namespace

const TOrvCustomSource* TOrvCustomRule::GetBoilerSourceRules() const
{
    const TOrvBoilers* boilers = FBuilding ? &FBuilding->Plant().Boilers() : nullptr;
    return boilers && boilers->Count() > 0 ? &boilers->Boiler(0)->Source() : nullptr;
}

bool TOrvCustomRule::SkipsReferencePlant(bool Force) const
{
    return GetMode() != pNCref ||
           (!Force && !FBuilding->Plant().IsAutoSize() && FCalculation.HaveSizingRatio());
}

void TOrvCustomRule::SetBoilersRules(bool Force)
{
    if (SkipsReferencePlant(Force) || !FOtherBuilding)
        return;
    TOrvBoilers& boilers = FBuilding->Plant().Boilers();
    for (TOrvPlantEquipment* boiler : boilers)
        boiler->SetEnabled(false);
    const TOrvCustomPlant& other = FOtherBuilding->Plant();
    const double capacity = boilers.AutoSizedCapacity();
    int next = 0;
    const double electric =
        Force ? 1 : other.SimulatedBoilersCapacityRatio(TOrvElectricalOrFuel::uElectrical);
    if (electric > 0 && next < boilers.Count()) {
        TOrvBoiler& boiler = *boilers.Boiler(next++);
        PrepareBoiler(boiler, Force, TOrvHeatingSource::hsElectricity, electric * capacity);
        const double efficiency = FProject->GetHeatingSystemEfficiency(TOrvHeatingSource::hsElectricity);
        if (HasReferenceValue(efficiency, TOrvMnecbHeatingSource::chsElectricity, QStringLiteral("EFF_HEIR"),
                              boiler.XMLID()))
            boiler.Source().SetFuelEfficiency(efficiency);
    }
    const double fuel = other.SimulatedBoilersCapacityRatio(TOrvElectricalOrFuel::uFuel);
    if (fuel > 0 && next < boilers.Count()) {
        TOrvBoiler& boiler = *boilers.Boiler(next);
        const bool oil = FProject->GetUtilityWithMazout();
        PrepareBoiler(boiler, false, oil ? TOrvHeatingSource::hsMazoutOil : TOrvHeatingSource::hsNaturalGas,
                      fuel * capacity);
        const double efficiency = FProject->GetHeatingSystemEfficiency(boiler.Source().TypeOf());
        if (HasReferenceValue(efficiency, boiler.Source().MnecbType(), QStringLiteral("EFF_HEIR"),
                              boiler.XMLID()))
            boiler.Source().SetFuelEfficiency(efficiency);
    }
}

void TOrvCustomRule::SetChillersRules(bool Force)
{
    if (SkipsReferencePlant(Force))
        return;
    TOrvChillers& chillers = FBuilding->Plant().Chillers();
    const QString name = QStringLiteral("CHILLER_CAP");
    const double lo = VarPlant() ? VarPlant()->GetVarF(name, 0) : -1;
    const double hi = VarPlant() ? VarPlant()->GetVarF(name, 1) : -1;
    const TOrvMnecbHeatingSource electricity = TOrvMnecbHeatingSource::chsElectricity;
    if (!HasReferenceValue(std::min(lo, hi), electricity, name, QString()) || chillers.Count() < 2)
        return;
    const double d = chillers.AutoSizedCapacity() * chillers.SizingRatio();
    const auto efficiency = [&](TOrvChiller& Chiller) {
        const double value = FProject->GetChillerEfficiency(static_cast<int>(Chiller.CompressorType()),
                                                            static_cast<int>(Chiller.CondensationType()));
        if (HasReferenceValue(value, electricity, QStringLiteral("CHILLER_EIR"), Chiller.XMLID()))
            Chiller.SetElectricEfficiency(value);
    };
    TOrvChiller& first = *chillers.Chiller(0);
    first.SetEnabled(Force || d > 0);
    if (first.Enabled()) {
        PrepareChiller(first, TOrvChillerType::ctOpenCent,
                       d >= lo ? TOrvCoolingSystemCompressorType::cscCentrifugal
                               : TOrvCoolingSystemCompressorType::cscPiston,
                       Force, d > hi ? d / 2 : d);
        efficiency(first);
    }
    TOrvChiller& second = *chillers.Chiller(1);
    second.SetEnabled(d > hi);
    if (second.Enabled()) {
        PrepareChiller(second, TOrvChillerType::ctOpenRec, TOrvCoolingSystemCompressorType::cscCentrifugal,
                       false, d / 2);
        efficiency(second);
    }
}

void TOrvCustomRule::SetPlantAutoSizeRules()
{
    if (!FBuilding)
        return;
    const TOrvCustomPlant& plant = FBuilding->Plant();
    const bool sized = GetMode() == pNCpro && plant.IsAutoSize();
    TOrvBoilers& boilers = plant.Boilers();
    boilers.SetAutoSizedCapacity(
        FBuilding->EtmWaterLoops(TOrvEnergyTransfertMode::etmHeating).AutoSizedCapacity());
    if (sized)
        for (TOrvPlantEquipment* boiler : boilers)
            if (boiler->Enabled() && boiler->Autosize())
                boiler->Source().SetNominalPower(boilers.AutoSizedCapacity() / Units(*boiler));

    TOrvChillers& chillers = plant.Chillers();
    const TOrvCustomWaterLoop* chilled = FBuilding->ChilledWaterLoop();
    chillers.SetAutoSizedCapacity(chilled ? chilled->AutoSizedCapacity() : 0);
    if (!sized)
        return;
    for (int i = 0; i < std::min(2, chillers.Count()); ++i) {
        TOrvPlantEquipment* chiller = chillers.GetItem(i);
        if (chiller->Enabled() && chiller->Autosize())
            chiller->Source().SetNominalPower(chillers.AutoSizedCapacity() / Units(*chiller));
    }
    if (!FOtherBuilding)
        return;
    const double capacity = chillers.AutoSizedCapacity();
    FOtherBuilding->Plant().Chillers().SetSizingRatio(
        capacity != 0 && FCalculation.HaveSizingRatio()
            ? std::min(chillers.TotalSizing() / capacity, FCalculation.MaxAutoSizing())
            : 1);
}

void TOrvCustomRule::SetPlantAssignmentAutoSizeRules()
{
    if (!FBuilding)
        return;
    TOrvBoilerHPloop& boiler = FBuilding->PlantAssignment().BoilerHP();
    const TOrvCustomWaterLoop* loop = FBuilding->HpWaterLoop();
    if (FBuilding->Plant().IsAutoSize() && boiler.Autosize() && loop)
        boiler.Source().SetNominalPower(loop->AutoSizedCapacity());
}
