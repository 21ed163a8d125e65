/*
 * Checks what the schedule lists of a system and its spaces hand to the calculation when they are
 * executed. The fixture loads one-day schedules into the global engine input file; a test then
 * builds a rule, building and system with UseRule, adds spaces, switches features on and executes
 * a list. Results are read back from calculation.Schedules, from the name stored in ListVal and
 * from the hours returned by GetValue. UseRule has to run before AddSpace, Ventilation or
 * OutsideAir, because these dereference the optionals it fills.
 */
#include "framework/model/var_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/custom_equipment.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/schedule_typed_lists.h"
#include "simulation/model/support/model_doubles.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

// A library schedule of one day for every day type, written as the
// library writes them: 24 values on two lines.
QStringList DaySection(const QString& Tag, const QString& Code, const std::array<double, 24>& Values)
{
    // The names tie the section together: the schedule refers to the week and the week to the day.
    // Tag V1 with code VN gives SY-V1-VN, SW-V100-VN and SD-V100-VN.
    const QString name = "SY-" + Tag + "-" + Code, day = "SD-" + Tag + "00-" + Code,
                  week = "SW-" + Tag + "00-" + Code;
    QString first = "( ", second = "  ";
    for (int h = 0; h < 24; ++h) {
        // Hours 0 to 11 go to the first line and 12 to 23 to the second; hour 23 closes the
        // bracket instead of adding a comma.
        QString& line = h < 12 ? first : second;
        line += QString::number(Values[static_cast<size_t>(h)]) + (h == 23 ? " )" : ", ");
    }
    return {"[==" + name + "==]",
            "$ schedule " + Tag,
            day + " = DAY-SCHEDULE",
            "(1,24)",
            first,
            second,
            "..",
            week + " = WEEK-SCHEDULE",
            "(ALL) " + day,
            "..",
            name + " = SCHEDULE",
            "THRU DEC 31",
            week,
            ".."};
}

// High from hour From up to (not including) hour To, Low elsewhere.
std::array<double, 24> Hours(double Low, double High, int From, int To)
{
    std::array<double, 24> v{};
    // Hour To itself stays Low: Hours(0, 1, 6, 20) is 1 at indexes 6 to 19, fourteen hours in all.
    for (int h = 0; h < 24; ++h)
        v[static_cast<size_t>(h)] = h >= From && h < To ? High : Low;
    return v;
}

// A system numbered 4 of a building under a rule of the given type (none
// for 0), whose engine input's library holds the schedules the tests name.
class SystemSchedules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The input file is global and receives the address of this fixture's calculation, so
        // TearDown frees it while that member still exists.
        TOrvInputFile& input = EngineInputFile();
        input.InitAll(&calculation, QString(), true, u'$', QString());
        // O2 reaches 0.5 where O1 reaches 1, so a flow weighted by occupancy differs from one that
        // just counts occupied spaces. A2 rests at -999 instead of 0, which the pool unit test
        // relies on.
        QStringList library;
        library << DaySection("V1", "VN", Hours(0, 1, 6, 20)) << DaySection("O1", "OC", Hours(0, 1, 8, 17))
                << DaySection("O2", "OC", Hours(0, 0.5, 7, 18)) << DaySection("A1", "AN", Hours(0, 1, 8, 17))
                << DaySection("A2", "AN", Hours(-999, 1, 8, 17));
        input.loadLib(TStringList(library));
    }
    void TearDown() override { FreeGlobalInputFiles(); }

    void UseRule(int Type, TOrvHvacSystemType System = TOrvHvacSystemType::sys6)
    {
        // The system is built on the building and the building on the rule, so they are released
        // from the system down and rebuilt in the opposite order. Schedules already collected by
        // calculation stay, which is why the looping tests clear them.
        system.reset();
        building.reset();
        rule.reset();
        if (Type != 0)
            rule.emplace(Type);
        building.emplace(&project, rule ? &*rule : nullptr, &calculation);
        system.emplace(&*building, System, System);
        system->SetRefNo(4);
    }

    // A space of 1,000 ft² needing Outside cfm of outside air, with its
    // occupancy, fan and outside-air schedules.
    TOrvCustomBuildingSpace& AddSpace(double Outside, const QString& Occupancy, const QString& Availability)
    {
        auto made = std::make_unique<TOrvCustomBuildingSpace>(&*building);
        // The reference is taken before ownership moves to the building; moving the pointer leaves
        // the space at the same address, so it can still be used and returned.
        TOrvCustomBuildingSpace& space = *made;
        building->BuildingSpaces().Add(std::move(made));
        space.SetRefNo(building->BuildingSpaces().Count());
        space.SetZoneArea(1000);
        // 1,000 ft² at a density of 100 makes 10 occupants, so a tenth of Outside for one occupant
        // adds up to Outside cfm for the space.
        space.Occupancy().SetDensity(100);
        space.SetMinOutsideAir(Outside / 10);
        space.SetScheduleIdx("V1");
        space.SetOverrideScheduleIdx(TOrvScheduleType::stOC, Occupancy);
        space.SetOverrideScheduleIdx(TOrvScheduleType::stAN, Availability);
        // Reference numbers start at 1 and follow the count after the space was added, while the
        // system takes the index from 0.
        system->AddSpace(space.RefNo() - 1);
        return space;
    }

    TOrvHvacVentilationSystem& Ventilation() { return system->VentilationSystem(); }
    TOrvScheduleListOA& OutsideAir() { return Ventilation().OutsideAirSystem().ScheduleAN(); }

    // Members are destroyed in reverse order of declaration: the system goes before its building,
    // the building before its rule, and the calculation and project last.
    TFakeProject project;
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    std::optional<TFakeRule> rule;
    std::optional<TStubBuilding> building;
    std::optional<TOrvHvacCustomSystem> system;
};

