/*
 * Exercises the file commands from end to end: new, open, save, save as, close and the import of
 * refrigeration 1.x files. A typical test queues the dialog answers, runs one command, then checks
 * the recording window, the messages, the document and the model rebuilt from it. The files are
 * real ones in the test's folder, so several tests save, close and open again to see what was
 * stored. Table tests share one application between rows, so they close or replace the project and
 * compare message counts with those taken just before the step.
 */
#include "ui/shell/file_commands_fixture.h"

#include "document/building/study_record.h"
#include "document/core/xml_document_io.h"
#include "models/modules/refrigeration/rfg_measure.h"

#include <QDir>

namespace
{

using namespace file_commands_test;

// Labels and patterns alternate between the bars, which gives four entries; several patterns of
// one entry are separated by semicolons.
const QString AllFilesFilter = QStringLiteral(
    "Fichiers projet  (*.orvipr)|*.orvipr|Fichiers soumission (*.orvvpr)|*.orvvpr|Fichiers Rivan "
    "1.0 (*.iap, *.vap)|*.iap;*.vap|Fichiers Réfrigération 1.x (*.ipr, *.vpr)|*.ipr;*.vpr");
const QString SubmissionFilter = QStringLiteral("Fichiers soumission (*.orvvpr)|*.orvvpr");
const QString SaveQuestion = QStringLiteral("Voulez-vous enregistrer vos modifications?");

// A fake importer: the module takes the text's first line as its name.
class TFakeRfg1xReader : public IOrvRfg1xReader
{
public:
    void Fill(TOrvrfgProject& Project, const QString& Text) override
    {
        Texts << Text;
        // Section 0 up to the first line break: "Ancien entrepôt\nB=2" gives "Ancien entrepôt",
        // and a text without a break is taken whole.
        Project.SetName(Text.section(u'\n', 0, 0));
    }
    QStringList Texts;
};

class FileCommandsTest : public TFileCommandsTest
{
protected:
    // The texts of every dialog shown.
    QStringList Shown() const { return Messages(); }
    // The stored document of a file, read back.
    std::unique_ptr<TXMLDocument> Stored(const QString& Path) const
    {
        // Reads the file directly with the default key, without touching the project that is open
        // in the application.
        return LoadXMLDocumentFromFile(Path, DefaultProjectFileKey());
    }
};

// No answer is queued, so each dialog is cancelled and only its request matters. Shift with the
// ordinary command must give the same request as the submission command without Shift.
TEST_F(FileCommandsTest, TheOpenDialogOffersSubmissionFilesAloneWithShiftOrTheSubmissionCommand)
{
    struct Case
    {
        const char* Name;
        bool Shift;
        bool SubmissionCommand;
        bool SubmissionOnly;
    };
    const Case cases[] = {
        {"open", false, false, false},
        {"open with Shift", true, false, true},
        {"open submission file", false, true, true},
    };
    for (const Case& c : cases) {
        // Requests pile up over the rows; clearing them lets the size check prove that this row
        // opened exactly one dialog.
        fileUi.OpenRequests.clear();
        fileUi.Shift = c.Shift;
        if (c.SubmissionCommand)
            Commands().OpenFile(true);
        else
            Commands().OpenProject();
        ASSERT_EQ(fileUi.OpenRequests.size(), 1u) << c.Name;
        const TOrvOpenFileRequest& request = fileUi.OpenRequests[0];
        EXPECT_EQ(request.SubmissionOnly, c.SubmissionOnly) << c.Name;
        EXPECT_EQ(request.Filter, c.SubmissionOnly ? SubmissionFilter : AllFilesFilter) << c.Name;
        EXPECT_EQ(request.DefaultExt, c.SubmissionOnly ? ".orvvpr" : ".orvipr") << c.Name;
        EXPECT_EQ(request.FileName, "") << c.Name;
        EXPECT_EQ(request.FilterIndex, 0) << c.Name;
    }
    EXPECT_FALSE(Commands().HasProject());  // every dialog was cancelled
}

// A true result means that closing may go on. The question comes only for a project that is open,
// not validated and modified, and calculate-and-quit saves without asking. Answering no clears the
// modified flag, while cancelling either the question or the save dialog keeps it and stops the
// close.
TEST_F(FileCommandsTest, ConfirmCloseAsksOnlyForChangesThatCanBeSaved)
{
    struct Case
    {
        const char* Name;
        bool Open;
        bool Validated;
        bool Modified;
        bool CalculateAndQuit;
        const char* Answer;  // nullptr: no question expected
        bool SaveName;       // the save dialog gives a name
        bool Result;
        bool ModifiedAfter;
    };
    const Case cases[] = {
        {"no project", false, false, true, false, nullptr, false, true, true},
        {"submission file", true, true, true, false, nullptr, false, true, true},
        {"unchanged", true, false, false, false, nullptr, false, true, false},
        {"calculate and quit saves", true, false, true, true, nullptr, true, true, false},
        {"yes saves", true, false, true, false, "Oui", true, true, false},
        {"yes, save dialog cancelled", true, false, true, false, "Oui", false, false, true},
        {"no drops the changes", true, false, true, false, "Non", false, true, false},
        {"cancel", true, false, true, false, "Annuler", false, false, true},
    };
    // Numbers the saved files, so the existence check cannot be met by a file from an earlier row:
    // the calculate-and-quit row writes enregistré1, the "yes saves" row enregistré2.
    int saved = 0;
    for (const Case& c : cases) {
        App().CloseProject();
        if (c.Open) {
            ASSERT_TRUE(App().CreateProject(888, TOrvProjectKind::pkNewConstruction)) << c.Name;
            if (c.Validated)
                App().Project()->SetProjectValidated();
        }
        // Set after the project is prepared, so nothing done while creating or validating it can
        // override the row's value.
        window.Modified = c.Modified;
        App().SetCalculateAndQuit(c.CalculateAndQuit);
        if (c.Answer)
            dialogs.Answer(c.Answer);
        // Without a queued name the save dialog counts as cancelled, which the "yes, save dialog
        // cancelled" row relies on.
        if (c.SaveName)
            ui.AnswerSave(Folder() + QStringLiteral("enregistré%1").arg(++saved));
        // The list of messages grows over the rows, so one question shows as a difference of one.
        const size_t before = dialogs.Shown().size();
        EXPECT_EQ(Commands().ConfirmClose(), c.Result) << c.Name;
        EXPECT_EQ(window.Modified, c.ModifiedAfter) << c.Name;
        ASSERT_EQ(dialogs.Shown().size(), before + (c.Answer ? 1 : 0)) << c.Name;
        if (c.Answer) {
            EXPECT_EQ(Shown().back(), SaveQuestion) << c.Name;
        }
        if (c.SaveName) {
            EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("enregistré%1.orvipr").arg(saved)))
                << c.Name;
        }
    }
    App().SetCalculateAndQuit(false);
}

