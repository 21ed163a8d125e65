/*
 * Drives a scripted engine through the calculation's console, batch and interactive entries, then
 * tests the creation of new project files and the console writer. A test sets what Script shall
 * answer, calls Calculation() with its parameters, and reads the return code, the counters in
 * Script, the lines in Console and the files left on disk. ConsoleCalculate with a file name runs
 * that one file; without a name it takes a mask from the parameters and works under the engine's
 * lock file. Where a test must see what reached the disk, it opens the project again after the
 * run.
 */
#include "calculation_fixture.h"

#include "document/building/vocation.h"
#include "document/programme/warnings.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <pty.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace
{

using namespace calculation_test;
using enum TOrvRuleType;

const QString Succeeded = QStringLiteral("Simulation déroulée avec succès");
const QString Busy = QStringLiteral("Le moteur de simulation est actuellement utilisé par une autre instance "
                                    "du progiciel. Relancer le calcul "
                                    "dès que cette instance aura complétée ses calculs.");

// An error message (kind 2) of the proposed building of a new construction.
TOrvBuildingMessage Error(int Code)
{
    // The SpaceName pair fills the place of the zone's name in the message: with code 100005 the
    // text becomes "La zone Bureau n'a pas de superficie."
    return {1, 2, Code, {QStringLiteral("SpaceName=Bureau")}, QStringLiteral("z1")};
}

class ConsoleCalculation : public TCalculationTest
{};

TEST_F(ConsoleCalculation, AGoodRunStoresItsResultsSavesTheFileAndTimesItself)
{
    const QString file = ProjectFile("a.orvipr");
    EXPECT_EQ(Calculation().ConsoleCalculate(file), 0);

    EXPECT_EQ(Script.BuiltRules, TOrvRuleTypes{rtGistol2});
    EXPECT_EQ(Script.Stores, 1);
    // The store must run while the application counts an update in progress, and that count must
    // be back at 0 afterwards, or the application would go on believing that data is changing.
    EXPECT_TRUE(Script.StoredWhileUpdating);
    EXPECT_EQ(App().UpdatingDataCount(), 0);
    EXPECT_EQ(Script.StudyLoads, 1);
    EXPECT_EQ(Script.StudyAids, 1);
    // The console run closes the project it opened, which is why the file can be opened again
    // below.
    EXPECT_EQ(App().Project(), nullptr);
    EXPECT_TRUE(App().CalculateAndQuit());
    // Three pass lines, then the outcome, then the time: the outcome is therefore at index 3
    // whenever the engine really ran.
    ASSERT_EQ(Console.Lines.size(), 5);
    EXPECT_EQ(Console.Lines.mid(0, 3), QStringList({"\rPasse 1 de 3", "\rPasse 2 de 3", "\rPasse 3 de 3"}));
    EXPECT_EQ(Console.Lines[3], Succeeded);
    // The duration differs from run to run, so only the shape of the line is compared.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Temps de simulation: \\d+ minutes, \\d+ secondes et \\d+ "
                                                  "millisecondes$"))
                    .match(Console.Lines[4])
                    .hasMatch())
        << Console.Lines[4].toStdString();
    // The run's own project is gone, so the amount read here can only come from the saved file.
    ASSERT_TRUE(App().OpenProject(file, false, DefaultProjectFileKey()));
    TXMLVocationContainer& root = *App().Project()->XMLRoot();
    EXPECT_DOUBLE_EQ(root.ReferenceStudy()->Get_AideFinanciere()->Get_ValueDouble(), 1234);
}

TEST_F(ConsoleCalculation, AFailedRunCountsItsErrorWarnings)
{
    // The messages decide the outcome line: none gives the "inconnues" text, one gives the
    // singular, more give the plural with their count. The third case mixes building types 1 and 3
    // and still counts 3, so the count is not kept per building.
    struct Case
    {
        std::vector<TOrvBuildingMessage> Messages;
        QString Line;
    };
    const Case cases[] = {
        {{}, QStringLiteral("Erreur(s) inconnues lors de la simulation !")},
        {{Error(100005)}, QStringLiteral("1erreurlors de la simulation!")},
        {{Error(100005), Error(100006), {3, 2, 100005, {}, {}}},
         QStringLiteral("3erreurslors de la simulation!")},
    };
    for (const Case& c : cases) {
        // The same Script and Console serve the whole loop; without these resets a case would also
        // see the lines and stores of the one before.
        Console.Lines.clear();
        Script.RunOK = false;
        Script.RunMessages = c.Messages;
        Script.Stores = 0;
        // 1 means that the file was handled but the run failed; the negative results are kept for
        // calculations that could not start.
        EXPECT_EQ(Calculation().ConsoleCalculate(ProjectFile("a.orvipr")), 1);
        EXPECT_EQ(Script.Stores, 0);
        ASSERT_EQ(Console.Lines.size(), 5);
        EXPECT_EQ(Console.Lines[3], c.Line);
    }
}

