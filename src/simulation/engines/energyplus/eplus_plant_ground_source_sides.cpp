// The load sides of the ground-source heat pumps: a boiler's objects give
// way to them on the hot-water loop; a chiller's, and the tower of its
// condenser loop, on the chilled-water loop, whose condenser loop then draws
// on the ground heat exchanger.
#include "simulation/engines/energyplus/eplus_expanded_edits.h"
#include "simulation/engines/energyplus/eplus_plant.h"
#include "simulation/engines/energyplus/eplus_plant_ground_source.h"
#include "simulation/model/heat_pumps.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/project/eplus_expand_file.h"

#include <array>

using namespace eplus_edits;

namespace
{

// The class name stops at its last colon; UnitPairs completes it with the mode word from SMode.
const QString HeatPumpClass = QStringLiteral("HeatPump:WaterToWater:EquationFit:");

// The hot-water supply lists naming the boilers; the set-point nodes, last,
// name no heat pump.
constexpr std::array<const char*, 4> HeatingLists{"HW Supply Side Branches", "HW Supply Splitter",
                                                  "HW Supply Mixer", "HW Supply Setpoint Nodes"};
// Suffixes that follow the loop's name. ReplaceChiller comments these objects out together with
// the tower they operate.
constexpr std::array<const char*, 3> CondenserOperation{"Condenser Operation", "All Condensers",
                                                        "Condenser Operation All Hours"};
// The chilled-water supply and condenser demand lists naming the chillers.
constexpr std::array<const char*, 6> CoolingLists{"ChW Supply Side Branches", "CndW Demand Side Branches",
                                                  "ChW Supply Splitter",      "CndW Demand Splitter",
                                                  "ChW Supply Mixer",         "CndW Demand Mixer"};
// In these lists the tower's entry becomes the exchanger's branch; the number of entries stays the
// same.
constexpr std::array<const char*, 3> CondenserSupplyLists{"CndW Supply Side Branches", "CndW Supply Mixer",
                                                          "CndW Supply Splitter"};

// Class and name of each heat pump standing in for the equipment's units.
QStringList UnitPairs(const TOrvPlantEquipment& Equipment, const TOrvHeatPumps& Units, int Position)
{
    // Class and name alternate, two entries for each heat pump, which is the order ReplaceUnits
    // relies on when Paired. The count is the number of heat pumps chosen for the position, which
    // may differ from the equipment's Quantity.
    QStringList pairs;
    for (int q = 0; q < Units.NumberOf(Position); ++q)
        pairs << HeatPumpClass + Units.SMode() << Equipment.FindNameCodeQHP(q);
    return pairs;
}

QStringList UnitBranches(const TOrvPlantEquipment& Equipment, const TOrvHeatPumps& Units, int Position,
                         const QString& Side)
{
    // Side is "Load" or "Source". The names must match the branches written for the same units;
    // ExecuteSourceSide builds its " Source Branch" names from the same FindNameCodeQHP.
    QStringList branches;
    for (int q = 0; q < Units.NumberOf(Position); ++q)
        branches << Equipment.FindNameCodeQHP(q) + u' ' + Side + QStringLiteral(" Branch");
    return branches;
}

// The current object loses the field naming Name; never its own name.
void DropNaming(TOrvEplusExpandFile& File, const QString& Name)
{
    // A negative position means no field matches, and position 0 is the object's own name, so both
    // leave the object as it is.
    const int at = FieldNaming(File, Name);
    if (at >= 1)
        File.DeleteValue(at, 1);
}

}  // namespace

// The objects of each old unit are commented out first, then the lists that named them are
// rewritten for the heat pumps. The first loop counts boilers by Quantity, while the new entries
// count heat pumps by NumberOf. ExecuteList rebuilds the index afterwards, so block numbers kept
// in FDeleted hold throughout this method.
void TOrvEplusGroundSourceEdits::ReplaceBoiler(const TOrvPlantEquipment& Boiler, const TOrvHeatPumps& Units,
                                               int Position)
{
    const QString loop = LoopName(Boiler);
    for (int q = 0; q < Boiler.Quantity(); ++q) {
        const QString unit = Boiler.FindNameCodeQ(q);
        DeleteOnce(unit, QStringLiteral("Boiler:HotWater"));
        DeleteOnce(unit + QStringLiteral(" HW Branch"));
        DeleteOnce(unit + QStringLiteral(" Efficiency Curve"));
    }
    // This list holds a class and a name for each unit, hence the paired form; the lists below
    // hold names alone.
    if (Get(FFile, loop + QStringLiteral(" All Equipment")))
        ReplaceUnits(Boiler, true, UnitPairs(Boiler, Units, Position));
    const QStringList branches = UnitBranches(Boiler, Units, Position, QStringLiteral("Load"));
    for (size_t i = 0; i < HeatingLists.size(); ++i) {
        // For the last list, i + 1 equals the size and no values are passed: the boilers' fields
        // are removed and nothing takes their place.
        if (Get(FFile, loop + u' ' + QLatin1String(HeatingLists.at(i))))
            ReplaceUnits(Boiler, false, i + 1 < HeatingLists.size() ? branches : QStringList());
    }
}