// Follows the dialog's answer into the document and on to the model and pages. The project made in
// the dialog only supplies the record's text; what is open afterwards is built from that record.
TEST_F(FileCommandsTest, ANewApplicationIsARefrigerationProjectFromTheDialog)
{
    // The first text is the description and ends up in the work statement; the second is the
    // client name and ends up in the project title.
    fileUi.NewProjectAnswer = {{"D", "C"}};
    // Starts in metric, so that the switch to IP is a real change.
    window.Metric = true;
    Commands().NewProject();

    ASSERT_TRUE(Commands().HasProject());
    EXPECT_EQ(window.Calls.first(), "SetUnitSystem(IP)");  // before anything else
    EXPECT_EQ(Velta()->Get_CodeFormulaire()->ValueAsInteger(0), 205);
    ASSERT_EQ(Velta()->Get_PMEProjects().Count(), 1);
    TXMLZqProject* record = Velta()->Get_PMEProjects().Get_Item(0);
    EXPECT_EQ(record->Get_TypeOf(), TOrvZqProjectTypes::TType::zqptRefrigeration);
    // The record must hold the very text the project had when the dialog closed, including the
    // name given there.
    EXPECT_EQ(record->ProjectData(), fileUi.DialogProjectText);
    EXPECT_EQ(Study()->Get_ProjectProvince()->Get_Value(), "Québec");
    EXPECT_EQ(Study()->Get_WorkStatement()->Get_Value(), "D");
    EXPECT_EQ(Study()->Get_ProjectTitle()->Get_Value(), "C");
    EXPECT_EQ(window.Status, "Nouveau projet");
    EXPECT_FALSE(window.StatusWithFile);
    EXPECT_TRUE(window.Modified);
    EXPECT_FALSE(window.StartPanel);
    // The dialog's project is gone; the rebuilt model holds the record's.
    ASSERT_EQ(mainPrj.Projects().Count(), 1);
    EXPECT_EQ(mainPrj.Projects().GetItem(0)->Name(), "Chambre froide");
    // The type page must point at the rebuilt project; a pointer to the dialog's one would be
    // stale by now.
    EXPECT_EQ(Binding().TypePage()->GetPMEProjet(), mainPrj.Projects().GetItem(0));
    // The same record object, not an equal copy: what the page commits lands in the open document.
    EXPECT_EQ(Binding().Page()->GetXMLRoot(), record);
    EXPECT_EQ(App().Project()->XMLRoot()->Get_TeskVersion(), TGUIRootContainer::ProgramVersionText());
    // Both are nesting counts, so zero shows that each begin met its end.
    EXPECT_EQ(App().CursorDepth(), 0);
    EXPECT_EQ(App().ProjectLoadingCount(), 0);
}

