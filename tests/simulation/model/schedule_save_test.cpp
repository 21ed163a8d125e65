/*
 * Tests how a schedule list saves itself into the program's global model input file and hands its
 * text to the calculation behind it. A schedule that the library already holds is only noted by
 * name, while others go to a fake calculation that records key, name, title and text joined by
 * bars. The fixture installs both before each test, since the lists find them through the global
 * and not through an argument.
 */
#include "simulation/model/schedule_list.h"

#include "simulation/model/global_input_files.h"
#include "support/model_doubles.h"

#include <gtest/gtest.h>

namespace {

// The program's model input file serving a DOE-2 calculation whose library
// holds one schedule; both go again at the end of the test.
class ScheduleSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TOrvInputFile& input = EngineInputFile();
        input.InitAll(&calculation, QString(), true, u'$', QString());
        input.loadLib(TStringList(QStringList{"[==SY-01-OC==]", "$ Office", "SY-01-OC = SCHEDULE",
                                              "THRU DEC 31 (ALL) (1,24) (1)", ".."}));
    }
    // Runs before the fixture's members are destroyed, so the global input file is gone before the
    // calculation it points to.
    void TearDown() override { FreeGlobalInputFiles(); }

    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
};

TEST_F(ScheduleSave, ALibraryScheduleIsNamedAndAnOtherIsHandedToTheCalculation)
{
    TOrvscheduleList list("OC");
    EXPECT_EQ(list.GetCalculation(), &calculation);
    // The library holds SY-01-OC, so the name is noted in the input file and no text reaches the
    // calculation.
    list.Save("01");
    EXPECT_EQ(EngineInputFile().ListSCH.Lines(), QStringList({"SY-01-OC=1"}));
    EXPECT_TRUE(calculation.Schedules.isEmpty());

    list.LoadText("$ Own\nSY-02-OC = SCHEDULE\nTHRU DEC 31 (ALL) (1,24) (0)\n..");
    // The third argument gives the key SY_OC2, while the name is still built from tag and code as
    // SY-02-OC.
    list.Save("02", "OC", "OC2");
    ASSERT_EQ(calculation.Schedules.size(), 1);
    EXPECT_TRUE(calculation.Schedules[0].startsWith("SY_OC2|SY-02-OC||$ Own"));
    EXPECT_TRUE(calculation.Schedules[0].contains("THRU DEC 31 (ALL) (1,24) (0)"));

    list.ExecuteOFF();
    ASSERT_EQ(calculation.Schedules.size(), 2);
    EXPECT_TRUE(calculation.Schedules[1].startsWith("SY_OC|SY-OFF|"));
}

// "PEBC 2020" is cut from the title but the space before it stays, so adding " - Ventilation"
// gives two spaces before the dash. The new name and title also replace the old ones inside the
// text.
TEST_F(ScheduleSave, ACombinedScheduleIsTransformedOnceAndNamedAfterwards)
{
    TOrvscheduleList list("OC");
    list.LoadText("$ Bureaux PEBC 2020\nSY-05-OC = SCHEDULE\nTHRU DEC 31 (ALL) (1,24) (1)\n..");
    list.Save2("SY_OC", "SY0105OC", "Ventilation");
    ASSERT_EQ(calculation.Schedules.size(), 1);
    const QStringList parts = calculation.Schedules[0].split(u'|');
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts.mid(0, 3), QStringList({"SY_OC", "SY0105OC", "Bureaux  - Ventilation"}));
    EXPECT_TRUE(parts[3].startsWith("$ Bureaux  - Ventilation"));
    EXPECT_TRUE(parts[3].contains("SY0105OC = SCHEDULE"));
    EXPECT_EQ(list.Name(), "SY0105OC");
    EXPECT_EQ(EngineInputFile().ListVal.Values("SY_OC"), "SY0105OC");

    // Written once into this input (the calculation notes the names it
    // writes): only the field is set.
    EngineInputFile().ListSCH2input.Add("SY0105OC");
    list.Save2("SY_OC2", "SY0105OC");
    EXPECT_EQ(calculation.Schedules.size(), 1);
    EXPECT_EQ(EngineInputFile().ListVal.Values("SY_OC2"), "SY0105OC");
}

// Without arguments the name is joined from tag and code with no dashes, giving SY05OC. The second
// title follows " - " and brings its own leading space.
TEST_F(ScheduleSave, TheSystemsFormIsNamedAfterItsTags)
{
    TOrvscheduleList list("OC");
    list.LoadText("$ Bureaux\nSY-05-OC = SCHEDULE\nTHRU DEC 31 (ALL) (1,24) (1)\n..");
    list.SetsTag2("05");
    list.SetTitle2(" sans RN");
    list.Save2();
    ASSERT_EQ(calculation.Schedules.size(), 1);
    EXPECT_TRUE(calculation.Schedules[0].startsWith("SY_OC|SY05OC|Bureaux -  sans RN|"))
        << calculation.Schedules[0].toStdString();
}

}  // namespace
