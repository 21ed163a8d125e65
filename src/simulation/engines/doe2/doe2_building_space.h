#pragma once

#include "simulation/model/building_space.h"

// A building space of a DOE-2 or DOE-2.2 run.
class TOrvDoe2BuildingSpace : public TOrvCustomBuildingSpace
{
public:
    explicit TOrvDoe2BuildingSpace(TOrvCustomBuilding* Building) : TOrvCustomBuildingSpace(Building) {}

    // Nothing for a space that is not real nor for a DOE-2.1 plenum; else
    // the base's keys, the process source given to every thermal space, the
    // pending schedules and curves, and each thermal space's loads.
    void Execute() override;
    // A space that is not real, or a DOE-2.1 plenum, passes; else the
    // base's checks.
    bool CheckUnderSizing() override;
    // A set type that is not the dummy's.
    bool GetIsReal() const override;
    // 0 for a dummy space.
    double GetArea() const override;
    // The greatest hours of the systems report over the system's thermal
    // spaces: cooling of a central system that supplies no other system
    // and cools, heating of a central system that is no make-up air unit
    // (underground spaces left out); 0 otherwise or without the report.
    double GetUnderSizingHours(int Kind) const override;
    // The base's materials, the windows', then the walls' constructions
    // and the roof's.
    void ExecuteMat() override;
    // The base's keys, then "IDENTITY" (0 when absent or not a number).
    void loadVar(const TStringList& List) override;

private:
    bool IsDoe21Plenum() const;
};
