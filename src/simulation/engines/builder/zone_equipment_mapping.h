#pragma once

class TOrvCustomBuilding;
class TOrvCustomBuildingSpace;
class TXMLCVC;
class TXMLZone;

// A zone's central system can carry a pool, walk-in coolers or display
// counters: a packaged single-zone system, neither induction nor make-up
// air. A zone without a system has none.
bool CanTakeInZoneEquipment(const TXMLCVC* System);

// Adds to the zone's new space the pool, the walk-in coolers and the
// display counters the zone carries, in that order, each where its
// category allows it and the zone holds some. On a system that cannot take
// them a warning names the space instead; an equipment larger than the
// space is built and reported. Called inside the space's log group.
void MapZoneEquipment(TXMLZone& Zone, TOrvCustomBuildingSpace& Space, TOrvCustomBuilding& Building);
