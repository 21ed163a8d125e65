#pragma once

#include "document/core/engine_services.h"
#include "document/core/simulation_enumerations.h"
#include "framework/base/sim_types.h"
#include "framework/model/orv_custom_project.h"
#include "simulation/model/project_face.h"
#include "simulation/project/billing_dates.h"
#include "simulation/project/design_days.h"
#include "simulation/project/geometry/geometry_types.h"
#include "simulation/project/info_nuv.h"
#include "simulation/project/project_reference_data.h"
#include "simulation/project/project_tables.h"
#include "simulation/project/sim_calculation.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>

enum class TOrvBuildingCategory
{
    bcUndefined,
    bcType1,
    bcType2,
    bcType3,
    bcType4,
    bcType5,
};

// The calculation types of a project as 8 bits, bit n for type n.
using TOrvCalculationTypes = quint8;
constexpr TOrvCalculationTypes DefaultCalculationTypes = 0x0E;
constexpr quint16 DefaultRuleTypes = 0x01BE;

// Raised when a calculation starts (RunNo 0) and before each engine run.
using TCalcRunEvent = std::function<void(TOrvCustomCalculation* Sender, int RunNo, int RunTotal)>;
// Raised at each poll of a running engine; setting Stop stops the run.
using TCalcRunCalculatingEvent = std::function<void(TOrvCustomCalculation* Sender, const QString& Msg,
                                                    bool& Stop, int RunNo, int SecondsLeft)>;
// Raised by the engine calculations at the end of a run.
using TCalcRunEndEvent = std::function<void(TOrvCustomCalculation* Sender, const QString& Msg)>;

class TOrvProject;
class TOrvCustomBuildingGeometry;
class TOrvCustomBuildingSpace;

// Makes the geometry class of one footprint or file geometry type for a
// project; the geometry layers install theirs, and a type without one gets
// no geometry.
using TOrvGeometryFactory = std::unique_ptr<TOrvCustomBuildingGeometry> (*)(TOrvProject* Project);
void SetGeometryFactory(TOrvBuildingGeometryType Type, TOrvGeometryFactory Factory);
TOrvGeometryFactory GeometryFactory(TOrvBuildingGeometryType Type);

// Makes the thermal-space class of one engine type; the engine layer
// installs one per engine, and a type without one gets no thermal space.
using TOrvThermalSpaceFactory = std::unique_ptr<TOrvCustomThermalSpace> (*)();
void SetThermalSpaceFactory(TOrvCalculationType Type, TOrvThermalSpaceFactory Factory);
TOrvThermalSpaceFactory ThermalSpaceFactory(TOrvCalculationType Type);

// Makes the HVAC system class of one engine type for a building; the engine
// layer installs one per engine, and a type without one gets no system.
using TOrvHvacSystemFactory = std::unique_ptr<TOrvHvacCustomSystem> (*)(TOrvCustomBuilding* Building,
                                                                        TOrvHvacSystemType SubType,
                                                                        TOrvHvacSystemType TypeOfSys);
void SetHvacSystemFactory(TOrvCalculationType Type, TOrvHvacSystemFactory Factory);
TOrvHvacSystemFactory HvacSystemFactory(TOrvCalculationType Type);

// Makes the simulated HVAC system class of one engine type; the engine layer
// installs one per engine that reads system results.
using TOrvSimulatedHvacSystemFactory =
    std::unique_ptr<TOrvSimulatedHvacSystem> (*)(int Idx, TOrvSimulatedHvacSystems* Systems);
void SetSimulatedHvacSystemFactory(TOrvCalculationType Type, TOrvSimulatedHvacSystemFactory Factory);
TOrvSimulatedHvacSystemFactory SimulatedHvacSystemFactory(TOrvCalculationType Type);

// Makes the central plant class of one engine type for a building; the
// engine layer installs one per engine with a plant of its own.
using TOrvPlantFactory = std::unique_ptr<TOrvCustomPlant> (*)(TOrvCustomBuilding* Building);
void SetPlantFactory(TOrvCalculationType Type, TOrvPlantFactory Factory);
TOrvPlantFactory PlantFactory(TOrvCalculationType Type);

namespace detail
{
// The look-up defaults of the variable files as a project found them; a
// project puts them back when it goes, so that a short-lived project
// leaves those of a long-lived one alone.
class TLookupDefaultsKeeper
{
public:
    TLookupDefaultsKeeper();
    ~TLookupDefaultsKeeper();
    TLookupDefaultsKeeper(const TLookupDefaultsKeeper&) = delete;
    TLookupDefaultsKeeper& operator=(const TLookupDefaultsKeeper&) = delete;

private:
    TOrvProjectType FProjectType;
    TOrvCalculationType FCalculationType;
    TOrvRuleType FRuleType;
};
}  // namespace detail

