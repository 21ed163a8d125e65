/*
 * Builds a project from bit masks of calculation and rule types, or from a supplied engine input
 * text whose type is detected or given. The constructors delegate to one that creates the
 * calculations through the installed factories; the input-text form then selects the calculation,
 * rule and building to run. The project also keeps the engine and results folders that the
 * calculations ask for by type. InitVar must run before the efficiencies and calculation settings
 * are used, as it loads them from the project variables. The billing functions at the end turn
 * stored consumptions into equivalent ones.
 */
#include "simulation/project/sim_project.h"

#include "framework/base/diagnostics.h"
#include "framework/base/kesto_file_utils.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/sim_var_file.h"
#include "simulation/project/calculation_type_detection.h"

#include <QFileInfo>

#include <algorithm>

namespace
{

// An unknown type reads and writes the entry of type 0.
std::size_t Slot(TOrvCalculationType Type)
{
    const int index = static_cast<int>(Type);
    return index < 0 || index >= CalculationTypeCount ? 0 : static_cast<std::size_t>(index);
}

quint16 Bit(int Index)
{
    // Index 3 gives 8. The result has 16 bits, so an index from 16 to 31 gives 0 and selects
    // nothing.
    return static_cast<quint16>(1u << Index);
}

TStringList LinesOfFile(const QString& FileName)
{
    // A file that does not exist gives an empty list, and type detection then works on no lines.
    TStringList lines;
    if (QFileInfo::exists(FileName))
        lines.LoadFromFile(FileName);
    return lines;
}

bool IsEnergy(int Energy)
{
    return Energy >= 1 && Energy <= 4;
}

}  // namespace

namespace detail
{

// Saves three global look-up defaults for the lifetime of the object; the destructor puts them
// back on every way out of the scope, exceptions included.
TLookupDefaultsKeeper::TLookupDefaultsKeeper()
    : FProjectType(gProjectType), FCalculationType(LookupCalculationType), FRuleType(LookupRuleType)
{
}

TLookupDefaultsKeeper::~TLookupDefaultsKeeper()
{
    gProjectType = FProjectType;
    LookupCalculationType = FCalculationType;
    LookupRuleType = FRuleType;
}

}  // namespace detail

TOrvProject::TOrvProject()
    : TOrvProject(TOrvProjectType::ptNewConstruction, DefaultCalculationTypes, DefaultRuleTypes)
{
}

TOrvProject::TOrvProject(TOrvCalculationTypes cCalcs, quint16 cRules)
    : TOrvProject(TOrvProjectType::ptNewConstruction, cCalcs, cRules)
{
}

TOrvProject::TOrvProject(TOrvProjectType TypeOfProject, TOrvCalculationTypes cCalcs, quint16 cRules)
    : TOrvCustomProject(TypeOfProject)
{
    // Bit n asks for type n: a mask of 5 asks for types 0 and 2. Calculations enter the list in
    // rising type order, whatever the caller had in mind.
    for (int type = 0; type < CalculationTypeCount; ++type)
        if ((cCalcs & (1u << type)) != 0)
            AddCalculation(static_cast<TOrvCalculationType>(type), cRules);
    // A test installation marks itself with this program beside ours: its
    // run files are kept for inspection.
    FEraseFiles = FindFileCaseInsensitive(PathEXE(), QStringLiteral("Quellin.exe")).isEmpty();
}

TOrvProject::TOrvProject(const TStringList& cSLinputFile, TOrvReferenceCity cWeatherCity, bool cModif)
    : TOrvProject(cSLinputFile, DetectCalculationType(cSLinputFile), cWeatherCity, cModif)
{
}

TOrvProject::TOrvProject(const QString& cInputFileName, TOrvReferenceCity cWeatherCity, bool cModif)
    : TOrvProject(LinesOfFile(cInputFileName), cWeatherCity, cModif)
{
}

