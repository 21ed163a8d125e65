/*
 * Runs a small real program through RunEngine and checks the calculation's state, the log files
 * and the processes left behind. A test writes the program's orders to an ini file beside it,
 * calls Run(), then reads run1.Process.log for the trace and run1.exe.log for the output. The
 * project's poll event is the way to ask for a stop or raise a failure in mid-run. RunOK keeps its
 * value between runs, so a test that runs again on one calculation and checks it sets it back
 * first. The closing tests feed the log writer directly, with no process.
 */
#include "framework/base/format_settings.h"
#include "framework/base/orv_exception.h"
#include "simulation/model/support/model_doubles.h"
#include "simulation/project/engine_process.h"
#include "simulation/project/engine_run_log.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"
#include "support/process_probe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>

namespace
{

// An engine calculation whose output readers are those of a simple engine:
// "PROGRESS i/n" lines give run i, a last line "*ERR* text" an internal error.
class TStandinCalculation : public TOrvCustomCalculation
{
public:
    // Looks at the last line alone: "*ERR* LOADS failed" gives "LOADS failed", the mark and its
    // blank being six characters. An empty result means no error.
    QString FindInternalError(const TStringList& Lines) const override
    {
        const QString last = Lines.Lines().last();
        return last.startsWith(QLatin1String("*ERR* ")) ? last.mid(6) : QString();
    }
    // Keeps the chunk for later comparison with the log, then takes the first progress mark in it:
    // a chunk with runs 2 and 3 reports 2. Without a mark the run number is -1 and the message is
    // empty.
    void ParseRunProgress(const QString& Chunk, int& RunNo, QString& Msg, int& SecondsLeft) override
    {
        Chunks << Chunk;
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("PROGRESS (\\d+)/\\d+")).match(Chunk);
        RunNo = match.hasMatch() ? match.captured(1).toInt() : -1;
        Msg = match.hasMatch() ? match.captured(0) : QString();
        // A fixed value that the event handler of a test can recognise, showing that it was passed
        // on unchanged.
        SecondsLeft = 7;
    }
    QStringList Chunks;
};

using test_support::IsProcessRunning;

// A killed process can stay visible for a moment, so this polls every 10 ms instead of looking
// once. The process is looked at before the clock, so one that is already gone gives true whatever
// the limit.
bool GoneWithin(qint64 pid, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (IsProcessRunning(pid)) {
        if (timer.elapsed() > milliseconds)
            return false;
        QThread::msleep(10);
    }
    return true;
}

