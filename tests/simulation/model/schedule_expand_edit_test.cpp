/*
 * Tests editing a schedule in its expanded form, where each period has eight day types with 24
 * values each. The fixture fills a list's days, weeks and periods, expands them once, and the
 * tests then edit the expanded form through its own methods. The edits reach the list's own tables
 * when Compress() is called. Period ends are kept in order as four-digit month and day codes, and
 * the value slots have to move with them.
 */
#include "simulation/model/schedule_expand.h"

#include "support/schedule_builders.h"

#include <gtest/gtest.h>

using namespace schedule_builders;

namespace
{

// Gives a day with the same value in all its hours, to set or to compare with.
tSchValues Flat(double v)
{
    tSchValues values;
    values.fill(v);
    return values;
}

// Expanded: weekdays 1 and other days 0 up to JUN 30, 2 every day after.
class ExpandedEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Weeks refer to days, and periods to weeks, by their position in these vectors and not by
        // their Id.
        list.Days = {MakeDay("01", 1), MakeDay("02", 0), MakeDay("03", 2)};
        list.Weeks = {MakeWeek("01", {0, 0, 0, 0, 0, 1, 1, 1}), MakeSameWeek("02", 2)};
        list.Periods = {MakePeriod(6, 30, 0), MakePeriod(12, 31, 1)};
        expand.ExpandSchedule();
    }
    // The days used here are flat, so hour 10 stands for the whole day.
    double At(int Period, int DayType) const { return expand.GetDayValues(Period, DayType)[10]; }

    // Must stay declared before the reference below, which is bound by calling a method of this
    // member.
    TOrvscheduleList list{"OC"};
    TOrvScheduleExpand& expand = list.Expand();
};

TEST_F(ExpandedEdit, DaysAndPeriodsTakeOtherValues)
{
    // Day types 99 and -1 do not exist and are passed over, while 5 and 6 in the same list still
    // take the new values.
    expand.SetDaysValues(0, {5, 6, 99, -1}, Flat(7));
    EXPECT_EQ(At(0, 4), 1);
    EXPECT_EQ(At(0, 5), 7);
    EXPECT_EQ(At(0, 6), 7);
    EXPECT_EQ(At(0, 7), 0);

    expand.CopyDays(0, 5, {7});
    EXPECT_EQ(At(0, 7), 7);

    expand.SwapPeriodSlots(0, 1);
    EXPECT_EQ(At(0, 0), 2);
    EXPECT_EQ(At(1, 0), 1);
    EXPECT_EQ(At(1, 7), 7);

    expand.CopyPeriod(1, 0);
    for (int d = 0; d < SchDayTypeCount; ++d)
        EXPECT_EQ(expand.GetDayValues(0, d), expand.GetDayValues(1, d)) << d;
}

TEST_F(ExpandedEdit, PeriodEndsMoveWithTheirSlots)
{
    // The answer is the index of the new period. Its slots start at 0 and the existing ones shift
    // up, so the values of JUN 30 are now found at index 1. The base copy in Values0 has to grow
    // by the same eight slots.
    EXPECT_EQ(expand.AddPeriod(3, 31), 0);
    EXPECT_EQ(expand.EndPer, QStringList({"0331", "0630", "1231"}));
    EXPECT_EQ(expand.GetDayValues(0, 3), Flat(0));
    EXPECT_EQ(At(1, 3), 1);
    EXPECT_EQ(expand.Values0.size(), expand.Values.size());

    EXPECT_EQ(expand.ModifPeriodDate(6, 30, 9, 30), 1);
    EXPECT_EQ(expand.EndPer, QStringList({"0331", "0930", "1231"}));
    EXPECT_EQ(At(1, 3), 1);
    EXPECT_EQ(expand.ModifPeriodDate(0, 12, 31), -1);
    // MAR 31 becomes NOV 30 and so passes SEP 30: the period goes from index 0 to 1 and takes its
    // zero values along.
    EXPECT_EQ(expand.ModifPeriodDate(0, 11, 30), 1);
    EXPECT_EQ(expand.EndPer, QStringList({"0930", "1130", "1231"}));
    EXPECT_EQ(At(0, 3), 1);
    EXPECT_EQ(At(1, 3), 0);

    expand.DeletePeriod(2);  // the last period end stays
    expand.DeletePeriod(9, 30);
    EXPECT_EQ(expand.EndPer, QStringList({"1130", "1231"}));
    EXPECT_EQ(At(0, 3), 0);
    EXPECT_EQ(At(1, 3), 2);
    // Two periods of eight day types leave 16 slots in both arrays.
    EXPECT_EQ(expand.Values.size(), 16u);
    EXPECT_EQ(expand.Values0.size(), 16u);
}

