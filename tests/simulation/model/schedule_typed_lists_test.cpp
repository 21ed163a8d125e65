#include "simulation/model/schedule_typed_lists.h"

#include "simulation/model/global_input_files.h"
#include "simulation/model/schedule_edit.h"
#include "simulation/model/schedule_expand.h"
#include "support/schedule_builders.h"

#include <gtest/gtest.h>

using namespace schedule_builders;

namespace
{

TEST(ScheduleTypedLists, CarryTheirTypeModeDigitsAndLines)
{
    TOrvScheduleListVN vn;
    TOrvScheduleListOA oa("AN", &vn);
    TOrvScheduleListDA da;
    TOrvScheduleListSpaceHT ht;
    TOrvScheduleListSpaceCL cl;
    TOrvScheduleListSpaceEC ec;
    struct Row
    {
        const TOrvscheduleList& List;
        const char* Code;
        TOrvScheduleType Type;
        int Mode, Digits, Lines;
    };
    for (const Row& r :
         {Row{vn, "VN", TOrvScheduleType::stVN, 1, 0, 2}, Row{oa, "AN", TOrvScheduleType::stAN, 0, 0, 3},
          Row{da, "DA", TOrvScheduleType::stAN, 3, 0, 2}, Row{ht, "PC", TOrvScheduleType::stPC, 11, 1, 2},
          Row{cl, "PR", TOrvScheduleType::stPR, 0, 1, 2}, Row{ec, "EC", TOrvScheduleType::stEC, 3, 1, 2}}) {
        EXPECT_EQ(r.List.FID, r.Code);
        EXPECT_EQ(r.List.TypeOf(), r.Type) << r.Code;
        EXPECT_EQ(r.List.Mode(), r.Mode) << r.Code;
        EXPECT_EQ(r.List.NbDigits(), r.Digits) << r.Code;
        EXPECT_EQ(r.List.NbLines(), r.Lines) << r.Code;
    }
    EXPECT_EQ(vn.StripHoursMode(), 1);
    EXPECT_EQ(oa.LinkedSchedule(), &vn);
    EXPECT_EQ(da.sTag3(), "DA");
    EXPECT_EQ(ht.GetTagSys(), "00");
}

// A library schedule of each set-point type: 18 all day, 21 from 8 to 17.
QStringList SetPointSection(const QString& Code)
{
    const QString day = "SD-S100-" + Code, week = "SW-S100-" + Code;
    return {"[==SY-S1-" + Code + "==]",
            "$ set point",
            day + " = DAY-SCHEDULE",
            "(1,24)",
            "( 18, 18, 18, 18, 18, 18, 18, 18, 21, 21, 21, 21,",
            "  21, 21, 21, 21, 21, 18, 18, 18, 18, 18, 18, 18 )",
            "..",
            week + " = WEEK-SCHEDULE",
            "(ALL) " + day,
            "..",
            "SY-S1-" + Code + " = SCHEDULE",
            "THRU DEC 31",
            week,
            ".."};
}

class SetPointLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto editor = std::make_unique<TOrvScheduleEdit>();
        editor->loadLib(TStringList(SetPointSection("PC") + SetPointSection("PR")));
        SetGlobalScheduleEdit(std::move(editor));
    }
    void TearDown() override { SetGlobalScheduleEdit(nullptr); }
};

TEST_F(SetPointLink, DaysTakeTheLevelsOfTheLinkedHours)
{
    // Available from 6 to 20: the hours come from the linked schedule, not
    // from where the list's own day is at 21.
    TOrvscheduleList availability("AN");
    availability.Days = {MakeDay("01", 0, 1, 6, 20), MakeDay("02", 0)};
    availability.Weeks = {MakeWeek("01", {0, 0, 0, 0, 0, 1, 1, 1})};
    availability.Periods = {MakePeriod(12, 31, 0)};

    struct Case
    {
        const char* Name;
        std::unique_ptr<TOrvScheduleListSpace> List;
        double Off, On, Start;
    };
    Case cases[] = {{"heating", std::make_unique<TOrvScheduleListSpaceHT>(), 18, 21, 19.5},
                    {"cooling", std::make_unique<TOrvScheduleListSpaceCL>(), 21, 18, 18}};
    for (Case& c : cases) {
        c.List->SetLinkedSchedule(&availability);
        c.List->ExecuteLink("S1");
        ASSERT_EQ(c.List->nbDays(), 1) << c.Name;
        const tSchValues& v = c.List->Days[0].Values;
        EXPECT_EQ(v[5], c.Off) << c.Name;
        EXPECT_EQ(v[6], c.Start) << c.Name;
        EXPECT_EQ(v[7], c.On) << c.Name;
        EXPECT_EQ(v[19], c.On) << c.Name;
        EXPECT_EQ(v[20], c.Off) << c.Name;
        EXPECT_TRUE(c.List->Days[0].Check) << c.Name;
    }
}

}  // namespace
