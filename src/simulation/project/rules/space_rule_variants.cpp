/*
 * Adjusts a building space, and in places its building, to the programme rule being run. Each
 * override calls its parent first and then changes the result, so later settings replace earlier
 * ones and the order of the calls matters. What is changed depends on GetMode(), which tells
 * reference from proposed and existing from new construction. Reference values come from variable
 * files or project tables and are mostly checked with HasReferenceValue before use, so a rejected
 * value leaves the earlier setting in place.
 */
#include "framework/base/diagnostics.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/sim_var_file.h"
#include "simulation/project/rules/reference_rule_constants.h"
#include "simulation/project/rules/rule_variants.h"
#include "simulation/project/sim_project.h"

#include <algorithm>

namespace
{

using enum TOrvProjectBuildingType;
using detail::SiFactor;

// True for the proposed building of both project kinds, existing (pBEpro) and new (pNCpro).
bool IsProposed(TOrvProjectBuildingType Mode)
{
    return Mode == pBEpro || Mode == pNCpro;
}

// A factor of the load variable file at an index; -1 without it.
double LoadFactor(const QString& Name, int Index)
{
    // Without a load file both sides of a comparison get -1, and since -1 > -1 is false, the
    // callers below change nothing.
    return VarLoad() ? VarLoad()->GetVarF(Name, Index) : -1;
}

// The hood flow the project gives once the other space's hoods are
// replaced by these; a space without an other space keeps its own, as
// there is nothing to compare it with.
void ComputeHoodFlow(TOrvCustomBuildingSpace& Space)
{
    TOrvRangeHoods& hoods = Space.CookingSpec().RangeHoods();
    if (Space.OtherBuildingSpace())
        hoods.SetFlow(hoods.ComputedFlow());
}

}  // namespace

// First programme rule ---------------------------------------------------------------

void TOrvGistolRule::SetBuildingSpaceRules(TOrvCustomBuildingSpace* Space)
{
    TOrvCustomRule::SetBuildingSpaceRules(Space);
    const TOrvProjectBuildingType mode = GetMode();
    TOrvCookingSpec& cooking = Space->CookingSpec();
    TOrvLightingSpec& lighting = Space->ElectricalLoad().LightingSpec();
    if (mode == pBEpro || mode == pNCref) {
        // Both flags are turned off before the electrical power is computed below, so the power is
        // taken in that state.
        if (mode == pNCref) {
            cooking.SetElectricForcedConvectionRange(false);
            cooking.SetElectricInductionPlate(false);
        }
        cooking.SetRepartition(0, cooking.ComputedElectricalPower());
    }
    if (IsProposed(mode)) {
        // This writes to the other space, not to Space. It must come before ComputeHoodFlow, so
        // that the flow of a new design is computed against a standard hood. For pBEpro the other
        // space's hoods stay as they are.
        if (mode == pNCpro && Space->OtherBuildingSpace())
            Space->OtherBuildingSpace()->CookingSpec().RangeHoods().SetTypeOf(TOrvRangeHoodType::rhtStandard);
        ComputeHoodFlow(*Space);
    }
    if (mode == pBEref || IsProposed(mode)) {
        // The replacement is reset before the density is computed, so ComputedDensity sees the
        // reset state.
        if (mode == pNCpro)
            lighting.ResetRemplacement(false);
        lighting.SetDensity(lighting.ComputedDensity());
    }
    if (mode == pNCref) {
        lighting.ResetRemplacement(false);
        lighting.SetRegulationType(TOrvInteriorLightingRegulationType::ilrNone);
        Space->SetSCRRegulators(false);
        Space->SetElectronicThermostats(false);
        Space->SetRadiantFloor(false);
        const int region = static_cast<int>(Project()->Region());
        // The casts give the two surfaces a common pointer type, which the initializer list needs.
        for (TOrvCustomOutsideSurface* ground :
             {static_cast<TOrvCustomOutsideSurface*>(&Space->UnderGround()),
              static_cast<TOrvCustomOutsideSurface*>(&Space->Floor())}) {
            // Cleared whether or not a reference isolation type is found below.
            ground->SetThermTransFac(0);
            // The variable is named by surface tag and building abbreviation, joined by an
            // underscore, and holds one value per region.
            const QString name = ground->SurfaceTag() + u'_' + Building()->Abrev();
            const int type = VarLoad() ? VarLoad()->GetVarI(name, region) : -1;
            if (HasReferenceValue(type, Space->MainSource(), name, Space->XMLID()))
                ground->SetIsolationType(type);
        }
    }
}

// Second programme rule ----------------------------------------------------------------

