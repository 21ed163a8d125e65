// The DOE-2.2 engine's files and run against the stand-in engine: library
// files copied into a separate results folder, the engine's work, report
// and hourly files deleted, the two programs run with their assignments and
// the third never started.
#include "doe22_fixture.h"

#include "simulation/engines/engine_run_files.h"
#include "simulation/project/hourly_reports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

// An authored input of the engine's form asking the LOADS and SYSTEMS
// hourly reports.
const QStringList Doe22Input{"INPUT ..",
                             "\"S1\" = SPACE",
                             "   AREA = 100",
                             "   LIGHTING-W/AREA = 1",
                             "   ..",
                             "HR0 = HOURLY-REPORT REPORT-BLOCK = ( RB00 ) ..",
                             "HR1 = HOURLY-REPORT REPORT-BLOCK = ( RB10 ) ..",
                             "END ..",
                             "COMPUTE ..",
                             "STOP .."};

// Gives each test its own temporary root with the engine and results folders side by side, so that
// a copy or a deletion can be told by the folder it happens in. QTemporaryDir removes the whole
// tree when the fixture ends.
class Doe22Run : public TDoe22Calculation
{
protected:
    Doe22Run()
    {
        // Both paths end in a slash because file names are appended to them directly, here and in
        // the tests.
        EngineFolder = Root.path() + QStringLiteral("/engine/");
        ResultsFolder = Root.path() + QStringLiteral("/results/");
        // Creating the subfolder also creates the engine folder above it, which must exist before
        // the copies below, as QFile::copy makes no folders.
        QDir().mkpath(EngineFolder + QStringLiteral("meteo"));
        QDir().mkpath(ResultsFolder);
        for (const char* program : DOE22FIC.P)
            QFile::copy(QStringLiteral(ORV_DOE22_STANDIN_FOLDER "/") + QLatin1String(program),
                        EngineFolder + QLatin1String(program));
        for (const char* library : DOE22FIC.B)
            engine_run_files::Write(EngineFolder + QLatin1String(library), "library of the stand-in\n");
        Project->SetPathCAL(TOrvCalculationType::ctDOE22, EngineFolder);
        Project->SetPathRES(TOrvCalculationType::ctDOE22, ResultsFolder);
        // Keeps the hourly data files after a run, since the test of the two programs looks for
        // them once Run has returned.
        Project->SetEraseDataFiles(false);
        // Each error is stored as its code, a space and its parameters, so a test can filter on
        // either part. A message for code 100060 thus starts with "100060 ".
        Project->SetOnBuildingError([this](TOrvMsgValidationList*, int Code, const QString& Params, const QString&,
                                           QString& Text) {
            Errors << QString::number(Code) + u' ' + Params;
            Text = QString::number(Code);
        });
        Calculation().SetRunTimeOut(60);
    }
    // The building bound to the calculation with its weather file and an
    // input file of the given lines.
    TOrvDoe22Building& BindInput(const QStringList& Input)
    {
        // Binding comes first, because the rule that names the weather file and the base path of
        // the input both come from the building. GetFileName() carries no extension; .inp and .log
        // are added to it.
        TOrvDoe22Building& building = Bind();
        const auto* rule = dynamic_cast<const TOrvCustomRule*>(building.Rule());
        engine_run_files::Write(rule->GetWeatherFile(), "weather\n");
        engine_run_files::Write(building.GetFileName() + QStringLiteral(".inp"),
                                Input.join(u'\n').toUtf8() + '\n');
        return building;
    }
    bool InResults(const QString& Name) const { return QFileInfo::exists(ResultsFolder + Name); }

    QTemporaryDir Root;
    QString EngineFolder;
    QString ResultsFolder;
    QStringList Errors;
};

