/*
 * Checks the typed schedule lists without a full calculation: their fixed properties, the linking
 * of set points to another schedule's hours, the set points derived for a space's features, and
 * the merging of the schedules named by a system's spaces. Two sources of schedules are in play:
 * the library of the engine input file and the global schedule editor, which supplies custom ones.
 * Two calculations are kept apart as well, the building's and the one the input file serves, so a
 * test can tell which of them a list wrote to. Both globals are set up before a test and released
 * after it.
 */
#include "simulation/model/schedule_typed_lists.h"

#include "framework/model/var_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/schedule_edit.h"
#include "simulation/model/schedule_expand.h"
#include "support/schedule_builders.h"
#include "support/space_fixture.h"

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
    // Row keeps a reference to its list, so the lists are declared outside the table and outlive
    // it.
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
    // These properties are specific to one or two of the types, so they are checked outside the
    // table. The outside-air list must keep the very fan list it was given, not a copy.
    EXPECT_EQ(vn.StripHoursMode(), 1);
    EXPECT_EQ(oa.LinkedSchedule(), &vn);
    EXPECT_EQ(da.sTag3(), "DA");
    EXPECT_EQ(ht.GetTagSys(), "00");
}

// A library schedule of each set-point type: 18 all day, 21 from 8 to 17.
QStringList SetPointSection(const QString& Code)
{
    const QString day = "SD-S100-" + Code, week = "SW-S100-" + Code;
    // The values are 18 at indexes 0 to 7, 21 at 8 to 16 and 18 again from 17 on. Heating and
    // cooling use the same figures, so a difference in results comes from the list type.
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
        // The global takes ownership of the editor; passing nullptr in TearDown releases it so
        // that the next test starts without these schedules.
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
    // The first five week entries use day 0, on from 6 to 20, and the last three use day 1, off
    // all day.
    availability.Days = {MakeDay("01", 0, 1, 6, 20), MakeDay("02", 0)};
    availability.Weeks = {MakeWeek("01", {0, 0, 0, 0, 0, 1, 1, 1})};
    availability.Periods = {MakePeriod(12, 31, 0)};

    struct Case
    {
        const char* Name;
        std::unique_ptr<TOrvScheduleListSpace> List;
        double Off, On, Start;
    };
    // Heating rests at the lower level and rises to the higher; cooling does the opposite. The
    // first available hour differs too: heating starts halfway, (18 + 21) / 2 = 19.5, while
    // cooling goes straight to 18.
    Case cases[] = {{"heating", std::make_unique<TOrvScheduleListSpaceHT>(nullptr), 18, 21, 19.5},
                    {"cooling", std::make_unique<TOrvScheduleListSpaceCL>(nullptr), 21, 18, 18}};
    // The cases own their lists through unique_ptr and cannot be copied, hence the loop by
    // reference.
    for (Case& c : cases) {
        c.List->SetLinkedSchedule(&availability);
        c.List->ExecuteLink("S1");
        // The list keeps the single day of S1 although the linked schedule has two.
        ASSERT_EQ(c.List->nbDays(), 1) << c.Name;
        const tSchValues& v = c.List->Days[0].Values;
        // Hours 6 to 19 are available. Hour 5 is the last one off, 6 the start and 7 the first at
        // full level; 20 is off again. S1's own day would still be at 18 at hour 7 and at hour 19.
        EXPECT_EQ(v[5], c.Off) << c.Name;
        EXPECT_EQ(v[6], c.Start) << c.Name;
        EXPECT_EQ(v[7], c.On) << c.Name;
        EXPECT_EQ(v[19], c.On) << c.Name;
        EXPECT_EQ(v[20], c.Off) << c.Name;
        EXPECT_TRUE(c.List->Days[0].Check) << c.Name;
    }
}

// A space of a building whose calculation is not the one the model input
// file serves; the input's library holds the heating set point "S1".
class SpaceSchedules : public SpaceFixture
{
protected:
    void SetUp() override
    {
        TOrvInputFile& input = EngineInputFile();
        input.InitAll(&served, QString(), true, u'$', QString());
        input.loadLib(TStringList(SetPointSection("PC") + SetPointSection("PR")));
        auto editor = std::make_unique<TOrvScheduleEdit>();
        // C9 has the same values as S1 but exists in the editor alone, as a heating set point, so
        // a list that resolves it must have looked there.
        editor->loadLib(TStringList(SetPointSection("PC").replaceInStrings("S1", "C9")));
        SetGlobalScheduleEdit(std::move(editor));
    }
    void TearDown() override
    {
        SetGlobalScheduleEdit(nullptr);
        FreeGlobalInputFiles();
    }

