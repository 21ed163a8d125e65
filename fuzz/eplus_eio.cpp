// An EnergyPlus initialization output: any text is read without fault, its
// systems and zones are listed once each, and every value asked, inside or
// outside the lists, answers a number.
#include "eplus_fuzz_run.h"
#include "fuzz_support.h"

#include "simulation/engines/energyplus/eplus_report_eio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TEplusFuzzRun run;
    TEplusReportLines file;
    if (!EplusFuzzLines(data, size, file))
        return 0;
    TOrvEplusExEioReport eio(run.Extractor.get());
    eio.Read(file);
    FUZZ_PROMISE(eio.Defined() == !file.Lines.empty());
    const TStringList& systems = eio.SystNames();
    const TStringList& zones = eio.ZoneNames();
    FUZZ_PROMISE(systems.Count() + zones.Count() <= int(file.Lines.size()));
    for (int i = 0; i < systems.Count(); ++i) {
        FUZZ_PROMISE(systems.IndexOf(systems[i]) == i);
        for (int mode = 0; mode <= 1; ++mode) {
            FUZZ_PROMISE(!std::isnan(eio.CoilValue(systems[i], mode)));
            for (int kind = -1; kind <= TOrvEplusExEioReport::WahpValueCount; ++kind)
                FUZZ_PROMISE(!std::isnan(eio.WahpValue(systems[i], mode, kind)));
        }
        FUZZ_PROMISE(!std::isnan(eio.SupplyFanValue(systems[i]) + eio.ReturnFanValue(systems[i])));
    }
    for (int zone = -1; zone <= zones.Count(); ++zone)
        FUZZ_PROMISE(!std::isnan(eio.DesignZoneLoad(zone, 0) + eio.DesignZoneLoad(zone, 1)));
    for (int loop = -1; loop <= 9; ++loop)
        FUZZ_PROMISE(!std::isnan(eio.PumpRatedFlowRate(loop)));
    return 0;
}
