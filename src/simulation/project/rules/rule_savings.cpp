// The savings of a rule's proposed building on its reference building, and
// the aid of the base rule read from its matrix and programme variables.
#include "simulation/project/rules/custom_rule.h"

#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int FirstEnergy = 1;
constexpr int LastEnergy = 4;

double Ratio(double Value, double Of)
{
    return Of != 0 ? Value / Of : 0;
}

// Levels and projects the matrix holds of a count the variables ask for.
int Bounded(int Count, int Max)
{
    return std::clamp(Count, 0, Max);
}

}  // namespace

template <class F> double TOrvCustomRule::Difference(F Value) const
{
    return GetSignificantDifference(Breference() ? Value(*Breference()) : 0,
                                    Bproposed() ? Value(*Bproposed()) : 0);
}

// Savings ---------------------------------------------------------------------------

double TOrvCustomRule::GetEnergySavings(int Energy) const
{
    const double reference = Breference() ? Breference()->KwhConsumption(Energy) : 0;
    const double proposed = Bproposed() ? Bproposed()->KwhConsumption(Energy) : 0;
    const double savings = reference - proposed + GetEnergyAddOnKwhSavings(Energy);
    return std::abs(savings) < 1 ? 0 : savings;
}

double TOrvCustomRule::GetEnergySavingsRatio(int Energy) const
{
    const double reference = GetReferenceConsumption(Energy);
    return reference > 0 ? GetEnergySavings(Energy) / reference : 0;
}

double TOrvCustomRule::GetEnergyAddOnKwhSavings(int Energy) const
{
    double sum = 0;
    for (int project = 0; project < AddOnProjects; ++project)
        sum += GetAddOnKwhSavings(project, Energy);
    return sum;
}

double TOrvCustomRule::GetProjectAddOnKwhSavings(int Project) const
{
    double sum = 0;
    for (int energy = FirstEnergy; energy <= LastEnergy; ++energy)
        sum += GetAddOnKwhSavings(Project, energy);
    return sum;
}

double TOrvCustomRule::GetTotalAddOnKwhSavings() const
{
    double sum = 0;
    for (int energy = FirstEnergy; energy <= LastEnergy; ++energy)
        sum += GetEnergyAddOnKwhSavings(energy);
    return sum;
}

double TOrvCustomRule::GetEnergyAddOnUnitSavings(int Energy) const
{
    return Ratio(GetEnergyAddOnKwhSavings(Energy), EnergyUnitToKWh(static_cast<TOrvEnergyType>(Energy)));
}

double TOrvCustomRule::GetEnergyUnitSavings(int Energy) const
{
    const double reference = Breference() ? Breference()->EnergyConsumption(Energy) : 0;
    const double proposed = Bproposed() ? Bproposed()->EnergyConsumption(Energy) : 0;
    return reference - proposed + GetEnergyAddOnUnitSavings(Energy);
}

double TOrvCustomRule::GetEnergyUnitSavingsRatio(int Energy) const
{
    const double reference = Breference() ? Breference()->EnergyConsumption(Energy) : 0;
    const double proposed = Bproposed() ? Bproposed()->EnergyConsumption(Energy) : 0;
    return reference > 0 && proposed > 0 ? GetEnergyUnitSavings(Energy) / reference : 0;
}

double TOrvCustomRule::GetTotalKwhSavings() const
{
    const double reference = Breference() ? Breference()->TotalKwhConsumption() : 0;
    const double proposed = Bproposed() ? Bproposed()->TotalKwhConsumption() : 0;
    double savings = reference - proposed + GetTotalAddOnKwhSavings();
    if (std::abs(savings) < 1)
        savings = 0;
    return std::min(reference, savings);
}

double TOrvCustomRule::GetTotalSavingsRatio() const
{
    const double reference = Breference() ? Breference()->TotalKwhConsumption() : 0;
    const double proposed = Bproposed() ? Bproposed()->TotalKwhConsumption() : 0;
    return reference > 0 && proposed > 0 ? GetTotalKwhSavings() / reference : 0;
}

double TOrvCustomRule::GetReferenceConsumption(int Energy) const
{
    return Breference() ? Breference()->KwhConsumption(Energy) : 0;
}

double TOrvCustomRule::GetTotalReferenceConsumption() const
{
    double sum = 0;
    for (int energy = FirstEnergy; energy <= LastEnergy; ++energy)
        sum += GetReferenceConsumption(energy);
    return sum;
}