    // Kept apart from the fixture's calculation so that a schedule sent to the wrong one is
    // noticed.
    TFakeCalculation served{TOrvCalculationType::ctDOE2};
};

TEST_F(SpaceSchedules, ListsOfASpaceWorkForItsBuildingsCalculation)
{
    TOrvCustomBuildingSpace& space = AddSpace();
    space.SetName("Bureau");
    space.SetScheduleIdx("S1");
    TOrvScheduleListSpaceHT& heating = space.HeatingSchedule();
    EXPECT_EQ(heating.BuildingSpace(), &space);
    EXPECT_EQ(heating.GetCalculation(), &calculation);
    // A list without a space or system falls back to the calculation the input file serves.
    EXPECT_EQ(TOrvscheduleList("OC").GetCalculation(), &served);
    EXPECT_EQ(heating.SpaceTag(), "S1");
    EXPECT_FALSE(heating.GetIsCustom());
    // The override for this type wins over the space's general tag S1 and takes effect on the next
    // read, without rebuilding the list.
    space.SetOverrideScheduleIdx(TOrvScheduleType::stPC, "C9");
    EXPECT_EQ(heating.SpaceTag(), "C9");
    EXPECT_TRUE(heating.GetIsCustom());

    // Loads the schedule first, so that the listed variables describe the content of C9 and not an
    // empty list.
    heating.LoadSch();
    TOrvvarList sl;
    heating.Vlist(sl);
    for (const char* line : {"BuildingSpace=Bureau", "Calculation=Fake", "TagSys=00", "TypeOf=PC", "Mode=11",
                             "Name=SY-C9-PC", "IsCustom=Oui", "PeriodsDates=1", "stFinal=13"})
        EXPECT_TRUE(sl.Lines().contains(QString::fromLatin1(line))) << line << "\n"
                                                                    << sl.Text().toStdString();
    EXPECT_FALSE(sl.Text().contains("ModifDate"));
}

TEST_F(SpaceSchedules, HeatingSetPointsAreDerivedForTheSpacesFeatures)
{
    struct Case
    {
        const char* Name;
        bool NightSetBack, SCR, Radiant;
        double Night, Day;
        const char* Suffix;
    };
    // Starting from 18 and 21, SCR lowers both levels by 1 and a radiant floor by 2. The two do
    // not add up: together they give 16 and 19, not 15 and 18. Without setback the night level
    // holds all day, so a radiant floor gives 18 - 2 = 16 throughout. A null suffix marks the case
    // where the library schedule needs no change. The blank after "avec SCR " belongs to the
    // expected name.
    const Case cases[] = {
        {"setback only", true, false, false, 18, 21, nullptr},
        {"no setback", false, false, false, 18, 18, " sans RN"},
        {"SCR", true, true, false, 17, 20, " avec SCR "},
        {"SCR and radiant floor", true, true, true, 16, 19, " avec SCR et Plancher radiant"},
        {"radiant, no setback", false, false, true, 16, 16, " sans RN avec Plancher radiant"},
    };
    for (const Case& c : cases) {
        // Both records are emptied for each case, so a name or schedule left by the previous one
        // cannot satisfy the checks.
        calculation.Schedules.clear();
        EngineInputFile().ListVal.Clear();
        TOrvCustomBuildingSpace& space = AddSpace();
        space.SetScheduleIdx("S1");
        space.SetNightSetBack(c.NightSetBack);
        space.SetSCRRegulators(c.SCR);
        space.SetRadiantFloor(c.Radiant);
        TOrvScheduleListSpaceHT& heating = space.HeatingSchedule();
        heating.Execute();
        if (c.Suffix == nullptr) {
            EXPECT_TRUE(calculation.Schedules.isEmpty()) << c.Name;
            EXPECT_EQ(EngineInputFile().ListVal.Values("SY_PC"), "SY-S1-PC") << c.Name;
            continue;
        }
        // A derived schedule gets a new name without hyphens; 00 stands where the system number
        // goes, as the space has no system.
        EXPECT_EQ(EngineInputFile().ListVal.Values("SY_PC"), "SY00S1PC") << c.Name;
        ASSERT_EQ(calculation.Schedules.size(), 1) << c.Name;
        EXPECT_TRUE(calculation.Schedules[0].startsWith(QStringLiteral("SY_PC|SY00S1PC|set point - 00") +
                                                        c.Suffix + u'|'))
            << c.Name << ": " << calculation.Schedules[0].toStdString();
        EXPECT_EQ(heating.GetValue(0, 0, 3), c.Night) << c.Name;
        EXPECT_EQ(heating.GetValue(0, 6, 10), c.Day) << c.Name;
    }
}

