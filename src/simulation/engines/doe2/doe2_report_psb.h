#pragma once

#include "simulation/model/custom_report.h"
#include "simulation/model/doe2_vocabulary.h"

#include <QString>

#include <array>
#include <vector>

// The utility and fuel use of a DOE run (report PS-B): by fuel, each
// month's energy and peak demand, the peak's day and hour, the meter and
// the units.
class TOrvDOE2rapportPSB : public TOrvCustomReport
{
public:
    static constexpr int MonthCount = 13;

    TOrvDOE2rapportPSB(IOrvReportSource* cExtractor, const QString& IdReport)
        : TOrvCustomReport(cExtractor, IdReport)
    {
    }

    // The month's (12 the year's) energy and peak; -1 for a fuel the
    // report does not give.
    double GetEnergy(int Fuel, int Month) const;
    double GetPeakDemand(int Fuel, int Month) const;
    bool IsFuelDefined(int Fuel) const;
    // The fuel of a column of the report; 0 past the last.
    int GetListFuel(int Position) const;
    int NbOfFuels() const { return FNbOfFuels; }
    QString Meter(int Fuel) const;
    // Unit 0 of the energy, 1 of the peak.
    QString Unit(int Fuel, int Kind) const;
    // Day (0) and hour (1) of the month's peak.
    double PeakDayHour(int Fuel, int Month, int Kind) const;

protected:
    bool Execute21() override;
    bool Execute22() override;

private:
    using TByMonth = std::array<double, MonthCount>;
    static bool IsFuel(int Fuel) { return Fuel >= 0 && Fuel < Doe2FuelCount; }
    static bool IsMonth(int Month) { return Month >= 0 && Month < MonthCount; }
    void ReadTotals(const std::vector<int>& Columns, const std::vector<double>& Sums);

    std::array<TByMonth, Doe2FuelCount> FEnergyConsumption{};
    std::array<bool, Doe2FuelCount> FFuelsDefined{};
    std::vector<int> FListFuels;
    std::array<QString, Doe2FuelCount> FMeters;
    int FNbOfFuels = 0;
    std::array<std::array<std::array<double, 2>, MonthCount>, Doe2FuelCount> FPeakDayHour{};
    std::array<TByMonth, Doe2FuelCount> FPeakDemand{};
    std::array<std::array<QString, 2>, Doe2FuelCount> FUnits;
};