double TOrvCustomRule::GetChargeSavings(int Energy) const
{
    return (Breference() ? Breference()->GetTotalCharge(Energy) : 0) -
           (Bproposed() ? Bproposed()->GetTotalCharge(Energy) : 0);
}

double TOrvCustomRule::GetElectricalSavings() const
{
    return GetEnergySavings(1);
}

bool TOrvCustomRule::GetMazoutSavingsOk() const
{
    return false;
}

double TOrvCustomRule::GetEligibleSavings() const
{
    return GetTotalKwhSavings();
}

double TOrvCustomRule::GetEligibleSavingsRatio() const
{
    const double reference = GetTotalReferenceConsumption();
    return reference > 0 ? GetEligibleSavings() / reference : 0;
}

bool TOrvCustomRule::GetEligibleSavingsIsElectric() const
{
    return GetTotalKwhSavings() >= GetElectricalSavings();
}

bool TOrvCustomRule::GetIsEligible()
{
    return !(GetFinancialAidMin() > GetEligibleSavings());
}

// Significant differences ---------------------------------------------------------------

double TOrvCustomRule::GetSignificantDifference(double Reference, double Proposed) const
{
    const double difference = Reference - Proposed;
    return std::abs(difference) > Calculation().MinKwh() ? difference : 0;
}

double TOrvCustomRule::GetEndUseSavings(int Energy, TOrvUsageID Usage) const
{
    return Difference([&](const TOrvCustomBuilding& B) { return B.GetEnergyEndUse(Energy, Usage); });
}

double TOrvCustomRule::GetEndUseSavingsRatio(int Energy, TOrvUsageID Usage) const
{
    return Ratio(GetEndUseSavings(Energy, Usage), Breference() ? Breference()->TotalEnergyEndUse(Energy) : 0);
}

double TOrvCustomRule::GetTotalEndUseSavings(int Energy) const
{
    return Difference([&](const TOrvCustomBuilding& B) { return B.TotalEnergyEndUse(Energy); });
}

double TOrvCustomRule::GetTotalEndUseSavingsRatio(int Energy) const
{
    return Ratio(GetTotalEndUseSavings(Energy), Breference() ? Breference()->TotalEnergyEndUse(Energy) : 0);
}

double TOrvCustomRule::GetMonthlySavings(int Energy, int Month) const
{
    return Difference([&](const TOrvCustomBuilding& B) { return B.GetMonthlyConsumption(Energy, Month); });
}

double TOrvCustomRule::GetUsageSavings(TOrvElectricalOrFuel Kind, TOrvUsageID Usage) const
{
    return Difference([&](const TOrvCustomBuilding& B) { return B.EnergyUsage(Kind, Usage); });
}

double TOrvCustomRule::GetUsageSavingsRatio(TOrvElectricalOrFuel Kind, TOrvUsageID Usage) const
{
    return Ratio(GetUsageSavings(Kind, Usage), Breference() ? Breference()->TotalEnergyUsage(Kind) : 0);
}

double TOrvCustomRule::GetTotalUsageSavings(TOrvElectricalOrFuel Kind) const
{
    return Difference([&](const TOrvCustomBuilding& B) { return B.TotalEnergyUsage(Kind); });
}

double TOrvCustomRule::GetTotalUsageSavingsRatio(TOrvElectricalOrFuel Kind) const
{
    return Ratio(GetTotalUsageSavings(Kind), Breference() ? Breference()->TotalEnergyUsage(Kind) : 0);
}

double TOrvCustomRule::GetMonthlyUsageSavings(TOrvElectricalOrFuel Kind, TOrvUsageID Usage, int Month) const
{
    return Difference([&](const TOrvCustomBuilding& B) { return B.GetMonthlyUsage(Kind, Usage, Month); });
}

double TOrvCustomRule::GetTotalMonthlyUsageSavings(TOrvElectricalOrFuel Kind, int Month) const
{
    return Difference([&](const TOrvCustomBuilding& B) { return B.TotalMonthlyUsage(Kind, Month); });
}

double TOrvCustomRule::GetMonthlyEnergySavings(TOrvElectricalOrFuel Kind, int Month) const
{
    return Difference([&](const TOrvCustomBuilding& B) { return B.MonthlyEnergy(Kind, Month); });
}

// Aid of the base rule ----------------------------------------------------------------------

