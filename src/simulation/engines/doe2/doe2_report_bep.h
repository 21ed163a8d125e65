#pragma once

#include "simulation/model/custom_report.h"
#include "simulation/model/doe2_vocabulary.h"

#include <QString>

#include <array>
#include <vector>

// The building's annual energy by fuel and end use (reports BEPS, at the
// site, and BEPU, at the utility), with the totals, the share of hours
// outside the throttling range and the hours not met.
class TOrvDOE2rapportBEP : public TOrvCustomReport
{
public:
    TOrvDOE2rapportBEP(IOrvReportSource* cExtractor, const QString& IdReport)
        : TOrvCustomReport(cExtractor, IdReport)
    {
    }

    // -1 for a fuel and end use the report does not give.
    double GetAnnualEnergy(int Fuel, int EndUse) const;
    bool IsEnergyDefined(int Fuel, int EndUse) const;
    // The fuel of a column; 0 past the last.
    int GetListFuel(int Position) const;
    int NbOfFuels() const { return static_cast<int>(FListFuels.size()); }
    int NbOfEndUses() const { return static_cast<int>(FListEndUses.size()); }
    // Column 0 to 2 of the fuel's total line.
    double TotalEnergy(int Fuel, int Column) const;
    double Percent(int Index) const;
    double Hours(int Index) const;
    QString Unit(int Fuel) const;

protected:
    bool Execute21() override;
    bool Execute22() override;

private:
    static bool IsIn(int Fuel, int EndUse)
    {
        return Fuel >= 0 && Fuel < Doe2FuelCount && EndUse >= 0 && EndUse < Doe2EndUseCount;
    }
    void SetEnergy(int Fuel, int EndUse, double Value);
    // A line of totals, percents or hours.
    void ReadTotal();

    std::array<std::array<double, Doe2EndUseCount>, Doe2FuelCount> FAnnualBuildingEnergy{};
    std::array<std::array<bool, Doe2EndUseCount>, Doe2FuelCount> FEnergyDefined{};
    std::vector<int> FListEndUses;
    std::vector<int> FListFuels;
    std::vector<int> FListTotalEnergy;
    std::array<double, 2> FPercent{};
    std::array<double, 2> FHours{};
    int FNbPercent = 0;
    int FNbHours = 0;
    std::array<std::array<double, 3>, Doe2FuelCount> FTotalEnergy{};
    std::array<QString, Doe2FuelCount> FUnits;
};
