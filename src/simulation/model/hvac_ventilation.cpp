/*
 * Works out the flows, pressures, fan heat and sizing of a system's ventilation from entered
 * values, the project's defaults and the spaces served. The ventilation owns its exhaust,
 * return-air, recovery and outside-air parts, and each keeps a pointer back to it to reach the
 * system and its project. For an air supplier the flow is summed anew from the spaces at each
 * call, so it follows changes to them. The ratio of the flows before and after recovery then
 * raises the pressures of a make-up air unit with recovery.
 */
#include "simulation/model/hvac_ventilation.h"

#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/project_face.h"

#include <algorithm>

namespace
{

// Added to a supplied flow so that it is never exactly the spaces' sum.
constexpr double SuppliedFlowMargin = 0.05;
// Fan heat (°F) per inch of water of static pressure at full efficiency.
constexpr double FanHeatPerPressure = 0.363;

// Null without a building; callers then answer -1 for a value they cannot look up.
const IOrvModelProject* ProjectOf(const TOrvHvacCustomSystem& System)
{
    return System.Building() ? System.Building()->Project() : nullptr;
}

// A make-up air unit with recovery moves the air before recovery.
double CorrectedPressure(const TOrvHvacVentilationSystem& Ventilation, double Pressure)
{
    // With flows of 1000.05 before and 800.05 after recovery the ratio is about 1.25, so a
    // pressure of 4 becomes about 5.
    return Ventilation.HvacSystem()->IsSysAmAndHasRecovery() ? Pressure * Ventilation.GetFlowAmRatio()
                                                             : Pressure;
}

}  // namespace

TOrvHvacVentilationExhaustSystem::TOrvHvacVentilationExhaustSystem(TOrvHvacVentilationSystem* Ventilation)
    : TOrvObject(QStringLiteral("EVAC")), FVentilationSystem(Ventilation)
{
}

TOrvHvacVentilationReturnAirSystem::TOrvHvacVentilationReturnAirSystem(TOrvHvacVentilationSystem* Ventilation)
    : TOrvObject(QStringLiteral("RET")), FVentilationSystem(Ventilation)
{
    // Set in the body because the flag belongs to the base class, which an initialiser list cannot
    // reach.
    FEnabled = false;
}

TOrvHvacVentilationRecoverySystem::TOrvHvacVentilationRecoverySystem(TOrvHvacVentilationSystem* Ventilation)
    : TOrvObject(QStringLiteral("RECUP")), FVentilationSystem(Ventilation)
{
    FEnabled = false;
}

TOrvHvacVentilationOutsideAirSystem::TOrvHvacVentilationOutsideAirSystem(
    TOrvHvacVentilationSystem* Ventilation, TOrvscheduleList* FanSchedule)
    : TOrvObject(QStringLiteral("AN")),
      FScheduleAN(QStringLiteral("AN"), FanSchedule, Ventilation->HvacSystem()),
      FScheduleDA(Ventilation->HvacSystem()), FVentilationSystem(Ventilation)
{
}

double TOrvHvacVentilationReturnAirSystem::StaticPressure() const
{
    // Only a negative value means "not entered"; an entered 0 is kept and the project is not
    // asked.
    if (FStaticPressure >= 0)
        return FStaticPressure;
    const TOrvHvacCustomSystem& system = *FVentilationSystem->HvacSystem();
    const IOrvModelProject* project = ProjectOf(system);
    return project ? project->GetReturnStaticPressure(static_cast<int>(system.TypeOf()), system.ValueIndex())
                   : -1;
}

double TOrvHvacVentilationReturnAirSystem::GetCorrectedStaticPressure() const
{
    return CorrectedPressure(*FVentilationSystem, StaticPressure());
}

double TOrvHvacVentilationReturnAirSystem::GetComputedStaticPressure() const
{
    // The maximum starts at 0 and so must be set before this gives a positive pressure. An unknown
    // pressure stays negative.
    return std::min(GetCorrectedStaticPressure(), FMaxStaticPressure);
}

bool TOrvHvacVentilationRecoverySystem::GetEnabled() const
{
    // The own flag is left alone while the return air is disabled, so enabling the return air
    // again brings the recovery back.
    return FEnabled && FVentilationSystem->ReturnAirSystem().GetEnabled();
}

double TOrvHvacVentilationRecoverySystem::Efficiency() const
{
    // Every type but hrtOther, the undefined one included, takes the project's figure and ignores
    // the entered one.
    if (FTypeOf == TOrvHvacRecoveryType::hrtOther)
        return Fefficiency;
    const IOrvModelProject* project = ProjectOf(*FVentilationSystem->HvacSystem());
    return project ? project->GetReferenceData().GetRecoverySystemEfficiency(static_cast<int>(FTypeOf)) : -1;
}

// Members are built in the order the class declares them: the system pointer, the fan schedule,
// then the outside air, whose constructor reads the pointer and receives the schedule's address.
// Moving the outside air ahead of either would hand it something not yet built. The three parts
// built before the pointer only store the address of this object.
TOrvHvacVentilationSystem::TOrvHvacVentilationSystem(TOrvHvacCustomSystem* System)
    : TOrvObject(QStringLiteral("VENT")), FExhaustSystem(this), FRecoverySystem(this), FReturnAirSystem(this),
      FHvacSystem(System), FSchedule(System), FOutsideAirSystem(this, &FSchedule)
{
}

void TOrvHvacVentilationSystem::SetSupply(double Value)
{
    // Replaces a flow set earlier, so SetOwnFlow must come after this call to keep a different
    // one. A negative supply goes into the flow too, but Flow still gives at least 10.
    FSupply = Value;
    FFlow = Value;
}

