/*
 * Fills one simulated building by running the mapping steps in a fixed order over a shared set of
 * flags. The builder state is pointed at the building first, because errors found along the way
 * are sent to whichever building is current there. Geometry and floor weight come first, then the
 * plant assignment, the three water loops, the HVAC systems and the zones. The closing checks come
 * last, since they work on what the earlier steps have left in the building and the flags.
 */
#include "simulation/engines/builder/building_model_builder.h"

#include "document/building/study_record.h"
#include "document/building/vocation.h"
#include "document/core/site_code_converters.h"
#include "document/programme/simulated_building_record.h"
#include "simulation/engines/builder/build_flags.h"
#include "simulation/engines/builder/build_log.h"
#include "simulation/engines/builder/building_final_checks.h"
#include "simulation/engines/builder/custom_weather.h"
#include "simulation/engines/builder/hvac_system_mapping.h"
#include "simulation/engines/builder/model_builder_state.h"
#include "simulation/engines/builder/plant_assignment_mapping.h"
#include "simulation/engines/builder/plant_mapping.h"
#include "simulation/engines/builder/zone_mapping.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/custom_building.h"
#include "simulation/project/rules/custom_rule.h"

#include <QScopeGuard>

namespace
{

// The spaces of a building without geometry split into their thermal
// spaces once, before any input is written; a geometry adds its spaces'
// own when it is written.
void AddNonGeometricThermalSpaces(TOrvCustomBuilding& Building)
{
    for (TOrvCustomBuildingSpace* space : Building.BuildingSpaces())
        if (space->Enabled() && space->IsNonGeometric())
            space->AddThermalSpaces();
}

}  // namespace

bool BuildBuildingModel(TOrvProject& Project, TXMLVocation& Vocation, TOrvCustomBuilding& Building,
                        TOrvRuleType RuleType, const TOrvBuildEnvironment& Environment)
{
    static_cast<void>(Project);
    TOrvModelBuilderState& state = ModelBuilderState();
    // From here on, errors reported through the builder state land on this building, in place of
    // the one set before. BuildEngineProject clears the pointer when the build ends.
    state.CurrentBuilding = &Building;
    state.CurrentRuleType = RuleType;
    state.Scratch.Clear();
    TXMLEtudeContainer* study = Vocation.Get_Etude();
    TBuildFlags flags;
    flags.GeometryMode = study->Get_BldgZoneGeoMode()->Get_ValueInteger() > 0;
    flags.Engine = Environment.CalculationType;
    // True for DOE22 as well as EnergyPlus: ctDOE2 is the one engine that leaves it false.
    flags.NotDoe2 = flags.Engine != TOrvCalculationType::ctDOE2;

    BuildLogGroup(QStringLiteral("Building : ") + TOrvCustomRule::TypeTag(RuleType) +
                  QStringLiteral("  => ") + Building.Abrev());
    const auto closeGroup = qScopeGuard([] { BuildLogEnd(); });

    if (flags.GeometryMode) {
        auto* root = dynamic_cast<TXMLVocationContainer*>(Vocation.ParentNode());
        // Without a container as parent, the geometry is skipped and the build goes on.
        if (root != nullptr)
            BuildGeometryFromText(Building, SimulatedBuildingRecord(*root).Get_EPlusGeoInfo(), flags.Engine);
    }
    Building.SetFloorWeight(FloorWeightCodeToType(study->Get_BldgConstructionType()->Get_ValueInteger()));
    MapPlantAssignment(*study, Building.PlantAssignment(), RuleType);
    BuildHotWaterLoop(Vocation, Building, flags);
    BuildChilledWaterLoop(Vocation, Building, flags);
    BuildMixedWaterLoop(Vocation, Building, flags);
    BuildHvacSystems(Vocation, Building, flags);
    BuildZones(Vocation, Building, flags);
    AddNonGeometricThermalSpaces(Building);

    CheckMixedLoop(Building, flags);
    // BuildHvacSystems notes the systems whose humidifier takes hot water, so this must run after
    // it.
    SwitchHotWaterHumidifiers(Building, flags);
    return true;
}