// The root of one simulation: one calculation per engine type, the
// project-wide data the rules and buildings read (through the model's
// project face), the engines' folders, and the reference values of the
// variable library (reference_values.cpp).
class TOrvProject : private detail::TLookupDefaultsKeeper, public TOrvCustomProject, public IOrvModelProject
{
public:
    // A new-construction project with the default calculation and rule sets.
    TOrvProject();
    TOrvProject(TOrvCalculationTypes cCalcs, quint16 cRules);
    TOrvProject(TOrvProjectType TypeOfProject, TOrvCalculationTypes cCalcs, quint16 cRules);
    // A project that runs a given engine input text: new construction, the
    // calculation of the text's engine with its input-file rule, the
    // text's lines run with the program's additions when cModif, else
    // unchanged. Weather city 0 means a custom weather file.
    TOrvProject(const TStringList& cSLinputFile, TOrvReferenceCity cWeatherCity, bool cModif);
    // The same over the lines of a file; an empty text when it is missing.
    TOrvProject(const QString& cInputFileName, TOrvReferenceCity cWeatherCity, bool cModif);

    // A new geometry of the type, made for this project; none for a type
    // whose class is not installed.
    std::unique_ptr<TOrvCustomBuildingGeometry> GetGeometry(TOrvBuildingGeometryType Type);
    // The same by the ordinal of the type; none outside the types.
    std::unique_ptr<IOrvBuildingGeometry> GetGeometry(int Kind) override;
    // A new thermal space of the engine's class; none for a type whose
    // class is not installed.
    std::unique_ptr<TOrvCustomThermalSpace> GetThermalSpace(TOrvCalculationType Type) const override;
    // A new HVAC system of the engine's class; none for a type whose class
    // is not installed.
    std::unique_ptr<TOrvHvacCustomSystem> NewHvacSystem(TOrvCalculationType Type,
                                                        TOrvCustomBuilding* Building,
                                                        TOrvHvacSystemType SubType,
                                                        TOrvHvacSystemType TypeOfSys) const override;
    // A new simulated system of the engine's class; none for a type whose
    // class is not installed.
    std::unique_ptr<TOrvSimulatedHvacSystem>
    NewSimulatedHvacSystem(TOrvCalculationType Type, int Idx,
                           TOrvSimulatedHvacSystems* Systems) const override;
    // A new plant of the engine's class; the model's for a type whose class
    // is not installed.
    std::unique_ptr<TOrvCustomPlant> NewPlant(TOrvCalculationType Type,
                                              TOrvCustomBuilding* Building) const override;
    // The extractor installed for the engine of the building's calculation.
    std::unique_ptr<IOrvExtractor> NewExtractor(TOrvCustomBuilding* Building) const override;
    // A building's hourly reports, estimated demand, hourly-analysis file
    // and influence table.
    std::unique_ptr<IOrvHourlyReports> NewHourlyReports(TOrvCustomBuilding* Building) const override;
    std::unique_ptr<IOrvEstimatedDemand> NewEstimatedDemand(TOrvCustomBuilding* Building) const override;
    std::unique_ptr<IOrvHourlyAnalysisFile>
    NewHourlyAnalysisFile(TOrvCustomBuilding* Building) const override;
    std::unique_ptr<IOrvInfluenceResults> NewInfluenceResults(TOrvCustomBuilding* Building) const override;

    // The engine of an input text, and of a file's text (empty when it is
    // missing).
    static TOrvCalculationType FindCalculationType(const TStringList& Lines);
    static TOrvCalculationType FindCalculationType(const QString& FileName);

    TOrvCalculations& Calculations() { return FCalculations; }
    const TOrvCalculations& Calculations() const { return FCalculations; }
    TOrvCustomCalculation* Calculation() const { return FCalculation; }
    void SetCalculation(TOrvCustomCalculation* Value) { FCalculation = Value; }
    IOrvCalculation* CurrentCalculation() const override { return FCalculation; }
    // The rule and building of the run under way; not owned.
    IOrvRule* Rule() const { return FRule; }
    void SetRule(IOrvRule* Value) { FRule = Value; }
    IOrvRule* CurrentRule() const override { return FRule; }
    TOrvCustomBuilding* Building() const { return FBuilding; }
    void SetBuilding(TOrvCustomBuilding* Value) { FBuilding = Value; }
    void SetCurrentBuilding(TOrvCustomBuilding* Value) override { FBuilding = Value; }
    TOrvinfoNuv& InfoNuv() const { return *FinfoNuv; }
    TOrvBillingDates& BillingDates() const { return *FBillingDates; }
    // Adds the billing dates of "fbd.txt" in the data folder, when there is
    // one, then recomputes the project's dates.
    void LoadBillingDatesFile();

