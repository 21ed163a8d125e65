/*
 * Sets up a new construction's project for each test and gives access to its DOE-2.2 calculation,
 * the rule's reference building and the engine input. The constructor installs the simulation
 * services before it creates the project; a test then calls Bind() to tie building and rule to the
 * calculation and begin the input. Library() and Output() work on what EngineInputFile() returns,
 * which is shared by the process and not held by the fixture.
 */
#pragma once

#include "simulation/engines/doe22/doe22_building.h"
#include "simulation/engines/doe22/doe22_calculation.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/model_input_file.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

#include <memory>

// The DOE-2.2 calculation of a new construction's project, with the
// programme rule's building bound to it.
class TDoe22Calculation : public testing::Test
{
protected:
    TDoe22Calculation()
    {
        InstallSimulationServices();
        Project = std::make_unique<TOrvProject>(TOrvProjectType::ptNewConstruction, DefaultCalculationTypes,
                                                TOrvRuleTypes{TOrvRuleType::rtGistol}.Bits());
        Project->SetEraseFiles(false);
    }
    TOrvDOE22Calculation& Calculation() const
    {
        return dynamic_cast<TOrvDOE22Calculation&>(*Project->Calculations().Find(TOrvCalculationType::ctDOE22));
    }
    TOrvDoe22Building& Building() const
    {
        return dynamic_cast<TOrvDoe22Building&>(*TOrvRules(Calculation()).Gistol()->Breference());
    }
    // The building run by the calculation, the engine input begun for it.
    TOrvDoe22Building& Bind() const
    {
        TOrvDoe22Building& building = Building();
        Calculation().SetBuilding(&building);
        Calculation().SetRule(building.Rule());
        Calculation().InitInputFile(true);
        return building;
    }
    static QStringList Output() { return EngineInputFile().ListInput.Lines(); }
    // An authored library under the DOE-2.2 prefix.
    static void Library(const QStringList& Lines)
    {
        TStringList library(Lines);
        EngineInputFile().loadLib(TStringList());
        EngineInputFile().AddLib(library, QStringLiteral("22."));
    }

    // Declared before Project on purpose of order: members are destroyed in reverse, so the
    // project goes first and the factories and input files it may use are reset after it.
    test_support::TResetAtExit Reset{
        test_support::kEngineFactories,
        {"simulation input files", "simulation variable files", "simulation look-up types"}};
    std::unique_ptr<TOrvProject> Project;
};