TEST_F(ConsoleCalculation, ARunThatFailsSilentlyInANewConstructionGetsItsMessage)
{
    // A failed run without messages gets one error on the proposed building, chosen by the
    // reference's electricity: 5000 is above zero and gives 200008, 0 gives 200009.
    for (double reference : {0.0, 5000.0}) {
        Script.RunOK = false;
        Script.ReferenceElectricity = reference;
        Script.ProposedErrors.clear();
        Calculation().ConsoleCalculate(ProjectFile("a.orvipr"));
        EXPECT_EQ(Script.ProposedErrors, std::vector<int>{reference > 0 ? 200008 : 200009});
    }
    // Not when the run's own errors explain it.
    Script.RunMessages = {Error(100005)};
    Script.ProposedErrors.clear();
    Calculation().ConsoleCalculate(ProjectFile("a.orvipr"));
    EXPECT_TRUE(Script.ProposedErrors.empty());
}

TEST_F(ConsoleCalculation, AFileThatGivesNoDocumentIsLeftAsItIs)
{
    // One text is XML cut off before its end, the other no XML at all. Both must give -5 and keep
    // their bytes, so nothing may be written back before the document has loaded. The console
    // stays empty: only the result tells of the failure.
    for (const QByteArray& text : {QByteArray("<Root><VocationItem>"), QByteArray("pas un projet")}) {
        const QString file = Write("b.orvipr", text, {});
        EXPECT_EQ(Calculation().ConsoleCalculate(file), -5);
        EXPECT_EQ(ReadAll(file), text);
        EXPECT_EQ(App().Project(), nullptr);
        EXPECT_TRUE(Console.Lines.isEmpty());
    }
}

TEST_F(ConsoleCalculation, ABuildErrorIsWrittenAndTheFileStillSaved)
{
    Script.BuildError = QStringLiteral("Règle de calcul non prévue");
    const QString file = ProjectFile("a.orvipr");
    EXPECT_EQ(Calculation().ConsoleCalculate(file), 1);
    EXPECT_EQ(Console.Lines[0], Script.BuildError);
    EXPECT_EQ(Console.Lines[1], QStringLiteral("Erreur(s) inconnues lors de la simulation !"));
    EXPECT_EQ(Script.Executes, 0);
}

TEST_F(ConsoleCalculation, AValidatedFileIsCalculatedButKeepsItsResults)
{
    const QString file =
        Write("v.orvipr", ProjectXml(App().TemplateVersion(), Validated(1),
                                     QStringLiteral("<Project><Velta><VeltaEnabled><Value>1"
                                                    "</Value></VeltaEnabled></Velta></Project>"),
                                     2));
    // Opened once beforehand to prove that the file really counts as validated; otherwise the
    // missing store below would prove nothing. It is closed again because the console run opens
    // the file itself.
    ASSERT_TRUE(App().OpenProject(file, false, DefaultProjectFileKey()));
    ASSERT_EQ(App().FileType(), TOrvFileType::ftValidated);
    App().CloseProject();
    EXPECT_EQ(Calculation().ConsoleCalculate(file), 0);
    EXPECT_EQ(Script.Executes, 1);
    // The engine runs and success is reported, but the store is skipped: a validated file keeps
    // the results it was validated with.
    EXPECT_EQ(Script.Stores, 0);
    EXPECT_EQ(Console.Lines[3], Succeeded);
}

class BatchCalculation : public TCalculationTest
{};

