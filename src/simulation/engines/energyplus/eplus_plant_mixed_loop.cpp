// The mixed loop of an EnergyPlus plant: the heat-pump water loop's boiler
// goes to the hot-water plant and its tower to the condenser loop of the
// chillers, which leave the mixed loop.
#include "simulation/engines/energyplus/eplus_expanded_edits.h"
#include "simulation/engines/energyplus/eplus_plant.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/thermal_space.h"
#include "simulation/model/water_loops.h"
#include "simulation/project/eplus_expand_file.h"

#include <array>

using namespace eplus_edits;

namespace
{

// Each branch edit is repeated over these three objects of a loop side, because EnergyPlus expects
// the branch list, the splitter and the mixer to name the same branches. A branch changed in one
// of them but left in another would break the loop.
const std::array<QString, 3> BranchLists{QStringLiteral("Side Branches"), QStringLiteral("Splitter"),
                                         QStringLiteral("Mixer")};

// An absent loop gives an empty name, so the callers below can build object names without testing
// the pointer first.
QString LoopName(const TOrvCustomWaterLoop* Loop)
{
    return Loop != nullptr ? Loop->Name() : QString();
}

// Empty both when the loop is absent and when it has no tower. Drop ignores the bare empty name,
// but not one to which a suffix has been added.
QString TowerName(const TOrvCustomWaterLoop* Loop)
{
    const TOrvCoolingTower* tower = Loop != nullptr ? Loop->CoolingTower() : nullptr;
    return tower != nullptr ? tower->Name() : QString();
}

// The current object loses the field that is Value and the Before fields
// above it, or the After fields below it.
void Drop(TOrvEplusExpandFile& File, const QString& Value, int Before = 0, int After = 0)
{
    // An empty Value must not be searched for, since it could match a blank field and delete it.
    // With Value at position 7, Before = 1 deletes two fields from position 6, and After = 1
    // deletes two from position 7.
    const int at = FieldEqual(File, Value);
    if (at < 0 || Value.isEmpty())
        return;
    File.DeleteValue(at - Before, 1 + Before + After);
}

}  // namespace

// Works on the already expanded input, object by object: Get selects an object, the edits change
// its fields and WriteBack closes it before the next Get. Branches are renamed or dropped first,
// then the equipment lists are brought into line with them.
void TOrvEplusPlant::ExecuteMixedLoopExpanded(TOrvEplusExpandFile& File) const
{
    TOrvCustomBuilding& building = *Building();
    const bool boilers = Boilers().GetEnabled();
    const bool chillers = Chillers().GetEnabled();
    const TOrvCoolingTower* tower = CoolingTower();
    const TOrvGeothermalExchange* exchange = GeoThermalExchange();
    // An enabled tower or an enabled ground exchanger is enough; the two are not told apart below.
    const bool rejection =
        (tower != nullptr && tower->GetEnabled()) || (exchange != nullptr && exchange->GetEnabled());
    const QString heatPumpLoop = LoopName(building.HpWaterLoop());
    const QString chilledLoop = LoopName(building.ChilledWaterLoop());
    const QString hotLoop = LoopName(building.HotWaterLoop());
    const QString loopBoiler = building.PlantAssignment().BoilerHP().NameCode();
    const QString loopTower = TowerName(building.HpWaterLoop());
    const QString chillersTower = TowerName(building.ChilledWaterLoop());
    // Just the first two boilers of the plant are considered, and of these the enabled ones.
    QStringList ownBoilers;
    for (int i = 0; i < 2 && i < Boilers().Count(); ++i)
        if (Boilers().Boiler(i)->GetEnabled())
            ownBoilers << Boilers().Boiler(i)->NameCode();
    const QString mixed = QStringLiteral(" Mixed Branch");

    for (const QString& list : BranchLists) {
        if (Get(File, heatPumpLoop + QStringLiteral(" Mixed Supply ") + list)) {
            // The loop boiler keeps its place in the mixed supply but under its HW branch name.
            // The rename comes before the drops, so if this boiler is also in ownBoilers its field
            // no longer equals the mixed name dropped next.
            if (boilers)
                SetField(File, FieldEqual(File, loopBoiler + mixed),
                         loopBoiler + QStringLiteral(" HW Branch"));
            if (chillers)
                SetField(File, FieldEqual(File, loopTower + mixed),
                         loopTower + QStringLiteral(" CndW Branch"));
            if (boilers)
                for (const QString& boiler : ownBoilers)
                    Drop(File, boiler + mixed);
            if (rejection)
                Drop(File, chillersTower + mixed);
            WriteBack(File);
        }
        // The loop tower's CndW branch now stands in the mixed supply, so it is taken out of the
        // chilled-water loop's condenser supply; a branch may belong to one loop only.
        if (rejection && Get(File, chilledLoop + QStringLiteral(" CndW Supply ") + list)) {
            Drop(File, loopTower + QStringLiteral(" CndW Branch"));
            WriteBack(File);
        }
        // The same holds for the loop boiler's HW branch, which leaves the hot-water supply lists.
        if (boilers && Get(File, hotLoop + QStringLiteral(" HW Supply ") + list)) {
            Drop(File, loopBoiler + QStringLiteral(" HW Branch"));
            WriteBack(File);
        }
    }

    if (chillers) {
        for (const QString& list : BranchLists) {
            if (Get(File, heatPumpLoop + QStringLiteral(" Mixed Demand ") + list)) {
                for (int i = 0; i < Chillers().Count(); ++i) {
                    const TOrvChiller* chiller = Chillers().Chiller(i);
                    if (!chiller->GetEnabled())
                        continue;
                    // A chiller has one condenser branch for each unit of its quantity, so a
                    // chiller with a quantity of 2 loses the branches of q = 0 and q = 1.
                    for (int q = 0; q < chiller->QuantityVSD(); ++q)
                        Drop(File, chiller->FindNameCodeQ(q) + QStringLiteral(" CndW Branch"));
                }
                WriteBack(File);
            }
            if (Get(File, chilledLoop + QStringLiteral(" CndW Demand ") + list)) {
                // The reverse separation: the spaces of heat-pump systems leave the condenser
                // demand of the chilled-water loop. After = 1 also removes the field that follows
                // each cooling condenser branch.
                for (const TOrvHvacCustomSystem* system : building.HvacSystems()) {
                    if (!system->IsHP())
                        continue;
                    for (const TOrvCustomThermalSpace* space : system->ThermalSpaces())
                        Drop(File, space->TagSystems() + QStringLiteral(" Cooling Condenser Branch"), 0, 1);
                }
                WriteBack(File);
            }
        }
    }

    // Equipment lists hold an object type followed by its name, so Before = 1 removes the type
    // together with the name. Dropping the name alone would shift the pairs after it.
    if (boilers && Get(File, heatPumpLoop + QStringLiteral(" All Heating Equipment"))) {
        for (const QString& boiler : ownBoilers)
            Drop(File, boiler, 1);
        WriteBack(File);
    }
    if (rejection && Get(File, heatPumpLoop + QStringLiteral(" All Cooling Equipment"))) {
        Drop(File, chillersTower, 1);
        WriteBack(File);
    }
    if (boilers && Get(File, hotLoop + QStringLiteral(" All Equipment"))) {
        Drop(File, loopBoiler, 1);
        WriteBack(File);
    }
}
