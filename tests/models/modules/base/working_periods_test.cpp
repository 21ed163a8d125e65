/*
 * Checks a list of working periods that share the twelve months of a year. The fixture enters
 * shifts and months in list order, then reads back what was kept, since the list may reduce or
 * clear what was asked. The other tests cover hours taken from a table by number of shifts, their
 * rounded total, validity, and storage in the owner's variables under keys such as WP0M and WP0S.
 */
#include "models/modules/base/working_periods.h"

#include "framework/base/orv_exception.h"
#include "framework/model/var_list.h"
#include "support/stored_fields_round_trip.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

struct TPeriod
{
    int Months;
    int Shifts;
};

// Three periods of up to 3 shifts, filled in order.
class WorkingPeriods : public testing::Test
{
protected:
    // Goes from the first period on, because the months taken by one are no longer free for those
    // after it. There must be no more entries than periods in the list.
    void Fill(const std::vector<TPeriod>& periods)
    {
        for (std::size_t i = 0; i < periods.size(); ++i) {
            Periods.GetItem(static_cast<int>(i))->SetNumberOfShifts(periods[i].Shifts);
            Periods.GetItem(static_cast<int>(i))->SetNumberOfMonths(periods[i].Months);
        }
    }
    std::vector<TPeriod> Result() const
    {
        std::vector<TPeriod> result;
        for (int i = 0; i < Periods.Count(); ++i)
            result.push_back({Periods.GetItem(i)->NumberOfMonths(), Periods.GetItem(i)->NumberOfShifts()});
        return result;
    }

    TOrvvarList Vars;
    // Periods is given the address of Vars, which is therefore declared first and destroyed last.
    TOrvPmeWorkingPeriods Periods{nullptr, 3, 3, &Vars, true};
};

TEST_F(WorkingPeriods, MonthsAreSharedInListOrder)
{
    struct TCase
    {
        const char* Name;
        std::vector<TPeriod> Asked;
        std::vector<TPeriod> Kept;
        std::vector<bool> Enabled;
    };
    // In the first row 8 months leave 4 of the 6 asked, and then none for the third period, which
    // is disabled and loses its shifts too. A period lacking months or shifts stays enabled itself
    // but closes those after it, even when months remain.
    const TCase cases[] = {
        {"8, 6, 3", {{8, 1}, {6, 2}, {3, 1}}, {{8, 1}, {4, 2}, {0, 0}}, {true, true, false}},
        {"12 then 4", {{12, 1}, {4, 1}, {0, 0}}, {{12, 1}, {0, 0}, {0, 0}}, {true, false, false}},
        {"first without shifts", {{6, 0}, {3, 1}, {3, 1}}, {{6, 0}, {0, 0}, {0, 0}}, {true, false, false}},
        {"second without months", {{4, 1}, {0, 2}, {3, 1}}, {{4, 1}, {0, 2}, {0, 0}}, {true, true, false}},
        {"three fit", {{4, 1}, {4, 2}, {4, 3}}, {{4, 1}, {4, 2}, {4, 3}}, {true, true, true}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears the previous row first, since its months would limit what the new one can take.
        Fill({{0, 0}, {0, 0}, {0, 0}});
        Fill(c.Asked);
        const std::vector<TPeriod> kept = Result();
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].Months, c.Kept[i].Months) << "period " << i;
            EXPECT_EQ(kept[i].Shifts, c.Kept[i].Shifts) << "period " << i;
            EXPECT_EQ(Periods.GetItem(static_cast<int>(i))->Enabled(), c.Enabled[i]) << "period " << i;
        }
        EXPECT_LE(Periods.TotalMonths(), 12);
    }
}

TEST_F(WorkingPeriods, MaxMonthsAreThoseLeftFree)
{
    Fill({{8, 1}, {6, 2}, {3, 1}});
    // Only earlier periods count: the first may take all 12 although it holds 8, the second 12 - 8
    // = 4, and the third 12 - 8 - 4 = 0.
    EXPECT_EQ(Periods.GetItem(0)->MaxNumberOfMonths(), 12);
    EXPECT_EQ(Periods.GetItem(1)->MaxNumberOfMonths(), 4);
    EXPECT_EQ(Periods.GetItem(2)->MaxNumberOfMonths(), 0);
}

