/*
 * Provides the base fixture of the rule tests and the doubles it installs. RuleTest registers
 * factories for the DOE-2 type, so a project made with Doe2Only gets recording buildings and
 * settable calculations while the rule classes are the real ones. Running a building adds a line
 * to a log shared by the process and may mark its calculation as failed.
 */
#pragma once

#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rule_variants.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rule_test
{

// What the buildings ran, in order: rule tag, ":", building abbreviation.
inline std::vector<std::string>& RunLog()
{
    // Being local to an inline function, the log is one object for all source files of the
    // program; hence the fixture empties it before and after a test.
    static std::vector<std::string> log;
    return log;
}

// A building that records its runs and fails when asked; its consumptions
// are set by the test.
class TRunBuilding : public TOrvCustomBuilding
{
public:
    TRunBuilding(TOrvProject* Project, IOrvRule* Rule, TOrvCustomCalculation* Calculation)
        : TOrvCustomBuilding(Project, Rule, Calculation)
    {
    }

    // Does nothing once the calculation has failed. A building with Fail set is still logged
    // before it marks the failure, so the log ends with it and later buildings of that calculation
    // add no line.
    void Execute() override
    {
        if (!Calculation()->RunOK())
            return;
        RunLog().push_back((Rule()->GetAbrev() + u':' + Abrev()).toStdString());
        if (Fail)
            Calculation()->SetRunOK(false);
    }
    void InitVar() override { ++InitVars; }
    void ExecuteLoads() override {}
    void WriteSectionHead() override {}
    bool HasBoilerXMLID(const QString&) const override { return false; }
    bool HasChillerXMLID(const QString&) const override { return false; }
    void DeleteResultFiles() override { ++Deletes; }
    // A charge exists for energy 1 alone; the others read zero.
    double GetTotalCharge(int Energy) const override { return Energy == 1 ? Charge : 0; }

    bool Fail = false;
    int InitVars = 0;
    int Deletes = 0;
    double Charge = 0;
};

inline std::unique_ptr<TOrvCustomBuilding> MakeRunBuilding(TOrvProject* Project, IOrvRule* Rule,
                                                           TOrvCustomCalculation* Calculation)
{
    return std::make_unique<TRunBuilding>(Project, Rule, Calculation);
}

// A calculation whose economics and hourly-report settings the test sets.
class TSettingsCalculation : public TOrvCustomCalculation
{
public:
    int GetEconomicsMode() const override { return Economics; }
    int GetHrReportsMode() const override { return HrReports; }
    int Economics = -1;
    int HrReports = -1;
};

inline std::unique_ptr<TOrvCustomCalculation> MakeSettingsCalculation()
{
    return std::make_unique<TSettingsCalculation>();
}

inline TRunBuilding* Recorder(TOrvCustomBuilding* Building)
{
    // Null for a building that the recording factory did not make.
    return dynamic_cast<TRunBuilding*>(Building);
}

// The bit's position is the enumerator's value.
constexpr TOrvCalculationTypes Doe2Only = 1u << static_cast<int>(TOrvCalculationType::ctDOE2);

inline quint16 RuleBits(std::initializer_list<TOrvRuleType> Types)
{
    return TOrvRuleTypes(Types).Bits();
}

// Rule classes installed over recording buildings of the DOE-2 type.
class RuleTest : public testing::Test
{
protected:
    // Reset is a member, so it is constructed before this body changes any factory and destroyed
    // after the destructor's body.
    RuleTest()
    {
        SetCalculationFactory(TOrvCalculationType::ctDOE2, &MakeSettingsCalculation);
        SetBuildingFactory(TOrvCalculationType::ctDOE2, &MakeRunBuilding);
        InstallRuleClasses();
        RunLog().clear();
    }
    // The log is not among the states named in Reset, so it is emptied by hand.
    ~RuleTest() override { RunLog().clear(); }

    // Loads a variable library and makes its variable files.
    static void LoadLibrary(const char* Text)
    {
        VarLibrary().loadLib(TextLines(Text));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
    }

    static TOrvCustomCalculation& Doe2(TOrvProject& Project)
    {
        // Find's result is used unchecked, so the project must have been made with the DOE-2 type.
        return *Project.Calculations().Find(TOrvCalculationType::ctDOE2);
    }
    static TOrvCustomRule& RuleOf(TOrvProject& Project, TOrvRuleType Type)
    {
        // The TOrvRules object is a temporary, while callers keep the reference to the rule. The
        // type must be among those given to the project.
        return *TOrvRules(Doe2(Project)).FindRule(Type);
    }

    test_support::TResetAtExit Reset{"simulation calculation factories",
                                     "simulation rule factories",
                                     "simulation building factories",
                                     "simulation input files",
                                     "simulation variable files",
                                     "simulation look-up types",
                                     "caption language"};
};

}  // namespace rule_test
