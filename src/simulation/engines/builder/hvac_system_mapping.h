#pragma once

#include "simulation/engines/builder/build_flags.h"

class TOrvCustomBuilding;
class TOrvHvacCustomSystem;
class TXMLCVC;
class TXMLVocation;

// Every HVAC system of the building description (its item 0, the
// template, aside) becomes one simulated system of the building, in
// document order, with its cooling, heating, humidifier and ventilation
// parts, under the log group "Systèmes CVCA". A system of type 0 or of an
// unknown type is not made (errors 100030, 100031). A dual-duct system
// cooled by direct expansion raises the exception that ends the build.
// Hot-water preheating or heating clears the flag NoHotWaterHeating; a
// system whose humidifier takes hot water joins HotWaterHumidifierSystems.
void BuildHvacSystems(TXMLVocation& Vocation, TOrvCustomBuilding& Building, TBuildFlags& Flags);

// The simulated system made from a document system; none when it was not
// made (or the document system has no identifier).
TOrvHvacCustomSystem* ModelSystemOf(const TOrvCustomBuilding& Building, TXMLCVC& System);
