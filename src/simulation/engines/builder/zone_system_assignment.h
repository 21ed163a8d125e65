#pragma once

struct TZoneBuild;
class TOrvHvacCustomSystem;

// The system that serves a zone's space. A zone its central system serves
// directly gets that system (after the checks of partly underground,
// pool and corridor-only zones) and its terminal settings. An indirect zone
// (outside air only, or a central make-up air unit) joins the first system
// its central system supplies with outside air when there is one; else,
// as a zone without a central system, it gets a terminal system of its own
// from its terminal and perimeter heating types, supplied with outside air
// by its central system, and that system's terminal settings.
void AssignZoneSystem(const TZoneBuild& Build);

// The zone's terminal and perimeter heating settings written into the
// system that serves it; a system of its own also takes the zone's
// efficiencies and resets its supply set point.
void ApplyTerminalSettings(const TZoneBuild& Build, TOrvHvacCustomSystem& System, bool Own);

// A plenum zone's space becomes the return-air plenum of every system whose
// document system names the zone as its exhaust plenum.
void MapPlenumReturnAir(const TZoneBuild& Build);
