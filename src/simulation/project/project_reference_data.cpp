/*
 * Answers requests for reference values by passing them to a project, turning plain ordinals into
 * the project's enums where it wants them. The look-ups ask ReferenceProject() anew at each call
 * and store nothing here, while GetQuebecRegion and ResetRemplacement use static functions of
 * TOrvProject and need no instance. The template bodies stand in this source rather than in the
 * header, so the instantiations at the end provide the code that other sources link to.
 */
#include "simulation/project/project_reference_data.h"

#include "simulation/project/sim_project.h"

namespace
{

// The number is not checked here: the caller has to pass an ordinal of TOrvProvinces. RegionOf has
// the same rule for its enum.
TOrvProvinces ProvinceOf(int Value)
{
    return static_cast<TOrvProvinces>(Value);
}

TOrvRegions RegionOf(int Value)
{
    return static_cast<TOrvRegions>(Value);
}

}  // namespace

// City and region cross this interface as ordinals and are enums only inside the project. The
// function called is static, so the answer does not depend on which project is held.
template <class TFace> int TOrvReferenceDataOf<TFace>::GetQuebecRegion(int ReferenceCity) const
{
    return static_cast<int>(TOrvProject::GetQuebecRegion(static_cast<TOrvReferenceCity>(ReferenceCity)));
}

// Province and region become enums for the project; the main source and the roof type go on as the
// numbers they are.
template <class TFace>
double TOrvReferenceDataOf<TFace>::GetRoofIsolation(int Province, int Region, int MainSource,
                                                    int RoofType) const
{
    return ReferenceProject().GetRoofIsolation(ProvinceOf(Province), RegionOf(Region), MainSource, RoofType);
}

template <class TFace>
double TOrvReferenceDataOf<TFace>::GetWallIsolation(int Province, int Region, int MainSource) const
{
    return ReferenceProject().GetWallIsolation(ProvinceOf(Province), RegionOf(Region), MainSource);
}

// Both arguments are enums already, so no conversion is needed, unlike the province and region
// look-ups above.
template <class TFace>
double TOrvReferenceDataOf<TFace>::GetDefaultHeatingSystemEfficiency(TOrvProjectType TypeOfProject,
                                                                     TOrvHeatingSource Source) const
{
    return ReferenceProject().GetDefaultHeatingSystemEfficiency(TypeOfProject, Source);
}

template <class TFace>
double TOrvReferenceDataOf<TFace>::GetGeothermicHeatPumpEfficiency(TOrvProjectType TypeOfProject) const
{
    return ReferenceProject().GetGeothermicHeatPumpEfficiency(TypeOfProject);
}

template <class TFace>
double TOrvReferenceDataOf<TFace>::GetChillerEfficiency(int Compressor, int Condensation) const
{
    return ReferenceProject().GetChillerEfficiency(Compressor, Condensation);
}

// The project type is an enum but the cooling source a plain number, so the compiler checks only
// the first of the two.
template <class TFace>
double TOrvReferenceDataOf<TFace>::GetCoolingSystemEfficiency(TOrvProjectType TypeOfProject,
                                                              int CoolingSource) const
{
    return ReferenceProject().GetCoolingSystemEfficiency(TypeOfProject, CoolingSource);
}

template <class TFace>
double TOrvReferenceDataOf<TFace>::GetOutsideSurfaceThermTransFactor(int SurfaceType, int IsolationType) const
{
    return ReferenceProject().GetOutsideSurfaceThermTransFactor(SurfaceType, IsolationType);
}

// Takes the same pair of numbers as GetGlassCars, glass type before frame kind; a swapped pair
// would still compile.
template <class TFace>
double TOrvReferenceDataOf<TFace>::GetGlassConductance(int GlassType, int FrameKind) const
{
    return ReferenceProject().GetGlassConductance(GlassType, FrameKind);
}

template <class TFace> double TOrvReferenceDataOf<TFace>::GetGlassCars(int GlassType, int FrameKind) const
{
    return ReferenceProject().GetGlassCars(GlassType, FrameKind);
}

template <class TFace> double TOrvReferenceDataOf<TFace>::GetRecoverySystemEfficiency(int RecoveryKind) const
{
    return ReferenceProject().GetRecoverySystemEfficiency(RecoveryKind);
}

// The old type comes before the new one and the percentage before the power. Each pair shares a
// type, so only the order tells them apart.
template <class TFace>
double TOrvReferenceDataOf<TFace>::GetComputedExteriorLightingPower(int OldType, int NewType,
                                                                    double ReplacementPourcentage,
                                                                    double Power) const
{
    return ReferenceProject().GetComputedExteriorLightingPower(OldType, NewType, ReplacementPourcentage,
                                                               Power);
}

