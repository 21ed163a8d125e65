/*
 * Sets up the schedule lists of systems and building spaces and decides how a space's schedule
 * reaches the engine input. A space list asks its space for the tag and its system for the supply
 * type, then Execute saves the schedule itself, saves a reference, or derives a new one first.
 * ExecuteLink does the deriving: it loads a schedule and rewrites its days from on/off values,
 * taken from a linked schedule if there is one. The heating list adds its own cases for night
 * setback and for SCR or radiant floor.
 */
#include "simulation/model/schedule_typed_lists.h"

#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/schedule_expand.h"

#include <algorithm>
#include <array>
#include <cmath>

TOrvScheduleListVN::TOrvScheduleListVN(TOrvHvacCustomSystem* System)
    : TOrvscheduleList(System, ScheduleTypeCode(TOrvScheduleType::stVN), 0, 1, 2)
{
    FStripHoursMode = 1;
}

TOrvScheduleListOA::TOrvScheduleListOA(const QString& cID, TOrvscheduleList* Ventilation,
                                       TOrvHvacCustomSystem* System)
    : TOrvscheduleList(System, cID, 0, 0, 3)
{
    FLinkedSchedule = Ventilation;
}

TOrvScheduleListDA::TOrvScheduleListDA(TOrvHvacCustomSystem* System)
    : TOrvscheduleList(System, ScheduleTypeCode(TOrvScheduleType::stAN), 0, 3, 2)
{
    FID = QStringLiteral("DA");
    // Copies FID, so it has to follow the line above; both replace what the base constructor made
    // from the stAN code.
    FsTag3 = FID;
    Expand().FLim = -999;
    Expand().Fniv1 = 1;
    Expand().Fniv2 = 0;
}

TOrvScheduleListSpace::TOrvScheduleListSpace(TOrvCustomBuildingSpace* Space, int cMode, const QString& cID)
    : TOrvscheduleList(cID, 1, cMode, 2)
{
    FBuildingSpace = Space;
}

TOrvHvacCustomSystem* TOrvScheduleListSpace::System() const
{
    // A list without space or a space without system gives null, which the callers turn into a
    // default: not indirect, or system number "00".
    return FBuildingSpace != nullptr ? FBuildingSpace->HvacSystem() : nullptr;
}

bool TOrvScheduleListSpace::OnIndirectSupplier() const
{
    const TOrvHvacCustomSystem* system = System();
    return system != nullptr && system->IsIndirectSupplier();
}

QString TOrvScheduleListSpace::GetTagSys() const
{
    const TOrvHvacCustomSystem* system = System();
    return system != nullptr ? SystemNumber(*system) : QStringLiteral("00");
}

bool TOrvScheduleListSpace::GetIsCustom() const
{
    return FBuildingSpace != nullptr && FBuildingSpace->HaveCustomSchedule(TypeOf());
}

QString TOrvScheduleListSpace::SpaceTag() const
{
    return FBuildingSpace != nullptr ? FBuildingSpace->IndScheduleIdx(TypeOf()) : QString();
}

void TOrvScheduleListSpace::LoadSch()
{
    LoadSch(SpaceTag());
}

void TOrvScheduleListSpace::Execute()
{
    if (FBuildingSpace == nullptr) {
        return;
    }
    if (OnIndirectSupplier()) {
        // A combined name already in the engine input's list is neither derived nor saved again,
        // so lists that share a name do not repeat it.
        if (EngineInputFile().ListSCH2input.IndexOf(CombinedName()) < 0) {
            ExecuteLink(SpaceTag());
            Save2();
        }
    } else if (GetIsCustom()) {
        Save(SpaceTag());
    } else {
        SaveReference(SpaceTag());
    }
}

TOrvScheduleListSpaceHT::TOrvScheduleListSpaceHT(TOrvCustomBuildingSpace* Space)
    : TOrvScheduleListSpace(Space, 11, QStringLiteral("PC"))
{
}

