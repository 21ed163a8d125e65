#pragma once

#include "simulation/model/custom_report.h"
#include "simulation/model/doe2_vocabulary.h"

#include <QString>

#include <array>

// The end uses of one meter's fuel by month (report PS-F, one per meter),
// for fuels 0 to 4: three columns per end use and month, and the fuel's
// peak demand with its day and hour.
class TOrvDOE2rapportPSF : public TOrvCustomReport
{
public:
    static constexpr int FuelCount = 5;
    static constexpr int MonthCount = 13;
    static constexpr int ColumnCount = 3;

    TOrvDOE2rapportPSF(IOrvReportSource* cExtractor, const QString& IdReport)
        : TOrvCustomReport(cExtractor, IdReport)
    {
    }

    // The value kept, 0 outside the tables.
    double GetEndUseValue(int Fuel, int EndUse, int Column, int Month) const;
    double PeakDemand(int Fuel, int Month) const;
    // Day (0) or hour (1) of the peak.
    double PeakDayHour(int Fuel, int Month, int Which) const;

protected:
    bool Execute21() override;
    bool Execute22() override;

private:
    static bool IsIn(int Fuel, int Month)
    {
        return Fuel >= 0 && Fuel < FuelCount && Month >= 0 && Month < MonthCount;
    }
    bool ReadMonth22(int Fuel);

    std::array<std::array<std::array<std::array<double, ColumnCount>, MonthCount>, Doe2EndUseCount>,
               FuelCount>
        FEnergyEndUses{};
    std::array<std::array<std::array<double, 2>, MonthCount>, FuelCount> FPeakDayHour{};
    std::array<std::array<double, MonthCount>, FuelCount> FPeakDemand{};
};