// A project is open beforehand to show that it is closed even though the dialog is then cancelled.
// It is not modified, so no question comes first.
TEST_F(FileCommandsTest, CancellingTheRefrigerationDialogLeavesNoProject)
{
    ASSERT_TRUE(App().CreateProject(888, TOrvProjectKind::pkNewConstruction));
    window.StartPanel = false;
    Commands().NewProject();
    EXPECT_EQ(fileUi.NewProjectDialogs, 1);
    EXPECT_FALSE(Commands().HasProject());
    EXPECT_TRUE(window.StartPanel);
    EXPECT_FALSE(window.CommandsEnabled);
    // The scripted dialog returns before it creates anything, so the model has to be empty as
    // well.
    EXPECT_EQ(mainPrj.Projects().Count(), 0);
    EXPECT_EQ(App().ProjectLoadingCount(), 0);
}

// One "Non" is queued and one question expected. Declining clears the modified flag, so a further
// check on the way to opening finds nothing left to ask about.
TEST_F(FileCommandsTest, DecliningToSaveWhenOpeningAsksOnce)
{
    fileUi.NewProjectAnswer = {{"D", "C"}};
    Commands().NewProject();
    ASSERT_TRUE(window.Modified);
    const QString other = WriteProject("autre.orvipr", RefrigerationVelta("A=1"));
    fileUi.OpenAnswers.push_back(other);
    dialogs.Answer("Non");
    Commands().OpenProject();
    EXPECT_EQ(Shown(), QStringList({SaveQuestion}));
    ASSERT_TRUE(Commands().HasProject());
    EXPECT_EQ(Commands().FileName(), other);
    EXPECT_EQ(App().FileType(), TOrvFileType::ftProject);  // decided by the document again
    EXPECT_FALSE(window.Modified);
    EXPECT_TRUE(window.StatusWithFile);
}

// The files carry the same validated mark, so the outcome can depend on the extension alone: a
// project file loses the mark when opened, a submission file keeps it and is locked. Capitals in
// the extension make no difference, an unknown extension gives a message, and an empty name does
// nothing and says nothing.
TEST_F(FileCommandsTest, OpenByNameDecidesTheFileKindFromItsExtension)
{
    struct Case
    {
        const char* Name;
        QString File;
        bool Opens;
        TOrvFileType Type;
        bool ValidatedAfter;
        QString Message;
    };
    const QString marked =
        QStringLiteral("<AdmProjectPhase><Value>x</Value><Validated>2</Validated></AdmProjectPhase>");
    // Building the table writes the files, so they are all on disk before the first row runs.
    const Case cases[] = {
        {"project file in capitals",
         WriteProject("X.ORVIPR", RefrigerationVelta("A=1"), marked),
         true,
         TOrvFileType::ftProject,
         false,
         {}},
        {"submission file",
         WriteProject("x.orvvpr", RefrigerationVelta("A=1"), marked),
         true,
         TOrvFileType::ftValidated,
         true,
         {}},
        {"another extension", WriteProject("x.txt", RefrigerationVelta("A=1"), marked), false,
         TOrvFileType::ftUndefined, false, "Invalide File Extension"},
        {"no name", QString(), false, TOrvFileType::ftUndefined, false, {}},
    };
    for (const Case& c : cases) {
        Commands().CloseFile(false);
        // Clears the kind left by the previous row, so that what is checked below was decided by
        // this file.
        App().SetFileType(TOrvFileType::ftUndefined);
        const size_t before = dialogs.Shown().size();
        Commands().OpenFileByName(c.File);
        EXPECT_EQ(Commands().HasProject(), c.Opens) << c.Name;
        EXPECT_EQ(window.StartPanel, !c.Opens) << c.Name;
        EXPECT_EQ(App().ProjectLoadingCount(), 0) << c.Name;
        if (!c.Message.isEmpty()) {
            ASSERT_EQ(dialogs.Shown().size(), before + 1) << c.Name;
            EXPECT_EQ(Shown().back(), c.Message) << c.Name;
        } else {
            EXPECT_EQ(dialogs.Shown().size(), before) << c.Name;
        }
        // The remaining checks need an open project with a page.
        if (!c.Opens)
            continue;
        EXPECT_EQ(App().FileType(), c.Type) << c.Name;
        EXPECT_EQ(Commands().IsProjectValidated(), c.ValidatedAfter) << c.Name;
        // A submission file is frozen.
        EXPECT_EQ(window.Locked, c.ValidatedAfter) << c.Name;
        // The page's lock types are the second sign of freezing, next to the window's own lock:
        // empty means the form can be edited.
        EXPECT_EQ(Binding().Page()->GetLockTypes().IsEmpty(), !c.ValidatedAfter) << c.Name;
    }

    // The project file's first save writes it without the mark.
    Commands().OpenFileByName(cases[0].File);
    ASSERT_TRUE(Commands().SaveProject(false));
    // The file already has its name, so saving asks for none.
    EXPECT_TRUE(ui.SaveRequests().empty());
    Commands().CloseFile(false);
    EXPECT_FALSE(Open(cases[0].File)->IsProjectValidated());
}

