/*
 * Answers the project's questions about reference efficiencies, insulation, pressures and loads by
 * composing a variable name and reading it from the matching variable file. The lookups go through
 * Number, which gives -1 when the file has not been made, so callers must be ready for a negative
 * result. Overloads that lack a project type, province or region take it from the project and call
 * the full form. The methods that rescale a flow or a power divide through Divided, which covers a
 * zero denominator.
 */
#include "simulation/project/sim_project.h"

#include "framework/base/diagnostics.h"
#include "simulation/model/global_var_files.h"

#include <algorithm>

namespace
{

// Converts an insulation value between inch-pound and SI units.
constexpr double SiFactor = 5.6782633411130639715;
// The efficiency lookups pass this rule type whatever rule is running, so their answer does not
// follow LookupRuleType.
constexpr int ServiceRule = static_cast<int>(TOrvRuleType::rtGistol);

// A value of a variable file that may not have been made yet.
double Number(const TOrvvarFile* File, const QString& Name, int Index, int TypeProject = 0, int TypeRule = 0)
{
    // The fourth argument is held at 0 for each lookup made here.
    return File == nullptr ? -1 : File->GetVarF(Name, Index, TypeProject, 0, TypeRule);
}

int ProjectTypeOrdinal(TOrvProjectType Type)
{
    return static_cast<int>(Type);
}

// Divides the factor by the stored value: 20 gives 5.678 / 20, about 0.284. A zero is returned as
// it is, which avoids the division, and so is a negative value, which keeps the -1 of a missing
// file recognisable.
double Isolation(TOrvProvinces Province, TOrvRegions Region, int MainSource, const QString& Suffix)
{
    const double r =
        Number(VarMnecb(), TOrvProject::GetProvinceRegionTag(Province, Region) + Suffix, MainSource);
    return r > 0 ? SiFactor / r : r;
}

// The caller chooses what a zero denominator yields: the flow or power it passed in, or -1 for
// exterior lighting. What only names the value in the warning.
double Divided(double Numerator, double Denominator, double Fallback, const char* What)
{
    if (Denominator == 0) {
        qCWarning(lcOrvSimulation) << What << "has no quotient, the input kept";
        return Fallback;
    }
    return Numerator / Denominator;
}

}  // namespace

double TOrvProject::GetRoofIsolation(TOrvProvinces Province, TOrvRegions Region, int MainSource,
                                     int TypeOf) const
{
    // The roof type becomes part of the name, "ROF2" for type 2, while the main source is the
    // index within that variable.
    return Isolation(Province, Region, MainSource, QStringLiteral("ROF") + QString::number(TypeOf));
}

double TOrvProject::GetRoofIsolation(int TypeOf, int MainSource) const
{
    return GetRoofIsolation(FProvince, FRegion, MainSource, TypeOf);
}

double TOrvProject::GetWallIsolation(TOrvProvinces Province, TOrvRegions Region, int MainSource) const
{
    return Isolation(Province, Region, MainSource, QStringLiteral("EWALL"));
}

double TOrvProject::GetWallIsolation(int MainSource) const
{
    return GetWallIsolation(FProvince, FRegion, MainSource);
}

// Gives the stored value without the unit conversion that Isolation makes.
double TOrvProject::GetMnecbVar(const QString& Suffix, int MainSource) const
{
    return Number(VarMnecb(), GetTagR() + Suffix, MainSource);
}

double TOrvProject::GetWaterloopTemperature(TOrvWaterLoopType Loop, int Mode) const
{
    // The loop's code begins the name: loop type 1 reads "EC_T_ALIM" at the index Mode.
    return Number(VarPlantAssignment(), WaterLoopCode(Loop) + QStringLiteral("_T_ALIM"), Mode);
}

double TOrvProject::GetChillerEfficiency(TOrvProjectType TypeOfProject, int Compressor,
                                         int Condensation) const
{
    // Condensation has no part in the lookup, so two calls that differ only in it give the same
    // efficiency.
    Q_UNUSED(Condensation);
    return Number(VarPlant(), QStringLiteral("CHILLER_EIR"), Compressor, ProjectTypeOrdinal(TypeOfProject),
                  ServiceRule);
}

