// The DOE-2.1 calculation's run period, engine files and two-program run
// against the stand-in engine.
#include "doe2_engine_fixture.h"

#include "framework/base/date_time.h"
#include "simulation/engines/doe2/doe2_engine_files.h"

#include <QFileInfo>

namespace
{

// Leap-year rewrite ---------------------------------------------------------------

struct TLeapCase
{
    // Becomes the last part of the test's name through the generator at the end of the suite, so
    // each row needs its own name, made of letters, digits and underscores only.
    const char* Name;
    // First and last day of the whole period, both before the rewrite; the test itself splits them
    // at the year's end.
    QDate From;
    QDate To;
    // Dates 0 to 3 after the rewrite.
    std::array<QDate, 4> Expected;
};

// The cases are written as QDate and the calculation takes TDateTime, so each date passes through
// here on its way in.
TDateTime Day(QDate Date)
{
    return EncodeDate(Date.year(), Date.month(), Date.day());
}

// Inverse of Day. Comparing as QDate leaves out any time of day and lets a failed check print a
// readable date.
QDate DateOf(TDateTime Value)
{
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(Value, year, month, day);
    return QDate(year, month, day);
}

class Doe2LeapYear : public TDoe2Buildings, public testing::WithParamInterface<TLeapCase>
{};

// Dates after 29 February move one day on, which keeps their day number in a year of 365 days: 15
// March 2012 is day 31 + 29 + 15 = 75, and so is 16 March in a plain year. Day 366, 31 December
// 2012, thus becomes 1 January. The part in the following year goes to a plain year whose 1
// January has the weekday of that 31 December: both 31 December 2012 and 1 January 2007 are
// Mondays. Its dates move a day as well, so 14 March 2013 becomes 15 March 2007, also a Thursday.
TEST_P(Doe2LeapYear, MovesThePeriodIntoPlainYears)
{
    TOrvDOE2Calculation& calculation = dynamic_cast<TOrvDOE2Calculation&>(Calculation());
    const TLeapCase& leap = GetParam();
    // The dates as the billing dates give them: split at the year's end
    // when the period spans two years.
    const bool split = leap.From.year() != leap.To.year();
    // Dates 0 and 1 bound the first part of the period, 2 and 3 the second. For 15 March 2012 to
    // 14 March 2013 they are 15 March and 31 December 2012, then 1 January and 14 March 2013.
    // Within one year both pairs hold the same period, which is why such rows expect the same two
    // dates twice.
    calculation.SetRunPeriodDate(0, Day(leap.From));
    calculation.SetRunPeriodDate(1, Day(split ? QDate(leap.From.year(), 12, 31) : leap.To));
    calculation.SetRunPeriodDate(2, Day(split ? QDate(leap.To.year(), 1, 1) : leap.From));
    calculation.SetRunPeriodDate(3, Day(leap.To));
    // Works in place on the four dates just set, so all of them must be set before this call.
    calculation.RewriteLeapYear();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(DateOf(calculation.GetRunPeriodDate(i)), leap.Expected.at(size_t(i))) << "date " << i;
}

// The plain year follows the weekday of 31 December of the leap year: a
// row per weekday, each period starting after 29 February and running into
// the next year.
INSTANTIATE_TEST_SUITE_P(
    Periods, Doe2LeapYear,
    testing::Values(
        // 31 December 2012 is a Monday.
        TLeapCase{"MarchToMarch",
                  QDate(2012, 3, 15),
                  QDate(2013, 3, 14),
                  {QDate(2012, 3, 16), QDate(2012, 12, 31), QDate(2007, 1, 1), QDate(2007, 3, 15)}},
        TLeapCase{"BeforeTheLeapDay",
                  QDate(2012, 1, 5),
                  QDate(2012, 2, 20),
                  {QDate(2012, 1, 5), QDate(2012, 2, 20), QDate(2012, 1, 5), QDate(2012, 2, 20)}},
        TLeapCase{"ThroughTheLeapDay",
                  QDate(2012, 1, 5),
                  QDate(2012, 6, 30),
                  {QDate(2012, 1, 5), QDate(2012, 7, 1), QDate(2012, 1, 5), QDate(2012, 7, 1)}},
        TLeapCase{"WithinAfterTheLeapDay",
                  QDate(2012, 4, 1),
                  QDate(2012, 9, 30),
                  {QDate(2012, 4, 2), QDate(2012, 10, 1), QDate(2012, 4, 2), QDate(2012, 10, 1)}},
        TLeapCase{"IntoALeapYearFromBefore",
                  QDate(2011, 6, 1),
                  QDate(2012, 5, 31),
                  {QDate(2011, 6, 1), QDate(2011, 12, 31), QDate(2012, 1, 1), QDate(2012, 6, 1)}},
        TLeapCase{"LastDayOfTheLeapYear",
                  QDate(2012, 12, 31),
                  QDate(2013, 2, 10),
                  {QDate(2007, 1, 1), QDate(2007, 2, 11), QDate(2007, 1, 1), QDate(2007, 2, 11)}},
        // 31 December 2016 Saturday, 2020 Thursday, 2024 Tuesday, 2028
        // Sunday, 2032 Friday, 2036 Wednesday.
        TLeapCase{"Saturday",
                  QDate(2016, 3, 1),
                  QDate(2017, 2, 28),
                  {QDate(2016, 3, 2), QDate(2016, 12, 31), QDate(2005, 1, 1), QDate(2005, 3, 1)}},
        TLeapCase{"Thursday",
                  QDate(2020, 3, 1),
                  QDate(2021, 2, 28),
                  {QDate(2020, 3, 2), QDate(2020, 12, 31), QDate(2009, 1, 1), QDate(2009, 3, 1)}},
        TLeapCase{"Tuesday",
                  QDate(2024, 3, 1),
                  QDate(2025, 2, 28),
                  {QDate(2024, 3, 2), QDate(2024, 12, 31), QDate(2002, 1, 1), QDate(2002, 3, 1)}},
        TLeapCase{"Sunday",
                  QDate(2028, 3, 1),
                  QDate(2029, 2, 28),
                  {QDate(2028, 3, 2), QDate(2028, 12, 31), QDate(2006, 1, 1), QDate(2006, 3, 1)}},
        TLeapCase{"Friday",
                  QDate(2032, 3, 1),
                  QDate(2033, 2, 28),
                  {QDate(2032, 3, 2), QDate(2032, 12, 31), QDate(1999, 1, 1), QDate(1999, 3, 1)}},
        TLeapCase{"Wednesday",
                  QDate(2036, 3, 1),
                  QDate(2037, 2, 28),
                  {QDate(2036, 3, 2), QDate(2036, 12, 31), QDate(2003, 1, 1), QDate(2003, 3, 1)}},
        TLeapCase{"NoLeapYear",
                  QDate(2013, 3, 1),
                  QDate(2014, 2, 28),
                  {QDate(2013, 3, 1), QDate(2013, 12, 31), QDate(2014, 1, 1), QDate(2014, 2, 28)}}),
    [](const testing::TestParamInfo<TLeapCase>& Info) { return std::string(Info.param.Name); });

// Engine files --------------------------------------------------------------------

using Doe2EngineFiles = TDoe2EngineRun;

// The names come from DOE2FIC.B, the list the fixture used to fill the engine folder, so a library
// file added there is covered without a change here.
TEST_F(Doe2EngineFiles, LibraryFilesAreCopiedIntoASeparateResultsFolderAndOnlyTheyAreDeleted)
{
    // The name of an engine program, written before the copy into a results folder that is still
    // empty. The last check of the test relies on it being there before CopyFiles.
    Write(ResultsFolder + QStringLiteral("doebdl"), "not the engine\n");
    Doe2().CopyFiles();
    for (const char* library : DOE2FIC.B)
        EXPECT_TRUE(QFileInfo::exists(ResultsFolder + QLatin1String(library))) << library;
    EXPECT_TRUE(Doe2().RunOK());
    // Three files that CopyFiles did not bring, standing for what a run leaves behind:
    // DeleteSimFiles has to remove them along with the library files.
    Write(ResultsFolder + QStringLiteral("ctrl.tmp"), "work\n");
    Write(ResultsFolder + QStringLiteral("CEC0_01.dat"), "1 1 2\n");
    Write(ResultsFolder + QStringLiteral("Moteurweather.bin"), "weather\n");
    Doe2().DeleteSimFiles(1);
    for (const char* library : DOE2FIC.B)
        EXPECT_FALSE(QFileInfo::exists(ResultsFolder + QLatin1String(library))) << library;
    for (const char* gone : {"ctrl.tmp", "CEC0_01.dat", "Moteurweather.bin"})
        EXPECT_FALSE(QFileInfo::exists(ResultsFolder + QLatin1String(gone))) << gone;
    // Nothing of the program's name was copied, so nothing of it goes.
    EXPECT_TRUE(QFileInfo::exists(ResultsFolder + QStringLiteral("doebdl")));
}

TEST_F(Doe2EngineFiles, ABuiltProjectsSharedFolderKeepsItsLibraryFiles)
{
    // With the results path set to the engine folder, the source and the destination of the copy
    // are the same. Deleting the library files after the run would then remove the only ones there
    // are, and the next run would have none to start from.
    Project->SetPathRES(TOrvCalculationType::ctDOE2, EngineFolder);
    Doe2().CopyFiles();
    Doe2().DeleteSimFiles(1);
    for (const char* library : DOE2FIC.B)
        EXPECT_TRUE(QFileInfo::exists(EngineFolder + QLatin1String(library))) << library;
}

TEST_F(Doe2EngineFiles, AMissingLibraryFileIsARunError)
{
    Doe2().SetBuilding(&Programme());
    // The fixture has written every library file, so the removal has to come before CopyFiles,
    // which is the step that reports the gap.
    QFile::remove(EngineFolder + QStringLiteral("bdlkey.bin"));
    Doe2().CopyFiles();
    EXPECT_FALSE(Doe2().RunOK());
    // Count looks for the text anywhere in a recorded message, so the colon and space keep other
    // numbers that merely contain 888 out of the count.
    EXPECT_EQ(Count(QStringLiteral(": 888")), 1);
}

TEST_F(Doe2EngineFiles, ProgramsAreFoundWithOrWithoutTheirExtensionWhateverTheCase)
{
    // The fixture copied the program under its bare name, so the first lookup finds it without an
    // extension.
    EXPECT_EQ(TOrvDOE2Calculation::FindProgram(EngineFolder, QStringLiteral("doesim")),
              EngineFolder + QStringLiteral("doesim"));
    // The bare name is still in the folder, so the next lookup also settles which of the two wins:
    // the one with the extension, returned in the case it has on disk.
    Write(EngineFolder + QStringLiteral("DOESIM.EXE"), "");
    EXPECT_EQ(TOrvDOE2Calculation::FindProgram(EngineFolder, QStringLiteral("doesim")),
              EngineFolder + QStringLiteral("DOESIM.EXE"));
    // A program that is not there gives an empty string, not a path to a file that does not exist.
    EXPECT_TRUE(TOrvDOE2Calculation::FindProgram(EngineFolder, QStringLiteral("doexyz")).isEmpty());
}

// A file goes when its name starts with the run's prefix and ends in .tmp, both whatever the case;
// Moteur.inp fails on the extension and other.tmp on the prefix. The list names files to keep, and
// passing true as the first argument deletes them as well.
TEST_F(Doe2EngineFiles, TemporaryFilesGoButTheNamedOnes)
{
    const QStringList names{"Moteura.tmp", "MoteurRdsnfil.tmp", "MOTEURRLDSOUT.TMP", "Moteur.inp",
                            "other.tmp"};
    // Puts all five files back before each deletion, so that no result depends on what the
    // previous one removed.
    const auto make = [&] {
        for (const QString& name : names)
            Write(ResultsFolder + name, "x\n");
    };
    // Walks the names in their declared order, not the folder's, so the expected lists can be
    // compared as they stand on any platform.
    const auto left = [&] {
        QStringList present;
        for (const QString& name : names)
            if (QFileInfo::exists(ResultsFolder + name))
                present << name;
        return present;
    };
    make();
    // The second name differs in case from MOTEURRLDSOUT.TMP, which is kept all the same: the list
    // is matched without regard to case.
    Doe2().DeleteTempFiles(false, {QStringLiteral("MoteurRdsnfil.tmp"), QStringLiteral("MoteurRldsout.tmp")});
    EXPECT_EQ(left(), (QStringList{"MoteurRdsnfil.tmp", "MOTEURRLDSOUT.TMP", "Moteur.inp", "other.tmp"}));
    make();
    Doe2().DeleteTempFiles(true, {QStringLiteral("MoteurRdsnfil.tmp")});
    EXPECT_EQ(left(), (QStringList{"Moteur.inp", "other.tmp"}));
    make();
    Doe2().DeleteTempFiles(false, {});
    EXPECT_EQ(left(), (QStringList{"Moteur.inp", "other.tmp"}));
}

// Each bound is passed by exactly one, bytes in the first file and lines in the second, so a limit
// moved by a single unit shows up here.
TEST_F(Doe2EngineFiles, AnEngineFilePastItsBoundsIsNotRead)
{
    const QString big = ResultsFolder + QStringLiteral("big.sim");
    QFile sparse(big);
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    // Sets the length without writing the content, which keeps the test quick however large the
    // bound is.
    ASSERT_TRUE(sparse.resize(EngineFileMaxBytes + 1));
    sparse.close();
    const QString tall = ResultsFolder + QStringLiteral("tall.sim");
    // Nothing but line ends, one byte a line, to pass the line bound with as little data as
    // possible.
    Write(tall, QByteArray(EngineFileMaxLines + 1, '\n'));
    Write(ResultsFolder + QStringLiteral("small.sim"), "one line\n");
    for (const QString& file : {big, tall}) {
        // Starts with a line in it, so that an empty list afterwards shows that the refusal
        // cleared it.
        TStringList lines(QStringList{QStringLiteral("old")});
        QString error;
        EXPECT_FALSE(LoadEngineFile(file, lines, error));
        EXPECT_TRUE(lines.IsEmpty());
        EXPECT_EQ(error, QStringLiteral("Fichier moteur trop volumineux : ") + QFileInfo(file).fileName());
    }
    TStringList lines;
    QString error;
    EXPECT_TRUE(LoadEngineFile(ResultsFolder + QStringLiteral("small.sim"), lines, error));
    EXPECT_EQ(lines.Count(), 1);
    // A missing file is not a failure: the call returns true with no error, and the line left by
    // small.sim is cleared.
    EXPECT_TRUE(LoadEngineFile(ResultsFolder + QStringLiteral("missing.sim"), lines, error));
    EXPECT_TRUE(lines.IsEmpty());
    EXPECT_TRUE(error.isEmpty());
}

// The run ---------------------------------------------------------------------------

using Doe2Run = TDoe2EngineRun;

// Follows one loads run from its input to the files it leaves. Both programs get the same eight
// assignments, each pairing the name the engine uses with the file of this run, given without a
// folder; they therefore resolve only when the program is started in the results folder.
TEST_F(Doe2Run, BothProgramsRunInTheResultsFolderWithTheirEightAssignments)
{
    TOrvDoe2Building& building = Bind(Programme(), Doe2LoadsInput);
    QStringList ends;
    // The lambda holds a reference to a local list, which is enough because the callback is needed
    // only during Run below.
    Project->SetOnCalcRunEnd([&](TOrvCustomCalculation*, const QString& Msg) { ends << Msg; });
    Doe2().Run(0);
    ASSERT_TRUE(Doe2().RunOK()) << Messages.join(u'\n').toStdString();
    const QString file = building.GetFileName();
    const QString n = QFileInfo(file).fileName();
    EXPECT_EQ(Doe2().FileAssignments(),
              (QStringList{"input2.tmp=" + n + ".inp", "doebdl.out=" + n + ".bdl", "doesim.out=" + n + ".sim",
                           "weather.bin=Moteurweather.bin", "doebdl.log=" + n + "doebdl.log",
                           "doesim.log=" + n + "doesim.log", "dsnfil.tmp=" + n + "dsnfil.tmp",
                           "ldsout.tmp=" + n + "ldsout.tmp"}));
    const TStringList log = Lines(file + QStringLiteral(".log"));
    // The program reports the folder it really runs in, while the temporary folder's path may go
    // through a symbolic link; resolving it makes the two comparable.
    const QString folder = QDir(ResultsFolder).canonicalPath();
    for (const char* program : {"doebdl", "doesim"}) {
        const QString head = QLatin1String(program) + QStringLiteral(" STAND-IN");
        // Looks for the whole line, and the check after it stops the test when it is absent, since
        // the next two lines are read relative to it.
        const int at = log.Lines().indexOf(head);
        ASSERT_GE(at, 0) << program;
        EXPECT_EQ(log[at + 1], QStringLiteral("WORKING FOLDER ") + folder);
        EXPECT_EQ(log[at + 2], QStringLiteral("ASSIGNMENTS 8"));
        // The building's log gathers what each program logged, and the programs' own log files are
        // then gone.
        EXPECT_FALSE(QFileInfo::exists(ResultsFolder + n + QLatin1String(program) + QStringLiteral(".log")));
    }
    EXPECT_EQ(Doe2().slInterm()[0], QStringLiteral("DOEBDL STAND-IN PROCESSED INPUT"));
    EXPECT_TRUE(Doe2().slOutput()[0].startsWith(QLatin1String("Authored")));
    // The loads run keeps its design files for the systems run, and the run
    // copy of its input.
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral("dsnfil.tmp")));
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral("ldsout.tmp")));
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral("run.inp")));
    // The end is announced exactly once, with an empty message when nothing went wrong.
    EXPECT_EQ(ends, QStringList{QString()});
    EXPECT_EQ(Doe2().RunIndex(), 1);
}

