// An EnergyPlus meter file: any text is read without fault, each meter is
// of an energy 1 to 4, and every meter value and usage of every end use,
// energy and month, inside or outside the table, answers a number.
#include "eplus_fuzz_run.h"
#include "fuzz_support.h"

#include "simulation/engines/energyplus/eplus_report_meter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TEplusFuzzRun run;
    TEplusReportLines file;
    if (!EplusFuzzLines(data, size, file))
        return 0;
    TOrvEplusMeterReport meters(run.Extractor.get());
    meters.Read(file);
    FUZZ_PROMISE(meters.Defined() == !file.Lines.empty());
    FUZZ_PROMISE(meters.items.size() == meters.Energys.size() && meters.items.size() == meters.MeterValues.size());
    for (const TOrvEnergyType energy : meters.Energys)
        FUZZ_PROMISE(int(energy) >= 1 && int(energy) <= 4);
    for (int usage = 0; usage < TOrvEplusMeterReport::UsageCount; ++usage)
        for (int month = -1; month <= 13; ++month) {
            for (int energy = -1; energy <= TOrvEplusMeterReport::EnergyCount; ++energy)
                static_cast<void>(meters.GetMeterValue(energy, TOrvUsageID(usage), month));
            for (const TOrvElectricalOrFuel kind :
                 {TOrvElectricalOrFuel::uElectrical, TOrvElectricalOrFuel::uFuel, TOrvElectricalOrFuel::uBoth})
                static_cast<void>(meters.GetMeterUsage(kind, TOrvUsageID(usage), month));
        }
    return 0;
}
