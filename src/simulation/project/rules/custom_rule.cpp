/*
 * Gives the rules their common behaviour: making and pairing a reference and a proposed building,
 * running them, choosing the weather and reading the aid amounts. The constructor makes both
 * buildings with the maker installed for the calculation's engine, and Assign links them to each
 * other. PrepareBuildings readies the enabled ones, and Execute binds the rule to the project, the
 * calculation and the shared LookupRuleType before running them. The mode, derived from the
 * current building and the project type, shapes the run's names. Vlist writes the whole state to a
 * list.
 */
#include "simulation/project/rules/custom_rule.h"

#include "framework/base/diagnostics.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/number_format.h"
#include "framework/model/var_list.h"
#include "simulation/model/doe2_vocabulary.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/sim_var_file.h"
#include "simulation/project/project_tables.h"
#include "simulation/project/rules/energy_rates.h"
#include "simulation/project/sim_project.h"

#include <QFile>

#include <cmath>

namespace
{

// Counts up to the last enumerator named here; a rule type added after it falls back to the
// undefined row until this line names the new one.
constexpr int RuleTypeCount = static_cast<int>(TOrvRuleType::rtOrvnecb) + 1;

// RefNo is the first number given to the rule's buildings, and NbMaxBuildings is the step between
// two buildings of the same type.
struct TRuleTypeRow
{
    QStringView Tag;
    QStringView French;
    QStringView English;
    int RefNo;
    int NbMaxBuildings;
};

// The rows follow the order of TOrvRuleType, by which RowOf indexes them. A missing row would not
// stop the build; it would be filled with empty texts and zeros.
constexpr std::array<TRuleTypeRow, RuleTypeCount> kRuleTypes{{
    {u"x", u"INDÉFINI", u"UNDEFINED", -1, -1},
    {u"Gistol", u"Gistol", u"Gistol", 0, 1},
    {u"Gistol2", u"Gistol2", u"Gistol2", 10, 2},
    {u"Dovra", u"Dovra", u"Dovra", 4, 1},
    {u"Orv", u"Orv", u"Orv", 14, 1},
    {u"DovraA", u"DovraA", u"DovraA", 6, 1},
    {u"DovraC", u"DovraC", u"DovraC", 8, 0},
    {u"FILE", u"FICHIER", u"FILE", 98, 1},
    {u"Orv2", u"Orvcnéb", u"Orvnecb", 16, 1},
}};

// A type outside the table gets the undefined row, so callers can read its fields without a test.
const TRuleTypeRow& RowOf(TOrvRuleType Type)
{
    const int index = static_cast<int>(Type);
    return kRuleTypes.at(index >= 0 && index < RuleTypeCount ? static_cast<std::size_t>(index) : 0);
}

// Station identifiers of the reference cities of Quebec.
constexpr std::array<QStringView, 16> kStations{
    u"x",      u"94795w", u"BCO",    u"04772w", u"MIR", u"14639w", u"04770w", u"04708w",
    u"04752w", u"15619w", u"77912w", u"04785w", u"STH", u"STJ",    u"04730w", u"04790w"};

// By TOrvProjectBuildingType, so a new mode needs its text here at the same position.
constexpr std::array<QStringView, 5> kModeTexts{u"x", u"BEref", u"BEpro", u"NCref", u"NCpro"};

TOrvEngineMakers<TOrvBuildingFactory>& BuildingFactories()
{
    // Made on the first call, so an engine can install its maker before this file's own statics
    // exist.
    static TOrvEngineMakers<TOrvBuildingFactory> factories;
    return factories;
}

// A setting of 0 or 1 decides; any other value leaves the rule's own wish.
bool Wish(int Setting, bool Own)
{
    return Setting == 0 ? false : Setting == 1 ? true : Own;
}

// The energy number is used directly as the second index of the add-on savings, so this test
// guards each access to them.
bool IsEnergy(int Energy)
{
    return Energy >= 1 && Energy <= 4;
}

}  // namespace

void SetBuildingFactory(TOrvCalculationType Type, TOrvBuildingFactory Factory)
{
    BuildingFactories().Set(Type, Factory);
}