TEST_F(ExpandedEdit, RefusedEditsAnswerMinusOneAndLeaveTheForm)
{
    const std::vector<rSchExpand> before = expand.Values;
    EXPECT_EQ(expand.AddPeriod(6, 30), -1);
    EXPECT_EQ(expand.AddPeriod(13, 1), -1);
    EXPECT_EQ(expand.AddPeriod(1, 100), -1);
    EXPECT_EQ(expand.AddPeriod(0, 5), -1);
    EXPECT_EQ(expand.ModifPeriodDate(0, 12, 31), -1);
    EXPECT_EQ(expand.ModifPeriodDate(0, 2, 32), -1);
    // Tries an index below the range, one just past it, and one that would overflow an int if
    // multiplied by the eight day types before being checked. For CopyDays() the index is a day
    // type, where 2 is valid, but day types 1 and 2 hold equal values.
    for (const int index : {-1, 2, 1 << 30}) {
        EXPECT_EQ(expand.ModifPeriodDate(index, 2, 3), -1) << index;
        expand.DeletePeriod(index);
        expand.SetDaysValues(index, {0}, Flat(9));
        expand.CopyDays(0, index, {1});
        expand.CopyPeriod(index, 0);
        expand.SwapPeriodSlots(0, index);
    }
    EXPECT_EQ(expand.EndPer, QStringList({"0630", "1231"}));
    ASSERT_EQ(expand.Values.size(), before.size());
    for (size_t s = 0; s < before.size(); ++s)
        EXPECT_EQ(expand.Values[s].v, before[s].v) << s;
}

TEST_F(ExpandedEdit, AnEditedFormCompressesToWhatItShows)
{
    // Tuesday equals Monday, so day type 1 is linked to day type 0.
    expand.LinkEqualDays();
    ASSERT_EQ(expand.GetLinkAt(0, 1), 0);
    // Monday takes new values: Tuesday's link to it would now lie.
    expand.SetDaysValues(0, {0}, Flat(5));
    EXPECT_EQ(expand.GetLinkAt(0, 1), -1);
    expand.AddPeriod(9, 30);
    // The first argument is the source: the new SEP 30 period held 0 and takes the value 2 of DEC
    // 31.
    expand.CopyPeriod(2, 1);

    list.Compress(2);
    EXPECT_EQ(list.GetValue(0, 0, 10), 5);
    EXPECT_EQ(list.GetValue(0, 1, 10), 1);
    EXPECT_EQ(list.GetValue(0, 6, 10), 0);
    // SEP 30 and DEC 31 are equal: one period to the end of the year.
    ASSERT_EQ(list.nbPeriods(), 3);
    EXPECT_EQ(list.Periods[0].Code, "0630");
    EXPECT_EQ(list.Periods[1].Code, "1231");
    EXPECT_EQ(list.GetValue(1, 0, 10), 2);
    // The entry that was merged away stays in Periods with Enabled off, so nbPeriods() still
    // counts it.
    EXPECT_FALSE(list.Periods[2].Enabled);
}

}  // namespace