TEST_F(WorkingPeriods, HoursFollowTheShiftsTable)
{
    // The index is the number of shifts and the value the hours for a full year. Six months of two
    // shifts give 4000 x 6 / 12 = 2000, three of one shift 500 and three of three shifts 1500, in
    // total 4000.
    Periods.HoursByShift() = {0, 2000, 4000, 6000};
    Fill({{6, 2}, {3, 1}, {3, 3}});
    EXPECT_DOUBLE_EQ(Periods.GetItem(0)->Hours(), 2000);
    EXPECT_DOUBLE_EQ(Periods.GetItem(1)->Hours(), 500);
    EXPECT_EQ(Periods.GetTotalHours(), 4000);
    EXPECT_TRUE(Periods.IsValid());

    // The table ends at index 3, so four shifts have no entry; the error appears when the hours
    // are asked for.
    Periods.GetItem(2)->SetNumberOfShifts(4);
    EXPECT_THROW(Periods.GetItem(2)->Hours(), EOrvException);
}

TEST_F(WorkingPeriods, TotalHoursRoundHalvesToEven)
{
    Periods.HoursByShift() = {0, 6, 30, 0};
    Fill({{1, 1}, {1, 2}, {0, 0}});  // 0.5 + 2.5 hours
    // The sum is rounded once. Rounding 0.5 and 2.5 to even separately would give 0 + 2 = 2
    // instead of 3.
    EXPECT_EQ(Periods.GetTotalHours(), 3);
    Fill({{1, 1}, {0, 0}, {0, 0}});  // 0.5 hour
    EXPECT_EQ(Periods.GetTotalHours(), 0);
}

TEST_F(WorkingPeriods, ValidityAndDisabledList)
{
    EXPECT_FALSE(Periods.IsValid());
    // A disabled list has no periods, works without a variable list and counts as valid, whereas
    // an enabled one without any months does not.
    TOrvPmeWorkingPeriods disabled(nullptr, 3, 3, nullptr, false);
    EXPECT_EQ(disabled.Count(), 0);
    EXPECT_TRUE(disabled.IsValid());
}

TEST_F(WorkingPeriods, StoredInTheOwnersVariables)
{
    Fill({{8, 1}, {4, 2}, {0, 0}});
    Periods.SaveVar();
    EXPECT_EQ(Vars.Lines(), (QStringList{QStringLiteral("WP0M=8"), QStringLiteral("WP0S=1"),
                                         QStringLiteral("WP1M=4"), QStringLiteral("WP1S=2"),
                                         QStringLiteral("WP2M=0"), QStringLiteral("WP2S=0")}));

    TOrvvarList stored;
    stored.SetText(QStringLiteral("WP0M=10\nwp0s=1\nWP1M=5\nWP1S=3\n"));
    TOrvPmeWorkingPeriods read(nullptr, 3, 3, &stored, true);
    // Loaded values obey the same limit as entered ones: after 10 months, the stored 5 become 2.
    // Keys are found whatever their case.
    read.LoadVar();
    EXPECT_EQ(read.GetItem(0)->NumberOfMonths(), 10);
    EXPECT_EQ(read.GetItem(1)->NumberOfMonths(), 2);
    EXPECT_EQ(read.GetItem(1)->NumberOfShifts(), 3);
    EXPECT_EQ(read.GetItem(1)->TagIni(), "WP1");
    // The name counts from 1 while the tag counts from 0.
    EXPECT_EQ(read.GetItem(1)->Name(), "Période no 2");
}

TEST_F(WorkingPeriods, EveryStoredFieldOfAPeriodComesBack)
{
    TOrvPmeWorkingPeriod source(nullptr);
    TOrvPmeWorkingPeriod fresh(nullptr);
    // The check is driven by the StoredFields table, so it covers the fields listed there.
    test_support::ExpectFieldsRoundTrip<TOrvvarList>(TOrvPmeWorkingPeriod::StoredFields(), source, fresh,
                                                     QStringLiteral("WP0"));
}

}  // namespace
