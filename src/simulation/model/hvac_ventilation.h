#pragma once

#include "framework/model/orv_object.h"

class TOrvHvacCustomSystem;

// The ventilation of an HVAC system: the supply entered for it and its own
// flow (cfm). A negative supply makes a single-zone packaged or built-up
// system a make-up air unit.
class TOrvHvacVentilationSystem : public TOrvObject
{
public:
    explicit TOrvHvacVentilationSystem(TOrvHvacCustomSystem* System);

    TOrvHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    double Supply() const { return FSupply; }
    // The own flow follows the supply.
    void SetSupply(double Value);
    double OwnFlow() const { return FFlow; }
    void SetOwnFlow(double Value) { FFlow = Value; }

private:
    TOrvHvacCustomSystem* FHvacSystem;
    double FFlow = 0;
    double FSupply = 0;
};
