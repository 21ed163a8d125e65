/*
 * Computes the aid an energy-efficiency programme grants for the kWh a building saves, in two
 * versions, the second deriving from the first. Constants come from named variable lists, looked
 * up by aid version, building category, project type or utility. ComputeFinancialAid cuts the
 * savings into levels and fills FinDetail (figures per level) and Financial (amounts). The second
 * version also runs a second proposed building, whose consumption divides the savings into two
 * shares. Its study aid reads a minimum that ComputeFinancialAid stores, so the aid has to be
 * computed first.
 */
#include "simulation/project/rules/gistol_rules.h"

#include "framework/base/string_list.h"
#include "framework/base/text_lookup.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/sim_var_file.h"
#include "simulation/project/project_tables.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr double SquareFeetToSquareMetres = 0.09290304;

// Items 0 to Last of a programme list.
std::vector<double> ListItems(const QString& Name, int Last, int TypeProject = 0)
{
    // Last 3 gives four items, 0 to 3, and a negative Last still gives one. GetVarFA gets no
    // separate count, just the sized vector; without a project file the items stay -1.
    std::vector<double> items(static_cast<std::size_t>(std::max(Last, 0) + 1), -1.0);
    if (const TOrvvarFile* vars = VarProject())
        vars->GetVarFA(Name, items, TypeProject);
    return items;
}

double At(const std::vector<double>& Items, int Index)
{
    return Index >= 0 && Index < static_cast<int>(Items.size()) ? Items[static_cast<std::size_t>(Index)] : 0;
}

}  // namespace

// First version of the programme --------------------------------------------------

TOrvGistolRule::TOrvGistolRule(TOrvCustomCalculation& Calculation)
    : TOrvGistolRule(Calculation, TOrvRuleType::rtGistol)
{
    // These two settings stand here and not in the protected constructor, so the second version,
    // which is built through that one, does not get them.
    SetGoAutoSizeALL(true);
    SetFinancialAidVersionMax(FindVersionIndexByNuvVersion(4.0));
}

TOrvGistolRule::TOrvGistolRule(TOrvCustomCalculation& Calculation, TOrvRuleType Type)
    : TOrvCustomRule(Calculation, Type)
{
}

bool TOrvGistolRule::GetMazoutSavingsOk() const
{
    return VarI(QStringLiteral("AUTE"), Project()->ElectricUtility()) == 1;
}

double TOrvGistolRule::GetElectricalSavings() const
{
    return GetEnergySavings(1) + (GetMazoutSavingsOk() ? GetEnergySavings(4) : 0);
}

// Electricity saved at the price of more use of another fuel counts net: 100 kWh saved against 30
// kWh more of an uncredited fuel gives min(70, 100) = 70. A net loss gives 0.
double TOrvGistolRule::GetEligibleSavings() const
{
    return std::max(std::min(GetTotalKwhSavings(), GetElectricalSavings()), 0.0);
}

double TOrvGistolRule::GetFinancialAidRatio()
{
    // RATV gives a table number for the version, and that number completes the name of the list
    // read by category: a 3 leads to RAT3.
    const int table = VarI(QStringLiteral("RATV"), GetFinancialAidVersion());
    return VarF(QStringLiteral("RAT") + QString::number(table),
                static_cast<int>(Project()->BuildingCategory()));
}

double TOrvGistolRule::GetAllowedCostsFinancialAid()
{
    return Project()->TypeOf() == TOrvProjectType::ptExistingBuilding ? BaseAllowedCostsFinancialAid() : 0;
}

double TOrvGistolRule::GetStudyFinancialAid()
{
    const double base = BaseStudyFinancialAid();
    if (GetFinancialAidVersion() <= 3)
        return base;
    // From version index 4 on, the aid is also limited to a fraction of the total aid, but not
    // below STMIN: a base of 5000, a total of 6000, STMRA 0.5 and STMIN 1000 give max(1000,
    // min(5000, 3000)) = 3000.
    const double least = VarF(QStringLiteral("STMIN"), 0);
    const double aid =
        std::max(least, std::min(base, GetTotalFinancialAid2() * VarF(QStringLiteral("STMRA"), 0)));
    const bool largeEnough =
        Project()->BuildingArea() * SquareFeetToSquareMetres >= VarF(QStringLiteral("STVLD"), 0) &&
        GetEligibleSavings() >= VarF(QStringLiteral("STVLD"), 1);
    return largeEnough ? aid : least;
}

