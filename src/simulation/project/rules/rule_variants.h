#pragma once

#include "framework/base/string_list.h"
#include "simulation/model/sim_var_file.h"
#include "simulation/project/rules/gistol_rules.h"

#include <memory>

// The simulation-service rule: one building, the existing building as its
// reference or the new design as its proposed building; no aid.
class TOrvDovraRule : public TOrvCustomRule
{
public:
    explicit TOrvDovraRule(TOrvCustomCalculation& Calculation);

    double GetStudyAidRatio() override { return 0; }
    double GetFinancialAidMax() override { return 0; }
    double GetStudyMaximumAid() override { return 0; }
    double GetFinancialFactor() override { return 0; }
    int GetFinancialLevels() override { return 0; }
    double GetFinancialAidMin() override { return 0; }
    int GetMaxNbOfFinancialProjects() override { return 0; }
    TOrvReferenceCity GetWeatherCity() const override;
    // Controls on, fixed windows, and for a new design its lighting and
    // range hoods as computed.
    void SetBuildingSpaceRules(TOrvCustomBuildingSpace* Space) override;

protected:
    TOrvDovraRule(TOrvCustomCalculation& Calculation, TOrvRuleType Type);
};

// The same service with the systems-and-plant autosizing variant.
class TOrvDovraAsRule : public TOrvDovraRule
{
public:
    explicit TOrvDovraAsRule(TOrvCustomCalculation& Calculation);
    // Systems whose supply exceeds the flow their run found are cut to it,
    // and the plant is sized again in a run of its own.
    void SetSystemsPlantRules() override;
};

// The utility's new-construction rule: both buildings, no aid.
class TOrvOrvRule : public TOrvGistolRule
{
public:
    explicit TOrvOrvRule(TOrvCustomCalculation& Calculation);

    double GetStudyFinancialAid() override { return 0; }
    double GetAllowedCostsFinancialAid() override { return 0; }
    double GetFinancialAidRatio() override { return 0; }
    double GetEligibleSavings() const override { return 0; }
    bool GetMazoutSavingsOk() const override { return false; }
    double GetElectricalSavings() const override { return 0; }
    TOrvReferenceCity GetWeatherCity() const override;
    // No aid: the matrix stays as it was made.
    void ComputeFinancialAid() override {}
    void SetBuildingSpaceRules(TOrvCustomBuildingSpace* Space) override;
    void SetRefrigerationRules(TOrvCustomRefrigerationEquipment* Equipment,
                               TOrvCustomRefrigerationEquipment* OtherEquipment) override;
    // The reference system's set points from its variable file, and the
    // reference cooling of a packaged terminal unit.
    void SetHvacSystemRules(TOrvHvacCustomSystem* System) override;
    void SetHvacSystemNewTypeRules(TOrvHvacCustomSystem* System) override;
    // Fixed fan curves of the reference systems of types 7 and 9.
    void SetVentilationRules() override;
    void SetPlantAssignmentRules() override;

protected:
    TOrvOrvRule(TOrvCustomCalculation& Calculation, TOrvRuleType Type);
};

// The national-energy-code rule: the code's climate zone and the lines of
// its variable section, read through an empty variable file.
class TOrvOrv2Rule : public TOrvOrvRule
{
public:
    explicit TOrvOrv2Rule(TOrvCustomCalculation& Calculation);

    int ZoneIndex() const { return FZoneIndex; }
    const TStringList& slVar() const { return FslVar; }
    const TOrvvarFile& varFile() const { return *FvarFile; }

    // The code's climate zone and window-to-wall ratio; no sizing ratio.
    void SetBuildingRules(TOrvCustomBuilding* Building) override;
    // The code's glass, walls and roof in the new reference building.
    void SetBuildingSpaceRules(TOrvCustomBuildingSpace* Space) override;
    // The reference's loops reset their supply temperature where the
    // proposed building's pump at constant speed.
    void SetPlantAssignmentRules() override;

private:
    // The value list of the code's section named Name, at the climate zone;
    // -1 without it.
    double CodeValue(const QString& Name) const;

    int FZoneIndex = 0;
    TStringList FslVar;
    std::unique_ptr<TOrvvarFile> FvarFile;
};

// The run of a given engine input text, as the proposed building.
class TOrvInputFileRule : public TOrvCustomRule
{
public:
    explicit TOrvInputFileRule(TOrvCustomCalculation& Calculation);

    TOrvReferenceCity GetWeatherCity() const override;
};

// Installs the rule class of every rule type that has one.
void InstallRuleClasses();
