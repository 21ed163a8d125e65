/*
 * Reads end-use energies, peaks and peak times into tables indexed by kind, end use and month,
 * where month 12 is the year. The DOE-2.1 path looks for a kind's heading, then reads three lines
 * per end use until the total; the DOE-2.2 path settles the kind once, then reads month after
 * month with a fixed column per end use. Queries go through the defined flags, so a figure can be
 * stored and still be answered as 0 if its end use was not marked.
 */
#include "simulation/engines/doe2/doe2_report_pse.h"

#include "simulation/engines/doe2/doe2_report_columns.h"

#include <algorithm>

namespace
{

constexpr int Year = 12;
constexpr int TotalUse = static_cast<int>(TOrvUsageID::ueTotal);

}  // namespace

bool TOrvDOE2rapportPSE::IsIn(int Kind, int EndUse, int Month)
{
    return Kind >= 0 && Kind < KindCount && EndUse >= 0 && EndUse < Doe2EndUseCount && Month >= 0 &&
           Month < MonthCount;
}

bool TOrvDOE2rapportPSE::IsEndUseDefined(int Kind, int EndUse) const
{
    // Month 0 is passed only to satisfy the shared range check, as the flag does not depend on the
    // month.
    return IsIn(Kind, EndUse, 0) && FEndUsesDefined[Kind][EndUse];
}

double TOrvDOE2rapportPSE::GetEndUseEnergy(int Kind, int EndUse, int Month) const
{
    return IsEndUseDefined(Kind, EndUse) && IsIn(Kind, EndUse, Month) ? FEnergyEndUses[Kind][EndUse][Month]
                                                                      : 0;
}

double TOrvDOE2rapportPSE::GetEndUsePeak(int Kind, int EndUse, int Month) const
{
    return IsEndUseDefined(Kind, EndUse) && IsIn(Kind, EndUse, Month) ? FPeakUsage[Kind][EndUse][Month] : 0;
}

int TOrvDOE2rapportPSE::GetNbOfEndUses(int Kind) const
{
    return Kind >= 0 && Kind < KindCount ? static_cast<int>(FListEndUses[Kind].size()) : 0;
}

double TOrvDOE2rapportPSE::PeakDayHour(int Kind, int EndUse, int Month, int Which) const
{
    return IsIn(Kind, EndUse, Month) && (Which == 0 || Which == 1) ? FPeakDayHour[Kind][EndUse][Month][Which]
                                                                   : 0;
}

// Past MaxListed the end use is left out of the count but still marked defined, so its energies
// and peaks remain readable. A repeated end use is listed once.
void TOrvDOE2rapportPSE::List(int Kind, int EndUse)
{
    std::vector<int>& listed = FListEndUses[Kind];
    if (static_cast<int>(listed.size()) < MaxListed &&
        std::find(listed.begin(), listed.end(), EndUse) == listed.end()) {
        listed.push_back(EndUse);
    }
    FEndUsesDefined[Kind][EndUse] = true;
}

bool TOrvDOE2rapportPSE::Execute21()
{
    TrashLine(2);
    while (GetLine()) {
        const QString head = GetString(0);
        if (head.compare(u"ELECTRICAL", Qt::CaseInsensitive) == 0) {
            // ReadKind21 consumes the kind's lines through its total, so this loop resumes after
            // them and passes over whatever is not a heading.
            ReadKind21(0);
        } else if (head.compare(u"FUEL", Qt::CaseInsensitive) == 0) {
            ReadKind21(1);
        }
    }
    return true;
}