// Has the same signature as the cooling look-up that follows; only the name called on the project
// separates the two.
template <class TFace>
double TOrvReferenceDataOf<TFace>::GetHeatPumpHeatingEfficiency(TOrvProjectType TypeOfProject,
                                                                bool Geothermal) const
{
    return ReferenceProject().GetHeatPumpHeatingEfficiency(TypeOfProject, Geothermal);
}

template <class TFace>
double TOrvReferenceDataOf<TFace>::GetHeatPumpCoolingEfficiency(TOrvProjectType TypeOfProject,
                                                                bool Geothermal) const
{
    return ReferenceProject().GetHeatPumpCoolingEfficiency(TypeOfProject, Geothermal);
}

template <class TFace>
double TOrvReferenceDataOf<TFace>::GetRefrigerationRecoverySystemEfficiency(int RecoveryKind) const
{
    return ReferenceProject().GetRefrigerationRecoverySystemEfficiency(RecoveryKind);
}

// Two plain numbers whose order the compiler cannot check: the level first, then the constant.
// GetDisplayCabinetConstant follows the same pattern with the cabinet first.
template <class TFace>
double TOrvReferenceDataOf<TFace>::GetColdRoomConstant(int TypeOfLevel, int TypeOfConstant) const
{
    return ReferenceProject().GetColdRoomConstant(TypeOfLevel, TypeOfConstant);
}

template <class TFace>
double TOrvReferenceDataOf<TFace>::GetDisplayCabinetConstant(int TypeOfCabinet, int TypeOfConstant) const
{
    return ReferenceProject().GetDisplayCabinetConstant(TypeOfCabinet, TypeOfConstant);
}

// The four flags go on in the order old plate, old range, new plate, new range. All are bool, so
// the order must be kept equal to the project's by hand.
template <class TFace>
double TOrvReferenceDataOf<TFace>::GetComputedElectricalCookingPower(
    double Power, double PlatesRepartition, double RangesRepartition, bool OldInductionPlate,
    bool OldConvectionRange, bool NewInductionPlate, bool NewConvectionRange) const
{
    return ReferenceProject().GetComputedElectricalCookingPower(Power, PlatesRepartition, RangesRepartition,
                                                                OldInductionPlate, OldConvectionRange,
                                                                NewInductionPlate, NewConvectionRange);
}

template <class TFace>
double TOrvReferenceDataOf<TFace>::GetComputedRangeHoodFlow(int OldType, int NewType, double Flow) const
{
    return ReferenceProject().GetComputedRangeHoodFlow(OldType, NewType, Flow);
}

template <class TFace> double TOrvReferenceDataOf<TFace>::GetExitSignsPower(int TypeOf) const
{
    return ReferenceProject().GetExitSignsPower(TypeOf);
}

// Changes Repartition besides returning a density: the project first recomputes the final shares
// and the reduction ratio of each group. When the project has no variable file the answer is -1
// and the groups are left alone.
template <class TFace>
double TOrvReferenceDataOf<TFace>::GetComputedLightingDensity(TOrvInteriorLighting& Repartition,
                                                              int RegulationType, double PctControled,
                                                              double Density) const
{
    return ReferenceProject().GetComputedLightingDensity(Repartition, RegulationType, PctControled, Density);
}

// With ResetRepartition each group goes back to a default-constructed one; otherwise its reduction
// ratio becomes 1 and its first initial share 100, and its other fields are kept.
template <class TFace>
void TOrvReferenceDataOf<TFace>::ResetRemplacement(TOrvInteriorLighting& Repartition,
                                                   bool ResetRepartition) const
{
    TOrvProject::ResetRemplacement(Repartition, ResetRepartition);
}

// The project takes the energy by its number. Values 1 to 4 are passed on, while 0 or 5 gives 1
// without asking the project.
template <class TFace> double TOrvReferenceDataOf<TFace>::GetAnnualEfficiency(TOrvEnergyType Energy) const
{
    const int energy = static_cast<int>(Energy);
    // Only the four billed energies have one; another counts as billed.
    return energy >= 1 && energy <= 4 ? ReferenceProject().GetAnnualEfficiency(energy) : 1;
}

// Another TFace would need its own line here: sources that include the header see declarations
// without bodies and could not link.
template class TOrvReferenceDataOf<IOrvReferenceData>;
template class TOrvReferenceDataOf<IOrvEngineServices>;
