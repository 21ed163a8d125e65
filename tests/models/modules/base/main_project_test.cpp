/*
 * Exercises the main project as the owner of the module projects: creating them from text or by
 * type, keeping them in several lists, adding up their support, and writing and reading their
 * texts. Most tests add projects to the fixture's Main, call Execute and then look at totals or at
 * the stored text. The shared library supplies rates and minimums, so expected amounts follow from
 * its values. The closing tests use a stored refrigeration project to check that lines the program
 * does not compute survive unchanged.
 */
#include "models/modules/base/main_project.h"

#include "framework/base/file_utils.h"
#include "framework/base/orv_exception.h"
#include "models/modules/base/memory_services.h"
#include "models/modules/base/module_test_support.h"
#include "models/modules/base/other_project.h"
#include "models/modules/base/placeholder_project.h"
#include "support/stored_fields_round_trip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// The base class loads the library before Main is built and empties it only after Main is
// destroyed, so Main has a filled library for its whole life.
class MainProject : public TModuleLibraryTest
{
protected:
    TOrvPmeMainProject Main;
};

TEST_F(MainProject, TheTypeOfTheTextChoosesTheProject)
{
    // The type is given in lower case here and must still be recognized.
    TOrvPmeCustomProject* refrigeration = Main.AddProject(Lines("[PROJ]\nTYPE=rfg\nNAME=Entrepôt\n"));
    ASSERT_NE(refrigeration, nullptr);
    EXPECT_EQ(refrigeration->TypeOf(), TOrvPmeProjectType::pptRefrigeration);
    EXPECT_NE(dynamic_cast<TOrvPmePlaceholderProject*>(refrigeration), nullptr);
    // An autonomous project points to the list of its own type, while ventilation points to the
    // list shared by the other projects.
    EXPECT_EQ(refrigeration->Projects(),
              Main.ProjectsList().GetProjectsOfType(TOrvPmeProjectType::pptRefrigeration));

    TOrvPmeCustomProject* ventilation = Main.AddProject(Lines("[PROJ]\nTYPE=VEN\n"));
    ASSERT_NE(ventilation, nullptr);
    EXPECT_NE(dynamic_cast<TOrvPmeOtherProject*>(ventilation), nullptr);
    EXPECT_EQ(ventilation->Projects(), &Main.OtherProjects());
}

TEST_F(MainProject, AutonomousAndOtherViews)
{
    Main.NewProject(TOrvPmeProjectType::pptRefrigeration);
    Main.NewProject(TOrvPmeProjectType::pptVent);
    Main.NewProject(TOrvPmeProjectType::pptVent);
    // One project appears in several views at once: the full list, the autonomous or the others
    // list, and the list of its type. The views must agree, 1 + 2 = 3.
    EXPECT_EQ(Main.Projects().Count(), 3);
    EXPECT_EQ(Main.AutonomousProjects().Count(), 1);
    EXPECT_EQ(Main.OtherProjects().Count(), 2);
    EXPECT_EQ(Main.Projects().NumberOfOthers(), 2);
    EXPECT_EQ(Main.Projects().NumberOfAutonomous(), 1);
    EXPECT_EQ(Main.ProjectsList().GetProjectsOfType(TOrvPmeProjectType::pptVent)->Count(), 2);
    // A type without projects still has a list, which is empty rather than null.
    EXPECT_EQ(Main.ProjectsList().GetProjectsOfType(TOrvPmeProjectType::pptPompFix)->Count(), 0);
    // pptOther cannot be created as a project, so asking for it throws.
    EXPECT_THROW(Main.NewProject(TOrvPmeProjectType::pptOther), EOrvException);
}

