#include "simulation/engines/sim_engine_services.h"

#include "simulation/engines/engine_libraries.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"

namespace
{

constexpr TOrvCalculationTypes EngineCalculations = 1u << static_cast<int>(TOrvCalculationType::ctDOE2);

TOrvProvinces ProvinceOf(int Value)
{
    return static_cast<TOrvProvinces>(Value);
}

TOrvRegions RegionOf(int Value)
{
    return static_cast<TOrvRegions>(Value);
}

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
    gProjectType = NewConstruction ? TOrvProjectType::ptNewConstruction : TOrvProjectType::ptExistingBuilding;
}

int TOrvSimEngineServices::GetQuebecRegion(int ReferenceCity) const
{
    return static_cast<int>(TOrvProject::GetQuebecRegion(static_cast<TOrvReferenceCity>(ReferenceCity)));
}

double TOrvSimEngineServices::GetRoofIsolation(int Province, int Region, int MainSource, int RoofType) const
{
    return FProject->GetRoofIsolation(ProvinceOf(Province), RegionOf(Region), MainSource, RoofType);
}

double TOrvSimEngineServices::GetWallIsolation(int Province, int Region, int MainSource) const
{
    return FProject->GetWallIsolation(ProvinceOf(Province), RegionOf(Region), MainSource);
}

double TOrvSimEngineServices::GetDefaultHeatingSystemEfficiency(TOrvProjectType TypeOfProject,
                                                                TOrvHeatingSource Source) const
{
    return FProject->GetDefaultHeatingSystemEfficiency(TypeOfProject, Source);
}

double TOrvSimEngineServices::GetGeothermicHeatPumpEfficiency(TOrvProjectType TypeOfProject) const
{
    return FProject->GetGeothermicHeatPumpEfficiency(TypeOfProject);
}

double TOrvSimEngineServices::GetChillerEfficiency(int Compressor, int Condensation) const
{
    return FProject->GetChillerEfficiency(Compressor, Condensation);
}

double TOrvSimEngineServices::GetCoolingSystemEfficiency(TOrvProjectType TypeOfProject,
                                                         int CoolingSource) const
{
    return FProject->GetCoolingSystemEfficiency(TypeOfProject, CoolingSource);
}

double TOrvSimEngineServices::GetOutsideSurfaceThermTransFactor(int SurfaceType, int IsolationType) const
{
    return FProject->GetOutsideSurfaceThermTransFactor(SurfaceType, IsolationType);
}

double TOrvSimEngineServices::GetGlassConductance(int GlassType, int FrameKind) const
{
    return FProject->GetGlassConductance(GlassType, FrameKind);
}

double TOrvSimEngineServices::GetGlassCars(int GlassType, int FrameKind) const
{
    return FProject->GetGlassCars(GlassType, FrameKind);
}

double TOrvSimEngineServices::GetRecoverySystemEfficiency(int RecoveryKind) const
{
    return FProject->GetRecoverySystemEfficiency(RecoveryKind);
}

double TOrvSimEngineServices::GetComputedExteriorLightingPower(int OldType, int NewType,
                                                               double ReplacementPourcentage,
                                                               double Power) const
{
    return FProject->GetComputedExteriorLightingPower(OldType, NewType, ReplacementPourcentage, Power);
}

double TOrvSimEngineServices::GetHeatPumpHeatingEfficiency(TOrvProjectType TypeOfProject,
                                                           bool Geothermal) const
{
    return FProject->GetHeatPumpHeatingEfficiency(TypeOfProject, Geothermal);
}

double TOrvSimEngineServices::GetHeatPumpCoolingEfficiency(TOrvProjectType TypeOfProject,
                                                           bool Geothermal) const
{
    return FProject->GetHeatPumpCoolingEfficiency(TypeOfProject, Geothermal);
}

double TOrvSimEngineServices::GetRefrigerationRecoverySystemEfficiency(int RecoveryKind) const
{
    return FProject->GetRefrigerationRecoverySystemEfficiency(RecoveryKind);
}

double TOrvSimEngineServices::GetColdRoomConstant(int TypeOfLevel, int TypeOfConstant) const
{
    return FProject->GetColdRoomConstant(TypeOfLevel, TypeOfConstant);
}

double TOrvSimEngineServices::GetDisplayCabinetConstant(int TypeOfCabinet, int TypeOfConstant) const
{
    return FProject->GetDisplayCabinetConstant(TypeOfCabinet, TypeOfConstant);
}

double TOrvSimEngineServices::GetComputedElectricalCookingPower(
    double Power, double PlatesRepartition, double RangesRepartition, bool OldInductionPlate,
    bool OldConvectionRange, bool NewInductionPlate, bool NewConvectionRange) const
{
    return FProject->GetComputedElectricalCookingPower(Power, PlatesRepartition, RangesRepartition,
                                                       OldInductionPlate, OldConvectionRange,
                                                       NewInductionPlate, NewConvectionRange);
}

double TOrvSimEngineServices::GetComputedRangeHoodFlow(int OldType, int NewType, double Flow) const
{
    return FProject->GetComputedRangeHoodFlow(OldType, NewType, Flow);
}

double TOrvSimEngineServices::GetExitSignsPower(int TypeOf) const
{
    return FProject->GetExitSignsPower(TypeOf);
}

double TOrvSimEngineServices::GetComputedLightingDensity(TOrvInteriorLighting& Repartition,
                                                         int RegulationType, double PctControled,
                                                         double Density) const
{
    return FProject->GetComputedLightingDensity(Repartition, RegulationType, PctControled, Density);
}

void TOrvSimEngineServices::ResetRemplacement(TOrvInteriorLighting& Repartition, bool ResetRepartition) const
{
    TOrvProject::ResetRemplacement(Repartition, ResetRepartition);
}

double TOrvSimEngineServices::GetAnnualEfficiency(TOrvEnergyType Energy) const
{
    const int energy = static_cast<int>(Energy);
    // Only the four billed energies have one; another counts as billed.
    return energy >= 1 && energy <= 4 ? FProject->GetAnnualEfficiency(energy) : 1;
}
