#pragma once

#include "simulation/engines/doe2/doe2_hvac_system.h"

// An HVAC system of a DOE-2.2 run: written after its own keys and before
// its spaces, as one common "SYS99" section, with the engine's own system
// keywords and fan controls.
class TOrvDoe22HvacSystem : public TOrvDoe2HvacSystem
{
public:
    TOrvDoe22HvacSystem(TOrvCustomBuilding* Building, TOrvHvacSystemType SubType,
                        TOrvHvacSystemType TypeOfSys);

    // The parts, the pool dehumidifier's section, the pending schedules and
    // curves, the zone tag of a single-zone or make-up air system, the
    // zones, the system's section, then its spaces' SYSTEMS input.
    void Execute() override;
    // The DOE-2 settings; in a LOADS sizing pass every served space's
    // baseboard rated 1000, so that the pass sizes the spaces without it.
    void AdjustSettings() override;
    // Always "99".
    QString GetNameSection() const override;
    // Reverse action with zone heat, or for a variable-volume dual duct;
    // else proportional.
    TOrvZoneThermostatType GetThermostatType() const override;
    // The engine's keyword of the type, of the sub-type for a make-up air
    // unit.
    QString GetDoe2SystemType() const override;

    // The baseboard rating the LOADS sizing pass gives every served space.
    static constexpr double LoadsPassBaseBoard = 1000;

protected:
    void ExecuteConstantVolume() override;
    // The fan's power follows its part load; each space's box keeps the
    // ventilation's minimum aperture and minimum flow by area.
    void ExecuteVariableVolume() override;
    // The DOE-2 curve, then the terminal's temperature difference.
    void ExecuteMultiZone() override;
};

// The cooling part of a DOE-2.2 system: the chilled-water loop serves a
// system with cooling, the other loops one without.
class TOrvDoe22HvacCoolingSystem : public TOrvDoe2HvacCoolingSystem
{
public:
    using TOrvDoe2HvacCoolingSystem::TOrvDoe2HvacCoolingSystem;
    bool GetNeedWaterLoop(TOrvWaterLoopType LoopType, int Mode) const override;
};
