#pragma once

// Shared by the targets that read an engine input back as a building
// geometry: the bytes become the geometry's input lines, the geometry is
// built and summed, and what it gives must stay finite.

#include "fuzz_support.h"

#include "framework/base/string_list.h"
#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/file_geometry.h"
#include "simulation/project/geometry/geometric_space.h"

#include <cmath>

namespace fuzz
{

// Far longer than the geometry part of a building's input.
constexpr std::size_t MaxGeometryInput = 1 << 16;

template <class TGeometry> class TFuzzedFileGeometry : public TGeometry
{
public:
    using TGeometry::OutIdfLines;
};

// The promises common to every file geometry; Extra adds a reader's own.
template <class TGeometry, class TExtra>
int ReadFileGeometry(const std::uint8_t* data, std::size_t size, TExtra Extra)
{
    if (size > MaxGeometryInput)
        return 0;
    TStringList lines;
    lines.SetText(Text(data, size));
    Refusable([&lines, &Extra] {
        TFuzzedFileGeometry<TGeometry> geometry;
        geometry.OutIdfLines() = lines;
        geometry.Execute();
        const auto finite = [](double Value) { return std::isfinite(Value); };
        FUZZ_PROMISE(geometry.NbOfFloors() >= 0);
        FUZZ_PROMISE(finite(geometry.Area()) && finite(geometry.FloorsArea()) && finite(geometry.Volume()));
        for (const TOrvGeometricSpace* space : geometry.GeometricSpaces())
            FUZZ_PROMISE(finite(space->Area()) && space->LevelNo() >= 0);
        for (const TOrvCustomBuildingSurface* surface : geometry.Surfaces())
            FUZZ_PROMISE(finite(surface->Area()));
        Extra(static_cast<const TGeometry&>(geometry));
    });
    return 0;
}

}  // namespace fuzz
