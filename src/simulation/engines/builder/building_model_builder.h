#pragma once

#include "document/core/engine_services.h"
#include "simulation/engines/builder/build_environment.h"

class TOrvCustomBuilding;
class TOrvProject;
class TXMLVocation;

// Fills one simulated building from one building description: the
// geometry (in geometry mode), the floor weight, then the plant, systems
// and zones, and the checks that close the build, inside the building's
// log group. Data problems become build messages; true when the build ran
// to its end (an internal inconsistency raises instead).
bool BuildBuildingModel(TOrvProject& Project, TXMLVocation& Vocation, TOrvCustomBuilding& Building,
                        TOrvRuleType RuleType, const TOrvBuildEnvironment& Environment);

// The largest geometry text read from a document.
constexpr qsizetype GeometryTextMaxBytes = 16 * 1024 * 1024;

// Gives the building the geometry the geometry editor stored as text (an
// XML document of root "Root"); an empty text or a root without children
// leaves the building without one. A text that cannot be read raises "Géométrie du
// bâtiment illisible : " and the reason.
void BuildGeometryFromText(TOrvCustomBuilding& Building, const QString& GeometryText,
                           TOrvCalculationType Engine);
