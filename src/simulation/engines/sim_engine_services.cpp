/*
 * Holds the controller's engine project and carries out its requests on it: replacing it, setting
 * its folders, and creating and pairing building spaces. The project exists from construction on,
 * and each one made here is limited to the DOE-2 calculation. Input libraries and variable files
 * are global rather than part of the project, so loading them reaches beyond this object and
 * outlasts a change of project.
 */
#include "simulation/engines/sim_engine_services.h"

#include "simulation/engines/builder/engine_project_builder.h"
#include "simulation/engines/engine_libraries.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"

namespace
{

// A bit set indexed by the enumerator's ordinal: an ordinal of 2, for instance, would give 1
// shifted twice, which is 4.
constexpr TOrvCalculationTypes EngineCalculations = 1u << static_cast<int>(TOrvCalculationType::ctDOE2);

}  // namespace

TOrvSimEngineServices::TOrvSimEngineServices()
    : FProject(std::make_unique<TOrvProject>(TOrvProjectType::ptNewConstruction, EngineCalculations,
                                             TOrvRuleTypes{TOrvRuleType::rtGistol2}.Bits()))
{
}

TOrvSimEngineServices::~TOrvSimEngineServices() = default;

void TOrvSimEngineServices::MakeProject(TOrvProjectType ProjectType, TOrvRuleTypes RuleTypes)
{
    // The old project goes first: it puts back the look-up defaults it
    // found, which must not overwrite those of the new one.
    FProject.reset();
    // References obtained earlier from Project() are dangling from here on and must be fetched
    // again.
    FProject = std::make_unique<TOrvProject>(ProjectType, EngineCalculations, RuleTypes.Bits());
}

void TOrvSimEngineServices::LoadLibrary(TOrvEngineLibrary Library, QIODevice& Text)
{
    // Variable files made over the previous text would keep its values.
    if (Library != TOrvEngineLibrary::elDOE2Input)
        FreeGlobalVarFiles();
    GlobalInputFile(Library).loadLib(Text);
}

void TOrvSimEngineServices::LoadResourceLibraries()
{
    // The variable files are dropped even when the libraries are already loaded and the next call
    // returns at once.
    FreeGlobalVarFiles();
    LoadEngineLibraries();
}

void TOrvSimEngineServices::InitVar()
{
    FProject->InitVar();
}

void TOrvSimEngineServices::SetEngineFolder(TOrvCalculationType Calculation, const QString& Folder)
{
    FProject->SetPathCAL(Calculation, Folder);
}

QString TOrvSimEngineServices::EngineFolder(TOrvCalculationType Calculation) const
{
    return FProject->PathCAL(Calculation);
}

void TOrvSimEngineServices::SetLibraryFolder(const QString& Folder)
{
    FProject->SetPathLIB(Folder);
}

void TOrvSimEngineServices::SetCurrentProjectType(bool NewConstruction)
{
    ::SetCurrentProjectType(NewConstruction);
}

TOrvCustomBuildingSpace* TOrvSimEngineServices::NewSpace(TOrvBuildingKind Building)
{
    TOrvCustomCalculation* doe2 = FProject->Calculations().Find(TOrvCalculationType::ctDOE2);
    TOrvCustomRule* rule = doe2 ? TOrvRules(*doe2).Gistol2() : nullptr;
    if (rule == nullptr)
        return nullptr;
    // Any kind other than bkReference selects the proposed building.
    TOrvCustomBuilding* building =
        Building == TOrvBuildingKind::bkReference ? rule->Breference() : rule->Bproposed();
    return building ? building->NewSpace() : nullptr;
}

// Either space may be null: the other one then records null as its partner, which undoes its link.
void TOrvSimEngineServices::LinkSpaces(TOrvCustomBuildingSpace* Reference, TOrvCustomBuildingSpace* Proposed)
{
    if (Reference)
        Reference->SetOtherBuildingSpace(Proposed);
    if (Proposed)
        Proposed->SetOtherBuildingSpace(Reference);
}