// Grants the savings project by project. With a reference of 1000 kWh, a ratio of 0.3, upper
// bounds of 10 and 30 %, rates of 0.1 and 0.2 and a cap of 30, the first project gets 100 kWh for
// 10, then min(20 / 0.2, 300 - 100) = 100 kWh for 20. The ratio left is (300 - 200) / 1000 = 0.1,
// and the next project starts with it at the lowest level.
void TOrvGistolRule::ComputeFinancialAid()
{
    ResetFinancialAid();
    const double reference = Breference() ? Breference()->TotalKwhConsumption() : 0;
    // Written as a negation so that NaN stops here too; the reference is a divisor further down.
    if (!(reference > 0))
        return;
    const int category = static_cast<int>(Project()->BuildingCategory());
    // The version selects a code, and code and category select the list of bounds. The rate list's
    // number is a base for the category plus an offset for the utility: 4 and 2 read AID6 behind
    // the tag.
    const QString code = VarS(QStringLiteral("BATV"), GetFinancialAidVersion()).trimmed();
    const QString levelCode = VarS(QStringLiteral("BAN") + code, category).trimmed();
    const int table = VarI(QStringLiteral("BAT") + code, category) +
                      VarI(QStringLiteral("AUTO"), Project()->ElectricUtility());
    const int projects = BoundedProjects(GetMaxNbOfFinancialProjects());
    const int levels = BoundedLevels(GetFinancialLevels());
    const double cap = GetFinancialAidMax();
    double ratio = GetEligibleSavingsRatio();
    const std::vector<double> rates =
        ListItems(Tag() + QStringLiteral("AID") + QString::number(table), levels);
    const std::vector<double> bounds =
        ListItems(Tag() + QStringLiteral("NIV") + levelCode, levels, static_cast<int>(Project()->TypeOf()));

    for (int project = 0; project < projects; ++project) {
        double sum = 0;
        double granted = 0;
        for (int level = 0; level < levels; ++level) {
            const double rate = At(rates, level + 1);
            const double upper = At(bounds, level + 1);
            FinDetail(project, level, 0) = At(bounds, level);
            FinDetail(project, level, 1) = upper;
            FinDetail(project, level, 3) = rate;
            // The first limit is what the cap still pays for at this rate, the second the savings
            // up to this bound not yet granted. A rate of 0 cannot be a divisor and grants
            // nothing; its kWh fall to the next level.
            const double kwh =
                rate == 0 ? 0
                          : std::min((cap - sum) / rate, reference * std::min(upper / 100, ratio) - granted);
            FinDetail(project, level, 2) = kwh;
            Financial(project, level) = kwh * rate;
            sum += Financial(project, level);
            granted += kwh;
        }
        ratio = (reference * ratio - granted) / reference;
    }
}

// Second version of the programme --------------------------------------------------

TOrvGistol2Rule::TOrvGistol2Rule(TOrvCustomCalculation& Calculation)
    : TOrvGistolRule(Calculation, TOrvRuleType::rtGistol2)
{
    SetFinancialAidVersionMax(99);
    FBproposed2 = NewBuilding(TOrvBuildingType::buProposed);
    if (FBproposed2)
        FBproposed2->SetOtherBuilding(Breference());
}

// The reference runs before the second proposed building in both orders. RunGO is asked again
// before each further run, so a stop also holds back the buildings still to come.
void TOrvGistol2Rule::Execute()
{
    BindRun();
    const bool newConstruction = Project()->TypeOf() == TOrvProjectType::ptNewConstruction;
    Run(newConstruction ? Bproposed() : Breference());
    if (Calculation().RunGO())
        Run(newConstruction ? Breference() : Bproposed());
    if (Calculation().RunGO())
        Run(FBproposed2);
}