TEST_F(SystemSchedules, TheFanScheduleIsStrippedUnderCentralizedControl)
{
    UseRule(0);
    AddSpace(0, "O1", "A1");
    TOrvScheduleListVN& fan = Ventilation().Schedule();
    fan.Execute();
    // One library schedule is used as it stands.
    EXPECT_TRUE(calculation.Schedules.isEmpty());
    EXPECT_EQ(EngineInputFile().ListVal.Values("SY_VN"), "SY-V1-VN");

    Ventilation().SetCentralizedControl(true);
    // The same list is executed again and must pick up the changed control. V1 runs at hours 6 to
    // 19; losing one hour at both ends leaves 7 to 18. The new name is made of system number 04
    // and tag V1.
    fan.Execute();
    ASSERT_EQ(calculation.Schedules.size(), 1);
    EXPECT_TRUE(calculation.Schedules[0].startsWith("SY_VN|SY04V1VN|"))
        << calculation.Schedules[0].toStdString();
    EXPECT_EQ(fan.GetValue(0, 0, 6), 0);
    EXPECT_EQ(fan.GetValue(0, 0, 7), 1);
    EXPECT_EQ(fan.GetValue(0, 0, 18), 1);
    EXPECT_EQ(fan.GetValue(0, 0, 19), 0);
}

TEST_F(SystemSchedules, OutsideAirHoursAreStrippedByTheRuleAndTheSensor)
{
    struct Case
    {
        const char* Name;
        int Rule;
        bool Central, CO2;
        int StripMode, Digits;
        bool Combined;
    };
    // With no rule or rules 1 and 2, the strip mode is 1 for central control plus 2 for the
    // sensor, so both give 3, and a sensor sets the digits to -2. Under rules 3 and 4 the rows
    // expect mode 1, even with neither feature on, and that last row still writes no schedule of
    // its own.
    const Case cases[] = {
        {"other rule, central", 0, true, false, 1, 0, true},
        {"other rule, sensor", 1, false, true, 2, -2, true},
        {"other rule, both", 2, true, true, 3, -2, true},
        {"other rule, neither", 0, false, false, 0, 0, false},
        {"Dovra rule, central", 3, true, false, 1, 0, true},
        {"utility rule, neither", 4, false, false, 1, 0, false},
    };
    for (const Case& c : cases) {
        calculation.Schedules.clear();
        UseRule(c.Rule);
        AddSpace(0, "O1", "A1");
        Ventilation().SetCentralizedControl(c.Central);
        Ventilation().OutsideAirSystem().SetCO2Sensor(c.CO2);
        OutsideAir().Execute();
        EXPECT_EQ(OutsideAir().StripHoursMode(), c.StripMode) << c.Name;
        EXPECT_EQ(OutsideAir().NbDigits(), c.Digits) << c.Name;
        EXPECT_EQ(calculation.Schedules.size(), c.Combined ? 1 : 0) << c.Name;
        if (c.Combined) {
            EXPECT_TRUE(calculation.Schedules[0].startsWith("SY_AN|SY04A1AN|")) << c.Name;
        }
        // Central control keeps the base level at both ends of the day.
        if (c.Central) {
            // A1 rises at hour 8, so a 0 here shows that its first hour was taken off.
            EXPECT_EQ(OutsideAir().GetValue(0, 0, 8), 0) << c.Name;
        }
    }
}