    // Run information keys (project_run_info.cpp) -------------------------
    // Appends the project's keys: the information record's, then "BV",
    // "BC", "EU", "TR", "AC", "SC", and per energy i "H" + i, "DATE" + i
    // (its number of billing dates) and "DATE" + i + j (date j). Numbers
    // are written with "." whatever the locale.
    void ExecuteInfo(TStringList& Lines) const;
    // Sets "AC", "SC" and the record's "NM" again.
    void ExecuteInfoFinAid(TStringList& Lines) const;
    // Reads the keys back (numbers with "." or ","; "BV", "BC", "EU", "TR"
    // 2, 1, 1, 1 when missing), the billing dates from either layout, and
    // recomputes the project's dates.
    void LoadInfo(const TStringList& Lines);
    // The project's lines of the tab-separated export (project_export.cpp):
    // its head, the information record's lines, project type, rate type;
    // for an existing building the allowed costs and the billed
    // consumptions (six empty lines for another), an empty line, then the
    // lines of each enabled calculation's rules.
    void ExportValues(TStringList& Lines) const;
    // The base's listing, the project's values sorted, then the information
    // record, billing dates, design days and calculations.
    void Vlist(TOrvvarList& sl) override;
    using TOrvCustomProject::Vlist;
    TOrvDesignDays& DesignDays() const { return *FDesignDays; }
    // The lines of the given engine input text (input-file mode).
    TStringList& slInputFile() { return FslInputFile; }

    const TCalcRunEvent& OnCalcRunStart() const { return FOnCalcRunStart; }
    void SetOnCalcRunStart(TCalcRunEvent Value) { FOnCalcRunStart = std::move(Value); }
    const TCalcRunCalculatingEvent& OnCalcRunCalculating() const { return FOnCalcRunCalculating; }
    void SetOnCalcRunCalculating(TCalcRunCalculatingEvent Value) { FOnCalcRunCalculating = std::move(Value); }
    const TCalcRunEndEvent& OnCalcRunEnd() const { return FOnCalcRunEnd; }
    void SetOnCalcRunEnd(TCalcRunEndEvent Value) { FOnCalcRunEnd = std::move(Value); }
    const TOrvBuildingErrorEvent& OnBuildingError() const override { return FOnBuildingError; }
    void SetOnBuildingError(TOrvBuildingErrorEvent Value) { FOnBuildingError = std::move(Value); }

    TOrvProjectType TypeOf() const override { return TOrvCustomProject::TypeOf(); }
    QString LibraryFolder() const override { return PathLIB(); }
    QString ProgramFolder() const override { return PathEXE(); }
    QString DataFolder() const override { return PathDATA(); }
    QString ProjectName() const override { return FinfoNuv->Projet(); }
    QString BuildingUseCaption() const override { return FinfoNuv->VocationBuilding(); }
    QString VersionText() const override { return VersionString(); }
    const IOrvReferenceData& GetReferenceData() const override { return FReferenceData; }
    double GetAzimuth() const override { return Azimuth(); }
    // The design days compute nothing yet: they keep their values.
    void ExecuteDesignDays() override {}

    // Folders: the program and data folders also set each engine's folder
    // and results folder (the folder + the engine's tag + "/").
    void SetPathEXE(const QString& Value) override;
    void SetPathDATA(const QString& Value) override;
    QString PathCAL(TOrvCalculationType Type) const;
    QString PathRES(TOrvCalculationType Type) const;
    void SetPathCAL(TOrvCalculationType Type, const QString& Folder);
    void SetPathRES(TOrvCalculationType Type, const QString& Folder) override;

