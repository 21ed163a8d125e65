#pragma once

#include "simulation/model/hvac_cooling.h"
#include "simulation/model/hvac_heating.h"
#include "simulation/model/hvac_system.h"

// An HVAC system of a DOE-2 or DOE-2.2 run.
class TOrvDoe2HvacSystem : public TOrvHvacCustomSystem
{
public:
    TOrvDoe2HvacSystem(TOrvCustomBuilding* Building, TOrvHvacSystemType SubType,
                       TOrvHvacSystemType TypeOfSys);

    // The DOE-2 keyword of the type, of the sub-type for a make-up air unit.
    virtual QString GetDoe2SystemType() const;
    // The type number, or "99" for a central system written as a common one.
    QString GetNameSection() const override;
    // Sized for a new construction; for an existing building unless it
    // serves a pool or has refrigeration, and for the proposed one unless
    // it serves the same spaces as its twin.
    bool GetGoAutoSize() const override;
    // A dummy building space of its own, served by the system, with one
    // dummy thermal space in a zone without orientation.
    bool AddDummySpace() override;
    // The base's keys, then "TYPE_SYS", "SUB_SYS", "TYPE_THERMOSTAT" and
    // "CH_METER".
    void ExecuteSystemKeys() override;
    // The base's settings, then every thermal space's baseboard rating
    // from its own simulated heating peak.
    void AdjustSettings() override;
    // The base's list and "Doe2Type".
    void Vlist(TOrvvarList& sl) override;
    using TOrvHvacCustomSystem::Vlist;

protected:
    // The base's curves, then the building's heat-pump loop's keys, which
    // the heat pumps' section reads.
    void ExecuteWaterLoopHeatPump() override;
    // The fan curve of the ventilation's fan-curve kind as "FAN_EIR".
    void ExecuteMultiZone() override;

private:
    bool ServesTheSameSpacesAsItsTwin() const;
};

// The heating part of a DOE-2 system: its supply temperature control.
class TOrvDoe2HvacHeatingSystem : public TOrvHvacCustomHeatingSystem
{
public:
    using TOrvHvacCustomHeatingSystem::TOrvHvacCustomHeatingSystem;
    // "COLDEST" for the types 6 to 9, else by the input-air mode.
    int GetTemperatureControl() const override;
};

// The cooling part of a DOE-2 system: its supply temperature control.
class TOrvDoe2HvacCoolingSystem : public TOrvHvacCustomCoolingSystem
{
public:
    using TOrvHvacCustomCoolingSystem::TOrvHvacCustomCoolingSystem;
    int GetTemperatureControl() const override;
};

// The DOE-2 keyword of a system type.
QString Doe2SystemTypeKeyword(TOrvHvacSystemType Type);
