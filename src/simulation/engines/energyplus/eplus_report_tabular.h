#pragma once

#include "simulation/engines/energyplus/eplus_report_file.h"

#include <array>
#include <utility>
#include <vector>

// The building's area (m²) from the utility performance summary.
class TOrvEplusAbupReport : public TOrvEplusExtractReport
{
public:
    explicit TOrvEplusAbupReport(TOrvEplusExtractor* Extractor);
    double BuildingArea() const { return FBuildingArea; }

private:
    double FBuildingArea = 0;
};

// The hours with unmet set points, heating and cooling, by zone name and
// for "Facility", from the system summary.
class TOrvEplusSysSumReport : public TOrvEplusExtractReport
{
public:
    explicit TOrvEplusSysSumReport(TOrvEplusExtractor* Extractor);
    // 0 for a name the table does not list.
    double GetHoursNotMet(int Mode, const QString& Name) const;

    std::vector<std::pair<double, double>> HoursNotMet;

private:
    TEplusNameIndex FIndex;
};

// The design capacities and flows of the equipment summary (W, m³/s): the
// central plant's chillers, boilers and emergency boiler, the fans' flows
// and the coils' capacities by system name.
class TOrvEplusEquipSumReport : public TOrvEplusExtractReport
{
public:
    explicit TOrvEplusEquipSumReport(TOrvEplusExtractor* Extractor);

    // Each 0 for a name the summary does not list.
    double GetCoilValue(const QString& Name, int Mode) const;
    double GetSupplyFlow(const QString& Name) const;
    double GetReturnFlow(const QString& Name) const;
    double AutosizedPower(int Mode) const
    {
        return Mode == 0 ? FAutosizedPower.first : FAutosizedPower.second;
    }
    double AutoSizedBoilerPower() const { return FAutoSizedBoilerPower; }

    std::vector<double> FlowValues;
    std::vector<double> ReturnFlowValues;
    std::vector<std::pair<double, double>> CoilValues;

private:
    void ReadCentralPlant();
    void ReadFans();
    void ReadCoils();
    // The name's entry, added with zeroed values on first use.
    size_t NameEntry(const QString& Name);

    std::pair<double, double> FAutosizedPower{0, 0};
    double FAutoSizedBoilerPower = 0;
    TEplusNameIndex FIndex;
};