// Each file opened is frozen or not by its own kind, whatever was open
// before it: the start-up opens its file by name, the user then another
// through a dialog.
TEST_F(FileCommandsTest, EachFileOpenedInSequenceIsFrozenByItsOwnKind)
{
    const QString marked =
        QStringLiteral("<AdmProjectPhase><Value>x</Value><Validated>2</Validated></AdmProjectPhase>");
    const QString working = WriteProject("travail.orvipr", RefrigerationVelta("A=1"));
    const QString submission = WriteProject("soumis.orvvpr", RefrigerationVelta("A=1"), marked);
    struct Case
    {
        const char* Name;
        QString ByName;
        QString ByDialog;
        bool SubmissionCommand;
        bool Frozen;
    };
    // In each row the two files are of opposite kinds, so a lock or file kind carried over from
    // the first shows up as a wrong result for the second.
    const Case cases[] = {
        {"last working file reopened, then a submission file", working, submission, true, true},
        {"same through the open command", working, submission, false, true},
        {"submission file on the command line, then a working file", submission, working, false, false},
    };
    for (const Case& c : cases) {
        Commands().CloseFile(false);
        // Closing must forget the kind; otherwise the next file would be judged by the previous
        // one.
        EXPECT_EQ(App().FileType(), TOrvFileType::ftUndefined) << c.Name;
        Commands().OpenFileByName(c.ByName);
        // Checks the starting point: the first file's lock state is the reverse of the one
        // expected at the end.
        ASSERT_EQ(window.Locked, !c.Frozen) << c.Name;
        fileUi.OpenAnswers.push_back(c.ByDialog);
        Commands().OpenFile(c.SubmissionCommand);
        ASSERT_TRUE(Commands().HasProject()) << c.Name;
        EXPECT_EQ(Commands().FileName(), c.ByDialog) << c.Name;
        EXPECT_EQ(App().FileType(), c.Frozen ? TOrvFileType::ftValidated : TOrvFileType::ftProject) << c.Name;
        EXPECT_EQ(window.Locked, c.Frozen) << c.Name;
        EXPECT_EQ(Binding().Page()->GetLockTypes().IsEmpty(), !c.Frozen) << c.Name;
    }
    // Nothing was modified in between, so going from one file to the next asks no question.
    EXPECT_TRUE(Shown().isEmpty());
}