TEST_F(Doe2Run, TheSystemsRunReadsTheDesignFilesOfTheLoadsRunThenDeletesThem)
{
    TOrvDoe2Building& building = Bind(Programme(), Doe2LoadsInput);
    Doe2().Run(0);
    // Replaces the loads input under the same name, since the systems run finds both its input and
    // the kept design files by the building's file name.
    Write(building.GetFileName() + QStringLiteral(".inp"), Doe2SystemsInput.join(u'\n').toUtf8());
    Doe2().Run(1);
    EXPECT_TRUE(Doe2().RunOK()) << Messages.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(building.GetFileName() + QStringLiteral("dsnfil.tmp")));
    // Without them the engine refuses to simulate.
    Doe2().Run(1);
    EXPECT_FALSE(Doe2().RunOK());
}

TEST_F(Doe2Run, EachNoSimulationLineOfTheLogsIsARunError)
{
    Bind(Programme(), Doe2LoadsInput);
    Failure({QStringLiteral("fatal")});
    Doe2().Run(0);
    EXPECT_FALSE(Doe2().RunOK());
    // Both programs log it.
    EXPECT_EQ(Count(QStringLiteral(": 777")), 2);
    EXPECT_TRUE(Doe2().slOutput().IsEmpty());
}

TEST_F(Doe2Run, AnInputWithAMissingSectionFailsAsFatal)
{
    // No failure word is set here: the second line of the input alone makes both programs log the
    // failure.
    Bind(Programme(), {QStringLiteral("INPUT LOADS .."), QStringLiteral("Section \"LOAD.Z1\" ??? ***")});
    Doe2().Run(0);
    EXPECT_FALSE(Doe2().RunOK());
    EXPECT_EQ(Count(QStringLiteral(": 777")), 2);
}