    // Makes the missing global variable files, switches the interface
    // language to the project's, reads the annual efficiencies, forgets the
    // custom design days, reads the project variables in the variable-file
    // mode (InitLoadNuv above 0) and lets each enabled calculation read its
    // settings.
    void InitVar() override;
    // Reads the project's variables from "varPROJ.txt" of the library
    // folder (keys kept as they are without it; texts by their place in
    // the pick lists of the configuration "G.PROJECT"), the custom design
    // days from "DDCH.txt" and "DDRF.txt" of the data folder (a mode
    // without its file takes the other's lines), the billed consumptions
    // and billing dates, then lets the calculations read theirs. Raises
    // EValueListError when the configuration cannot be read.
    void LoadVar() override;
    // The run chain (project_run.cpp): the billing dates of the data
    // folder, every calculation's run period, the design days, the earlier
    // results cleared when the project erases them first, then, when the
    // project is valid, the calculations' runs. A project of a given input
    // text runs nothing here.
    void Execute() override;
    // The run files of every engine and default rule in the data folder.
    void CleanUpFiles();
    // Whether every enabled calculation is valid, judged once and then kept.
    bool GetIsValid() const override;
    bool IsValidated() const { return FIsValidated; }
    int GetVersionIndex() const override;

    TOrvBuildingCategory BuildingCategory() const { return FBuildingCategory; }
    void SetBuildingCategory(TOrvBuildingCategory Value) { FBuildingCategory = Value; }
    TOrvBuildingVocation BuildingVocation() const { return FBuildingVocation; }
    void SetBuildingVocation(TOrvBuildingVocation Value) { FBuildingVocation = Value; }
    double StudyCost() const { return FStudyCost; }
    void SetStudyCost(double Value) { FStudyCost = Value; }
    double AllowedCosts() const { return FAllowedCosts; }
    void SetAllowedCosts(double Value) { FAllowedCosts = Value; }
    bool UseEquivalentRatio() const override { return FUseEquivalentRatio; }
    void SetUseEquivalentRatio(bool Value) { FUseEquivalentRatio = Value; }
    int EstDemandMode() const { return FEstDemandMode; }
    void SetEstDemandMode(int Value) { FEstDemandMode = Value; }
    int HrSimAnalysisMode() const { return FHrSimAnalysisMode; }
    void SetHrSimAnalysisMode(int Value) { FHrSimAnalysisMode = Value; }
    bool EraseFiles() const override { return FEraseFiles; }
    void SetEraseFiles(bool Value) { FEraseFiles = Value; }
    bool EraseDataFiles() const { return FEraseDataFiles || FEraseFiles; }
    void SetEraseDataFiles(bool Value) { FEraseDataFiles = Value; }
    bool EraseBeforeFiles() const { return FEraseBeforeFiles; }
    void SetEraseBeforeFiles(bool Value) { FEraseBeforeFiles = Value; }
    int InputFileMode() const override { return FInputFileMode; }
    bool NoSimulation() const { return FNosimulation; }
    void SetNoSimulation(bool Value) { FNosimulation = Value; }
    int InitLoadNuv() const override { return FInitLoadNuv; }
    void SetInitLoadNuv(int Value) { FInitLoadNuv = Value; }
    quint8 TypeOfRate() const { return FTypeOfRate; }
    void SetTypeOfRate(quint8 Value) { FTypeOfRate = Value; }
    quint8 ElectricUtility() const { return FElectricUtility; }
    void SetElectricUtility(quint8 Value) { FElectricUtility = Value; }
    double BuildingArea() const override { return FBuildingArea; }
    void SetBuildingArea(double Value) override { FBuildingArea = Value; }
    // Read clamped to [-360, 360].
    double Azimuth() const;
    void SetAzimuth(double Value) { FAzimuth = Value; }

    // Location: a reference city brings its region and thermal zone and
    // puts the project in Quebec.
    TOrvReferenceCity ReferenceCity() const { return FReferenceCity; }
    void SetReferenceCity(TOrvReferenceCity Value);
    TOrvProvinces Province() const { return FProvince; }
    void SetProvince(TOrvProvinces Value) { FProvince = Value; }
    TOrvRegions Region() const { return FRegion; }
    void SetRegion(TOrvRegions Value) { FRegion = Value; }
    int ThermalZone() const { return FThermalZone; }
    void SetThermalZone(int Value) { FThermalZone = Value; }
    bool CustomWeatherFile() const { return FCustomWeatherFile; }
    // Also given to every calculation.
    void SetCustomWeatherFile(bool Value);
    static TOrvRegions GetQuebecRegion(TOrvReferenceCity City) { return QuebecRegionOf(City); }
    static int GetQuebecThermalZone(TOrvReferenceCity City) { return QuebecThermalZoneOf(City); }
    // Province name in the interface language, "-", region letter.
    QString GetRegionName() const;
    QString GetThermalZoneName() const { return ThermalZoneName(FThermalZone); }
    // Province code, "-", region letter, ".".
    static QString GetProvinceRegionTag(TOrvProvinces Province, TOrvRegions Region);
    QString GetTagR() const { return GetProvinceRegionTag(FProvince, FRegion); }

