#pragma once

#include "document/core/engine_services.h"
#include "framework/base/sim_types.h"
#include "framework/model/orv_object.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/rule_face.h"
#include "simulation/model/sim_enums.h"

#include <QString>

#include <array>
#include <memory>

class TOrvColdRoom;
class TOrvCustomBuildingSpace;
class TOrvCustomCalculation;
class TOrvCustomRefrigerationEquipment;
class TOrvEnergyRates;
class TOrvHvacCustomSystem;
class TOrvProject;
class TOrvRefrigeratedCounter;
class TOrvvarList;
class TStringList;

// Makes the engine building of one calculation type for a rule; the engine
// layer installs one per engine, and a type without one gets no building.
using TOrvBuildingFactory = std::unique_ptr<TOrvCustomBuilding> (*)(TOrvProject* Project, IOrvRule* Rule,
                                                                    TOrvCustomCalculation* Calculation);
void SetBuildingFactory(TOrvCalculationType Type, TOrvBuildingFactory Factory);
TOrvBuildingFactory BuildingFactory(TOrvCalculationType Type);

// One programme a calculation evaluates its project under: it owns the
// reference and proposed buildings, runs them in the programme's order,
// and turns their results into savings and financial aid. The variants
// derive from it (rule_variants.h, gistol_rules.h).
//
// Energies are 1 electricity, 2 natural gas, 3 propane, 4 oil; aid
// projects and levels 0 to 4.
class TOrvCustomRule : public TOrvObjectOfList, public IOrvRule
{
public:
    static constexpr int AidProjects = 5;
    static constexpr int AidLevels = 5;
    static constexpr int AidDetails = 4;
    static constexpr int AddOnProjects = 5;

    TOrvCustomRule(TOrvCustomCalculation& Calculation, TOrvRuleType TypeOf, int RefNo, int NbMaxB);
    // Number and building slots from the rule type's table.
    TOrvCustomRule(TOrvCustomCalculation& Calculation, TOrvRuleType TypeOf);
    // The input-file rule type.
    explicit TOrvCustomRule(TOrvCustomCalculation& Calculation);
    ~TOrvCustomRule() override;
    TOrvCustomRule(const TOrvCustomRule&) = delete;
    TOrvCustomRule& operator=(const TOrvCustomRule&) = delete;

    // Tables by rule type: tag, French and English name, number, slots.
    static QString TypeTag(TOrvRuleType Type);
    static QString TypeName(TOrvRuleType Type);
    static int TypeRefNo(TOrvRuleType Type);
    static int TypeNbMaxBuildings(TOrvRuleType Type);

    // The face the buildings see.
    int TypeOf() const override { return static_cast<int>(FTypeOf); }
    TOrvRuleType RuleType() const { return FTypeOf; }
    TOrvCustomBuilding* Building() const override { return FBuilding; }
    void SetBuilding(TOrvCustomBuilding* Value) override { FBuilding = Value; }
    TOrvCustomBuilding* OtherBuilding() const override { return FOtherBuilding; }
    void SetOtherBuilding(TOrvCustomBuilding* Value) override { FOtherBuilding = Value; }
    TOrvCustomBuilding* Bproposed() const override { return FBproposed; }
    TOrvCustomBuilding* Breference() const { return FBreference; }
    TOrvProjectBuildingType GetMode() const override;
    QString GetAbrev() const override { return Tag0(); }
    QString GetTag2() const override { return QString::number(GetRefNo()); }
    QString GetRunInfo() const override;
    bool GetDoHrReports() const override;
    bool GetDoEstDemand() const override;

    TOrvProject* Project() const { return FProject; }
    TOrvCustomCalculation& Calculation() const { return FCalculation; }
    TOrvBuildings& Buildings() { return FBuildings; }
    const TOrvBuildings& Buildings() const { return FBuildings; }
    TOrvEnergyRates& EnergyRates() const { return *FEnergyRates; }
    int NbMaxBuildings() const { return FnbMaxBuildings; }
    double WindowToWallRatioMax() const { return FWindowToWallRatioMax; }
    bool GoAutoSizeALL() const { return FGoAutoSizeALL; }
    int FinancialAidVersionMax() const { return FFinancialAidVersionMax; }

    // A new engine building of the calculation's type, numbered after the
    // rule's buildings of that type and kept; none for a type without one.
    TOrvCustomBuilding* NewBuilding(TOrvBuildingType Type);
    // Pairs the two buildings: each other's other building, both this rule's.
    void Assign(TOrvCustomBuilding* Reference, TOrvCustomBuilding* Proposed);
    // The same with the first two buildings of the list.
    void Assign();
    // Makes this rule and its calculation the ones being run.
    void BindRun();