// Works on both loops of the chiller: its chilled-water lists receive the load branches, while the
// condenser loop is renamed, loses its tower and receives the source branches. ExecuteSourceSide
// therefore leaves the demand lists alone in cooling mode.
void TOrvEplusGroundSourceEdits::ReplaceChiller(const TOrvPlantEquipment& Chiller, const TOrvHeatPumps& Units,
                                                int Position)
{
    const QString loop = LoopName(Chiller);
    const TOrvCoolingTower* tower = FPlant.CoolingTower();
    const QString towerName = tower != nullptr ? tower->Name() : QString();
    const QString prefix = Prefix(TOrvPlantEquipmentType::peChiller);
    const QString schedule = loop + QStringLiteral("-CndW-SCH");
    const QString chillerClass = QStringLiteral("Chiller:Electric:EIR");

    for (int q = 0; q < Chiller.Quantity(); ++q) {
        const QString unit = Chiller.FindNameCodeQ(q);
        // The curves are known only through the chiller's fields 7 to 9, so their names are read
        // before the chiller itself is commented out. Units may share a curve, which DeleteOnce
        // allows for.
        if (Get(FFile, unit, chillerClass)) {
            const QStringList curves{Field(FFile, 7), Field(FFile, 8), Field(FFile, 9)};
            for (const QString& curve : curves)
                DeleteOnce(curve);
        }
        DeleteOnce(unit, chillerClass);
        DeleteOnce(unit + QStringLiteral(" ChW Branch"));
        DeleteOnce(unit + QStringLiteral(" CndW Branch"));
    }
    // Without a tower there is no name to put before the suffixes, and the step is skipped.
    if (!towerName.isEmpty()) {
        for (const char* suffix : {"", " Cooling Tower Outdoor Air Inlet Node", " CndW Branch"})
            DeleteOnce(towerName + QLatin1String(suffix));
    }
    for (const char* operation : CondenserOperation)
        DeleteOnce(loop + u' ' + QLatin1String(operation));
    const QString condenserLoop = loop + QStringLiteral(" Condenser Water Loop");
    // The sizing object and the condenser loop bear the same name, so the class is needed to tell
    // them apart here and in the next step.
    DeleteOnce(condenserLoop, QStringLiteral("Sizing:Plant"));

    // The new name, "CHILLER-CWL", is the one ExecuteSourceSide passes to its sections as GEO3;
    // the two must stay equal for the heat pumps to be on this loop.
    if (Get(FFile, condenserLoop, QStringLiteral("CondenserLoop")) &&
        SetField(FFile, 0, prefix + QStringLiteral("-CWL")))
        WriteBack(FFile);
    // The manager now refers to the schedule that the end of this method writes if it does not
    // exist yet.
    if (Get(FFile, loop + QStringLiteral(" CndW Temp Manager")) && SetField(FFile, 2, schedule))
        WriteBack(FFile);
    if (Get(FFile, loop + QStringLiteral(" CndW Supply Setpoint Nodes"))) {
        DropNaming(FFile, towerName);
        WriteBack(FFile);
    }
    // The chillers' entries are dropped one by one and no heat pump is entered instead, as with
    // the boilers' set-point nodes.
    if (Get(FFile, loop + QStringLiteral(" ChW Supply Setpoint Nodes"))) {
        for (int q = 0; q < Chiller.Quantity(); ++q)
            DropNaming(FFile, Chiller.FindNameCodeQ(q));
        WriteBack(FFile);
    }
    // The branch name is built on the same "CHILLER-GHX" that ExecuteExchanger gives the
    // exchanger.
    for (const char* list : CondenserSupplyLists) {
        if (Get(FFile, loop + u' ' + QLatin1String(list)) &&
            SetField(FFile, FieldNaming(FFile, towerName), prefix + QStringLiteral("-GHX Branch")))
            WriteBack(FFile);
    }

    if (Get(FFile, loop + QStringLiteral(" All Chillers")))
        ReplaceUnits(Chiller, true, UnitPairs(Chiller, Units, Position));
    for (const char* list : CoolingLists) {
        const QString name = QLatin1String(list);
        // The word "Demand" in the list's name decides the side: "CndW Demand Mixer" gets the
        // source branches, "ChW Supply Mixer" the load branches.
        if (Get(FFile, loop + u' ' + name))
            ReplaceUnits(Chiller, false,
                         UnitBranches(Chiller, Units, Position,
                                      name.contains(QLatin1String("Demand")) ? QStringLiteral("Source")
                                                                             : QStringLiteral("Load")));
    }

    // The condenser loop's set-point schedule, once.
    if (FFile.FindObject(schedule) < 0) {
        // A further chiller on the same loop finds the schedule after ExecuteList has rebuilt the
        // index, and does not write it twice. GEO9 is set again by ExecuteSourceSide, which runs
        // next.
        AddPlantVar("GEO7", "GEO_TPUI", Units.Mode());
        FFile.AddListVal(QStringLiteral("GEO9"), schedule);
        FFile.AddStringsPP(QStringLiteral("GEO.EXP.8"), true);
    }
}

// The units' fields must follow one another without a gap, since they are removed as one run. With
// two paired units and the first name in field 2, fields 1 to 4 go; three heat pumps then fill
// fields 1 to 6.
void TOrvEplusGroundSourceEdits::ReplaceUnits(const TOrvPlantEquipment& Equipment, bool Paired,
                                              const QStringList& Values)
{
    const int at = FieldNaming(FFile, Equipment.FindNameCodeQ(0));
    const int first = Paired ? at - 1 : at;
    // The object's own name is never one of its units.
    if (at < 0 || first < 1)
        return;
    // Both field names are read before the deletion, which removes the fields that carry them.
    const QString className = FFile.GetName(first);
    const QString name = FFile.GetName(at);
    FFile.DeleteValue(first, Equipment.Quantity() * (Paired ? 2 : 1));
    for (int i = 0; i < Values.size(); ++i)
        InsertField(FFile, first + i, Paired && i % 2 == 0 ? className : name, Values.at(i));
    Replace(FFile);
}