TEST_F(Doe2Run, TheEngineInternalErrorLineIsKeptAndLogged)
{
    TOrvDoe2Building& building = Bind(Programme(), Doe2LoadsInput);
    Failure({QStringLiteral("doesim internal")});
    Doe2().Run(0);
    EXPECT_FALSE(Doe2().RunOK());
    EXPECT_EQ(Doe2().InternalError(), QStringLiteral("*ERR* stand-in internal error"));
    const TStringList log = Lines(building.GetFileName() + QStringLiteral(".log"));
    // The line is added after what the programs logged, so it closes the building's log.
    EXPECT_EQ(log.Lines().last(), Doe2().InternalError());
    EXPECT_EQ(Count(QStringLiteral(": 999")), 1);
}

TEST_F(Doe2Run, ACrashedOrSilentEngineLeavesTheOutputEmpty)
{
    for (const char* failure : {"doesim crash", "nolisting"}) {
        Bind(Programme(), Doe2LoadsInput);
        // A listing left from before the run, to show that Run empties the output even when the
        // second program gives nothing to replace it.
        Doe2().slOutput().Add(QStringLiteral("an earlier listing"));
        Failure({QLatin1String(failure)});
        Doe2().Run(0);
        EXPECT_TRUE(Doe2().slOutput().IsEmpty()) << failure;
        EXPECT_FALSE(Doe2().slInterm().IsEmpty()) << failure;
    }
}

