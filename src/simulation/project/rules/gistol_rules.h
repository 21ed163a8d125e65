#pragma once

#include "simulation/project/rules/custom_rule.h"

// The utility's energy-efficiency programme: aid by savings levels, each
// aid project granting up to its cap and passing on what it cannot grant.
class TOrvGistolRule : public TOrvCustomRule
{
public:
    explicit TOrvGistolRule(TOrvCustomCalculation& Calculation);

    using TOrvCustomRule::AddRunSummary;
    void AddRunSummary(TStringList& Lines) override;
    double GetStudyFinancialAid() override;
    double GetAllowedCostsFinancialAid() override;
    double GetFinancialAidRatio() override;
    double GetEligibleSavings() const override;
    bool GetMazoutSavingsOk() const override;
    double GetElectricalSavings() const override;
    void ComputeFinancialAid() override;
    // Cooking, range hoods, lighting and controls as the programme credits them.
    void SetBuildingSpaceRules(TOrvCustomBuildingSpace* Space) override;
    // The programme's reference system type of a proposed one.
    void SetHvacSystemNewTypeRules(TOrvHvacCustomSystem* System) override;
    // The heating sources a reference system of its type keeps.
    void SetHeatingRules(TOrvHvacCustomSystem* System) override;
    // The reference's exterior lighting and the proposed lighting's power
    // against it.
    void SetPlantAssignmentRules() override;

protected:
    TOrvGistolRule(TOrvCustomCalculation& Calculation, TOrvRuleType Type);
    // A new reference system keeps its other system's heat recovery on a
    // water loop, its set-point reset and, for a central system, its return air.
    void SetRecoveryOfOtherSystem(TOrvHvacCustomSystem* System);
};

// The second version of the programme: the eligible savings split into two
// shares by a second proposed building between the reference and the
// proposed building, each share paid at its own rate, and a study bonus.
class TOrvGistol2Rule : public TOrvGistolRule
{
public:
    explicit TOrvGistol2Rule(TOrvCustomCalculation& Calculation);

    TOrvCustomBuilding* Bproposed2() const { return FBproposed2; }
    void SetBproposed2(TOrvCustomBuilding* Value) { FBproposed2 = Value; }
    bool PartialBuilding() const { return FPartialBuilding; }
    void SetPartialBuilding(bool Value) { FPartialBuilding = Value; }
    double StudyMinAid() const { return FStudyMinAid; }
    double GetStudyBonusAid();
    // Share 0, 1, or 2 (both) of the eligible savings.
    double GetShareSavings(int Share);

    void Execute() override;
    void PrepareBuildings() override;
    void LoadAddOnSavings(const TStringList& List) override;
    double GetTotalFinancialAid() override;
    double GetFullFinancialAid() override;
    double GetStudyFinancialAid() override;
    double GetFinancialAidRatio() override;
    double GetFinancialAidMax() override;
    double GetShareFinancialAid(int Share) override;
    int GetNbOfRuns() const override;
    void ResetFinancialAid() override;
    void ExecuteInfoFinAid(TStringList& List) override;
    void LoadInfo(const TStringList& List) override;
    void ComputeFinancialAid() override;
    // The second proposed building takes back the reference's exit signs,
    // lighting regulation, range hoods, night setback and refrigeration
    // controls where it went further.
    void SetBuildingRules(TOrvCustomBuilding* Building) override;
    void SetBuildingSpaceRules(TOrvCustomBuildingSpace* Space) override;
    void SetRefrigerationRules(TOrvCustomRefrigerationEquipment* Equipment,
                               TOrvCustomRefrigerationEquipment* OtherEquipment) override;
    void SetCountersRules(TOrvRefrigeratedCounter* Equipment,
                          TOrvRefrigeratedCounter* OtherEquipment) override;
    void SetHvacSystemRules(TOrvHvacCustomSystem* System) override;
    void SetHvacSystemNewTypeRules(TOrvHvacCustomSystem* System) override;
    void SetPlantAssignmentRules() override;
    void SetPlantRules() override;

private:
    // The second proposed building with its reference: it takes back the
    // reference's plant controls.
    bool TakesBackReference() const;

    TOrvCustomBuilding* FBproposed2 = nullptr;
    bool FPartialBuilding = false;
    double FStudyMinAid = 0;
};
