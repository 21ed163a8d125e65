/*
 * Assembles a complete engine project from the document: it creates the project, sets its folders,
 * loads the libraries, fills in the project-wide data and then has BuildBuildingModel fill the
 * buildings of the requested rules. Two pieces of global state carry errors during this, the
 * builder state's current building and the converters' error hook, which adds to that building.
 * Both must be set before the first code is converted, and a scope guard clears them on the way
 * out. Project-wide data come from description 0, while the buildings read description 0 or 1
 * according to the rule.
 */
#include "simulation/engines/builder/engine_project_builder.h"

#include "document/building/study_record.h"
#include "document/building/vocation.h"
#include "document/core/build_error_hook.h"
#include "document/core/site_code_converters.h"
#include "document/programme/project_record.h"
#include "document/programme/simulated_building_record.h"
#include "framework/base/orv_types.h"
#include "simulation/engines/builder/building_model_builder.h"
#include "simulation/engines/builder/custom_weather.h"
#include "simulation/engines/builder/model_builder_state.h"
#include "simulation/engines/engine_libraries.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/gistol_rules.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"

#include <QScopeGuard>

namespace
{

// The rules whose proposed building receives the errors met before the
// first building, in the order they are looked for.
constexpr TOrvRuleType FirstBuildingRules[] = {TOrvRuleType::rtDovraAS, TOrvRuleType::rtOrvnc,
                                               TOrvRuleType::rtOrvnecb, TOrvRuleType::rtDovra,
                                               TOrvRuleType::rtGistol2, TOrvRuleType::rtGistol};

// Skips a rule that is missing from the set, not found in the calculation or without a proposed
// building. A null result means that no listed rule offers one, which the caller turns into an
// exception.
TOrvCustomBuilding* FirstProposedBuilding(const TOrvRules& Rules, TOrvRuleTypes RuleSet)
{
    for (TOrvRuleType type : FirstBuildingRules)
        if (RuleSet.Contains(type))
            if (TOrvCustomRule* rule = Rules.FindRule(type); rule != nullptr && rule->Bproposed() != nullptr)
                return rule->Bproposed();
    return nullptr;
}

// One building to build: the description it is read from (0 reference,
// 1 proposed) and the rule's building.
struct TBuildingCall
{
    int Description;
    TOrvCustomBuilding* Building;
};

// Lists a rule's buildings in the order they are built, the reference before the proposed where
// both are listed. A rule type not handled here gives an empty list, so nothing is built for it.
std::vector<TBuildingCall> BuildingCalls(TOrvCustomRule& Rule)
{
    switch (Rule.RuleType()) {
    case TOrvRuleType::rtDovraAS:
    case TOrvRuleType::rtDovra:
        return {{0, Rule.Bproposed()}};
    // The utility's rules build both buildings from the reference
    // description; the rule applies the reference requirements later.
    case TOrvRuleType::rtOrvnc:
    case TOrvRuleType::rtOrvnecb:
        return {{0, Rule.Breference()}, {0, Rule.Bproposed()}};
    case TOrvRuleType::rtGistol:
        return {{0, Rule.Breference()}, {1, Rule.Bproposed()}};
    case TOrvRuleType::rtGistol2: {
        // Should the cast fail, the third entry has a null building, which the build loop skips.
        // Both proposed buildings are read from description 1.
        auto* gistol2 = dynamic_cast<TOrvGistol2Rule*>(&Rule);
        return {{0, Rule.Breference()}, {1, Rule.Bproposed()}, {1, gistol2 ? gistol2->Bproposed2() : nullptr}};
    }
    default:
        return {};
    }
}

// Differs from FirstBuildingRules, where rtGistol2 comes before rtGistol: that list picks the
// receiver of early errors, this one sets the building order.
constexpr TOrvRuleType BuildOrder[] = {TOrvRuleType::rtDovraAS, TOrvRuleType::rtOrvnc, TOrvRuleType::rtOrvnecb,
                                       TOrvRuleType::rtDovra,   TOrvRuleType::rtGistol, TOrvRuleType::rtGistol2};

// Tries the sources in turn: the programme record's city, then the study's station code. The
// record's field serves twice, as a city number here and as the archive path in
// PrepareCustomWeather, which is reached when neither source gives a city.
void SetWeather(TOrvProject& Project, TXMLVocationContainer& Root, TXMLEtudeContainer& Study,
                const TOrvBuildEnvironment& Environment)
{
    const int city = SimulatedBuildingRecord(Root).Get_CustomWeatherData()->Get_ValueInteger();
    if (city > 0) {
        Project.SetReferenceCity(ReferenceCityCodeTable(city));
        return;
    }
    const int station = Study.Get_WeatherData()->Get_ValueInteger();
    if (station == -1) {
        Project.SetReferenceCity(TOrvReferenceCity::rcMontreal);
    } else if (station >= -16 && station <= -3) {
        // Negated, the station is a city code: -5 asks for code 5, and the codes accepted run from
        // 3 to 16. Other values, such as 0 or -2, go on to the custom weather.
        Project.SetReferenceCity(ReferenceCityCodeTable(-station));
    } else {
        Project.SetReferenceCity(TOrvReferenceCity::rcMontreal);
        PrepareCustomWeather(Project, Root, Environment);
    }
}

}  // namespace