TEST_F(Doe2Run, AStoppedRunEndsNotOkWithoutALog)
{
    TOrvDoe2Building& building = Bind(Programme(), Doe2LoadsInput);
    Failure({QStringLiteral("hang")});
    int polls = 0;
    // The first poll leaves the run going and the second stops it, so the engine is stopped while
    // it hangs and not before it has started.
    Project->SetOnCalcRunCalculating(
        [&](TOrvCustomCalculation*, const QString&, bool& Stop, int, int) { Stop = ++polls >= 2; });
    Doe2().Run(0);
    EXPECT_TRUE(Doe2().RunStop());
    EXPECT_FALSE(Doe2().RunOK());
    EXPECT_FALSE(QFileInfo::exists(building.GetFileName() + QStringLiteral(".log")));
    // The second program is never started once the run is stopped.
    EXPECT_FALSE(QFileInfo::exists(building.GetFileName() + QStringLiteral(".sim")));
}

TEST_F(Doe2Run, AFailureOfTheRunStepsIsRunError888)
{
    TOrvDoe2Building& building = Bind(Programme(), Doe2LoadsInput);
    // The log cannot be written where a folder stands.
    QDir().mkpath(building.GetFileName() + QStringLiteral(".log"));
    // Stays empty on a good run; here it has to carry the error code, as the end is announced even
    // though a step failed.
    QString end;
    Project->SetOnCalcRunEnd([&](TOrvCustomCalculation*, const QString& Msg) { end = Msg; });
    Doe2().Run(0);
    EXPECT_FALSE(Doe2().RunOK());
    EXPECT_EQ(Count(QStringLiteral(": 888")), 1);
    EXPECT_TRUE(end.endsWith(QLatin1String("888"))) << end.toStdString();
}