void TOrvGistol2Rule::SetBuildingRules(TOrvCustomBuilding* Building)
{
    TOrvGistolRule::SetBuildingRules(Building);
    const TOrvCustomBuilding* other = OtherBuilding();
    // The lower enum value wins: with own type 2 and other type 1 the building gets 1, while own 1
    // and other 2 stays 1.
    if (IsProposed(GetMode()) && IsIndex1() && other)
        Building->ExitSigns().SetTypeOf(
            std::min(Building->ExitSigns().TypeOf(), other->ExitSigns().TypeOf()));
}

void TOrvGistol2Rule::SetBuildingSpaceRules(TOrvCustomBuildingSpace* Space)
{
    TOrvGistolRule::SetBuildingSpaceRules(Space);
    const TOrvProjectBuildingType mode = GetMode();
    TOrvCustomBuildingSpace* other = Space->OtherBuildingSpace();
    const bool backToReference = IsProposed(mode) && IsIndex1() && other;
    if (backToReference) {
        TOrvLightingSpec& lighting = Space->ElectricalLoad().LightingSpec();
        const TOrvLightingSpec& otherLighting = other->ElectricalLoad().LightingSpec();
        const QString regulation = QStringLiteral("LIGHT_REG");
        // Only a strictly higher factor gives way to the other space's regulation. For example,
        // 0.9 against 0.7 is replaced, while 0.7 against 0.7 or 0.9 is kept.
        if (LoadFactor(regulation, static_cast<int>(lighting.RegulationType())) >
            LoadFactor(regulation, static_cast<int>(otherLighting.RegulationType()))) {
            lighting.SetRegulationType(otherLighting.RegulationType());
            // The parent rule has already set the density to a computed value. A starting density
            // is therefore put back first, the other space's for pBEpro or the original one for
            // pNCpro, and the next line computes from it under the new regulation.
            lighting.SetDensity(mode == pBEpro ? otherLighting.Density() : lighting.OriginalDensity());
            lighting.SetDensity(lighting.ComputedDensity());
        }
        TOrvRangeHoods& hoods = Space->CookingSpec().RangeHoods();
        const TOrvRangeHoods& otherHoods = other->CookingSpec().RangeHoods();
        const QString exhaust = QStringLiteral("EXHAUST_REP");
        // For pNCpro the parent rule has just made the other hoods standard, so the comparison is
        // with the standard type.
        if (LoadFactor(exhaust, static_cast<int>(hoods.TypeOf())) >
            LoadFactor(exhaust, static_cast<int>(otherHoods.TypeOf()))) {
            // Type and flow are both copied before ComputedFlow is called, so it works from the
            // other space's hood data and not from a mix of the two.
            hoods.SetTypeOf(otherHoods.TypeOf());
            hoods.SetFlow(otherHoods.Flow());
            hoods.SetFlow(hoods.ComputedFlow());
        }
    }
    // Can turn the setback off but not on: own on with other off becomes off, while own off is
    // left alone. It also needs a system that is paired with another.
    if (mode == pBEpro && IsIndex1() && other && Space->HvacSystem() && Space->HvacSystem()->OtherSystem() &&
        Space->NightSetBack())
        Space->SetNightSetBack(other->NightSetBack());
    // Turns back on what the parent rule switched off for pNCref, except in a bvMURB project.
    if (mode == pNCref && Project()->BuildingVocation() != TOrvBuildingVocation::bvMURB)
        Space->SetElectronicThermostats(true);
    if (backToReference)
        SetSpaceRefrigerationRules(Space);
}

// Utility's rules -----------------------------------------------------------------------

void TOrvOrvRule::SetBuildingSpaceRules(TOrvCustomBuildingSpace* Space)
{
    TOrvGistolRule::SetBuildingSpaceRules(Space);
    const TOrvProjectBuildingType mode = GetMode();
    Space->SetNightSetBack(true);
    // False in one case, the new reference building of a bvMURB project; in all other cases it is
    // true, whatever the parent rule set.
    Space->SetElectronicThermostats(mode != pNCref ||
                                    Project()->BuildingVocation() != TOrvBuildingVocation::bvMURB);
    if (mode != pNCpro)
        return;
    for (TOrvOrientation o : detail::WallOrientations) {
        TOrvOutsideWindow* window = Space->OutsideWindows().Window(o);
        // An undefined glass type is skipped because the type is used below as a table index.
        if (!window || window->GlassType() == TOrvGlassType::gtUndefined)
            continue;
        const int glass = static_cast<int>(window->GlassType());
        const int frame = static_cast<int>(window->TypeOf());
        const double conductance = Project()->GetGlassConductance(glass, frame);
        const double cars = Project()->GetGlassCars(glass, frame);
        // The two values are checked separately, so a missing one leaves just its own property
        // unchanged.
        if (HasReferenceValue(conductance, Space->MainSource(), QStringLiteral("GLA_COND"), Space->XMLID()))
            window->SetGlassConductance(conductance);
        if (HasReferenceValue(cars, Space->MainSource(), QStringLiteral("GLA_CARS"), Space->XMLID()))
            window->SetCarsCoeff(cars);
    }
}

