#pragma once

#include "document/core/engine_services.h"
#include "simulation/engines/engine_calculation_services.h"
#include "simulation/project/project_reference_data.h"
#include "simulation/project/sim_project.h"

#include <memory>

// The controller's engine project: a project of the DOE-2 calculation
// alone, whose reference values answer the document's defaults.
class TOrvSimEngineServices : public TOrvReferenceDataOf<IOrvEngineServices>
{
public:
    TOrvSimEngineServices();
    ~TOrvSimEngineServices() override;

    void MakeProject(TOrvProjectType ProjectType, TOrvRuleTypes RuleTypes) override;
    bool HasProject() const override { return FProject != nullptr; }
    void LoadLibrary(TOrvEngineLibrary Library, QIODevice& Text) override;
    void LoadResourceLibraries() override;
    void InitVar() override;
    void SetEngineFolder(TOrvCalculationType Calculation, const QString& Folder) override;
    QString EngineFolder(TOrvCalculationType Calculation) const override;
    void SetLibraryFolder(const QString& Folder) override;
    // A new space of the reference or proposed building of the DOE-2
    // calculation's second programme rule; none without that rule.
    TOrvCustomBuildingSpace* NewSpace(TOrvBuildingKind Building) override;
    // Each space records the other as its other building space.
    void LinkSpaces(TOrvCustomBuildingSpace* Reference, TOrvCustomBuildingSpace* Proposed) override;
    void SetCurrentProjectType(bool NewConstruction) override;
    IOrvCalculationServices* CalculationServices() override { return &FCalculationServices; }

    // The engine project; a new-construction project of the DOE-2
    // calculation until MakeProject replaces it.
    TOrvProject& Project() const { return *FProject; }

protected:
    const TOrvProject& ReferenceProject() const override { return *FProject; }

private:
    std::unique_ptr<TOrvProject> FProject;
    TOrvEngineCalculationServices FCalculationServices;
};
