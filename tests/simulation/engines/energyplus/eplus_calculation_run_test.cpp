// The EnergyPlus calculation's two engine steps against the stand-in engine.
#include "eplus_engine_fixture.h"

#include <QFileInfo>

namespace
{

using EplusRun = TEplusEngineRun;

TEST_F(EplusRun, TheExpansionStepRunsTheFirstBatchFileInTheResultsFolderWithTenEntries)
{
    // Bind() returns the building whose GetFileName() gives the stem of the run's files: the log,
    // the .exe.log and the run.idf checked below all add their ending to it.
    TOrvEplusBuilding& building = Bind(Service(), EplusTwoZoneInput);
    Eplus().Run(2);
    ASSERT_TRUE(Eplus().RunOK()) << Messages.join(u'\n').toStdString();
    const QString file = building.GetFileName();
    EXPECT_EQ(Eplus().RunMode(), 1);
    // Comparing lists checks the order as well as the content, so an entry added, dropped or moved
    // makes this fail.
    EXPECT_EQ(
        Eplus().RunEnvironment(),
        (QStringList{"epin=" + file, "epout=" + file, "epPath=" + EngineFolder, "epwthr=" + Weather(building),
                     "eptype=EP", "pausing=N", "epinext=idf", "maxcol=250", "convESO=N", "procCSV=N"}));
    EXPECT_TRUE(Weather(building).endsWith(QLatin1String(".epw")));
    const QStringList log = Lines(file + QStringLiteral(".log"));
    EXPECT_TRUE(log.contains(QStringLiteral("EnergyPlus stand-in, expand step")))
        << log.join(u'\n').toStdString();
    for (const QString& entry : Eplus().RunEnvironment())
        EXPECT_TRUE(log.contains(QStringLiteral("ENV ") + entry)) << entry.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".exe.log")));
    // The expanded input: the templates replaced, the rest as written.
    const QStringList expanded = Lines(Eplus().ExpandedInputFileName());
    // The match is on the whole line, so the leading blanks and the "!-" comment column are part
    // of what is expected.
    EXPECT_TRUE(expanded.contains(QStringLiteral("  SYST-1 Supply Fan,          !- Name")));
    EXPECT_TRUE(expanded.contains(QStringLiteral("Coil:Heating:Electric,")));
    EXPECT_TRUE(expanded.contains(QStringLiteral("  ZC-S Lights,             !- Name")));
    // The template object must be gone, not merely joined by the fan and coil objects that replace
    // it.
    EXPECT_FALSE(expanded.contains(QStringLiteral("HVACTemplate:System:VAV,")));
    // The copy of the batch file runs as the original does.
    const QFileInfo copy(ResultsFolder + QStringLiteral("Epl-run1.bat"));
    EXPECT_TRUE(copy.isExecutable());
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral("run.idf")));
}