// Saving under a new name lifts the validated state in memory and on disk, and the project goes on
// under the new file. The submission file only lends its base name, "soumis", as the suggestion.
TEST_F(FileCommandsTest, SaveAsTurnsASubmissionFileIntoAWorkingFile)
{
    const QString marked =
        QStringLiteral("<AdmProjectPhase><Value>x</Value><Validated>2</Validated></AdmProjectPhase>");
    const QString path = WriteProject("soumis.orvvpr", RefrigerationVelta("A=1"), marked);
    Commands().OpenFileByName(path);
    ASSERT_TRUE(Commands().IsProjectValidated());
    // An older version is planted, so finding 2.1 in the saved file proves that saving writes the
    // current one.
    App().Project()->XMLRoot()->Set_Version(QStringLiteral("1.9"));
    // Opening logged calls too; from here on the list holds only those made by the save.
    window.Calls.clear();
    window.Modified = true;

    // Given without an extension; the save adds .orvipr.
    ui.AnswerSave(Folder() + "travail");
    ASSERT_TRUE(Commands().SaveProject(true));
    ASSERT_EQ(ui.SaveRequests().size(), 1u);
    EXPECT_EQ(ui.SaveRequests()[0].FileName, "soumis");
    EXPECT_EQ(ui.SaveRequests()[0].Filter, "Fichiers projet (*.orvipr)|*.orvipr");
    EXPECT_EQ(ui.SaveRequests()[0].DefaultExt, ".orvipr");
    const QString target = Folder() + "travail.orvipr";
    EXPECT_EQ(Commands().FileName(), target);
    EXPECT_FALSE(Commands().IsProjectValidated());
    EXPECT_EQ(App().FileType(), TOrvFileType::ftProject);
    // The page was committed first; the freeze rules ran again and the model
    // was recalculated, then the admin status rule was marked.
    EXPECT_EQ(pageLog.filter("CommitToXML").size(), 1);
    // Needed before the comparison below: indexOf gives -1 for a missing entry, which would pass
    // as coming first.
    EXPECT_TRUE(window.Calls.contains("ApplyFreezeRules"));
    EXPECT_LT(window.Calls.indexOf("ApplyFreezeRules"), window.Calls.indexOf("Invalidate AdminStatus"));
    EXPECT_FALSE(window.Modified);

    EXPECT_TRUE(Stored(target)->SaveToBytes().contains("<Version>2.1</Version>"));
    // Closed first, so the next check reads the file and not the project still in memory.
    Commands().CloseFile(false);
    EXPECT_FALSE(Open(target)->IsProjectValidated());
}

// Whether a plant follows the version-3 rules is not stored: a project read
// back follows the rules a new one gets, so it offers the same measures.
TEST_F(FileCommandsTest, AProjectOpenedAgainOffersTheMeasuresOfANewOne)
{
    // Sums up the model as text: the rule set first, then one number for each measure offered. A
    // project of another class gives an empty list, which fails the comparisons below.
    const auto offered = [this] {
        QStringList kinds;
        auto* project = dynamic_cast<TOrvrfgProject*>(mainPrj.Projects().GetItem(0));
        if (!project)
            return kinds;
        kinds << (project->IsV3() ? "version 3" : "earlier rules");
        for (int i = 0; i < project->Mesures().Count(); ++i)
            kinds << QString::number(static_cast<int>(project->Mesures().GetItem(i)->TypeOfMes()));
        return kinds;
    };
    fileUi.NewProjectAnswer = {{"D", "C"}};
    Commands().NewProject();
    ASSERT_EQ(mainPrj.Projects().Count(), 1);
    const QStringList created = offered();
    // The first entry is the rule set, so more than one means at least one measure; without this,
    // two lists with no measures would compare equal.
    ASSERT_GT(created.size(), 1);
    EXPECT_EQ(created[0], "version 3");

    // A new project has no file name yet, so saving it asks for one even though this is not "save
    // as".
    ui.AnswerSave(Folder() + "nouveau");
    ASSERT_TRUE(Commands().SaveProject(false));
    Commands().CloseFile(false);
    Commands().OpenFileByName(Folder() + "nouveau.orvipr");
    ASSERT_TRUE(Commands().HasProject());
    EXPECT_EQ(offered(), created);
}

TEST_F(FileCommandsTest, AFailedSaveKeepsTheChangesUnsaved)
{
    fileUi.NewProjectAnswer = {{"D", "C"}};
    Commands().NewProject();
    // The folder "absent" does not exist, so a name is given but writing to it fails.
    ui.AnswerSave(Folder() + "absent/nouveau");
    EXPECT_FALSE(Commands().SaveProject(false));
    EXPECT_TRUE(window.Modified);
    // The status must still speak of a new project, since no file came into being.
    EXPECT_EQ(window.Status, "Nouveau projet");
    EXPECT_EQ(App().ProjectLoadingCount(), 0);
    EXPECT_EQ(Shown().size(), 1u);  // the container's message
}

