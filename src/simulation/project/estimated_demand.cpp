/*
 * Finds, for each month, the percentile at which a polynomial model reproduces the building's
 * simulated electric peak, and the model's peaks at three fixed percentiles. Execute reads the
 * model's size and terms from the building variables, then puts each month's average demand
 * through ModelPeak and lets PercentileOf search for the match. FHaveResults is raised only at the
 * end of a full run, so it tells whether the arrays hold results. SaveResults and LoadResults
 * carry the flag and the markers through text lines whose keys both build with MarkerKey.
 */
#include "simulation/project/estimated_demand.h"

#include "framework/base/string_list.h"
#include "framework/model/var_list.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/run_info_values.h"
#include "simulation/model/sim_var_file.h"
#include "simulation/project/sim_project.h"

#include <cmath>
#include <vector>

namespace
{

// The model reads four rows of coefficients.
constexpr int kRows = 4;
constexpr std::array<int, TOrvEstimatedDemand::MarkerCount> kMarkerPercentiles{25, 50, 75};
constexpr int kElectricity = static_cast<int>(TOrvEnergyType::etElectricity);
constexpr int kMaxEvaluations = 100;
constexpr double kTolerance = 0.1;

// Row r holds the terms of a polynomial in the percentile.
using TModelTerms = std::array<std::vector<double>, kRows>;

// The model's peak at percentile X for an average demand E; 0 without
// demand, -1 when the arithmetic fails.
double ModelPeak(const TModelTerms& Terms, double X, double E)
{
    // Each coefficient is its row's polynomial in X, lowest power first: terms 2 and 0.01 at X =
    // 50 give 2 + 0.01 * 50 = 2.5.
    std::array<double, kRows> c{};
    for (int r = 0; r < kRows; ++r) {
        double power = 1;
        for (double term : Terms.at(size_t(r))) {
            c.at(size_t(r)) += term * power;
            power *= X;
        }
    }
    // Written as a negation so that a NaN demand also ends here, before the logarithm.
    if (!(E > 0))
        return 0;
    const double L = std::log10(E);
    const double a = std::exp(c[3] * L);
    if (a == 0)
        return 0;
    // With E = 100, L is 2; coefficients 2, -0.5, 1 and 0 give a = 1 and a peak of (-1 + 2 + 1) *
    // 100 = 200.
    const double peak = (L * c[1] + c[0] + c[2] / a) * E;
    return std::isfinite(peak) ? peak : -1;
}

// The percentile at which the model meets the simulated peak D, by
// halving [0, 100]; -1 when it does not settle.
template <class TModel> double PercentileOf(const TModel& Model, double D)
{
    // The search relies on a peak that rises with the percentile; a D outside the model's range is
    // pinned to 0 or 100.
    if (Model(0) > D)
        return 0;
    if (Model(100) < D)
        return 100;
    double low = 0, high = 100, x = 50;
    for (int evaluation = 0; evaluation < kMaxEvaluations; ++evaluation) {
        const double d = Model(x) - D;
        // The tolerance is in units of demand, not of percentile. A month where both model and D
        // are 0 matches at the first try and gives 50.
        if (std::fabs(d) <= kTolerance)
            return x;
        if (d > 0)
            high = x;
        else if (d < 0)
            low = x;
        x = low + (high - low) / 2;
    }
    // A NaN D makes each comparison false, so the bounds stay put and the loop runs out to here.
    return -1;
}

// Months count from 0: marker 0 in month 11 gives the tag followed by "2511".
QString MarkerKey(const QString& Tag, int Marker, int Month)
{
    return Tag + QString::number(kMarkerPercentiles.at(size_t(Marker))) + QString::number(Month);
}

}  // namespace

TOrvEstimatedDemand::TOrvEstimatedDemand(TOrvCustomBuilding* Building, const TOrvProject* Project)
    : TOrvObject(QStringLiteral("BPP")), FBuilding(Building), FProject(Project)
{
}

void TOrvEstimatedDemand::Execute()
{
    // Lowered first, so that each early return below reports no results, though the arrays keep
    // their former values.
    FHaveResults = false;
    const TOrvvarFile* variables = VarBuilding();
    if (!variables || !FBuilding)
        return;
    const QString name = Tag();
    const int vocation = FProject ? static_cast<int>(FProject->BuildingVocation()) : 0;
    const int model = variables->GetVarI(name + QStringLiteral("IDXV"), vocation);
    if (model == -1)
        return;
    const int rows = variables->GetVarI(name + QStringLiteral("NBC"), 0);
    const int columns = variables->GetVarI(name + QStringLiteral("NBC"), 1);
    // Fewer rows than the model reads make no model.
    if (rows < kRows)
        return;
    TModelTerms terms;
    for (int r = 0; r < kRows; ++r) {
        // Rows count from 1 in the key: r = 0 with model 3 reads the tag followed by "b13".
        const QString key = name + u'b' + QString::number(r + 1) + QString::number(model);
        for (int j = 0; j < columns; ++j)
            terms.at(size_t(r)).push_back(variables->GetVarF(key, j));
    }
    for (int m = 0; m < MonthCount; ++m) {
        const double average = FBuilding->MonthlyAverageDemand(kElectricity, m);
        const auto peakAt = [&terms, average](double x) { return ModelPeak(terms, x, average); };
        FPercentile.at(size_t(m)) = PercentileOf(peakAt, FBuilding->GetMonthlyDemand(kElectricity, m));
        for (int k = 0; k < MarkerCount; ++k)
            FStatisticalMarker.at(size_t(k)).at(size_t(m)) = peakAt(kMarkerPercentiles.at(size_t(k)));
    }
    FHaveResults = true;
}

void TOrvEstimatedDemand::SaveResults(TStringList& Lines) const
{
    const QString tag = Tag0();
    Lines.Add(tag + QStringLiteral("OK=") + (FHaveResults ? u'1' : u'0'));
    for (int m = 0; m < MonthCount; ++m)
        for (int k = 0; k < MarkerCount; ++k)
            Lines.Add(MarkerKey(tag, k, m) + u'=' +
                      QString::number(FStatisticalMarker.at(size_t(k)).at(size_t(m)), 'f', 2));
}

void TOrvEstimatedDemand::LoadResults(const TStringList& Lines)
{
    const QString tag = Tag0();
    bool ok = false;
    // A missing or unreadable flag counts as no results; the percentiles are not in the lines and
    // stay as they were.
    FHaveResults = Lines.Values(tag + QStringLiteral("OK")).trimmed().toInt(&ok) == 1 && ok;
    for (int m = 0; m < MonthCount; ++m)
        for (int k = 0; k < MarkerCount; ++k)
            FStatisticalMarker.at(size_t(k)).at(size_t(m)) = RunInfoNumber(Lines, MarkerKey(tag, k, m));
}

void TOrvEstimatedDemand::Vlist(TOrvvarList& List)
{
    TOrvObject::Vlist(List, ClassName());
    List.addFmt(QStringLiteral("Building"), FBuilding ? FBuilding->Name() : QString());
    List.addFmt(QStringLiteral("HaveResults"), FHaveResults, false);
    List.SetGoSort(false);
    List.DecLevel();
}
