#pragma once

#include "document/core/engine_services.h"

class TOrvPlantAssignment;
class TXMLEtudeContainer;

// The study's domestic hot water (source, power, efficiency, demand
// schedule and consumption) and exterior lighting (lamp kind, power,
// control and percentages) copied into a building's plant assignment. The
// reference programme rules keep the exterior lighting's lamp kind.
void MapPlantAssignment(TXMLEtudeContainer& Study, TOrvPlantAssignment& PlantAssign, TOrvRuleType RuleType);