TEST_F(Doe2Run, AMissingProgramIsTheRunnersError)
{
    Bind(Programme(), Doe2LoadsInput);
    // Only the second program is taken away, so the run fails halfway, after doebdl has done its
    // work.
    QFile::remove(EngineFolder + QStringLiteral("doesim"));
    Doe2().Run(0);
    EXPECT_FALSE(Doe2().RunOK());
    EXPECT_NE(Doe2().ErrorCode(), 0);
    // The first program ran; nothing was listed.
    EXPECT_FALSE(Doe2().slInterm().IsEmpty());
    EXPECT_TRUE(Doe2().slOutput().IsEmpty());
}

TEST_F(Doe2Run, AMissingWeatherFileStopsBeforeTheEngine)
{
    TOrvDoe2Building& building = Bind(Programme(), Doe2LoadsInput);
    const auto* rule = dynamic_cast<const TOrvCustomRule*>(building.Rule());
    // Bind writes the weather file, so it can be removed only afterwards.
    QFile::remove(rule->GetWeatherFile());
    int starts = 0;
    bool ended = false;
    Project->SetOnCalcRunStart([&](TOrvCustomCalculation*, int, int) { ++starts; });
    Project->SetOnCalcRunEnd([&](TOrvCustomCalculation*, const QString&) { ended = true; });
    Doe2().Run(0);
    EXPECT_FALSE(Doe2().RunOK());
    EXPECT_EQ(Count(QStringLiteral("300006 WeatherFile=") + rule->GetWeatherFile()), 1);
    // The start is announced before the weather file is checked and the end is not announced after
    // it, so a listener cannot count on one end for each start.
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(QFileInfo::exists(building.GetFileName() + QStringLiteral(".sim")));
}

}  // namespace
