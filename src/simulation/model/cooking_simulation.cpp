/*
 * Keeps a three by three table of cooking powers with one stored total per energy, and derives
 * shares, report lines and variable dumps from them. The ratios and the overall power read the
 * stored totals, not the table, so every change to the table here is followed by a new summation,
 * or clears both arrays together. Loading and saving share one key builder, which keeps their
 * names in step.
 */
#include "simulation/model/cooking_simulation.h"

#include "framework/base/number_text.h"
#include "framework/base/orv_types.h"
#include "framework/base/string_list.h"
#include "framework/model/var_list.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/run_info_values.h"
#include "simulation/model/sim_enums.h"

#include <numeric>

namespace
{

// Gives an empty text when there is no string table or it is too short, so the report is still
// written.
QString Caption(int Line)
{
    const TStringList* table = StringTable();
    return table && Line < table->Count() ? table->Strings(Line) : QString();
}

// The keys count from 1 while the indices count from 0: energy 1, group 2 is "P23".
QString PowerKey(int Energy, int Group)
{
    return QStringLiteral("P%1%2").arg(Energy + 1).arg(Group + 1);
}

}  // namespace

TOrvCookingSimulation::TOrvCookingSimulation(TOrvCustomBuilding* Building) : FBuilding(Building) {}

// Group must stay within 0 to 2: only the combined index is range-checked, and group 3 would land
// on group 0 of the next energy.
void TOrvCookingSimulation::SetPower(int Energy, int Group, double Value)
{
    FPower.at(Index(Energy, Group)) = Value;
    SumTotals();
}

void TOrvCookingSimulation::SumTotals()
{
    for (int s = 0; s < Count; ++s) {
        double total = 0;
        for (int i = 0; i < Count; ++i)
            total += Power(s, i);
        FTotalPower.at(static_cast<size_t>(s)) = total;
    }
}

// With 300 of natural gas and 100 of propane in total, a gas group of 200 gives 200 / 400 = 0.5. A
// zero divisor gives 0.
double TOrvCookingSimulation::Ratio(int Energy, int Group) const
{
    const double d = Energy == 0 ? TotalPower(0) : TotalPower(1) + TotalPower(2);
    return d == 0 ? 0 : Power(Energy, Group) / d;
}

// Any A or B other than 1 counts as 0, so the value 2 that Vlist also passes repeats the result
// for 0.
double TOrvCookingSimulation::EnergyRatio(int A, int B) const
{
    const std::vector<int> energies = A == 1 ? std::vector<int>{1, 2} : std::vector<int>{0};
    const std::vector<int> groups = B == 1 ? std::vector<int>{1, 2} : std::vector<int>{0};
    double part = 0;
    double total = 0;
    for (int s : energies) {
        total += TotalPower(s);
        for (int i : groups)
            part += Power(s, i);
    }
    return total > 0 ? part / total : 0;
}

double TOrvCookingSimulation::CookingPower() const
{
    return std::accumulate(FTotalPower.begin(), FTotalPower.end(), 0.0);
}

bool TOrvCookingSimulation::HasPower() const
{
    return std::any_of(FPower.begin(), FPower.end(), [](double p) { return p > 0; });
}

void TOrvCookingSimulation::Clear()
{
    FPower.fill(0);
    FTotalPower.fill(0);
}

void TOrvCookingSimulation::LoadInfo(const TStringList& List)
{
    Clear();
    // The current keys have two digits, so a positive "P1" marks the older form.
    const double older = RunInfoNumber(List, QStringLiteral("P1"));
    if (older > 0) {
        // The older files kept natural gas only: its total and two groups.
        FPower.at(Index(1, 1)) = RunInfoNumber(List, QStringLiteral("P3"));
        FPower.at(Index(1, 2)) = RunInfoNumber(List, QStringLiteral("P4"));
        // Group 0 is what remains of the total, so groups 1 and 2 must be set first: 1000 with 300
        // and 200 leaves 500.
        FPower.at(Index(1, 0)) = older - Power(1, 1) - Power(1, 2);
    } else {
        for (int s = 0; s < Count; ++s)
            for (int i = 0; i < Count; ++i)
                FPower.at(Index(s, i)) = RunInfoNumber(List, PowerKey(s, i));
    }
    // The branches above fill the table directly, so the totals are summed once here.
    SumTotals();
}

void TOrvCookingSimulation::SaveInfo(TStringList& List) const
{
    for (int s = 0; s < Count; ++s)
        for (int i = 0; i < Count; ++i)
            List.Add(PowerKey(s, i) + u'=' + RunInfoWholeText(Power(s, i)));
}

void TOrvCookingSimulation::WriteReport(TStringList& Lines) const
{
    const QString heading = Caption(47) + QStringLiteral(" -") + Caption(54) + QStringLiteral("- ");
    for (int s = 0; s < Count; ++s) {
        QString line =
            heading + EnergyTypeCaption(static_cast<TOrvEnergyType>(s + 1)) + QStringLiteral(" [BTU/H]\t");
        for (int i = 0; i < Count; ++i)
            line += FormatNumNoThousands(15, 2, false, Power(s, i)).rightJustified(15);
        Lines.Add(line);
    }
    Lines.Add(QString());
}

void TOrvCookingSimulation::Vlist(TOrvvarList& sl)
{
    const TOrvNumFmt fmt{.Decimals = 4};
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("HasPower"), HasPower(), false);
    sl.addFmt(QStringLiteral("CookingPower"), CookingPower(), fmt);
    for (int s = 0; s < Count; ++s) {
        sl.addFmt(QStringLiteral("TotalPower.%1").arg(s), TotalPower(s), fmt);
        for (int i = 0; i < Count; ++i) {
            // These names count from 0, unlike the saved keys: "Power.00" is the value saved as
            // "P11".
            sl.addFmt(QStringLiteral("Power.%1%2").arg(s).arg(i), Power(s, i), fmt);
            sl.addFmt(QStringLiteral("Ratio.%1%2").arg(s).arg(i), Ratio(s, i), fmt);
        }
    }
    for (int a = 0; a < Count; ++a)
        for (int b = 0; b < Count; ++b)
            sl.addFmt(QStringLiteral("EnergyRatio.%1%2").arg(a).arg(b), EnergyRatio(a, b), fmt);
    sl.SetGoSort(false);
    sl.DecLevel();
}
