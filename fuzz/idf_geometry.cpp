// An EnergyPlus input read back as a building geometry: zones, surfaces and
// windows, storeys from their floor levels, then the sums of the geometry.
#include "fuzz_support.h"

#include "framework/base/string_list.h"
#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/eplus_geometry.h"

#include <cmath>

namespace
{

// Far longer than the geometry part of a building's input.
constexpr std::size_t MaxInput = 1 << 16;

class TFuzzedGeometry : public TOrvEplusBuildingGeometry
{
public:
    using TOrvEplusBuildingGeometry::OutIdfLines;
};

bool Finite(double Value)
{
    return std::isfinite(Value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > MaxInput)
        return 0;
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    fuzz::Refusable([&lines] {
        TFuzzedGeometry geometry;
        geometry.OutIdfLines() = lines;
        geometry.Execute();
        FUZZ_PROMISE(geometry.NbOfFloors() >= 0);
        FUZZ_PROMISE(Finite(geometry.Area()) && Finite(geometry.FloorsArea()) && Finite(geometry.Volume()));
        for (const TOrvGeometricSpace* space : geometry.GeometricSpaces())
            FUZZ_PROMISE(Finite(space->Area()) && space->LevelNo() >= 0 && space->LevelNo() <= geometry.NbOfFloors());
        for (const TOrvCustomBuildingSurface* surface : geometry.Surfaces())
            FUZZ_PROMISE(Finite(surface->Area()));
    });
    return 0;
}
