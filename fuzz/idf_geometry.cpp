// An EnergyPlus input read back as a building geometry: zones, surfaces and
// windows, storeys from their floor levels, then the sums of the geometry.
#include "file_geometry_fuzz.h"

#include "simulation/project/geometry/eplus_geometry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::ReadFileGeometry<TOrvEplusBuildingGeometry>(data, size, [](const TOrvEplusBuildingGeometry& Geometry) {
        for (const TOrvGeometricSpace* space : Geometry.GeometricSpaces())
            FUZZ_PROMISE(space->LevelNo() <= Geometry.NbOfFloors());
    });
}