TOrvBuildingFactory BuildingFactory(TOrvCalculationType Type)
{
    return BuildingFactories().Get(Type);
}

// Rounds to two decimals by scaling: 0.125 becomes 12.5, then 12 and 0.12, while 0.375 becomes
// 37.5, then 38 and 0.38.
double RoundAid(double Value)
{
    // The default rounding mode of the floating point unit sends halves to
    // the even neighbour.
    return std::nearbyint(Value * 100) / 100;
}

// Creation --------------------------------------------------------------------

TOrvCustomRule::TOrvCustomRule(TOrvCustomCalculation& Calculation, TOrvRuleType TypeOf, int RefNo, int NbMaxB)
    : TOrvObjectOfList(nullptr, QString(), TypeTag(TypeOf)), FProject(Calculation.Project()),
      FBuildings(this), FTypeOf(TypeOf), FnbMaxBuildings(NbMaxB), FCalculation(Calculation)
{
    // NewBuilding derives the buildings' numbers from this one, so it has to be set before they
    // are made.
    SetRefNo(RefNo);
    // The reference comes first because Assign takes the list's first building as the reference
    // and the second as the proposed one.
    NewBuilding(TOrvBuildingType::buReference);
    NewBuilding(TOrvBuildingType::buProposed);
    // Without a maker for the engine the list is empty and both links become null, which the run
    // methods test for.
    Assign();
    FEnergyRates = std::make_unique<TOrvEnergyRates>(this);
    ResetFinancialAid();
}

TOrvCustomRule::TOrvCustomRule(TOrvCustomCalculation& Calculation, TOrvRuleType TypeOf)
    : TOrvCustomRule(Calculation, TypeOf, TypeRefNo(TypeOf), TypeNbMaxBuildings(TypeOf))
{
}

// For rtFile the table gives reference number 98 and one building per type.
TOrvCustomRule::TOrvCustomRule(TOrvCustomCalculation& Calculation)
    : TOrvCustomRule(Calculation, TOrvRuleType::rtFile)
{
}

TOrvCustomRule::~TOrvCustomRule() = default;

QString TOrvCustomRule::TypeTag(TOrvRuleType Type)
{
    return RowOf(Type).Tag.toString();
}

// The caption follows the language in force at each call, whereas the tag is the same in both
// languages and can serve as a key.
QString TOrvCustomRule::TypeName(TOrvRuleType Type)
{
    const TRuleTypeRow& row = RowOf(Type);
    return (gCaptionLanguage == TOrvLanguage::lgEnglish ? row.English : row.French).toString();
}

int TOrvCustomRule::TypeRefNo(TOrvRuleType Type)
{
    return RowOf(Type).RefNo;
}

int TOrvCustomRule::TypeNbMaxBuildings(TOrvRuleType Type)
{
    return RowOf(Type).NbMaxBuildings;
}

// Returns null when the engine has no maker or the maker yields nothing. The list owns the
// building; the returned pointer is only borrowed.
TOrvCustomBuilding* TOrvCustomRule::NewBuilding(TOrvBuildingType Type)
{
    const TOrvBuildingFactory factory = BuildingFactory(FCalculation.TypeOf());
    if (factory == nullptr)
        return nullptr;
    std::unique_ptr<TOrvCustomBuilding> made = factory(FProject, this, &FCalculation);
    if (made == nullptr)
        return nullptr;
    // Taken before the move into the list, after which the unique_ptr is empty.
    TOrvCustomBuilding* building = made.get();
    building->SetTypeOf(Type);
    // Counted before the building is added, so the first of its type gets 0.
    const int idex = FBuildings.CountOf(Type);
    building->SetIdex(idex);
    // The type separates reference from proposed, and idex separates buildings of one type: under
    // Gistol2, numbered from 10 with a step of 2, the second building of a type lies 2 above the
    // first.
    building->SetRefNo(idex * FnbMaxBuildings + GetRefNo() + static_cast<int>(Type) - 1);
    FBuildings.Add(std::move(made));
    return building;
}

