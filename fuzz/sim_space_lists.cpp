// The model builder's lists of a building space: its envelope and loads
// read from name=value lines, then zoned and split as a building without
// geometry does.
#include "fuzz_support.h"

#include "framework/base/string_list.h"
#include "simulation/model/building_space.h"

namespace
{

// Far above any space's list.
constexpr int MaxLines = 2000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Refusable([&] {
        TStringList lines;
        lines.SetText(fuzz::Text(data, size));
        while (lines.Count() > MaxLines)
            lines.Delete(lines.Count() - 1);
        TOrvCustomBuildingSpace space;
        space.ReadEnvelope(lines);
        space.loadVar(lines);
        FUZZ_PROMISE(space.Name().size() <= 70);
        space.ThermalZones().BuildThermalZones();
        FUZZ_PROMISE(space.ThermalZones().Count() == 14);
        space.ThermalZones().AddSpaces();
        for (const TOrvCustomThermalZone* zone : space.ThermalZones())
            FUZZ_PROMISE(zone->ThermalSpaces().Count() == 0);  // no building to own them
    });
    return 0;
}
