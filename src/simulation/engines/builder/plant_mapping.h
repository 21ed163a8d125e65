#pragma once

class TOrvBoiler;
class TOrvCustomBuilding;
class TXMLChaudiere;
class TXMLVocation;
struct TBuildFlags;

// The central plant and the three water loops of a building filled from
// its building description, each in its log group. A value an engine
// cannot take is reported in the building's warnings (forced to a bound,
// or switched to what the engine can do) or errors (left as entered).

// One boiler from one boiler group: enabled by its number of boilers (a
// read-only group, which stands for the mixed loop, only when the building
// has geothermal water-loop heat pumps), its kind, energy, power, priority,
// units and efficiency; in the log group "Chaudière", closed collapsed.
void BuildBoilers(TOrvBoiler& Boiler, TXMLChaudiere& BoilerItem, TXMLVocation& Vocation);

// The hot-water loop: the plant's first two boilers from boiler groups 2
// and 3, the loop's reset, set point and pumps. DOE-2 raises a set point
// below 150 °F to 150 (401001); EnergyPlus refuses a reset (403006).
void BuildHotWaterLoop(TXMLVocation& Vocation, TOrvCustomBuilding& Building, const TBuildFlags& Flags);

// The plant's chillers from the chiller groups (group i to chiller i - 1),
// the chilled-water loop's reset, set point (DOE-2 keeps it within 35..50
// °F, 401002 and 401003) and pumps, the plant's cooling tower and its
// geothermal exchange.
void BuildChilledWaterLoop(TXMLVocation& Vocation, TOrvCustomBuilding& Building, const TBuildFlags& Flags);

// The mixed (heat-pump) water loop: its cooling type and pumps, its boiler
// from boiler group 1, its own cooling tower and geothermal exchange. No
// zone uses the loop yet: the flag is cleared for the zones to set.
void BuildMixedWaterLoop(TXMLVocation& Vocation, TOrvCustomBuilding& Building, TBuildFlags& Flags);