TEST_F(Doe22Run, LibraryFilesAreCopiedWritableAndTheProgramsStayInTheEngineFolder)
{
    const QString original = EngineFolder + QLatin1String(DOE22FIC.B[0]);
    // QFile::copy passes the source's permissions on to the copy, so a plain copy of this library
    // would stay read-only and fail the WriteOwner check at the end.
    QFile::setPermissions(original, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Calculation().CopyFiles();
    EXPECT_TRUE(Calculation().RunOK());
    for (const char* library : DOE22FIC.B)
        EXPECT_TRUE(InResults(QLatin1String(library))) << library;
    for (const char* program : DOE22FIC.P)
        EXPECT_FALSE(InResults(QLatin1String(program))) << program;
    const QFileDevice::Permissions copied = QFile::permissions(ResultsFolder + QLatin1String(DOE22FIC.B[0]));
    EXPECT_TRUE(copied & QFileDevice::WriteOwner);
}

TEST_F(Doe22Run, TheEnginesFilesAreDeletedWhateverTheirCaseAndTheDataFilesWhenAsked)
{
    // Puts the libraries into the results folder, so that their absence after the deletion proves
    // something.
    Calculation().CopyFiles();
    // The names mix lower and upper case on purpose: on a case-sensitive file system a deletion by
    // exact name would leave some behind.
    const QStringList engineFiles{"ctrl.tmp", "for003", "hrpplt01.bin", "DOEHRREP.sin", "doerep.srp",
                                  "DOEREP.lrp", "Moteurweather.bin"};
    const QStringList dataFiles{"cec1_01.dat", "CEC2_01.DAT", "CEC2_02.DAT"};
    for (const QString& name : engineFiles + dataFiles)
        engine_run_files::Write(ResultsFolder + name, "engine file\n");
    Calculation().DeleteSimFiles(0);
    for (const QString& name : engineFiles)
        EXPECT_FALSE(InResults(name)) << name.toStdString();
    for (const char* library : DOE22FIC.B)
        EXPECT_FALSE(InResults(QLatin1String(library))) << library;
    for (const QString& name : dataFiles)
        EXPECT_TRUE(InResults(name)) << name.toStdString();
    // The argument decides here: the project setting still says to keep data files, yet 1 deletes
    // them, where 0 left them in place.
    Calculation().DeleteSimFiles(1);
    for (const QString& name : dataFiles)
        EXPECT_FALSE(InResults(name)) << name.toStdString();
}

TEST_F(Doe22Run, OneFolderForEngineAndResultsKeepsTheEngine)
{
    // Replaces the fixture's results path, so the files that DeleteSimFiles removes by name
    // elsewhere are now the engine's originals. Both libraries and programs must survive, even
    // with argument 1.
    Project->SetPathRES(TOrvCalculationType::ctDOE22, EngineFolder);
    Calculation().CopyFiles();
    Calculation().DeleteSimFiles(1);
    for (const char* library : DOE22FIC.B)
        EXPECT_TRUE(QFileInfo::exists(EngineFolder + QLatin1String(library))) << library;
    for (const char* program : DOE22FIC.P)
        EXPECT_TRUE(QFileInfo::exists(EngineFolder + QLatin1String(program))) << program;
}

TEST_F(Doe22Run, TheTwoProgramsRunAndLeaveTheListingReportAndHourlyFiles)
{
    TOrvDoe22Building& building = BindInput(Doe22Input);
    // The inert program would note its start.
    engine_run_files::Write(ResultsFolder + QStringLiteral("standin.ini"), "seen=1\n");
    QStringList ends;
    Project->SetOnCalcRunEnd([&](TOrvCustomCalculation*, const QString& Msg) { ends << Msg; });
    Calculation().Run(0);
    ASSERT_TRUE(Calculation().RunOK()) << Errors.join(u'\n').toStdString();
    // The assignments use the bare file name without its folder. For a base name b1 the first
    // would be input2.tmp=b1.inp and the fifth doebdl.log=b1doebdl.log, with no separator. The
    // lists are compared in order.
    const QString n = QFileInfo(building.GetFileName()).fileName();
    EXPECT_EQ(Calculation().FileAssignments(),
              (QStringList{"input2.tmp=" + n + ".inp", "doebdl.out=" + n + ".bdl", "doesim.out=" + n + ".sim",
                           "weather.bin=Moteurweather.bin", "doebdl.log=" + n + "doebdl.log",
                           "doesim.log=" + n + "doesim.log", "dsnfil.tmp=" + n + "dsnfil.tmp",
                           "ldsout.tmp=" + n + "ldsout.tmp"}));
    // Both programs write to one log beside the input, so finding the two lines shows that each of
    // them ran.
    TStringList log;
    log.LoadFromFile(building.GetFileName() + QStringLiteral(".log"));
    EXPECT_GE(log.IndexOf(QStringLiteral("doebdl STAND-IN")), 0);
    EXPECT_GE(log.IndexOf(QStringLiteral("doesim STAND-IN")), 0);
    // The ini file written above makes the inert program leave this file when started, so its
    // absence shows that it never was.
    EXPECT_FALSE(InResults(QStringLiteral("standin-seen.txt")));
    const QStringList listing = Calculation().slOutput().Lines();
    // Stops the test here when the listing is empty, because first() needs at least one line.
    ASSERT_FALSE(listing.isEmpty());
    EXPECT_TRUE(listing.first().startsWith(QLatin1String("Authored")));
    EXPECT_FALSE(listing.filter(QStringLiteral("HOURLY REPORT- REPORT-")).isEmpty());
    for (const char* name : DOE22FIC.U)
        EXPECT_TRUE(InResults(QLatin1String(name))) << name;
    for (const char* name : DOE22FIC.F)
        EXPECT_TRUE(InResults(QLatin1String(name))) << name;
    // One entry holding an empty string: the end of the run is signalled once, and success carries
    // no message.
    EXPECT_EQ(ends, QStringList{QString()});
}

TEST_F(Doe22Run, EngineErrorsAndFailedStepsAreRunErrors)
{
    // The first case makes the engine report a fatal error, expected twice as a BDL message. The
    // empty word marks the case where the log cannot be written, which gives one error naming the
    // run step.
    const struct
    {
        const char* Word;
        const char* Error;
        int Count;
    } cases[] = {{"fatal", ": BDL", 2}, {"", ": DOE22calculation.run", 1}};
    for (const auto& c : cases) {
        Errors.clear();
        TOrvDoe22Building& building = BindInput(Doe22Input);
        const QString logFile = building.GetFileName() + QStringLiteral(".log");
        // Clears the log left by the previous case; mkpath below could not create a folder where a
        // file of that name still stands.
        QFile::remove(logFile);
        engine_run_files::Failure(ResultsFolder, {QLatin1String(c.Word)});
        // The log cannot be written where a folder stands.
        if (QLatin1String(c.Word).isEmpty())
            QDir().mkpath(logFile);
        Calculation().Run(0);
        EXPECT_FALSE(Calculation().RunOK()) << c.Error;
        EXPECT_EQ(Errors.filter(QLatin1String(c.Error)).size(), c.Count) << Errors.join(u'\n').toStdString();
        // Every engine error is the building's message of a failed run.
        EXPECT_EQ(Errors.filter(QStringLiteral("100060 ")).size(), Errors.size());
    }
}

TEST_F(Doe22Run, HourlyDataFilesOfOneLineReadNothing)
{
    TOrvDoe22Building& building = Bind();
    // Carried from file to file as the next free result column, so it must still be 0 after the
    // last one; 999 is the limit on columns.
    int index = 0;
    for (const char* name : DOE22FIC.F) {
        const QString file = ResultsFolder + QLatin1String(name);
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(ORV_TEST_FIXTURES "/hostile/doe22/") + QLatin1String(name), file));
        // Reading must leave the file in place, as the fixture keeps data files.
        building.ReadDataFile(file, index, 999);
        EXPECT_TRUE(QFileInfo::exists(file)) << name;
    }
    EXPECT_EQ(index, 0);
    EXPECT_EQ(dynamic_cast<TOrvHourlyReports&>(*building.HourlyReports()).NbResults(), 0);
}

}  // namespace
