#include "simulation/model/schedule_typed_lists.h"

#include "simulation/model/schedule_expand.h"

#include <algorithm>
#include <cmath>

TOrvScheduleListVN::TOrvScheduleListVN() : TOrvscheduleList(TOrvScheduleType::stVN, 0, 1, 2)
{
    FStripHoursMode = 1;
}

TOrvScheduleListOA::TOrvScheduleListOA(const QString& cID, TOrvscheduleList* Ventilation)
    : TOrvscheduleList(cID, 0, 0, 3)
{
    FLinkedSchedule = Ventilation;
}

TOrvScheduleListDA::TOrvScheduleListDA() : TOrvscheduleList(TOrvScheduleType::stAN, 0, 3, 2)
{
    FID = QStringLiteral("DA");
    FsTag3 = FID;
    Expand().FLim = -999;
    Expand().Fniv1 = 1;
    Expand().Fniv2 = 0;
}

TOrvScheduleListSpace::TOrvScheduleListSpace(const QString& cID, int cMode)
    : TOrvscheduleList(cID, 1, cMode, 2)
{
}

TOrvScheduleListSpaceHT::TOrvScheduleListSpaceHT() : TOrvScheduleListSpace(QStringLiteral("PC"), 11) {}

TOrvScheduleListSpaceCL::TOrvScheduleListSpaceCL() : TOrvScheduleListSpace(QStringLiteral("PR"), 0) {}

TOrvScheduleListSpaceEC::TOrvScheduleListSpaceEC() : TOrvScheduleListSpace(QStringLiteral("EC"), 3) {}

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
    level[static_cast<size_t>(maxLevel)] = MaxV();
    level[static_cast<size_t>(1 - maxLevel)] = MinV();
    level[2] = level[0] + (level[1] - level[0]) / 2;
    for (rSchDay& day : Days) {
        day.Check = false;
    }
    for (int p = 0; p < nbPeriods(); ++p) {
        const rSchPeriod& period = Periods[static_cast<size_t>(p)];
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
            std::array<int, 24> k{};
            for (int h = 0; h < 24; ++h) {
                k[static_cast<size_t>(h)] =
                    static_cast<int>(std::min(std::trunc(std::abs(OnOffValue(p, d, h))), 1.0));
            }
            rSchDay& day = Days[static_cast<size_t>(dayIdx)];
            day.Check = true;
            for (int h = 0; h < 24; ++h) {
                const int kh = k[static_cast<size_t>(h)];
                const bool switchOn =
                    Fmode >= 10 && h > 0 && kh != k[static_cast<size_t>(h - 1)] && kh == maxLevel;
                day.Values[static_cast<size_t>(h)] = level[static_cast<size_t>(switchOn ? 2 : kh)];
            }
        }
    }
}