TEST_F(SpaceSchedules, ACustomHeatingSetPointIsSavedAsItIs)
{
    TOrvCustomBuildingSpace& space = AddSpace();
    space.SetOverrideScheduleIdx(TOrvScheduleType::stPC, "C9");
    // For S1 these two settings would flatten the set point to 16. The custom C9 must keep its 21
    // instead, and is written out under its own name.
    space.SetNightSetBack(false);
    space.SetRadiantFloor(true);
    space.HeatingSchedule().Execute();
    ASSERT_EQ(calculation.Schedules.size(), 1);
    EXPECT_TRUE(calculation.Schedules[0].startsWith("SY_PC|SY-C9-PC||$ set point"));
    EXPECT_TRUE(calculation.Schedules[0].contains("21, 21"));
}

TEST_F(SpaceSchedules, SpacesOfAnIndirectSupplierLinkTheirSetPointsToItsHours)
{
    using enum TOrvHvacSystemType;
    TOrvHvacCustomSystem supplier(&building, sys3, sys3), supplied(&building, sys3, sys3);
    // The number, the central flag and the supplied system together set up the indirect supplier
    // that the ASSERT confirms before the lists are tried.
    supplier.SetRefNo(5);
    supplier.SetsysCentral(true);
    supplier.AddOutSideAirto(&supplied);
    ASSERT_TRUE(supplier.IsIndirectSupplier());
    // Available from 6 to 20.
    TOrvscheduleList availability("AN");
    availability.Days = {MakeDay("01", 0, 1, 6, 20)};
    availability.Weeks = {MakeSameWeek("01", 0)};
    availability.Periods = {MakePeriod(12, 31, 0)};

    TOrvCustomBuildingSpace& first = AddSpace();
    first.SetScheduleIdx("S1");
    first.SetNightSetBack(true);
    first.SetHVAC(&supplier);
    // The number comes from the system set on the space; a space without one gives 00.
    EXPECT_EQ(first.CoolingSchedule().GetTagSys(), "05");
    EXPECT_EQ(AddSpace().CoolingSchedule().GetTagSys(), "00");

    TOrvScheduleListSpaceCL& cooling = first.CoolingSchedule();
    cooling.SetLinkedSchedule(&availability);
    cooling.Execute();
    ASSERT_EQ(calculation.Schedules.size(), 1);
    // The cooling name carries the system number and 00 but no space tag, so spaces of one system
    // share it. The heating name further down keeps the tag S1.
    EXPECT_TRUE(calculation.Schedules[0].startsWith("SY_PR|SY0500PR|"))
        << calculation.Schedules[0].toStdString();
    // Hour 3 lies outside 6 to 20 and takes the higher level; hour 10 lies inside and takes the
    // lower.
    EXPECT_EQ(cooling.GetValue(0, 0, 3), 21);
    EXPECT_EQ(cooling.GetValue(0, 0, 10), 18);

    TOrvScheduleListSpaceHT& heating = first.HeatingSchedule();
    heating.SetLinkedSchedule(&availability);
    heating.Execute();
    ASSERT_EQ(calculation.Schedules.size(), 2);
    EXPECT_TRUE(calculation.Schedules[1].startsWith("SY_PC|SY05S1PC|"))
        << calculation.Schedules[1].toStdString();
    EXPECT_EQ(heating.GetValue(0, 0, 3), 18);
    EXPECT_EQ(heating.GetValue(0, 0, 6), 19.5);
    EXPECT_EQ(heating.GetValue(0, 0, 10), 21);

    // Once the calculation has written the system's schedule, the next
    // space of the system leaves it.
    EngineInputFile().ListSCH2input.Add("SY0500PR");
    TOrvCustomBuildingSpace& second = AddSpace();
    second.SetScheduleIdx("S1");
    second.SetHVAC(&supplier);
    second.CoolingSchedule().Execute();
    // The second space would write the same SY0500PR. Finding that name in ListSCH2input, the list
    // adds nothing and the count stays at 2.
    EXPECT_EQ(calculation.Schedules.size(), 2);
}

TEST_F(SpaceSchedules, AMultizoneMakeUpAirSystemUsesTheLibrarysHeatingSetPoint)
{
    TOrvHvacCustomSystem makeUp(&building, TOrvHvacSystemType::sys3, TOrvHvacSystemType::sys3);
    makeUp.SetsysCentral(true);
    makeUp.SetsysMultiZone(true);
    makeUp.SetsysMakeUpAir(true);
    ASSERT_TRUE(makeUp.IsSysAm());
    TOrvCustomBuildingSpace& space = AddSpace();
    space.SetScheduleIdx("S1");
    // No setback and a radiant floor would otherwise derive a schedule at 16; for this kind of
    // system S1 must be used unchanged.
    space.SetNightSetBack(false);
    space.SetRadiantFloor(true);
    space.SetHVAC(&makeUp);
    space.HeatingSchedule().Execute();
    EXPECT_TRUE(calculation.Schedules.isEmpty());
    EXPECT_EQ(EngineInputFile().ListVal.Values("SY_PC"), "SY-S1-PC");
}

