#pragma once

#include "document/core/simulation_enumerations.h"
#include "framework/base/date_time.h"
#include "framework/model/orv_object.h"
#include "simulation/model/cooking_simulation.h"
#include "simulation/model/exit_signs_spec.h"
#include "simulation/model/hvac_system_types.h"
#include "simulation/model/msg_validation_list.h"
#include "simulation/model/run_info_file.h"
#include "simulation/model/sim_enums.h"
#include "simulation/model/water_loops.h"

#include <array>
#include <memory>

class IOrvBuildingGeometry;
class IOrvCalculation;
class IOrvEstimatedDemand;
class IOrvExtractor;
class IOrvHourlyAnalysisFile;
class IOrvHourlyReports;
class IOrvInfluenceResults;
class IOrvModelProject;
class IOrvRule;
class TOrvBuildingSpaces;
class TOrvColdRoom;
class TOrvColdRooms;
class TOrvCustomPlant;
class TOrvCustomBuildingSpace;
class TOrvCustomHeatRejection;
class TOrvHeatRejections;
class TOrvHeatPump;
class TOrvHeatPumpList;
class TOrvHeatPumps;
class TOrvHeatPumpsView;
class TOrvPlantAssignment;
class TOrvPool;
class TOrvPools;
class TOrvRefrigeratedCounter;
class TOrvRefrigeratedCounters;
class TOrvRefrigerationEquipmentsList;
enum class TOrvHeatPumpType;
class TOrvHvacCustomSystem;
class TOrvHvacSystems;
class TOrvSimulatedHvacSystems;
class TOrvThermalSpaces;

// The engine sections a building may autosize or report hourly, in their
// stored order.
enum class TOrvDoe2SectionType
{
    dstLOADS,
    dstSYSTEMS,
    dstPLANT,
    dstECONOMICS,
};
constexpr int Doe2SectionCount = 4;
using TOrvDoe2SectionBooleanValues = std::array<bool, Doe2SectionCount>;

// One building of one simulation run: reference or proposed, paired with
// the other building of its rule, with its warnings and errors. The engine
// buildings derive from it and answer the simulated values (the virtual
// getters below read 0 until an engine building has results).
//
// Energies are indexed 0 to 4 as TOrvEnergyType (other, electricity, natural
// gas, propane, fuel oil); months 0 to 11, 12 standing for the year; modes 0
// heating and 1 cooling.
class TOrvCustomBuilding : public TOrvObjectOfList
{
public:
    static constexpr int EnergyCount = 5;
    static constexpr int YearMonth = 12;

    explicit TOrvCustomBuilding(IOrvModelProject* Project, IOrvRule* Rule = nullptr,
                                IOrvCalculation* Calculation = nullptr);
    ~TOrvCustomBuilding() override;