TEST_F(MainProject, UnknownModuleTextsAreSkippedAndLeftInTheDocument)
{
    TOrvPmeMemoryModuleRecord known(QStringLiteral("[PROJ]\r\nTYPE=CMP\r\nID=K1\r\n"));
    const QString strange = QStringLiteral("[PROJ]\r\nTYPE=ZZZ\r\nID=K2\r\n[ZZZ]\r\nA=1\r\n");
    TOrvPmeMemoryModuleRecord unknown(strange);
    TOrvPmeMemoryModuleRecord main(QStringLiteral("[PROJ]\r\nTYPE=MAIN\r\n"));
    // The unknown record comes first, so the test also shows that skipping it does not stop the
    // loading of those after it.
    IOrvPmeModuleRecord* records[] = {&unknown, &known, &main};
    Main.LoadDocument(QStringLiteral("[PROJ]\r\nUNSI=1\r\nNBPRJ=3\r\n"), records);

    ASSERT_EQ(Main.Projects().Count(), 1);
    EXPECT_EQ(Main.Projects().GetItem(0)->XmlID(), "K1");
    EXPECT_TRUE(Main.UnitesSI());
    // After loading, the count is the stored NBPRJ, 3, and not the single project that was kept.
    EXPECT_EQ(Main.NumberOfProjects(), 3);
    // There is one warning for each skipped record, in record order. MAIN is skipped too, since it
    // does not name a module project.
    ASSERT_EQ(Main.LoadWarnings().size(), 2);
    EXPECT_EQ(Main.LoadWarnings().at(0),
              "Projet de module de type inconnu « ZZZ » ignoré ; ses données sont conservées telles "
              "quelles dans le document.");
    EXPECT_TRUE(Main.LoadWarnings().at(1).contains(QStringLiteral("« MAIN »")));
    EXPECT_EQ(unknown.ProjectData(), strange);
}

TEST_F(MainProject, DeletingTheOnlyProjectLeavesNothing)
{
    TOrvPmeCustomProject* project = Main.NewProject(TOrvPmeProjectType::pptVent);
    project->NewMeasure(QStringLiteral("A"), QStringLiteral("V1"), 20000, 50000)->SetCosts(10000);
    Main.ExecuteMeasures();
    // 20 000 kWh x 0.10 $ = 2 000 $, which is below half of the 10 000 $ cost.
    EXPECT_DOUBLE_EQ(Main.TotFinancialAid().Dollars(), 2000);

    Main.DeleteProject(project);
    EXPECT_EQ(Main.Projects().Count(), 0);
    EXPECT_EQ(Main.OtherProjects().Count(), 0);
    EXPECT_EQ(Main.AutonomousProjects().Count(), 0);
    EXPECT_EQ(Main.ProjectsList().GetProjectsOfType(TOrvPmeProjectType::pptVent)->Count(), 0);
    EXPECT_EQ(Main.GetEEEMeasures().Count(), 0);
    // Nothing is executed after the deletion, so the total must drop to zero without another call.
    EXPECT_DOUBLE_EQ(Main.TotFinancialAid().Dollars(), 0);
}

TEST_F(MainProject, ProjectsMadeAtTheSameMomentGetDifferentIdentifiers)
{
    int draw = 0;
    // The clock stands still, the first four draws give 7 and later ones 9. The second project
    // therefore meets an identifier already taken and has to draw again. The lambda refers to the
    // local draw, which must stay alive while projects are made.
    Main.SetUniqueCodeSources({[] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6)); },
                               [&draw](int) { return draw++ < 4 ? 7 : 9; }});
    const QString first = Main.NewProject(TOrvPmeProjectType::pptVent)->XmlID();
    const QString second = Main.NewProject(TOrvPmeProjectType::pptRefrigeration)->XmlID();
    EXPECT_EQ(first.size(), 10);
    // The first 8 characters come from the clock and agree; only the last 2 can tell the projects
    // apart.
    EXPECT_EQ(first.left(8), second.left(8));
    EXPECT_NE(first, second);
}

TEST_F(MainProject, ValidWhenOneEnabledProjectIsValid)
{
    TOrvPmeCustomProject* first = Main.NewProject(TOrvPmeProjectType::pptVent);
    TOrvPmeCustomProject* second = Main.NewProject(TOrvPmeProjectType::pptGeneral);
    EXPECT_TRUE(Main.GetIsValid());
    first->ListErrors().Add(QStringLiteral("Erreur"));
    second->SetEnabled(false);
    // The second project has no errors, but a disabled project does not count towards validity,
    // and the first has an error.
    EXPECT_FALSE(Main.GetIsValid());
    second->SetEnabled(true);
    EXPECT_TRUE(Main.GetIsValid());
    // Validity is not the absence of errors: Main is valid here and still reports one.
    EXPECT_EQ(Main.GetNbErrors(), 1);
}

