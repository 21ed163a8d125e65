/*
 * Tests the way from a schedule's day, week and period tables to its expanded values and back.
 * ExpandSchedule() fills a slot of hourly values for each period and day type, and Compress()
 * builds the tables again from these slots, sharing equal days, weeks and neighbouring periods.
 * Other tests combine schedules from a library, strip occupied hours, set levels and turn outside
 * air flows into fractions. Combining finds its schedules through the global schedule editor, so a
 * library has to be installed before it.
 */
#include "simulation/model/schedule_expand.h"

#include "simulation/model/global_input_files.h"
#include "simulation/model/schedule_edit.h"
#include "support/schedule_builders.h"

#include <gtest/gtest.h>

using namespace schedule_builders;

namespace
{

// A schedule library installed as the program's schedule editor for one test.
class ScheduleLibrary : public ::testing::Test
{
protected:
    // Hands the editor over to the global, which owns it from then on; calling it again replaces
    // the library.
    void Install(const QStringList& Lines)
    {
        auto editor = std::make_unique<TOrvScheduleEdit>();
        editor->loadLib(TStringList(Lines));
        SetGlobalScheduleEdit(std::move(editor));
    }
    // The global outlives the test, so it is cleared here to keep this library from reaching the
    // next one.
    void TearDown() override { SetGlobalScheduleEdit(nullptr); }
};

// The first library schedule is 0 all year and the second is 1 up to JUN 30, then 0. In the first
// half the hours hold 0 and 1: modes 1 and 11 give 1, modes 0 and 10 give 0. In the second half
// both are 0 in any case.
TEST_F(ScheduleLibrary, MergesHourByHourInTheListsMode)
{
    QStringList lines;
    lines << "[==SY-01-OC==]"
          << "$ a"
          << "SY-01-OC = SCHEDULE"
          << "THRU DEC 31 (ALL) (1,24) (0)"
          << ".."
          << "[==SY-02-OC==]"
          << "$ b"
          << "SY-02-OC = SCHEDULE"
          << "THRU JUN 30 (ALL) (1,24) (1)"
          << "THRU DEC 31 (ALL) (1,24) (0)"
          << "..";
    Install(lines);
    struct Case
    {
        int Mode;
        double FirstHalf;
    };
    for (const Case& c : {Case{1, 1}, Case{11, 1}, Case{0, 0}, Case{10, 0}}) {
        TOrvscheduleList list("OC", 2, c.Mode, 3);
        list.Combine({"01", "02"});
        EXPECT_EQ(list.sTag2(), "00");
        // The result needs the period ends of both schedules: JUN 30 from the second and DEC 31
        // from both.
        ASSERT_EQ(list.Expand().NbOfPeriods(), 2) << c.Mode;
        EXPECT_EQ(list.GetValue(0, 2, 10), c.FirstHalf) << c.Mode;
        EXPECT_EQ(list.GetValue(1, 2, 10), 0) << c.Mode;
    }
}

// The day was 07 and the week 03 before; compressing numbers days from 00, so the Ids of the input
// do not survive.
TEST(ScheduleCompress, OneDayForTheWholeYearCompressesToOneOfEach)
{
    TOrvscheduleList list("OC");
    list.Days = {MakeDay("07", 0, 1, 8, 17)};
    list.Weeks = {MakeWeek("03", {0, 0, 0, 0, 0, 0, 0, 0})};
    list.Periods = {MakePeriod(12, 31, 0)};
    list.Expand().ExpandSchedule();
    list.Compress(2);
    ASSERT_EQ(list.nbDays(), 1);
    EXPECT_EQ(list.Days[0].Id, "00");
    ASSERT_EQ(list.nbWeeks(), 1);
    // All eight day types use one day, and SameDaysIdx gives its index; the week is then written
    // with a single entry.
    EXPECT_EQ(list.Weeks[0].SameDaysIdx, 0);
    ASSERT_EQ(list.nbPeriods(), 1);
    EXPECT_EQ(list.Periods[0].Per, "THRU DEC 31");
    EXPECT_EQ(list.GetValue(0, 6, 9), 1);
}

// MAR 31 and JUN 30 have equal values and touch, so the first period is stretched to JUN 30 and
// the second is disabled. DEC 31 is equal too, but AUG 31 lies between them: it stays a period of
// its own and only shares the first one's week, which leaves week 3 disabled.
TEST(ScheduleCompress, EqualPeriodsMergeAndALaterOneSharesTheWeek)
{
    TOrvscheduleList list("OC");
    list.Days = {MakeDay("01", 0, 1, 8, 17), MakeDay("02", 0)};
    list.Weeks = {MakeSameWeek("01", 0), MakeSameWeek("02", 1)};
    list.Periods = {MakePeriod(3, 31, 0), MakePeriod(6, 30, 0), MakePeriod(8, 31, 1), MakePeriod(12, 31, 0)};
    list.Expand().ExpandSchedule();
    list.Compress(2);
    ASSERT_EQ(list.nbPeriods(), 4);
    EXPECT_EQ(list.Periods[0].Per, "THRU JUN 30");
    EXPECT_FALSE(list.Periods[1].Enabled);
    EXPECT_TRUE(list.Periods[3].Enabled);
    EXPECT_EQ(list.Periods[3].WeekIdx, list.Periods[0].WeekIdx);
    EXPECT_FALSE(list.Weeks[3].Enabled);
    EXPECT_EQ(list.nbDays(), 2);

    // Tag and code are given with their dashes here, so days and weeks get names such as
    // SD-0A00-OC.
    list.SetName("0A", "OC");
    list.SetsTag1("-0A");
    list.SetsTag3("-OC");
    list.BuildScheduleText(false);
    TOrvscheduleList read("OC");
    read.LoadStrings(list.stFinal());
    // Disabled periods are not written, so the four entries read back as three, with the values 1,
    // 0 and 1 at hour 9.
    ASSERT_EQ(read.nbPeriods(), 3);
    EXPECT_EQ(read.GetValue(0, 0, 9), 1);
    EXPECT_EQ(read.GetValue(1, 0, 9), 0);
    EXPECT_EQ(read.GetValue(2, 0, 9), 1);
}

// Condensing must be stable: its own output, read into a new list and condensed again, has to give
// the same lines. Otherwise a library would change each time it is condensed.
TEST(ScheduleCompress, CondensingACondensedTextGivesItAgain)
{
    const QString text = "$ Office\n"
                         "SY-0A-OC = SCHEDULE\n"
                         "THRU MAR 31 (ALL) (1,24) (0)\n"
                         "THRU DEC 31 (ALL) (1,24)\n"
                         "( 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1,\n"
                         "  1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0 )\n..\n";
    TOrvscheduleList list("OC");
    list.LoadExpand("SY-0A-OC", text);
    list.Condense();
    const TStringList condensed = list.stFinal();
    // The flat day of the first period takes number 00, so the day with the occupied hours becomes
    // 01.
    EXPECT_TRUE(condensed.Lines().contains("SD-0A01-OC = DAY-SCHEDULE"));

    TOrvscheduleList again("OC");
    again.LoadExpand("SY-0A-OC", condensed.Text());
    again.Condense();
    EXPECT_EQ(again.stFinal().Lines(), condensed.Lines());
}

// The occupied hours run from From up to but not including To, so 8 and 17 mean hours 8 to 16.
// Mode 1 sets the hour at each end to 0. Mode 2 leaves the length alone and puts 0.01 at the ends
// and two hours further in, at 8, 10, 14 and 16. Mode 3 trims first and marks what is left, so its
// marks start at 9 and end at 15.
TEST(ScheduleStrip, TrimsOrMarksTheEndsOfTheOccupiedHours)
{
    struct Case
    {
        const char* Name;
        int StripMode;
        int From, To;  // occupied hours before
        std::vector<std::pair<int, double>> Expected;
    };
    const Case cases[] = {
        {"trim", 1, 8, 17, {{8, 0}, {9, 1}, {15, 1}, {16, 0}}},
        {"mark", 2, 8, 17, {{8, 0.01}, {9, 1}, {10, 0.01}, {14, 0.01}, {16, 0.01}}},
        {"trim and mark", 3, 8, 17, {{8, 0}, {9, 0.01}, {11, 0.01}, {10, 1}, {15, 0.01}, {16, 0}}},
    };
    for (const Case& c : cases) {
        TOrvscheduleList list("VN", 0, 1, 2);
        list.SetStripHoursMode(c.StripMode);
        list.Days = {MakeDay("01", 0, 1, c.From, c.To)};
        list.StripHours();
        for (const auto& [hour, value] : c.Expected) {
            EXPECT_DOUBLE_EQ(list.Days[0].Values[static_cast<size_t>(hour)], value)
                << c.Name << " hour " << hour;
        }
    }
}

// The occupied block runs over midnight, so its ends are hours 18 and 6 and not 0 and 23. One hour
// goes at each of them, which leaves 1 from 0 to 5 and from 19 to 23.
TEST(ScheduleStrip, ANightShiftKeepsTheOrderOfItsHours)
{
    TOrvscheduleList list("VN", 0, 1, 2);
    list.SetStripHoursMode(1);
    rSchDay day = MakeDay("01", 1, 0, 7, 18);  // 1 from 0 to 6 and from 18 to 23
    list.Days = {day};
    list.StripHours();
    const tSchValues expected = MakeDay("01", 1, 0, 6, 19).Values;
    EXPECT_EQ(list.Days[0].Values, expected);
}

// Mode 3 turns -999, the value of FLim, into Fniv1, and the higher values 1 and 0 into Fniv2. The
// limits and levels have to be set before PostProcess() is called.
TEST(ScheduleExpand, PostProcessingSetsLevelsAndDayFlags)
{
    TOrvscheduleList list("AN");
    list.Days = {MakeDay("01", -999, 1, 8, 17), MakeDay("02", 0)};
    list.Weeks = {MakeWeek("01", {0, 0, 0, 0, 0, 1, 1, 1})};
    list.Periods = {MakePeriod(12, 31, 0)};
    TOrvScheduleExpand& expand = list.Expand();
    expand.ExpandSchedule();
    expand.FLim = -999;
    expand.Fniv1 = 1;
    expand.Fniv2 = 0;
    expand.PostProcess(3);
    EXPECT_EQ(expand.GetDayValues(0, 0)[0], 1);
    EXPECT_EQ(expand.GetDayValues(0, 0)[9], 0);
    EXPECT_EQ(expand.GetDayValues(0, 6)[0], 0);

    // Brings the expanded values back, so that mode 4 starts from them and not from the result of
    // mode 3. Mode 4 works on whole days: day type 0 gets FLim even at hour 3, outside its
    // occupied hours, while day type 7, which is 0 all day, stays at 0.
    expand.ResetFromBase();
    expand.FLim = 5;
    expand.PostProcess(4);
    EXPECT_EQ(expand.GetDayValues(0, 0)[3], 5);
    EXPECT_EQ(expand.GetDayValues(0, 7)[3], 0);
    // A period that does not exist reads as -1, and so does the link of day type 9, as day types
    // end at 7.
    EXPECT_EQ(expand.GetDayValues(1, 0)[0], -1);
    EXPECT_EQ(expand.GetLinkAt(0, 9), -1);
    // Part 0 of a period end is the month and part 1 the day.
    EXPECT_EQ(expand.GetPeriodEndPart(0, 0), 12);
    EXPECT_EQ(expand.GetPeriodEndPart(0, 1), 31);
}

// An outside-air list whose system serves two spaces of 100 and 200 cfm.
class TOutsideAirList : public TOrvscheduleList
{
public:
    TOutsideAirList() : TOrvscheduleList("AN", 2, 2, 3) {}
    // Replaces the list's own flow sources with fixed numbers; the tests set the supply flow and
    // the ratio through the public fields.
    double SpaceOutsideAirFlow(int i) const override { return i == 0 ? 100 : 200; }
    double SupplyFlow() const override { return Supply; }
    double ExhaustToSupplyRatio() const override { return Ratio; }