    bool GetDoEconomics() const;
    bool GetDoHrSimAnalysis() const;
    bool GetDoIdSurface() const { return FDoIdSurface; }
    // The caption of the run under way with "." and short texts.
    QString GetRunAbrvInfo() const;
    // The name in the interface language.
    QString GetName() const;
    bool GetIsDovra() const { return IOrvRule::GetIsDovra(); }
    bool GetIsOrv() const { return IOrvRule::GetIsOrv(); }
    // The weather station of the weather city ("Custom" for the
    // calculation's own file), its file in the calculation's weather
    // folder, and the copy the DOE-2 input reads beside the results.
    QString GetWeatherFileID() const;
    QString GetWeatherFile() const;
    void CopyWeatherFile() const;
    bool GetIsValid();
    void DeleteResultFiles();

    // Add-on savings in kWh by project 0..4 and energy 1..4.
    double GetAddOnKwhSavings(int Project, int Energy) const;
    void SetAddOnKwhSavings(int Project, int Energy, double Value);
    void ResetAddOn();
    // The display name of an add-on project in the interface language.
    static QString AddOnProjectName(int Project);

    // Savings (rule_savings.cpp).
    double GetEnergySavings(int Energy) const;
    double GetEnergySavingsRatio(int Energy) const;
    double GetEnergyAddOnKwhSavings(int Energy) const;
    double GetProjectAddOnKwhSavings(int Project) const;
    double GetTotalAddOnKwhSavings() const;
    double GetEnergyAddOnUnitSavings(int Energy) const;
    double GetEnergyUnitSavings(int Energy) const;
    double GetEnergyUnitSavingsRatio(int Energy) const;
    double GetTotalKwhSavings() const;
    double GetTotalSavingsRatio() const;
    double GetTotalReferenceConsumption() const;
    bool GetEligibleSavingsIsElectric() const;
    double GetSignificantDifference(double Reference, double Proposed) const;
    double GetEndUseSavings(int Energy, TOrvUsageID Usage) const;
    double GetEndUseSavingsRatio(int Energy, TOrvUsageID Usage) const;
    double GetTotalEndUseSavings(int Energy) const;
    double GetTotalEndUseSavingsRatio(int Energy) const;
    double GetMonthlySavings(int Energy, int Month) const;
    double GetUsageSavings(TOrvElectricalOrFuel Kind, TOrvUsageID Usage) const;
    double GetUsageSavingsRatio(TOrvElectricalOrFuel Kind, TOrvUsageID Usage) const;
    double GetTotalUsageSavings(TOrvElectricalOrFuel Kind) const;
    double GetTotalUsageSavingsRatio(TOrvElectricalOrFuel Kind) const;
    double GetMonthlyUsageSavings(TOrvElectricalOrFuel Kind, TOrvUsageID Usage, int Month) const;
    double GetTotalMonthlyUsageSavings(TOrvElectricalOrFuel Kind, int Month) const;
    double GetMonthlyEnergySavings(TOrvElectricalOrFuel Kind, int Month) const;

    // Aid read from the matrix and the programme variables.
    int GetFinancialAidVersion();
    void SetFinancialAidVersion(double Number);
    // "." as decimal separator; an unreadable text is version 5.0.
    void SetFinancialAidVersion(const QString& Number);
    double GetFinancialValue(int Project, int Level) const;
    double GetFinancialDetail(int Project, int Level, int Item) const;
    double GetLevelTotalFinancialAid(int Level);
    int GetNumberOfFinancialProjects();
    bool GetIsOverMaxFinancialAid();
    // The programme variable tag + "_" + Suffix of "V.PROJECT".
    int VarI(const QString& Suffix, int Index, int TypeProject = 0) const;
    double VarF(const QString& Suffix, int Index, int TypeProject = 0) const;
    QString VarS(const QString& Suffix, int Index, int TypeProject = 0) const;

