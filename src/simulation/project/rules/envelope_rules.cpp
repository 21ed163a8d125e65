/*
 * Applies the reference limits to a building's envelope, window by window and wall by wall,
 * according to the mode GetMode returns. SetBuildingRules stores the building and adjusts its exit
 * signs and geometry; SetBuildingSpacesRules then relies on that stored building and runs
 * SetBuildingSpaceRules on its spaces. Many rules compare with, or write to, the matching space of
 * FOtherBuilding. Looked-up values pass through HasReferenceValue, and a missing one is reported
 * and clears the calculation's RunOK flag, which ends the walk through the spaces.
 */
#include "framework/base/diagnostics.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/msg_validation_list.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/model/sim_var_file.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/reference_rule_constants.h"
#include "simulation/project/sim_project.h"

#include <algorithm>

namespace
{

using enum TOrvProjectBuildingType;
using detail::SiFactor;

// The largest share by which a new design's wall or roof may conduct more
// than the reference's.
constexpr double ProposedConductanceMargin = 1.6666666666666666666;
constexpr int MissingValueError = 300007;

// Null for no building and also for one whose geometry is of another class, so callers have to
// test the result.
TOrvCustomBuildingGeometry* FullGeometry(const TOrvCustomBuilding* Building)
{
    return Building ? dynamic_cast<TOrvCustomBuildingGeometry*>(Building->Geometry()) : nullptr;
}

}  // namespace

bool TOrvCustomRule::IsIndex1() const
{
    return FBuilding && FBuilding->Idex() == 1;
}

// Works without a building too: the message is then dropped, but the run is still marked as
// failed. An empty Name leaves the value out of the message, as the roof check does.
void TOrvCustomRule::AddMissingValueError(TOrvMnecbHeatingSource Source, const QString& Name,
                                          const QString& XMLID)
{
    QStringList params{OrvMessageKey::Region + FProject->GetRegionName(),
                       OrvMessageKey::Fuel + MainSourceCaption(Source)};
    if (!Name.isEmpty())
        params << OrvMessageKey::Value + Name;
    if (FBuilding)
        FBuilding->Errors().AddError(MissingValueError, params, XMLID);
    FCalculation.SetRunOK(false);
}

// A negative value means missing, while 0 is a valid reference. The failure is reported here, so
// callers only need to skip the assignment when this returns false.
bool TOrvCustomRule::HasReferenceValue(double Value, TOrvMnecbHeatingSource Source, const QString& Name,
                                       const QString& XMLID)
{
    if (Value >= 0)
        return true;
    qCWarning(lcOrvSimulation) << "reference value" << Name << "missing: the run stops";
    AddMissingValueError(Source, Name, XMLID);
    return false;
}

// Building must not be null, since its geometry is asked for in every mode. It is stored first
// because SetGeometryRules works on FBuilding.
void TOrvCustomRule::SetBuildingRules(TOrvCustomBuilding* Building)
{
    FBuilding = Building;
    const TOrvProjectBuildingType mode = GetMode();
    if (mode == pNCref || mode == pNCpro) {
        FBuilding->ExitSigns().SetTypeOf(TOrvExitSignsType::esUndefined);
        FBuilding->ExitSigns().SetConsumption(0);
    }
    if (FBuilding->Geometry())
        SetGeometryRules();
}

void TOrvCustomRule::SetGeometryRules()
{
    if (GetMode() != pNCref)
        return;
    TOrvCustomBuildingGeometry* geometry = FullGeometry(FBuilding);
    const TOrvCustomBuildingGeometry* other = FullGeometry(FOtherBuilding);
    if (!geometry || !other)
        return;
    const double r = other->TotalWindowToWallRatio();
    if (r <= FWindowToWallRatioMax)
        return;
    // All orientations shrink by the same factor, so their proportions hold: with a maximum of 0.4
    // and a total of 0.5, a side at 0.6 gets 0.6 * 0.4 / 0.5 = 0.48. The ratios come from the
    // other building, not from this one, so a second call does not shrink them again.
    for (int o = 0; o <= static_cast<int>(TOrvOrientation::oWest); ++o)
        geometry->SetWindowToWallRatio(o, other->WindowToWallRatio(o) * (FWindowToWallRatioMax / r));
}