// The edit takes the whole way round: model, page, record, file and back into a newly built model.
TEST_F(FileCommandsTest, AnEditSavedAndReopenedComesBackTheSame)
{
    const QString path = WriteProject("p.orvipr", RefrigerationVelta(""));
    Commands().OpenFileByName(path);
    ASSERT_EQ(mainPrj.Projects().Count(), 1);
    mainPrj.Projects().GetItem(0)->SetName(QStringLiteral("Entrepôt modifié"));
    // The name was set on the model directly, so the page has to report the change for it to be
    // stored. The cast holds because the fixture's maker supplies the page for form 205.
    static_cast<TOrvRecordingModulePage*>(Binding().Page())->ChangeData();
    // Copied now, because the model does not outlive the close further down.
    const QString edited = mainPrj.Projects().GetItem(0)->GetValues().Text();
    ASSERT_TRUE(Commands().SaveProject(false));
    EXPECT_FALSE(window.Modified);
    Commands().Fermer1Click();
    EXPECT_FALSE(Commands().HasProject());
    EXPECT_TRUE(window.StartPanel);
    EXPECT_FALSE(window.CommandsEnabled);
    EXPECT_TRUE(window.Calls.contains("SetUntitledCaption"));
    EXPECT_EQ(Binding().Page(), nullptr);

    Commands().OpenFileByName(path);
    ASSERT_TRUE(Commands().HasProject());
    // Line ends are levelled on both sides, because XML parsing turns \r\n into \n. The const text
    // is copied first, as replace works in place.
    EXPECT_EQ(Velta()->Get_PMEProjects().Get_Item(0)->ProjectData().replace("\r\n", "\n"),
              QString(edited).replace("\r\n", "\n"));
    EXPECT_EQ(mainPrj.Projects().GetItem(0)->Name(), "Entrepôt modifié");
}

// The imported text is handed to the reader, the result becomes an ordinary refrigeration project,
// and the save dialog follows within the same command. That is why its answer is queued before
// OpenProject.
TEST_F(FileCommandsTest, ARefrigeration1xFileBecomesANewProjectSavedAtOnce)
{
    TFakeRfg1xReader reader;
    Commands().SetRfg1xReader(&reader);
    const QString old = Write("ancien.vpr",
                              "<?xml version=\"1.0\"?><Root><Project><Velta><PMERefrigeration><Projet>Ancien "
                              "entrepôt\nB=2</Projet></PMERefrigeration></Velta></Project></Root>",
                              {});
    fileUi.OpenAnswers.push_back(old);
    ui.AnswerSave(Folder() + "importé");
    Commands().OpenProject();

    ASSERT_TRUE(Commands().HasProject());
    // The reader gets the content of the Projet element whole, line break included, and is called
    // once.
    EXPECT_EQ(reader.Texts, QStringList({"Ancien entrepôt\nB=2"}));
    ASSERT_EQ(ui.SaveRequests().size(), 1u);
    EXPECT_EQ(Commands().FileName(), Folder() + "importé.orvipr");
    EXPECT_EQ(Velta()->Get_CodeFormulaire()->ValueAsInteger(0), 205);
    ASSERT_EQ(Velta()->Get_PMEProjects().Count(), 1);
    EXPECT_EQ(Velta()->Get_PMEProjects().Get_Item(0)->Get_TypeOf(),
              TOrvZqProjectTypes::TType::zqptRefrigeration);
    ASSERT_EQ(mainPrj.Projects().Count(), 1);
    EXPECT_EQ(mainPrj.Projects().GetItem(0)->Name(), "Ancien entrepôt");
    // The immediate save succeeded, so nothing is left to ask about on closing.
    EXPECT_FALSE(window.Modified);
    EXPECT_TRUE(window.StatusWithFile);
    EXPECT_EQ(App().ProjectLoadingCount(), 0);
}

// No reader is set here, so the program's own one does the work. The second row opens while the
// first row's project is still open; that one was saved, so no question adds to the message count.
TEST_F(FileCommandsTest, TheProgramReadsPlainAndEncipheredRefrigeration1xFiles)
{
    // One zone, Z1, and one measure that names Z1 as its owner; the measure's kind does not fit a
    // zone, which sets off the message checked below.
    const QByteArray xml =
        "<?xml version=\"1.0\"?><Root><Project><Velta><PMERefrigeration><Projet>[RFGOBJ-Z1]\nTypeOF=1\n"
        "Name=Chambre\nTemperature=35,5\n[RFGOBJ-M]\nTypeOF=5\nOwnerObject=Z1\nTypeOfMes=1\n</Projet>"
        "</PMERefrigeration></Velta></Project></Root>";
    struct Case
    {
        const char* Name;
        const char* File;
        QString Key;
    };
    const Case cases[] = {{"plain", "ancien.ipr", {}}, {"enciphered", "soumis.vpr", DefaultProjectFileKey()}};
    for (const Case& c : cases) {
        fileUi.OpenAnswers.push_back(Write(c.File, xml, c.Key));
        ui.AnswerSave(Folder() + c.Name);
        const size_t before = dialogs.Shown().size();
        Commands().OpenProject();

        ASSERT_TRUE(Commands().HasProject()) << c.Name;
        EXPECT_EQ(Commands().FileName(), Folder() + c.Name + ".orvipr") << c.Name;
        EXPECT_EQ(Velta()->Get_CodeFormulaire()->ValueAsInteger(0), 205) << c.Name;
        ASSERT_EQ(Velta()->Get_PMEProjects().Count(), 1) << c.Name;
        ASSERT_EQ(mainPrj.Projects().Count(), 1) << c.Name;
        auto* project = dynamic_cast<TOrvrfgProject*>(mainPrj.Projects().GetItem(0));
        ASSERT_NE(project, nullptr) << c.Name;
        ASSERT_EQ(project->Zones().Count(), 1) << c.Name;
        EXPECT_EQ(project->Zones().Zone(0)->Name(), "Chambre") << c.Name;
        // The comma in "35,5" is the decimal sign under the fixture's French number format.
        EXPECT_DOUBLE_EQ(project->Zones().Zone(0)->Temperature(), 35.5) << c.Name;
        // A compressor's measure on a zone is reported, not dropped unseen.
        ASSERT_EQ(dialogs.Shown().size(), before + 1) << c.Name;
        // The message closes with the zone's name in brackets, which tells the user where the
        // measure was.
        EXPECT_TRUE(Shown().back().endsWith("(Chambre)")) << c.Name << Shown().back().toStdString();
    }
}