void SetCurrentProjectType(bool NewConstruction)
{
    // A global that outlives the build: the guard in BuildEngineProject does not restore it.
    gProjectType = NewConstruction ? TOrvProjectType::ptNewConstruction : TOrvProjectType::ptExistingBuilding;
}

std::unique_ptr<TOrvProject> BuildEngineProject(TXMLVocationContainer& Root, TOrvBuildingErrorEvent OnBuildingError,
                                                TOrvRuleTypes RuleSet, const TOrvBuildEnvironment& Environment)
{
    TOrvModelBuilderState& state = ModelBuilderState();
    state.CurrentRuleSet = RuleSet;
    const int type = static_cast<int>(Environment.CalculationType);
    // The number is used as a shift count below, so it is checked first: type 2 gives the mask 1u
    // << 2, which is 4.
    if (type < 0 || type > 3)
        throw EOrvException(QStringLiteral("Erreur de vérification des limites"));
    // The builder's building and the converters' hook never outlive the
    // build, whatever way it ends.
    const auto resetState = qScopeGuard([&state] {
        state.CurrentBuilding = nullptr;
        SetBuildErrorHook(nullptr);
    });

    auto project = std::make_unique<TOrvProject>(TOrvProjectType::ptNewConstruction,
                                                 TOrvCalculationTypes(1u << type), RuleSet.Bits());
    project->SetOnBuildingError(std::move(OnBuildingError));
    project->SetEraseBeforeFiles(false);
    TOrvCustomCalculation* calculation = project->Calculations().Find(Environment.CalculationType);
    // Receives the errors met in the project-wide data, until BuildBuildingModel makes its own
    // building the current one.
    state.CurrentBuilding = calculation ? FirstProposedBuilding(TOrvRules(*calculation), RuleSet) : nullptr;
    if (state.CurrentBuilding == nullptr)
        throw EOrvException(QStringLiteral("Règle de calcul non prévue"));
    // Looks the building up at each call, so the one hook follows the build from building to
    // building.
    SetBuildErrorHook([](int Code) {
        if (TOrvCustomBuilding* building = ModelBuilderState().CurrentBuilding)
            building->Errors().AddError(Code, {}, {});
    });

    // The program and data folders set every engine's folders to their
    // defaults: they come first, so that the settings' engine folders stay.
    project->SetPathLIB(Environment.ProgramFolder);
    project->SetPathEXE(Environment.ProgramFolder);
    project->SetPathDATA(Environment.ProgramFolder);
    const std::pair<TOrvCalculationType, QString> engines[] = {
        {TOrvCalculationType::ctDOE2, Environment.DOEPath},
        {TOrvCalculationType::ctEPlus, Environment.EPLUSPath},
        {TOrvCalculationType::ctDOE22, Environment.DOE22Path}};
    for (const auto& [engine, folder] : engines)
        project->SetPathCAL(engine, folder);
    for (const auto& [engine, folder] : engines)
        project->SetPathRES(engine, folder);

    if (Environment.ReadRessource)
        LoadEngineLibraries(Environment.ReadRessource);
    else
        LoadEngineLibraries();
    SetCurrentProjectType(true);
    project->InitVar();

    TXMLVocation* reference = Root.VocationItem().GetItem(0);
    if (reference == nullptr)
        throw EOrvException(QStringLiteral("Description de bâtiment introuvable"));
    TXMLEtudeContainer* study = reference->Get_Etude();
    project->SetBuildingVocation(VocationCodeToBuildingVocation(reference->Get_Index()));
    SetWeather(*project, Root, *study, Environment);
    project->SetElectricUtility(
        static_cast<quint8>(UtilityCodeToElectricUtility(study->Get_DistributionNetwork()->Get_ValueInteger())));
    project->SetAzimuth(study->Get_BldgAzimuth()->Get_ValueDouble());

    const TOrvRules rules(*calculation);
    for (TOrvRuleType ruleType : BuildOrder) {
        TOrvCustomRule* rule = RuleSet.Contains(ruleType) ? rules.FindRule(ruleType) : nullptr;
        if (rule == nullptr)
            continue;
        for (const TBuildingCall& call : BuildingCalls(*rule)) {
            TXMLVocation* description = Root.VocationItem().GetItem(call.Description);
            // A missing description or building skips that call alone: rtGistol in a document
            // without description 1 still builds its reference building.
            if (description != nullptr && call.Building != nullptr)
                BuildBuildingModel(*project, *description, *call.Building, ruleType, Environment);
        }
    }
    return project;
}

std::unique_ptr<TOrvProject> BuildEngineProject(TXMLVocationContainer& Root, TOrvBuildingErrorEvent OnBuildingError,
                                                TOrvRuleTypes RuleSet)
{
    return BuildEngineProject(Root, std::move(OnBuildingError), RuleSet, TOrvBuildEnvironment::OfProgram());
}
