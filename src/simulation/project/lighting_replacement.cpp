/*
 * Works out the lighting density that remains after lamps are replaced and regulation is added.
 * GetComputedLightingDensity first calls GetLightingFinalRepartition, which rewrites the
 * FinalRepartition and ReductionRatio of each group from its own LIGHT_REP line, and then weighs
 * the ratios by the groups' shares. The groups passed in are therefore both input and output.
 * Without a variable file they stay as they are and the density is -1.
 */
#include "simulation/project/sim_project.h"

#include "simulation/model/global_var_files.h"

namespace
{

constexpr int LampKinds = 4;

// Item Index of a library line.
double Item(const QString& Line, int Index)
{
    return TOrvvarFile::GetVarFL(Line, Index);
}

void FillFinalRepartition(rInteriorLighting& Group, const QString& Line)
{
    const double a = Item(Line, 0);
    const double b = Item(Line, 1);
    tILvalues& final = Group.FinalRepartition;
    final = Group.InitialRepartition;
    // Each pair of kinds (j before k) has its own loss factor, in order
    // from item 2.
    int item = 2;
    for (int j = 0; j < LampKinds; ++j)
        for (int k = j + 1; k < LampKinds; ++k) {
            const double loss = Item(Line, item++);
            const auto jj = static_cast<std::size_t>(j);
            const auto kk = static_cast<std::size_t>(k);
            // Taken from the initial share, not from the running one, so the order of the pairs
            // does not change the amounts: an initial 50 with 40 percent replaced takes 20 from
            // kind j, and a loss of 0.25 gives 15 to kind k.
            const double replaced = Group.Remplacement1[jj][kk] * Group.InitialRepartition[jj] / 100;
            final[jj] -= replaced;
            final[kk] += replaced * (1 - loss);
        }
    double ratio = 0;
    double sum = 0;
    for (std::size_t n = 0; n < LampKinds; ++n) {
        // Computed before the shares are rescaled to 100 below, so that what the losses removed
        // still lowers the ratio.
        ratio += (1 - Group.BallastRemplacement[n] / 100 * b) * final[n] / 100 *
                 (1 - Group.Remplacement2[n] / 100 * a);
        sum += final[n];
    }
    Group.ReductionRatio = ratio;
    for (double& share : final)
        share = sum != 0 ? share / sum * 100 : 0;
}

}  // namespace

void TOrvProject::GetLightingFinalRepartition(TOrvInteriorLighting& Repartition) const
{
    const TOrvvarFile* load = VarLoad();
    if (load == nullptr)
        return;
    for (std::size_t group = 0; group < Repartition.size(); ++group)
        FillFinalRepartition(Repartition[group],
                             load->GetLine(QStringLiteral("LIGHT_REP") + QString::number(group)));
}

double TOrvProject::GetComputedLightingDensity(TOrvInteriorLighting& Repartition, int RegulationType,
                                               double PctControled, double Density) const
{
    const TOrvvarFile* load = VarLoad();
    if (load == nullptr)
        return -1;
    GetLightingFinalRepartition(Repartition);
    double shares = 0;
    double factor = 0;
    for (const rInteriorLighting& group : Repartition) {
        shares += group.TypeRepartition;
        factor += group.TypeRepartition / 100 * group.ReductionRatio;
    }
    // Without any group's share the replacements change nothing.
    if (shares == 0)
        factor = 1;
    const double regulation = load->GetVarF(QStringLiteral("LIGHT_REG"), RegulationType);
    // With a density of 10, a factor of 0.8, a regulation of 0.25 and 40 percent controlled, the
    // result is 10 * 0.8 * 0.9 = 7.2.
    return Density * factor * (1 - regulation * PctControled / 100);
}

void TOrvProject::ResetRemplacement(TOrvInteriorLighting& Repartition, bool ResetRepartition)
{
    for (rInteriorLighting& group : Repartition) {
        if (ResetRepartition) {
            group = rInteriorLighting();
            continue;
        }
        group.ReductionRatio = 1;
        group.InitialRepartition[0] = 100;
    }
}