// The import stays open without a file name when the save dialog is cancelled. The modified flag
// has to remain set, or closing would lose the imported project without a question.
TEST_F(FileCommandsTest, AnImportNotSavedStaysMarkedModified)
{
    TFakeRfg1xReader reader;
    Commands().SetRfg1xReader(&reader);
    fileUi.OpenAnswers.push_back(Write("ancien.ipr",
                                       "<?xml "
                                       "version=\"1.0\"?><Root><Project><Velta><PMERefrigeration><Projet>X</"
                                       "Projet></PMERefrigeration></Velta></Project></Root>",
                                       {}));
    Commands().OpenProject();  // the save dialog is cancelled
    ASSERT_TRUE(Commands().HasProject());
    EXPECT_EQ(Commands().FileName(), "");
    EXPECT_TRUE(window.Modified);
}

TEST_F(FileCommandsTest, ARefrigeration1xFileThatCannotBeReadLeavesNoProject)
{
    struct Case
    {
        const char* Name;
        QByteArray Content;
        bool WithReader;
        QString Message;
    };
    // The first text is 24 characters long, so position 24 is its end: the parser went through all
    // of it without finding an element. The last row sets no fake reader, because the fake never
    // reads numbers and would accept "abc".
    const Case cases[] = {
        {"not XML", "ceci n'est pas un projet", true,
         "Fichier illisible !\n\nDocument XML invalide : No document element found (position 24)."},
        {"no refrigeration text", "<?xml version=\"1.0\"?><Root><Project><Velta/></Project></Root>", true,
         "Fichier illisible !"},
        {"a number that does not read",
         "<?xml "
         "version=\"1.0\"?><Root><Project><Velta><PMERefrigeration><Projet>[RFGOBJ-Z]\nTypeOF=1\n"
         "Temperature=abc</Projet></PMERefrigeration></Velta></Project></Root>",
         false, "Fichier illisible !\n\n« abc » n'est pas une valeur numérique correcte."},
    };
    TFakeRfg1xReader reader;
    for (const Case& c : cases) {
        Commands().SetRfg1xReader(c.WithReader ? &reader : nullptr);
        // Each row overwrites the same file, so only the content differs.
        fileUi.OpenAnswers.push_back(Write("ancien.vpr", c.Content, {}));
        const size_t before = dialogs.Shown().size();
        Commands().OpenProject();
        EXPECT_FALSE(Commands().HasProject()) << c.Name;
        EXPECT_TRUE(window.StartPanel) << c.Name;
        ASSERT_EQ(dialogs.Shown().size(), before + 1) << c.Name;
        EXPECT_EQ(Shown().back(), c.Message) << c.Name;
        // The save dialog belongs to a successful import; a failed one must stop before it.
        EXPECT_TRUE(ui.SaveRequests().empty()) << c.Name;
        EXPECT_EQ(mainPrj.Projects().Count(), 0) << c.Name;
        EXPECT_EQ(App().ProjectLoadingCount(), 0) << c.Name;
    }
}

