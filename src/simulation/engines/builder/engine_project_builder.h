#pragma once

#include "document/core/engine_services.h"
#include "simulation/engines/builder/build_environment.h"
#include "simulation/model/project_face.h"

#include <memory>

class TOrvProject;
class TXMLVocationContainer;

// Makes the engine project of the open document for the engine chosen and
// a set of programme rules: folders, libraries, the project-wide data
// (vocation, reference city or custom weather, utility, azimuth) and one
// building per rule building. A set that holds none of the rules the
// builder knows raises "Règle de calcul non prévue" and leaves no project.
// The builder's state is reset on every exit, an exception included.
std::unique_ptr<TOrvProject> BuildEngineProject(TXMLVocationContainer& Root, TOrvBuildingErrorEvent OnBuildingError,
                                                TOrvRuleTypes RuleSet, const TOrvBuildEnvironment& Environment);
// The same in the running program.
std::unique_ptr<TOrvProject> BuildEngineProject(TXMLVocationContainer& Root, TOrvBuildingErrorEvent OnBuildingError,
                                                TOrvRuleTypes RuleSet);

// The look-up default of the variable files: new construction (2) or
// existing building (1).
void SetCurrentProjectType(bool NewConstruction);
