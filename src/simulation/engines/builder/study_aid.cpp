/*
 * Works out a study's financial aid by loading the document's study records into a project,
 * running the Gistol2 rule on it and writing the results back to the same document. The overload
 * without arguments passes the open project to the one with a context, which builds a temporary
 * TOrvProject, fills it through LoadStudyConsumptions and calls ComputeFinancialAid before reading
 * any result. Vocation 0 is the reference and receives the amounts; vocation 1 is the proposed
 * building. Energies are numbered from 1 in the order electricity, natural gas, propane, oil.
 */
#include "simulation/engines/builder/study_aid.h"

#include "document/building/study_record.h"
#include "document/building/vocation.h"
#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/core/site_code_converters.h"
#include "document/programme/measure_categories.h"
#include "document/programme/measure_instances.h"
#include "document/programme/project_record.h"
#include "document/programme/utility_record.h"
#include "simulation/engines/builder/results_storage.h"
#include "simulation/project/rules/gistol_rules.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"

namespace
{

// The financial project a measure category starts from, and the one of
// the last custom measure whose type named one.
constexpr int LastFinancialProject = 4;
// Subtracting FirstProjectType from a custom measure's type gives its financial project: 4301 is
// project 0, 4303 is project 2 and 4305 is project 4, the same as LastFinancialProject.
constexpr int FirstProjectType = 4301;
constexpr int LastProjectType = 4305;

// The cast result is dereferenced, so the study must already belong to a document whose root
// element is a vocation container.
TXMLVocationContainer& RootOf(TXMLEtudeContainer& Study)
{
    return *TXMLNode::As<TXMLVocationContainer>(Study.OwnerDocument()->DocumentElement());
}

TXMLVeltaProject& VeltaRecord(TXMLVocationContainer& Root)
{
    return *TXMLNode::As<TXMLProject>(Root.Get_Project())->Get_Velta();
}

// The pairs are not consecutive: 3501 goes with 3504, and 3502 with 3503. A code outside the four
// gives bcUndefined rather than an error.
TOrvBuildingCategory CategoryOfCode(int Code)
{
    switch (Code) {
    case 3501:
    case 3504:
        return TOrvBuildingCategory::bcType1;
    case 3502:
    case 3503:
        return TOrvBuildingCategory::bcType2;
    default:
        return TOrvBuildingCategory::bcUndefined;
    }
}

double Number(TXMLElementVokelle* Element)
{
    return Element->Get_ValueDouble();
}

// Electricity, natural gas, propane, oil.
std::array<double, 4> Forecasts(TXMLElementVokelle* Electricity, TXMLElementVokelle* Gas,
                                TXMLElementVokelle* Propane, TXMLElementVokelle* Oil)
{
    return {Number(Electricity), Number(Gas), Number(Propane), Number(Oil)};
}

std::array<double, 4> StudyForecasts(TXMLEtudeContainer& Study)
{
    return Forecasts(Study.Get_EnergyForecastElectricity(), Study.Get_EnergyForecastNaturalGas(),
                     Study.Get_EnergyForecastPropane(), Study.Get_EnergyForecastMazout());
}

// Values counts from 0 and the building's energies from 1, so Values[0] is electricity (energy 1)
// and Values[3] is oil (energy 4).
void SetConsumptions(TOrvCustomBuilding& Building, const std::array<double, 4>& Values)
{
    for (int energy = 1; energy <= 4; ++energy)
        Building.SetKwhConsumption(energy, Values[static_cast<std::size_t>(energy - 1)]);
}

// The measure's savings in the order the study keeps them, added to the
// financial project's electricity, propane, natural gas and oil.
void AddMeasureSavings(TOrvCustomRule& Rule, int Project, TXMLMesure& Measure)
{
    // Propane stands second here but is energy 3, so each tag carries its number; going by
    // position would credit propane to natural gas.
    const std::pair<QStringView, int> savings[] = {
        {u"ElectricityR", 1}, {u"PropaneR", 3}, {u"NaturalGasR", 2}, {u"MazoutR", 4}};
    // Adds to what the rule already holds, so measures of one project sum up: 1000 kWh and then
    // 500 kWh leave 1500.
    for (const auto& [tag, energy] : savings)
        Rule.SetAddOnKwhSavings(Project, energy,
                                Rule.GetAddOnKwhSavings(Project, energy) + Measure.NumberOf(tag));
}

void LoadAddOnSavings(TOrvCustomRule& Rule, TXMLVocation& Reference)
{
    auto* categories = TXMLNode::As<TXMLMesureCategoryContainer>(Reference.Get_Mesures());
    const std::vector<TXMLMesureContainer*> containers = categories->Get_MesureCategoryData()->Items();
    // Declared outside the loops, so the project carries over between categories. A custom measure
    // of type 4302 sets it to 1; if the next measure handled is a custom one with a type outside
    // 4301 to 4305, it goes to project 1 too, even in another category.
    int project = LastFinancialProject;
    // Category 0 is never read. Within a category, measure 0 acts as a header: its IsTypeA sends
    // standard measures to project 0 or 4.
    for (std::size_t c = 1; c < containers.size(); ++c) {
        const std::vector<TXMLMesure*> measures = containers[c]->Get_Data()->Items();
        if (measures.empty())
            continue;
        TXMLMesure& first = *measures.front();
        // Such a category is represented by its first measure alone, and the continue keeps the
        // later ones from being added. Otherwise the first measure's own savings are left out and
        // the loop below starts at 1.
        if (first.PassesAutoGenerationTest()) {
            project = first.IsTypeA() ? 0 : LastFinancialProject;
            AddMeasureSavings(Rule, project, first);
            continue;
        }
        for (std::size_t m = 1; m < measures.size(); ++m) {
            TXMLMesure& measure = *measures[m];
            if (measure.IntegerOf(u"ID") == TXMLMesure::CustomMeasureID) {
                const int type = measure.IntegerOf(u"MesureType");
                if (type >= FirstProjectType && type <= LastProjectType)
                    project = type - FirstProjectType;
            } else {
                // A standard measure sets the project again from the category's first measure, not
                // from itself, which ends the effect of an earlier custom type.
                project = first.IsTypeA() ? 0 : LastFinancialProject;
            }
            AddMeasureSavings(Rule, project, measure);
        }
    }
}

}  // namespace

