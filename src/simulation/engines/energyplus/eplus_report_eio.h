#pragma once

#include "simulation/engines/energyplus/eplus_report_file.h"

#include <array>
#include <utility>
#include <vector>

// The design values of the engine's initialization output F + ".eio" (W,
// m³/s): loop pumps, plant equipment, the systems' fans and coils, the
// water-to-air heat pumps, and the zones' design loads in the file's order.
class TOrvEplusExEioReport : public TOrvEplusExtractReport
{
public:
    // The water-to-air heat pump values of a system and mode.
    static constexpr int WahpValueCount = 4;
    using TWahpValues = std::array<std::array<double, WahpValueCount>, 2>;

    explicit TOrvEplusExEioReport(TOrvEplusExtractor* Extractor);

    // Reads the lines of the file; defined when it has lines.
    void Read(const TEplusReportLines& File);

    // Each 0 outside the lists.
    double PumpRatedFlowRate(int LoopKind) const;
    double DesignZoneLoad(int Zone, int Mode) const;
    double SupplyFanValue(const QString& System) const;
    double ReturnFanValue(const QString& System) const;
    double CoilValue(const QString& System, int Mode) const;
    double WahpValue(const QString& System, int Mode, int Kind) const;
    double PlantEquipmentValue(int Mode) const
    {
        return Mode == 0 ? FPlantEquipmentValue.first : FPlantEquipmentValue.second;
    }
    double EmBoilerValue() const { return FEmBoilerValue; }
    const TStringList& SystNames() const { return slSystNames; }
    const TStringList& ZoneNames() const { return slZoneNames; }

private:
    void ReadComponent(const std::vector<std::string_view>& Fields);
    void ReadZone(const std::vector<std::string_view>& Fields);
    void ReadCoilCapacity(const std::vector<std::string_view>& Fields);
    // The system's entry, added with zeroed values on first use.
    size_t SystemEntry(const QString& System);
    int SystemIndex(const QString& System) const { return FSystems.Find(System); }

    std::array<double, 9> FPumpRatedFlowRate{};
    std::array<bool, 9> FPumpFound{};
    std::vector<TWahpValues> FWAHPvalues;
    std::vector<std::pair<double, double>> FDesignZoneLoad;
    std::vector<double> FSupplyFanValues;
    std::vector<double> FReturnFanValues;
    std::vector<std::pair<double, double>> FCoilValues;
    std::pair<double, double> FPlantEquipmentValue{0, 0};
    double FEmBoilerValue = 0;
    TStringList slSystNames;
    TStringList slZoneNames;
    TEplusNameIndex FSystems;
    TEplusNameIndex FZones;
};