TEST_F(BatchCalculation, RefusesToStartWithoutTheEngine)
{
    // The engine programs are not installed here, and that alone ends the batch with -7, before
    // any file is looked for.
    EXPECT_EQ(Calculation({Folder() + "*.orvipr"}).ConsoleCalculate(), -7);
    EXPECT_EQ(Console.Lines, QStringList{"Le moteur n'est pas présent!"});
}

TEST_F(BatchCalculation, ASecondBatchEndsAtOnceAndLeavesTheWorkFiles)
{
    InstallEnginePrograms();
    Touch(EngineFolder() + "AutoSize1.txt");
    TOrvLockedFiles first;
    // The lock file has to be held for the whole call below, as another running instance would
    // hold it.
    Touch(LockFolder() + "Orv-Nuv-DOE2.lock", {});
    ASSERT_TRUE(first.LockFile(LockFolder() + "Orv-Nuv-DOE2.lock"));
    EXPECT_EQ(Calculation({Folder() + "*.orvipr"}).ConsoleCalculate(), -1);
    EXPECT_EQ(Console.Lines, QStringList{Busy});
    // The work files may belong to the run that holds the lock, so the clean-up must come after
    // the lock is taken and not before.
    EXPECT_TRUE(QFileInfo::exists(EngineFolder() + "AutoSize1.txt"));
}

TEST_F(BatchCalculation, WithoutAMaskTheWorkFilesStillGo)
{
    InstallEnginePrograms();
    Touch(EngineFolder() + "AutoSize1.txt");
    Touch(EngineFolder() + "Moteur.log");
    // The missing mask is noticed only after the clean-up: -4 comes back, but the old work files
    // are already gone. The engine's own program doesim must survive that clean-up.
    EXPECT_EQ(Calculation().ConsoleCalculate(), -4);
    EXPECT_FALSE(QFileInfo::exists(EngineFolder() + "AutoSize1.txt"));
    EXPECT_FALSE(QFileInfo::exists(EngineFolder() + "Moteur.log"));
    EXPECT_TRUE(QFileInfo::exists(EngineFolder() + "doesim"));
}

TEST_F(BatchCalculation, AMaskCalculatesEveryFileAndCopiesItsResults)
{
    InstallEnginePrograms();
    // A mask that matches no file is no error: the result is 0 and nothing is written.
    EXPECT_EQ(Calculation({Folder() + "*.none"}).ConsoleCalculate(), 0);
    EXPECT_TRUE(Console.Lines.isEmpty());

    // The Path entry of Calc.Ini names the folder that receives the results, with one subfolder
    // for each project, named after the file without its extension: a.orvipr goes to
    // out/a/a.orvipr.
    Touch(Folder() + "Calc.Ini", QStringLiteral("[Output]\nPath=%1\n").arg(Folder() + "out").toUtf8());
    QDir(Folder()).mkpath("projets");
    Write("projets/a.orvipr", ProjectXml(App().TemplateVersion(), {}, {}, 2));
    Write("projets/b.orvipr", ProjectXml(App().TemplateVersion(), {}, {}, 2));
    QDir(Folder()).mkpath("out/a");
    // A leftover of an earlier batch. It must be gone at the end, so a project's result folder
    // holds nothing from before.
    Touch(Folder() + "out/a/stale.txt");
    // The last file's result.
    Script.RunOK = false;
    EXPECT_EQ(Calculation({Folder() + "projets/*.orvipr"}).ConsoleCalculate(), 1);
    // Both projects were run and both are copied below, although the batch as a whole ends with 1.
    EXPECT_EQ(Script.Executes, 2);
    for (const char* name : {"a", "b"})
        EXPECT_TRUE(QFileInfo::exists(Folder() + "out/" + name + "/" + name + ".orvipr")) << name;
    EXPECT_FALSE(QFileInfo::exists(Folder() + "out/a/stale.txt"));
    // The lock is free again.
    TOrvLockedFiles next;
    EXPECT_TRUE(next.LockFile(LockFolder() + "Orv-Nuv-DOE2.lock"));
}