// A damaged file says so in French, naming the file; the parser's detail is
// for the log. Nothing on disk changes.
TEST_F(FileCommandsTest, ADamagedProjectFileIsNamedAsUnreadableAndLeftAsItWas)
{
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root><Version>2.1</Version>"
                       "<Project><Velta></Velta></Project></Root>");
    const QByteArray enciphered = EncipherProjectText(xml.toUtf8(), DefaultProjectFileKey());
    QByteArray flipped = enciphered;
    // The text is plain ASCII, so a character index in it serves as a byte offset. XOR with 0x20
    // turns one bit over, so the byte is sure to differ from what it was.
    flipped[xml.indexOf("</Velta>")] = static_cast<char>(flipped[xml.indexOf("</Velta>")] ^ 0x20);
    struct Case
    {
        const char* Name;
        QByteArray Bytes;
    };
    // Four kinds of damage that must end in the same message. For the last one, adding 4 to the
    // position of "</Vers" keeps "</Ve", so the text stops inside a closing tag.
    const Case cases[] = {
        {"one byte flipped in the body", flipped},
        {"cut at half", enciphered.left(enciphered.size() / 2)},
        {"empty", QByteArray()},
        {"plain XML cut in a tag", xml.toUtf8().left(xml.indexOf("</Vers") + 4)},
    };
    for (const Case& c : cases) {
        const QString path = Write(QStringLiteral("abîmé.orvipr"), c.Bytes, {});
        // Taken once the damaged file is written and before it is opened, hidden entries included,
        // so that a backup or temporary file left by the attempt would show.
        const QStringList before = QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        const size_t shown = dialogs.Shown().size();
        fileUi.OpenAnswers.push_back(path);
        Commands().OpenProject();
        EXPECT_FALSE(Commands().HasProject()) << c.Name;
        EXPECT_TRUE(window.StartPanel) << c.Name;
        ASSERT_EQ(dialogs.Shown().size(), shown + 1) << c.Name;
        EXPECT_EQ(Shown().back(),
                  "Le fichier « " + path +
                      " » ne peut pas être lu : il n'a pu être ni déchiffré ni analysé. Il est "
                      "peut-être endommagé.")
            << c.Name;
        // A failed opening must not write to the file either.
        EXPECT_EQ(ReadAll(path), c.Bytes) << c.Name;
        EXPECT_EQ(QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before) << c.Name;
    }
}

// Content that is no document at all goes the same way as a damaged one: one message, no project,
// and a loading count back at zero although the opening broke off.
TEST_F(FileCommandsTest, AFileTheControllerCannotOpenReturnsToTheStartPanel)
{
    fileUi.OpenAnswers.push_back(Write("abîmé.orvipr", "pas un document"));
    Commands().OpenProject();
    EXPECT_FALSE(Commands().HasProject());
    EXPECT_TRUE(window.StartPanel);
    EXPECT_EQ(window.Status, "");
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(App().ProjectLoadingCount(), 0);
}

// The engine must come from the settings file for new and for opened projects alike: EPLUS there
// selects ctEPlus, and options without that entry give ctDOE2.
TEST_F(FileCommandsTest, ProjectsCreatedOrOpenedAreCalculatedWithTheSettingsEngine)
{
    const struct
    {
        const char* Settings;
        TOrvCalculationType Engine;
    } cases[] = {{"[Options]\nCurrentCalculation=EPLUS\n", TOrvCalculationType::ctEPlus},
                 {"[Options]\n", TOrvCalculationType::ctDOE2}};
    const QString project = WriteProject("x.orvipr", RefrigerationVelta("A=1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Settings);
        // Both were built over the application that is about to be dropped, so they go before it.
        commands.reset();
        binding.reset();
        SetNuvApplication(nullptr);
        // Written while there is no application, so the one App() gives next finds this row's
        // settings.
        Write("orv.INI", c.Settings, {});
        // An engine that neither row expects: if it is still there afterwards, the settings were
        // not applied.
        App().SetCurrentCalculation(TOrvCalculationType::ctDOE22);
        fileUi.NewProjectAnswer = {{"D", "C"}};
        Commands().NewProject();
        ASSERT_TRUE(Commands().HasProject());
        EXPECT_EQ(App().CurrentCalculation(), c.Engine);

        // Set again, or the engine left by the new project would make the check on the opened one
        // pass by itself.
        App().SetCurrentCalculation(TOrvCalculationType::ctDOE22);
        Commands().CloseFile(false);
        Commands().OpenFileByName(project);
        ASSERT_TRUE(Commands().HasProject());
        EXPECT_EQ(App().CurrentCalculation(), c.Engine);
        // Leaves no project open when the next row replaces the application.
        Commands().CloseFile(false);
    }
}

}  // namespace