// Links both ways. Either may be null, and the one present then has no other building.
void TOrvCustomRule::Assign(TOrvCustomBuilding* Reference, TOrvCustomBuilding* Proposed)
{
    FBreference = Reference;
    FBproposed = Proposed;
    if (Reference)
        Reference->SetOtherBuilding(Proposed);
    if (Proposed)
        Proposed->SetOtherBuilding(Reference);
}

void TOrvCustomRule::Assign()
{
    Assign(FBuildings.Count() > 0 ? FBuildings.GetItem(0) : nullptr,
           FBuildings.Count() > 1 ? FBuildings.GetItem(1) : nullptr);
}

// The project, the calculation and LookupRuleType each know one rule at a time. Lookups such as
// GetMustHave100pcEfficiency read that shared type, so a rule must be bound again after another
// one has been.
void TOrvCustomRule::BindRun()
{
    FProject->SetRule(this);
    FCalculation.SetRule(this);
    LookupRuleType = FTypeOf;
}

// Stores the rule's own wishes, which the getters below consult only when the matching setting
// leaves the choice open.
void TOrvCustomRule::SetRunWishes(bool Economics, bool HrSimAnalysis, bool EstDemand, bool HrReports,
                                  bool IdSurface)
{
    FDoEconomics = Economics;
    FDoHrSimAnalysis = HrSimAnalysis;
    FDoEstDemand = EstDemand;
    FDoHrReports = HrReports;
    FDoIdSurface = IdSurface;
}

// State of the run --------------------------------------------------------------

TOrvProjectBuildingType TOrvCustomRule::GetMode() const
{
    // The mode belongs to the building being run, so it is undefined until there is one. A project
    // type other than new construction counts as an existing building.
    if (FBuilding == nullptr || FProject == nullptr)
        return TOrvProjectBuildingType::pUndefined;
    const bool proposed = FBuilding->TypeOf() == TOrvBuildingType::buProposed;
    if (FProject->TypeOf() == TOrvProjectType::ptNewConstruction)
        return proposed ? TOrvProjectBuildingType::pNCpro : TOrvProjectBuildingType::pNCref;
    return proposed ? TOrvProjectBuildingType::pBEpro : TOrvProjectBuildingType::pBEref;
}

bool TOrvCustomRule::GetDoEconomics() const
{
    return Wish(FCalculation.GetEconomicsMode(), FDoEconomics);
}

bool TOrvCustomRule::GetDoHrReports() const
{
    return Wish(FCalculation.GetHrReportsMode(), FDoHrReports);
}

// With the wish set, a project setting of 0 still gives false, while 2 lets the wish through and
// gives true.
bool TOrvCustomRule::GetDoEstDemand() const
{
    return Wish(FProject->EstDemandMode(), FDoEstDemand);
}

bool TOrvCustomRule::GetDoHrSimAnalysis() const
{
    return Wish(FProject->HrSimAnalysisMode(), FDoHrSimAnalysis);
}

QString TOrvCustomRule::GetRunInfo() const
{
    // A run mode other than 1 is reported as a load run.
    if (FBuilding == nullptr)
        return QString();
    const int runMode = FCalculation.RunMode();
    QString info = Tag0() + QStringLiteral(" | ") + FBuilding->Name() + QStringLiteral(" | ") +
                   (runMode == 1 ? QStringLiteral("SYSTEM-PLANT") : QStringLiteral("LOAD"));
    const TOrvProjectBuildingType mode = GetMode();
    const bool newConstruction =
        mode == TOrvProjectBuildingType::pNCref || mode == TOrvProjectBuildingType::pNCpro;
    // The economics mark needs a setting of exactly 1; the rule's own wish alone does not show. It
    // also excludes auto-sizing, so the two marks do not appear together.
    if (runMode == 1 && newConstruction && FCalculation.GetEconomicsMode() == 1 && !FBuilding->IsAutoSize())
        info += QStringLiteral("-ECONOMICS");
    if (FBuilding->IsAutoSize())
        info += QStringLiteral(" | AutoSize") + QString::number(FBuilding->AutoSizeMode());
    return info;
}

