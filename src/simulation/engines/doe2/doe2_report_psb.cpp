/*
 * Fills per-fuel tables of energy, peak, peak time, meter and units from a PS-B report, through
 * one of two readers for the two listing layouts, and answers bounds-checked queries on them. Both
 * readers walk the lines strictly in order, since each GetLine() or TrashLine() moves the one
 * current line that GetString() and GetValueOr() then read. Months are 0 to 11 and index 12 is the
 * year. The DOE-2.1 reader goes month by month with a column per fuel; the DOE-2.2 reader goes
 * meter by meter with a column per month.
 */
#include "simulation/engines/doe2/doe2_report_psb.h"

#include "framework/base/month_lookup.h"
#include "simulation/engines/doe2/doe2_report_columns.h"

// A result of -1 means the fuel was never marked defined or the month is outside 0 to 12; a
// defined fuel with no figure gives 0, so callers can tell the two apart.
double TOrvDOE2rapportPSB::GetEnergy(int Fuel, int Month) const
{
    return IsFuelDefined(Fuel) && IsMonth(Month) ? FEnergyConsumption[Fuel][Month] : -1;
}

double TOrvDOE2rapportPSB::GetPeakDemand(int Fuel, int Month) const
{
    return IsFuelDefined(Fuel) && IsMonth(Month) ? FPeakDemand[Fuel][Month] : -1;
}

bool TOrvDOE2rapportPSB::IsFuelDefined(int Fuel) const
{
    return IsFuel(Fuel) && FFuelsDefined[Fuel];
}

int TOrvDOE2rapportPSB::GetListFuel(int Position) const
{
    return Position >= 0 && Position < static_cast<int>(FListFuels.size()) ? FListFuels[Position] : 0;
}

QString TOrvDOE2rapportPSB::Meter(int Fuel) const
{
    return IsFuel(Fuel) ? FMeters[Fuel] : QString();
}

QString TOrvDOE2rapportPSB::Unit(int Fuel, int Kind) const
{
    return IsFuel(Fuel) && (Kind == 0 || Kind == 1) ? FUnits[Fuel][Kind] : QString();
}

// Checks only the ranges, not whether the fuel is defined, so an absent fuel gives 0 here and not
// -1.
double TOrvDOE2rapportPSB::PeakDayHour(int Fuel, int Month, int Kind) const
{
    return IsFuel(Fuel) && IsMonth(Month) && (Kind == 0 || Kind == 1) ? FPeakDayHour[Fuel][Month][Kind] : 0;
}

bool TOrvDOE2rapportPSB::Execute21()
{
    TrashLine(2);
    // The fuels in column order; a column past the fuel table counts as
    // the other fuel.
    GetLine();
    std::vector<int> columns;
    for (int i = 0; i < PnbStrings(); ++i) {
        const int fuel = FindFuelIndex(GetString(i));
        columns.push_back(fuel);
        FFuelsDefined[fuel] = true;
    }
    FListFuels = columns;
    FNbOfFuels = static_cast<int>(columns.size());
    // Sums run by column, not by fuel, in step with columns; ReadTotals falls back on them for the
    // year.
    std::vector<double> sums(columns.size(), 0.0);
    GetLine();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        FMeters[columns[i]] = GetString(static_cast<int>(i));
    }
    GetLine();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        for (int kind = 0; kind < 2; ++kind) {
            // The first three strings of the line are passed over, then each column has two units:
            // column 0 reads strings 3 and 4, column 1 strings 5 and 6.
            FUnits[columns[i]][kind] = GetString(static_cast<int>(2 * i) + kind + 3);
        }
    }
    TrashLine(1);
    while (GetLine()) {
        // The dashes must be tested before the first string is taken as a month name, because that
        // month indexes the tables directly.
        if (GetString(0).contains(u"----")) {
            ReadTotals(columns, sums);
            continue;
        }
        const int month = MonthIndexOfAbbrev(GetString(0));
        GetLine();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const double energy = GetValueOr(static_cast<int>(i), 0);
            FEnergyConsumption[columns[i]][month] = energy;
            sums[i] += energy;
        }
        GetLine();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            FPeakDemand[columns[i]][month] = GetValueOr(static_cast<int>(i), 0);
        }
        GetLine();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            for (int kind = 0; kind < 2; ++kind) {
                FPeakDayHour[columns[i]][month][kind] = GetValueOr(static_cast<int>(2 * i) + kind, 0);
            }
        }
    }
    return true;
}

// The year's energy of each fuel, the sum of its months where the total
// line lacks it, then the year's peaks.
void TOrvDOE2rapportPSB::ReadTotals(const std::vector<int>& Columns, const std::vector<double>& Sums)
{
    TrashLine(1);
    GetLine();
    // With three fuels and only two values on the line, positions can't be matched to columns, so
    // all three years come from the sums. A single value of -1 also falls back on its own sum.
    const bool complete = PnbValues() == static_cast<int>(Columns.size());
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const double total = complete ? GetValueByIndex(static_cast<int>(i)) : -1;
        FEnergyConsumption[Columns[i]][12] = total == -1 ? Sums[i] : total;
    }
    GetLine();
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        FPeakDemand[Columns[i]][12] = GetValueOr(static_cast<int>(i), 0);
    }
}

bool TOrvDOE2rapportPSB::Execute22()
{
    FListFuels.assign(Doe22Fuels.begin(), Doe22Fuels.end());
    FNbOfFuels = static_cast<int>(Doe22Fuels.size());
    // All four fuels count as defined even if no meter follows, so their energies then read 0 and
    // not -1.
    for (const int fuel : Doe22Fuels) {
        FFuelsDefined[fuel] = true;
    }
    TrashLine(4);
    while (GetLine()) {
        const int fuel = FindFuelIndex(GetString(1));
        FMeters[fuel] = GetString(0);
        GetLine();
        // Thirteen values are read, the last being the year's at index 12.
        for (int month = 0; month < MonthCount; ++month) {
            FEnergyConsumption[fuel][month] = GetValueOr(month, 0);
        }
        // The unit is stored only when the values start where expected after the label; otherwise
        // the earlier unit stays.
        if (PdebValue() == 1) {
            FUnits[fuel][0] = GetString(0);
        }
        GetLine();
        for (int month = 0; month < MonthCount; ++month) {
            FPeakDemand[fuel][month] = GetValueOr(month, 0);
        }
        if (PdebValue() == 2) {
            FUnits[fuel][1] = GetString(1);
        }
        GetLine();
        for (int month = 0; month < MonthCount; ++month) {
            for (int kind = 0; kind < 2; ++kind) {
                // Day and hour alternate along the line: month 3 takes values 6 and 7.
                FPeakDayHour[fuel][month][kind] = GetValueOr(2 * month + kind, 0);
            }
        }
    }
    return true;
}