void LoadStudyConsumptions(TOrvProject& Project, TXMLEtudeContainer& A, TXMLEtudeContainer& B)
{
    TXMLVocationContainer& root = RootOf(A);
    TXMLVocation& reference = *root.VocationItem().GetItem(0);
    TOrvCustomCalculation* calculation = Project.Calculations().GetItem(0);
    // The cast gives null for another rule type and the pointer is used directly, so the project
    // must have been created with the Gistol2 rule.
    auto* rule = dynamic_cast<TOrvGistol2Rule*>(TOrvRules(*calculation).Gistol2());
    TXMLVeltaProject& velta = VeltaRecord(root);

    Project.SetBuildingVocation(VocationCodeToBuildingVocation(reference.Get_Index()));
    Project.SetTypeOfRate(
        static_cast<quint8>(TariffCodeToRateType(A.Get_ClientOrvAccountProjectTarif()->Get_ValueInteger())));
    Project.SetElectricUtility(
        static_cast<quint8>(UtilityCodeToElectricUtility(A.Get_DistributionNetwork()->Get_ValueInteger())));
    rule->SetPartialBuilding(A.Get_PartialEntry()->Get_ValueInteger() == 1);
    Project.SetBuildingCategory(CategoryOfCode(velta.Get_BuildingCategory()->Get_ValueInteger()));
    Project.SetStudyCost(Number(velta.Get_SurveyCost()));
    Project.SetAllowedCosts(Number(A.Get_EEMesureTotalCosts()));
    // Decides where the figures come from: when simulated, the area is taken from the zones and
    // the proposed consumptions from B; otherwise both come from A's own records and B is not
    // read.
    const bool simulated = reference.GetSimEngine() == TOrvSimEngine::seNuv;
    Project.SetBuildingArea(simulated ? reference.Get_Zones()->GetTotalZoneArea()
                                      : Number(A.Get_TotalArea()));

    // Must precede the branches, because the one without simulation reads the reference
    // consumptions back from the rule.
    SetConsumptions(*rule->Breference(), StudyForecasts(A));
    // LoadAddOnSavings only adds to the stored savings, so the reset has to come before it.
    TOrvRules(*calculation).ResetAddon();
    if (simulated) {
        SetConsumptions(*rule->Bproposed(), StudyForecasts(B));
        TXMLVeltaBuildingInfo& info = *velta.Get_ProposedBuildingBInfo();
        SetConsumptions(*rule->Bproposed2(),
                        Forecasts(info.Get_EnergyForecastElectricity(), info.Get_EnergyForecastNaturalGas(),
                                  info.Get_EnergyForecastPropane(), info.Get_EnergyForecastMazout()));
    } else {
        // With 100000 kWh of reference electricity and a generated saving of 20000, the proposed
        // building gets 80000, and the second proposed building repeats that 80000.
        const std::array<double, 4> savings{
            Number(A.Get_GeneratedNetElectricSaving()), Number(A.Get_GeneratedNetGazSaving()),
            Number(A.Get_GeneratedNetPropaneSaving()), Number(A.Get_GeneratedNetMazoutSaving())};
        std::array<double, 4> proposed{};
        for (int energy = 1; energy <= 4; ++energy)
            proposed[static_cast<std::size_t>(energy - 1)] =
                rule->Breference()->KwhConsumption(energy) - savings[static_cast<std::size_t>(energy - 1)];
        SetConsumptions(*rule->Bproposed(), proposed);
        std::array<double, 4> second{};
        for (int energy = 1; energy <= 4; ++energy)
            second[static_cast<std::size_t>(energy - 1)] = rule->Bproposed()->KwhConsumption(energy);
        SetConsumptions(*rule->Bproposed2(), second);
    }
    LoadAddOnSavings(*rule, reference);
}