QString TOrvCustomRule::GetRunAbrvInfo() const
{
    if (FBuilding == nullptr)
        return QString();
    const int runMode = std::max(FCalculation.RunMode(), 0);
    // The compact form of GetRunInfo, joined by dots and ending for instance in ".SYST-ECO" or
    // ".LOAD.AS1". Its conditions match those above, and the two should change together.
    QString info = Tag0() + u'.' + FBuilding->Abrev() + u'.' +
                   (runMode == 1 ? QStringLiteral("SYST") : QStringLiteral("LOAD"));
    const TOrvProjectBuildingType mode = GetMode();
    const bool newConstruction =
        mode == TOrvProjectBuildingType::pNCref || mode == TOrvProjectBuildingType::pNCpro;
    if (runMode == 1 && newConstruction && FCalculation.GetEconomicsMode() == 1 && !FBuilding->IsAutoSize())
        info += QStringLiteral("-ECO");
    if (FBuilding->IsAutoSize())
        info += QStringLiteral(".AS") + QString::number(FBuilding->AutoSizeMode());
    return info;
}

QString TOrvCustomRule::GetName() const
{
    return TypeName(FTypeOf);
}

// Weather ------------------------------------------------------------------------

TOrvReferenceCity TOrvCustomRule::GetWeatherCity() const
{
    // An existing building uses the city entered for the project, while a new construction uses
    // the city that stands for its region.
    if (FProject->TypeOf() != TOrvProjectType::ptNewConstruction)
        return FProject->ReferenceCity();
    switch (FProject->Region()) {
    case TOrvRegions::regionA:
        return TOrvReferenceCity::rcMontreal;
    case TOrvRegions::regionB:
        return TOrvReferenceCity::rcQuebec;
    case TOrvRegions::regionC:
        return TOrvReferenceCity::rcSchefferville;
    default:
        // The regions of the other provinces have no city of their own.
        return TOrvReferenceCity::rcUndefined;
    }
}

QString TOrvCustomRule::GetWeatherFileID() const
{
    // Custom weather wins over location, and Quebec's stations over the variable file.
    if (FCalculation.CustomWeatherFile())
        return QStringLiteral("Custom");
    if (FProject->Province() == TOrvProvinces::pvQuebec) {
        const int city = static_cast<int>(GetWeatherCity());
        // Montreal, city 6, gives "04770w". An undefined city, as for a Quebec region other than
        // A, B or C in a new construction, gives "x".
        return kStations
            .at(city >= 0 && city < static_cast<int>(kStations.size()) ? static_cast<std::size_t>(city) : 0)
            .toString();
    }
    const TOrvvarFile* mnecb = VarMnecb();
    // Outside Quebec the station comes from the variable named by the province and region tag.
    // Without the variable file it is empty and the identifier is just "w".
    const QString station =
        mnecb ? mnecb->GetVarS(FProject->GetTagR() + QStringLiteral("WEAF"), 0) : QString();
    return station + u'w';
}

QString TOrvCustomRule::GetWeatherFile() const
{
    // These extensions repeat those in CalculationTypes and must agree with them.
    const QString extension =
        FCalculation.TypeOf() == TOrvCalculationType::ctEPlus ? QStringLiteral("epw") : QStringLiteral("bin");
    // Station "04770w" makes "w04770w.bin", or "w04770w.epw" for Energy Plus.
    const QString name = u'w' + GetWeatherFileID() + u'.' + extension;
    // The custom weather is written "WCUSTOM.BIN" or "WCUSTOM.EPW".
    const QString found = FindFileCaseInsensitive(FCalculation.PathMET(), name);
    // When no file matches, the expected path is returned all the same, so the failed copy can
    // name it in its warning.
    return found.isEmpty() ? FCalculation.PathMET() + name : found;
}

void TOrvCustomRule::CopyWeatherFile() const
{
    // The copy is named weather.bin even when the source is an epw file.
    const QString target =
        FCalculation.PathResults() + FCalculation.GetFileName() + QStringLiteral("weather.bin");
    // QFile::copy does not overwrite, so the copy left by an earlier run has to go first.
    QFile::remove(target);
    if (!QFile::copy(GetWeatherFile(), target)) {
        qCWarning(lcOrvSimulation) << "weather file" << GetWeatherFile() << "not copied to" << target;
        return;
    }
    // The copy of a read-only original must still be replaceable by the
    // next run.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
}

