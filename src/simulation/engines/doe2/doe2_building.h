#pragma once

#include "simulation/engines/doe2/doe2_extractor.h"
#include "simulation/model/custom_building.h"

#include <QStringList>

class TOrvProject;
class TOrvCustomCalculation;
class TOrvHourlyReports;

// The building of one DOE-2.1 run, the reference or the proposed building
// of a rule; its spaces are DOE-2 building spaces.
class TOrvDoe2Building : public TOrvCustomBuilding
{
public:
    TOrvDoe2Building(TOrvProject* Project, IOrvRule* Rule, TOrvCustomCalculation* Calculation);

    // More thermal spaces than this are refused before the engine runs.
    static constexpr int MaxThermalSpaces = 1024;

    // Input (doe2_building_input.cpp) ------------------------------------
    // Step one of the run: the rule applied, the geometry, the LOADS input
    // and run, the sizing passes, then the systems input and run.
    void ExecuteInput() override;
    // The LOADS section written and run.
    void ExecuteLoads() override;
    void WriteSectionHead() override { WriteSectionHead(TOrvDoe2SectionType::dstLOADS); }
    // The header, "SECTION", "metric" and "HEAD.1".
    virtual void WriteSectionHead(TOrvDoe2SectionType Section);
    // The LOADS run, refused past MaxThermalSpaces, read in mode 7 with
    // hourly reports of LOADS, else mode 1.
    void ExecuteRun() override;
    // The base's sizing wishes, and PLANT sized for a new construction's
    // reference building.
    void InitAutoSize() override;
    // The run texts cleared, then the result files of every sizing pass.
    void DeleteResultFiles() override;
    // The building's levels; none under DOE-2.1.
    virtual void WriteFloors() {}
    // The sizing passes between the LOADS run and the final run.
    virtual void ExecuteSizingRuns();
    // The SYSTEMS input, with the PLANT and ECONOMICS sections when asked,
    // saved and run.
    virtual void WriteInput(bool WithPlant, bool WithEconomics);
    // "hourly_reports", "RFRQ" (not for ECONOMICS), "REPORT.0", then the
    // requests of the LOADS pass and the final pass.
    virtual void WriteHourlyReports(TOrvDoe2SectionType Section);
    // "SECTION", the hourly reports, "FIN.1", the systems' auxiliary
    // functions for SYSTEMS, "FIN.2".
    virtual void WriteSectionEnd(TOrvDoe2SectionType Section);
    // The report schedule, one report block per requested variable (at
    // most 30) and the report naming them.
    void ExecuteHourlyReports(TOrvDoe2SectionType Section);

    // Results: step two of a run and the reading back of a saved run.
    void ExecuteResults() override;
    // The systems of the systems report, then the base's simulated systems.
    void ExecuteSimulatedSystems() override;
    const QStringList& SimulatedSystemNames() const { return FSimulatedSystemNames; }
    // Every internal message, error and warning of the engine is accepted;
    // each refused one leaves its message in the building's lists.
    bool CheckEngineMessages() override;
    bool CheckEngineMessage(const QString& Text) override;
    bool CheckEngineWarning(const QString& Text) override;
    // The hourly results: the reports' heads of both extractors, then the
    // engine's data files, converted, the source uses merged into the
    // miscellaneous equipment.
    void LoadHourlyResults() override;
    void ReadResultFiles() override;
    // One engine data file of blocks of columns from Index on, at most
    // MaxColumns in all; Index grows by the columns read. A file missing,
    // shorter than the period or past the bounds reads nothing.
    void ReadDataFile(const QString& FileName, int& Index, int MaxColumns) override;
    // Mode 0 converts the values, another the statistics alone.
    void ConvertHourlyReports(int Mode) override;
    void MergeSourceUses();
    // 0, or -5 without the output file, -2 on an extractor error, -4
    // without the information report, ErrMsg telling which.
    using TOrvCustomBuilding::Load;
    int Load(const QString& Path, const QString& FileName, QString& ErrMsg, QString& Name,
             bool CheckIni) override;

    double GetSimulatedPeakLoad(int Mode) const override;
    double GetSimulatedEnvelopeValue(int Index) const override;
    double GetSimulatedPeakLoadComponent(int Group, int Mode, int Kind) const override;
    double GetSimulatedModeMonthlyLoad(int Mode, int Month) const override;
    TDateTime GetSimulatedPeakModeDate(int Mode) const override;
    double GetSimulatedPlantEquipmentsMaxLoad(int Mode) const override;
    double GetSimulatedBoilerSize() const override;
    double GetSimulatedBoilerLoad() const override;
    double GetSimulatedEquipmentValue(const QString& Name, int Mode) const override;
    double GetComputedArea() const override;
    double GetTotalExhaustAir() const override;
    double GetTotalOutsideAirRatio() const override;
    double GetTotalOutsideAirByPers() const override;
    double GetDhwCorrection(int Energy) const override;
    double GetCookingCorrection(int Energy) const override;
    double GetProcessCorrection(int Energy) const override;
    double GetCookingTransfertConsumption(int Energy, int Month) const override;
    double GetTotalCharge(int Energy) const override;
    double GetMonthlyCharge(int Energy, int Month) const override;
    double GetTotalEnergyMonthlyCharge(int Month) const override;
    double GetMonthlyConsumption(int Energy, int Month) const override;
    double GetMonthlyDemand(int Energy, int Month) const override;
    using TOrvCustomBuilding::GetMonthlyUsage;
    double GetMonthlyUsage(TOrvElectricalOrFuel Kind, TOrvUsageID Usage, int Month) const override;
    double GetEnergyEndUse(int Energy, TOrvUsageID Usage) const override;
    double GetPeakBreakDownPourcentage(int Energy, TOrvUsageID Usage, int Month) const override;
    double GetCorrectedConsumption(int Energy, int Month) const override;
    double GetOverLoadedHours(int Mode) const override;
    int GetNbOfTitlesHourlyReports() const override;
    double GetMonthlyEnergyUsage(int Energy, TOrvUsageID Usage, int Month) const override;

protected:
    // The report of an extractor's bit; none without the extractor or when
    // the report was not read.
    template <class T> const T* Report(IOrvExtractor* Extractor, int Bit) const
    {
        const auto* extractor = dynamic_cast<const TOrvDoe2Extractor*>(Extractor);
        return extractor ? dynamic_cast<const T*>(extractor->Reader(Bit)) : nullptr;
    }
    template <class T> const T* Report1(int Bit) const { return Report<T>(Extractor1(), Bit); }
    template <class T> const T* Report2(int Bit) const { return Report<T>(Extractor2(), Bit); }

private:
    // One sizing pass from the LOADS run's design files of that file
    // name; false when it failed.
    bool RunSizingPass(int Mode, const QString& Loads);
    // The calculation that runs this building.
    TOrvCustomCalculation& Doe2Calculation() const;
    // The site energy of a fuel's end use in kWh, from MBtu.
    double BepsKwh(int Energy, TOrvUsageID Usage) const;
    double EndUseRemainder(int Energy) const;
    double UsageRemainder(TOrvElectricalOrFuel Kind, int Month) const;
    TOrvHourlyReports* HourlyResults() const;

    QStringList FSimulatedSystemNames;

protected:
    std::unique_ptr<TOrvCustomBuildingSpace> MakeBuildingSpace(TOrvCalculationType Type) override;
};
