/*
 * Adapts a building space to DOE-2, mostly by doing the base class's step and adding to it.
 * Execute and CheckUnderSizing first turn away spaces that are not real and DOE-2.1 plenums, so
 * these get neither input nor a sizing verdict. The under-sizing hours come from the building's
 * second extractor and are therefore 0 until it holds the SSF report. ExecuteMat picks its walls
 * and roof by whether the building has a defined geometry.
 */
#include "simulation/engines/doe2/doe2_building_space.h"

#include "framework/base/string_list.h"
#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/engines/doe2/doe2_system_reports.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/thermal_space.h"
#include "simulation/model/thermal_zone.h"

#include <algorithm>

namespace
{

constexpr int SsfBit = 11;
constexpr int CoolingKind = 1;

}  // namespace

bool TOrvDoe2BuildingSpace::IsDoe21Plenum() const
{
    // Without a building the answer is false, so the plenum is handled like any other space.
    return IsPlenum() && Building() != nullptr && Building()->Calculation()->GetIsDoe21();
}

bool TOrvDoe2BuildingSpace::GetIsReal() const
{
    return TypeOf() != TOrvBuildingSpaceType::bstUndefined && TypeOf() != TOrvBuildingSpaceType::bstDummy;
}

double TOrvDoe2BuildingSpace::GetArea() const
{
    return IsDummy() ? 0 : TOrvCustomBuildingSpace::GetArea();
}

void TOrvDoe2BuildingSpace::Execute()
{
    if (!IsReal() || IsDoe21Plenum())
        return;
    TOrvCustomBuildingSpace::Execute();
    // The source has to be set before ExecuteLoad below goes through the same thermal spaces.
    if (Process().Enabled())
        for (TOrvCustomThermalSpace* space : ThermalSpaces())
            space->SetProcessEnergySource(Process().EnergySource());
    EngineInputFile().addList();
    ThermalSpaces().ExecuteLoad();
}

bool TOrvDoe2BuildingSpace::CheckUnderSizing()
{
    if (!IsReal() || IsDoe21Plenum())
        return true;
    // Baseboards carry the heating the engine's system did not size, so
    // its heating hours say nothing of the space.
    const TOrvHvacCustomSystem* system = HvacSystem();
    // True is passed for a space without a system, false only when its system has baseboards.
    return CheckUnderSizingOf(system == nullptr || !system->HasBaseboardHeating());
}

double TOrvDoe2BuildingSpace::GetUnderSizingHours(int Kind) const
{
    const TOrvHvacCustomSystem* system = HvacSystem();
    const auto* building = dynamic_cast<const TOrvDoe2Building*>(Building());
    // Each cast allows a null or a different class, so a missing building, extractor or report
    // ends as a null report and 0 hours.
    const auto* extractor =
        building != nullptr ? dynamic_cast<const TOrvDoe2Extractor*>(building->Extractor2()) : nullptr;
    const auto* report =
        extractor != nullptr ? dynamic_cast<const TOrvDOE2rapportSSF*>(extractor->Reader(SsfBit)) : nullptr;
    if (system == nullptr || report == nullptr || !system->sysCentral())
        return 0;
    // Kind 1 is cooling; any other value is treated as heating.
    const bool cooling = Kind == CoolingKind;
    if (cooling && (system->HasOutsideAirTo() || !system->CoolingSystem().GetEnabled()))
        return 0;
    if (!cooling && system->sysMakeUpAir())
        return 0;
    double hours = 0;
    for (const TOrvCustomThermalSpace* space : system->ThermalSpaces()) {
        if (!cooling && space->IsUnderGround())
            continue;
        // The worst space counts, not the sum: 12, 40 and 7 hours give 40.
        hours = std::max(hours, report->GetHours(space->TagSystems(), Kind));
    }
    return hours;
}

void TOrvDoe2BuildingSpace::ExecuteMat()
{
    TOrvCustomBuildingSpace::ExecuteMat();
    OutsideWindows().ExecuteMat();
    const IOrvBuildingGeometry* geometry = Building() != nullptr ? Building()->Geometry() : nullptr;
    const bool defined = geometry != nullptr && geometry->GetIsDefined();
    // Without a defined geometry the walls come from the thermal zones and the roof is always
    // done. With one, the outside walls are used and the roof is done only if the geometric space
    // has one, so a non-geometric space gets none.
    if (!defined)
        ThermalZones().ExecuteWalls();
    else
        OutsideWalls().ExecuteConst();
    const IOrvGeometricSpace* geometric = IsNonGeometric() ? nullptr : GeometricSpace();
    if (!defined || (geometric != nullptr && geometric->HaveRoof()))
        Roof().ExecuteConst();
}

void TOrvDoe2BuildingSpace::loadVar(const TStringList& List)
{
    TOrvCustomBuildingSpace::loadVar(List);
    bool ok = false;
    const int identity = List.Values(QStringLiteral("IDENTITY")).trimmed().toInt(&ok);
    SetIdentity(ok ? identity : 0);
}
