#pragma once

// The DOE-2.1 (or DOE-2.2) building of a programme rule, made once the
// engines are installed, with its results folder a folder of its own and a billing
// period of two days (48 hours), so that short inputs hold whole periods.
#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/billing_dates.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

#include <QTemporaryDir>

#include <memory>

struct TDoe2BuildingBench
{
    QTemporaryDir Folder;
    std::unique_ptr<TOrvProject> Project;
    TOrvDoe2Building* Building = nullptr;

    explicit TDoe2BuildingBench(TOrvCalculationType Engine = TOrvCalculationType::ctDOE2)
    {
        // Made before the project, the engine's input file is freed after it
        // at exit, when the calculation lets go of it.
        EngineInputFile();
        InstallSimulationServices();
        Project = std::make_unique<TOrvProject>(TOrvProjectType::ptNewConstruction, DefaultCalculationTypes,
                                                TOrvRuleTypes{TOrvRuleType::rtGistol}.Bits());
        Project->BillingDates().AddDatesText(TStringList(QStringList{"E\t2007\t1\t1", "E\t2007\t1\t2"}));
        Project->BillingDates().Update();
        Project->SetEraseDataFiles(false);
        Building = dynamic_cast<TOrvDoe2Building*>(
            TOrvRules(*Project->Calculations().Find(Engine)).Gistol()->Breference());
        Building->SetPathRES(Folder.path() + u'/');
    }
    TOrvHourlyReports& Reports() const { return dynamic_cast<TOrvHourlyReports&>(*Building->HourlyReports()); }
};