TEST_F(MainProject, ErrorTreeCountsTheErrors)
{
    TOrvPmeCustomProject* first = Main.NewProject(TOrvPmeProjectType::pptVent);
    TOrvPmeCustomProject* second = Main.NewProject(TOrvPmeProjectType::pptPompFix);
    first->SetName(QStringLiteral("V1"));

    TOrvPmeMemoryErrorTree clean;
    // Without errors the result is 0 and not even a root node is made.
    EXPECT_EQ(Main.GetErrorsObjects(clean, 1), 0);
    EXPECT_TRUE(clean.Nodes().empty());

    first->ListErrors().Add(QStringLiteral("a"));
    first->ListErrors().Add(QStringLiteral("b"));
    second->ListErrors().Add(QStringLiteral("c"));
    TOrvPmeMemoryErrorTree tree;
    // Mode 1 puts the projects under a root node. The result is the number of errors, 2 + 1 = 3,
    // not the number of nodes, which also happens to be 3.
    EXPECT_EQ(Main.GetErrorsObjects(tree, 1), 3);
    const auto nodes = tree.Nodes();
    ASSERT_EQ(nodes.size(), 3);
    EXPECT_EQ(nodes[0].Caption, "Erreurs  ( 3 erreurs )");
    EXPECT_EQ(nodes[1].Caption, "Module Ventilation: V1  ( 2 erreurs )");
    EXPECT_EQ(nodes[1].Project, first);
    // The second project was not named by the test, so the caption is built from the name it
    // received when it was made.
    EXPECT_EQ(nodes[2].Caption, "Module Pompage fixe: " + second->Name() + "  ( 1 erreur )");
    EXPECT_EQ(nodes[2].Parent, tree.FirstNode());

    TOrvPmeMemoryErrorTree separate;
    Main.GetErrorsObjects(separate, 2);
    // In mode 2 the second node has no parent, where in mode 1 it hangs under the root.
    EXPECT_EQ(separate.Nodes().at(1).Parent, IOrvPmeErrorTree::NoNode);
}

TEST_F(MainProject, MainTextRoundTrip)
{
    Main.NewProject(TOrvPmeProjectType::pptVent)
        ->NewMeasure(QStringLiteral("A"), QStringLiteral("V1"), 20000, 50000)
        ->SetCosts(10000);
    Main.SetUnitesSI(true);
    Main.SetAnalysisMode(true);
    Main.Execute();
    const TStringList text = Main.GetValues();
    // The first seven lines are compared exactly, so the order of the keys and the blank line
    // closing the section are part of the stored format.
    EXPECT_EQ(text.Lines().mid(0, 7),
              (QStringList{QStringLiteral("[PROJ]"), QStringLiteral("VERSION=") + GetExeFileVersion(),
                           QStringLiteral("UNSI=1"), QStringLiteral("LOCK=0"), QStringLiteral("ANAL=1"),
                           QStringLiteral("NBPRJ=1"), QString()}));
    TIniFile sections;
    sections.SetStrings(text);
    // The workbook import's administrative values close the text (none here).
    EXPECT_EQ(sections.ReadSections(),
              (QStringList{QStringLiteral("PROJ"), QStringLiteral("OTHFINAID"), QStringLiteral("AUTFINAID"),
                           QStringLiteral("TOTFINAID"), QStringLiteral("ADMIN")}));
    EXPECT_EQ(sections.ReadString(QStringLiteral("TOTFINAID"), QStringLiteral("AFIN"), QString()), "2000");
    EXPECT_EQ(sections.ReadString(QStringLiteral("OTHFINAID"), QStringLiteral("ECON"), QString()), "20000");

    TOrvPmeMainProject read;
    read.SetValues(text);
    EXPECT_TRUE(read.UnitesSI());
    EXPECT_TRUE(read.AnalysisMode());
    EXPECT_FALSE(read.Locked());
    // Main texts hold no projects, so this object has none. The count comes from NBPRJ alone.
    EXPECT_EQ(read.NumberOfProjects(), 1);
    // Once locked, the total comes from the stored 2 000 $. There is no project here from which it
    // could be computed.
    read.SetLocked(true);
    EXPECT_DOUBLE_EQ(read.TotFinancialAid().Dollars(), 2000);
}