    // Energies 1..4: electricity, natural gas, propane, fuel oil; another
    // energy reads 0 and is not stored.
    double GetAnnualEfficiency(int Energy) const override;
    void SetAnnualEfficiency(int Energy, double Value);
    double GetBillingConsumption(int Energy) const;
    void SetBillingConsumption(int Energy, double Value);
    void ResetBillingConsumptions();
    // kWh of an energy's billed consumption, through its annual efficiency
    // when UseEquivalentRatio is on; energy 12 sums energies 1..4.
    double GetBillingEquivalentConsumption(int Energy) const override;

    // Reference values of the variable library (-1 where a look-up fails).
    double GetRoofIsolation(TOrvProvinces Province, TOrvRegions Region, int MainSource, int TypeOf) const;
    double GetRoofIsolation(int TypeOf, int MainSource) const;
    double GetWallIsolation(TOrvProvinces Province, TOrvRegions Region, int MainSource) const;
    double GetWallIsolation(int MainSource) const;
    // The number of "V.MNECB-A" named by the province-region prefix and
    // Suffix, at the main source's alternative; -1 when it is missing.
    double GetMnecbVar(const QString& Suffix, int MainSource) const;
    double GetWaterloopTemperature(TOrvWaterLoopType Loop, int Mode = 0) const;
    // The condenser kind does not change the chiller's efficiency.
    double GetChillerEfficiency(TOrvProjectType TypeOfProject, int Compressor, int Condensation) const;
    double GetChillerEfficiency(int Compressor, int Condensation) const;
    double GetHeatingSystemEfficiency(TOrvProjectType TypeOfProject, TOrvHeatingSource Source) const;
    double GetHeatingSystemEfficiency(TOrvHeatingSource Source) const;
    double GetDefaultHeatingSystemEfficiency(TOrvProjectType TypeOfProject, TOrvHeatingSource Source) const;
    double GetDefaultHeatingSystemEfficiency(TOrvHeatingSource Source) const;
    double GetCoolingSystemEfficiency(TOrvProjectType TypeOfProject, int TypeOfC) const;
    double GetCoolingSystemEfficiency(int TypeOfC) const;
    double GetHeatPumpHeatingEfficiency(TOrvProjectType TypeOfProject, bool Geothermal) const;
    double GetHeatPumpCoolingEfficiency(TOrvProjectType TypeOfProject, bool Geothermal) const;
    double GetGeothermicHeatPumpEfficiency(TOrvProjectType TypeOfProject) const;
    double GetGeothermicHeatPumpEfficiency() const;
    double GetGlassConductance(int GlassType, int TypeOfFrame) const;
    double GetGlassCars(int GlassType, int TypeOfFrame) const;
    double GetComputedRangeHoodFlow(int OldType, int NewType, double Flow) const;
    double GetComputedExteriorLightingPower(int OldType, int NewType, double ReplacementPourcentage,
                                            double Power) const;
    double GetComputedElectricalCookingPower(double Power, double PlatesRepartition, double RangesRepartition,
                                             bool OldInductionPlate, bool OldConvectionRange,
                                             bool NewInductionPlate, bool NewConvectionRange) const;
    double GetRecoverySystemEfficiency(int TypeOf) const;
    // Fills each group's final split and reduction from its replacements.
    void GetLightingFinalRepartition(TOrvInteriorLighting& Repartition) const;
    double GetComputedLightingDensity(TOrvInteriorLighting& Repartition, int RegulationType,
                                      double PctControled, double Density) const;
    static void ResetRemplacement(TOrvInteriorLighting& Repartition, bool ResetRepartition);
    double GetRefrigerationRecoverySystemEfficiency(int TypeOf) const;
    double GetExitSignsPower(int TypeOf) const override;
    double GetOutsideSurfaceThermTransFactor(int SurfaceType, int IsolationType) const;
    static double GetFuelEquivalentRatio(int EnergyID);
    double GetDisplayCabinetConstant(int TypeOfCabinet, int TypeOfConstant) const;
    double GetColdRoomConstant(int TypeOfLevel, int TypeOfConstant) const;
    double GetStaticPressure(int TypeOfSys, int TypeOfSubSys, bool Indirect) const;
    double GetStaticPressure(int TypeOfSys, int idex) const override;
    double GetReturnStaticPressure(int TypeOfSys, int TypeOfSubSys, bool Indirect) const;
    double GetReturnStaticPressure(int TypeOfSys, int idex) const override;
    double GetMotorEfficiency(TOrvProjectType TypeOfProject) const;
    double GetMotorEfficiency() const override;
    bool GetMustHave100pcEfficiency(TOrvHeatingSource TypeOfFuel) const override;
    bool GetMustHave100pcEfficiency(int Utility, TOrvHeatingSource TypeOfFuel) const;
    static bool GetMustHave100pcEfficiency(TOrvRuleType TypeOfRule, int Utility,
                                           TOrvHeatingSource TypeOfFuel);
    // The tiered aid of the first programme rule for the savings of a
    // study: its aid by savings levels, capped, and for an existing
    // building at most its share of the allowed costs. The utility read is
    // the project's own, whatever Utility says.
    double GetGistolFinancialAid(TOrvProjectType TypeOfProject, double NuvVersion, double ElectricalSavings,
                                 double MazoutSavings, double TotalKwhSavings, double ReferenceConsumption,
                                 double AllowedCosts, int Utility, TOrvBuildingCategory BuildingCategory,
                                 double& FinancialAidSavings, double& FinancialAidCosts) const;
    // The main heating source the rule of a space's building gives it; a
    // space of that identifier, a building or a rule missing gives chsOther.
    static TOrvMnecbHeatingSource GetMainSource(const TOrvCustomBuilding* Building, const QString& XMLID);
    static TOrvMnecbHeatingSource GetMainSource(TOrvCustomBuildingSpace* BuildingSpace);
    static bool GetUtilityWithMazout(int Utility);
    bool GetUtilityWithMazout() const { return GetUtilityWithMazout(FElectricUtility); }

private:
    TOrvProject(const TStringList& cSLinputFile, TOrvCalculationType Engine, TOrvReferenceCity cWeatherCity,
                bool cModif);
    void AddCalculation(TOrvCalculationType Type, quint16 cRules);
    void SetEngineFolders(std::array<QString, CalculationTypeCount>& Folders, const QString& Base);