    // Slots in order, after those of the list object.
    void Vlist(TOrvvarList& List) override;
    // Runs the buildings in the programme's order.
    void Execute() override;
    virtual void PrepareBuildings();
    // Reads "AOS" + project + energy digit 0..3 ("." decimals).
    void LoadAddOnSavings(const TStringList& List) override;
    // The results summary lines of the run (rule_run_summary.cpp).
    virtual void AddRunSummary(TStringList& Lines);
    // The same for the project export, nothing while the rule is disabled.
    void AddRunSummary(TStringList& Lines) const override;
    virtual double GetLevelFinancialAid(int Level, int Project);
    virtual double GetProjectFinancialAid(int Project);
    virtual double GetTotalFinancialAid();
    virtual double GetTotalFinancialAid2();
    virtual double GetFullFinancialAid();
    virtual double GetStudyFinancialAid();
    virtual double GetAllowedCostsFinancialAid();
    virtual double GetStudyAidRatio();
    virtual double GetFinancialAidRatio();
    virtual double GetFinancialAidMax();
    virtual double GetStudyMaximumAid();
    virtual double GetShareFinancialAid(int Share);
    virtual double GetFinancialFactor();
    virtual int GetFinancialLevels();
    virtual double GetFinancialAidMin();
    virtual int GetMaxNbOfFinancialProjects();
    virtual double GetEligibleSavings() const;
    virtual bool GetIsEligible();
    virtual bool GetMazoutSavingsOk() const;
    virtual double GetEligibleSavingsRatio() const;
    virtual double GetElectricalSavings() const;
    virtual double GetReferenceConsumption(int Energy) const;
    virtual double GetChargeSavings(int Energy) const;
    virtual TOrvHeatingSource GetBoilersMainSource() const { return TOrvHeatingSource::hsElectricity; }
    virtual int GetNbOfRuns() const;
    virtual TOrvReferenceCity GetWeatherCity() const;
    // The rule applications on the buildings being run: the building as a
    // whole, its geometry, its spaces one by one (envelope_rules.cpp) and
    // their refrigeration (refrigeration_rules.cpp).
    virtual void SetBuildingRules(TOrvCustomBuilding* Building);
    virtual void SetBuildingSpacesRules();
    virtual void SetGeometryRules();
    virtual void SetBuildingSpaceRules(TOrvCustomBuildingSpace* Space);
    // The HVAC systems (hvac_type_rules.cpp, hvac_system_rules.cpp).
    virtual void SetHvacSystemRules(TOrvHvacCustomSystem* System);
    // The water loops of the plant (plant_assignment_rules.cpp).
    virtual void SetPlantAssignmentRules();
    // The plant's cooling tower.
    virtual void SetPlantRules();
    virtual void SetHvacSystemsTypeRules();
    virtual void SetHvacSystemsRules();
    virtual void SetHvacSystemNewTypeRules(TOrvHvacCustomSystem* System) { Q_UNUSED(System); }
    // After a run (autosize_rules.cpp): the systems' and plant's sizes, the
    // fan curves, the reference boilers and chillers, the heat-pump loop's
    // boiler.
    virtual void SetSystemsPlantRules();
    virtual void SetVentilationRules();
    virtual void SetHeatingRules(TOrvHvacCustomSystem* System) { Q_UNUSED(System); }
    // Equipment is this building's, OtherEquipment the other building's
    // equipment of the same space (none when it has none).
    virtual void SetRefrigerationRules(TOrvCustomRefrigerationEquipment* Equipment,
                                       TOrvCustomRefrigerationEquipment* OtherEquipment);
    virtual void SetCountersRules(TOrvRefrigeratedCounter* Equipment,
                                  TOrvRefrigeratedCounter* OtherEquipment);
    virtual void SetColdRoomsRules(TOrvColdRoom* Equipment, TOrvColdRoom* OtherEquipment);
    // The sizes a run found, and the sizing ratios a proposed run hands to
    // its reference building.
    void SetSystemsAutoSizeRules();
    void SetPlantAutoSizeRules();
    // The reference plant of a new construction (plant_rules.cpp); Force
    // sizes it whatever the sizing ratio (DOE-2.2 does).
    void SetBoilersRules(bool Force);
    void SetChillersRules(bool Force);
    void SetPlantAssignmentAutoSizeRules();
    // The source of the first boiler of the building being run; none
    // without a building.
    const TOrvCustomSource* GetBoilerSourceRules() const override;
    virtual TOrvMnecbHeatingSource GetMainSourceRules(TOrvCustomBuildingSpace* Space)
    {
        Q_UNUSED(Space);
        return TOrvMnecbHeatingSource::chsElectricity;
    }
    virtual void ResetFinancialAid();
    // Writes nothing.
    virtual void ExecuteInfo(TStringList& List) { Q_UNUSED(List); }
    // The add-on savings as "AS" + number + project + energy.
    virtual void ExecuteInfoFinAid(TStringList& List);
    virtual void LoadInfo(const TStringList& List);
    virtual void ComputeFinancialAid();

protected:
    // The study aid of the base rule, which the programme rules start from.
    double BaseStudyFinancialAid();
    double BaseAllowedCostsFinancialAid();
    // Both buildings' values of a building operation.
    template <class F> double Difference(F Value) const;
    // Runs a building: its own run returns at once after a failure.
    static void Run(TOrvCustomBuilding* Building);
    // The base rule's summary, without the aid part the programme rules add.
    void AddSavingsSummary(TStringList& Lines);
    void AddAidSummary(TStringList& Lines);

