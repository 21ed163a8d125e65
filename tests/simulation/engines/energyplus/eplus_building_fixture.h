#pragma once

#include "simulation/engines/energyplus/eplus_building.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

#include <memory>

// The EnergyPlus buildings of a new construction's programme and service
// rules, over a marker library a test loads, with the journal of what the
// input file was told.
class TEplusBuildings : public testing::Test
{
protected:
    TEplusBuildings()
    {
        InstallSimulationServices();
        Project = std::make_unique<TOrvProject>(
            TOrvProjectType::ptNewConstruction, DefaultCalculationTypes,
            TOrvRuleTypes{TOrvRuleType::rtGistol, TOrvRuleType::rtDovra}.Bits());
    }
    TOrvCustomCalculation& Calculation() const
    {
        return *Project->Calculations().Find(TOrvCalculationType::ctEPlus);
    }
    TOrvEplusBuilding& Programme() const
    {
        return dynamic_cast<TOrvEplusBuilding&>(*TOrvRules(Calculation()).Gistol()->Breference());
    }
    TOrvEplusBuilding& Service() const
    {
        return dynamic_cast<TOrvEplusBuilding&>(*TOrvRules(Calculation()).Dovra()->Bproposed());
    }
    // The input file restarted for the building, over Library.
    void StartInput(TOrvEplusBuilding& Building, const QStringList& Library) const
    {
        Calculation().SetBuilding(&Building);
        Calculation().SetRule(Building.Rule());
        Calculation().InitInputFile(true);
        EngineInputFile().loadLib(TStringList(Library));
    }
    static QStringList Output() { return EngineInputFile().ListInput.Lines(); }
    // The sections a journal recorded, in order.
    static QStringList Sections(const QStringList& Journal)
    {
        QStringList sections;
        for (const QString& entry : Journal)
            if (entry.startsWith(QStringLiteral("section ")))
                sections << entry.mid(8);
        return sections;
    }
    // The last value a journal recorded for a key; "?" when none.
    static QString Value(const QStringList& Journal, const QString& Key)
    {
        const QString head = QStringLiteral("value ") + Key + u'=';
        for (qsizetype i = Journal.size() - 1; i >= 0; --i)
            if (Journal.at(i).startsWith(head))
                return Journal.at(i).mid(head.size());
        return QStringLiteral("?");
    }

    test_support::TResetAtExit Reset{
        test_support::kEngineFactories,
        {"simulation input files", "simulation variable files", "simulation look-up types"}};
    std::unique_ptr<TOrvProject> Project;
};
