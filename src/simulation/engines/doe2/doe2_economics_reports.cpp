/*
 * Fills fixed tables, indexed by fuel number, from two kinds of printed report, then answers
 * queries from those tables alone. One reader finds the fuel in each row of a single report; the
 * other opens every listed report, takes the fuel from the report's name and reads one table by
 * month. Read must run before the getters say anything useful. A reading exception leaves the
 * reader undefined, while values stored before it stay in place.
 */
#include "simulation/engines/doe2/doe2_economics_reports.h"

#include "framework/base/orv_exception.h"
#include "simulation/model/report_source.h"

namespace
{

// The fuels' short codes of the rates' names, in fuel order.
inline constexpr std::array<QStringView, Doe2FuelCount> FuelShortCodes{
    u"OTHR", u"ELEC", u"NGAS", u"PROP", u"MAZO", u"DIES", u"COAL",
    u"CHWA", u"STEA", u"METH", u"SITE", u"SOUR", u"TOTL"};

// Compares without regard to case. An unknown code gives 0, the same answer as "OTHR", so callers
// cannot tell the two apart.
int FuelOfShortCode(const QString& Name)
{
    for (std::size_t fuel = 0; fuel < FuelShortCodes.size(); ++fuel) {
        if (FuelShortCodes[fuel].compare(Name, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(fuel);
        }
    }
    return 0;
}

bool IsFuel(int Fuel)
{
    return Fuel >= 0 && Fuel < Doe2FuelCount;
}

}  // namespace

// ES-D -----------------------------------------------------------------------

void TOrvDOE2rapportESD::Read()
{
    ReadListedReports();
    if (!Defined() || GetNbReports() == 0) {
        return;
    }
    try {
        GetReport(GetNbReports() - 1);
        // Six lines are passed over before the first row is looked for.
        TrashLine(6);
        while (GetLine()) {
            const int fuel = PnbStrings() >= 2 ? FindFuelIndex(GetString(1)) : 0;
            // Rows with fewer than two strings, an unknown fuel or fuel 0 are skipped, which also
            // passes over rulings and blank lines.
            if (fuel <= 0) {
                continue;
            }
            FFuelsDefined[static_cast<std::size_t>(fuel)] = true;
            // The three figures are counted from the end of the row, so extra numbers before them
            // do no harm: with five values, they are taken at indexes 2, 3 and 4.
            const int n = PnbValues();
            FMeteredEnergy[static_cast<std::size_t>(fuel)] = GetValueOr(n - 3, 0);
            FTotalCharge[static_cast<std::size_t>(fuel)] = GetValueOr(n - 2, 0);
            FVirtualRate[static_cast<std::size_t>(fuel)] = GetValueOr(n - 1, 0);
        }
    } catch (const EOrvException&) {
        SetDefined(false);
    }
}

bool TOrvDOE2rapportESD::IsFuelDefined(int Fuel) const
{
    return IsFuel(Fuel) && FFuelsDefined[static_cast<std::size_t>(Fuel)];
}

double TOrvDOE2rapportESD::GetTotalCharge(int Fuel) const
{
    return IsFuelDefined(Fuel) ? FTotalCharge[static_cast<std::size_t>(Fuel)] : -1;
}

double TOrvDOE2rapportESD::MeteredEnergy(int Fuel) const
{
    return IsFuelDefined(Fuel) ? FMeteredEnergy[static_cast<std::size_t>(Fuel)] : 0;
}

double TOrvDOE2rapportESD::VirtualRate(int Fuel) const
{
    return IsFuelDefined(Fuel) ? FVirtualRate[static_cast<std::size_t>(Fuel)] : 0;
}

// ES-E -----------------------------------------------------------------------

void TOrvDOE2rapportESE::Read()
{
    try {
        if (!Extractor() || !Extractor()->ListReports(FID)) {
            SetDefined(false);
            return;
        }
        for (int no = 0; no < GetNbReports(); ++no) {
            GetReport(no);
            ReadBill();
        }
        SetDefined(true);
    } catch (const EOrvException&) {
        SetDefined(false);
    }
}

void TOrvDOE2rapportESE::ReadBill()
{
    const std::size_t fuel = static_cast<std::size_t>(FuelOfShortCode(GetReportName()));
    FEnergyDefined[fuel] = true;
    bool head = false;
    while (!head && GetLine()) {
        head = GetString(0) == u"MONTH";
    }
    if (!head) {
        return;
    }
    TrashLine(1);
    auto& table = FTable[fuel];
    // Row 12 is a running sum, so it must be cleared first, or a second bill of the same fuel
    // would add to the first one's year. Twelve months of 10 leave 120 here.
    table[12].fill(0);
    for (std::size_t month = 0; month < 12 && GetLine(); ++month) {
        for (std::size_t column = 0; column < ColumnCount; ++column) {
            table[month][column] = GetValueOr(static_cast<int>(column), 0);
            table[12][column] += table[month][column];
        }
    }
}

double TOrvDOE2rapportESE::GetTableValue(int Fuel, int Month, int Column) const
{
    // Month 12 is valid because that row holds the year's sums.
    return IsFuel(Fuel) && Month >= 0 && Month <= 12 && Column >= 0 && Column < ColumnCount
               ? FTable[static_cast<std::size_t>(Fuel)][static_cast<std::size_t>(Month)]
                       [static_cast<std::size_t>(Column)]
               : 0;
}

double TOrvDOE2rapportESE::GetMonthlyChargeSum(int Month) const
{
    double sum = 0;
    // Fuels 1 to 4 are ELEC, NGAS, PROP and MAZO in the table of short codes.
    for (int fuel = 1; fuel <= 4; ++fuel) {
        if (IsFuelDefined(fuel)) {
            sum += GetMonthlyCharge(fuel, Month);
        }
    }
    return sum;
}

bool TOrvDOE2rapportESE::IsFuelDefined(int Fuel) const
{
    return IsFuel(Fuel) && FEnergyDefined[static_cast<std::size_t>(Fuel)];
}