// National-code rule ----------------------------------------------------------------------

double TOrvOrv2Rule::CodeValue(const QString& Name) const
{
    // Picks the entry for FZoneIndex, so SetBuildingRules must have run before the space rules;
    // until then entry 0 is read.
    return TOrvvarFile::GetVarFL(FslVar.Values(Name), FZoneIndex);
}

void TOrvOrv2Rule::SetBuildingRules(TOrvCustomBuilding* Building)
{
    TOrvOrvRule::SetBuildingRules(Building);
    FZoneIndex = Project()->ThermalZone();
    // This list is indexed by reference city, unlike the CodeValue lists, which are indexed by
    // climate zone.
    const double ratio = TOrvvarFile::GetVarFL(FslVar.Values(QStringLiteral("REF_WWR")),
                                               static_cast<int>(Project()->ReferenceCity()));
    // Zero is accepted as a ratio. A negative result, such as -1, keeps the present maximum and
    // logs it.
    if (ratio >= 0)
        SetWindowToWallRatioMax(ratio);
    else
        qCWarning(lcOrvSimulation) << "no reference window-to-wall ratio: kept at" << WindowToWallRatioMax();
    // These two settings are made on the calculation itself, not on this rule.
    Calculation().SetMaxAutoSizing(99999);
    Calculation().SetHaveSizingRatio(false);
}

void TOrvOrv2Rule::SetBuildingSpaceRules(TOrvCustomBuildingSpace* Space)
{
    TOrvOrvRule::SetBuildingSpaceRules(Space);
    if (GetMode() != pNCref)
        return;
    // Each reference value is a metric U-value of the code.
    const auto code = [&](const TOrvCustomOutsideSurface& Surface, double& Value) {
        const QString name = QStringLiteral("REF_") + Surface.SurfaceTag();
        // Value is overwritten even when the check fails, and is then not converted, so callers
        // may use it only after a true result.
        Value = CodeValue(name);
        if (!HasReferenceValue(Value, Space->MainSource(), name, Space->XMLID()))
            return false;
        // Divides out the metric factor, so the setters below receive the converted U-value.
        Value /= SiFactor;
        return true;
    };
    double value = 0;
    for (TOrvOrientation o : detail::WallOrientations) {
        // The null test comes first, as the lambda dereferences the surface. When no value is
        // found the parent rule's setting remains.
        if (TOrvOutsideWindow* window = Space->OutsideWindows().Window(o); window && code(*window, value))
            window->SetGlassConductance(value);
        if (TOrvOutsideWall* wall = Space->OutsideWalls().Wall(o); wall && code(*wall, value))
            wall->SetIsolation(value);
    }
    if (code(Space->Roof(), value))
        Space->Roof().SetIsolation(value);
}

// Simulation-service rules -------------------------------------------------------------------

void TOrvDovraRule::SetBuildingSpaceRules(TOrvCustomBuildingSpace* Space)
{
    TOrvCustomRule::SetBuildingSpaceRules(Space);
    Space->SetNightSetBack(true);
    Space->SetElectronicThermostats(true);
    // Casts each integer from 0 to oWest inclusive to an orientation, so an enum value added after
    // oWest would not be visited.
    for (int o = 0; o <= static_cast<int>(TOrvOrientation::oWest); ++o)
        if (TOrvOutsideWindow* window = Space->OutsideWindows().Window(static_cast<TOrvOrientation>(o)))
            window->SetTypeOf(TOrvWindowType::wtFixedNoFrame);
    if (GetMode() != pNCpro)
        return;
    TOrvLightingSpec& lighting = Space->ElectricalLoad().LightingSpec();
    // Same order as in the first programme rule: reset the replacement, then compute the density.
    lighting.ResetRemplacement(false);
    lighting.SetDensity(lighting.ComputedDensity());
    TOrvRangeHoods& hoods = Space->CookingSpec().RangeHoods();
    // The constructor unpairs the buildings, so the standard hood type is passed as a fixed basis
    // instead of being read from another space.
    hoods.SetFlow(Project()->GetComputedRangeHoodFlow(static_cast<int>(TOrvRangeHoodType::rhtStandard),
                                                      static_cast<int>(hoods.TypeOf()), hoods.StoredFlow()));
}