    IOrvModelProject* Project() const { return FProject; }
    IOrvRule* Rule() const { return FRule; }
    IOrvCalculation* Calculation() const { return FCalculation; }
    TOrvBuildingType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvBuildingType Value) { FTypeOf = Value; }
    // The other building of the rule (not owned); none when alone.
    TOrvCustomBuilding* OtherBuilding() const { return FOtherBuilding; }
    void SetOtherBuilding(TOrvCustomBuilding* Value) { FOtherBuilding = Value; }
    // Index among the buildings of its type in the rule; -1 until set.
    int Idex() const { return Fidex; }
    void SetIdex(int Value) { Fidex = Value; }
    bool GoSysPlant() const { return FGoSysPlant; }
    void SetGoSysPlant(bool Value) { FGoSysPlant = Value; }
    bool RunOK() const { return FRunOK; }
    void SetRunOK(bool Value) { FRunOK = Value; }
    // The calculation's results folder, taken on first use and kept.
    QString PathRES() const;
    void SetPathRES(const QString& Value) { FPathRES = Value; }
    // The calculation's engine folder.
    QString PathCAL() const;

    TOrvWarningList& Warnings() { return FWarnings; }
    TOrvErrorList& Errors() { return FErrors; }
    TOrvExitSignsSpec& ExitSigns() { return FExitSigns; }
    const TOrvExitSignsSpec& ExitSigns() const { return FExitSigns; }
    TOrvCookingSimulation& CookingSimulation() { return FCookingSimulation; }
    const TOrvCookingSimulation& CookingSimulation() const { return FCookingSimulation; }

    // The water loops, one of each type, and those of each energy-transfer
    // mode ("CH loops": hot and low-temperature hot; "RF loops": chilled and
    // dummy chilled).
    const TOrvWaterLoops& WaterLoops() const { return FWaterLoops; }
    TOrvWaterLoops& WaterLoops() { return FWaterLoops; }
    // Some loop in use has a pump.
    bool HasPumps() const { return FWaterLoops.HasPumps(); }
    // A cooling tower for type 1, a geothermal exchange for type 2, on the
    // loop, in the list; none for another type.
    TOrvCustomHeatRejection* NewHeatRejection(TOrvHeatRejectionType Type, TOrvCustomWaterLoop* WaterLoop,
                                              TOrvHeatRejections& List);
    const TOrvWaterLoopsView& EtmWaterLoops(TOrvEnergyTransfertMode Mode) const
    {
        return FEtmWaterLoops.at(static_cast<size_t>(Mode));
    }
    TOrvCustomWaterLoop* HotWaterLoop() const { return FWaterLoops.FindLoop(TOrvWaterLoopType::wltHot); }
    TOrvCustomWaterLoop* ChilledWaterLoop() const
    {
        return FWaterLoops.FindLoop(TOrvWaterLoopType::wltChilled);
    }
    TOrvCustomWaterLoop* HpWaterLoop() const { return FWaterLoops.FindLoop(TOrvWaterLoopType::wltHeatPump); }
    TOrvCustomWaterLoop* HotLtWaterLoop() const { return FWaterLoops.FindLoop(TOrvWaterLoopType::wltHotLT); }
    TOrvCustomWaterLoop* CooledWaterLoop() const
    {
        return FWaterLoops.FindLoop(TOrvWaterLoopType::wltCooled);
    }

    QString GetTag() const override;
    // Its values when enabled, its parts, then the energies' node.
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;
    // The results table of the run, as tab-separated lines added to Lines.
    void WriteResultsSummary(TStringList& Lines) const;

    // The run: nothing once the calculation has failed; the run information
    // file is written whatever happens in the steps.
    void Execute() override;
    // Step one writes, runs and checks the engine input; step two reads the
    // results.
    virtual void ExecuteInput();
    virtual void ExecuteResults() {}
    // The engine buildings write their loads section and their section heads.
    virtual void ExecuteLoads() = 0;
    virtual void WriteSectionHead() = 0;
    virtual void ExecuteEngineOptions(int Mode) { Q_UNUSED(Mode); }
    virtual void ExecuteRun() {}
    // Reads up to Max values of an engine data file, counting them in Count.
    virtual void ReadDataFile(const QString& FileName, int& Count, int Max)
    {
        Q_UNUSED(FileName);
        Q_UNUSED(Count);
        Q_UNUSED(Max);
    }
    // Whether a line of the engine's messages, a warning line, and all the
    // messages let the run go on.
    virtual bool CheckEngineMessage(const QString& Line)
    {
        Q_UNUSED(Line);
        return true;
    }
    virtual bool CheckEngineWarning(const QString& Line)
    {
        Q_UNUSED(Line);
        return true;
    }
    virtual bool CheckEngineMessages() { return true; }
    virtual void LoadGeometryFile(const QString& FileName) { Q_UNUSED(FileName); }
    // Input-writing steps the engine buildings call.
    virtual void ExecuteHeader();
    virtual void ExecuteRunPeriods();
    virtual void ExecuteHeadEnd();
    void ExecuteTitle();
    void ExecuteRule();
    // A construction and its layers by material tag: Index -1 for the
    // names that carry the input file's suffix number.
    void ExecuteConstruction(const QString& TagMat, int Index);
    void ExecuteGeometry();
    // The hourly report requests of the library, of the modification
    // folder's files and of List.
    void SetHourlyReports();
    void SetHourlyReports(const TStringList& List);
    // Saves the run texts beside the building's file name, unless the
    // project erases them; Reload first copies the calculation's texts.
    void SaveRunFiles(bool Reload);
    void SetTitleLine4();
    // Deletes the files of the results folder named after the building;
    // folders stay.
    virtual void DeleteResultFiles();
    virtual void RunCalculation(int Part);
    // Makes the simulated systems from the names the results hold and links
    // them to the HVAC systems.
    virtual void ExecuteSimulatedSystems();
    TOrvSimulatedHvacSystems& SimulatedHvacSystems() const { return *FSimulatedHvacSystems; }
    // Over the systems with a simulated system: the supply per served area
    // of those that are not baseboards (0 without area), the supply of the
    // make-up air suppliers, that of the other central systems, and the
    // heating load of the water-loop heat pumps.
    virtual double GetFlowToAreaRatio() const;
    double FlowToAreaRatio() const { return GetFlowToAreaRatio(); }
    double TotalAirMakeUpFlow() const;
    double TotalAutoSizedFlow() const;
    double SimulatedHPLoad() const;
    virtual void LoadHourlyResults() {}
    virtual void ReadResultFiles() {}
    virtual void ConvertHourlyReports(int Mode) { Q_UNUSED(Mode); }

    // Autosizing: a mode sets the sections autosized and the input file's name.
    void SetAutoSizeMode(int Mode);
    virtual void InitAutoSize();

    // Folder and name, without extension, of the building's run files.
    virtual QString GetFileName() const;
    QString FileName0() const;
    QString FileName2() const;

    // Run messages quoting the rule's run caption; an error stops the run.
    void AddRunError(const QString& ErrMsg);
    void AddRunError(const IOrvExtractor& Extractor);
    void AddRunWarning(const QString& ErrMsg);

    // The run information file "<GetFileName>.ini", and its reading back
    // (an empty name reads that file).
    void ExecuteInfo();
    void LoadInfo(const QString& FileName = QString());
    // Reloads the building from its run information: 0, or -1 with ErrMsg
    // when the file is missing (CheckIni) or unreadable. Name receives the
    // file name without extension.
    virtual int Load(const QString& Path, const QString& FileName, QString& ErrMsg, QString& Name,
                     bool CheckIni);
    int Load();
    int Load(QString& ErrMsg);
    int Load(const QString& Path, QString& ErrMsg);
    int LoadFile(const QString& FileName);
    // What an engine building does once it has re-read its results.
    void LoadResults();
    void LoadReports();
    void ExecuteReports();
    // Empties the spaces, the HVAC systems, the errors and the warnings.
    void Clear();

    TStringList& slInput() { return FslInput; }
    TStringList& slInterm() { return FslInterm; }
    TStringList& slOutput() { return FslOutput; }
    // None until the project layer makes them.
    IOrvHourlyReports* HourlyReports() const { return FHourlyReports.get(); }
    IOrvEstimatedDemand* EstimatedDemand() const { return FEstimatedDemand.get(); }
    IOrvHourlyAnalysisFile* HrSimAnalysis() const { return FHrSimAnalysis.get(); }
    IOrvInfluenceResults* InfluenceResults() const { return FInfluenceResults.get(); }
    IOrvExtractor* Extractor1() const { return FExtractor1.get(); }
    IOrvExtractor* Extractor2() const { return FExtractor2.get(); }
    // A result extractor of the calculation's engine; none for an engine
    // without one.
    std::unique_ptr<IOrvExtractor> NewExtractor();
    // Whether the hourly reports ask anything of that engine section.
    bool DoHourlyReport(TOrvDoe2SectionType Section) const;
    // The hourly results file of either kind exists.
    bool HasHourlyReportsResults() const;

    // The building spaces, and every thermal space of the building.
    TOrvBuildingSpaces& BuildingSpaces() const { return *FBuildingSpaces; }
    TOrvThermalSpaces& ThermalSpaces() const { return *FThermalSpaces; }
    // A new conditioned space of the calculation's class, numbered from 1,
    // with its defaults unless Init is false; a plenum takes its set points
    // from the load variable file.
    TOrvCustomBuildingSpace* NewSpace();
    TOrvCustomBuildingSpace* NewSpace(TOrvCalculationType Type, bool Init);
    TOrvCustomBuildingSpace* NewPlenumSpace(bool Init);
    // The HVAC systems.
    TOrvHvacSystems& HvacSystems() const { return *FHvacSystems; }
    // Pools, refrigerated counters and cold rooms of the spaces, and the
    // list of the two refrigeration lists.
    TOrvPools& Pools() const { return *FPools; }
    TOrvRefrigeratedCounters& RefrigeratedCounters() const { return *FRefrigeratedCounters; }
    TOrvColdRooms& ColdRooms() const { return *FColdRooms; }
    TOrvRefrigerationEquipmentsList& RefrigerationEquipments() const { return *FRefrigerationEquipments; }
    // A pool with the building variable file's factors, a counter, a cold
    // room of a space, in the building's lists.
    TOrvPool* NewPool(TOrvCustomBuildingSpace* Space);
    TOrvRefrigeratedCounter* NewRefrigeratedCounter(TOrvCustomBuildingSpace* Space);
    TOrvColdRoom* NewColdRoom(TOrvCustomBuildingSpace* Space);
    bool HasPools() const;
    bool HasRefrigeratedCounters() const;
    bool HasColdRooms() const;
    bool HasRefrigeration() const { return HasRefrigeratedCounters() || HasColdRooms(); }
    bool HasWaterCooledRefrigeration() const;
    // Every heat pump; the view of a type (water-to-water and water-to-air
    // by mode, air-to-air), the owning list for another type.
    TOrvHeatPumps& HeatPumps() const;
    TOrvHeatPumps& HeatPumps(TOrvHeatPumpType Type, TOrvEnergyTransfertMode Mode) const;
    // A heat pump of that type and mode in the owning list.
    TOrvHeatPump* NewHeatPump(TOrvHeatPumpType Type, TOrvEnergyTransfertMode Mode);
    // A new system of the calculation's engine class in the list, numbered
    // the count plus the removals, with its defaults unless Init is false;
    // none for an engine without systems.
    TOrvHvacCustomSystem* NewHvac(TOrvHvacSystemType TypeOfHvac, TOrvHvacSystemType SubType, bool Init);
    // Some system needs a chiller.
    bool NeedChiller() const;
    // Some HVAC system cools; some enabled system has an enabled humidifier
    // that is electric, that takes hot water.
    bool HasCooling() const;
    bool HasElectricalHumidifier() const;
    bool HasHotWaterHumidifier() const;
    // Marks the energies in use: those the HVAC systems' enabled heating
    // items burn, the domestic hot water's (WithDhw), then those of the
    // heat-pump loop's boiler and the plant's boilers when they run.
    void FindUsedEnergies(bool WithDhw = false);
    double SupplyToAreaRatio() const;
    // The HVAC systems' refrigeration and space-heating corrections of a
    // month (12 for the year).
    double CorrectedRefrigerationKwh(int Month) const;
    double CorrectedSpaceHeatKwh(int Month) const;
    // The real spaces; the thermal spaces, counted once.
    int NbOfBuildingSpaces() const;
    int NbOfThermalSpaces() const;
    // A saved run's count, as its listing tells it.
    void SetNbOfThermalSpaces(int Value) { FNbOfThermalSpaces = Value; }
    QString ThermalSpaceTag() const { return GetThermalSpaceTag(); }
    // The loads tag of the first thermal space of the first space, of the
    // second space when the first one's is a plenum; empty without one.
    virtual QString GetThermalSpaceTag() const;
    // Adds the messages of the building and its spaces; false on an error.
    virtual bool GetIsValid();
    // The checks after the run: a cooling overload of 100 hours or more
    // warns with its hours; false on an error.
    bool ValidPostProcessing();

    // The footprint; none until a geometry is made.
    IOrvBuildingGeometry* Geometry() const { return FGeometry.get(); }
    // Replaces the geometry by a new one of that footprint kind.
    void NewGeometry(int Kind);
    // A new geometry of the footprint kind that key "GTYP" of a variable
    // list names, reading the list; an unknown code makes none and gives 0.
    int NewGeometry(const TStringList& List);
    // The footprint kind of a "GTYP" code (1 to 14, case ignored); 0 for
    // any other code.
    static int GeometryKindOfCode(const QString& Code);

    // Names and tags.
    QString Name() const;
    QString Abrev() const;
    // The building type less one as text; it names the building's variable files.
    QString Tag2() const;
    QString TagID() const;

    // Autosizing: the sections autosized in this run, those wanted, and the mode.
    bool AutoSize(TOrvDoe2SectionType Section) const { return FAutoSize.at(static_cast<size_t>(Section)); }
    bool GoAutoSize(TOrvDoe2SectionType Section) const
    {
        return FGoAutoSize.at(static_cast<size_t>(Section));
    }
    void SetGoAutoSize(TOrvDoe2SectionType Section, bool Value)
    {
        FGoAutoSize.at(static_cast<size_t>(Section)) = Value;
    }
    int AutoSizeMode() const { return FAutoSizeMode; }
    bool AutoSizeALL() const;
    bool IsAutoSize() const;

    // Meters switched off, energies 1 to 4.
    bool DisableMeter(int Energy) const;
    void SetDisableMeter(int Energy, bool Value);
    bool HasEnergy(int Energy) const { return FHasEnergy.at(static_cast<size_t>(Energy)); }
    // Forced on, or some boiler or chiller of the plant runs.
    bool NeedPlant() const;
    void SetNeedPlant(bool Value) { FNeedPlant = Value; }
    // The central plant, and what the systems draw outside it.
    TOrvCustomPlant& Plant() const { return *FPlant; }
    TOrvPlantAssignment& PlantAssignment() const { return *FPlantAssign; }
    // The plant or the heat-pump loop rejects heat to a cooling tower, to a
    // geothermal exchange.
    virtual bool GetNeedCoolingTower() const;
    bool NeedGeothermalExchange() const;

    TOrvFloorWeightType FloorWeight() const { return FFloorWeight; }
    // Stores the kind and takes its weight from the building variable file.
    void SetFloorWeight(TOrvFloorWeightType Value);
    double FloorWeightValue() const { return FFloorWeightValue; }

    // Defaults of a new building: the floor weight kind of the building
    // variable file, then, when the project asks for it, the build from the
    // variable files of its library folder.
    virtual void InitVar();

    // Consumption as the utility bills it: under 1 kWh reads 0; with the
    // project's equivalent ratio, the stored value times the annual efficiency
    // (the setter divides by it).
    double KwhConsumption(int Energy) const;
    void SetKwhConsumption(int Energy, double Value);
    double EnergyConsumption(int Energy) const;
    double MJconsumption(int Energy) const;
    double TotalKwhConsumption() const;
    // Takes each energy's yearly consumption from the results.
    void SetBuildingConsumption();
    // All electric: no natural gas, propane or fuel oil in use.
    bool IsTae() const;

    double Area() const;
    double TotalkWhToAreaRatio() const;
    double KWhToAreaRatio(int Energy) const;
    double EnergyToAreaRatio(int Energy) const;
    double BillingkWhToAreaRatio(int Energy) const;
    double BillingToConsumptionRatio(int Energy) const;

    double WinterDemand(int Energy) const;
    double MonthlyAverageDemand(int Energy, int Month) const;
    double LoadFactor(int Energy, int Month) const;
    double MonthlyEnergyConsumption(int Energy, int Month) const;
    double TotalMonthlyConsumption(int Energy) const;
    double MonthlyEnergy(TOrvElectricalOrFuel Kind, int Month) const;
    double EnergyUsage(TOrvElectricalOrFuel Kind, TOrvUsageID Usage) const;
    double TotalMonthlyUsage(TOrvElectricalOrFuel Kind, int Month) const;
    double TotalEnergyUsage(TOrvElectricalOrFuel Kind) const;
    double CorrectedUsage(TOrvElectricalOrFuel Kind, int Month) const;
    double TotalEnergyEndUse(int Energy) const;
    double TotalUsage(TOrvUsageID Usage, TOrvElectricalOrFuel Kind) const;

    // Cooking powers of the spaces by energy (0 electricity, 1 natural gas,
    // 2 propane), in kW.
    double TotalCookingPower(int Energy) const;
    bool HasElectricCooking() const;
    bool HasGasCooking() const;
    double CookingGasRatio() const;
    bool HasCooking() const;
    bool HasProcess() const;
    double ProcessCookingRatio(bool Fuel) const;
    bool HasExitSigns() const { return FExitSigns.GetEnabled(); }

    bool IsUnderSizing(int Mode) const { return GetUnderSizingHours(Mode) >= 100; }
    bool IsOverLoaded(int Mode) const { return GetOverLoadedHours(Mode) >= 100; }
    int SimulatedPeakModeMonth(int Mode) const;

    // The curve code of a heating source: empty without source, else the
    // prefix with "1" for a source that must be 100 % efficient, else the
    // code given, else the rule's default ("4" for the simulation-service and
    // utility rules, "0" otherwise).
    QString GetSourceCurveCode(TOrvHeatingSource Source, const QString& Prefix, const QString& Code) const;

    // Simulated values; the engine buildings answer them from their results.
    virtual double GetSimulatedPeakLoad(int Mode) const;
    virtual double GetSimulatedEnvelopeValue(int Index) const;
    virtual double GetSimulatedPeakLoadComponent(int Group, int Mode, int Kind) const;
    virtual double GetSimulatedModeMonthlyLoad(int Mode, int Month) const;
    virtual TDateTime GetSimulatedPeakModeDate(int Mode) const;
    virtual double GetSimulatedPlantEquipmentsMaxLoad(int Mode) const;
    virtual double GetSimulatedBoilerSize() const;
    virtual double GetSimulatedBoilerLoad() const;
    virtual double GetSimulatedEquipmentValue(const QString& Name, int Mode) const;
    // The hot loop's heating and the chilled loop's cooling plant maximum,
    // the heat-pump loop's boiler size; 0 for other loops.
    virtual double GetSimulatedLoopRatedValue(TOrvWaterLoopType LoopKind, int Mode) const;
    virtual double GetComputedArea() const;
    virtual double GetTotalExhaustAir() const;
    virtual double GetTotalOutsideAirRatio() const;
    virtual double GetTotalOutsideAirByPers() const;
    virtual double GetDhwCorrection(int Energy) const;
    virtual double GetCookingCorrection(int Energy) const;
    virtual double GetProcessCorrection(int Energy) const;
    virtual double GetCookingTransfertConsumption(int Energy, int Month) const;
    virtual double GetTotalCharge(int Energy) const;
    virtual double GetMonthlyCharge(int Energy, int Month) const;
    virtual double GetTotalEnergyMonthlyCharge(int Month) const;
    virtual double GetMonthlyConsumption(int Energy, int Month) const;
    virtual double GetMonthlyDemand(int Energy, int Month) const;
    // Both kinds together are the sum of the electrical and fuel values; a
    // single kind is the engine's.
    virtual double GetMonthlyUsage(TOrvElectricalOrFuel Kind, TOrvUsageID Usage, int Month) const;
    virtual double GetEnergyEndUse(int Energy, TOrvUsageID Usage) const;
    virtual double GetPeakBreakDownPourcentage(int Energy, TOrvUsageID Usage, int Month) const;
    // Exit signs for electricity and the cooking moved to other energies.
    virtual double GetCorrectedConsumption(int Energy, int Month) const;
    virtual double GetOverLoadedHours(int Mode) const;
    virtual double GetUnderSizingHours(int Mode) const;
    virtual bool GetCoolingTowerDualUse() const;
    // Some building space needs a loop of that kind (the HVAC systems join
    // once the building owns them).
    virtual bool GetNeedWaterLoop(TOrvWaterLoopType LoopKind) const;
    virtual int GetNbOfTitlesHourlyReports() const;
    virtual QString GetTagLayer() const;
    virtual QString GetTagConst() const;
    virtual double GetMonthlyEnergyUsage(int Energy, TOrvUsageID Usage, int Month) const;

    // Whether the plant's boilers or chillers, or the HVAC systems, hold an
    // item of that document identifier (compared without regard to case).
    virtual bool HasBoilerXMLID(const QString& XMLID) const;
    virtual bool HasChillerXMLID(const QString& XMLID) const;
    virtual bool HasHvacSystemXMLID(const QString& XMLID) const;

