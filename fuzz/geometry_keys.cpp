// The geometry keys of a simulated building's variable list: read by the
// footprint of the kind they name (the base geometry for the others), then
// built and summed.
#include "fuzz_support.h"

#include "framework/base/string_list.h"
#include "simulation/project/footprint_factories.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/sim_project.h"

#include <cmath>
#include <memory>

namespace
{

// A variable list far longer than any building's.
constexpr std::size_t MaxInput = 1 << 16;
// The keys bound the floors to 200: each level holds at most a plenum and
// seventeen zones.
constexpr int MaxSpaces = 201 * 18;

std::unique_ptr<TOrvCustomBuildingGeometry> GeometryFor(const TStringList& Values)
{
    TOrvCustomBuildingGeometry probe;
    probe.LoadVar(Values);
    if (const TOrvGeometryFactory make = GeometryFactory(probe.TypeOf()))
        return make(nullptr);
    return std::make_unique<TOrvCustomBuildingGeometry>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool installed = (InstallFootprintGeometries(), true);
    static_cast<void>(installed);
    if (size > MaxInput)
        return 0;
    TStringList values;
    values.SetText(fuzz::Text(data, size));
    fuzz::Refusable([&values] {
        std::unique_ptr<TOrvCustomBuildingGeometry> geometry = GeometryFor(values);
        geometry->LoadVar(values);
        geometry->Execute();
        FUZZ_PROMISE(geometry->GeometricSpaces().Count() <= MaxSpaces);
        FUZZ_PROMISE(std::isfinite(geometry->Area()) && geometry->Area() >= 0.0);
        for (const TOrvGeometricSpace* space : geometry->GeometricSpaces())
            FUZZ_PROMISE(std::isfinite(space->Area()) && space->Area() >= 1.0);
        FUZZ_PROMISE(std::isfinite(geometry->TotalWindowsArea()));
    });
    return 0;
}
