#pragma once

class TOrvCustomBuilding;
class TOrvEplusExEioReport;
class TOrvEplusExpandFile;

// The ground-source heat-pump loop of the water-loop heat-pump systems, in
// the expanded input: each system's heat pump becomes a water-to-air unit on
// a heating and a cooling loop, whose water-to-water heat pumps draw from the
// ground heat exchanger through a condenser loop. With the sizing pass's
// initialization output Eio the units take the sized coils' capacities and
// flows, the ground loop their largest water flow and the water-to-water
// units the water-to-air units' power; without it (the sizing pass itself)
// the units are taken at their nominal values and the condenser loop's
// flow is left to the engine (-1). Nothing unless the heat-pump water loop
// is in use and rejects to the ground.
void ExecuteGroundSourceHeatPumpLoop(TOrvCustomBuilding& Building, TOrvEplusExpandFile& File,
                                     const TOrvEplusExEioReport* Eio = nullptr);