// Runs ---------------------------------------------------------------------------

int TOrvCustomRule::GetNbOfRuns() const
{
    // One run is counted from the start. With both buildings enabled a new construction makes 1 +
    // 3 + 4 = 8 and another project 1 + 3 + 3 = 7.
    int runs = 1;
    if (FBproposed && FBproposed->GetEnabled())
        runs += 3;
    if (FBreference && FBreference->GetEnabled())
        runs += FProject->TypeOf() == TOrvProjectType::ptNewConstruction ? 4 : 3;
    return runs;
}

void TOrvCustomRule::PrepareBuildings()
{
    // Set before the rates and buildings load, so that lookups made while loading see this rule's
    // type.
    LookupRuleType = FTypeOf;
    if (FProject->InitLoadNuv() > 0)
        FEnergyRates->LoadVar();
    for (TOrvCustomBuilding* building : {FBreference, FBproposed})
        if (building && building->GetEnabled())
            building->InitVar();
}

bool TOrvCustomRule::GetIsValid()
{
    // The loop goes on after a failure, so each enabled building is checked. With no enabled
    // building the rule counts as valid.
    bool valid = true;
    for (TOrvCustomBuilding* building : FBuildings)
        if (building->GetEnabled() && !building->GetIsValid())
            valid = false;
    return valid;
}

void TOrvCustomRule::DeleteResultFiles()
{
    // Disabled buildings are included, so results from when they were enabled go too.
    for (TOrvCustomBuilding* building : FBuildings)
        building->DeleteResultFiles();
}

void TOrvCustomRule::Run(TOrvCustomBuilding* Building)
{
    if (Building)
        Building->Execute();
}

void TOrvCustomRule::Execute()
{
    BindRun();
    const bool newConstruction = FProject->TypeOf() == TOrvProjectType::ptNewConstruction;
    // The order follows the sizing rules: in new construction the proposed run hands its sizing
    // ratios to the reference, while in an existing building the proposed systems copy the
    // reference's sizes.
    TOrvCustomBuilding* first = newConstruction ? FBproposed : FBreference;
    TOrvCustomBuilding* second = newConstruction ? FBreference : FBproposed;
    if (first && first->GetEnabled()) {
        Run(first);
        // RunGO is asked after the first building has run, so a calculation stopped during that
        // run does not start the second.
        if (second && second->GetEnabled() && FCalculation.RunGO())
            Run(second);
    } else {
        Run(second);
    }
}

// Add-on savings -------------------------------------------------------------------

double TOrvCustomRule::GetAddOnKwhSavings(int Project, int Energy) const
{
    // Outside the array a read gives 0, and the setter drops the value without a message.
    if (Project < 0 || Project >= AddOnProjects || !IsEnergy(Energy))
        return 0;
    return FAddOnKwhSavings[static_cast<std::size_t>(Project)][static_cast<std::size_t>(Energy)];
}

void TOrvCustomRule::SetAddOnKwhSavings(int Project, int Energy, double Value)
{
    if (Project < 0 || Project >= AddOnProjects || !IsEnergy(Energy))
        return;
    FAddOnKwhSavings[static_cast<std::size_t>(Project)][static_cast<std::size_t>(Energy)] = Value;
}

void TOrvCustomRule::ResetAddOn()
{
    FAddOnKwhSavings = {};
}

QString TOrvCustomRule::AddOnProjectName(int Project)
{
    // French and English alternate, so project 2 has "Chauffage" and "Heating" at positions 4 and
    // 5.
    static constexpr std::array<QStringView, 10> names{
        u"Contrôle", u"Controls",        u"Ventilation", u"Ventilation", u"Chauffage",
        u"Heating",  u"Refroidissement", u"Cooling",     u"Autres",      u"Others"};
    return CaptionOf(names, Project);
}

// Aid matrix and version -------------------------------------------------------------

void TOrvCustomRule::ResetFinancialAid()
{
    FFinancial = {};
    FFinDetails = {};
}

void TOrvCustomRule::ComputeFinancialAid()
{
    // The common rule grants no aid of its own, so every amount and detail is 0 afterwards.
    ResetFinancialAid();
}

