/*
 * Adjusts the HVAC systems of a building to what each rule prescribes, mostly in the reference
 * mode pNCref. SetHvacSystemsRules walks the systems and hands each to the virtual
 * SetHvacSystemRules, where a derived rule runs its parent first and then overrides part of the
 * result. SetVentilationRules replaces the fan curve of types 7 and 9, so it has to come after the
 * system rules, which put each reference system on the bypass curve.
 */
#include "simulation/model/building_space.h"
#include "simulation/model/custom_equipment.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/project/rules/rule_variants.h"
#include "simulation/project/sim_project.h"

#include <algorithm>

namespace
{

using enum TOrvProjectBuildingType;
using enum TOrvHvacSystemType;
using enum TOrvVentilatorCurveType;

// The fan curve of a reference system of type 7 or 9 by its flow (cfm):
// the riding curve for small fans, air-foil vanes up to the upper bound,
// forward-curved vanes above.
TOrvVentilatorCurveType FanCurveOfFlow(TOrvHvacSystemType Type, double Flow)
{
    const bool seven = Type == sys7;
    // Type 7 at exactly 9500 is no longer small, and at exactly 31900 it still gets air-foil
    // vanes.
    if (Flow < (seven ? 9500 : 8700))
        return vcRidingCurve;
    return Flow <= (seven ? 31900 : 29250) ? vcAFvanes : vcFCvanes;
}

// Callers ask this first, because FanCurveOfFlow treats any type other than 7 as type 9.
bool HasFanCurveRule(TOrvHvacSystemType Type)
{
    return Type == sys7 || Type == sys9;
}

}  // namespace

void TOrvCustomRule::SetHvacSystemsRules()
{
    if (!FBuilding)
        return;
    for (TOrvHvacCustomSystem* system : FBuilding->HvacSystems())
        SetHvacSystemRules(system);
}

void TOrvCustomRule::SetHvacSystemRules(TOrvHvacCustomSystem* System)
{
    if (GetMode() != pNCref)
        return;
    TOrvHvacVentilationSystem& ventilation = System->VentilationSystem();
    TOrvHvacVentilationOutsideAirSystem& outsideAir = ventilation.OutsideAirSystem();
    outsideAir.SetCO2Sensor(false);
    if (!System->IsAirSupplier())
        outsideAir.SetControl(TOrvOutsideAirControlType::oacEnthalpy);
    ventilation.SetCentralizedControl(false);
    ventilation.SetInputAirTemperatureMode(TOrvInputAirTemperatureMode::iatmConstant);
    ventilation.SetFanCurve(vcByPass);
    const TOrvHvacSystemType type = System->TypeOf();
    if (type == sys5 || type == sys7 || type == sys9)
        ventilation.ReturnAirSystem().SetEnabled(true);
    ventilation.RecoverySystem().SetEnabled(false);
    System->CoolingSystem().SetEfficiency(0);
    if (System->HasPool() && FBuilding->Pools().Count() > 0)
        FBuilding->Pools().GetItem(0)->SetTypeOfDehum(TOrvDehumificatorType::dhtDryotron);

    TOrvHvacCustomHeatingSystem& heating = System->HeatingSystem();
    TOrvPreHeating& preheat = heating.PreHeat();
    // 0 counts as not given and is replaced by the system's own variable; if that is empty, an
    // error with the system's id is recorded and the set point stays 0.
    if (preheat.SetPoint() == 0) {
        // A set point may be negative: only a missing one is missing.
        const QString name = preheat.Tag() + u'T';
        if (System->SysVarS(name).isEmpty())
            AddMissingValueError(preheat.Source().MnecbType(), name, System->XMLID());
        else
            preheat.SetSetPoint(System->SysVar(name));
    }

    // The common source's efficiency goes to ventilation, preheating and humidifier alike. When
    // HasReferenceValue refuses the value, the three keep the efficiency they had. The casts give
    // the braced list one element type, which the loop needs.
    const TOrvCustomSource* common = System->CommonSource();
    const double e = FProject->GetHeatingSystemEfficiency(System->CommonSourceTypeOf());
    if (HasReferenceValue(e, common ? common->MnecbType() : TOrvMnecbHeatingSource::chsOther,
                          QStringLiteral("EFF_HEIR"), System->XMLID()))
        for (TOrvCustomHeating* item : {static_cast<TOrvCustomHeating*>(&heating.Ventilation()),
                                        static_cast<TOrvCustomHeating*>(&preheat),
                                        static_cast<TOrvCustomHeating*>(&heating.Humidifier())})
            item->Source().SetFuelEfficiency(e);
    // The heating system as a whole goes by the ventilation heating's own source, which may differ
    // from the common one, hence the second lookup.
    const TOrvCustomSource& source = heating.Ventilation().Source();
    const double efficiency = FProject->GetHeatingSystemEfficiency(source.TypeOf());
    if (HasReferenceValue(efficiency, source.MnecbType(), QStringLiteral("EFF_HEIR"), System->XMLID()))
        heating.SetEfficiency(efficiency);
}

