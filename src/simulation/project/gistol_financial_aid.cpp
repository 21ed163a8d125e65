/*
 * Works out the financial aid of a project from its energy savings, with rates and limits read
 * from the project variables. The savings that count are first checked against a minimum, then
 * paid out in steps, each going through a series of levels up to a cap. For an existing building
 * the result is also limited by a share of the allowed costs. Both output values are set to 0
 * before the first early return.
 */
#include "simulation/project/sim_project.h"

#include "simulation/model/global_var_files.h"

#include <algorithm>

namespace
{

QString Name(const QString& Suffix)
{
    return QStringLiteral("Gistol_") + Suffix;
}

}  // namespace

double TOrvProject::GetGistolFinancialAid(TOrvProjectType TypeOfProject, double NuvVersion,
                                          double ElectricalSavings, double MazoutSavings,
                                          double TotalKwhSavings, double ReferenceConsumption,
                                          double AllowedCosts, int Utility,
                                          TOrvBuildingCategory BuildingCategory, double& FinancialAidSavings,
                                          double& FinancialAidCosts) const
{
    Q_UNUSED(Utility);
    FinancialAidSavings = 0;
    FinancialAidCosts = 0;
    const TOrvvarFile* vars = VarProject();
    const double f = ReferenceConsumption;
    // Written as a negation so that a NaN is refused along with zero and negative values; f is a
    // divisor below.
    if (vars == nullptr || !(f > 0))
        return 0;
    const int v = FindVersionIndexByNuvVersion(NuvVersion);
    const int u = FElectricUtility;
    const int c = static_cast<int>(BuildingCategory);
    const double mazout = vars->GetVarI(Name(QStringLiteral("AUTE")), u) == 1 ? MazoutSavings : 0;
    // Savings of 100 in electricity and 20 in oil count as 90 when the total is only 90.
    const double eligible = std::min(TotalKwhSavings, ElectricalSavings + mazout);
    if (eligible < vars->GetVarF(Name(QStringLiteral("MIN")), v))
        return 0;

    // The version selects a variant, and the variant with the building category selects the level
    // set and the aid table, which the utility then shifts.
    const QString variant = vars->GetVarS(Name(QStringLiteral("BATV")), v).trimmed();
    const QString levelSet = vars->GetVarS(Name(QStringLiteral("BAN") + variant), c).trimmed();
    const int table = vars->GetVarI(Name(QStringLiteral("BAT") + variant), c) +
                      vars->GetVarI(Name(QStringLiteral("AUTO")), u);
    const int steps = vars->GetVarI(Name(QStringLiteral("PRO")), v);
    const int levels = vars->GetVarI(Name(QStringLiteral("NBL")), v);
    const double cap = vars->GetVarF(Name(QStringLiteral("MAX")), v);
    const int rate = vars->GetVarI(Name(QStringLiteral("RATV")), v);
    const double costRate = vars->GetVarF(Name(QStringLiteral("RAT") + QString::number(rate)), c);
    // Aid per kWh and share of the reference consumption of each level,
    // from 1; item 0 is not used.
    const QString aids = vars->GetLine(Name(QStringLiteral("AID") + QString::number(table)));
    const QString shares = vars->GetLine(Name(QStringLiteral("NIV") + levelSet));
    const int projectType = static_cast<int>(TypeOfProject);

    double remaining = eligible / f;
    double total = 0;
    for (int step = 1; step <= steps; ++step) {
        double aid = 0;
        double counted = 0;
        for (int level = 1; level <= levels; ++level) {
            const double perKwh = TOrvvarFile::GetVarFL(aids, level);
            const double share = TOrvvarFile::GetVarFL(shares, level, projectType);
            // Shares are cumulative, so energy already counted is taken off: with f = 1000,
            // remaining 0.3 and shares of 10 and 20, each level counts 100 kWh unless the cap
            // stops it. A zero rate counts nothing and avoids the division.
            const double kwh =
                perKwh != 0 ? std::min((cap - aid) / perKwh, f * std::min(share / 100, remaining) - counted)
                            : 0;
            aid += kwh * perKwh;
            counted += kwh;
        }
        // The next step starts with the part not yet counted: 0.3 less 200 of 1000 leaves 0.1.
        remaining = (f * remaining - counted) / f;
        total += aid;
    }
    FinancialAidSavings = std::min(steps * cap, total);
    double result = FinancialAidSavings;
    if (TypeOfProject == TOrvProjectType::ptExistingBuilding) {
        FinancialAidCosts = std::min(steps * cap, AllowedCosts * costRate);
        result = std::min(FinancialAidCosts, result);
    }
    return result;
}
