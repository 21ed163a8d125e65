#pragma once

#include "document/core/engine_services.h"
#include "simulation/project/sim_project.h"

#include <memory>

// The controller's engine project: a project of the DOE-2 calculation
// alone, whose reference values answer the document's defaults.
class TOrvSimEngineServices : public IOrvEngineServices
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
    // The building spaces belong to the rules' buildings, which this
    // project does not build yet.
    TOrvCustomBuildingSpace* NewSpace(TOrvBuildingKind) override { return nullptr; }
    void LinkSpaces(TOrvCustomBuildingSpace*, TOrvCustomBuildingSpace*) override {}
    void SetCurrentProjectType(bool NewConstruction) override;

    int GetQuebecRegion(int ReferenceCity) const override;
    double GetRoofIsolation(int Province, int Region, int MainSource, int RoofType) const override;
    double GetWallIsolation(int Province, int Region, int MainSource) const override;
    double GetDefaultHeatingSystemEfficiency(TOrvProjectType TypeOfProject,
                                             TOrvHeatingSource Source) const override;
    double GetGeothermicHeatPumpEfficiency(TOrvProjectType TypeOfProject) const override;
    double GetChillerEfficiency(int Compressor, int Condensation) const override;
    double GetCoolingSystemEfficiency(TOrvProjectType TypeOfProject, int CoolingSource) const override;
    double GetOutsideSurfaceThermTransFactor(int SurfaceType, int IsolationType) const override;
    double GetGlassConductance(int GlassType, int FrameKind) const override;
    double GetGlassCars(int GlassType, int FrameKind) const override;
    double GetRecoverySystemEfficiency(int RecoveryKind) const override;
    double GetComputedExteriorLightingPower(int OldType, int NewType, double ReplacementPourcentage,
                                            double Power) const override;
    double GetHeatPumpHeatingEfficiency(TOrvProjectType TypeOfProject, bool Geothermal) const override;
    double GetHeatPumpCoolingEfficiency(TOrvProjectType TypeOfProject, bool Geothermal) const override;
    double GetRefrigerationRecoverySystemEfficiency(int RecoveryKind) const override;
    double GetColdRoomConstant(int TypeOfLevel, int TypeOfConstant) const override;
    double GetDisplayCabinetConstant(int TypeOfCabinet, int TypeOfConstant) const override;
    double GetComputedElectricalCookingPower(double Power, double PlatesRepartition, double RangesRepartition,
                                             bool OldInductionPlate, bool OldConvectionRange,
                                             bool NewInductionPlate, bool NewConvectionRange) const override;
    double GetComputedRangeHoodFlow(int OldType, int NewType, double Flow) const override;
    double GetExitSignsPower(int TypeOf) const override;
    double GetComputedLightingDensity(TOrvInteriorLighting& Repartition, int RegulationType,
                                      double PctControled, double Density) const override;
    void ResetRemplacement(TOrvInteriorLighting& Repartition, bool ResetRepartition) const override;
    double GetAnnualEfficiency(TOrvEnergyType Energy) const override;

    // The engine project; a new-construction project of the DOE-2
    // calculation until MakeProject replaces it.
    TOrvProject& Project() const { return *FProject; }

private:
    std::unique_ptr<TOrvProject> FProject;
};