    double Supply = 0;
    double Ratio = 0;
};

// The occupied fraction times the space flow gives the outside air: 1 * 100 + 0.25 * 200 = 150 in
// the first half, and 1 * 100 + 1 * 200 = 300 in the second. Over a supply of 300 this is 0.5 and
// 1. Over 3000 it would be 0.05 and 0.1, so the ratio 0.2 takes over. Over 30000 the first half
// would be 0.005 and is raised to 0.01.
TEST_F(ScheduleLibrary, OutsideAirFlowsBecomeFractionsWhileTheFanRuns)
{
    // Occupancy 1 and, in the second space, 0.25 then 0.75 (counted whole).
    Install({"[==SY-01-OC==]", "$ a", "SY-01-OC = SCHEDULE", "THRU DEC 31 (ALL) (1,24) (1)", "..",
             "[==SY-02-OC==]", "$ b", "SY-02-OC = SCHEDULE", "THRU JUN 30 (ALL) (1,24) (0.25)",
             "THRU DEC 31 (ALL) (1,24) (0.75)", ".."});
    TOrvscheduleList ventilation("VN");
    ventilation.Days = {MakeDay("01", 0, 1, 8, 17)};
    ventilation.Weeks = {MakeSameWeek("01", 0)};
    ventilation.Periods = {MakePeriod(12, 31, 0)};
    ventilation.Expand().ExpandSchedule();

    struct Case
    {
        double Supply, Ratio, FirstHalf, SecondHalf;
    };
    // 150 and 300 cfm of outside air; no supply flow counts as all of it.
    for (const Case& c :
         {Case{300, 0, 0.5, 1}, Case{3000, 0.2, 0.2, 0.2}, Case{30000, 0, 0.01, 0.01}, Case{0, 0, 1, 1}}) {
        TOutsideAirList list;
        list.Supply = c.Supply;
        list.Ratio = c.Ratio;
        // Has to be linked before the combining, which uses the fan's hours to decide where the
        // result is 0.
        list.SetLinkedSchedule(&ventilation);
        list.CombineOfType({"01", "02"}, TOrvScheduleType::stOC);
        const TOrvScheduleExpand& expand = list.Expand();
        ASSERT_EQ(expand.NbOfPeriods(), 2);
        EXPECT_DOUBLE_EQ(expand.GetDayValues(0, 2)[10], c.FirstHalf) << c.Supply;
        EXPECT_DOUBLE_EQ(expand.GetDayValues(1, 7)[10], c.SecondHalf) << c.Supply;
        // The fan runs during hours 8 to 16, so hours 3 and 20 are 0 whatever the supply flow is.
        EXPECT_EQ(expand.GetDayValues(0, 2)[3], 0) << c.Supply;
        EXPECT_EQ(expand.GetDayValues(1, 7)[20], 0) << c.Supply;
    }
}

}  // namespace
