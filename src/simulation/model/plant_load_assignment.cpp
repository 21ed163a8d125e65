// How the plant's boiler and chiller lists write themselves and the order in
// which the engine calls their items.
#include "simulation/model/calculation_face.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/plant_keywords.h"
#include "simulation/model/water_loops.h"

#include "framework/base/diagnostics.h"

#include <algorithm>

namespace
{

// DOE-2.2 takes at most two groups of five unit names.
constexpr int kNamesPerGroup = 5;
constexpr int kMaxNames = 2 * kNamesPerGroup;

TOrvInputFile& Input()
{
    return EngineInputFile();
}

}  // namespace

// Asks the building's current calculation at each call, so nothing has to be updated when the
// calculation changes. A plant without a building, or a building without a calculation, gives
// ctUndefined.
TOrvCalculationType TOrvCustomPlantEquipments::Engine() const
{
    const TOrvCustomBuilding* building = FPlant->Building();
    return building && building->Calculation() ? building->Calculation()->TypeOf()
                                               : TOrvCalculationType::ctUndefined;
}

QString TOrvCustomPlantEquipments::ModeCode() const
{
    return FTypeOfETM == TOrvEnergyTransfertMode::etmHeating ? QStringLiteral("CH") : QStringLiteral("RF");
}

QString TOrvCustomPlantEquipments::ModeName() const
{
    return FTypeOfETM == TOrvEnergyTransfertMode::etmHeating ? QStringLiteral("HEATING")
                                                              : QStringLiteral("COOLING");
}

void TOrvCustomPlantEquipments::ExecuteLogic() const
{
    Input().addValue(TagLogic(), GetEnabled());
    for (const TOrvPlantEquipment* item : *this)
        item->ExecuteKeys();
}

// The values of the whole list are added before the inherited Execute, so that they are in place
// for whatever it writes.
void TOrvCustomPlantEquipments::Execute()
{
    TOrvInputFile& input = Input();
    input.addText(Tag() + QStringLiteral("CTRL"), PumpControlKeyword(FWaterPumpControl));
    input.addValue(Tag() + QStringLiteral("T_AIR"), FAirCondenserTemp);
    input.addValue(Tag() + QStringLiteral("T_MOY"), MeanTemperature());
    input.addValue(Tag() + QStringLiteral("BANDE_T"), FThrottlingRange);
    TOrvObjectList::Execute();
}

void TOrvCustomPlantEquipments::ExecuteLoadAssignment() const
{
    switch (Engine()) {
    case TOrvCalculationType::ctEPlus:
        ExecuteLoadAssignmentEplus();
        break;
    case TOrvCalculationType::ctDOE22:
        ExecuteLoadAssignmentDoe22();
        break;
    // Also takes ctUndefined, so a plant without a calculation writes the DOE-2 form.
    default:
        ExecuteLoadAssignmentDoe2();
        break;
    }
}

