#pragma once

#include "framework/base/sim_types.h"
#include "simulation/engines/energyplus/eplus_report_file.h"

#include <array>
#include <vector>

// The monthly meters of F + "Meter.csv" in kWh, by end use and energy
// (electricity, natural gas, propane, fuel oil), months 0 to 11 and the
// year at 12.
class TOrvEplusMeterReport : public TOrvEplusExtractReport
{
public:
    static constexpr int UsageCount = 19;
    static constexpr int EnergyCount = 5;

    explicit TOrvEplusMeterReport(TOrvEplusExtractor* Extractor);

    // Reads the lines of the file; defined after a read of a file with lines.
    void Read(const TEplusReportLines& File);

    // The value of the meter of that end use and energy; for ueOther the
    // sum of the energy's meters that name no end use, for ueTotal that of
    // all its meters. 0 outside the table.
    double GetMeterValue(int Energy, TOrvUsageID Usage, int Month) const;
    // Electricity, the fuels (energies 2 to 4), or both.
    double GetMeterUsage(TOrvElectricalOrFuel Kind, TOrvUsageID Usage, int Month) const;
    bool ItemEnabled(TOrvUsageID Usage, int Energy) const;
    int MeterCount() const { return int(items.size()); }

    std::vector<std::array<double, ValuesPerVariable>> MeterValues;
    std::vector<TOrvUsageID> items;
    std::vector<TOrvEnergyType> Energys;

private:
    void ReadHeader(std::string_view Header, std::vector<int>& Columns);

    std::array<std::array<bool, EnergyCount>, UsageCount> FItemEnabled{};
    std::array<std::array<int, EnergyCount>, UsageCount> FItemIndex{};
};