TEST_F(EplusRun, TheSimulationStepLeavesTheReportsAndEndsTheRunWithTheEngineLine)
{
    TOrvEplusBuilding& building = Bind(Service(), EplusTwoZoneInput);
    QStringList ends;
    QStringList progress;
    // The callbacks capture these lists by reference, so the lists have to stay in scope until
    // both steps have run.
    Project->SetOnCalcRunEnd([&](TOrvCustomCalculation*, const QString& Msg) { ends << Msg; });
    Project->SetOnCalcRunCalculating([&](TOrvCustomCalculation*, const QString& Msg, bool&, int, int) {
        // The callback can also be called without a message; those calls are left out so that the
        // list holds real progress texts.
        if (!Msg.isEmpty())
            progress << Msg;
    });
    Eplus().Run(2);
    // The expansion step does not end the run. The end callback comes with the second step, which
    // is why a single message is expected after both.
    EXPECT_TRUE(ends.isEmpty());
    Eplus().Run(3);
    ASSERT_TRUE(Eplus().RunOK()) << Messages.join(u'\n').toStdString();
    const QString file = building.GetFileName();
    for (const char* report : {".expidf", ".err", ".eio", "Meter.csv", ".csv", "table.tab"})
        EXPECT_TRUE(QFileInfo::exists(file + QLatin1String(report))) << report;
    ASSERT_EQ(ends.size(), 1);
    // The two "\n\r" stand together after the first sentence, in place of a line break in the
    // engine's end line, and no third one may follow the warning count.
    EXPECT_EQ(ends.front().count(QStringLiteral("\n\r")), 2) << ends.front().toStdString();
    EXPECT_TRUE(
        ends.front().startsWith(QLatin1String("EnergyPlus Completed Successfully\n\r\n\r 0 Warning")));
    // The log gathers the console output of both steps.
    const QStringList log = Lines(file + QStringLiteral(".log"));
    EXPECT_TRUE(log.contains(QStringLiteral("EnergyPlus stand-in, expand step")));
    EXPECT_TRUE(log.contains(QStringLiteral("EnergyPlus stand-in, simulate step")));
    // The stand-in's formula: 1,000 W in the north zone (10 W/m² over 100
    // m²), 250 W in the south one (50 m² of floor), through 744 hours.
    const QStringList meters = Lines(file + QStringLiteral("Meter.csv"));
    // The size is asserted first because the January row is then read by its index. Its value is
    // the energy in joules: 1,250 W x 744 h x 3,600 s = 3,348,000,000.
    ASSERT_EQ(meters.size(), 3);
    EXPECT_EQ(meters[1], QStringLiteral("January,3348000000.0,3348000000.0"));
    const QStringList eio = Lines(file + QStringLiteral(".eio"));
    EXPECT_TRUE(eio.contains(QStringLiteral(" Zone Sizing Information, ZC-S, Heating, 2500.00, 2500.00")));
    EXPECT_TRUE(eio.contains(QStringLiteral(" Component Sizing Information, Pump:ConstantSpeed, EC-LOOP HW "
                                            "SUPPLY PUMP, Rated Flow Rate [m3/s], 0.00300")));
    // The reported area is the sum of the two zones, 100 m² and 50 m².
    EXPECT_TRUE(
        Lines(file + QStringLiteral("table.tab")).contains(QStringLiteral("\tTotal Building Area\t150.00")));
    // A design day, then the run period from its first day.
    EXPECT_FALSE(progress.isEmpty());
    // The .expidf kept under the building's name must have the same lines as the expanded input
    // that the simulation read.
    EXPECT_EQ(Lines(file + QStringLiteral(".expidf")), Lines(Eplus().ExpandedInputFileName()));
}

TEST_F(EplusRun, ErrorFileGivesTheSevereWarningsThenTheFatalError)
{
    Bind(Service(), EplusTwoZoneInput);
    // The words are played in this order, and the messages must come out in the same one. The two
    // dots in the first word show up as a blank in the message.
    Failure({QStringLiteral("severe Coil..capacity too small"), QStringLiteral("severe Node unknown"),
             QStringLiteral("fatal")});
    Eplus().Run(2);
    Eplus().Run(3);
    EXPECT_FALSE(Eplus().RunOK());
    // Three messages are needed before they are read by index, and a fourth would mean that an
    // error was reported twice.
    ASSERT_EQ(Messages.size(), 3) << Messages.join(u'\n').toStdString();
    EXPECT_TRUE(Messages[0].startsWith(QLatin1String("200400 ")) &&
                Messages[0].endsWith(QLatin1String("Coil capacity too small")))
        << Messages[0].toStdString();
    EXPECT_TRUE(Messages[1].startsWith(QLatin1String("200400 ")) &&
                Messages[1].endsWith(QLatin1String("Node unknown")));
    // The fatal error is the one that carries code 777 and makes RunOK() false; the severe ones
    // before it have the prefix 200400.
    EXPECT_TRUE(Messages[2].endsWith(QLatin1String("777"))) << Messages[2].toStdString();
}

