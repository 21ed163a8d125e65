/*
 * Lets one set of method bodies answer for two interfaces: TOrvReferenceDataOf derives from the
 * interface it is given and overrides its reference look-ups. A concrete class has only to supply
 * the project through ReferenceProject(), which the look-ups call whenever they need one.
 * TOrvProjectReferenceData does this for the reference data alone, with a reference to the project
 * it was built with.
 */
#pragma once

#include "document/core/engine_services.h"

// A forward declaration is enough because this header handles the project by reference only; the
// source includes the full class.
class TOrvProject;

// The reference values of a project's libraries as the document and the
// model ask for them (plain ordinals in, -1 where a look-up fails). TFace
// is the interface answered: the reference data alone, or the engine
// services that also carry them.
template <class TFace> class TOrvReferenceDataOf : public TFace
{
public:
    // Takes the ordinal of a TOrvReferenceCity and answers with a region's ordinal, from a static
    // function of the project class.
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
    // Not a pure look-up: the final shares and reduction ratios of the groups in Repartition are
    // rewritten on the way to the density.
    double GetComputedLightingDensity(TOrvInteriorLighting& Repartition, int RegulationType,
                                      double PctControled, double Density) const override;
    // Const because neither this object nor the project changes; the reset touches the groups
    // passed in.
    void ResetRemplacement(TOrvInteriorLighting& Repartition, bool ResetRepartition) const override;
    // Energies numbered 1 to 4 are answered by the project, others by 1.
    double GetAnnualEfficiency(TOrvEnergyType Energy) const override;

protected:
    // The project whose libraries answer.
    virtual const TOrvProject& ReferenceProject() const = 0;
};

// Keeps including sources from instantiating the template themselves; both instantiations are made
// once, in project_reference_data.cpp.
extern template class TOrvReferenceDataOf<IOrvReferenceData>;
extern template class TOrvReferenceDataOf<IOrvEngineServices>;

// The reference values of one project, which owns them.
class TOrvProjectReferenceData final : public TOrvReferenceDataOf<IOrvReferenceData>
{
public:
    explicit TOrvProjectReferenceData(const TOrvProject& Project) : FProject(Project) {}

protected:
    const TOrvProject& ReferenceProject() const override { return FProject; }

private:
    // Not owned: the project must outlive this object. Being a reference, it is bound at
    // construction and cannot be changed later.
    const TOrvProject& FProject;
};