    TCalcRunEvent FOnCalcRunStart;
    TCalcRunCalculatingEvent FOnCalcRunCalculating;
    TCalcRunEndEvent FOnCalcRunEnd;
    TOrvBuildingErrorEvent FOnBuildingError;
    IOrvRule* FRule = nullptr;
    std::unique_ptr<TOrvinfoNuv> FinfoNuv = std::make_unique<TOrvinfoNuv>(this);
    TOrvBuildingCategory FBuildingCategory = TOrvBuildingCategory::bcUndefined;
    double FStudyCost = 0;
    double FAllowedCosts = 0;
    bool FUseEquivalentRatio = false;
    std::array<double, 4> FAnnualEfficiency{};
    std::array<double, 4> FBillingConsumption{};
    int FEstDemandMode = 2;
    int FHrSimAnalysisMode = 2;
    TOrvBuildingVocation FBuildingVocation = TOrvBuildingVocation::bvOther;
    TOrvReferenceCity FReferenceCity = TOrvReferenceCity::rcUndefined;
    std::unique_ptr<TOrvBillingDates> FBillingDates = std::make_unique<TOrvBillingDates>(this);
    TOrvCalculations FCalculations;
    TOrvCustomBuilding* FBuilding = nullptr;
    TOrvCustomCalculation* FCalculation = nullptr;
    bool FEraseFiles = true;
    TOrvProvinces FProvince = TOrvProvinces::pvUndefined;
    TOrvRegions FRegion = TOrvRegions::RegionNil;
    double FAzimuth = 0;
    quint8 FTypeOfRate = 0;
    quint8 FElectricUtility = 0;
    double FBuildingArea = 0;
    bool FCustomWeatherFile = false;
    bool FEraseBeforeFiles = true;
    int FInitLoadNuv = 0;
    mutable bool FIsValid = false;
    mutable bool FIsValidated = false;
    std::unique_ptr<TOrvDesignDays> FDesignDays = std::make_unique<TOrvDesignDays>(this);
    int FInputFileMode = 0;
    bool FNosimulation = false;
    int FThermalZone = 0;
    std::array<QString, CalculationTypeCount> FPathCAL;
    std::array<QString, CalculationTypeCount> FPathRES;
    bool FEraseDataFiles = true;
    TStringList FslInputFile;
    TOrvProjectReferenceData FReferenceData{*this};
};