// The reference keeps the other system's recovery, reset and return air.
void TOrvGistolRule::SetRecoveryOfOtherSystem(TOrvHvacCustomSystem* System)
{
    // Must run after the base rule, which switches recovery off and sets return air by system
    // type; run before it, these values would be lost.
    const TOrvHvacCustomSystem* other = System->OtherSystem();
    if (GetMode() != pNCref || !other)
        return;
    TOrvHvacVentilationSystem& ventilation = System->VentilationSystem();
    // The recovery becomes a water loop whatever type the other system has; without recovery
    // there, the state left by the base rule remains.
    if (other->IsAirSupplierAndHasRecovery()) {
        ventilation.RecoverySystem().SetEnabled(true);
        ventilation.RecoverySystem().SetTypeOf(TOrvHvacRecoveryType::hrtWaterLoop);
    }
    ventilation.SetSetPointReset(other->VentilationSystem().SetPointReset());
    if (System->IsTrueHVAC())
        ventilation.ReturnAirSystem().SetEnabled(other->VentilationSystem().ReturnAirSystem().GetEnabled());
}

void TOrvGistol2Rule::SetHvacSystemRules(TOrvHvacCustomSystem* System)
{
    TOrvGistolRule::SetHvacSystemRules(System);
    SetRecoveryOfOtherSystem(System);
    const TOrvProjectBuildingType mode = GetMode();
    const TOrvHvacCustomSystem* other = System->OtherSystem();
    if ((mode != pBEpro && mode != pNCpro) || !IsIndex1() || !other)
        return;
    TOrvHvacVentilationSystem& ventilation = System->VentilationSystem();
    const TOrvHvacVentilationSystem& reference = other->VentilationSystem();
    // std::min compares the enumerators' values, so the outcome depends on their declared order;
    // reordering the enum would change which mode wins.
    ventilation.SetInputAirTemperatureMode(
        std::min(ventilation.InputAirTemperatureMode(), reference.InputAirTemperatureMode()));
    // The reset can only be lost here: on against a reference that is off becomes off, and off
    // stays off whatever the reference has. The CO2 sensor and the centralized control follow the
    // same pattern, while the return air is copied either way.
    if (ventilation.SetPointReset())
        ventilation.SetSetPointReset(reference.SetPointReset());
    ventilation.ReturnAirSystem().SetEnabled(reference.ReturnAirSystem().GetEnabled());
    TOrvHvacVentilationOutsideAirSystem& outsideAir = ventilation.OutsideAirSystem();
    if (outsideAir.CO2Sensor())
        outsideAir.SetCO2Sensor(reference.OutsideAirSystem().CO2Sensor());
    if (mode != pBEpro)
        return;
    if (ventilation.CentralizedControl())
        ventilation.SetCentralizedControl(reference.CentralizedControl());
    outsideAir.SetControl(std::min(outsideAir.Control(), reference.OutsideAirSystem().Control()));
}

void TOrvOrvRule::SetHvacSystemRules(TOrvHvacCustomSystem* System)
{
    TOrvGistolRule::SetHvacSystemRules(System);
    SetRecoveryOfOtherSystem(System);
    if (GetMode() != pNCref)
        return;
    // Both InitVar calls come after the parent's changes and before the efficiency of type 2 is
    // written, so that efficiency is the last value set.
    System->CoolingSystem().InitVar();
    System->HeatingSystem().InitVar();
    if (System->TypeOf() == sys2) {
        const TOrvCoolingSourceType source = System->CoolingSystem().TypeOfSource();
        const double efficiency = Project()->GetCoolingSystemEfficiency(static_cast<int>(source));
        if (HasReferenceValue(efficiency, TOrvMnecbHeatingSource::chsElectricity, QStringLiteral("RF_EIR"),
                              System->XMLID()))
            System->CoolingSystem().SetEfficiency(efficiency);
    }
}

void TOrvCustomRule::SetVentilationRules()
{
    if (GetMode() != pNCref)
        return;
    for (TOrvHvacCustomSystem* system : FBuilding->HvacSystems())
        if (HasFanCurveRule(system->TypeOf()))
            system->VentilationSystem().SetFanCurve(
                FanCurveOfFlow(system->TypeOf(), system->VentilationSystem().Flow()));
}

void TOrvOrvRule::SetVentilationRules()
{
    TOrvGistolRule::SetVentilationRules();
    if (GetMode() != pNCref)
        return;
    // Replaces the curve the parent chose by flow: type 7 at 20000 cfm first gets vcAFvanes, then
    // vcByPass.
    for (TOrvHvacCustomSystem* system : Building()->HvacSystems())
        if (HasFanCurveRule(system->TypeOf()))
            system->VentilationSystem().SetFanCurve(system->TypeOf() == sys7 ? vcByPass : vcFCvanes);
}