// Tries the cases from simple to derived: a reference for an IsSysAm system, the schedule
// unchanged when it is custom or has plain night setback, and otherwise a copy that is changed in
// memory and saved with Save2. Indirect supply always goes the derived way, custom or not.
void TOrvScheduleListSpaceHT::Execute()
{
    if (FBuildingSpace == nullptr) {
        return;
    }
    const TOrvCustomBuildingSpace& space = *FBuildingSpace;
    const QString tag = SpaceTag();
    const TOrvHvacCustomSystem* system = System();
    if (system != nullptr && system->IsSysAm()) {
        SaveReference(tag);
        return;
    }
    const bool indirect = OnIndirectSupplier();
    const bool scr = space.SCRRegulators();
    const bool radiant = space.RadiantFloor();
    if (!indirect && (GetIsCustom() || (!scr && !radiant && space.NightSetBack()))) {
        Save(tag);
        return;
    }
    if (indirect) {
        ExecuteLink(tag);
    } else {
        LoadSch(tag);
    }
    // Cleared first because the suffixes below are appended to it and one from an earlier run
    // would remain.
    Ftitle2.clear();
    if (!space.NightSetBack()) {
        KeepOneLevel();
        Ftitle2 = QStringLiteral(" sans RN");
    }
    if (scr || radiant) {
        // SCR counts 1 degree and radiant floor 2; both together would make 3 and are held to 2.
        LowerBy(std::min(2, (scr ? 1 : 0) + (radiant ? 2 : 0)));
        Ftitle2 += QStringLiteral(" avec ") + (scr ? QStringLiteral("SCR ") : QString()) +
                   (scr && radiant ? QStringLiteral("et ") : QString()) +
                   (radiant ? QStringLiteral("Plancher radiant") : QString());
    }
    FsTag2 = tag;
    Save2();
}

void TOrvScheduleListSpaceHT::KeepOneLevel()
{
    double level = 0;
    for (const rSchDay& day : Days) {
        // Takes the highest of the days' minimums: days that go down to 15 and 18 are all set to
        // 18. The search starts at 0, so the level is never negative.
        level = std::max(level, *std::min_element(day.Values.begin(), day.Values.end()));
    }
    for (rSchDay& day : Days) {
        day.Values.fill(level);
    }
}

void TOrvScheduleListSpaceHT::LowerBy(double Degrees)
{
    for (rSchPeriod& period : Periods) {
        // Only a period without week and day uses its own constant. The others take their values
        // from Days, where the loop below lowers each day once, however many periods share it.
        if (period.WeekIdx < 0 && period.DayIdx < 0) {
            period.Value -= Degrees;
        }
    }
    for (rSchDay& day : Days) {
        for (double& v : day.Values) {
            v -= Degrees;
        }
    }
}

TOrvScheduleListSpaceCL::TOrvScheduleListSpaceCL(TOrvCustomBuildingSpace* Space)
    : TOrvScheduleListSpace(Space, 0, QStringLiteral("PR"))
{
}

// True only when there is a system, the tag is not in the table, and the system neither cools nor
// needs the anti-fogging function. Without a system the answer is false.
bool TOrvScheduleListSpaceCL::NeedFunction() const
{
    static constexpr std::array<QStringView, 12> WithoutFunction{u"AM", u"A3", u"A4", u"C2", u"C3", u"C4",
                                                                 u"D2", u"D4", u"F2", u"G2", u"G3", u"J2"};
    const TOrvHvacCustomSystem* system = FBuildingSpace ? FBuildingSpace->HvacSystem() : nullptr;
    const QString tag = SpaceTag();
    // A system that cools or keeps refrigerated counters clear of fog has
    // its function already.
    return system &&
           std::find(WithoutFunction.begin(), WithoutFunction.end(), tag) == WithoutFunction.end() &&
           !system->HasCooling() && !system->NeedAntiFoggingFunction();
}

TOrvScheduleListSpaceEC::TOrvScheduleListSpaceEC(TOrvCustomBuildingSpace* Space)
    : TOrvScheduleListSpace(Space, 3, QStringLiteral("EC"))
{
}