double TOrvCustomRule::GetFinancialFactor()
{
    return VarF(QStringLiteral("FCT"), GetFinancialAidVersion());
}

int TOrvCustomRule::GetFinancialLevels()
{
    return VarI(QStringLiteral("NBL"), GetFinancialAidVersion());
}

double TOrvCustomRule::GetFinancialAidMin()
{
    return VarF(QStringLiteral("MIN"), GetFinancialAidVersion());
}

int TOrvCustomRule::GetMaxNbOfFinancialProjects()
{
    return VarI(QStringLiteral("PRO"), GetFinancialAidVersion());
}

double TOrvCustomRule::GetFinancialAidMax()
{
    return VarF(QStringLiteral("MAX"), GetFinancialAidVersion());
}

double TOrvCustomRule::GetStudyAidRatio()
{
    return VarF(QStringLiteral("STRAT"), GetFinancialAidVersion());
}

double TOrvCustomRule::GetStudyMaximumAid()
{
    return VarF(QStringLiteral("STMAX"), Project()->TypeOfRate());
}

double TOrvCustomRule::GetFinancialAidRatio()
{
    return 0;
}

double TOrvCustomRule::GetLevelFinancialAid(int Level, int Project)
{
    Q_UNUSED(Level);
    Q_UNUSED(Project);
    return 0;
}

double TOrvCustomRule::GetProjectFinancialAid(int Project)
{
    double sum = 0;
    const int levels = GetFinancialLevels();
    for (int level = 1; level <= levels; ++level)
        sum += GetLevelFinancialAid(level, Project);
    return RoundAid(sum);
}

double TOrvCustomRule::GetLevelTotalFinancialAid(int Level)
{
    if (Level < 0 || Level >= AidLevels)
        return 0;
    const double factor = GetFinancialFactor();
    double sum = 0;
    for (int project = 0; project < AidProjects; ++project)
        sum += Financial(project, Level) * factor;
    return RoundAid(sum);
}

double TOrvCustomRule::GetShareFinancialAid(int Share)
{
    Q_UNUSED(Share);
    return 0;
}

double TOrvCustomRule::GetTotalFinancialAid()
{
    const double factor = GetFinancialFactor();
    double sum = 0;
    for (int project = 0; project < AidProjects; ++project)
        for (int level = 0; level < AidLevels; ++level)
            sum += Financial(project, level) * factor;
    return std::max(std::min(RoundAid(sum), GetMaxNbOfFinancialProjects() * GetFinancialAidMax()), 0.0);
}

double TOrvCustomRule::GetTotalFinancialAid2()
{
    if (Project()->TypeOf() == TOrvProjectType::ptExistingBuilding)
        return std::min(GetAllowedCostsFinancialAid(), GetTotalFinancialAid());
    return GetTotalFinancialAid();
}

double TOrvCustomRule::GetFullFinancialAid()
{
    const double aid = GetTotalFinancialAid2();
    return aid > 0 ? aid + GetStudyFinancialAid() : aid;
}

double TOrvCustomRule::BaseStudyFinancialAid()
{
    return RoundAid(std::min(GetStudyMaximumAid(), GetStudyAidRatio() * Project()->StudyCost()));
}

double TOrvCustomRule::GetStudyFinancialAid()
{
    return BaseStudyFinancialAid();
}

double TOrvCustomRule::BaseAllowedCostsFinancialAid()
{
    return RoundAid(std::min(GetFinancialAidRatio() * Project()->AllowedCosts(),
                             GetMaxNbOfFinancialProjects() * GetFinancialAidMax()));
}

double TOrvCustomRule::GetAllowedCostsFinancialAid()
{
    return BaseAllowedCostsFinancialAid();
}

int TOrvCustomRule::GetNumberOfFinancialProjects()
{
    const double max = GetFinancialAidMax();
    if (max == 0)
        return 1;
    return 1 + static_cast<int>(std::max(GetTotalFinancialAid2() - 1, 0.0) / max);
}

bool TOrvCustomRule::GetIsOverMaxFinancialAid()
{
    return GetTotalFinancialAid2() > GetFinancialAidMax();
}

int TOrvCustomRule::BoundedLevels(int Levels)
{
    return Bounded(Levels, AidLevels);
}

int TOrvCustomRule::BoundedProjects(int Projects)
{
    return Bounded(Projects, AidProjects);
}