TEST_F(EplusRun, SevereErrorsPastFiveHundredAreCounted)
{
    Bind(Service(), EplusTwoZoneInput);
    QStringList words;
    // The 620 errors go past the limit by 120: 500 are listed one by one, and one more message
    // gives the number left over, hence the 501 expected below.
    for (int i = 0; i < 620; ++i)
        words << QStringLiteral("severe error %1").arg(i);
    Failure(words);
    Eplus().Run(2);
    Eplus().Run(3);
    // Severe errors alone do not fail a run, however many there are. The run with a fatal error
    // after them is the one that is not OK.
    EXPECT_TRUE(Eplus().RunOK());
    EXPECT_EQ(Count(QStringLiteral("200400 ")), 501);
    // The closing message names the error file without its folder, so the path is cut off before
    // the comparison.
    const QString err = QFileInfo(Service().GetFileName()).fileName() + QStringLiteral(".err");
    EXPECT_TRUE(Messages.last().endsWith(QStringLiteral("120 autres erreurs graves du moteur, voir ") + err))
        << Messages.last().toStdString();
}

TEST_F(EplusRun, WithoutSimulationTheExpandedInputStandsForTheEnginesOne)
{
    TOrvEplusBuilding& building = Bind(Service(), EplusTwoZoneInput);
    // Set before the steps are run, this makes Run(0) and Run(1) the pair to call, in place of
    // Run(2) and Run(3).
    Project->SetNoSimulation(true);
    bool ended = false;
    Project->SetOnCalcRunEnd([&](TOrvCustomCalculation*, const QString&) { ended = true; });
    Eplus().Run(0);
    // The second step takes its content from this file, so there is no point in going on without
    // it.
    ASSERT_TRUE(QFileInfo::exists(Eplus().ExpandedInputFileName()));
    Eplus().Run(1);
    const QString file = building.GetFileName();
    EXPECT_EQ(Lines(file + QStringLiteral(".expidf")), Lines(Eplus().ExpandedInputFileName()));
    // Neither an .eio nor an end file may exist, which shows that the simulation was not started,
    // and the end callback stays silent too.
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".eio")));
    EXPECT_FALSE(QFileInfo::exists(ResultsFolder + QStringLiteral("eplusout.end")));
    EXPECT_FALSE(ended);
}

TEST_F(EplusRun, TheEnginesRuntimeErrorIsRunError999)
{
    Bind(Service(), EplusTwoZoneInput);
    Failure({QStringLiteral("internal")});
    // The simulation step is run on its own here. The error text is kept without its "forrtl: "
    // prefix, and the failure is reported once, under 999 and not the 777 of a failed simulation.
    Eplus().Run(3);
    EXPECT_FALSE(Eplus().RunOK());
    EXPECT_EQ(Eplus().InternalError(), QStringLiteral("error (65): floating invalid"));
    EXPECT_EQ(Count(QStringLiteral(": 999")), 1);
}

TEST_F(EplusRun, ACrashLeavesNoReportAndAnEmptyEndMessage)
{
    TOrvEplusBuilding& building = Bind(Service(), EplusTwoZoneInput);
    Failure({QStringLiteral("crash")});
    QStringList ends;
    Project->SetOnCalcRunEnd([&](TOrvCustomCalculation*, const QString& Msg) { ends << Msg; });
    Eplus().Run(3);
    EXPECT_FALSE(QFileInfo::exists(building.GetFileName() + QStringLiteral(".eio")));
    // The expected list holds one empty string and is not an empty list: the end callback is still
    // called once, with nothing to say.
    EXPECT_EQ(ends, QStringList{QString()});
}