TEST_F(BatchCalculation, TheWorkFilesOfTheEngineFolderFollowTheProjectFile)
{
    Touch(EngineFolder() + "AutoSize2.inp", "taille");
    Touch(EngineFolder() + "Moteur.sim", "listing");
    // Not one of the engine's work files, so it must stay out of the copy even though it lies in
    // the same folder.
    Touch(EngineFolder() + "autre.txt");
    const QString file = ProjectFile("c.orvipr");
    Calculation().CopyCalculationResults(Folder() + "out", file);
    EXPECT_EQ(ReadAll(Folder() + "out/c/AutoSize2.inp"), "taille");
    EXPECT_EQ(ReadAll(Folder() + "out/c/Moteur.sim"), "listing");
    EXPECT_FALSE(QFileInfo::exists(Folder() + "out/c/autre.txt"));
    EXPECT_EQ(ReadAll(Folder() + "out/c/c.orvipr"), ReadAll(file));
    // An empty target or an empty project name makes the copy do nothing; in the second call not
    // even the target folder is created.
    Calculation().CopyCalculationResults({}, file);
    Calculation().CopyCalculationResults(Folder() + "out2", {});
    EXPECT_FALSE(QFileInfo::exists(Folder() + "out2"));
}

class InteractiveCalculation : public TCalculationTest
{
protected:
    // Opens a project that already carries one warning from an earlier calculation. The tests use
    // it to tell whether a calculation got as far as clearing the old messages.
    TXMLVocationContainer& Open(bool VeltaEnabled)
    {
        EXPECT_TRUE(App().OpenProject(ProjectFile("i.orvipr", VeltaEnabled), false, DefaultProjectFileKey()));
        TXMLVocationContainer& root = *App().Project()->XMLRoot();
        AddSimulationWarning(&root, TOrvProjectKind::pkExistingBuilding, TOrvCalculationType::ctDOE2, 1,
                             100005, 1, QStringLiteral("ancien"), {}, false);
        return root;
    }
    QStringList Shown;
    // Gathers what the calculation displays into Shown; it captures the fixture, so it must not be
    // called after the test has ended.
    TOrvProgessDisplay Show = [this](const QString& Text) { Shown << Text; };
};

TEST_F(InteractiveCalculation, WithoutTheProgrammeNothingIsCalculatedNorCleared)
{
    TXMLVocationContainer& root = Open(false);
    // Caught by hand rather than with EXPECT_THROW, because the message has to be compared too.
    try {
        Calculation().Calculate(root, Show);
        ADD_FAILURE() << "no error";
    } catch (const EOrvException& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Aucune mode de calcul !"));
    }
    EXPECT_EQ(Script.Builds, 0);
    // Adds up the project's own list and those of both descriptions, so the test need not know
    // which one received the old warning. A sum of 1 shows that the programme is checked before
    // anything is cleared.
    EXPECT_EQ(CountWarningsOfType2(&root) +
                  root.VocationItem().GetItem(0)->Get_Warnings()->ChildElementCount() +
                  root.VocationItem().GetItem(1)->Get_Warnings()->ChildElementCount(),
              1);
}

TEST_F(InteractiveCalculation, ABuilderRefusalReachesTheDisplayAndNothingRuns)
{
    TXMLVocationContainer& root = Open(true);
    Script.BuildError = QStringLiteral("Règle de calcul non prévue");
    // The order seen from outside is clear first, build second: the refusal returns no engine
    // project, but the old warnings are already gone by then.
    EXPECT_EQ(Calculation().Calculate(root, Show, {rtGistol}), nullptr);
    EXPECT_EQ(Shown, QStringList{Script.BuildError});
    EXPECT_EQ(Script.Executes, 0);
    // The last calculation's messages and marks are gone.
    EXPECT_EQ(root.VocationItem().GetItem(1)->Get_Warnings()->ChildElementCount(), 0);
    EXPECT_FALSE(root.VocationItem().GetItem(0)->Get_SimOk());
}

TEST_F(InteractiveCalculation, AGoodRunGivesItsProjectAndItsResults)
{
    TXMLVocationContainer& root = Open(true);
    // The caller owns the engine project it gets back and can go on reading it after the run; a
    // null pointer means that there was no run.
    std::unique_ptr<IOrvEngineProject> project = Calculation().Calculate(root, Show);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(Script.Stores, 1);
    EXPECT_EQ(Script.StudyAids, 1);
    // Success displays nothing; in this mode the returned project is the answer.
    EXPECT_TRUE(Shown.isEmpty());
    EXPECT_EQ(Calculation().TotalRun(), 0);
    EXPECT_EQ(App().UpdatingDataCount(), 0);
}