double TOrvProject::GetChillerEfficiency(int Compressor, int Condensation) const
{
    return GetChillerEfficiency(TypeOf(), Compressor, Condensation);
}

double TOrvProject::GetHeatingSystemEfficiency(TOrvProjectType TypeOfProject, TOrvHeatingSource Source) const
{
    // EFF_HEIR is indexed by heating source. The default efficiencies are a separate variable,
    // EFF_DEFO, read with the same index and rule.
    return Number(VarBuilding(), QStringLiteral("EFF_HEIR"), static_cast<int>(Source),
                  ProjectTypeOrdinal(TypeOfProject), ServiceRule);
}

double TOrvProject::GetHeatingSystemEfficiency(TOrvHeatingSource Source) const
{
    return GetHeatingSystemEfficiency(TypeOf(), Source);
}

double TOrvProject::GetDefaultHeatingSystemEfficiency(TOrvProjectType TypeOfProject,
                                                      TOrvHeatingSource Source) const
{
    return Number(VarBuilding(), QStringLiteral("EFF_DEFO"), static_cast<int>(Source),
                  ProjectTypeOrdinal(TypeOfProject), ServiceRule);
}

double TOrvProject::GetDefaultHeatingSystemEfficiency(TOrvHeatingSource Source) const
{
    return GetDefaultHeatingSystemEfficiency(TypeOf(), Source);
}

double TOrvProject::GetCoolingSystemEfficiency(TOrvProjectType TypeOfProject, int TypeOfC) const
{
    return Number(VarSys(14), QStringLiteral("RF_EIR"), TypeOfC, ProjectTypeOrdinal(TypeOfProject),
                  ServiceRule);
}

double TOrvProject::GetCoolingSystemEfficiency(int TypeOfC) const
{
    return GetCoolingSystemEfficiency(TypeOf(), TypeOfC);
}

double TOrvProject::GetHeatPumpHeatingEfficiency(TOrvProjectType TypeOfProject, bool Geothermal) const
{
    // Index 1 holds the geothermal heat pump and index 0 the other kind, in heating and cooling
    // alike.
    return Number(VarSys(3), QStringLiteral("CH_EIR"), Geothermal ? 1 : 0, ProjectTypeOrdinal(TypeOfProject),
                  ServiceRule);
}

double TOrvProject::GetHeatPumpCoolingEfficiency(TOrvProjectType TypeOfProject, bool Geothermal) const
{
    return Number(VarSys(3), QStringLiteral("RF_EIR"), Geothermal ? 1 : 0, ProjectTypeOrdinal(TypeOfProject),
                  ServiceRule);
}

double TOrvProject::GetGeothermicHeatPumpEfficiency(TOrvProjectType TypeOfProject) const
{
    return Number(VarPlant(), QStringLiteral("BOILER_HP_HIR"), 0, ProjectTypeOrdinal(TypeOfProject),
                  ServiceRule);
}

double TOrvProject::GetGeothermicHeatPumpEfficiency() const
{
    return GetGeothermicHeatPumpEfficiency(TypeOf());
}

double TOrvProject::GetGlassConductance(int GlassType, int TypeOfFrame) const
{
    const double v = Number(VarLoad(), QStringLiteral("GLA_COND") + QString::number(TypeOfFrame), GlassType);
    // Divides by the factor, where Isolation divides the factor by the value: a stored 5.678
    // becomes about 1.
    return v != 0 ? v / SiFactor : v;
}

double TOrvProject::GetGlassCars(int GlassType, int TypeOfFrame) const
{
    return Number(VarLoad(), QStringLiteral("GLA_CARS") + QString::number(TypeOfFrame), GlassType);
}