    double& Financial(int Project, int Level) { return FFinancial[Index(Project, Level)]; }
    double& FinDetail(int Project, int Level, int Item)
    {
        return FFinDetails[Index(Project, Level) * AidDetails + static_cast<std::size_t>(Item)];
    }
    // A count of levels or aid projects the variables ask for, bounded
    // by what the matrix holds.
    static int BoundedLevels(int Levels);
    static int BoundedProjects(int Projects);
    int AidNpro() const { return FaidNpro; }
    int AidNlev() const { return FaidNlev; }

    void SetRunWishes(bool Economics, bool HrSimAnalysis, bool EstDemand, bool HrReports, bool IdSurface);
    void SetDoHrSimAnalysis(bool Value) { FDoHrSimAnalysis = Value; }
    void SetGoAutoSizeALL(bool Value) { FGoAutoSizeALL = Value; }
    void SetFinancialAidVersionMax(int Value) { FFinancialAidVersionMax = Value; }
    // The buildings that do not run take no part in the pair.
    void SetBreference(TOrvCustomBuilding* Value) { FBreference = Value; }
    void SetWindowToWallRatioMax(double Value) { FWindowToWallRatioMax = Value; }

    // The building being run is the second proposed building of its rule.
    bool IsIndex1() const;
    // A reference value the look-ups found: a negative one (they answer -1
    // when a value is missing) is never written; the run stops with the
    // missing-value error, naming Name unless it is empty, and false comes
    // back.
    bool HasReferenceValue(double Value, TOrvMnecbHeatingSource Source, const QString& Name,
                           const QString& XMLID);
    // The missing-value error of this building: region, the fuel in the
    // interface language and, unless empty, the value's name; the run stops.
    void AddMissingValueError(TOrvMnecbHeatingSource Source, const QString& Name, const QString& XMLID);
    // Both buildings' refrigerated counters and cold rooms of a space and
    // its other space, each rule applied where this space's system has one.
    void SetSpaceRefrigerationRules(TOrvCustomBuildingSpace* Space);
    // The reference plant is left as it is: not a new-construction
    // reference, or an unforced pass that sizes by ratio without the plant.
    bool SkipsReferencePlant(bool Force) const;

private:
    static std::size_t Index(int Project, int Level)
    {
        return static_cast<std::size_t>(Project) * AidLevels + static_cast<std::size_t>(Level);
    }
    static bool IsCell(int Project, int Level)
    {
        return Project >= 0 && Project < AidProjects && Level >= 0 && Level < AidLevels;
    }

    TOrvProject* FProject;
    TOrvCustomBuilding* FBuilding = nullptr;
    TOrvCustomBuilding* FOtherBuilding = nullptr;
    TOrvCustomBuilding* FBreference = nullptr;
    TOrvCustomBuilding* FBproposed = nullptr;
    TOrvBuildings FBuildings;
    std::unique_ptr<TOrvEnergyRates> FEnergyRates;
    TOrvRuleType FTypeOf;
    std::array<std::array<double, 5>, AddOnProjects> FAddOnKwhSavings{};
    double FFuelAllowedCosts = 0;
    double FOtherAllowedCosts = 0;
    int FnbMaxBuildings;
    std::array<double, AidProjects * AidLevels> FFinancial{};
    std::array<double, AidProjects * AidLevels * AidDetails> FFinDetails{};
    int FaidNpro = AidProjects - 1;
    int FaidNlev = AidLevels - 1;
    int FFinancialAidVersion = 0;
    int FFinancialAidVersionMax = 0;
    bool FDoEconomics = false;
    bool FDoHrSimAnalysis = false;
    bool FDoEstDemand = false;
    bool FDoHrReports = false;
    bool FDoIdSurface = false;
    TOrvCustomCalculation& FCalculation;
    double FWindowToWallRatioMax = 0.4;
    bool FGoAutoSizeALL = false;
};

// Two decimals, halves to even: the rounding of every aid amount.
double RoundAid(double Value);
