#pragma once

#include "simulation/engines/doe2/doe2_extractor.h"
#include "simulation/engines/doe2/doe2_simulation_report.h"
#include "simulation/model/support/model_doubles.h"
#include "support/process_state.h"

// The DOE extractor of a building of one engine, with both engines'
// report indexes installed for as long as it lives.
struct TDoe2TestRun
{
    struct TIndexes
    {
        template <class T>
        static std::unique_ptr<TOrvCustomSimulationReport> Make(TOrvCustomExtractor* Extractor)
        {
            return std::make_unique<T>(Extractor);
        }
        TIndexes()
        {
            SetSimulationReportFactory(TOrvCalculationType::ctDOE2, &Make<TOrvDoe2SimulationReport>);
            SetSimulationReportFactory(TOrvCalculationType::ctDOE22, &Make<TOrvDoe22SimulationReport>);
        }
    };

    explicit TDoe2TestRun(TOrvCalculationType Type) : Calculation(Type) {}

    test_support::TResetAtExit Reset{"simulation report factories"};
    TIndexes Indexes;
    TFakeProject Project;
    TFakeCalculation Calculation;
    TStubBuilding Building{&Project, nullptr, &Calculation};
    TOrvDoe2Extractor Extractor{&Building};
};