TEST_F(SpaceSchedules, ASystemCombinesTheSchedulesItsSpacesName)
{
    // This replaces the fixture's editor. Schedule 01 is 0 all year and 02 is 1 all year, so the
    // merged value shows whether 02 took part.
    auto editor = std::make_unique<TOrvScheduleEdit>();
    editor->loadLib(
        TStringList({"[==SY-01-OC==]", "$ a", "SY-01-OC = SCHEDULE", "THRU DEC 31 (ALL) (1,24) (0)", "..",
                     "[==SY-02-OC==]", "$ b", "SY-02-OC = SCHEDULE", "THRU DEC 31 (ALL) (1,24) (1)", ".."}));
    SetGlobalScheduleEdit(std::move(editor));
    using enum TOrvHvacSystemType;
    TOrvHvacCustomSystem system(&building, sys3, sys3), supplied(&building, sys3, sys3);
    system.SetRefNo(4);
    system.AddOutSideAirto(&supplied);
    for (const char* tag : {"01", "01", "02"})
        AddSpace().SetScheduleIdx(tag);
    // Spaces are given by index from 0. The system has the two tagged 01, and the system it
    // supplies has the one tagged 02.
    system.AddSpace(0);
    system.AddSpace(1);
    supplied.AddSpace(2);

    TOrvscheduleList combined(&system, "OC", 2, 1, 3);
    // The repeated 01 is listed once, and the supplied system's tag follows the system's own.
    EXPECT_EQ(combined.SystemScheduleTags(), QStringList({"01", "02"}));
    // What outside-air combining reads of the system.
    building.BuildingSpaces().GetItem(1)->ExhaustSpec().SetFlow(250);
    system.VentilationSystem().SetSupply(900);
    EXPECT_EQ(combined.SpaceOutsideAirFlow(1), 250);
    EXPECT_EQ(combined.SpaceOutsideAirFlow(2), 0);
    EXPECT_EQ(combined.SupplyFlow(), 900);
    EXPECT_EQ(combined.GetTagSys(), "04");
    EXPECT_EQ(combined.GetCalculation(), &calculation);
    EXPECT_TRUE(combined.GetIsCustom());
    combined.Execute();
    ASSERT_EQ(calculation.Schedules.size(), 1);
    EXPECT_TRUE(calculation.Schedules[0].startsWith("SY_OC|SY0400OC|"))
        << calculation.Schedules[0].toStdString();
    // At hour 5 the schedules hold 0 and 1, and the merged one holds 1.
    EXPECT_EQ(combined.GetValue(0, 0, 5), 1);

    // Without merging the first schedule named is used as it is.
    TOrvscheduleList unmerged(&system, "OC", 2, -1, 3);
    unmerged.Execute();
    ASSERT_EQ(calculation.Schedules.size(), 2);
    EXPECT_TRUE(calculation.Schedules[1].startsWith("SY_OC|SY-01-OC||$ a"));

    // A multizone make-up air system counts only the spaces it supplies.
    system.SetsysCentral(true);
    system.SetsysMultiZone(true);
    system.SetsysMakeUpAir(true);
    ASSERT_TRUE(system.IsSysAm());
    // Its own spaces, both tagged 01, drop out. One tag is left, so there is nothing to merge and
    // 02 is saved under its own name.
    EXPECT_EQ(combined.SystemScheduleTags(), QStringList({"02"}));
    combined.Execute();
    ASSERT_EQ(calculation.Schedules.size(), 3);
    EXPECT_TRUE(calculation.Schedules[2].startsWith("SY_OC|SY-02-OC||$ b"));

    TOrvHvacCustomSystem empty(&building, sys3, sys3);
    TOrvscheduleList none(&empty, "OC", 2, 1, 3);
    none.Execute();
    // A system without spaces yields the SY-OFF schedule, and it goes to the calculation served by
    // the input file: the building's count stays at 3.
    EXPECT_EQ(calculation.Schedules.size(), 3);
    ASSERT_EQ(served.Schedules.size(), 1);
    EXPECT_TRUE(served.Schedules[0].startsWith("SY_OC|SY-OFF|"));
}

}  // namespace
