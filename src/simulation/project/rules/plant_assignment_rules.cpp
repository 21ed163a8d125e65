/*
 * Adjusts what serves the whole building: water loops, cooling towers, domestic hot water and
 * exterior lighting. Overrides call their parent's version and then change part of the outcome. In
 * mode pNCref the reference gets fixed settings; in the proposed modes TOrvGistol2Rule takes
 * controls back to those of the other building. Towers exist under both PlantAssignment and Plant,
 * and SetPlantAssignmentRules and SetPlantRules treat them with the same helpers.
 */
#include "simulation/model/central_plant.h"
#include "simulation/model/free_cooling.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/water_loops.h"
#include "simulation/project/rules/rule_variants.h"
#include "simulation/project/sim_project.h"

namespace
{

using enum TOrvProjectBuildingType;

// A null loop is passed over here, so callers can hand on a building's loops unchecked.
void SetVariableSpeed(TOrvCustomWaterLoop* Loop, bool Value)
{
    if (Loop)
        Loop->SetVariableSpeedDrive(Value);
}

void SetTempReset(TOrvCustomWaterLoop* Loop, bool Value)
{
    if (Loop)
        Loop->SetTempReset(Value);
}

// The reference's hot-water and chilled-water loops keep their supply
// temperatures.
void ClearTempResets(const TOrvCustomBuilding& Building)
{
    SetTempReset(Building.HotWaterLoop(), false);
    SetTempReset(Building.ChilledWaterLoop(), false);
}

// The reference's cooling tower: open, at a fixed temperature, its fans and
// its loop's pumps at constant speed; the stories count only on a tower
// that was open already.
void SetReferenceTower(TOrvCoolingTower* Tower)
{
    if (!Tower)
        return;
    // Must come before SetTypeOf: afterwards the tower would be open in each case and the stories
    // would never be cleared.
    if (Tower->TypeOf() != TOrvCoolingTowerType::cttOpened)
        Tower->SetStories(0);
    Tower->SetTypeOf(TOrvCoolingTowerType::cttOpened);
    Tower->SetRegulationMode(TOrvWaterTowerRegulation::wtrFixedTemperature);
    Tower->SetVariableSpeedDrive(false);
    SetVariableSpeed(Tower->WaterLoop(), false);
}

// A wet-bulb reset goes back to the other tower's control, a fixed
// temperature when that one has none.
void TakeTowerRegulation(TOrvCoolingTower* Tower, const TOrvCoolingTower* Other)
{
    // Other regulation modes are left alone, and a wet-bulb reset survives if the other tower has
    // one too.
    if (!Tower || Tower->RegulationMode() != TOrvWaterTowerRegulation::wtrWetBulbReset)
        return;
    const TOrvWaterTowerRegulation other =
        Other ? Other->RegulationMode() : TOrvWaterTowerRegulation::wtrUndefined;
    Tower->SetRegulationMode(other == TOrvWaterTowerRegulation::wtrUndefined
                                 ? TOrvWaterTowerRegulation::wtrFixedTemperature
                                 : other);
}

// The other building's exterior lighting; none without one.
const TOrvExteriorLighting* OtherLighting(const TOrvCustomBuilding* Other)
{
    return Other ? &Other->PlantAssignment().ExteriorLighting() : nullptr;
}

}  // namespace

void TOrvCustomRule::SetPlantAssignmentRules()
{
    if (GetMode() != pNCref)
        return;
    SetVariableSpeed(FBuilding->HotWaterLoop(), false);
    SetVariableSpeed(FBuilding->ChilledWaterLoop(), false);
    SetVariableSpeed(FBuilding->HpWaterLoop(), false);
    SetReferenceTower(FBuilding->PlantAssignment().CoolingTower());
    TOrvCustomSource& water = FBuilding->PlantAssignment().DomesticHotWater().Source();
    const double efficiency = FProject->GetHeatingSystemEfficiency(water.TypeOf());
    if (HasReferenceValue(efficiency, water.MnecbType(), QStringLiteral("EFF_HEIR"), QString()))
        water.SetFuelEfficiency(efficiency);
}

