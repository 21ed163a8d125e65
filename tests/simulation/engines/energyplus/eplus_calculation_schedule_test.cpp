// Schedules of an EnergyPlus input: library ones named, project ones
// written once in EnergyPlus form.
#include "eplus_engine_fixture.h"

#include "simulation/model/global_input_files.h"
#include "simulation/model/input_file_journal.h"

namespace
{

// Authored marker library: each schedule section names itself and the keys
// it reads.
const QStringList ScheduleLibrary{
    "[==EP.SCH.SD0==]", "SD0 <#TAGD> <#VLR0> <#VLR9>",
    "[==EP.SCH.SW0==]", "SW0 <#TAGW> <#TAGD0>",
    "[==EP.SCH.SY0==]", "SY0 <#SCHNAME> <#TITLE>",
    "[==EP.SCH.SY1==]", "SY1 <#NO> <#TAGW> <#DAT0>/<#DAT1> <#DAT2>/<#DAT3><#SEP>",
};

// Each test calls TransformSchedule() on a calculation bound to a building, with a run period
// starting on 1 January 2011, and then looks at the shared input file: its written lines through
// Output(), and the lists in which it keeps track of schedules.
class EplusSchedules : public TEplusEngineRun
{
protected:
    EplusSchedules()
    {
        Eplus().SetBuilding(&Service());
        Eplus().SetRunPeriodDate(0, EncodeDate(2011, 1, 1));
        Eplus().InitInputFile(true);
        EngineInputFile().loadLib(TStringList(ScheduleLibrary));
    }
    static QStringList Output() { return EngineInputFile().ListInput.Lines(); }
};

// Two periods with two different days: zero throughout until 31 March, then 24 hourly values that
// are 1 from the 9th to the 17th hour and 0 elsewhere.
const QString Office = QStringLiteral("$ Office\n"
                                      "SY-0A-OC = SCHEDULE\n"
                                      "THRU MAR 31 (ALL) (1,24) (0)\n"
                                      "THRU DEC 31 (ALL) (1,24)\n"
                                      "( 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1,\n"
                                      "  1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0 )\n..\n");

TEST_F(EplusSchedules, ALibraryScheduleIsNamedForTheLibraryToWrite)
{
    TOrvInputFile& input = EngineInputFile();
    // The empty last argument means that there is no schedule text, so the name is only noted in
    // ListSCH and nothing is written.
    Eplus().TransformSchedule(QStringLiteral("SY_OC"), QStringLiteral("OC-ON"), QString(), QString());
    EXPECT_TRUE(input.ListSCH.Lines().contains(QStringLiteral("OC-ON=1")));
    EXPECT_TRUE(input.ListSCH2input.IsEmpty());
    EXPECT_TRUE(Output().isEmpty()) << Output().join(u'\n').toStdString();
}

TEST_F(EplusSchedules, AProjectScheduleIsWrittenOnceInEnergyPlusForm)
{
    TOrvInputFile& input = EngineInputFile();
    TOrvInputFileJournal journal(input);
    Eplus().TransformSchedule(QStringLiteral("SY_OC"), QStringLiteral("SY-0A-OC"), QStringLiteral("Bureaux"),
                              Office);
    // This copy is kept so that the output can be compared again after the schedule is met a
    // second time.
    const QStringList written = Output();
    EXPECT_TRUE(written.contains(QStringLiteral("SY0 SY-0A-OC Bureaux")))
        << written.join(u'\n').toStdString();
    // Office has two distinct days and two periods, hence two SD0 lines and two SY1 lines.
    EXPECT_EQ(written.filter(QStringLiteral("SD0 ")).size(), 2) << written.join(u'\n').toStdString();
    EXPECT_EQ(written.filter(QStringLiteral("SY1 ")).size(), 2) << written.join(u'\n').toStdString();
    // The last key of the SY1 line is its separator. On the final period it must be a semicolon,
    // which closes an EnergyPlus object.
    EXPECT_TRUE(written.last().endsWith(u';')) << written.join(u'\n').toStdString();
    EXPECT_TRUE(journal.Entries().contains(QStringLiteral("value SY_OC=SY-0A-OC")));
    EXPECT_EQ(input.ListSCH2input.Lines(), QStringList{QStringLiteral("SY-0A-OC")});
    ASSERT_EQ(input.ListSCHtotIdx.Count(), 1);
    EXPECT_TRUE(input.ListSCHtotIdx[0].startsWith(QLatin1String("SY-0A-OC=")));
    EXPECT_FALSE(input.ListSCHtotTxt.IsEmpty());
    // Met again, the schedule is only named.
    Eplus().TransformSchedule(QStringLiteral("SY_EQ"), QStringLiteral("SY-0A-OC"), QString(), Office);
    // The output and the index are unchanged, but the journal shows that the second key still
    // received the schedule's name.
    EXPECT_EQ(Output(), written);
    EXPECT_TRUE(journal.Entries().contains(QStringLiteral("value SY_EQ=SY-0A-OC")));
    EXPECT_EQ(input.ListSCHtotIdx.Count(), 1);
}

TEST_F(EplusSchedules, ATemperatureScheduleIsWrittenInCelsius)
{
    const QString text =
        QStringLiteral("$ Thermostat\nSY-0A-TH = SCHEDULE\nTHRU DEC 31 (ALL) (1,24) (68)\n..\n");
    // The text gives 68 °F, and (68 - 32) x 5 / 9 = 20 °C. The first and last values of the day in
    // the SD0 marker line must both show the converted number.
    Eplus().TransformSchedule(QStringLiteral("SY_TH"), QStringLiteral("SY-0A-TH"), QString(), text);
    const QStringList days = Output().filter(QStringLiteral("SD0 "));
    ASSERT_EQ(days.size(), 1) << Output().join(u'\n').toStdString();
    EXPECT_TRUE(days.front().endsWith(QLatin1String(" 20.00 20.00"))) << days.front().toStdString();
}

}  // namespace