TOrvProject::TOrvProject(const TStringList& cSLinputFile, TOrvCalculationType Engine,
                         TOrvReferenceCity cWeatherCity, bool cModif)
    : TOrvProject(TOrvProjectType::ptNewConstruction,
                  static_cast<TOrvCalculationTypes>(Bit(static_cast<int>(Engine))),
                  Bit(static_cast<int>(TOrvRuleType::rtFile)))
{
    // Both values make the calculations take weather files from the results folder, since
    // GetPathMET tests for 1 or more.
    FInputFileMode = cModif ? 1 : 2;
    SetReferenceCity(cWeatherCity);
    // An undefined city means that the weather file is the user's own. The delegated constructor
    // has already created the calculation, so the flag reaches it.
    SetCustomWeatherFile(cWeatherCity == TOrvReferenceCity::rcUndefined);
    FslInputFile = cSLinputFile;
    // The input-file rule and its proposed building are the ones run.
    FCalculation = FCalculations.Find(Engine);
    // Happens when no factory is installed for the engine; the project then has no current
    // calculation.
    if (FCalculation == nullptr)
        return;
    FRule = FCalculation->FindRule(TOrvRuleType::rtFile);
    FBuilding = FRule ? FRule->Bproposed() : nullptr;
    // The calculation and its rule must refer to the same building, so both are set here. These
    // are plain pointers to objects owned elsewhere.
    FCalculation->SetRule(FRule);
    FCalculation->SetBuilding(FBuilding);
    if (FRule)
        FRule->SetBuilding(FBuilding);
}

TOrvCalculationType TOrvProject::FindCalculationType(const TStringList& Lines)
{
    return DetectCalculationType(Lines);
}

TOrvCalculationType TOrvProject::FindCalculationType(const QString& FileName)
{
    return DetectCalculationType(LinesOfFile(FileName));
}

void TOrvProject::AddCalculation(TOrvCalculationType Type, quint16 cRules)
{
    const TOrvCalculationFactory factory = CalculationFactory(Type);
    // The type is left out without an error, so callers of Find must expect nullptr.
    if (factory == nullptr)
        return;
    std::unique_ptr<TOrvCustomCalculation> calculation = factory();
    // Bound before any rule is added, so that a rule made for this calculation finds its project
    // and type in place.
    calculation->Bind(&FCalculations, this, Type);
    // Taken before the move: the list receives the ownership, but the object stays at the same
    // address and can still be given its rules.
    TOrvCustomCalculation* added = calculation.get();
    FCalculations.Add(std::move(calculation));
    for (int rule = 0; rule <= static_cast<int>(TOrvRuleType::rtOrvnecb); ++rule)
        if ((cRules & (1u << rule)) != 0)
            added->AddRule(static_cast<TOrvRuleType>(rule));
}

void TOrvProject::SetEngineFolders(std::array<QString, CalculationTypeCount>& Folders, const QString& Base)
{
    // Base and tag are joined directly, so Base must already end with a delimiter.
    for (int type = 0; type < CalculationTypeCount; ++type)
        Folders[static_cast<std::size_t>(type)] =
            IncludeTrailingPathDelimiter(Base + CalculationTypeTag(static_cast<TOrvCalculationType>(type)));
}

void TOrvProject::SetPathEXE(const QString& Value)
{
    TOrvCustomProject::SetPathEXE(Value);
    // Rewrites the engine folder of every type, so a folder chosen with SetPathCAL must be set
    // after this call. SetPathDATA does the same to the results folders.
    SetEngineFolders(FPathCAL, PathEXE());
}

void TOrvProject::SetPathDATA(const QString& Value)
{
    TOrvCustomProject::SetPathDATA(Value);
    SetEngineFolders(FPathRES, PathDATA());
}

QString TOrvProject::PathCAL(TOrvCalculationType Type) const
{
    return FPathCAL[Slot(Type)];
}

QString TOrvProject::PathRES(TOrvCalculationType Type) const
{
    return FPathRES[Slot(Type)];
}

void TOrvProject::SetPathCAL(TOrvCalculationType Type, const QString& Folder)
{
    // The delimiter is added because callers build file names by plain joining.
    FPathCAL[Slot(Type)] = IncludeTrailingPathDelimiter(Folder);
}

void TOrvProject::SetPathRES(TOrvCalculationType Type, const QString& Folder)
{
    FPathRES[Slot(Type)] = IncludeTrailingPathDelimiter(Folder);
}