double TOrvScheduleListSpace::OnOffValue(int Period, int DayType, int Hour) const
{
    const TOrvscheduleList* linked = FLinkedSchedule;
    if (linked == nullptr || linked->nbPeriods() == 0) {
        return GetValue(Period, DayType, Hour);
    }
    // The linked period that covers the end of the list's period; its last
    // when the list's period ends after every linked one.
    const QString& end = Periods[static_cast<size_t>(Period)].Code;
    int covering = linked->nbPeriods() - 1;
    for (int p = 0; p < linked->nbPeriods(); ++p) {
        // Codes are compared as text, so both lists need the same code format and the linked
        // periods must stand in ascending order. If the list's period ends after the first linked
        // one but not after the second, the second is used.
        if (linked->Periods[static_cast<size_t>(p)].Code >= end) {
            covering = p;
            break;
        }
    }
    return linked->GetValue(covering, DayType, Hour);
}

void TOrvScheduleListSpace::ExecuteLink(const QString& IdxSchedule)
{
    LoadSch(IdxSchedule);
    // The units digit of the mode says which level holds the maximum; a
    // digit other than 0 or 1 takes the heating order rather than a level
    // outside the three.
    const int maxLevel = Fmode % 10 == 0 ? 0 : 1;
    std::array<double, 3> level{};
    // Both extremes are read before any day is rewritten. In mode 11 with values from 15 to 21,
    // level 0 is 15, level 1 is 21 and level 2, halfway, is 18.
    level[static_cast<size_t>(maxLevel)] = MaxV();
    level[static_cast<size_t>(1 - maxLevel)] = MinV();
    level[2] = level[0] + (level[1] - level[0]) / 2;
    for (rSchDay& day : Days) {
        // Check marks the days already rewritten. A day shared by several periods or day types is
        // set by the first that reaches it, and later ones leave it alone.
        day.Check = false;
    }
    for (int p = 0; p < nbPeriods(); ++p) {
        const rSchPeriod& period = Periods[static_cast<size_t>(p)];
        // Only periods that use a week are handled; constants and own days keep their loaded
        // values.
        if (period.WeekIdx < 0 || period.WeekIdx >= nbWeeks()) {
            continue;
        }
        const rSchWeek& week = Weeks[static_cast<size_t>(period.WeekIdx)];
        for (int d = 0; d < SchDayTypeCount; ++d) {
            const int own = week.DaysIdx[static_cast<size_t>(d)];
            const int dayIdx = own >= 0 ? own : week.SameDaysIdx;
            if (dayIdx < 0 || dayIdx >= nbDays() || Days[static_cast<size_t>(dayIdx)].Check) {
                continue;
            }
            // All 24 on/off values are collected before the day is changed, because without a
            // linked schedule OnOffValue reads this same list.
            std::array<int, 24> k{};
            for (int h = 0; h < 24; ++h) {
                // The sign and the fraction are dropped and the result held to 1: 0.9 gives 0,
                // while 1, -1 and 2.5 give 1.
                k[static_cast<size_t>(h)] =
                    static_cast<int>(std::min(std::trunc(std::abs(OnOffValue(p, d, h))), 1.0));
            }
            rSchDay& day = Days[static_cast<size_t>(dayIdx)];
            day.Check = true;
            for (int h = 0; h < 24; ++h) {
                const int kh = k[static_cast<size_t>(h)];
                // The first hour at the maximum gets the halfway level: in mode 11, on/off values
                // 0, 0, 1, 1 give 15, 15, 18, 21 with the levels above. Hour 0 has no earlier hour
                // to compare with and takes its level directly.
                const bool switchOn =
                    Fmode >= 10 && h > 0 && kh != k[static_cast<size_t>(h - 1)] && kh == maxLevel;
                day.Values[static_cast<size_t>(h)] = level[static_cast<size_t>(switchOn ? 2 : kh)];
            }
        }
    }
}
