/*
 * Takes the project controller through the life of a project: create or open, save, close, and
 * what happens after an error. The tests watch four things that must stay in step with the open
 * project: its file name, the lock on its file, its working copy with the ~IPR extension, and the
 * global pointer to its XML root. The fixture's temporary folder stands for the program folder,
 * and dialogs collects the messages a user would see.
 */
#include "document/controller/project_test_fixture.h"
#include "document/core/locked_files.h"
#include "document/core/xml_document_io.h"
#include "document/programme/prevalidation_items.h"
#include "document/programme/project_record.h"
#include "framework/app/kesto_application.h"
#include "framework/base/kesto_desktop.h"
#include "support/captured_messages.h"
#include "support/process_state.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace
{

using namespace project_test;
using NuvProjectOperationsTest = TProjectTest;

const QString RefrigerationText = QStringLiteral("[PROJ]\nTYPE=rfg\nNAME=Entrepôt\n");

// Create, save, close, open and save as: the road every project takes.
TEST_F(NuvProjectOperationsTest, MainRoad)
{
    TOrvNuvApplication& app = App();
    ASSERT_TRUE(app.CreateProject(888, TOrvProjectKind::pkNewConstruction));
    TGUIRootContainer* project = app.Project();
    ASSERT_NE(project, nullptr);
    // The global parameters must follow the controller: they point to the open project's root and
    // go back to null when it closes.
    EXPECT_EQ(NuvControlParameters().XMLProjet(), project->XMLRoot());
    EXPECT_TRUE(app.ShowMessagePME());
    EXPECT_EQ(app.FileType(), TOrvFileType::ftProject);
    EXPECT_EQ(app.EngineProjectType(), TOrvProjectType::ptNewConstruction);
    EXPECT_TRUE(app.Simulation());

    auto* velta = TXMLNode::As<TXMLVeltaProject>(project->XMLRoot()->Get_Project()->Get_Velta());
    velta->Get_CodeFormulaire()->Set_ValueDouble(205);
    TXMLZqProject* record = velta->Get_PMEProjects().Add();
    record->Set_TypeOf(TOrvZqProjectTypes::TType::zqptRefrigeration);
    record->Set_ShortName(QStringLiteral("Entrepôt"));
    record->SetProjectData(RefrigerationText);

    const QString path = Folder() + "Entrepôt.OrvIPR";
    ASSERT_TRUE(project->SaveVocationtoFile(path, false, false, false, DefaultProjectFileKey()));
    const QByteArray plain = project->XMLDoc()->SaveToBytes();
    const QByteArray stored = ReadAll(path);
    // The padding adds a whole block when the text already fills its last one: 16 bytes are stored
    // as 24, and so are 17.
    EXPECT_EQ(stored.size(), 8 * (plain.size() / 8 + 1));  // Blowfish with its padding block
    EXPECT_EQ(ReadProjectBytesText(stored, edition.EncryptionKey()), plain);
    // Saving leaves the file locked for as long as the project is open, so no other instance can
    // write over it.
    EXPECT_FALSE(LockableElsewhere(path));
    EXPECT_EQ(project->FileName(), path);

    // Planted by hand under the name that belongs to the saved file, to see that closing removes
    // it.
    Write("Entrepôt.~IPR", "copie de travail", {});
    ASSERT_TRUE(app.CloseProject());
    EXPECT_EQ(app.Project(), nullptr);
    EXPECT_EQ(NuvControlParameters().XMLProjet(), nullptr);
    EXPECT_TRUE(LockableElsewhere(path));
    EXPECT_FALSE(QFileInfo::exists(Folder() + "Entrepôt.~IPR"));

    ASSERT_TRUE(app.OpenProject(path, true, DefaultProjectFileKey()));
    project = app.Project();
    // The same document; only the line breaks of the module text come back
    // as XML reads them.
    EXPECT_EQ(project->XMLDoc()->SaveToBytes(), QByteArray(plain).replace("\r\n", "\n"));
    velta = TXMLNode::As<TXMLVeltaProject>(project->XMLRoot()->Get_Project()->Get_Velta());
    ASSERT_EQ(velta->Get_PMEProjects().Count(), 1);
    EXPECT_EQ(velta->Get_PMEProjects().Get_Item(0)->ProjectData(), RefrigerationText);
    EXPECT_EQ(velta->Get_CodeFormulaire()->ValueAsInteger(0), 205);

    const QString renamed = Folder() + "Entrepôt 2.OrvIPR";
    ASSERT_TRUE(project->SaveVocationtoFile(renamed, false, false, false, DefaultProjectFileKey()));
    // Saving under a new name moves the lock: the old file is free at once and the new one is
    // held.
    EXPECT_TRUE(LockableElsewhere(path));
    EXPECT_FALSE(LockableElsewhere(renamed));
    app.CloseProject();
    EXPECT_EQ(OrvLockedFiles().Count(), 0);
    // Nothing on this road may ask or tell the user anything.
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The working copy of a project never saved lives in the program folder under
// a shared name: left behind, it would greet the next new project.
TEST_F(NuvProjectOperationsTest, TheFirstSaveOfANewProjectRemovesItsWorkingCopy)
{
    TOrvNuvApplication& app = App();
    ASSERT_TRUE(app.CreateProject(888, TOrvProjectKind::pkNewConstruction));
    const QString working = Folder() + "Nouveaux.~IPR";
    ASSERT_EQ(app.Project()->TempFileName(), working);
    Write("Nouveaux.~IPR", "copie de travail", {});

    const QString path = Folder() + "Neuf.OrvIPR";
    ASSERT_TRUE(app.Project()->SaveVocationtoFile(path, false, false, false, DefaultProjectFileKey()));
    EXPECT_FALSE(QFileInfo::exists(working));
    // From the first save on, the working copy's name follows the project file, no longer the
    // shared one.
    EXPECT_EQ(app.Project()->TempFileName(), Folder() + "Neuf.~IPR");
}

// Ending the controller closes its project as the window's close would: the
// file is unlocked and its working copy goes.
TEST_F(NuvProjectOperationsTest, EndingTheControllerClosesTheOpenProject)
{
    const QString path = Write("p.OrvIPR", ProjectXml("2.1"));
    ASSERT_TRUE(App().OpenProject(path, true, DefaultProjectFileKey()));
    Write("p.~IPR", "copie de travail", {});
    // Without a lock held at this point, the check for a free file at the end would pass for no
    // reason.
    ASSERT_FALSE(LockableElsewhere(path));

    // CloseProject is not called here; dropping the controller has to do the same work by itself.
    SetNuvApplication(nullptr);
    EXPECT_FALSE(QFileInfo::exists(Folder() + "p.~IPR"));
    EXPECT_TRUE(LockableElsewhere(path));
    EXPECT_EQ(NuvControlParameters().XMLProjet(), nullptr);
    EXPECT_EQ(OrvLockedFiles().Count(), 0);
}

TEST_F(NuvProjectOperationsTest, AStreamOpensWithoutFileNameAndASaveCanReopen)
{
    TOrvNuvApplication& app = App();
    QFile file(Write("p.OrvIPR", ProjectXml("2.1")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(app.OpenProject(file, true, DefaultProjectFileKey(), true));
    // A stream carries no path, so the project has no file name and nothing is locked until it is
    // first saved.
    EXPECT_EQ(app.Project()->FileName(), "");
    EXPECT_FALSE(app.ShowMessagePME());
    EXPECT_EQ(OrvLockedFiles().Count(), 0);

    const QString target = Folder() + "rouvert.OrvIPR";
    // With true as the second argument the project is opened again from the file just written.
    // Name, document and lock must then all belong to that target.
    ASSERT_TRUE(app.Project()->SaveVocationtoFile(target, true, false, false, DefaultProjectFileKey()));
    EXPECT_EQ(app.Project()->FileName(), target);
    EXPECT_NE(app.Project()->XMLDoc(), nullptr);
    EXPECT_FALSE(LockableElsewhere(target));
    app.CloseProject();
    EXPECT_TRUE(LockableElsewhere(target));
}

TEST_F(NuvProjectOperationsTest, AFailedOpenLeavesNoProject)
{
    TOrvNuvApplication& app = App();
    app.CreateProject(888, TOrvProjectKind::pkNewConstruction);
    // The project created just above is closed before the new file is judged, so a refused file
    // leaves none open, not the former one.
    EXPECT_FALSE(app.OpenProject(Write("v.OrvIPR", ProjectXml("3")), true, DefaultProjectFileKey()));
    EXPECT_EQ(app.Project(), nullptr);
    EXPECT_EQ(NuvControlParameters().XMLProjet(), nullptr);
    // Without a project the controller still has to answer its questions: these are the neutral
    // values, and saving merely returns false.
    EXPECT_EQ(app.SimEngine(), TOrvSimEngine::seManual);
    EXPECT_FALSE(app.NoSimulation());
    EXPECT_FALSE(app.Simulation());
    EXPECT_EQ(app.FileType(), TOrvFileType::ftUndefined);
    EXPECT_EQ(app.EngineProjectType(), TOrvProjectType::ptUndefined);
    EXPECT_FALSE(app.SaveProject());
    // A missing file throws, whereas a file with an unfit version only returns false; callers must
    // be ready for both.
    EXPECT_THROW(app.OpenProject(Folder() + "absent.OrvIPR", true, DefaultProjectFileKey()), EOrvException);
    EXPECT_EQ(app.Project(), nullptr);
    EXPECT_THROW(app.CreateProject(1, TOrvProjectKind::pkNewConstruction), Ex_VocationNotFound);
}

// The type the window sets for one file must not outlive that file: the next
// one would be frozen, or not, by mistake.
TEST_F(NuvProjectOperationsTest, TheFileTypeSetForAFileEndsWithIt)
{
    TOrvNuvApplication& app = App();
    const QString path = Write("travail.OrvIPR", ProjectXml("2.1"));
    struct Case
    {
        const char* Name;
        std::function<void()> Step;
        TOrvFileType After;
    };
    // Closing goes back to undefined, while creating and opening give the plain project type,
    // whatever the window had set before.
    const Case cases[] = {
        {"close", [&] { app.CloseProject(); }, TOrvFileType::ftUndefined},
        {"create", [&] { app.CreateProject(888, TOrvProjectKind::pkNewConstruction); },
         TOrvFileType::ftProject},
        {"open", [&] { app.OpenProject(path, true, DefaultProjectFileKey()); }, TOrvFileType::ftProject},
    };
    for (const Case& c : cases) {
        // Each case starts from its own new project marked as validated, so the result depends on
        // its step alone.
        app.CreateProject(888, TOrvProjectKind::pkNewConstruction);
        app.SetFileType(TOrvFileType::ftValidated);
        c.Step();
        EXPECT_EQ(app.FileType(), c.After) << c.Name;
    }
    app.CloseProject();
}

TEST_F(NuvProjectOperationsTest, AnUnexpectedErrorWritesTheRecoveryCopyAndEndsTheProgram)
{
    const test_support::TResetAtExit reset{"application object", "application class"};
    TKestoApplicationEnvironment environment;
    environment.ModuleFileName = Folder() + "orvipr";
    environment.TempFolder = Folder();
    // The error handler asks the global application object to end the program, so one has to exist
    // before the first error.
    ASSERT_TRUE(CreateKestoApplication([&] { return std::make_unique<TKestoApplication>(environment); }));
    TOrvNuvApplication& app = App();

    // A project never saved: no copy, no file line.
    app.CreateProject(888, TOrvProjectKind::pkNewConstruction);
    // A new project has no file beside which a copy could be put, so the user gets the message
    // alone and the project is dropped.
    app.HandleException(nullptr, std::runtime_error("boom"));
    const QString message = QStringLiteral(
        "Une erreur interne s'est produite lors de l'exécution du Rivan. Celui-ci sera donc fermé.");
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    // Heading and body are joined before comparing, so the test does not depend on where the
    // dialog splits the text.
    EXPECT_EQ(dialogs.Shown()[0].Instruction + dialogs.Shown()[0].Content, message);
    EXPECT_EQ(app.Project(), nullptr);
    EXPECT_TRUE(gKestoApplication->TerminateRequested());

    // The subfolder shows where the copy goes: next to the project file and not into the program
    // folder.
    QDir(Folder()).mkdir("a");
    ASSERT_TRUE(app.OpenProject(Write("a/p.OrvIPR", ProjectXml("2.1")), true, DefaultProjectFileKey()));
    // This type is treated like any unexpected error; it is eNuvException that leaves the project
    // open.
    app.HandleException(nullptr, EOrvException(QStringLiteral("Violation d'accès")));
    const QString recovery = Folder() + "a/Recup.OrvIPR";
    EXPECT_EQ(dialogs.Shown()[1].Instruction + dialogs.Shown()[1].Content,
              message + "\n\nVotre fichier a été enregistré sous le nom:" + recovery);
    const QByteArray copy = ReadAll(recovery);
    // The copy is encrypted like an ordinary project file and must load with the same key, or the
    // user could not get the work back.
    EXPECT_FALSE(IsPlainProjectText(copy));
    EXPECT_NO_THROW(LoadXMLDocumentFromFile(recovery, edition.EncryptionKey()));
    EXPECT_EQ(app.Project(), nullptr);
    EXPECT_EQ(OrvLockedFiles().Count(), 0);
}

// A second crash must not destroy the copy the first one left.
TEST_F(NuvProjectOperationsTest, ARecoveryCopyNeverReplacesAnEarlierOne)
{
    TOrvNuvApplication& app = App();
    Write("Recup.OrvIPR", "première copie", {});
    Write("Recup1.OrvIPR", "deuxième copie", {});
    ASSERT_TRUE(app.OpenProject(Write("p.OrvIPR", ProjectXml("2.1")), true, DefaultProjectFileKey()));
    app.HandleException(nullptr, std::runtime_error("boom"));

    // The name takes the first free number: Recup and Recup1 exist, so the copy becomes Recup2,
    // and the message must give that very name.
    const QString written = Folder() + "Recup2.OrvIPR";
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE((dialogs.Shown()[0].Instruction + dialogs.Shown()[0].Content)
                    .endsWith("\n\nVotre fichier a été enregistré sous le nom:" + written));
    EXPECT_NO_THROW(LoadXMLDocumentFromFile(written, edition.EncryptionKey()));
    EXPECT_EQ(ReadAll(Folder() + "Recup.OrvIPR"), QByteArray("première copie"));
    EXPECT_EQ(ReadAll(Folder() + "Recup1.OrvIPR"), QByteArray("deuxième copie"));
}

TEST_F(NuvProjectOperationsTest, ANuvExceptionOnlyShowsItsMessage)
{
    TOrvNuvApplication& app = App();
    ASSERT_TRUE(app.OpenProject(Write("p.OrvIPR", ProjectXml("2.1")), true, DefaultProjectFileKey()));
    // Such an exception reports a refused action, not a broken program: its own text is shown, the
    // project stays open and no recovery copy is written.
    app.HandleException(nullptr, eNuvException(QStringLiteral("Valeur hors limites")));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Instruction + dialogs.Shown()[0].Content, "Valeur hors limites");
    EXPECT_NE(app.Project(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(Folder() + "Recup.OrvIPR"));
}

TEST_F(NuvProjectOperationsTest, ContextHelpWalksTheKeysAndKeepsTheMeasureFilter)
{
    THeadlessDesktop desktop;
    // The global desktop now points to a local object, so it has to be reset before the test ends.
    SetKestoDesktop(&desktop);
    Write("Guide Méthodologique.html", "<html/>", {});
    Write("surface.html", "<html/>", {});
    TOrvNuvApplication& app = App();

    TCapturedMessages log;
    // The keys run from the control to its form. When none has a page, the general guide is opened
    // and false tells the caller that no specific help was found.
    EXPECT_FALSE(app.ShowHelp(QStringList{"TfrmRfgProjet.pnlHaut", "TfrmRfgProjet"}));
    ASSERT_EQ(desktop.OpenedUrls().size(), 1u);
    EXPECT_EQ(desktop.OpenedUrls()[0].toLocalFile(), Folder() + "Guide Méthodologique.html");
    EXPECT_EQ(app.HelpFilter().Voc, -1);

    app.CreateProject(888, TOrvProjectKind::pkNewConstruction);
    // The first key with a page ends the search: the form's key, second in the list, leaves no
    // further line in the log.
    EXPECT_TRUE(app.ShowHelp(QStringList{"TfrmRfgProjet.edtSurface", "TfrmRfgProjet"}));
    EXPECT_EQ(desktop.OpenedUrls().back().toLocalFile(), Folder() + "surface.html");
    // The filter takes the building type from the open project; without a project it was -1.
    EXPECT_EQ(app.HelpFilter().Voc, 888);
    EXPECT_EQ(log.Texts("orv.document"),
              QStringList({"Pas d'aide sur : TfrmRfgProjet.pnlHaut", "Pas d'aide sur : TfrmRfgProjet",
                           "Aide sur : TfrmRfgProjet.edtSurface    ==> surface.html"}));

    // The measure filter set here must survive the plain ShowHelp that follows, which changes
    // neither its type nor the measure's number.
    app.ShowHelpMesure(QStringList{"TfrmRfgProjet"}, 12);
    app.ShowHelp(QStringList{"TfrmRfgProjet"});
    EXPECT_EQ(app.HelpFilter().FilterType, THelpFilterType::hftMeasure);
    EXPECT_EQ(app.HelpFilter().MeasureID, 12);
    SetKestoDesktop(nullptr);
}

}  // namespace

namespace
{

TEST_F(NuvProjectOperationsTest, TheModuleModelsWriteIntoTheOpenProjectsReviewResults)
{
    TOrvNuvApplication& app = App();
    // There are no review results without a project, so module models must expect a null pointer
    // both before one is opened and after it is closed.
    EXPECT_EQ(app.PrevalidationItems(), nullptr);
    ASSERT_TRUE(app.CreateProject(888, TOrvProjectKind::pkNewConstruction));
    IOrvPmePrevalidationItems* items = app.PrevalidationItems();
    ASSERT_NE(items, nullptr);
    // Asking for an unknown UID adds the item to the project's document, which is why the list
    // read back from the XML holds exactly one.
    items->ItemByUID(QStringLiteral("C1_1200")).SetValid(false);
    auto* list = TXMLNode::As<TXMLPrevalidationItems>(app.Project()->XMLRoot()->Get_PrevalidationItems());
    ASSERT_EQ(list->Get_ItemList()->Count(), 1);
    EXPECT_EQ(list->Get_ItemList()->Get_Item(0)->Get_UID(), QStringLiteral("C1_1200"));
    EXPECT_FALSE(list->Get_ItemList()->Get_Item(0)->Get_Valid());
    app.CloseProject();
    // The pointer obtained above belongs to the closed project; it must be asked for again after
    // the next opening.
    EXPECT_EQ(app.PrevalidationItems(), nullptr);
}

}  // namespace