void TOrvProject::InitVar()
{
    InitGlobalVarFiles(Language());
    SetLanguage(Language());
    const QString line = VarProject()->GetLine(QStringLiteral("EFF_COMB"));
    for (int energy = 1; energy <= 4; ++energy) {
        // The test below is written as "not greater than 0" so that zero and NaN are caught too:
        // 0.8 is kept, while 0 and -1 both become 1.
        double efficiency = TOrvvarFile::GetVarFL(line, energy);
        // The billed consumptions are multiplied by it: a missing or
        // negative one would turn them negative.
        if (!(efficiency > 0)) {
            qCWarning(lcOrvSimulation) << "annual efficiency of energy" << energy << "missing, 1 taken";
            efficiency = 1;
        }
        SetAnnualEfficiency(energy, efficiency);
    }
    // Cleared before LoadVar, so that values loaded there are not wiped.
    FDesignDays->ClearCustomValues();
    if (FInitLoadNuv > 0)
        LoadVar();
    FCalculations.LoadSettings();
}

bool TOrvProject::GetIsValid() const
{
    // The answer is worked out once and kept. A calculation enabled or changed afterwards has no
    // effect until FIsValidated is false again.
    if (!FIsValidated) {
        FIsValid = FCalculations.GetIsValid();
        FIsValidated = true;
    }
    return FIsValid;
}

int TOrvProject::GetVersionIndex() const
{
    return FindVersionIndexByNuvVersion(VersionNumber());
}

double TOrvProject::Azimuth() const
{
    // Limits the angle and does not wrap it: 450 gives 360, not 90. The stored value stays as it
    // was.
    return std::clamp(FAzimuth, -360.0, 360.0);
}

void TOrvProject::SetReferenceCity(TOrvReferenceCity Value)
{
    // Region, thermal zone and province follow from the city, so values set earlier for them are
    // overwritten.
    FReferenceCity = Value;
    FRegion = QuebecRegionOf(Value);
    FThermalZone = QuebecThermalZoneOf(Value);
    FProvince = TOrvProvinces::pvQuebec;
}

void TOrvProject::SetCustomWeatherFile(bool Value)
{
    FCustomWeatherFile = Value;
    // Only calculations already in the list get the value; one added later keeps its own default.
    for (TOrvCustomCalculation* calculation : FCalculations)
        calculation->SetCustomWeatherFile(Value);
}

QString TOrvProject::GetRegionName() const
{
    return ProvinceName(FProvince, gCaptionLanguage) + u'-' + RegionLetter(FRegion);
}

QString TOrvProject::GetProvinceRegionTag(TOrvProvinces Province, TOrvRegions Region)
{
    return ProvinceCode(Province) + u'-' + RegionLetter(Region) + u'.';
}

double TOrvProject::GetAnnualEfficiency(int Energy) const
{
    // Energies count from 1 and the array from 0. A number outside 1 to 4 reads as 0, and the
    // setter ignores it.
    return IsEnergy(Energy) ? FAnnualEfficiency[static_cast<std::size_t>(Energy - 1)] : 0;
}

void TOrvProject::SetAnnualEfficiency(int Energy, double Value)
{
    if (IsEnergy(Energy))
        FAnnualEfficiency[static_cast<std::size_t>(Energy - 1)] = Value;
}

double TOrvProject::GetBillingConsumption(int Energy) const
{
    return IsEnergy(Energy) ? FBillingConsumption[static_cast<std::size_t>(Energy - 1)] : 0;
}

void TOrvProject::SetBillingConsumption(int Energy, double Value)
{
    if (IsEnergy(Energy))
        FBillingConsumption[static_cast<std::size_t>(Energy - 1)] = Value;
}

void TOrvProject::ResetBillingConsumptions()
{
    FBillingConsumption.fill(0);
}

double TOrvProject::GetBillingEquivalentConsumption(int Energy) const
{
    // Sums the four energies by calling itself, which relies on etTotal lying outside 1 to 4.
    if (Energy == static_cast<int>(TOrvEnergyType::etTotal)) {
        double sum = 0;
        for (int energy = 1; energy <= 4; ++energy)
            sum += GetBillingEquivalentConsumption(energy);
        return sum;
    }
    if (!IsEnergy(Energy))
        return 0;
    // With a fuel ratio of 2, a consumption of 100 and an efficiency of 0.8, the result is 160, or
    // 200 when FUseEquivalentRatio is off.
    const double ratio = FUseEquivalentRatio ? GetAnnualEfficiency(Energy) : 1;
    return GetFuelEquivalentRatio(Energy) * GetBillingConsumption(Energy) * ratio;
}