void TOrvCustomRule::SetBuildingSpacesRules()
{
    if (!FBuilding)
        return;
    TOrvBuildingSpaces& spaces = FBuilding->BuildingSpaces();
    for (TOrvCustomBuildingSpace* space : spaces) {
        // A missing value ends this loop before the next space, but the window scaling and
        // ResetValues below still run.
        if (!FCalculation.RunOK())
            break;
        if (space->IsOk())
            SetBuildingSpaceRules(space);
    }
    if (GetMode() == pNCref && FOtherBuilding) {
        const TOrvBuildingSpaces& others = FOtherBuilding->BuildingSpaces();
        const double r = others.WindowToWallRatio();
        if (r > FWindowToWallRatioMax) {
            // Matched by position: a space the other building does not
            // have keeps its windows.
            const int count = std::min(spaces.Count(), others.Count());
            for (int i = 0; i < count; ++i)
                for (int o = 0; o <= static_cast<int>(TOrvOrientation::oWest); ++o) {
                    const auto orientation = static_cast<TOrvOrientation>(o);
                    TOrvOutsideWindow* window = spaces.GetItem(i)->OutsideWindows().Window(orientation);
                    const TOrvOutsideWindow* source = others.GetItem(i)->OutsideWindows().Window(orientation);
                    // Replaces the area, including the one SetBuildingSpaceRules may have capped
                    // wall by wall. With a maximum of 0.4 and an overall ratio of 0.5, a source
                    // window of 10 gives 8.
                    if (window && source)
                        window->SetArea(FWindowToWallRatioMax / r * source->Area());
                }
        }
    }
    // The totals the windows and walls gave before are stale now.
    spaces.ResetValues();
}

