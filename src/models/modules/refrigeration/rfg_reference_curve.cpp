// The programme's reference curve of a version-3 project.

#include "framework/model/geometry_xy.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"

void TOrvrfgProjectItem::ExecuteReference()
{
    using R = TOrvrfgOrvReference;
    FReferenceCurve = R::rorIndefini;
    const TOrvrfgProject* project = Project();
    if (!project || !project->IsV3())
        return;
    const double temperature = project->Compresseurs().MinimalTemperature();
    // Net load and safety margin of every zone: the load the plant is sized for.
    const double load = project->Zones().ChargeTotale();
    if (FTypeOfProj == TOrvProjectType::ptExistingBuilding &&
        GetRefrigerant(0) == TOrvrfgTypeRefrigerant::rtrfAmmoniac) {
        FReferenceCurve = R::rorAmmoniacCentral;
        return;
    }
    const TOrvrfgZones& zones = project->Zones();
    if ((zones.HaveEntrepotsOnly() && zones.SuperficiePlancher() <= 25000) || load <= 50) {
        FReferenceCurve = R::rorHaloCarboneMonoBloc;
        return;
    }
    // Above the broken line (-40 °F, 50 TR), (20 °F, 400 TR), (40 °F, 800 TR)
    // the load is large for its temperature: ammonia.
    const rTOrvxyzValues first = temperature > 20 ? rTOrvxyzValues{20, 400, 0} : rTOrvxyzValues{-40, 50, 0};
    const rTOrvxyzValues second = temperature > 20 ? rTOrvxyzValues{40, 800, 0} : rTOrvxyzValues{20, 400, 0};
    const double distance = SignedDistanceToLineXY(first, second, {temperature, load, 0}, 0.01);
    FReferenceCurve = distance >= 0 ? R::rorHaloCarboneCentral : R::rorAmmoniacCentral;
}
