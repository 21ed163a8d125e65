// The geometry text that the geometry editor stores in a document: read as
// the model builder reads it into a building of each engine, then built.
#include "fuzz_support.h"

#include "simulation/engines/builder/building_model_builder.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"

#include <cmath>

namespace
{

// A geometry text far longer than any the editor writes.
constexpr std::size_t MaxInput = 1 << 16;
// At most a plenum and seventeen zones on each level.
constexpr int MaxSpaces = (TOrvCustomBuildingGeometry::MaxFloors + 1) * 18;

TOrvCustomBuilding& BuildingOf(TOrvProject& Project, TOrvCalculationType Type)
{
    return *TOrvRules(*Project.Calculations().Find(Type)).Dovra()->Bproposed();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool installed = (InstallSimulationServices(), true);
    static_cast<void>(installed);
    static TOrvProject project(TOrvProjectType::ptNewConstruction, 0x0E,
                               TOrvRuleTypes{TOrvRuleType::rtDovra}.Bits());
    if (size > MaxInput || size == 0)
        return 0;
    // The first byte chooses the engine.
    const TOrvCalculationType engine = static_cast<TOrvCalculationType>(1 + data[0] % 3);
    const QString text = fuzz::Text(data + 1, size - 1);
    TOrvCustomBuilding& building = BuildingOf(project, engine);
    fuzz::Refusable([&] {
        BuildGeometryFromText(building, text, engine);
        if (auto* geometry = dynamic_cast<TOrvCustomBuildingGeometry*>(building.Geometry())) {
            FUZZ_PROMISE(geometry->NbOfFloors() <= TOrvCustomBuildingGeometry::MaxFloors);
            FUZZ_PROMISE(geometry->GeometricSpaces().Count() <= MaxSpaces);
            FUZZ_PROMISE(std::isfinite(geometry->TotalWindowsArea()));
            if (engine == TOrvCalculationType::ctDOE2)
                FUZZ_PROMISE(geometry->PlenumHeight() == 0.0);
        }
    });
    return 0;
}
