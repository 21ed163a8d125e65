/*
 * Reads one meter's fuel into tables by end use, month and column, from either listing layout. The
 * DOE-2.1 path takes the fuel from a heading line, then the peaks and two lines per end use; the
 * DOE-2.2 path takes it from the report's name, then reads six-line months until NextMonthCycle
 * finds no more. The three columns do not mean the same in both: DOE-2.1 leaves column 0 at zero
 * and uses 1 and 2, while DOE-2.2 puts energies in column 0.
 */
#include "simulation/engines/doe2/doe2_report_psf.h"

#include "simulation/engines/doe2/doe2_report_columns.h"

#include <algorithm>

namespace
{

// The meters' fuel codes of a DOE-2.2 listing, fuels 1 to 4.
inline constexpr std::array<QStringView, 4> MeterFuelCodes{u"ELEC", u"NGAS", u"PROP", u"MAZO"};

}  // namespace

double TOrvDOE2rapportPSF::GetEndUseValue(int Fuel, int EndUse, int Column, int Month) const
{
    return IsIn(Fuel, Month) && EndUse >= 0 && EndUse < Doe2EndUseCount && Column >= 0 && Column < ColumnCount
               ? FEnergyEndUses[Fuel][EndUse][Month][Column]
               : 0;
}

double TOrvDOE2rapportPSF::PeakDemand(int Fuel, int Month) const
{
    return IsIn(Fuel, Month) ? FPeakDemand[Fuel][Month] : 0;
}

double TOrvDOE2rapportPSF::PeakDayHour(int Fuel, int Month, int Which) const
{
    return IsIn(Fuel, Month) && (Which == 0 || Which == 1) ? FPeakDayHour[Fuel][Month][Which] : 0;
}

bool TOrvDOE2rapportPSF::Execute21()
{
    TrashLine(2);
    GetLine();
    const int fuel = FindFuelIndex(GetString(1));
    if (fuel >= FuelCount) {
        // A fuel past the kept ones is read by no one.
        return true;
    }
    TrashLine(3);
    GetLine();
    // Only months 0 to 11 are filled in this layout; index 12 keeps its initial 0 in all tables.
    for (int month = 0; month < 12; ++month) {
        FPeakDemand[fuel][month] = GetValueOr(month, 0);
    }
    GetLine();
    for (int month = 0; month < 12; ++month) {
        FPeakDayHour[fuel][month] = {GetValueOr(2 * month, 0), GetValueOr(2 * month + 1, 0)};
    }
    TrashLine(2);
    while (GetLine(14, 9)) {
        const QString name = GetString(0);
        // Without a colon indexOf() gives -1, for which left() returns the whole name, so such a
        // label is still looked up in full.
        const int endUse = FindEndUseIndex(QStringView(name).left(name.indexOf(u':')).trimmed());
        auto& months = FEnergyEndUses[fuel][endUse];
        for (int month = 0; month < 12; ++month) {
            months[month][0] = 0;
            months[month][1] = GetValueOr(month, 0);
        }
        GetLine(14, 9);
        for (int month = 0; month < 12; ++month) {
            months[month][2] = GetValueOr(month, 0);
        }
    }
    return true;
}

bool TOrvDOE2rapportPSF::Execute22()
{
    const QString name = GetReportName();
    int fuel = 0;
    // The first code found wins and ends the loop; PROP, at position 2, gives fuel 3. The order of
    // the codes therefore fixes the fuel numbers.
    for (std::size_t code = 0; code < MeterFuelCodes.size() && fuel == 0; ++code) {
        if (name.contains(MeterFuelCodes[code])) {
            fuel = static_cast<int>(code) + 1;
        }
    }
    // A name with no known code leaves the tables untouched, and the report still counts as read.
    if (fuel == 0) {
        return true;
    }
    TrashLine(1);
    GetLine();
    if (!Pline().contains(u"CONTINUED")) {
        TrashLine(3);
    }
    while (ReadMonth22(fuel)) {}
    return true;
}

// A month's six lines: the energies in column 0, the larger peaks in
// column 1 with their days and hours, the larger values of line six in
// column 2.
bool TOrvDOE2rapportPSF::ReadMonth22(int Fuel)
{
    int month = 12;
    if (!NextMonthCycle(*this, month)) {
        return false;
    }
    // Returns a reference into the table, so assignments through it are stored at once for this
    // fuel and month.
    const auto column = [&](std::size_t c) -> std::array<double, ColumnCount>& {
        return FEnergyEndUses[Fuel][static_cast<int>(Doe22EndUseColumns[c])][month];
    };
    for (std::size_t c = 0; c < Doe22EndUseColumns.size(); ++c) {
        // Energies replace what was there, unlike the peaks, which only ever grow.
        column(c)[0] = GetValueOr(static_cast<int>(c), 0);
    }
    GetLine();
    std::array<bool, Doe22EndUseColumns.size()> marked{};
    for (std::size_t c = 0; c < Doe22EndUseColumns.size(); ++c) {
        const double peak = GetValueOr(static_cast<int>(c), 0);
        if (peak > column(c)[1]) {
            column(c)[1] = peak;
            marked[c] = true;
        }
    }
    GetLine();
    for (std::size_t c = 0; c < Doe22EndUseColumns.size(); ++c) {
        if (marked[c]) {
            // There is one day and hour per fuel and month, not per end use, so the last marked
            // column decides. The total comes last in the column order, so its time prevails
            // whenever its peak rose.
            FPeakDayHour[Fuel][month] = {GetValueOr(static_cast<int>(2 * c), 0),
                                         GetValueOr(static_cast<int>(2 * c + 1), 0)};
        }
    }
    // The first call passes line five, the second lands on line six, whose values are read next.
    GetLine();
    GetLine();
    for (std::size_t c = 0; c < Doe22EndUseColumns.size(); ++c) {
        column(c)[2] = std::max(column(c)[2], GetValueOr(static_cast<int>(c), 0));
    }
    return true;
}
