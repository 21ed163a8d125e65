#include "simulation/model/hvac_ventilation.h"

#include "simulation/model/building_space.h"
#include "simulation/model/hvac_system.h"

#include <algorithm>

namespace
{

// Added to a supplied flow so that it is never exactly the spaces' sum.
constexpr double SuppliedFlowMargin = 0.05;

}  // namespace

TOrvHvacVentilationExhaustSystem::TOrvHvacVentilationExhaustSystem(TOrvHvacVentilationSystem* Ventilation)
    : TOrvObject(QStringLiteral("EVAC")), FVentilationSystem(Ventilation)
{
}

TOrvHvacVentilationReturnAirSystem::TOrvHvacVentilationReturnAirSystem(TOrvHvacVentilationSystem* Ventilation)
    : TOrvObject(QStringLiteral("RET")), FVentilationSystem(Ventilation)
{
    FEnabled = false;
}

TOrvHvacVentilationRecoverySystem::TOrvHvacVentilationRecoverySystem(TOrvHvacVentilationSystem* Ventilation)
    : TOrvObject(QStringLiteral("RECUP")), FVentilationSystem(Ventilation)
{
    FEnabled = false;
}

bool TOrvHvacVentilationRecoverySystem::GetEnabled() const
{
    return FEnabled && FVentilationSystem->ReturnAirSystem().GetEnabled();
}

TOrvHvacVentilationSystem::TOrvHvacVentilationSystem(TOrvHvacCustomSystem* System)
    : TOrvObject(QStringLiteral("VENT")), FExhaustSystem(this), FRecoverySystem(this), FReturnAirSystem(this),
      FHvacSystem(System)
{
}

void TOrvHvacVentilationSystem::SetSupply(double Value)
{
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
    for (const TOrvHvacCustomSystem* supplied : FHvacSystem->SysOutsideAirTo())
        total += flows(*supplied);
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