// The end uses of a kind in columns of 14 and 9 characters, up to the
// line of "===" before the kind's total.
void TOrvDOE2rapportPSE::ReadKind21(int Kind)
{
    TByMonth sums{};
    TrashLine(2);
    while (GetLine(14, 9)) {
        if (GetString(1).contains(u"===")) {
            GetLine(14, 9);
            // More than twelve values means the months and the year are all there, and the printed
            // totals replace the stored ones. Otherwise the sums of this section are added to what
            // is stored: 100 held and a sum of 40 give 140.
            const bool complete = PnbValues() > 12;
            for (int month = 0; month < MonthCount; ++month) {
                FEnergyEndUses[Kind][TotalUse][month] =
                    complete ? GetValueOr(month, 0) : FEnergyEndUses[Kind][TotalUse][month] + sums[month];
            }
            // The total is marked directly and not through List, so it can be queried without
            // being counted among the end uses.
            FEndUsesDefined[Kind][TotalUse] = true;
            return;
        }
        const int endUse = FindEndUseIndex(GetString(0));
        List(Kind, endUse);
        for (int month = 0; month < MonthCount; ++month) {
            FEnergyEndUses[Kind][endUse][month] = GetValueOr(month, 0);
            sums[month] += FEnergyEndUses[Kind][endUse][month];
        }
        GetLine(14, 9);
        for (int month = 0; month < MonthCount; ++month) {
            FPeakUsage[Kind][endUse][month] = GetValueOr(month, 0);
        }
        GetLine(14, 9);
        // Peak times cover the twelve months only; the year's entry stays at 0.
        for (int month = 0; month < Year; ++month) {
            FPeakDayHour[Kind][endUse][month] = {GetValueOr(2 * month, 0), GetValueOr(2 * month + 1, 0)};
        }
    }
}

bool TOrvDOE2rapportPSE::Execute22()
{
    for (int kind = 0; kind < KindCount; ++kind) {
        // Clearing first keeps a further call from listing the columns twice. The count is then 13
        // for both kinds, the total included, whether or not each end use is defined.
        FListEndUses[kind].clear();
        for (const TOrvUsageID endUse : Doe22EndUseColumns) {
            FListEndUses[kind].push_back(static_cast<int>(endUse));
        }
    }
    GetLine();
    const int kind = Pline().contains(u"Electric") ? 0 : 1;
    GetLine();
    // A continued page goes straight on to the months, while a first page has three more heading
    // lines to skip.
    if (!Pline().contains(u"CONTINUED")) {
        TrashLine(3);
    }
    while (ReadMonth22(kind)) {}
    return true;
}

bool TOrvDOE2rapportPSE::ReadMonth22(int Kind)
{
    int month = Year;
    if (!NextMonthCycle(*this, month)) {
        return false;
    }
    std::array<bool, Doe22EndUseColumns.size()> marked{};
    for (std::size_t column = 0; column < Doe22EndUseColumns.size(); ++column) {
        const int endUse = static_cast<int>(Doe22EndUseColumns[column]);
        const double energy = GetValueOr(static_cast<int>(column), 0);
        // Energies add up while peaks below keep the larger: a second reading of the same kind and
        // month with 80 after 120 gives 200, but a peak of 12 after 15 leaves 15.
        FEnergyEndUses[Kind][endUse][month] += energy;
        // Only a non-zero year defines an end use, so one with no annual energy answers 0 and
        // undefined.
        if (month == Year && energy != 0) {
            FEndUsesDefined[Kind][endUse] = true;
        }
    }
    GetLine();
    for (std::size_t column = 0; column < Doe22EndUseColumns.size(); ++column) {
        const int endUse = static_cast<int>(Doe22EndUseColumns[column]);
        const double peak = GetValueOr(static_cast<int>(column), 0);
        // The comparison is strict, so an equal peak keeps the earlier day and hour. The mark
        // carries the outcome to the next line, where the times stand.
        if (peak > FPeakUsage[Kind][endUse][month]) {
            FPeakUsage[Kind][endUse][month] = peak;
            marked[column] = true;
        }
    }
    GetLine();
    for (std::size_t column = 0; column < Doe22EndUseColumns.size(); ++column) {
        if (marked[column]) {
            const int endUse = static_cast<int>(Doe22EndUseColumns[column]);
            const int at = static_cast<int>(2 * column);
            FPeakDayHour[Kind][endUse][month] = {GetValueOr(at, 0), GetValueOr(at + 1, 0)};
        }
    }
    // Steps over the last two lines of the cycle; without this NextMonthCycle would take one of
    // them for the start of a month.
    GetLine();
    GetLine();
    return true;
}
