#pragma once

#include "document/core/engine_services.h"
#include "framework/base/sim_types.h"
#include "framework/localization/static_declaration.h"

class TOrvProject;
class TXMLEtudeContainer;
class TXMLVocationContainer;

// Fills the project's programme rule and economic data from the study
// records of the document that holds A (reference) and B (proposed): the
// building's use, rate, utility, category, costs and area, the three
// buildings' yearly consumptions (simulated, or the reference less the
// study's savings for a building not simulated here) and the measures'
// add-on savings by financial project.
void LoadStudyConsumptions(TOrvProject& Project, TXMLEtudeContainer& A, TXMLEtudeContainer& B);

// What the study aid is computed for: the engine and the project kind.
struct TOrvStudyAidContext
{
    TOrvCalculationType Calculation = TOrvCalculationType::ctDOE2;
    TOrvProjectKind Kind = TOrvProjectKind::pkNewConstruction;
};

// The programme rule's aid from the study records, in a project of its
// own, written back into the reference study and the programme record.
// Only for the DOE-2 engine.
void ComputeStudyFinancialAid(TXMLVocationContainer& Root, const TOrvStudyAidContext& Context);
// The same for the controller's open project, engine and project kind;
// nothing without a project or while one is being loaded.
void ComputeStudyFinancialAid();
