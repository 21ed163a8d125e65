/*
 * Checks that a space is complete enough to simulate and reports what is wrong in its building's
 * error and warning lists. GetIsValid first looks at the serving system and the floor area, then
 * hands over to the window and schedule checks. Each check adds its own messages and returns false
 * once it has added an error, while warnings leave the result alone. The checks do not stop at the
 * first error, so one pass can report several problems of the same space.
 */
#include "framework/base/diagnostics.h"
#include "framework/base/orv_types.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_var_files.h"

namespace
{

// Sets the order in which window messages are added.
constexpr std::array<TOrvOrientation, 4> kSides{TOrvOrientation::oNorth, TOrvOrientation::oEast,
                                                TOrvOrientation::oSouth, TOrvOrientation::oWest};

// French then English for each schedule type.
constexpr std::array<QStringView, 2 * ScheduleTypeCount> kScheduleTypeTexts{u"Occupation",
                                                                            u"People",
                                                                            u"Eclairage",
                                                                            u"Lighting",
                                                                            u"Equipements",
                                                                            u"Equip",
                                                                            u"Procédés ",
                                                                            u"Process",
                                                                            u"Infiltration",
                                                                            u"Inf",
                                                                            u"Ventilation",
                                                                            u"Fan",
                                                                            u"Consignes Refroidissement",
                                                                            u"",
                                                                            u"Disponibilité Refroidissement",
                                                                            u"",
                                                                            u"Consignes Chauffage",
                                                                            u"",
                                                                            u"Disponibilité Chauffage",
                                                                            u"",
                                                                            u"Demande d`air neuf",
                                                                            u"Outside air",
                                                                            u"Eau chaude sanitaire",
                                                                            u"DomesticHotWater"};

constexpr int NoSystemError = 100006;
constexpr int NoAreaError = 100005;
// Goes to both lists: as an error when the ratio passes the limit, as a warning when a window
// stands beside a wall without area.
constexpr int WindowError = 100012;
constexpr int MissingScheduleError = 100092;

}  // namespace

// The table is flat, with two texts per type in the order of the enumeration. A new schedule type
// needs its pair at the matching place; a pair left out at the end still compiles and gives empty
// captions.
QString ScheduleTypeCaption(TOrvScheduleType Type)
{
    return CaptionOf(kScheduleTypeTexts, static_cast<int>(Type));
}

QStringList TOrvCustomBuildingSpace::MessageParams(const QStringList& Middle) const
{
    // The name comes first and XMLID last, with the message's own parameters between: one middle
    // entry gives a list of three.
    return QStringList{OrvMessageKey::SpaceName + FName} + Middle +
           QStringList{OrvMessageKey::XMLID + FXMLID};
}

bool TOrvCustomBuildingSpace::GetIsValid()
{
    // A plenum needs no system, area or schedule to be valid. Without a building there is no list
    // to report to, so the space passes.
    if (IsPlenum() || !FBuilding)
        return true;
    bool valid = true;
    if (!FHvacSystem) {
        FBuilding->Errors().AddError(NoSystemError, MessageParams({}), FXMLID);
        valid = false;
    }
    // A space that is not real is asked for a system and nothing more.
    if (!IsReal())
        return valid;
    // Either part is enough: no area above ground and 500 ft² underground passes.
    if (FZoneArea <= 0 && FUnderGround.Area() <= 0) {
        FBuilding->Errors().AddError(NoAreaError, MessageParams({}), FXMLID);
        valid = false;
    }
    // The check stands left of "&&" so that it runs even when "valid" is already false; the other
    // way round, its messages would be lost after an earlier error. The return below follows the
    // same rule.
    valid = CheckWindows() && valid;
    return CheckSchedules() && valid;
}

bool TOrvCustomBuildingSpace::CheckWindows()
{
    const TOrvvarFile* file = VarBuilding();
    const double limit = file ? file->GetVarF(QStringLiteral("GLA_MAX"), 0) : -1;
    // A missing limit (read as -1) would make every window an error.
    const bool haveLimit = limit >= 0;
    // The loop still runs without a limit, since the warning about a window beside a wall without
    // area does not need one.
    if (!haveLimit)
        qCWarning(lcOrvSimulation) << "no window limit GLA_MAX: window ratios of" << FName << "not checked";
    bool valid = true;
    for (TOrvOrientation side : kSides) {
        // The limit is a fraction and is shown as a percentage: 0.4 becomes 40.
        const QStringList params =
            MessageParams({OrvMessageKey::Orientation + CaptionOf(OrientationTexts, static_cast<int>(side)),
                           OrvMessageKey::WindowLimitPct + QString::number(limit * 100)});
        // The limit itself is allowed: with 0.4, a ratio of 0.4 passes and 0.45 is an error.
        if (haveLimit && WindowToWallRatio(side) > limit) {
            FBuilding->Errors().AddError(WindowError, params, FXMLID);
            valid = false;
        }
        // The window as entered: beside a wall without area it reads 0.
        if (FOutsideWindows.Window(side)->StoredArea() != 0 && FOutsideWalls.Wall(side)->Area() == 0)
            FBuilding->Warnings().AddError(WindowError, params, FXMLID);
    }
    return valid;
}

bool TOrvCustomBuildingSpace::CheckSchedules()
{
    bool valid = true;
    for (int t = 0; t < ScheduleTypeCount; ++t) {
        const auto type = static_cast<TOrvScheduleType>(t);
        // What gets past this line is a schedule that is named but found neither in the engine
        // input file nor in the editor. stES is left out of the check altogether.
        if (type == TOrvScheduleType::stES || !HaveCustomSchedule(type) || CustomScheduleExists(type))
            continue;
        FBuilding->Errors().AddError(MissingScheduleError,
                                     MessageParams({OrvMessageKey::ScheduleName + ScheduleTypeCaption(type),
                                                    OrvMessageKey::ScheduleID + OverrideScheduleIdx(type)}),
                                     FXMLID);
        valid = false;
    }
    return valid;
}
