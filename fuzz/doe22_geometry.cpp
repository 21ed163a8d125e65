// A DOE-2.2 input read back as a building geometry: floors, spaces and
// their surfaces, neighbours mirrored, then the sums of the geometry.
#include "file_geometry_fuzz.h"

#include "simulation/project/geometry/doe22_geometry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::ReadFileGeometry<TOrvDoe22BuildingGeometry>(data, size, [](const TOrvDoe22BuildingGeometry& Geometry) {
        FUZZ_PROMISE(Geometry.GetOKLoad() == (Geometry.GeometricSpaces().Count() > 0));
    });
}