void TOrvGistolRule::SetPlantAssignmentRules()
{
    TOrvCustomRule::SetPlantAssignmentRules();
    const TOrvProjectBuildingType mode = GetMode();
    if (mode != pBEpro && mode != pNCref)
        return;
    TOrvExteriorLighting& lighting = Building()->PlantAssignment().ExteriorLighting();
    if (mode == pNCref) {
        // Set before the power is worked out, so ComputedPower is called on lighting that already
        // has these settings.
        lighting.SetTypeOf(TOrvExteriorLightingType::elHighPressureSodium);
        lighting.SetReplacementPourcentage(100);
        lighting.SetCentralizedControl(false);
        lighting.SetRegulationPourcentage(0);
    }
    // Without an other building there is no lighting to compare with: the
    // own power stays.
    if (const TOrvExteriorLighting* other = OtherLighting(OtherBuilding()))
        lighting.SetNominalPower(lighting.ComputedPower(other));
}

void TOrvGistol2Rule::SetPlantAssignmentRules()
{
    TOrvGistolRule::SetPlantAssignmentRules();
    const TOrvProjectBuildingType mode = GetMode();
    if (mode == pNCref)
        ClearTempResets(*Building());
    if (!TakesBackReference())
        return;
    TakeTowerRegulation(Building()->PlantAssignment().CoolingTower(),
                        OtherBuilding()->PlantAssignment().CoolingTower());
    const TOrvExteriorLighting* other = OtherLighting(OtherBuilding());
    TOrvExteriorLighting& lighting = Building()->PlantAssignment().ExteriorLighting();
    // TakesBackReference has checked the other building, so other is not null here. Values are
    // only lowered: a regulation of 60 against 40 becomes 40, while 30 stays 30.
    if (lighting.CentralizedControl())
        lighting.SetCentralizedControl(other->CentralizedControl());
    if (lighting.RegulationPourcentage() > other->RegulationPourcentage())
        lighting.SetRegulationPourcentage(other->RegulationPourcentage());
}

bool TOrvGistol2Rule::TakesBackReference() const
{
    const TOrvProjectBuildingType mode = GetMode();
    // The test for the other building is part of the contract: callers dereference OtherBuilding()
    // after a true result.
    return (mode == pBEpro || mode == pNCpro) && IsIndex1() && OtherBuilding();
}

void TOrvOrvRule::SetPlantAssignmentRules()
{
    // Done in every mode and before the parent, which sets this type only for pNCref; in pBEpro
    // its power calculation thus also finds high-pressure sodium lighting.
    if (Building())
        Building()->PlantAssignment().ExteriorLighting().SetTypeOf(
            TOrvExteriorLightingType::elHighPressureSodium);
    TOrvGistolRule::SetPlantAssignmentRules();
    if (GetMode() == pNCref)
        ClearTempResets(*Building());
}

void TOrvOrv2Rule::SetPlantAssignmentRules()
{
    // The parent switches both resets off for the reference, so without an other building they
    // stay off.
    TOrvOrvRule::SetPlantAssignmentRules();
    const TOrvCustomBuilding* other = OtherBuilding();
    if (GetMode() != pNCref || !other)
        return;
    // The reference resets its supply temperature unless the proposed
    // loop pumps at variable speed.
    const auto reset = [](TOrvCustomWaterLoop* Loop, const TOrvCustomWaterLoop* Proposed) {
        // A proposed loop that is missing counts like one at constant speed, so the reference loop
        // gets the reset.
        SetTempReset(Loop, !(Proposed && Proposed->VariableSpeedDrive()));
    };
    reset(Building()->HotWaterLoop(), other->HotWaterLoop());
    reset(Building()->ChilledWaterLoop(), other->ChilledWaterLoop());
}

void TOrvCustomRule::SetPlantRules()
{
    if (GetMode() != pNCref)
        return;
    TOrvCoolingTower* tower = FBuilding->Plant().CoolingTower();
    SetReferenceTower(tower);
    // SetReferenceTower accepts a missing tower, but free cooling is reached through the tower,
    // hence this second check.
    if (tower)
        tower->FreeCooling().SetEnabled(false);
}

void TOrvGistol2Rule::SetPlantRules()
{
    TOrvGistolRule::SetPlantRules();
    // The parent changes the tower in mode pNCref, this step in the proposed modes, so the two do
    // not meet in one call.
    if (TakesBackReference())
        TakeTowerRegulation(Building()->Plant().CoolingTower(), OtherBuilding()->Plant().CoolingTower());
}
