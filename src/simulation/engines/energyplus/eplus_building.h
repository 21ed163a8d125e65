#pragma once

#include "simulation/engines/energyplus/eplus_plant.h"
#include "simulation/engines/energyplus/eplus_simulated_hvac_system.h"
#include "simulation/model/custom_building.h"

class TOrvProject;
class TOrvCustomCalculation;
class TOrvEplusExtractor;

// The building of one EnergyPlus run, the reference or the proposed
// building of a rule. Its input is written in two stages: the library
// sections and their values of each pass, then, between the engine's
// expansion and simulation steps, the edits of the expanded input.
class TOrvEplusBuilding : public TOrvCustomBuilding,
                          public IOrvEplusSystemReports,
                          public IOrvEplusPlantReports
{
public:
    TOrvEplusBuilding(TOrvProject* Project, IOrvRule* Rule, TOrvCustomCalculation* Calculation);

    // Input (eplus_building_input.cpp) ----------------------------------
    // The rules applied, the geometry and the plant's heads, then the
    // sizing pass when the building sizes and the final pass.
    void ExecuteInput() override;
    // The input of one pass (0 sizing, 1 final) written, saved and run.
    virtual void WriteAndRun(int Pass);
    // The expansion step, the edits of the expanded input (unless the
    // project runs its input as written), the simulation step, then the
    // written input kept as F + "tem.idf" and the expanded one as F + ".idf".
    void RunCalculation(int Pass) override;
    // The second stage: the systems', heat-pump loop's and plant's edits of
    // the expanded input, saved.
    virtual void ExecuteExpanded();
    // The base's header, then "plant", "wfile", "wcoord" and "HEAD.1".
    void ExecuteHeader() override;
    // Each mode's design days followed by "HEAD.3": heating, then cooling.
    void ExecuteHeadEnd() override;
    void WriteSectionHead() override { ExecuteHeader(); }
    // The adiabatic surfaces' materials, the geometry's own materials, then
    // every building space.
    void ExecuteLoads() override;
    // The switches of the library's optional objects; mode 1 for a
    // supplied input, which gets no "OUTPUT.0".
    void ExecuteEngineOptions(int Mode) override;

    // Files and sizing (eplus_building.cpp) ------------------------------
    // The result files of the sizing pass, then of the final pass.
    void DeleteResultFiles() override;
    // The base's wishes, and the plant sized when the plant or the plant
    // assignment asks it.
    void InitAutoSize() override;
    // An EnergyPlus geometry read from the file, its own materials kept.
    void LoadGeometryFile(const QString& FileName) override;
    // The base's reading; then, when the run's input is there, its
    // results, geometry and thermal spaces. The base's error code, else 0.
    using TOrvCustomBuilding::Load;
    int Load(const QString& Path, const QString& FileName, QString& ErrMsg, QString& Name,
             bool CheckIni) override;
    // The base's layer tag without a geometry of its own, else the
    // construction tag (the geometry names constructions and layers alike).
    QString GetTagLayer() const override;
    QString GetTagConst() const override { return GetTagLayer(); }

    // Results (eplus_building_results.cpp) -------------------------------
    // The final pass's reports read, the simulated systems made, the run
    // checked, then the consumption, the hourly results, the estimated
    // demand and the rule's systems and plant, whatever the run's outcome.
    void ExecuteResults() override;
    // One simulated system per system of the initialization output.
    void ExecuteSimulatedSystems() override;
    // The extractor of the run's reports; none for a building without one.
    TOrvEplusExtractor* EplusExtractor() const;
    // ft², from the tabular report's building area.
    double GetComputedArea() const override;
    // CFM per ft² of the systems that are not baseboards.
    double GetFlowToAreaRatio() const override;
    // Million Btu/h, from the initialization output, else the equipment
    // summary.
    double GetSimulatedBoilerSize() const override;
    double GetSimulatedPlantEquipmentsMaxLoad(int Mode) const override;
    // The building's hours with unmet set points.
    double GetUnderSizingHours(int Mode) const override;
    // kWh from the meters; month 12 is the year.
    double GetMonthlyConsumption(int Energy, int Month) const override;
    double GetEnergyEndUse(int Energy, TOrvUsageID Usage) const override;
    double GetMonthlyUsage(TOrvElectricalOrFuel Kind, TOrvUsageID Usage, int Month) const override;
    // The energy's hourly result's statistic of the month.
    double GetMonthlyDemand(int Energy, int Month) const override;
    // What the reports tell of a system, by tag (W, m³/s).
    double EioCoilCapacity(const QString& Tag, TOrvEnergyTransfertMode Mode) const override;
    double SummaryCoilCapacity(const QString& Tag, TOrvEnergyTransfertMode Mode) const override;
    double EioFanFlow(const QString& Tag, bool Return) const override;
    double SummaryFanFlow(const QString& Tag, bool Return) const override;
    // The first rated flow of the loop kind's supply pump (m³/s).
    double PumpRatedFlowRate(TOrvWaterLoopType LoopType) const override;

    // Hourly results (eplus_building_hourly.cpp) --------------------------
    // The output variables, then the meters' hourly columns, into the
    // hourly reports, converted.
    void ReadResultFiles() override;
    // Powers to kW, energies to kW, m³ of gas or L of propane and fuel
    // oil; Mode 0 converts the values, another the statistics alone.
    void ConvertHourlyReports(int Mode) override;

protected:
    std::unique_ptr<TOrvCustomBuildingSpace> MakeBuildingSpace(TOrvCalculationType Type) override;

private:
    TOrvCustomCalculation& EplusCalculation() const;
    // The first space's surfaces of each kind the geometry keeps adiabatic
    // write their materials.
    void ExecuteAdiabaticMaterials();
    // The boilers' and the hot water's switches.
    void ExecutePlantOptions(int Mode);
};
