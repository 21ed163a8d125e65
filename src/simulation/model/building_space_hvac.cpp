// What a building space takes from the HVAC system that serves it: its
// recovered outside air, its heating temperature differences and its
// under-sizing checks after a run.
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/rule_face.h"

#include <cmath>

namespace
{

// The limit is included: 100 hours is under-sized, 99.9 is not.
constexpr double UnderSizingHoursLimit = 100;
// These mode numbers are passed to GetUnderSizingHours, so an engine's override must use the same
// ones.
constexpr int HeatingMode = 0;
constexpr int CoolingMode = 1;
constexpr int CoolingUnderSizingWarning = 200005;
// The heating codes are 2000xx as warnings, 1000xx as errors.
constexpr int WarningOffset = 200000;
constexpr int ErrorOffset = 100000;

// The last two digits of the heating under-sizing code of the system; 0
// when its kind has none.
int HeatingUnderSizingCode(const TOrvHvacCustomSystem& System)
{
    // The code depends on the kind of system, then on set-point reset and on how the zones are
    // heated or cooled. A sys6 with zone heat and no reset gives 56, reported as 200056 or 100056.
    const bool reset = System.VentilationSystem().SetPointReset();
    switch (System.TypeOf()) {
    case TOrvHvacSystemType::sys4:
    case TOrvHvacSystemType::sys5:
        if (!reset || System.IsSysAmMonoZone())
            return System.HasRefrigeration() ? 78 : 52;
        // No code exists for a system with refrigeration here, so its heating under-sizing adds no
        // message.
        return System.HasRefrigeration() ? 0 : 51;
    case TOrvHvacSystemType::sys6:
    case TOrvHvacSystemType::sys7:
    case TOrvHvacSystemType::sys8:
    case TOrvHvacSystemType::sys9:
        if (System.HasZoneHeat())
            return reset ? 55 : 56;
        return reset ? 53 : 54;
    case TOrvHvacSystemType::sys10:
    case TOrvHvacSystemType::sys11:
        return reset ? 57 : 58;
    default:
        return 0;
    }
}

}  // namespace

double TOrvCustomBuildingSpace::GetOutsideAirFlowRec() const
{
    if (!FHvacSystem || !FHvacSystem->HasAirMakeUp())
        return 0;
    const double recovery = FHvacSystem->SysAirMakeUp()->VentilationSystem().RecoverySystem().Efficiency();
    const double exhaust = ExhaustFlow();
    // Recovery works on the air beyond the exhaust: with 500 cfm outside air, 200 exhausted and an
    // efficiency of 0.6, it leaves 300 * 0.4 + 200 = 320. The difference cannot be negative, as
    // OutsideAirFlow is at least the exhaust.
    return (OutsideAirFlow() - exhaust) * (1 - recovery) + exhaust;
}

double TOrvCustomBuildingSpace::DeltaT1() const
{
    // A set point of 72 °F and a cooling temperature of 55 °F give 17.
    return FHvacSystem ? FHeatingSetPoint - FHvacSystem->CoolingSystem().SetTemp() : 0;
}

double TOrvCustomBuildingSpace::DeltaT2() const
{
    // The system is tested again because DeltaT1 returning 0 would not protect the access to the
    // baseboard. With a DeltaT1 of 17 and an adjustment of 5 the result is 22.
    return FHvacSystem ? DeltaT1() + FHvacSystem->HeatingSystem().BaseBoard().AjustmentFactor() : 0;
}

double TOrvCustomBuildingSpace::DeltaT3() const
{
    return FHvacSystem ? DeltaT1() + FHvacSystem->HeatingSystem().Terminal().AjustmentFactor() : 0;
}

bool TOrvCustomBuildingSpace::IsUnderSizing(int Mode) const
{
    return FHvacSystem && UnderSizingHours(Mode) >= UnderSizingHoursLimit;
}

bool TOrvCustomBuildingSpace::CheckUnderSizing()
{
    return !IsReal() || CheckUnderSizingOf(true);
}

bool TOrvCustomBuildingSpace::CheckUnderSizingOf(bool Heating)
{
    if (!FBuilding)
        return true;
    const auto hours = [this](int Mode) {
        // Cut, not rounded: 149.9 hours is shown as 149.
        return OrvMessageKey::NbHours + QString::number(std::trunc(UnderSizingHours(Mode)), 'f', 0);
    };
    // IsUnderSizing is true only with a system, which is what allows FHvacSystem to be used here
    // and in the cooling check.
    if (Heating && IsUnderSizing(HeatingMode)) {
        const int code = HeatingUnderSizingCode(*FHvacSystem);
        // A code of 0 skips the heating message and goes on to the cooling check.
        if (code != 0) {
            const IOrvRule* rule = FBuilding->Rule();
            // Under a Dovra rule the heating fault is a warning and cooling is still checked. With
            // another rule, or none, it is an error and the method ends there.
            if (rule && rule->GetIsDovra()) {
                FBuilding->Warnings().AddError(WarningOffset + code, MessageParams({hours(HeatingMode)}),
                                               FXMLID);
            } else {
                FBuilding->Errors().AddError(ErrorOffset + code, MessageParams({hours(HeatingMode)}), FXMLID);
                return false;
            }
        }
    }
    // A system that is an air supplier gets no cooling warning. Cooling never makes the check
    // fail.
    if (IsUnderSizing(CoolingMode) && !FHvacSystem->IsAirSupplier())
        FBuilding->Warnings().AddError(CoolingUnderSizingWarning, MessageParams({hours(CoolingMode)}),
                                       FXMLID);
    return true;
}