// Links the space to its counterpart by XMLID before anything else, since the rules below read
// that link. The counterpart may be null, and the rules that need it are then skipped.
void TOrvCustomRule::SetBuildingSpaceRules(TOrvCustomBuildingSpace* Space)
{
    if (FOtherBuilding)
        Space->SetOtherBuildingSpace(FOtherBuilding->BuildingSpaces().ItemByXMLID(Space->XMLID()));
    TOrvCustomBuildingSpace* other = Space->OtherBuildingSpace();
    const TOrvProjectBuildingType mode = GetMode();

    // The sources of both spaces are set first because the second block for this mode looks up its
    // reference values by the counterpart's source.
    if (mode == pNCpro) {
        Space->SetMainSource(GetMainSourceRules(Space));
        if (other)
            other->SetMainSource(GetMainSourceRules(other));
    }

    if (mode == pNCref) {
        const int source = static_cast<int>(Space->MainSource());
        for (TOrvOrientation o : detail::WallOrientations) {
            TOrvOutsideWindow* window = Space->OutsideWindows().Window(o);
            const TOrvOutsideWall* wall = Space->OutsideWalls().Wall(o);
            if (!window)
                continue;
            // Caps each wall on its own: a wall of 50 with a maximum of 0.4 keeps at most 20 of
            // window.
            if (wall && Space->WindowToWallRatio(o) > FWindowToWallRatioMax)
                window->SetArea(wall->Area() * FWindowToWallRatioMax);
            const QString name = window->SurfaceTag() + QString::number(static_cast<int>(Space->TypeOf()));
            const double u = FProject->GetMnecbVar(name, source);
            // Values from GetMnecbVar are divided by SiFactor before they are stored, here and for
            // the ground and floor below; the wall and roof values come from other calls and are
            // stored undivided.
            if (HasReferenceValue(u, Space->MainSource(), name, Space->XMLID()))
                window->SetGlassConductance(u != 0 ? u / SiFactor : 0);
            // Has to come before the glass type is cleared below, because the coefficient is
            // looked up by that type. A window already cleared keeps the coefficient it has.
            if (window->GlassType() != TOrvGlassType::gtUndefined) {
                const double cars = FProject->GetGlassCars(static_cast<int>(window->GlassType()),
                                                           static_cast<int>(window->TypeOf()));
                if (HasReferenceValue(cars, Space->MainSource(), QStringLiteral("GLA_CARS"), Space->XMLID()))
                    window->SetCarsCoeff(cars);
            }
            window->SetGlassType(TOrvGlassType::gtUndefined);
        }
        if (other && !Space->IsPlenum())
            SetSpaceRefrigerationRules(Space);
    }

    if (mode == pBEpro && other) {
        const QString name = QStringLiteral("EWALL_INF");
        // Without a loaded library the value is -1, which counts as missing. That is reported only
        // once a changed wall needs it, so a building with unchanged walls and glass passes.
        const double x =
            VarLoad() ? VarLoad()->GetVarF(name, 0, static_cast<int>(TOrvProjectType::ptNewConstruction))
                      : -1;
        for (TOrvOrientation o : detail::WallOrientations) {
            TOrvOutsideWall* wall = Space->OutsideWalls().Wall(o);
            const TOrvOutsideWall* otherWall = other->OutsideWalls().Wall(o);
            const TOrvOutsideWindow* window = Space->OutsideWindows().Window(o);
            const TOrvOutsideWindow* otherWindow = other->OutsideWindows().Window(o);
            if (!wall || !otherWall)
                continue;
            // A window missing on either side counts as no change of glass, which leaves the
            // wall's Isolation to decide.
            const bool sameGlass = !window || !otherWindow || window->GlassType() == otherWindow->GlassType();
            if (wall->Isolation() == otherWall->Isolation() && sameGlass)
                continue;
            // The value is the same for each orientation, so leaving the loop avoids reporting it
            // again.
            if (!HasReferenceValue(x, Space->MainSource(), name, Space->XMLID()))
                break;
            wall->SetInfiltrationFactor(x);
        }
    }

    if (mode == pNCpro && other) {
        const TOrvMnecbHeatingSource otherSource = other->MainSource();
        const int source = static_cast<int>(otherSource);
        const double wallValue = FProject->GetWallIsolation(source);
        if (HasReferenceValue(wallValue, otherSource, QStringLiteral("EWALL"), other->XMLID()))
            for (TOrvCustomOutsideSurface* wall : other->OutsideWalls())
                wall->SetIsolation(wallValue);
        const double roofValue = FProject->GetRoofIsolation(static_cast<int>(other->Roof().TypeOf()), source);
        // Exactly -1 is reported without a value name; any other negative number is reported as
        // ROF.
        if (roofValue == -1)
            AddMissingValueError(otherSource, QString(), other->XMLID());
        else if (HasReferenceValue(roofValue, otherSource, QStringLiteral("ROF"), other->XMLID()))
            other->Roof().SetIsolation(roofValue);
        // The casts give the list a single element type, so underground and floor surfaces share
        // one loop.
        for (TOrvCustomOutsideSurface* ground :
             {static_cast<TOrvCustomOutsideSurface*>(&other->UnderGround()),
              static_cast<TOrvCustomOutsideSurface*>(&other->Floor())}) {
            const double value = FProject->GetMnecbVar(ground->SurfaceTag(), source);
            if (HasReferenceValue(value, otherSource, ground->SurfaceTag(), other->XMLID()))
                ground->SetIsolation(value / SiFactor);
        }
        for (TOrvOrientation o : detail::WallOrientations) {
            TOrvOutsideWall* wall = Space->OutsideWalls().Wall(o);
            const TOrvOutsideWall* reference = other->OutsideWalls().Wall(o);
            // Comes after the counterpart's walls have received their reference values, which set
            // the cap. The smaller value wins: a reference of 0.3 allows 0.3 * 1.6667 = 0.5, so a
            // wall at 0.6 is brought to 0.5 and one at 0.4 is kept.
            if (wall && reference)
                wall->SetIsolation(
                    std::min(reference->Isolation() * ProposedConductanceMargin, wall->Isolation()));
        }
        Space->Roof().SetIsolation(
            std::min(other->Roof().Isolation() * ProposedConductanceMargin, Space->Roof().Isolation()));
    }
}

// Pairs the counter and the cold room of this space with those of its counterpart. The two checks
// are independent, and the counterpart is passed as null when the other space belongs to no
// building.
void TOrvCustomRule::SetSpaceRefrigerationRules(TOrvCustomBuildingSpace* Space)
{
    const TOrvHvacCustomSystem* system = Space->HvacSystem();
    const TOrvCustomBuildingSpace* other = Space->OtherBuildingSpace();
    if (!system || !other)
        return;
    const TOrvCustomBuilding* otherBuilding = other->Building();
    if (system->HasRefrigeratedCounter())
        if (TOrvRefrigeratedCounter* counter = FBuilding->RefrigeratedCounters().ItemBySpace(Space))
            SetCountersRules(counter, otherBuilding ? otherBuilding->RefrigeratedCounters().ItemBySpace(other)
                                                    : nullptr);
    if (system->HasColdRoom())
        if (TOrvColdRoom* room = FBuilding->ColdRooms().ItemBySpace(Space))
            SetColdRoomsRules(room, otherBuilding ? otherBuilding->ColdRooms().ItemBySpace(other) : nullptr);
}