class EngineRunner : public testing::Test
{
protected:
    void SetUp() override
    {
        // Both folder names hold accented letters and the engine's holds a blank as well, so each
        // run also exercises quoting and encoding of paths.
        ASSERT_TRUE(QDir().mkpath(EngineFolder()));
        ASSERT_TRUE(QDir().mkpath(ResultsFolder()));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(ORV_ENGINE_STANDIN), EngineFolder() + QStringLiteral("doesim.exe")));
        Project.SetPathRES(TOrvCalculationType::ctDOE2, ResultsFolder());
        // With the run files kept, a failed run records its message; with erasing on, an internal
        // error is recorded as its number alone.
        Project.SetEraseFiles(false);
        Calculation.Bind(nullptr, &Project, TOrvCalculationType::ctDOE2);
        Calculation.SetBaseName(QStringLiteral("run1"));
    }
    // Kills a grandchild that outlived its test, so that a failed check leaves no process running.
    // With no pid file, ReadText gives an empty string and nothing is killed.
    void TearDown() override
    {
        const QString pid = ReadText(EngineFolder() + QStringLiteral("standin-grandchild.pid")).trimmed();
        if (!pid.isEmpty() && IsProcessRunning(pid.toLongLong()))
            ::kill(static_cast<pid_t>(pid.toLongLong()), SIGKILL);
    }
    QString EngineFolder() const { return Root.path() + QStringLiteral("/moteur é/"); }
    QString ResultsFolder() const { return Root.path() + QStringLiteral("/résultats/"); }
    // Must come before Run(), since the engine takes its orders from this file. A failed ASSERT
    // here leaves this helper only; the calling test goes on.
    void Ini(const QString& Text) const
    {
        QFile ini(EngineFolder() + QStringLiteral("standin.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(Text.toUtf8());
    }
    void Run(const QStringList& Environment = {})
    {
        Calculation.RunEngine(EngineFolder(), QStringLiteral("doesim.exe"), Environment);
    }
    // A missing file and an empty one both give an empty string, so a test that must tell them
    // apart also asks QFile::exists.
    static QString ReadText(const QString& FileName)
    {
        QFile file(FileName);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QString ProcessLog() const { return ReadText(ResultsFolder() + QStringLiteral("run1.Process.log")); }
    QString ExeLog() const { return ReadText(ResultsFolder() + QStringLiteral("run1.exe.log")); }
    // Gives 0 when no pid was written, because an empty string converts to 0.
    qint64 GrandchildPid() const
    {
        return ReadText(EngineFolder() + QStringLiteral("standin-grandchild.pid")).trimmed().toLongLong();
    }
    // Stops the run at poll Poll (1 = the first).
    void StopAtPoll(int Poll)
    {
        Project.SetOnCalcRunCalculating(
            [this, Poll](TOrvCustomCalculation*, const QString&, bool& Stop, int, int) {
                // The count goes on and the comparison is >=, so Stop is set again at each later
                // poll too, should the run ask once more.
                if (++Polls >= Poll)
                    Stop = true;
            });
    }

    // Declared first and so destroyed last: the folder is removed after the calculation and the
    // project are gone. Project likewise outlives Calculation, which is bound to its address.
    QTemporaryDir Root;
    TOrvProject Project;
    TStandinCalculation Calculation;
    int Polls = 0;
};

TEST_F(EngineRunner, ASilentEngineLeavesAnEmptyOutputLogAndOneFailedReadPerPoll)
{
    // The engine writes nothing and sleeps for 1.2 s, long enough for the two or more polls
    // expected below.
    Ini(QStringLiteral("sleep_ms=1200\n"));
    Run();
    EXPECT_TRUE(Calculation.RunOK());
    EXPECT_EQ(Calculation.ErrorCode(), 0);
    EXPECT_TRUE(Calculation.InternalError().isEmpty());
    // Needed beside the next check, as ExeLog() would also be empty if the log had not been
    // created.
    EXPECT_TRUE(QFile::exists(ResultsFolder() + QStringLiteral("run1.exe.log")));
    EXPECT_TRUE(ExeLog().isEmpty());
    const QString log = ProcessLog();
    const qsizetype polls = log.count(QStringLiteral("\tWaiting for ...\n"));
    EXPECT_GE(polls, 2);
    // The number of polls depends on timing, so the two counts are compared with each other and
    // not with a fixed figure.
    EXPECT_EQ(log.count(QStringLiteral("\tReadFile Failed =(")), polls);
    EXPECT_TRUE(
        log.contains(QStringLiteral("\tRunning \"") + EngineFolder() + QStringLiteral("doesim.exe\"\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("\tComplete.. closing files\n")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("\tDone\n")));
}

TEST_F(EngineRunner, TraceLinesAreStampedWithTheUserShortDateAndLongTime)
{
    TFormatSettings french = FrenchUserFormatSettings();
    french.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    french.LongTimeFormat = QStringLiteral("hh:nn:ss");
    french.DateSeparator = u'/';
    // Has to stay alive during Run(), when the trace lines are stamped.
    const TUserFormatSettingsScope scope(french);
    Run();
    // The byte order mark is taken out because it would stand before the first digit and make the
    // first line miss the pattern.
    const QStringList lines = ProcessLog().remove(QChar(0xFEFF)).split(u'\n', Qt::SkipEmptyParts);
    // Without this check an empty trace would pass, since the loop below would test nothing.
    ASSERT_FALSE(lines.isEmpty());
    const QRegularExpression stamped(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\t\\S"));
    for (const QString& line : lines)
        EXPECT_TRUE(stamped.match(line).hasMatch()) << line.toStdString();
}

TEST_F(EngineRunner, OutputAndProgressReachTheLogTheReadersAndTheEvent)
{
    // The output is larger than two chunks of 8,192 bytes, so it must arrive in several pieces,
    // and the pauses of 600 ms spread the progress lines over different polls.
    Ini(QStringLiteral("output_bytes=20000\noutput_stream=both\nprogress_lines=3\nprogress_ms=600\n"));
    QList<int> runs;
    QStringList messages;
    Project.SetOnCalcRunCalculating(
        [&](TOrvCustomCalculation* Sender, const QString& Msg, bool&, int RunNo, int SecondsLeft) {
            EXPECT_EQ(Sender, &Calculation);
            runs << RunNo;
            messages << Msg;
            // A poll may come with no progress mark, and then the run number is -1 and the time
            // left is not checked.
            EXPECT_TRUE(SecondsLeft == 7 || RunNo == -1);
        });
    Run();
    EXPECT_TRUE(Calculation.RunOK());
    const QString output = ExeLog();
    // Each progress line has 13 characters with its line end, so 20,000 + 3 × 13 = 20,039 are
    // expected from the two streams together.
    EXPECT_EQ(output.size(), 20000 + 3 * QStringLiteral("PROGRESS 1/3\n").size());
    EXPECT_TRUE(output.endsWith(QStringLiteral("PROGRESS 3/3\n")));
    // The readers must get the same text as the log, in the same order, with nothing lost or
    // repeated between chunks.
    EXPECT_EQ(Calculation.Chunks.join(QString()), output);
    for (const QString& chunk : Calculation.Chunks)
        EXPECT_LE(chunk.toUtf8().size(), 8192);
    // Only membership is checked: the number of events and the polls without progress vary with
    // timing.
    EXPECT_TRUE(runs.contains(2));
    EXPECT_TRUE(messages.contains(QStringLiteral("PROGRESS 2/3")));
    EXPECT_TRUE(ProcessLog().contains(QStringLiteral("\tMSG=(PROGRESS 2/3\n)")));
}

TEST_F(EngineRunner, AnInternalErrorInTheOutputIsRecordedAs999)
{
    Ini(QStringLiteral("progress_lines=1\nerror_line=LOADS failed\n"));
    Run();
    EXPECT_EQ(Calculation.InternalError(), QStringLiteral("LOADS failed"));
    EXPECT_EQ(Calculation.RunError(), QStringLiteral("LOADS failed"));
    EXPECT_FALSE(Calculation.RunOK());

    // While the run files are erased, only the code is recorded.
    Project.SetEraseFiles(true);
    // The first run left this false; unless it is set back, the last check would pass whatever the
    // second run did.
    Calculation.SetRunOK(true);
    Run();
    EXPECT_EQ(Calculation.RunError(), QStringLiteral("999"));
    EXPECT_FALSE(Calculation.RunOK());
}

TEST_F(EngineRunner, TheBuildingUnderWayRecordsTheRunError)
{
    // Two calculations take part: the fixture's one runs the engine, while modelCalculation
    // belongs to the building and receives the error text. The rule's RunInfo is put before it, so
    // "x" becomes "R1 : x". Both must end with RunOK false.
    TFakeProject modelProject;
    TFakeRule rule{1};
    rule.RunInfo = QStringLiteral("R1");
    TFakeCalculation modelCalculation{TOrvCalculationType::ctDOE2};
    TStubBuilding building(&modelProject, &rule, &modelCalculation);
    Calculation.SetBuilding(&building);
    Ini(QStringLiteral("error_line=x\n"));
    Run();
    ASSERT_EQ(building.Errors().Count(), 1);
    EXPECT_EQ(building.Errors().Code(0), 100060);
    EXPECT_EQ(modelCalculation.RunError(), QStringLiteral("R1 : x"));
    EXPECT_FALSE(modelCalculation.RunOK());
    EXPECT_FALSE(Calculation.RunOK());
}

TEST_F(EngineRunner, AProgramThatCannotStartRecordsItsSystemErrorNumber)
{
    struct Case
    {
        const char* Name;
        const char* ExeName;
        int Code;
        const char* Reason;
    };
    // QFile creates the file without execute permission, so it exists but cannot be started.
    QFile text(EngineFolder() + QStringLiteral("texte.exe"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();
    // The codes are the Linux error numbers: 2 for a file that does not exist, 13 for permission
    // denied.
    for (const Case& test : {Case{"missing", "absent.exe", 2, "est introuvable"},
                             Case{"not executable", "texte.exe", 13, "n'est pas exécutable"}}) {
        SCOPED_TRACE(test.Name);
        // A new calculation for each case, because an error code left by the first would keep the
        // second from running.
        TStandinCalculation calculation;
        calculation.Bind(nullptr, &Project, TOrvCalculationType::ctDOE2);
        calculation.SetBaseName(QStringLiteral("run1"));
        calculation.RunEngine(EngineFolder(), QString::fromLatin1(test.ExeName), {});
        EXPECT_EQ(calculation.ErrorCode(), test.Code);
        EXPECT_TRUE(calculation.RunError().startsWith(QStringLiteral("Process=%1 : ").arg(test.Code)));
        EXPECT_TRUE(calculation.RunError().contains(QString::fromUtf8(test.Reason)));
        EXPECT_FALSE(calculation.RunOK());
    }
}

TEST_F(EngineRunner, AStopKillsTheEngineAndWhatItStartedAndKeepsTheOutputSoFar)
{
    // The engine ignores the polite signal and would sleep for a minute, so the 10 s limit below
    // holds only if it is killed by force.
    Ini(QStringLiteral("grandchild=1\noutput_bytes=100\nignore_sigterm=1\nsleep_ms=60000\n"));
    StopAtPoll(1);
    QElapsedTimer timer;
    timer.start();
    Run();
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_TRUE(Calculation.RunStop());
    // A stop asked for by the user is no failure: RunOK stays true, with no error code or text.
    EXPECT_TRUE(Calculation.RunOK());
    EXPECT_EQ(Calculation.ErrorCode(), 0);
    EXPECT_TRUE(Calculation.RunError().isEmpty());
    const qint64 grandchild = GrandchildPid();
    // A pid of 0 would mean that no grandchild was started, and the wait below would prove
    // nothing.
    ASSERT_GT(grandchild, 0);
    EXPECT_TRUE(GoneWithin(grandchild, 3000));
    EXPECT_EQ(ExeLog().size(), 100);
}

TEST_F(EngineRunner, AGrandchildLeftRunningIsKilledWhenTheEngineEnds)
{
    // No sleep is asked for, so the engine ends by itself while its grandchild is still there.
    // Run() must return without waiting for the grandchild, and still keep all 64 bytes.
    Ini(QStringLiteral("grandchild=1\noutput_bytes=64\n"));
    QElapsedTimer timer;
    timer.start();
    Run();
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_TRUE(Calculation.RunOK());
    EXPECT_TRUE(GoneWithin(GrandchildPid(), 3000));
    EXPECT_EQ(ExeLog().size(), 64);
}

TEST_F(EngineRunner, AnEngineThatRunsTooLongIsStoppedAs998)
{
    Ini(QStringLiteral("grandchild=1\nsleep_ms=60000\n"));
    Calculation.SetRunTimeOut(1);
    QElapsedTimer timer;
    timer.start();
    Run();
    EXPECT_LT(timer.elapsed(), 10000);
    // The two limits together show that the engine was given its full second and then cut short,
    // far from its 60 s sleep.
    EXPECT_GE(timer.elapsed(), 1000);
    EXPECT_EQ(Calculation.RunError(), QStringLiteral("Délai d'exécution dépassé : moteur arrêté après 1 s"));
    EXPECT_FALSE(Calculation.RunOK());
    // This sets a timeout apart from a stop by the user: the timeout clears RunOK and leaves
    // RunStop false.
    EXPECT_FALSE(Calculation.RunStop());
    EXPECT_TRUE(GoneWithin(GrandchildPid(), 3000));
}

TEST_F(EngineRunner, TheEngineSeesOnlyItsAssignmentsAndWorksInItsFolder)
{
    Ini(QStringLiteral("seen=1\n"));
    const QStringList assignments{QStringLiteral("INPUT=run1.inp"),
                                  QStringLiteral("doebdl.out=run1.bdl"),
                                  QStringLiteral("doesim.out=run1.sim"),
                                  QStringLiteral("WEATHER=/météo/Montréal.bin"),
                                  QStringLiteral("doebdl.log=Bâtimentdoebdl.log"),
                                  QStringLiteral("doesim.log=Bâtimentdoesim.log"),
                                  QStringLiteral("DSN1.tmp=BâtimentDSN1.tmp"),
                                  QStringLiteral("DSN2.tmp=BâtimentDSN2.tmp")};
    Run(assignments);
    EXPECT_TRUE(Calculation.RunOK());
    QStringList seen =
        ReadText(EngineFolder() + QStringLiteral("standin-seen.txt")).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(seen.isEmpty());
    // Takes the folder line off the list, so that what remains is the environment alone.
    // absolutePath() has no closing slash, unlike EngineFolder().
    EXPECT_EQ(seen.takeFirst(), QStringLiteral("folder=") + QDir(EngineFolder()).absolutePath());
    seen.sort();
    QStringList expected = assignments;
    expected.sort();
    // Comparing the whole sorted lists also catches a variable inherited from the test's own
    // process, such as PATH, whatever the order of the entries.
    EXPECT_EQ(seen, expected);
}

TEST_F(EngineRunner, AnEnvironmentPastTheEngineBufferStartsNothing)
{
    Ini(QStringLiteral("seen=1\n"));
    // "A=" + value + NUL, and the closing NUL: 8,193 bytes.
    const QStringList tooLong{QStringLiteral("A=") + QString(8189, u'x')};
    ASSERT_EQ(EngineEnvironmentBytes(tooLong), 8193);
    Run(tooLong);
    EXPECT_EQ(Calculation.RunError(),
              QStringLiteral("Environnement du moteur trop long (8193 octets, 8192 au plus)"));
    EXPECT_FALSE(Calculation.RunOK());
    EXPECT_FALSE(QFile::exists(EngineFolder() + QStringLiteral("standin-seen.txt")));
    // Not even the trace exists, so the length is checked before the logs are opened.
    EXPECT_FALSE(QFile::exists(ResultsFolder() + QStringLiteral("run1.Process.log")));

    // One character less gives 2 + 8,188 + 1 + 1 = 8,192 bytes, which is still accepted: the limit
    // itself is allowed.
    const QStringList fits{QStringLiteral("A=") + QString(8188, u'x')};
    ASSERT_EQ(EngineEnvironmentBytes(fits), 8192);
    Calculation.SetRunOK(true);
    Run(fits);
    EXPECT_TRUE(Calculation.RunOK());
    EXPECT_TRUE(QFile::exists(EngineFolder() + QStringLiteral("standin-seen.txt")));
}

TEST_F(EngineRunner, EnvironmentEntriesNeedANameAndNoNul)
{
    // An empty value is valid, an empty name is not. A NUL inside an entry would end it early in a
    // block where NUL separates the entries.
    EXPECT_TRUE(CheckEngineEnvironment({QStringLiteral("A=1"), QStringLiteral("B=")}).isEmpty());
    for (const QString& bad :
         {QStringLiteral("=1"), QStringLiteral("A"), QStringLiteral("A=1") + QChar(u'\0')})
        EXPECT_TRUE(CheckEngineEnvironment({bad}).startsWith(
            QStringLiteral("Variable d'environnement du moteur invalide")));
}

TEST_F(EngineRunner, NothingRunsAfterAStopOrAnError)
{
    Ini(QStringLiteral("seen=1\n"));
    Calculation.SetRunStop(true);
    Run();
    // Lifted so that the second run is held back by the error code alone; each of the two
    // conditions is thus tested by itself.
    Calculation.SetRunStop(false);
    Calculation.SetErrorCode(5);
    Run();
    // A run that is skipped leaves the earlier state as it was and records no error of its own.
    EXPECT_TRUE(Calculation.RunOK());
    EXPECT_TRUE(Calculation.RunError().isEmpty());
    EXPECT_FALSE(QFile::exists(EngineFolder() + QStringLiteral("standin-seen.txt")));
    EXPECT_FALSE(QFile::exists(ResultsFolder() + QStringLiteral("run1.Process.log")));
}

TEST_F(EngineRunner, AFailureInsideTheRunIsRecordedAs888WithItsText)
{
    Ini(QStringLiteral("grandchild=1\nsleep_ms=60000\n"));
    // The exception rises from the handler inside Run(), which must catch it, record its text and
    // still kill the engine's processes.
    Project.SetOnCalcRunCalculating([](TOrvCustomCalculation*, const QString&, bool&, int, int) {
        throw EOrvException(QStringLiteral("Fenêtre fermée"));
    });
    Run();
    EXPECT_EQ(Calculation.RunError(), QStringLiteral("Fenêtre fermée"));
    EXPECT_FALSE(Calculation.RunOK());
    EXPECT_TRUE(GoneWithin(GrandchildPid(), 3000));

    // A results folder that cannot hold the logs.
    ASSERT_TRUE(QDir(ResultsFolder()).removeRecursively());
    // Removes the throwing handler, so that the error below can come only from the missing folder.
    Project.SetOnCalcRunCalculating({});
    Calculation.SetRunOK(true);
    Run();
    EXPECT_TRUE(Calculation.RunError().startsWith(QStringLiteral("Impossible de créer le fichier")));
    EXPECT_FALSE(Calculation.RunOK());
}

TEST(EngineRunLog, OutputPastTheCapIsCountedAndNotedInBothLogs)
{
    QTemporaryDir folder;
    const QString trace = folder.filePath(QStringLiteral("a.Process.log"));
    const QString output = folder.filePath(QStringLiteral("a.exe.log"));
    // With a cap of 10 bytes, the first chunk takes 8 and leaves room for 2 of the next 6: "th" is
    // kept and 4 bytes are dropped. OutputBytes counts all 14.
    TOrvEngineRunLog log(trace, output, 10);
    log.AddOutput("one\ntwo\n");
    log.AddOutput("three\n");
    EXPECT_EQ(log.OutputBytes(), 14);
    EXPECT_EQ(log.DroppedBytes(), 4);
    const TStringList lines = log.Finish();
    EXPECT_EQ(lines.Lines(),
              QStringList({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("th")}));
    const QString note =
        QStringLiteral("Sortie du moteur tronquée : 4 octets sur 14 non conservés (10 octets au plus)");
    QFile kept(output);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The cut line gets a line end before the note, so the note stands on its own line. The lines
    // returned by Finish() do not include it.
    EXPECT_EQ(QString::fromUtf8(kept.readAll()), QStringLiteral("one\ntwo\nth\n") + note + u'\n');
    QFile traced(trace);
    ASSERT_TRUE(traced.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(traced.readAll()).endsWith(u'\t' + note + u'\n'));
}

TEST(EngineRunLog, ChunksAreDecodedAsUtf8AcrossTheirBoundaries)
{
    QTemporaryDir folder;
    TOrvEngineRunLog log(folder.filePath(QStringLiteral("t")), folder.filePath(QStringLiteral("o")));
    const QByteArray word = QStringLiteral("été").toUtf8();
    // "é" takes two bytes in UTF-8 and the first chunk ends between them. The half letter is held
    // back and comes out whole with the next chunk.
    EXPECT_EQ(log.AddOutput(word.left(1)), QString());
    EXPECT_EQ(log.AddOutput(word.mid(1)), QStringLiteral("été"));
}

TEST(EngineRunLog, LinesAreCutAsTheyComeAcrossChunks)
{
    QTemporaryDir folder;
    TOrvEngineRunLog log(folder.filePath(QStringLiteral("t")), folder.filePath(QStringLiteral("o")));
    // Joined, the chunks read "one\ntwo\r\nthree\r\r\n\nlast". A "\r\n" split between two chunks
    // is still one line end, while a "\r" not followed by "\n" ends a line by itself, which gives
    // the first empty line. "last" has no line end and is delivered by Finish().
    for (const char* chunk : {"on", "e\ntw", "o\r", "\nthr", "ee\r\r\n", "\n", "last"})
        log.AddOutput(chunk);
    EXPECT_EQ(log.Finish().Lines(), QStringList({"one", "two", "three", "", "", "last"}));
}

}  // namespace
