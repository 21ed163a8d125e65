/*
 * Builds one new-construction project whose rule set is rtGistol, after the simulation services
 * are installed, for tests that derive from the fixture. A test goes from the project to its
 * EnergyPlus calculation, and from there to the reference building of the rule. Values that reach
 * the engine are read back by key from the shared engine input file, not from the building.
 */
#pragma once

#include "simulation/engines/energyplus/eplus_building.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

#include <memory>

// The EnergyPlus building of a new construction's programme rule, whose
// systems are EnergyPlus systems.
class TEplusSystems : public testing::Test
{
protected:
    TEplusSystems()
    {
        // The services go in first, because Building() expects the project's rule to hold a
        // building of the EnergyPlus class.
        InstallSimulationServices();
        Project = std::make_unique<TOrvProject>(TOrvProjectType::ptNewConstruction, DefaultCalculationTypes,
                                                TOrvRuleTypes{TOrvRuleType::rtGistol}.Bits());
    }
    TOrvCustomCalculation& Calculation() const
    {
        return *Project->Calculations().Find(TOrvCalculationType::ctEPlus);
    }
    TOrvEplusBuilding& Building() const
    {
        // The cast is to a reference, so a building of another class throws std::bad_cast instead
        // of giving a null pointer.
        return dynamic_cast<TOrvEplusBuilding&>(*TOrvRules(Calculation()).Gistol()->Breference());
    }
    // The value the engine input holds for a key; empty when none.
    static QString Key(const QString& Name) { return EngineInputFile().ListVal.Values(Name); }

    // Declared ahead of Project, so it is destroyed after it.
    test_support::TResetAtExit Reset{"engine services factory",
                                     "simulation calculation factories",
                                     "simulation rule factories",
                                     "simulation building factories",
                                     "simulation thermal-space factories",
                                     "simulation HVAC system factories",
                                     "simulation report factories",
                                     "simulation extractor factories",
                                     "simulation input files",
                                     "simulation variable files",
                                     "simulation geometry factories",
                                     "simulation look-up types"};
    std::unique_ptr<TOrvProject> Project;
};