TEST_F(MainProject, EveryStoredFieldComesBack)
{
    TOrvPmeMainProject read;
    // NBPRJ, written from the projects held and read as a count, is checked above.
    test_support::ExpectFieldsRoundTrip(TOrvPmeMainProject::StoredFields(), Main, read,
                                        QStringLiteral("PROJ"), {QStringLiteral("NBPRJ")});
}

TEST_F(MainProject, TotalPaysNothingBelowItsMinimumEvenWhenProjectsPay)
{
    for (int i = 0; i < 2; ++i) {
        TOrvPmeCustomProject* project = Main.NewProject(TOrvPmeProjectType::pptVent);
        project->NewMeasure(QStringLiteral("A"), QStringLiteral("V1"), 20000, 50000)->SetCosts(10000);
        // A minimum of its own at 5 000 kWh lets each project pay on its 20 000, whatever the
        // total has to reach.
        project->FinancialAid()->SetKwhMinimum(5000);
    }
    Main.Execute();
    // Together they save 40 000 kWh, and 2 x 2 000 $ = 4 000 $.
    EXPECT_DOUBLE_EQ(Main.TotFinancialAid().Dollars(), 4000);
    // Raises the minimum of the total to 50 000 kWh. The 40 000 saved now fall short, so the total
    // pays nothing while each project still shows its 2 000 $.
    PmeLibrary().InitLibText(QStringLiteral("{==MAIN.varlib==}\n[==V.FINAID==]\nAFKWH=0.10\nAFRAT=0\n"
                                            "AFMIN=0\nAFMAX=0\nKWHMIN=50000\n"));
    Main.Execute();
    EXPECT_DOUBLE_EQ(Main.Projects().GetItem(0)->FinancialAid()->Dollars(), 2000);
    EXPECT_DOUBLE_EQ(Main.TotFinancialAid().Dollars(), 0);
}

TEST_F(MainProject, ListingFilesAreRewrittenOnlyWhenPresent)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Main.SetPathEXE(folder.path());
    Main.NewProject(TOrvPmeProjectType::pptVent);
    Main.Execute();
    // Execute must not create a listing file by itself.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    // An empty file is enough to ask for the listing. It is closed before Execute so that the
    // program can rewrite it.
    QFile pin(folder.filePath(QStringLiteral("debug.pin")));
    ASSERT_TRUE(pin.open(QIODevice::WriteOnly));
    pin.close();
    Main.Execute();
    // Only the file that was present is written; no other listing appears beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("debug.pin")});
    TStringList written;
    ASSERT_TRUE(written.LoadFromFile(pin.fileName()));
    EXPECT_EQ(written[0], "{==MAIN==}");
    EXPECT_EQ(written[1], "");
    EXPECT_EQ(written[2], "[PROJ]");
    // After the main text comes each project's own text, under a heading numbered from 0.
    EXPECT_GE(written.IndexOf(QStringLiteral("{==PROJ0==}")), 0);
    EXPECT_GE(written.IndexOf(QStringLiteral("TYPE=VEN")), 0);
}

TEST_F(MainProject, StandInModelProjectsKeepTheirOwnSections)
{
    const TStringList stored = Lines("[PROJ]\nTYPE=RFG\nID=R1\nNAME=Entrepôt\nNBOFMES=0\n\n"
                                     "[ZONE0]\nNAME=Chambre\nTEMP=-5\n\n[EVAP0]\nZONE=0\n");
    TOrvPmeCustomProject* project = Main.AddProject(stored);
    ASSERT_NE(project, nullptr);
    const TStringList text = project->GetValues();
    TIniFile written;
    written.SetStrings(text);
    EXPECT_EQ(written.ReadString(QStringLiteral("ZONE0"), QStringLiteral("TEMP"), QString()), "-5");
    EXPECT_EQ(written.ReadString(QStringLiteral("EVAP0"), QStringLiteral("ZONE"), QString()), "0");
    EXPECT_EQ(written.ReadString(QStringLiteral("PROJ"), QStringLiteral("NAME"), QString()), "Entrepôt");
    // The text ends with a blank line, which keeps a section that may follow apart from this one.
    EXPECT_EQ(text[text.Count() - 1], "");
}