double TOrvProject::GetComputedRangeHoodFlow(int OldType, int NewType, double Flow) const
{
    // Each stored value is the share by which a hood type reduces the flow. Dividing by 1 - b
    // undoes the old type's reduction before the new one applies: with 0.2 for the old, 0.4 for
    // the new and a flow of 1000, the result is 0.6 * 1000 / 0.8 = 750.
    const double a = Number(VarLoad(), QStringLiteral("EXHAUST_REP"), NewType);
    const double b = Number(VarLoad(), QStringLiteral("EXHAUST_REP"), OldType);
    return Divided((1 - a) * Flow, 1 - b, Flow, "range hood flow");
}

double TOrvProject::GetComputedExteriorLightingPower(int OldType, int NewType, double ReplacementPourcentage,
                                                     double Power) const
{
    if (NewType == OldType)
        return Power;
    // The product of the two types is the index, so a change and its reverse find the same entry:
    // 1 to 3 and 3 to 1 both read entry 3. Equal types have already returned.
    const double a = Number(VarBuilding(), QStringLiteral("EXT_LIGHT"), OldType * NewType);
    // The percentage limits the reduction to the part replaced: 0.3 at 50 percent gives f = 0.85.
    // Going to a higher type turns 100 into 85, and going back divides 85 by 0.85, so the two
    // changes cancel.
    const double f = 1 - a * ReplacementPourcentage / 100;
    if (NewType > OldType)
        return Power * f;
    return Divided(Power, f, -1, "exterior lighting power");
}

double TOrvProject::GetComputedElectricalCookingPower(double Power, double PlatesRepartition,
                                                      double RangesRepartition, bool OldInductionPlate,
                                                      bool OldConvectionRange, bool NewInductionPlate,
                                                      bool NewConvectionRange) const
{
    // Entry 0 is the reduction for induction plates and entry 1 the one for convection ranges,
    // each weighted by its percentage of the cooking power. Reductions of 0.2 and 0.1 at 50
    // percent each give a = 0.1 and b = 0.05; replacing neither by both then turns 10 into 0.85 *
    // 10 / 1 = 8.5.
    const double a = Number(VarLoad(), QStringLiteral("SR_REP"), 0) * PlatesRepartition / 100;
    const double b = Number(VarLoad(), QStringLiteral("SR_REP"), 1) * RangesRepartition / 100;
    const auto share = [a, b](bool plate, bool range) { return (plate ? a : 0) + (range ? b : 0); };
    return Divided((1 - share(NewInductionPlate, NewConvectionRange)) * Power,
                   1 - share(OldInductionPlate, OldConvectionRange), Power, "cooking power");
}

double TOrvProject::GetRecoverySystemEfficiency(int TypeOf) const
{
    return Number(VarSys(14), QStringLiteral("RECUP_EFF"), TypeOf);
}

double TOrvProject::GetRefrigerationRecoverySystemEfficiency(int TypeOf) const
{
    return Number(VarSys(14), QStringLiteral("EFF_REFR"), TypeOf);
}

double TOrvProject::GetExitSignsPower(int TypeOf) const
{
    return Number(VarBuilding(), QStringLiteral("EXIT_EC"), TypeOf);
}

double TOrvProject::GetOutsideSurfaceThermTransFactor(int SurfaceType, int IsolationType) const
{
    return Number(VarLoad(), SurfaceCode(SurfaceType) + QStringLiteral("_TF"), IsolationType);
}

double TOrvProject::GetFuelEquivalentRatio(int EnergyID)
{
    // The range is tested before the cast, so a number that is no energy gives 0 instead of an
    // invalid enumeration value.
    if (EnergyID < 1 || EnergyID > 4)
        return 0;
    return EnergyUnitToKWh(static_cast<TOrvEnergyType>(EnergyID));
}

double TOrvProject::GetDisplayCabinetConstant(int TypeOfCabinet, int TypeOfConstant) const
{
    // The constant's number becomes part of the variable name and the cabinet type is the index,
    // so REFR1 and REFR2 are separate variables.
    return Number(VarBuilding(), QStringLiteral("REFR") + QString::number(TypeOfConstant), TypeOfCabinet);
}