int TOrvCustomRule::GetFinancialAidVersion()
{
    // Zero means not chosen yet. The project's version is then taken, capped at the rule's
    // maximum, and kept, so a later change in the project has no effect here: version index 8 with
    // a maximum of 6 gives 6.
    if (FFinancialAidVersion == 0)
        FFinancialAidVersion = std::min(FProject->GetVersionIndex(), FFinancialAidVersionMax);
    return FFinancialAidVersion;
}

void TOrvCustomRule::SetFinancialAidVersion(double Number)
{
    // Stores the position, not the number: 4.1 gives 6. An unknown number gives 0, which makes the
    // getter choose from the project again.
    FFinancialAidVersion = FindVersionIndexByNuvVersion(Number);
}

void TOrvCustomRule::SetFinancialAidVersion(const QString& Number)
{
    // A text that is no number counts as 5.0, the last version in the table.
    SetFinancialAidVersion(StrToFloatDef(Number, 5.0));
}

double TOrvCustomRule::GetFinancialValue(int Project, int Level) const
{
    if (!IsCell(Project, Level))
        return 0;
    // The matrix holds amounts before the factor, which is applied at each read. The cast is
    // needed because GetFinancialFactor is not const.
    return const_cast<TOrvCustomRule*>(this)->GetFinancialFactor() * FFinancial[Index(Project, Level)];
}

double TOrvCustomRule::GetFinancialDetail(int Project, int Level, int Item) const
{
    if (!IsCell(Project, Level) || Item < 0 || Item >= AidDetails)
        return 0;
    // The details lie in one flat array, a block of AidDetails per cell: with blocks of 5, item 3
    // of cell 2 is at 13. They are returned without the financial factor.
    return FFinDetails[Index(Project, Level) * AidDetails + static_cast<std::size_t>(Item)];
}

// The rule's tag begins the name, so rules can share one project file and still have their own
// values. Without the file the numeric forms give -1.
int TOrvCustomRule::VarI(const QString& Suffix, int Index, int TypeProject) const
{
    const TOrvvarFile* vars = VarProject();
    return vars ? vars->GetVarI(Tag() + Suffix, Index, TypeProject) : -1;
}

double TOrvCustomRule::VarF(const QString& Suffix, int Index, int TypeProject) const
{
    const TOrvvarFile* vars = VarProject();
    return vars ? vars->GetVarF(Tag() + Suffix, Index, TypeProject) : -1;
}

// An empty text, not -1, tells that the file is missing.
QString TOrvCustomRule::VarS(const QString& Suffix, int Index, int TypeProject) const
{
    const TOrvvarFile* vars = VarProject();
    return vars ? vars->GetVarS(Tag() + Suffix, Index, TypeProject) : QString();
}

// Listing --------------------------------------------------------------------------