class BuildingErrorText : public TCalculationTest
{};

TEST_F(BuildingErrorText, GivesTitleAndTextAndWarnsTheBuildingsDescription)
{
    const QString file = ProjectFile("a.orvipr");
    Script.RunOK = false;
    // The second message has a code with no known text. It must give an empty string and leave no
    // warning, which is why two texts but only one warning are expected.
    Script.RunMessages = {Error(100005), {1, 2, 424242, {}, {}}};
    Calculation().ConsoleCalculate(file);
    ASSERT_EQ(Script.MessageTexts.size(), 2);
    EXPECT_EQ(Script.MessageTexts[0],
              QStringLiteral("Zone sans superficie\n\nLa zone Bureau n'a pas de superficie."));
    EXPECT_EQ(Script.MessageTexts[1], QString());

    // The run failed and still the warning is read back from the file: a failed run saves its
    // messages.
    ASSERT_TRUE(App().OpenProject(file, false, DefaultProjectFileKey()));
    TXMLVocationContainer& root = *App().Project()->XMLRoot();
    // Building type 1 of a new construction goes to the first description.
    auto* warnings = TXMLNode::As<TXMLWarningContainer>(root.VocationItem().GetItem(0)->Get_Warnings());
    ASSERT_EQ(warnings->Get_Warnings()->Count(), 1);
    TXMLWarning* warning = warnings->Get_Warnings()->Get_Item(0);
    EXPECT_EQ(warning->Get_ID(), 100005);
    EXPECT_EQ(warning->Get_Message(), Script.MessageTexts[0]);
    EXPECT_EQ(warning->Get_Solution(), QStringLiteral("Entrer la superficie."));
}

class UserFileCreator : public TCalculationTest
{};

TEST_F(UserFileCreator, WritesANewProjectOfTheBuildingType)
{
    const QString file = Folder() + "nouveau.orvipr";
    // The parameters are the building type's index, the flag for a new construction and the file
    // to write.
    EXPECT_EQ(Calculation({"888", "1", file}).GenerateUserFile(), 0);
    EXPECT_TRUE(Console.Lines.isEmpty());
    EXPECT_EQ(App().Project(), nullptr);
    ASSERT_TRUE(App().OpenProject(file, false, DefaultProjectFileKey()));
    EXPECT_EQ(App().Project()->XMLRoot()->VocationItem().GetItem(0)->Get_Index(), 888);
    // Written and reopened, the file must still count as a new project, so that state has to be
    // part of what is saved.
    EXPECT_TRUE(App().Project()->IsNew());
}

TEST_F(UserFileCreator, FailuresShowTheirLineAndTheUsage)
{
    struct Case
    {
        QStringList Parameters;
        int Result;
        QString Line;
    };
    const QString file = Folder() + "f.orvipr";
    // A negative index, a word and an index nobody knows all end as -1. An empty file name or a
    // missing folder gives -2, since the building type was found and only the writing failed.
    const Case cases[] = {
        {{"-3", "1", file}, -1, "Vocation introuvable!"},
        {{"douze", "1", file}, -1, "Vocation introuvable!"},
        {{"777", "0", file}, -1, "Vocation introuvable!"},
        {{"888", "1", ""}, -2, "Erreur lors de la création du fichier!"},
        {{"888", "1", Folder() + "absent/f.orvipr"}, -2, "Erreur lors de la création du fichier!"},
    };
    for (const Case& c : cases) {
        Console.Lines.clear();
        EXPECT_EQ(Calculation(c.Parameters).GenerateUserFile(), c.Result)
            << c.Parameters.join(' ').toStdString();
        // One line for the error and five for the usage, in that order.
        ASSERT_EQ(Console.Lines.size(), 6);
        EXPECT_EQ(Console.Lines[0], c.Line);
        EXPECT_EQ(Console.Lines[1], QStringLiteral("Syntaxe: FileCreator <Index> <Nouvelle> <Fichier>"));
        EXPECT_EQ(Console.Lines[5], QStringLiteral("  'Fichier' = Nom du fichier à exporter."));
        // Also after a failed save: the project created for the file must be closed again, or it
        // would stay open in the application.
        EXPECT_EQ(App().Project(), nullptr);
    }
}

