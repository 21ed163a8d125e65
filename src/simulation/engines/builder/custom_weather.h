#pragma once

#include "simulation/engines/builder/build_environment.h"

class TOrvProject;
class TXMLDovraProject;
class TXMLVocationContainer;

// The simulated-building record of the document's programme records.
TXMLDovraProject& SimulatedBuildingRecord(TXMLVocationContainer& Root);

// The custom weather of a document that names no reference city: the
// project's billing periods from the simulation period and the billing
// histories, the weather file of the archive the document names, written
// into the weather folder of the current calculation as "WCUSTOM.EPW"
// (EnergyPlus) or "WCUSTOM.BIN", and the archive's design days. Problems
// become errors of the building under construction; nothing is raised.
void PrepareCustomWeather(TOrvProject& Project, TXMLVocationContainer& Root, const TOrvBuildEnvironment& Environment);
