#pragma once

// The EnergyPlus extractor of one building, for the report readers' fuzz
// targets: its tabular index is the EnergyPlus one.
#include "simulation/engines/energyplus/eplus_extractor.h"
#include "simulation/engines/energyplus/eplus_report_file.h"
#include "simulation/engines/energyplus/eplus_simulation_report.h"
#include "support/model_doubles.h"

#include <cmath>
#include <memory>

struct TEplusFuzzRun
{
    TEplusFuzzRun()
    {
        SetSimulationReportFactory(TOrvCalculationType::ctEPlus,
                                   [](TOrvCustomExtractor* Extractor) -> std::unique_ptr<TOrvCustomSimulationReport> {
                                       return std::make_unique<TOrvEplusSimulationReport>(Extractor);
                                   });
        Extractor = std::make_unique<TOrvEplusExtractor>(&Building);
    }
    TFakeProject Project;
    TFakeCalculation Calculation{TOrvCalculationType::ctEPlus};
    TStubBuilding Building{&Project, nullptr, &Calculation};
    std::unique_ptr<TOrvEplusExtractor> Extractor;
};

// The file's lines within the readers' bounds, as a report file is loaded;
// false when it passes them.
inline bool EplusFuzzLines(const std::uint8_t* data, std::size_t size, TEplusReportLines& File)
{
    File.Bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    return SplitEplusLines(File);
}