TEST_F(SystemSchedules, ASensorUnderTheUtilitysRulesGivesOutsideAirFractions)
{
    for (int type : {4, 3}) {
        calculation.Schedules.clear();
        // Building afresh restarts the space numbers at 1 and drops the spaces of the previous
        // rule type.
        UseRule(type);
        AddSpace(200, "O1", "A1");
        AddSpace(300, "O2", "A1");
        Ventilation().SetSupply(1000);
        Ventilation().OutsideAirSystem().SetCO2Sensor(true);
        // The fan's hours, expanded as the sensor makes it combine.
        Ventilation().Schedule().Execute();
        OutsideAir().Execute();
        EXPECT_EQ(OutsideAir().Mode(), 2);
        EXPECT_EQ(OutsideAir().NbDigits(), 2);
        // Entry 0 is the fan's schedule and entry 1 the outside air's, in the order of the two
        // Execute calls.
        ASSERT_EQ(calculation.Schedules.size(), 2) << type;
        EXPECT_TRUE(calculation.Schedules[1].startsWith("SY_AN|SY0400AN|schedule A1 - "))
            << calculation.Schedules[1].toStdString();
        // The occupied flows over the supply while the fan runs: none at
        // 3 and 21, the floor 0.01 at 6, 0.5 x 300 at 7, 200 + 150 at 10.
        struct Hour
        {
            int At;
            double Fraction;
        };
        // At 17 occupancy O1 has ended and O2 is still at 0.5, so 150 of 1,000 cfm gives 0.15
        // again. V1 starts at 6, before either space is occupied, which is where the floor shows.
        for (const Hour& h :
             {Hour{3, 0}, Hour{6, 0.01}, Hour{7, 0.15}, Hour{10, 0.35}, Hour{17, 0.15}, Hour{21, 0}})
            EXPECT_NEAR(OutsideAir().GetValue(0, 0, h.At), h.Fraction, 1e-9) << type << " at " << h.At;
    }
}

TEST_F(SystemSchedules, APoolUnitFlagsTheDaysItsFirstSpaceNeedsOutsideAir)
{
    UseRule(0, TOrvHvacSystemType::sys4);
    // Outside air is needed in the hours above -999.
    TOrvCustomBuildingSpace& space = AddSpace(0, "O1", "A2");
    TOrvPool& pool = *building->NewPool(&space);
    pool.SetArea(800);
    pool.SetTypeOfDehum(TOrvDehumificatorType::dhtOutsideAir);
    // Both the pool and the system are set to dehumidify with outside air before HasPoolOA is
    // checked; the ASSERT ends the test if the setup does not make a pool unit.
    system->CoolingSystem().DehumidificationSystem().SetTypeOf(TOrvDehumificatorType::dhtOutsideAir);
    ASSERT_TRUE(system->HasPoolOA());
    OutsideAir().Execute();
    ASSERT_EQ(calculation.Schedules.size(), 1);
    EXPECT_TRUE(calculation.Schedules[0].startsWith("SY_AN|SY-A2-DN|schedule A2 - Déshumidification : A/N|"))
        << calculation.Schedules[0].toStdString();
    EXPECT_EQ(OutsideAir().GetValue(0, 0, 3), -999);

    TOrvScheduleListDA& need = Ventilation().OutsideAirSystem().ScheduleDA();
    need.Execute();
    ASSERT_EQ(calculation.Schedules.size(), 2);
    EXPECT_TRUE(calculation.Schedules[1].startsWith("SY_DA|SY-A2-DA|schedule A2 - besoins en A/N|"))
        << calculation.Schedules[1].toStdString();
    // The flag is the reverse of the A2 hours: 1 at 3, where A2 holds -999, and 0 at 10, where it
    // holds 1.
    EXPECT_EQ(need.GetValue(0, 0, 3), 1);
    EXPECT_EQ(need.GetValue(0, 0, 10), 0);
    EXPECT_EQ(EngineInputFile().ListVal.Values("SY_DA"), "SY-A2-DA");
}

TEST_F(SystemSchedules, ASystemWithoutPoolUnitWritesNoOutsideAirNeed)
{
    UseRule(0);
    AddSpace(0, "O1", "A1");
    Ventilation().OutsideAirSystem().ScheduleDA().Execute();
    EXPECT_TRUE(calculation.Schedules.isEmpty());
    // Beyond writing no schedule, the list must leave no name behind in the input file.
    EXPECT_TRUE(EngineInputFile().ListVal.Values("SY_DA").isEmpty());
}

TEST_F(SystemSchedules, ACoolingScheduleSaysWhetherItsSpaceNeedsTheCoolingFunction)
{
    struct Case
    {
        const char* Tag;
        bool Cools;
        const char* Written;
    };
    // The function is needed when the tag is V1 and the system does not cool; changing either one
    // gives 0.
    for (const Case& c : {Case{"V1", false, "1"}, Case{"C3", false, "0"}, Case{"V1", true, "0"}}) {
        UseRule(0);
        TOrvCustomBuildingSpace& space = AddSpace(0, "O1", "A1");
        space.SetOverrideScheduleIdx(TOrvScheduleType::stPR, c.Tag);
        system->CoolingSystem().SetEnabled(c.Cools);
        // The journal is attached just before Execute, and the last entry is the one compared.
        TOrvInputFileJournal journal(EngineInputFile());
        space.CoolingSchedule().Execute();
        EXPECT_EQ(journal.Entries().last(), QStringLiteral("value coolfunc=") + c.Written) << c.Tag;
        TOrvvarList sl;
        space.CoolingSchedule().Vlist(sl);
        // The variable list must agree with the value written to the input file, with 1 shown as
        // Oui and 0 as Non.
        EXPECT_EQ(sl.Lines().last(), QStringLiteral("NeedFunction=") + (c.Written[0] == '1' ? "Oui" : "Non"))
            << c.Tag;
    }
}

}  // namespace
