#pragma once

#include "simulation/model/custom_report.h"
#include "simulation/model/doe2_vocabulary.h"

#include <QString>

#include <array>

// The readers of the economics reports of a DOE run.

// The yearly energy, charge and virtual rate of each fuel (report ES-D),
// from its last listed report.
class TOrvDOE2rapportESD : public TOrvCustomReport
{
public:
    explicit TOrvDOE2rapportESD(IOrvReportSource* cExtractor)
        : TOrvCustomReport(cExtractor, QStringLiteral("ES-D"))
    {
    }
    void Read();
    bool IsFuelDefined(int Fuel) const;
    // -1 for a fuel the report does not give.
    double GetTotalCharge(int Fuel) const;
    double MeteredEnergy(int Fuel) const;
    double VirtualRate(int Fuel) const;

private:
    std::array<double, Doe2FuelCount> FMeteredEnergy{};
    std::array<double, Doe2FuelCount> FTotalCharge{};
    std::array<double, Doe2FuelCount> FVirtualRate{};
    std::array<bool, Doe2FuelCount> FFuelsDefined{};
};

// The monthly bill of each fuel (report ES-E, one per rate): 13 columns
// by month, the year's sums at month 12; column 12 is the charge.
class TOrvDOE2rapportESE : public TOrvCustomReport
{
public:
    static constexpr int ColumnCount = 13;
    explicit TOrvDOE2rapportESE(IOrvReportSource* cExtractor)
        : TOrvCustomReport(cExtractor, QStringLiteral("ES-E"))
    {
    }
    void Read();
    double GetTableValue(int Fuel, int Month, int Column) const;
    double GetMonthlyCharge(int Fuel, int Month) const { return GetTableValue(Fuel, Month, 12); }
    // The charges of the defined fuels 1 to 4.
    double GetMonthlyChargeSum(int Month) const;
    bool IsFuelDefined(int Fuel) const;

private:
    void ReadBill();

    std::array<bool, Doe2FuelCount> FEnergyDefined{};
    std::array<std::array<std::array<double, ColumnCount>, 13>, Doe2FuelCount> FTable{};
};
