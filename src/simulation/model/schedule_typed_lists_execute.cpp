/*
 * Prepares each kind of schedule list, then hands it to the base-class Execute or to the combine
 * and save helpers that write it. The ventilation and outside-air lists turn the system's control
 * settings into base-class fields such as FGoStripHours and FStripHoursMode, so those are set
 * before the base call. An outside-air list has three routes: pool unit, CO2 fractions or plain
 * stripping. Spaces are reached through their system, and the first one supplies the tag or title
 * where a single schedule must stand for the system.
 */
#include "framework/model/var_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/rule_face.h"
#include "simulation/model/schedule_expand.h"
#include "simulation/model/schedule_names.h"
#include "simulation/model/schedule_typed_lists.h"

namespace
{

// A pool unit's availability flags every day with an hour above this level.
constexpr double kPoolDayThreshold = -999;

// Null for a list without a system. The callers then leave the stripping fields as they are and
// run the base Execute alone.
const TOrvHvacVentilationSystem* VentilationOf(const TOrvHvacCustomSystem* System)
{
    return System != nullptr ? &System->VentilationSystem() : nullptr;
}

}  // namespace

void TOrvScheduleListVN::Execute()
{
    if (const TOrvHvacVentilationSystem* ventilation = VentilationOf(FHvacSystem)) {
        FGoStripHours = ventilation->CentralizedControl();
        FGoCO2sensor = ventilation->OutsideAirSystem().CO2Sensor();
    }
    TOrvscheduleList::Execute();
}

double TOrvScheduleListOA::ExhaustToSupplyRatio() const
{
    return FHvacSystem != nullptr ? FHvacSystem->ExhaustToSupplyRatio() : 0;
}

QString TOrvScheduleListOA::FirstSpaceTag() const
{
    if (FHvacSystem == nullptr || FHvacSystem->BuildingSpaces().Count() == 0)
        return QString();
    return FHvacSystem->BuildingSpaces().GetItem(0)->IndScheduleIdx(TypeOf());
}

// FHvacSystem must be set; Execute has returned before this point when it is not. A space without
// a tag still adds its entry, so positions never shift.
QStringList TOrvScheduleListOA::ServedSpaceTags(TOrvScheduleType Type) const
{
    QStringList tags;
    for (const TOrvCustomBuildingSpace* space : FHvacSystem->BuildingSpaces())
        tags << space->IndScheduleIdx(Type);
    return tags;
}

void TOrvScheduleListOA::Execute()
{
    const TOrvHvacVentilationSystem* ventilation = VentilationOf(FHvacSystem);
    if (ventilation == nullptr) {
        TOrvscheduleList::Execute();
        return;
    }
    // Tested before any stripping field is set, since the pool route combines one schedule by
    // threshold and strips nothing.
    if (FHvacSystem->HasPoolOA()) {
        ExecutePoolUnit();
        return;
    }
    const bool central = ventilation->CentralizedControl();
    const bool co2 = ventilation->OutsideAirSystem().CO2Sensor();
    const TOrvCustomBuilding* building = FHvacSystem->Building();
    const IOrvRule* rule = building != nullptr ? building->Rule() : nullptr;
    // A building without a rule takes the other branch.
    if (rule != nullptr && (rule->GetIsDovra() || rule->GetIsOrv())) {
        // Here a sensor cancels stripping even under centralized control, because the fractions
        // replace it.
        FGoStripHours = central && !co2;
        FStripHoursMode = 1;
        if (co2) {
            ExecuteCO2Fractions();
            return;
        }
    } else {
        FGoStripHours = central || co2;
        // Adds 1 for centralized control and 2 for a sensor: 3 means both, 0 neither.
        FStripHoursMode = (central ? 1 : 0) + (co2 ? 2 : 0);
        if (co2)
            SetNbDigits(-2);
    }
    TOrvscheduleList::Execute();
}

void TOrvScheduleListOA::ExecutePoolUnit()
{
    const QString tag = FirstSpaceTag();
    if (tag.isEmpty()) {
        ExecuteOFF();
        return;
    }
    Fmode = 4;
    Expand().FLim = kPoolDayThreshold;
    Combine({tag});
    Save2(MakeScheduleKey(FID), MakeScheduleName(tag, QStringLiteral("DN")),
          QStringLiteral("Déshumidification : A/N"));
}

void TOrvScheduleListOA::ExecuteCO2Fractions()
{
    // Empty only when the system serves no space.
    const QStringList occupancy = ServedSpaceTags(TOrvScheduleType::stOC);
    if (occupancy.isEmpty()) {
        ExecuteOFF();
        return;
    }
    LoadSch(FirstSpaceTag());
    // Held across the combination and restored before Save2, so the result keeps the title present
    // after the first space's schedule was loaded.
    const QString title = Ftitle;
    SetNbDigits(2);
    Fmode = 2;
    CombineWithPeriodsOf(occupancy, TOrvScheduleType::stVN, TOrvScheduleType::stOC,
                         ServedSpaceTags(TOrvScheduleType::stVN));
    Ftitle = title;
    Save2();
}

void TOrvScheduleListDA::Execute()
{
    // Without a pool unit or a space nothing is written, not even an OFF schedule. The count test
    // also guards GetItem(0).
    if (FHvacSystem == nullptr || !FHvacSystem->HasPoolOA() || FHvacSystem->BuildingSpaces().Count() == 0)
        return;
    const QString tag = FHvacSystem->BuildingSpaces().GetItem(0)->IndScheduleIdx(TOrvScheduleType::stAN);
    FsTag3 = FID;
    CombineOfType({tag}, TOrvScheduleType::stAN);
    Save2(MakeScheduleKey(FID), MakeScheduleName(tag, FID), QStringLiteral("besoins en A/N"));
}

void TOrvScheduleListSpaceCL::Execute()
{
    TOrvScheduleListSpace::Execute();
    EngineInputFile().addValue(QStringLiteral("coolfunc"), NeedFunction());
}

void TOrvScheduleListSpaceCL::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    TOrvscheduleList::Vlist(sl);
    sl.addFmt(QStringLiteral("NeedFunction"), NeedFunction(), false);
    sl.DecLevel();
}