double TOrvHvacVentilationSystem::SuppliedFlow(bool Recovered) const
{
    const auto flows = [Recovered](const TOrvHvacCustomSystem& System) {
        double total = 0;
        for (const TOrvCustomBuildingSpace* space : System.BuildingSpaces())
            total += Recovered ? space->OutsideAirFlowRec() : space->OutsideAirFlow();
        return total;
    };
    double total = FHvacSystem->IsSysAm() ? 0 : flows(*FHvacSystem);
    // Goes one level down: the spaces of each supplied system count, but not those of systems it
    // supplies in turn.
    for (const TOrvHvacCustomSystem* supplied : FHvacSystem->SysOutsideAirTo())
        total += flows(*supplied);
    // Spaces summing to 500 give 500.05; none at all gives 10.
    return std::max(total + SuppliedFlowMargin, MinFlow);
}

double TOrvHvacVentilationSystem::GetFlowTo() const
{
    return SuppliedFlow(false);
}

double TOrvHvacVentilationSystem::GetFlowToRec() const
{
    return SuppliedFlow(true);
}

double TOrvHvacVentilationSystem::GetFlowAmRatio() const
{
    // Both flows are at least 10, so the divisor is never 0. When both sums fall below that
    // minimum the ratio is 1.
    return GetFlowTo() / GetFlowToRec();
}

double TOrvHvacVentilationSystem::Flow() const
{
    const double flow = !FHvacSystem->IsAirSupplier()          ? FFlow
                        : FHvacSystem->IsSysAmAndHasRecovery() ? GetFlowToRec()
                                                               : GetFlowTo();
    return std::clamp(flow, MinFlow, MaxFlow);
}

bool TOrvHvacVentilationSystem::Autosize() const
{
    return FHvacSystem->IsAirSupplier() || FAutosize;
}

double TOrvHvacVentilationSystem::GetDeltaT() const
{
    return FHvacSystem->SupplyCorrection() * FDeltaT;
}

double TOrvHvacVentilationSystem::StaticPressure() const
{
    if (FStaticPressure >= 0)
        return FStaticPressure;
    const IOrvModelProject* project = ProjectOf(*FHvacSystem);
    return project ? project->GetStaticPressure(static_cast<int>(FHvacSystem->TypeOf()),
                                                FHvacSystem->ValueIndex())
                   : -1;
}

double TOrvHvacVentilationSystem::GetCorrectedStaticPressure() const
{
    return CorrectedPressure(*this, StaticPressure());
}

double TOrvHvacVentilationSystem::GetComputedStaticPressure() const
{
    return std::min(GetCorrectedStaticPressure(), FMaxStaticPressure);
}

double TOrvHvacVentilationSystem::GetComputedDeltaT() const
{
    const double efficiency = GetEfficiency();
    // Uses the pressure before it is limited to the maximum. A pressure of 2 at efficiency 0.5
    // gives 2 / 0.5 × 0.363 = 1.452 °F.
    return efficiency == 0 ? 0 : GetCorrectedStaticPressure() / efficiency * FanHeatPerPressure;
}

double TOrvHvacVentilationSystem::GetPowerFlowRatio() const
{
    const TOrvCustomBuilding* building = FHvacSystem->Building();
    // Building type 1 reads item 0 of the variable; without a building the index is -1.
    const int index = building ? static_cast<int>(building->TypeOf()) - 1 : -1;
    return FHvacSystem->SysVar(QStringLiteral("RATIO_KW_CFM"), index) * FHvacSystem->SupplyCorrection();
}

double TOrvHvacVentilationSystem::GetMinFanRatio() const
{
    return FHvacSystem->SysVar(Tag() + QStringLiteral("RATIO_MIN"), static_cast<int>(FFanCurve));
}

bool TOrvHvacVentilationSystem::GoAutosize() const
{
    const TOrvCustomBuilding* building = FHvacSystem->Building();
    return building && building->AutoSize(TOrvDoe2SectionType::dstSYSTEMS) && Autosize();
}

// Copies a chosen part of the settings; the fan's efficiencies, pressures, temperature rise,
// schedules and sizing flag in the target stay as they were.
void TOrvHvacVentilationSystem::AssignTo(TOrvHvacVentilationSystem& Dest) const
{
    Dest.FInputAirTemperatureMode = FInputAirTemperatureMode;
    Dest.FFanCurve = FFanCurve;
    // Supply and flow are copied one by one, since SetSupply would overwrite the flow with the
    // supply.
    Dest.FSupply = FSupply;
    Dest.FFlow = FFlow;
    Dest.FSetPointReset = FSetPointReset;
    Dest.FCentralizedControl = FCentralizedControl;
    TOrvHvacVentilationOutsideAirSystem& outsideAir = Dest.FOutsideAirSystem;
    outsideAir.SetCO2Sensor(FOutsideAirSystem.CO2Sensor());
    outsideAir.SetControl(FOutsideAirSystem.Control());
    outsideAir.SetNoLocalOutsideAir(FOutsideAirSystem.NoLocalOutsideAir());
    // The recovery's own flag, whatever the return air says.
    Dest.FRecoverySystem.SetEnabled(FRecoverySystem.TOrvObject::GetEnabled());
    Dest.FRecoverySystem.SetTypeOf(FRecoverySystem.TypeOf());
    Dest.FRecoverySystem.SetMode(FRecoverySystem.Mode());
    Dest.FReturnAirSystem.SetEnabled(FReturnAirSystem.GetEnabled());
    Dest.FExhaustSystem.SetEnabled(FExhaustSystem.GetEnabled());
}