void TOrvCustomRule::Vlist(TOrvvarList& List)
{
    // The values listed below depend on the bound rule, and the binding remains after the listing.
    BindRun();
    TOrvObject::Vlist(List, GetName());
    const TOrvNumFmt real{.Decimals = 4};
    List.addFmt(QStringLiteral("RefNo"), GetRefNo());
    List.addFmt(QStringLiteral("Tag2"), GetTag2());
    List.addFmt(QStringLiteral("FinancialFactor"), GetFinancialFactor(), real);
    List.addFmt(QStringLiteral("FinancialAidMin"), GetFinancialAidMin(), real);
    List.addFmt(QStringLiteral("IsValid"), GetIsValid(), false);
    // The heating source is first turned into its energy type, which is the index of the fuel
    // names.
    List.addFmt(QStringLiteral("BoilersMainSource"),
                Doe2FuelNames.at(static_cast<std::size_t>(HeatingSourceToEnergyType(GetBoilersMainSource())))
                    .toString());
    List.addFmt(QStringLiteral("TotalDOE2Runs"), GetNbOfRuns());
    List.addFmt(QStringLiteral("NbMaxBuildings"), FnbMaxBuildings);
    List.addFmt(QStringLiteral("DoEconomics"), GetDoEconomics(), false);
    List.addFmt(QStringLiteral("DoHrReports"), GetDoHrReports(), false);
    List.addFmt(QStringLiteral("TypeOf"), Tag0());
    List.addFmt(QStringLiteral("Name"), GetName());
    List.addFmt(QStringLiteral("ElectricalSavings"), GetElectricalSavings(), real);
    List.addFmt(QStringLiteral("TotalKwhSavings"), GetTotalKwhSavings(), real);
    List.addFmt(QStringLiteral("TotalSavingsRatio"), GetTotalSavingsRatio(), real);
    List.addFmt(QStringLiteral("TotalFinancialAid"), GetTotalFinancialAid(), real);
    List.addFmt(QStringLiteral("TotalFinancialAid2"), GetTotalFinancialAid2(), real);
    List.addFmt(QStringLiteral("FullFinancialAid"), GetFullFinancialAid(), real);
    List.addFmt(QStringLiteral("EligibleSavings"), GetEligibleSavings(), real);
    List.addFmt(QStringLiteral("EligibleSavingsIsElectric"), GetEligibleSavingsIsElectric(), false);
    List.addFmt(QStringLiteral("EligibleSavingsRatio"), GetEligibleSavingsRatio(), real);
    List.addFmt(QStringLiteral("TotalAddOnKwhSavings"), GetTotalAddOnKwhSavings(), real);
    List.addFmt(QStringLiteral("TotalReferenceConsumption"), GetTotalReferenceConsumption(), real);
    List.addFmt(QStringLiteral("IsEligible"), GetIsEligible(), false);
    List.addFmt(QStringLiteral("MazoutSavingsOk"), GetMazoutSavingsOk(), false);
    List.addFmt(QStringLiteral("Abrev"), GetAbrev());
    List.addFmt(QStringLiteral("FinancialLevels"), GetFinancialLevels());
    List.addFmt(QStringLiteral("StudyFinancialAid"), GetStudyFinancialAid(), real);
    List.addFmt(QStringLiteral("AllowedCostsFinancialAid"), GetAllowedCostsFinancialAid(), real);
    List.addFmt(QStringLiteral("FinancialAidMax"), GetFinancialAidMax(), real);
    List.addFmt(QStringLiteral("FinancialAidRatio"), GetFinancialAidRatio(), real);
    List.addFmt(QStringLiteral("FinancialAidVersion"), GetFinancialAidVersion());
    List.addFmt(QStringLiteral("FinancialAidVersionMax"), FFinancialAidVersionMax);
    List.addFmt(QStringLiteral("NumberOfFinancialProjects"), GetNumberOfFinancialProjects());
    List.addFmt(QStringLiteral("MaxNbOfFinancialProjects"), GetMaxNbOfFinancialProjects());
    List.addFmt(QStringLiteral("StudyMaximumAid"), GetStudyMaximumAid(), real);
    List.addFmt(QStringLiteral("IsOverMaxFinancialAid"), GetIsOverMaxFinancialAid(), false);
    List.addFmt(QStringLiteral("DoEstDemand"), GetDoEstDemand(), false);
    List.addFmt(QStringLiteral("DoHrSimAnalysis"), GetDoHrSimAnalysis(), false);
    // The checked access throws if a mode has no text. Without a current building the mode is the
    // undefined one and the run information is empty.
    List.addFmt(QStringLiteral("Mode"), kModeTexts.at(static_cast<std::size_t>(GetMode())).toString());
    List.addFmt(QStringLiteral("RunInfo"), GetRunInfo());
    List.addFmt(QStringLiteral("WeatherCity"), ReferenceCityName(GetWeatherCity()));
    List.addFmt(QStringLiteral("WeatherFileID"), GetWeatherFileID());
    List.addFmt(QStringLiteral("WeatherFile"), GetWeatherFile());
    List.addFmt(QStringLiteral("IsDovra"), GetIsDovra(), false);
    List.addFmt(QStringLiteral("IsOrv"), GetIsOrv(), false);
    List.addFmt(QStringLiteral("GoAutoSizeALL"), FGoAutoSizeALL, false);
    List.SetGoSort(false);
    for (TOrvCustomBuilding* building : FBuildings)
        building->Vlist(List);
    // The buildings are listed before the level is left, so they stay nested under their rule.
    List.DecLevel();
}