void TOrvGistol2Rule::PrepareBuildings()
{
    TOrvCustomRule::PrepareBuildings();
    if (FBproposed2)
        FBproposed2->InitVar();
}

int TOrvGistol2Rule::GetNbOfRuns() const
{
    return TOrvCustomRule::GetNbOfRuns() + (FBproposed2 && FBproposed2->GetEnabled() ? 3 : 0);
}

void TOrvGistol2Rule::LoadAddOnSavings(const TStringList& List)
{
    TOrvCustomRule::LoadAddOnSavings(List);
    FPartialBuilding = List.Values(QStringLiteral("SPB")) == QLatin1String("1");
}

void TOrvGistol2Rule::ExecuteInfoFinAid(TStringList& List)
{
    TOrvCustomRule::ExecuteInfoFinAid(List);
    SetNameValue(List, QStringLiteral("SPB"), FPartialBuilding ? QStringLiteral("1") : QStringLiteral("0"));
}

void TOrvGistol2Rule::LoadInfo(const TStringList& List)
{
    TOrvCustomRule::LoadInfo(List);
    FPartialBuilding = List.Values(QStringLiteral("SPB")).trimmed() == QLatin1String("1");
}

double TOrvGistol2Rule::GetShareFinancialAid(int Share)
{
    // Starts from the two amounts already rounded, not from the raw sums.
    if (Share == 2)
        return RoundAid(GetShareFinancialAid(0) + GetShareFinancialAid(1));
    if (Share != 0 && Share != 1)
        return 0;
    double sum = 0;
    for (int level = 0; level <= AidNlev(); ++level)
        sum += Financial(Share, level);
    return RoundAid(sum);
}

double TOrvGistol2Rule::GetTotalFinancialAid()
{
    return GetShareFinancialAid(2);
}

double TOrvGistol2Rule::GetFinancialAidRatio()
{
    return VarF(QStringLiteral("RAT"), 0);
}

double TOrvGistol2Rule::GetFinancialAidMax()
{
    return RoundAid(GetFinancialAidRatio() * GetEligibleSavings());
}

double TOrvGistol2Rule::GetFullFinancialAid()
{
    return GetTotalFinancialAid();
}

double TOrvGistol2Rule::GetStudyBonusAid()
{
    return RoundAid(GetStudyAidRatio() * GetFullFinancialAid());
}

double TOrvGistol2Rule::GetStudyFinancialAid()
{
    if (!GetIsEligible())
        return 0;
    // FStudyMinAid is 0 until ComputeFinancialAid has passed its guard. A bonus of 800 and a
    // minimum of 500 give 1300, or 1000 if that is the maximum.
    return std::min(GetStudyBonusAid() + FStudyMinAid, GetStudyMaximumAid());
}

void TOrvGistol2Rule::ResetFinancialAid()
{
    TOrvCustomRule::ResetFinancialAid();
    FStudyMinAid = 0;
}