void ComputeStudyFinancialAid(TXMLVocationContainer& Root, const TOrvStudyAidContext& Context)
{
    // Another engine leaves the records untouched, results of an earlier computation included.
    if (Context.Calculation != TOrvCalculationType::ctDOE2)
        return;
    TXMLEtudeContainer& A = *Root.VocationItem().GetItem(0)->Get_Etude();
    TXMLEtudeContainer& B = *Root.VocationItem().GetItem(1)->Get_Etude();
    const TOrvProjectType type = Context.Kind == TOrvProjectKind::pkExistingBuilding
                                     ? TOrvProjectType::ptExistingBuilding
                                     : TOrvProjectType::ptNewConstruction;
    // The engine's enum value serves as a bit position, giving a set with that single calculation,
    // fetched below as item 0. The project is local, so only the document keeps the results.
    TOrvProject project(type, TOrvCalculationTypes(1u << static_cast<int>(Context.Calculation)),
                        TOrvRuleTypes{TOrvRuleType::rtGistol2}.Bits());
    LoadStudyConsumptions(project, A, B);
    auto& rule = dynamic_cast<TOrvGistol2Rule&>(*TOrvRules(*project.Calculations().GetItem(0)).Gistol2());
    rule.ComputeFinancialAid();

    const bool eligible = rule.GetIsEligible();
    VeltaRecord(Root).Get_IsEligible()->Set_ValueBoolean(eligible);
    A.Get_NetEnergySavings()->Set_ValueDouble(rule.GetEligibleSavings());
    // The rule gives a ratio and this record keeps a percentage, so 0.25 is stored as 25. The aid
    // ratios below are stored unscaled.
    A.Get_NetEnergySavingsPct()->Set_ValueDouble(rule.GetEligibleSavingsRatio() * 100);
    A.Get_FinancialAidBaseOnSurveyCost()->Set_ValueDouble(rule.GetStudyFinancialAid());
    A.Get_FinancialAidMax()->Set_ValueDouble(rule.GetFinancialAidMax());
    A.Get_FinancialAidRatio()->Set_ValueDouble(rule.GetFinancialAidRatio());
    A.Get_StudyMaximumAid()->Set_ValueDouble(rule.GetStudyMaximumAid());
    A.Get_StudyMinAid()->Set_ValueDouble(rule.StudyMinAid());
    A.Get_StudyAidRatio()->Set_ValueDouble(rule.GetStudyAidRatio());
    A.Get_StudyBonusAid()->Set_ValueDouble(rule.GetStudyBonusAid());
    // The figures above are written either way. For an ineligible study AidekWh and AideFinanciere
    // are set to 0 and the tiers cleared, so they do not linger from an earlier run.
    if (eligible) {
        A.Get_AidekWh()->Set_ValueDouble(rule.GetTotalFinancialAid());
        A.Get_AideFinanciere()->Set_ValueDouble(rule.GetFullFinancialAid());
        A.Get_FinancialAidBaseOnSurveyCost()->Set_ValueDouble(rule.GetStudyFinancialAid());
        A.Get_TotalFinancialAid()->Set_ValueDouble(rule.GetFullFinancialAid());
        StoreAidTiers(A, rule, false);
    } else {
        A.Get_AidekWh()->Set_ValueDouble(0);
        A.Get_AidekWhTotal()->Set_ValueDouble(0);
        A.Get_AideFinanciere()->Set_ValueDouble(0);
        ClearAidTiers(A);
    }
}

void ComputeStudyFinancialAid()
{
    const TOrvNuvApplication* application = NuvApplication();
    TGUIRootContainer* project = application ? application->Project() : nullptr;
    // Without an application the project is null, and the first test ends the condition before the
    // application is dereferenced, so the order of the tests matters.
    if (project == nullptr || application->IsProjectLoading())
        return;
    ComputeStudyFinancialAid(*project->XMLRoot(),
                             {application->CurrentCalculation(), application->ProjectKind()});
}
