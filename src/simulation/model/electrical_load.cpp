/*
 * Builds a space's lighting and outlet loads and has the project's reference data work out the
 * lighting density from the lamp replacements and controls.
 */
#include "simulation/model/electrical_load.h"

#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/project_face.h"

TOrvLightingSpec::TOrvLightingSpec(TOrvCustomBuildingSpace* Space)
    : TOrvProcessEquipment(Space, TOrvProcessID::pidLighting)
{
}

double TOrvLightingSpec::ComputedDensity()
{
    // This runs ahead of the early return, so the density as read is kept even when GoRepartition
    // is off or no project is found and Density() is returned.
    KeepOriginalDensity();
    const IOrvModelProject* project = ProjectOf(BuildingSpace());
    if (!FGoRepartition || !project)
        return Density();
    return project->GetReferenceData().GetComputedLightingDensity(
        FRepartition, static_cast<int>(FRegulationType), FPctControled, Density());
}

void TOrvLightingSpec::ResetRemplacement(bool ResetRepartition)
{
    if (const IOrvModelProject* project = ProjectOf(BuildingSpace()))
        project->GetReferenceData().ResetRemplacement(FRepartition, ResetRepartition);
}

TOrvElectricalLoad::TOrvElectricalLoad(TOrvCustomBuildingSpace* Space)
    : FLightingSpec(Space), FOutletsSpec(Space, TOrvProcessID::pidOutlets)
{
}