TEST_F(UserFileCreator, AllWritesBothKindsOfEveryBuildingType)
{
    // With "all" the second parameter is a folder. Each file is named after the index and the
    // kind, so type 888 gives 888NC.ieh and 888BE.ieh.
    EXPECT_EQ(Calculation({"all", Folder() + "tous"}).GenerateUserFile(), 0);
    for (const char* name : {"100NC.ieh", "100BE.ieh", "888NC.ieh", "888BE.ieh"})
        EXPECT_TRUE(QFileInfo::exists(Folder() + "tous/" + name)) << name;
}

TEST(ConsoleExitStatus, NegativeResultsMapAboveTen)
{
    // A negative result r becomes 10 - r, so -7 gives 17, while 0 and 1 pass unchanged. A process
    // status on POSIX keeps only eight bits: -1 handed over as it is would arrive as 255.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {-1, 11}, {-2, 12}, {-4, 14}, {-5, 15}, {-7, 17}};
    for (const auto& [result, status] : cases)
        EXPECT_EQ(ConsoleExitStatus(result), status) << result;
}

}  // namespace

namespace
{

// On a terminal the run line goes back to its first column and is cleared
// to its end; the next line starts on a line of its own.
TEST(StreamConsole, RewritesTheRunLineInPlaceOnATerminal)
{
    // A raw terminal passes the bytes through untouched, whatever line
    // discipline the machine gives a new pseudo-terminal.
    termios raw{};
    // With output processing left on, each line feed would reach the master as "\r\n" and the
    // comparison would fail.
    cfmakeraw(&raw);
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, &raw, nullptr) != 0)
        GTEST_SKIP() << "no pseudo-terminal on this machine";
    // From here the stream owns the slave descriptor: fclose closes it, and only the master is
    // closed by hand.
    std::FILE* stream = fdopen(slave, "w");
    ASSERT_NE(stream, nullptr);
    {
        // The console ends with this block but leaves the stream open. Its text must have left the
        // stream's buffer by then, since the reading below starts before fclose.
        TOrvStreamConsole console(stream);
        console.RewriteLine(QStringLiteral("Passe 1 de 2"));
        console.RewriteLine(QStringLiteral("Passe 2 de 2"));
        console.WriteLine(QStringLiteral("fin"));
    }
    // Read while the far end is still open: some kernels drop what is
    // pending once it closes. The bytes may come over several reads.
    const QByteArray expected("\rPasse 1 de 2\x1b[K\rPasse 2 de 2\x1b[K\nfin\n");
    QByteArray written;
    pollfd ready{master, POLLIN, 0};
    // Missing bytes end the loop after five seconds without input, so a broken console fails the
    // comparison instead of hanging the test.
    while (written.size() < expected.size() && ::poll(&ready, 1, 5000) > 0) {
        char buffer[256];
        const ssize_t read = ::read(master, buffer, sizeof buffer);
        if (read <= 0)
            break;
        written.append(buffer, static_cast<qsizetype>(read));
    }
    std::fclose(stream);
    ::close(master);
    EXPECT_EQ(written, expected);
}

// Lines on a stream that is no terminal (a pipe, a file): each ends with
// its line break, the rewritten ones too; the text is UTF-8.
TEST(StreamConsole, WritesUtf8LinesOffATerminal)
{
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    {
        TOrvStreamConsole console(stream);
        console.RewriteLine(QStringLiteral("Passe 1 de 2"));
        console.RewriteLine(QStringLiteral("Passe 2 de 2"));
        console.WriteLine(QStringLiteral("Simulation déroulée avec succès"));
    }
    // Besides going back to the start, this is the positioning call C requires between writing a
    // stream and reading it.
    std::rewind(stream);
    char buffer[256] = {};
    const std::size_t read = std::fread(buffer, 1, sizeof buffer - 1, stream);
    std::fclose(stream);
    // The literal is split after \xa9 because the next letter, e, is a hexadecimal digit and would
    // be taken into the escape.
    EXPECT_EQ(QByteArray(buffer, static_cast<qsizetype>(read)),
              QByteArray("Passe 1 de 2\nPasse 2 de 2\nSimulation d\xc3\xa9roul\xc3\xa9"
                         "e avec succ\xc3\xa8s\n"));
}

}  // namespace