protected:
    // The building space of the engine's class; the engine buildings make theirs.
    virtual std::unique_ptr<TOrvCustomBuildingSpace> MakeBuildingSpace(TOrvCalculationType Type);
    // What the run information holds of the plant assignment (the domestic
    // hot water's source): collected, emptied before a reading, and made
    // again from it; a reading without it leaves no source.
    virtual void SaveRunInfoParts(TOrvRunInfo& Info) const;
    virtual void ClearRunInfoParts() {}
    virtual void LoadRunInfoParts(const TOrvRunInfo& Info);
    // The lines of the name=value file of the project's library folder
    // (its name's letter case ignored), else of the template input file's
    // section of that name.
    TStringList ReadVarBuildList(const QString& FileName, const QString& Section) const;
    // The year the copyright line of the input carries.
    virtual int CurrentYear() const;

    void SetAutoSize(TOrvDoe2SectionType Section, bool Value)
    {
        FAutoSize.at(static_cast<size_t>(Section)) = Value;
    }
    void SetAutoSizeModeField(int Value) { FAutoSizeMode = Value; }

private:
    // The three pieces of the listing.
    void VlistValues(TOrvvarList& sl);
    void VlistParts(TOrvvarList& sl);
    void VlistEnergies(TOrvvarList& sl);
    // The pieces of the results table.
    void WriteSummaryMonths(TStringList& Lines) const;
    void WriteSummaryUses(TStringList& Lines) const;
    void WriteSummaryCounts(TStringList& Lines) const;
    void WriteSummaryAreas(TStringList& Lines) const;
    void WriteSummaryItems(TStringList& Lines) const;
    // The building's own file: spaces and systems counted, exit signs,
    // floor weight and consumptions.
    void BuildFromVarFiles();
    // The spaces' and the systems' shares of the run information.
    void SaveSpacesRunInfo(TOrvRunInfo& Info) const;
    // The steps after the building's own file (its List, read from
    // FileName): the geometry and the zone each geometric space reads, then
    // the spaces, one per geometric space, else one per zone. A zone count
    // no document holds stops the build with a French message naming the
    // file.
    void BuildSpacesFromVarFiles(const TStringList& List, const QString& FileName);
    // One system per system file ("NB_SYST" of the building's list), then
    // the make-up air links.
    void BuildSystemsFromVarFiles(const TStringList& List, const QString& FileName);
    void ReadGeometryVarFile(int NbZones);
    // The counters and cold rooms read the refrigeration file, when there are any.
    void BuildRefrigerationFromVarFiles();
    // The equipment lists of a new building and its catalogue heat pumps,
    // each in its view at its place.
    void MakeEquipments();
    // The energies of the domestic hot water (WithDhw), the heat-pump
    // loop's boiler and the plant's boilers that run.
    void FindPlantEnergies(bool WithDhw);
    // The plant assignment's defaults, then the plant's; the build from the
    // variable files reads each one's list after its defaults.
    void InitPlantVar();
    void BuildPlantFromVarFiles();
    // The plant's and the plant assignment's checks before a run.
    bool ValidPlant();
    // A heating overload of 100 hours or more with boilers: an error, a
    // warning only under a simulation-service rule.
    bool ValidHeatingOverload();
    // A pool's system runs on fixed outside air, without sensor or reset.
    void ValidPoolSystem();
    void ReadSpacesVarFiles(int NbZones);
    void LoadSpacesRunInfo(const TOrvRunInfo& Info);
    void SaveSystemsRunInfo(TOrvRunInfo& Info) const;
    void LoadSystemsRunInfo(const TOrvRunInfo& Info);
    // The systems' checks before a run, the last first; a system that
    // serves nothing leaves the building, a make-up air unit with its own
    // space. False when one fails.
    bool ValidHvacSystems();
    // The spaces' and systems' checks after a run; false when one fails.
    bool ValidHvacAfterRun();
    // Frees a space and its thermal spaces, once nothing else points to it.
    void RemoveBuildingSpace(TOrvCustomBuildingSpace* Space);
    void ClearSpaces();
    double EfficiencyOf(int Energy) const;
    // The calculation's run error quoting the rule's run caption; returned.
    QString SetRunErrorText(const QString& ErrMsg);
    double MinKwh() const;

    mutable double Farea = 0;
    // The thermal spaces outlive the building spaces, whose views see them.
    std::unique_ptr<TOrvThermalSpaces> FThermalSpaces;
    // Freed after the spaces they serve.
    std::unique_ptr<TOrvHvacSystems> FHvacSystems;
    std::unique_ptr<TOrvSimulatedHvacSystems> FSimulatedHvacSystems;
    std::unique_ptr<TOrvBuildingSpaces> FBuildingSpaces;
    std::unique_ptr<TOrvPools> FPools;
    std::unique_ptr<TOrvRefrigeratedCounters> FRefrigeratedCounters;
    std::unique_ptr<TOrvColdRooms> FColdRooms;
    std::unique_ptr<TOrvRefrigerationEquipmentsList> FRefrigerationEquipments;
    // The views are freed before the list that owns their units.
    std::unique_ptr<TOrvHeatPumpList> FHeatPumps;
    std::array<std::unique_ptr<TOrvHeatPumpsView>, 5> FHeatPumpViews;
    mutable int FNbOfThermalSpaces = 0;
    int Fidex = -1;
    IOrvModelProject* FProject;
    TOrvBuildingType FTypeOf = TOrvBuildingType::buUndefined;
    TOrvWarningList FWarnings;
    TOrvErrorList FErrors;
    TOrvExitSignsSpec FExitSigns;
    IOrvRule* FRule;
    TOrvCustomBuilding* FOtherBuilding = nullptr;
    std::array<double, EnergyCount> FkWhConsumption{};
    TOrvCookingSimulation FCookingSimulation;
    bool FGoSysPlant = true;
    IOrvCalculation* FCalculation;
    bool FRunOK = false;
    std::array<bool, EnergyCount> FHasEnergy{};
    std::array<bool, 4> FDisableMeter{};
    TOrvFloorWeightType FFloorWeight = TOrvFloorWeightType::fwtUndefined;
    double FFloorWeightValue = 0;
    mutable QString FPathRES;
    bool FNeedPlant = false;
    TOrvDoe2SectionBooleanValues FAutoSize{};
    TOrvDoe2SectionBooleanValues FGoAutoSize{};
    int FAutoSizeMode = -1;
    // Declared after the loops they view, so freed before them.
    TOrvWaterLoops FWaterLoops;
    std::array<TOrvWaterLoopsView, 2> FEtmWaterLoops;
    // Made once the loops they sit on exist; freed before them.
    std::unique_ptr<TOrvPlantAssignment> FPlantAssign;
    std::unique_ptr<TOrvCustomPlant> FPlant;
    std::unique_ptr<IOrvBuildingGeometry> FGeometry;
    // Freed in the reverse order: the hourly reports first, the influence
    // table last.
    std::unique_ptr<IOrvInfluenceResults> FInfluenceResults;
    std::unique_ptr<IOrvHourlyAnalysisFile> FHrSimAnalysis;
    std::unique_ptr<IOrvEstimatedDemand> FEstimatedDemand;
    std::unique_ptr<IOrvHourlyReports> FHourlyReports;
    TStringList FslInterm;
    TStringList FslOutput;
    TStringList FslInput;
    // Declared last: freed first.
    std::unique_ptr<IOrvExtractor> FExtractor2;
    std::unique_ptr<IOrvExtractor> FExtractor1;
};

// The buildings of one rule.
class TOrvBuildings : public TOrvObjectListOf<TOrvCustomBuilding>
{
public:
    explicit TOrvBuildings(IOrvRule* Rule) : FRule(Rule) {}

    IOrvRule* Rule() const { return FRule; }
    // How many buildings are of that type.
    int CountOf(TOrvBuildingType Type) const;

private:
    IOrvRule* FRule;
};