void TOrvCustomPlantEquipments::ExecuteLoadAssignmentDoe2() const
{
    // A count of zero writes nothing at all, not even the opening and closing sections.
    if (TotalCount() == 0)
        return;
    // RUN-ALL needs a total count of exactly two and equal priorities: two enabled items with
    // priorities 1 and 1 run together, while 1 and 2 give RUN-NEEDED.
    bool runAll = TotalCount() == 2;
    for (int b = 1; b < Count(); ++b)
        if (GetItem(b)->GetEnabled())
            runAll = runAll && GetItem(b - 1)->Priority() == GetItem(b)->Priority();
    TOrvInputFile& input = Input();
    input.addText(QStringLiteral("X1_LDA"), ModeCode() + QStringLiteral("-LDA"));
    input.addText(QStringLiteral("TYPE_EQUIP"), ModeName());
    input.addText(QStringLiteral("MOD_EQUIP"), runAll ? QStringLiteral("RUN-ALL") : QStringLiteral("RUN-NEEDED"));
    input.addValue(QStringLiteral("SIZE_EQUIP"), TotalSizing());
    input.AddSection(QStringLiteral("LOAD-ASSIGNMENT.0"), false);
    std::vector<bool> written(static_cast<size_t>(Count()), false);
    // Pass j takes the enabled items with a priority up to j that are not yet written, so of two
    // items with priorities 2 and 1 the second goes out first. Items of equal priority keep their
    // list order.
    for (int j = 1; j <= Count(); ++j)
        for (int i = 0; i < Count(); ++i) {
            const TOrvPlantEquipment* item = GetItem(i);
            if (written.at(size_t(i)) || !item->GetEnabled() || item->Priority() > j)
                continue;
            input.addText(QStringLiteral("NAME_EQUIP"), item->NameCode());
            input.addValue(QStringLiteral("NBOF_EQUIP"), item->Quantity());
            input.AddSection(QStringLiteral("LOAD-ASSIGNMENT.1"), false);
            written.at(size_t(i)) = true;
        }
    input.AddSection(QStringLiteral("LOAD-ASSIGNMENT.2"), false);
}

void TOrvCustomPlantEquipments::ExecuteLoadAssignmentEplus() const
{
    TOrvInputFile& input = Input();
    // Engine() gives ctEPlus only when there is a building, so Building() is not null when the
    // call comes through ExecuteLoadAssignment.
    const bool autosize = FPlant->Building()->GoAutoSize(TOrvDoe2SectionType::dstPLANT);
    // The priority number written last, carried from item to item so that later ones can continue
    // from it.
    int p = 0;
    for (int i = 0; i < Count(); ++i) {
        const TOrvPlantEquipment* item = GetItem(i);
        if (!item->GetEnabled())
            continue;
        int base = 0;
        if (i >= 2) {
            // The item's own priority cancels out below, so numbering just goes on: with p at 3
            // and a priority of 3, base is 1 and the first unit gets 1 + 3 + 0 = 4.
            base = p - item->Priority() + 1;
        } else if (Count() > 1) {
            // The first two items: after the other one when it comes first.
            const TOrvPlantEquipment* other = GetItem(1 - i);
            // Leaves room for every unit of the item that comes first. If that one has priority 1
            // and two units, they take 1 and 2; this one, with priority 2, gets base 2 - 2 + 1 = 1
            // and starts at 3.
            if (other->GetEnabled() && other->Priority() < item->Priority())
                base = other->Quantity() - item->Priority() + 1;
        }
        for (int q = 0; q < item->Quantity(); ++q) {
            input.addText(QStringLiteral("TAG") + item->Tag1(), item->Tag());
            input.addText(QStringLiteral("TAL") + item->Tag1(), item->TagLogic());
            input.addValue(item->TagLogic() + QStringLiteral("autosize"), autosize);
            input.addText(item->Tag() + QStringLiteral("NAME"), item->FindNameCodeQ(q));
            p = base + item->Priority() + q;
            input.addValue(item->Tag() + QStringLiteral("PRIO"), p);
            input.AddSection(Tag0(), false);
        }
    }
}

void TOrvCustomPlantEquipments::ExecuteLoadAssignmentDoe22() const
{
    // Shared by all passes: an item marked in one pass is passed over in the next, which is what
    // brings the loop below to its end.
    std::vector<bool> written(static_cast<size_t>(Count()), false);
    for (int i = 0; i < Count(); ++i) {
        const TOrvPlantEquipment* item = GetItem(i);
        // The passes look for priorities from 1 to Count() exactly, so an item outside that range
        // is not picked up. The check stands before them so that each such item is reported once,
        // not once per pass.
        if (item->GetEnabled() && (item->Priority() < 1 || item->Priority() > Count()))
            qCWarning(lcOrvSimulation) << "Plant equipment" << item->Tag() << ": priority" << item->Priority()
                                       << "outside 1 to" << Count() << ", left out of the load assignment";
    }
    while (ExecuteLoadAssignmentPass(written)) {
    }
}

