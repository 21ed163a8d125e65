/*
 * Configures the rule variants as they are constructed and registers a factory for each rule type.
 * A public constructor delegates to a protected one that takes the type, so a derived variant
 * reuses its parent's setup under its own type and then adjusts it. Single-building rules enable
 * one building, disable the other and break the link between the two.
 */
#include "simulation/project/rules/rule_variants.h"

#include "simulation/model/global_input_files.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

namespace
{

// The rules that run one building: it runs alone.
void Unpair(TOrvCustomRule& Rule)
{
    // Both ends are cleared, so neither building still points at the other; either pointer may be
    // null.
    for (TOrvCustomBuilding* building : {Rule.Breference(), Rule.Bproposed()})
        if (building)
            building->SetOtherBuilding(nullptr);
}

void Enable(TOrvCustomBuilding* Building, bool Value)
{
    if (Building)
        Building->SetEnabled(Value);
}

// Uses the one-argument constructor, so each class supplies its own rule type.
template <class T> std::unique_ptr<IOrvRule> MakeRule(TOrvCustomCalculation& Calculation)
{
    return std::make_unique<T>(Calculation);
}

}  // namespace

// Simulation service ----------------------------------------------------------------

TOrvDovraRule::TOrvDovraRule(TOrvCustomCalculation& Calculation)
    : TOrvDovraRule(Calculation, TOrvRuleType::rtDovra)
{
}

TOrvDovraRule::TOrvDovraRule(TOrvCustomCalculation& Calculation, TOrvRuleType Type)
    : TOrvCustomRule(Calculation, Type)
{
    // Exactly one building is enabled: the proposed one for new construction, the reference one
    // for any other project type.
    const bool newConstruction = Project()->TypeOf() == TOrvProjectType::ptNewConstruction;
    Enable(Breference(), !newConstruction);
    Enable(Bproposed(), newConstruction);
    Unpair(*this);
    SetRunWishes(false, true, true, true, true);
}

TOrvReferenceCity TOrvDovraRule::GetWeatherCity() const
{
    return Project()->ReferenceCity();
}

TOrvDovraAsRule::TOrvDovraAsRule(TOrvCustomCalculation& Calculation)
    : TOrvDovraRule(Calculation, TOrvRuleType::rtDovraAS)
{
    // Runs after the parent constructor, so it has the last word on this setting.
    SetDoHrSimAnalysis(false);
}

// The utility's own rules -------------------------------------------------------------

TOrvOrvRule::TOrvOrvRule(TOrvCustomCalculation& Calculation) : TOrvOrvRule(Calculation, TOrvRuleType::rtOrvnc)
{
}

TOrvOrvRule::TOrvOrvRule(TOrvCustomCalculation& Calculation, TOrvRuleType Type)
    : TOrvGistolRule(Calculation, Type)
{
    // Set after the TOrvGistolRule constructor has run, so these wishes replace those made there.
    SetRunWishes(false, false, false, true, true);
    SetGoAutoSizeALL(true);
}

TOrvReferenceCity TOrvOrvRule::GetWeatherCity() const
{
    return Project()->ReferenceCity();
}

// The variable file is created here because varFile() dereferences it unchecked. FZoneIndex stays
// 0 until SetBuildingRules reads the project's zone.
TOrvOrv2Rule::TOrvOrv2Rule(TOrvCustomCalculation& Calculation)
    : TOrvOrvRule(Calculation, TOrvRuleType::rtOrvnecb),
      FslVar(VarLibrary().GetStrings(QStringLiteral("V.CNEB"))), FvarFile(std::make_unique<TOrvvarFile>())
{
}

// Input file ------------------------------------------------------------------------------

TOrvInputFileRule::TOrvInputFileRule(TOrvCustomCalculation& Calculation)
    : TOrvCustomRule(Calculation, TOrvRuleType::rtFile)
{
    Enable(Breference(), false);
    Enable(Bproposed(), true);
    Unpair(*this);
    SetRunWishes(false, false, false, true, false);
}

TOrvReferenceCity TOrvInputFileRule::GetWeatherCity() const
{
    return Project()->ReferenceCity();
}

// Has to run before a rule is requested through these factories.
void InstallRuleClasses()
{
    SetRuleFactory(TOrvRuleType::rtGistol, &MakeRule<TOrvGistolRule>);
    SetRuleFactory(TOrvRuleType::rtGistol2, &MakeRule<TOrvGistol2Rule>);
    SetRuleFactory(TOrvRuleType::rtDovra, &MakeRule<TOrvDovraRule>);
    SetRuleFactory(TOrvRuleType::rtOrvnc, &MakeRule<TOrvOrvRule>);
    SetRuleFactory(TOrvRuleType::rtDovraAS, &MakeRule<TOrvDovraAsRule>);
    SetRuleFactory(TOrvRuleType::rtFile, &MakeRule<TOrvInputFileRule>);
    SetRuleFactory(TOrvRuleType::rtOrvnecb, &MakeRule<TOrvOrv2Rule>);
}