// Splits the eligible savings so that shares 0 and 1 add up to them, with the second proposed
// building as the dividing point: share 1 lies between the reference and that building, share 0
// between it and the proposed building. One side is computed, the other is the remainder.
double TOrvGistol2Rule::GetShareSavings(int Share)
{
    if (!GetIsEligible() || Share < 0 || Share > 2)
        return 0;
    if (Share == 2)
        return GetShareSavings(0) + GetShareSavings(1);
    const bool oil = GetMazoutSavingsOk();
    const auto electricAndOil = [oil](const TOrvCustomBuilding* B) {
        return B ? B->KwhConsumption(1) + (oil ? B->KwhConsumption(4) : 0) : 0;
    };
    const auto total = [](const TOrvCustomBuilding* B) { return B ? B->TotalKwhConsumption() : 0; };
    const double eligible = GetEligibleSavings();
    const double firstAddOn = GetAddOnKwhSavings(0, 1) + (oil ? GetAddOnKwhSavings(0, 4) : 0);
    const TOrvCustomBuilding* reference = Breference();
    const TOrvCustomBuilding* proposed = Bproposed();
    double share0 = 0;
    switch (GetFinancialAidVersion()) {
    // This version measures share 1 and leaves share 0 the remainder; the other branches measure
    // share 0.
    case 6: {
        const double share1 = std::max(std::min(total(reference) - total(FBproposed2) +
                                                    GetTotalAddOnKwhSavings() - GetProjectAddOnKwhSavings(0),
                                                electricAndOil(reference) - electricAndOil(FBproposed2) +
                                                    GetEnergyAddOnKwhSavings(1) - firstAddOn),
                                       0.0);
        share0 = eligible - share1;
        break;
    }
    case 7:
        share0 = std::max(std::min(eligible, electricAndOil(FBproposed2) - electricAndOil(proposed) +
                                                 GetEnergyAddOnKwhSavings(1) - firstAddOn),
                          0.0);
        break;
    // With 1000 kWh eligible, 5300 for the second proposed building, 5000 for the proposed one and
    // 100 from the first add-on, share 0 is 400 and share 1 is 600.
    default: {
        const double electric = electricAndOil(FBproposed2) - electricAndOil(proposed) + firstAddOn;
        const double all = total(FBproposed2) - total(proposed) + GetProjectAddOnKwhSavings(0);
        share0 = std::max(std::min(eligible, GetEligibleSavingsIsElectric() ? electric : all), 0.0);
        break;
    }
    }
    return Share == 0 ? share0 : eligible - share0;
}

// Unlike in the first version no cap applies, and the first index of the tables is the share, not
// a project. With a reference of 10000 kWh, a ratio of 0.25 and bounds of 10 and 30 %, the slices
// are 1000 and 2500 - 1000 = 1500; at shares of 0.4 and 0.6 the first slice is paid as 400 and 600
// kWh, each at its own rate.
void TOrvGistol2Rule::ComputeFinancialAid()
{
    ResetFinancialAid();
    const double reference = Breference() ? Breference()->TotalKwhConsumption() : 0;
    const double eligible = GetEligibleSavings();
    // eligible is a divisor below. Returning here leaves the study minimum at 0, as the reset set
    // it.
    if (!(reference > 0) || !(eligible > 0))
        return;
    const int levels = BoundedLevels(GetFinancialLevels());
    FStudyMinAid = VarF(QStringLiteral("STMIN"), 0);
    const double ratio = GetEligibleSavingsRatio();
    const std::array<double, 2> shareRatio{GetShareSavings(0) / eligible, GetShareSavings(1) / eligible};
    const QString code = VarS(QStringLiteral("AIDEU"), Project()->ElectricUtility()).trimmed();
    const std::array<std::vector<double>, 2> rates{ListItems(Tag() + QStringLiteral("AIDA") + code, levels),
                                                   ListItems(Tag() + QStringLiteral("AIDB") + code, levels)};
    const std::vector<double> bounds =
        ListItems(Tag() + QStringLiteral("NIV0"), levels, static_cast<int>(Project()->TypeOf()));

    double granted = 0;
    for (int level = 0; level < levels; ++level) {
        // For a partial building the first level reaches to 100 %, which leaves the later levels a
        // slice of 0.
        const double top = FPartialBuilding ? 1.0 : At(bounds, level + 1) / 100;
        double slice = std::min(ratio, top) * reference - granted;
        if (slice < 1)
            slice = 0;
        for (int share = 0; share < 2; ++share) {
            const double rate = At(rates[static_cast<std::size_t>(share)], level + 1);
            const double kwh = slice * shareRatio[static_cast<std::size_t>(share)];
            FinDetail(share, level, 0) = At(bounds, level);
            FinDetail(share, level, 1) = FPartialBuilding ? 100 : At(bounds, level + 1);
            FinDetail(share, level, 2) = kwh;
            FinDetail(share, level, 3) = rate;
            Financial(share, level) = kwh * rate;
        }
        granted += slice;
    }
}
