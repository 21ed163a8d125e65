/*
 * Tests the text form of a schedule in both directions. BuildScheduleText() writes the days, weeks
 * and periods of a list into the lines that stFinal() returns, and LoadStrings() or LoadText()
 * fills a list from such lines. Name, tags and tables must be set before the text is built. The
 * round trip test ties both directions together, and the last tests edit periods and query values
 * without any text.
 */
#include "simulation/model/schedule_list.h"

#include "framework/base/date_time.h"
#include "framework/base/orv_exception.h"
#include "support/schedule_builders.h"

#include <gtest/gtest.h>

using namespace schedule_builders;

namespace
{

QStringList TextOf(const TOrvscheduleList& List)
{
    return List.stFinal().Lines();
}

// An office occupancy: weekdays 8-17 at 1, weekends and holidays at 0.
void MakeOffice(TOrvscheduleList& List)
{
    // The eight places of a week are Monday to Sunday and then holidays; each number is a position
    // in Days.
    List.Days = {MakeDay("01", 0, 1, 8, 17), MakeDay("02", 0)};
    List.Weeks = {MakeWeek("01", {0, 0, 0, 0, 0, 1, 1, 1})};
    List.Periods = {MakePeriod(12, 31, 0)};
}

void ExpectSameValues(const TOrvscheduleList& Expected, const TOrvscheduleList& Actual)
{
    // Keeps the loop below from reading past the shorter list. A failed ASSERT leaves only this
    // function, so the calling test goes on.
    ASSERT_EQ(Expected.nbPeriods(), Actual.nbPeriods());
    for (int p = 0; p < Expected.nbPeriods(); ++p) {
        EXPECT_EQ(Expected.Periods[p].Per, Actual.Periods[p].Per);
        for (int d = 0; d < SchDayTypeCount; ++d) {
            for (int h = 0; h < 24; ++h) {
                ASSERT_DOUBLE_EQ(Expected.GetValue(p, d, h), Actual.GetValue(p, d, h))
                    << "period " << p << " day type " << d << " hour " << h;
            }
        }
    }
}

// The last constructor argument sets two lines for 24 hours, so a line holds 12 values. Day and
// week names join tag, Id and code, as in SD, 05, 01 and OC, while the year schedule takes its
// name from SetName().
TEST(ScheduleText, WritesADayOfEqualValuesFlatAndOtherDaysOnItsLines)
{
    TOrvscheduleList list("OC", 2, 1, 2);
    list.SetName("0A", "OC");
    list.SetsTag1("05");
    // Only hour 0 differs from 0.5, which is enough to have all 24 values written out.
    list.Days = {MakeDay("01", 0.5), MakeDay("02", 0.5, 1, 0, 1)};
    // The index -1 means no day for holidays, and the week block then has no entry for them.
    list.Weeks = {MakeWeek("01", {0, 0, 0, 0, 0, 1, 1, -1})};
    list.Periods = {MakePeriod(12, 31, 0)};
    list.SetTitle("Office");
    list.BuildScheduleText(false);
    EXPECT_EQ(TextOf(list),
              QStringList({"$ Office",
                           " ",
                           "SD0501OC = DAY-SCHEDULE",
                           "(1,24) (0.50)",
                           "..",
                           " ",
                           "SD0502OC = DAY-SCHEDULE",
                           "(1,24)",
                           "( 1.00, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, ",
                           "  0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.50 )",
                           "..",
                           " ",
                           "SW0501OC = WEEK-SCHEDULE",
                           "(MON) SD0501OC  (TUE) SD0501OC  ",
                           "(WED) SD0501OC  (THU) SD0501OC  ",
                           "(FRI) SD0501OC  (SAT) SD0502OC  ",
                           "(SUN) SD0502OC  ",
                           "..",
                           " ",
                           "SY-0A-OC = SCHEDULE",
                           "THRU DEC 31 ",
                           "SW0501OC",
                           "..",
                           " "}));
}

// One period gets 0.5 from a week with two days, the other from a constant of its own. As all of
// these are equal, the text shrinks to a single period without day and week blocks, and two
// periods read back as one.
TEST(ScheduleText, WritesOneValueForTheWholeYearAndReadsItBack)
{
    TOrvscheduleList list("OC");
    list.SetName("0A", "OC");
    list.Days = {MakeDay("01", 0.5), MakeDay("02", 0.5)};
    list.Weeks = {MakeWeek("01", {0, 0, 0, 0, 0, 1, 1, 1})};
    list.Periods = {MakePeriod(6, 30, 0), MakePeriod(12, 31, -1, -1, 0.5)};
    list.BuildScheduleText(false);
    EXPECT_EQ(TextOf(list).mid(2),
              QStringList({"SY-0A-OC = SCHEDULE", "THRU DEC 31", "(ALL) (1,24) (0.50)", "..", " "}));

    TOrvscheduleList read("OC");
    read.LoadStrings(list.stFinal());
    ASSERT_EQ(read.nbPeriods(), 1);
    EXPECT_EQ(read.GetValue(0, 3, 12), 0.5);
}

// A single hour of 0.25 in the second day rules out the short form.
TEST(ScheduleText, WritesTheFullFormWhenOneHourDiffers)
{
    TOrvscheduleList list("OC");
    list.Days = {MakeDay("01", 0.5), MakeDay("02", 0.5, 0.25, 0, 1)};
    list.Weeks = {MakeWeek("01", {0, 0, 0, 0, 0, 1, 1, 1})};
    list.Periods = {MakePeriod(12, 31, 0)};
    list.BuildScheduleText(false);
    EXPECT_TRUE(TextOf(list).contains("SD02OC = DAY-SCHEDULE"));
}

// Negative digits are an upper limit: -2 writes 1 as "1" and 0.55 as "0.55". Zero digits round
// 0.55 to "1", and 2 digits write 1 as "1.00".
TEST(ScheduleText, FormatsValuesByTheirDigits)
{
    struct Case
    {
        int Digits;
        double Value;
        const char* Written;
    };
    for (const Case& c : {Case{-2, 1, "1"}, Case{-2, 0.55, "0.55"}, Case{0, 0.55, "1"}, Case{2, 1, "1.00"}}) {
        TOrvscheduleList list("OC", c.Digits, 1, 3);
        // The second day differs from the first, which keeps the full form; the values of the
        // first day then stand at index 3, after title, blank line and day name.
        list.Days = {MakeDay("01", c.Value), MakeDay("02", 0)};
        list.Weeks = {MakeWeek("01", {0, 0, 0, 0, 0, 1, 1, 1})};
        list.Periods = {MakePeriod(12, 31, 0)};
        list.BuildScheduleText(false);
        EXPECT_EQ(list.stFinal()[3], QString("(1,24) (%1)").arg(c.Written)) << c.Digits << " " << c.Value;
    }
}

// 68 and 50 degrees Fahrenheit become (68 - 32) * 5 / 9 = 20 and 10. The 10 fills hours 20 to 23,
// the last four values of the second line.
TEST(ScheduleText, WritesEnergyPlusTemperaturesInCelsius)
{
    TOrvscheduleList list("PC", 0, 11, 2);
    list.Days = {MakeDay("01", 68, 50, 20, 24)};
    list.Periods = {MakePeriod(12, 31, -1, 0)};
    list.Weeks = {MakeSameWeek("01", 0)};
    // Points the period at the week instead of directly at the day.
    list.Periods[0].WeekIdx = 0;
    list.Periods[0].DayIdx = -1;
    list.BuildScheduleText(true);
    EXPECT_EQ(list.stFinal()[4].left(12), "( 20, 20, 20");
    EXPECT_TRUE(list.stFinal()[5].endsWith("20, 10, 10, 10, 10 )"));
}

// The first week switches between indexes 0 and 1, but both entries have the same Id and values.
// It therefore counts as a week of one day and is written with ALL, as the second week is.
TEST(ScheduleText, WritesAWeekOfOneDayOnOneLine)
{
    TOrvscheduleList list("OC");
    list.Days = {MakeDay("01", 0, 1, 8, 17), MakeDay("01", 0, 1, 8, 17), MakeDay("02", 0)};
    list.Weeks = {MakeWeek("01", {0, 1, 0, 1, 0, 1, 0, 1}), MakeWeek("02", {2, 2, 2, 2, 2, 2, 2, 2})};
    list.Periods = {MakePeriod(6, 30, 0), MakePeriod(12, 31, 1)};
    list.BuildScheduleText(false);
    EXPECT_TRUE(TextOf(list).contains("(ALL) SD01OC  "));
    EXPECT_TRUE(TextOf(list).contains("(ALL) SD02OC  "));
}

struct RoundTripCase
{
    const char* Name;
    // A plain function pointer: the lambdas below fit because they capture nothing.
    void (*Build)(TOrvscheduleList&);
};

// The cases cover the different ways a period can get its values: from a week, from a day of its
// own, or from one constant.
const RoundTripCase kRoundTrips[] = {
    {"lines and week pairs", MakeOffice},
    {"week ALL and constant",
     [](TOrvscheduleList& L) {
         L.Days = {MakeDay("01", 0, 1, 7, 19)};
         L.Weeks = {MakeSameWeek("01", 0)};
         L.Periods = {MakePeriod(3, 31, 0), MakePeriod(12, 31, -1, -1, 0.25)};
     }},
    {"own day between weeks",
     [](TOrvscheduleList& L) {
         MakeOffice(L);
         // This day has no Id and belongs to no week; the middle period refers to it directly by
         // its index 2.
         L.Days.push_back(MakeDay("", 0.3, 1, 0, 5));
         L.Periods = {MakePeriod(3, 31, 0), MakePeriod(6, 30, -1, 2), MakePeriod(12, 31, 0)};
     }},
    {"constant only",
     [](TOrvscheduleList& L) {
         L.Days = {MakeDay("01", 0.25)};
         L.Weeks = {MakeSameWeek("01", 0)};
         L.Periods = {MakePeriod(12, 31, 0)};
     }},
};

// Each case is written with both naming styles, joined and with dashes, and read into a new list.
// Title, accents and the modification time must survive along with the values.
TEST(ScheduleText, EveryWrittenFormReadsBackToTheSameValues)
{
    for (const RoundTripCase& c : kRoundTrips) {
        for (const auto& [tag1, tag3] : {std::pair{"05", "OC"}, std::pair{"-0101", "-OC"}}) {
            SCOPED_TRACE(std::string(c.Name) + " " + tag1);
            TOrvscheduleList list("OC", 2, 1, 3);
            list.SetName("0101", "OC");
            list.SetTitle("Bureau été");
            list.SetModifDate(EncodeDateTime(2024, 5, 6, 7, 8, 9, 0));
            c.Build(list);
            list.SetsTag1(tag1);
            list.SetsTag3(tag3);
            list.BuildScheduleText(false);

            TOrvscheduleList read("OC", 2, 1, 3);
            read.SetName("0101", "OC");
            read.LoadStrings(list.stFinal());
            ExpectSameValues(list, read);
            EXPECT_EQ(read.Title(), "Bureau été");
            EXPECT_DOUBLE_EQ(read.ModifDate(), list.ModifDate());
            // The text is built a second time for the two-character tag only, since "-0101" has
            // five characters. It must then match the first text line by line.
            if (QString(tag1).size() == 2) {
                read.SetsTag1(tag1);
                read.SetsTag3(tag3);
                read.BuildScheduleText(false);
                EXPECT_EQ(TextOf(read), TextOf(list));
            }
        }
    }
}

// Parts that cannot be read fall back to a default or are dropped, and the rest of the text is
// still loaded. The title line is split at the bar: "x" is no date and gives 0, and "y" is the
// title.
TEST(ScheduleText, ReaderSkipsWhatItCannotPlace)
{
    TOrvscheduleList list("OC");
    list.LoadText("$ x|y\n"
                  "SD0501OC = LIST\n(1,24) (0.5)\n..\n"       // unknown kind: a day
                  "SDA01 = DAY-SCHEDULE\n(1,24) (0.9)\n..\n"  // too short: skipped
                  "SW0501OC = WEEK-SCHEDULE\n(MON) SD05XXOC (ALL)\n..\n"
                  "SY-05-OC = SCHEDULE\nTHRU JUN 30\nSW0501OC\nTHRU XYZ 99 (ALL) (1,24) (A)\n..\n");
    EXPECT_EQ(list.ModifDate(), 0);
    EXPECT_EQ(list.Title(), "y");
    ASSERT_EQ(list.nbDays(), 1);
    EXPECT_EQ(list.Days[0].Id, "01");
    ASSERT_EQ(list.nbWeeks(), 1);
    // The week names a day SD05XXOC that was not read, so Monday stays without a day.
    EXPECT_EQ(list.Weeks[0].DaysIdx[0], -1);
    ASSERT_EQ(list.nbPeriods(), 2);
    EXPECT_EQ(list.Periods[0].WeekIdx, 0);
    // An unknown month reads as January and day 99 is cut to 31. The value "(A)" is no number and
    // becomes 0.
    EXPECT_EQ(list.Periods[1].Per, "THRU JAN 31");
    EXPECT_EQ(list.Periods[1].Value, 0);
}

// The tag is the part between the dashes and the code the part after them. The type is found
// whatever the case of the code, while the name keeps the case it was given.
TEST(ScheduleText, NamesGiveTagAndCode)
{
    TOrvscheduleList list;
    list.SetName(QString("SY-0101-OC"));
    EXPECT_EQ(list.Tag(), "0101");
    EXPECT_EQ(list.FID, "OC");
    EXPECT_EQ(list.TypeOf(), TOrvScheduleType::stOC);
    list.SetName("02", "pc");
    EXPECT_EQ(list.Name(), "SY-02-pc");
    EXPECT_EQ(list.TypeOf(), TOrvScheduleType::stPC);
    // An unknown code gives stOC as well, so this answer does not show that the code was known.
    EXPECT_EQ(ScheduleTypeOfCode("zz"), TOrvScheduleType::stOC);
}

// Five lines of 24 / 5 = 4 values would write only 20 hours, and seven lines only 21. The counts 8
// and 24 divide evenly but are refused too, and so are 16 digits. A refused SetNbLines() leaves
// the former count in place.
TEST(ScheduleText, RefusesLineCountsThatDropHours)
{
    for (int lines : {0, 5, 8, 24}) {
        EXPECT_THROW(TOrvscheduleList("OC", 2, 1, lines), EOrvException) << lines;
    }
    EXPECT_THROW(TOrvscheduleList("OC", 16, 1, 3), EOrvException);
    TOrvscheduleList list("OC");
    EXPECT_THROW(list.SetNbLines(7), EOrvException);
    EXPECT_EQ(list.NbLines(), 3);
}

// The answers are the period's index after sorting, or -1 for a refused date. Deleting index 2
// does nothing, because DEC 31 is the last period and has to close the year.
TEST(SchedulePeriods, EditingKeepsTheYearClosed)
{
    TOrvscheduleList list("OC");
    MakeOffice(list);
    EXPECT_EQ(list.AddPeriod(3, 31), 0);
    EXPECT_EQ(list.AddPeriod(6, 30), 1);
    list.DeletePeriod(2);
    EXPECT_EQ(list.nbPeriods(), 3);
    EXPECT_EQ(list.ModifPeriodDate(0, 6, 30), -1);
    EXPECT_EQ(list.ModifPeriodDate(7, 1, 1), -1);
    // MAR 31 moves past JUN 30, so it changes from index 0 to 1.
    EXPECT_EQ(list.ModifPeriodDate(0, 9, 30), 1);
    EXPECT_EQ(list.Periods[1].Per, "THRU SEP 30");
    list.DeletePeriod(6, 30);
    EXPECT_EQ(list.nbPeriods(), 2);
    EXPECT_FALSE(list.PeriodExists(6, 30));

    // A day past 99 would write a sort code of five digits, ordered wrongly.
    EXPECT_EQ(list.AddPeriod(1, 100), -1);
    EXPECT_EQ(list.AddPeriod(13, 1), -1);
    EXPECT_EQ(list.ModifPeriodDate(0, 2, 0), -1);
    EXPECT_EQ(list.nbPeriods(), 2);
}

// The constant 12 of a period without week or day counts as well and lowers the minimum from 18 to
// 12.
TEST(SchedulePeriods, MinimumAndMaximumCoverDaysAndConstants)
{
    TOrvscheduleList list("PC");
    list.Days = {MakeDay("01", 18, 21, 8, 17)};
    list.Weeks = {MakeSameWeek("01", 0)};
    list.Periods = {MakePeriod(12, 31, 0)};
    EXPECT_EQ(list.MaxV(), 21);
    EXPECT_EQ(list.MinV(), 18);
    list.Periods.push_back(MakePeriod(12, 31, -1, -1, 12));
    EXPECT_EQ(list.MinV(), 12);
    // A period or day type outside its range reads as 0, which looks the same as a real value of
    // 0.
    EXPECT_EQ(list.GetValue(-1, 0, 0), 0);
    EXPECT_EQ(list.GetValue(0, 9, 0), 0);
}

}  // namespace
