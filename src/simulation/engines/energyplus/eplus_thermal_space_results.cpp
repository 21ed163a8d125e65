// What the EnergyPlus reports tell of a building space and a thermal
// space, in the building model's units.
#include "simulation/engines/energyplus/eplus_building.h"
#include "simulation/engines/energyplus/eplus_building_space.h"
#include "simulation/engines/energyplus/eplus_extractor.h"
#include "simulation/engines/energyplus/eplus_report_eio.h"
#include "simulation/engines/energyplus/eplus_report_tabular.h"
#include "simulation/engines/energyplus/eplus_thermal_space.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/thermal_spaces.h"

namespace
{

constexpr double WattsToBtuh = 3.41214163312794;

const TOrvEplusExtractor* ExtractorOf(const TOrvCustomBuilding* Building)
{
    const auto* building = dynamic_cast<const TOrvEplusBuilding*>(Building);
    return building ? building->EplusExtractor() : nullptr;
}

}  // namespace

double TOrvEplusBuildingSpace::GetUnderSizingHours(int Mode) const
{
    const TOrvEplusExtractor* extractor = ExtractorOf(Building());
    const TOrvEplusSysSumReport* hours = extractor ? extractor->SysSum() : nullptr;
    if (!hours)
        return 0;
    double total = 0;
    for (const TOrvCustomThermalSpace* space : ThermalSpaces())
        total += hours->GetHoursNotMet(Mode, space->TagSystems());
    return total;
}

double TOrvEPlusThermalSpace::GetSimulatedPeakLoad(int Mode) const
{
    const TOrvEplusExtractor* extractor = ExtractorOf(Building());
    const TOrvEplusExEioReport* eio = extractor ? extractor->Eio() : nullptr;
    if (!eio)
        return 0;
    // The zones stand in the order the input wrote them: a thermal space
    // each without a geometry, a building space each with one.
    const IOrvBuildingGeometry* geometry = Building()->Geometry();
    const bool geometric = geometry && !geometry->IsNonGeometric();
    int zone = -1;
    if (!geometric)
        zone = Building()->ThermalSpaces().IndexOf(this);
    else if (BuildingSpace())
        zone = BuildingSpace()->RefNo() - 1;
    return eio->DesignZoneLoad(zone, Mode) * WattsToBtuh;
}