TEST_F(EplusRun, WithoutExpandedInputTheSimulationFails)
{
    Bind(Service(), EplusTwoZoneInput);
    Failure({QStringLiteral("noexpand")});
    Eplus().Run(2);
    // The expansion step counts as OK even though it left no expanded input. The failure appears
    // in the next step, as a 777, so RunOK() after Run(2) does not prove that the file exists.
    EXPECT_TRUE(Eplus().RunOK());
    EXPECT_FALSE(QFileInfo::exists(Eplus().ExpandedInputFileName()));
    Eplus().Run(3);
    EXPECT_FALSE(Eplus().RunOK());
    EXPECT_EQ(Count(QStringLiteral(": 777")), 1);
}

TEST_F(EplusRun, AStoppedRunIsNotOkAndStillEnds)
{
    TOrvEplusBuilding& building = Bind(Service(), EplusTwoZoneInput);
    Failure({QStringLiteral("hang")});
    int polls = 0;
    int ends = 0;
    Project->SetOnCalcRunCalculating(
        [&](TOrvCustomCalculation*, const QString&, bool& Stop, int, int) { Stop = ++polls >= 2; });
    Project->SetOnCalcRunEnd([&](TOrvCustomCalculation*, const QString&) { ++ends; });
    Eplus().Run(3);
    EXPECT_TRUE(Eplus().RunStop());
    EXPECT_FALSE(Eplus().RunOK());
    EXPECT_EQ(ends, 1);
    // A stop asked for by the caller is not an error: RunOK() is false, but no message is sent and
    // no log is left.
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(building.GetFileName() + QStringLiteral(".log")));
}

TEST_F(EplusRun, AMissingWeatherFileSkipsTheEngine)
{
    TOrvEplusBuilding& building = Bind(Service(), EplusTwoZoneInput);
    // The file is removed after Bind(), because its name is obtained from the bound building.
    QFile::remove(Weather(building));
    Eplus().Run(2);
    EXPECT_FALSE(Eplus().RunOK());
    EXPECT_EQ(Count(QStringLiteral("300006 WeatherFile=") + Weather(building)), 1);
    // With no expanded input and no log, nothing shows that the engine was started; the one trace
    // is the message naming the weather file.
    EXPECT_FALSE(QFileInfo::exists(Eplus().ExpandedInputFileName()));
    EXPECT_FALSE(QFileInfo::exists(building.GetFileName() + QStringLiteral(".log")));
}

TEST_F(EplusRun, InABuiltProjectTheBatchFilesRunWhereTheyStand)
{
    // The results folder is made the engine folder before the building is bound, so the batch
    // files already stand where the run needs them.
    Project->SetPathRES(TOrvCalculationType::ctEPlus, EngineFolder);
    Project->SetEraseBeforeFiles(true);
    Bind(Service(), EplusTwoZoneInput);
    Eplus().Run(2);
    Eplus().Run(3);
    EXPECT_TRUE(Eplus().RunOK()) << Messages.join(u'\n').toStdString();
    Eplus().DeleteSimFiles(1);
    // The cleanup must take the work files checked below but leave these batch files, since here
    // they are the engine's originals and not copies.
    for (const char* batch : EplusFic.R)
        EXPECT_TRUE(QFileInfo(EngineFolder + QLatin1String(batch)).isExecutable()) << batch;
    EXPECT_FALSE(QFileInfo::exists(EngineFolder + QStringLiteral("in.idf")));
    EXPECT_FALSE(QFileInfo::exists(EngineFolder + QStringLiteral("eplusout.end")));
}

TEST_F(EplusRun, AFailureOfTheStepIsRunError888)
{
    TOrvEplusBuilding& building = Bind(Service(), EplusTwoZoneInput);
    // The log cannot be written where a folder stands.
    QDir().mkpath(building.GetFileName() + QStringLiteral(".log"));
    Eplus().Run(2);
    EXPECT_FALSE(Eplus().RunOK());
    // Code 888 is for a step that could not be carried out, as opposed to 777 for a failed
    // simulation and 999 for a runtime error of the engine.
    EXPECT_EQ(Count(QStringLiteral(": 888")), 1) << Messages.join(u'\n').toStdString();
}

}  // namespace