TEST_F(MainProject, ClearEmptiesEverything)
{
    Main.NewProject(TOrvPmeProjectType::pptRefrigeration);
    Main.NewProject(TOrvPmeProjectType::pptVent);
    // Sets the stored count to 2, so the zero expected after Clear is a real change.
    Main.SetValues(Lines("[PROJ]\nNBPRJ=2\n"));
    Main.Clear();
    EXPECT_EQ(Main.Projects().Count(), 0);
    EXPECT_EQ(Main.AutonomousProjects().Count(), 0);
    EXPECT_EQ(Main.OtherProjects().Count(), 0);
    EXPECT_EQ(Main.NumberOfProjects(), 0);
    // Clear empties the list of each type but does not remove the lists themselves.
    for (int i = 0; i < Main.ProjectsList().Count(); ++i)
        EXPECT_EQ(Main.ProjectsList().GetItem(i)->Count(), 0);
}

}  // namespace

namespace
{

TEST_F(MainProject, LibraryFromTheProgramFolderElseFromTheTemplate)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString templateText = QStringLiteral("{==MAIN.varlib==}\n[==S.STRG==]\nNom du modèle\n");
    // The folder holds no library yet, so the template text is used.
    Main.InitLibFromProgramFolder(folder.path(), templateText);
    EXPECT_EQ(PmeLibString(0), "Nom du modèle");

    // The copy has a mixed-case file name and must be found under it. Its first string, Nom, then
    // wins over the one from the same template text.
    ASSERT_TRUE(QFile::copy(TestLibraryFile(), folder.filePath(QStringLiteral("pmelib.TXT"))));
    Main.InitLibFromProgramFolder(folder.path(), templateText);
    EXPECT_EQ(PmeLibString(0), "Nom");
    EXPECT_TRUE(PmeLibrary().ConfigurationErrors().isEmpty());
}

}  // namespace

namespace
{

// The file is read without text mode, so CRLF line ends stay in the string for the exact
// comparisons. A file that cannot be opened gives an empty string.
QString ReadFixture(const QString& name)
{
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/models/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST_F(MainProject, AStandInKeepsEveryLineItDoesNotComputeInOrder)
{
    const QString stored = ReadFixture(QStringLiteral("refrigeration_stand_in.txt"));
    ASSERT_FALSE(stored.isEmpty());
    // Locked and unlocked main projects must give the same text: the values stored in the fixture
    // equal those that Execute computes.
    for (const bool locked : {false, true}) {
        TOrvPmeMainProject main;
        main.SetLocked(locked);
        TOrvPmeCustomProject* project = main.AddProject(Lines(stored.toUtf8().constData()));
        ASSERT_NE(project, nullptr);
        main.Execute();
        EXPECT_EQ(project->GetValues().Text(), stored) << (locked ? "locked" : "unlocked");
    }
}

TEST_F(MainProject, AStandInBringsOnlyTheValuesItComputesUpToDate)
{
    const QString stored = ReadFixture(QStringLiteral("refrigeration_stand_in.txt"));
    TOrvPmeMainProject main;
    TOrvPmeCustomProject* project = main.AddProject(Lines(stored.toUtf8().constData()));
    ASSERT_NE(project, nullptr);
    project->SetName(QStringLiteral("Entrepôt nord"));
    // The share of the costs becomes 50 % of 2 000 $ = 1 000 $, now below the 2 000 $ that the
    // savings give, so it sets the support.
    project->FinancialAid()->SetCostsByType(0, 2000);  // the support falls to 50 % of 2 000 $

    QString expected = stored;
    // Only the line whose value changed is rewritten in the program's own form, without spaces
    // around the equals sign. Lines left alone keep the spelling they were stored with.
    expected.replace(QStringLiteral("Name = Entrepôt C:\\nouveau\r\n"),
                     QStringLiteral("Name=Entrepôt nord\r\n"));
    // Both the support and the cost share fall to 1 000. If the fixture lost these lines, replace
    // would change nothing and the comparison below would fail.
    expected.replace(QStringLiteral("AFIN=2000\r\nAFCST0=5000\r\n"),
                     QStringLiteral("AFIN=1000\r\nAFCST0=1000\r\n"));
    expected.replace(QStringLiteral("COST0=10000\r\n"), QStringLiteral("COST0=2000\r\n"));
    // GetValues is called without Execute, so the computed values must already follow the two
    // setters.
    EXPECT_EQ(project->GetValues().Text(), expected);
}

}  // namespace