double TOrvProject::GetColdRoomConstant(int TypeOfLevel, int TypeOfConstant) const
{
    return Number(VarBuilding(), QStringLiteral("COLD") + QString::number(TypeOfConstant), TypeOfLevel);
}

namespace
{

// For system type 0 the subtype decides: up to 4 gives 0, 5 gives 1 and 6 gives 2, and Indirect is
// ignored. For other system types Indirect alone decides between 2 and 0.
int PressureIndex(int TypeOfSys, int TypeOfSubSys, bool Indirect)
{
    if (TypeOfSys == 0)
        return std::max(0, TypeOfSubSys - 4);
    return Indirect ? 2 : 0;
}

}  // namespace

double TOrvProject::GetStaticPressure(int TypeOfSys, int TypeOfSubSys, bool Indirect) const
{
    // Passing two integers selects the overload that takes a ready index, so this does not call
    // itself.
    return GetStaticPressure(TypeOfSys, PressureIndex(TypeOfSys, TypeOfSubSys, Indirect));
}

double TOrvProject::GetStaticPressure(int TypeOfSys, int idex) const
{
    return Number(VarSys(TypeOfSys), QStringLiteral("PRES_STAT_ALI"), idex);
}

double TOrvProject::GetReturnStaticPressure(int TypeOfSys, int TypeOfSubSys, bool Indirect) const
{
    return GetReturnStaticPressure(TypeOfSys, PressureIndex(TypeOfSys, TypeOfSubSys, Indirect));
}

double TOrvProject::GetReturnStaticPressure(int TypeOfSys, int idex) const
{
    return Number(VarSys(TypeOfSys), QStringLiteral("RET_PRES_STAT"), idex);
}

double TOrvProject::GetMotorEfficiency(TOrvProjectType TypeOfProject) const
{
    // No rule type is passed here, unlike in the other efficiency lookups, so the rule argument is
    // 0.
    return Number(VarBuilding(), QStringLiteral("EFF_MOT"), 0, ProjectTypeOrdinal(TypeOfProject));
}

double TOrvProject::GetMotorEfficiency() const
{
    return GetMotorEfficiency(TypeOf());
}

bool TOrvProject::GetMustHave100pcEfficiency(TOrvHeatingSource TypeOfFuel) const
{
    return GetMustHave100pcEfficiency(FElectricUtility, TypeOfFuel);
}

// The answer also depends on LookupRuleType, which a rule sets when it is prepared or bound for a
// run.
bool TOrvProject::GetMustHave100pcEfficiency(int Utility, TOrvHeatingSource TypeOfFuel) const
{
    Q_UNUSED(Utility);
    // The project's own utility counts, whatever the caller passes.
    return GetMustHave100pcEfficiency(LookupRuleType, FElectricUtility, TypeOfFuel);
}

bool TOrvProject::GetMustHave100pcEfficiency(TOrvRuleType TypeOfRule, int Utility,
                                             TOrvHeatingSource TypeOfFuel)
{
    // Electricity is settled before the rule is looked at, so the Dovra rules return true for it
    // and false for other fuels. Under the remaining rules the file decides: natural gas reads
    // "EU_NGAS" at the utility's index and needs a 1 there. Without the file the answer is false.
    if (TypeOfFuel == TOrvHeatingSource::hsElectricity)
        return true;
    if (TypeOfRule == TOrvRuleType::rtDovra || TypeOfRule == TOrvRuleType::rtDovraAS ||
        TypeOfRule == TOrvRuleType::rtDovraCL)
        return false;
    const TOrvvarFile* file = VarProject();
    return file != nullptr &&
           file->GetVarI(QStringLiteral("EU_") + HeatingSourceCode(TypeOfFuel), Utility) == 1;
}

bool TOrvProject::GetUtilityWithMazout(int Utility)
{
    // A stored 0 means yes. The -1 of a missing file is not 0, so it gives false.
    return Number(VarProject(), QStringLiteral("EU_MAZO"), Utility) == 0;
}