// Writes one EQUIP group, made of the items on a single water loop. The first loop met, going by
// priority and then list order, is the one for this pass, and items on other loops wait for a
// later call. True means that a group was written and at least one item marked, so the caller can
// repeat until false.
bool TOrvCustomPlantEquipments::ExecuteLoadAssignmentPass(std::vector<bool>& Written) const
{
    TOrvInputFile& input = Input();
    const TOrvCustomWaterLoop* loop = nullptr;
    int k = 0;
    QString names1, names2, priorities;
    bool prl = true;
    int level = 0, lastPriority = 0, lastLevel = 0, highest = 0;
    for (int j = 1; j <= Count(); ++j)
        for (int i = 0; i < Count(); ++i) {
            const TOrvPlantEquipment* item = GetItem(i);
            if (Written.at(size_t(i)) || !item->GetEnabled() || item->Priority() != j ||
                (loop && item->WaterLoop() != loop))
                continue;
            // Items of equal priority start at the same level. A variable-speed item with three
            // units takes levels 1, 2 and 3, and the next item of that priority starts at 1 again.
            if (j == lastPriority) {
                level = lastLevel;
            } else {
                // PRL turns to NO when priority 2 follows priority 1 within this group.
                if (lastPriority > 0 && item->Priority() <= 2)
                    prl = false;
                // From priority 3 on, counting resumes above the highest level used, since the
                // last item may have ended lower. After levels 1, 2, 3 and then 1 at priority 1,
                // an item of priority 3 gets 4.
                if (item->Priority() > 2)
                    level = highest;
                ++level;
                lastPriority = j;
                lastLevel = level;
            }
            loop = item->WaterLoop();
            Written.at(size_t(i)) = true;
            const int units = item->Quantity();
            for (int q = 0; q < units; ++q) {
                ++k;
                // Each further variable-speed unit gets a level of its own; units without the
                // drive share their item's level.
                if (q > 0 && item->VariableSpeedDrive())
                    ++level;
                highest = std::max(highest, level);
                const QString name = item->FindNameCodeQ(q);
                const QString separator = k > 1 ? QStringLiteral(", ") : QString();
                // Units beyond the tenth are left out of the names and priorities but still get
                // their own section below. The sixth name brings its comma along, so the second
                // group can be set straight after the first.
                if (k <= kMaxNames) {
                    (k <= kNamesPerGroup ? names1 : names2) += separator + u'"' + name + u'"';
                    priorities += separator + QString::number(level);
                }
                item->ExecuteKeys();
                input.addText(item->Tag() + QStringLiteral("NAME"), name);
                input.addText(QStringLiteral("TAG") + item->Tag1(), item->Tag());
                input.addText(QStringLiteral("TAL") + item->Tag1(), item->TagLogic());
                input.AddSection(Tag0(), false);
            }
        }
    // No loop was found, so there is no group to write and the caller stops.
    if (!loop)
        return false;
    input.addText(QStringLiteral("TYPE"), ModeName());
    input.addText(QStringLiteral("LOOP"), loop->Name());
    // Rounds up to whole groups of five: 5 names give 1, 6 give 2.
    input.addValue(QStringLiteral("NBNAMES"), (k - 1) / kNamesPerGroup + 1);
    input.addText(QStringLiteral("NAMES1"), names1);
    input.addText(QStringLiteral("NAMES2"), names2);
    input.addText(QStringLiteral("PRIOS"), priorities);
    input.addText(QStringLiteral("PRL"), prl ? QStringLiteral("YES") : QStringLiteral("NO"));
    input.addText(QStringLiteral("TAG"), Tag0());
    input.addText(QStringLiteral("TAGL"), loop->Tag0());
    input.AddSection(QStringLiteral("EQUIP"), false);
    return true;
}
