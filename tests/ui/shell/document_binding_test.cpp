/*
 * Exercises the binding between an opened document and the window: the module page, the
 * administrative controls, the programme flag, the review results and the generation of measures.
 * Tests write a project file and open it through the file commands, which makes the binding run,
 * then inspect what the window and the page recorded and what the document now holds. The window's
 * records accumulate, so tests clear them before the step they measure. Callbacks set on the
 * application refer to test locals and are removed before the test ends.
 */
#include "ui/shell/file_commands_fixture.h"

#include "document/building/study_record.h"
#include "document/core/engine_services.h"
#include "document/programme/measure_catalogue.h"
#include "document/programme/prevalidation_items.h"
#include "document/programme/prevalidation_templates.h"

namespace
{

using namespace file_commands_test;

class DocumentBindingTest : public TFileCommandsTest
{
protected:
    // Each call uses a new file name, p1.orvipr, then p2.orvipr, so a test can open a second
    // document without overwriting the file of the one still open.
    void Open(const QString& Velta, const QString& Study = {}, bool New = true)
    {
        Commands().OpenFileByName(WriteProject(QStringLiteral("p%1.orvipr").arg(++files), Velta, Study, New));
        ASSERT_TRUE(Commands().HasProject());
    }
    int files = 0;
};

TEST_F(DocumentBindingTest, AnOlderFileTakesItsFormCodeFromItsEntryMode)
{
    // The form code is present but empty, which triggers the fallback: 205 moves from the entry
    // mode to the form code, and the entry mode itself is rewritten to 1.
    Open(QStringLiteral(
             "<CodeFormulaire><Value></Value></CodeFormulaire><ModeSaisi><Value>205</Value></ModeSaisi>"
             "<PMEProject><TypeOf>%1</TypeOf><ProjectData></ProjectData></PMEProject>")
             .arg(RefrigerationType()),
         QStringLiteral("<WorkIsComplete><Value>0</Value></WorkIsComplete>"));
    EXPECT_EQ(Velta()->Get_CodeFormulaire()->ValueAsInteger(0), 205);
    EXPECT_EQ(Velta()->Get_ModeSaisi()->Get_Value(), "1");
    ASSERT_NE(Binding().TypePage(), nullptr);
    // An empty module text gives the form's kind with its default values.
    ASSERT_EQ(mainPrj.Projects().Count(), 1);
    EXPECT_EQ(mainPrj.Projects().GetItem(0)->TypeOf(), TOrvPmeProjectType::pptRefrigeration);
    // Compared by identity: the page must work on the project held by mainPrj and on the
    // document's own node, because edits made to copies would not reach the document.
    EXPECT_EQ(Binding().TypePage()->GetPMEProjet(), mainPrj.Projects().GetItem(0));
    EXPECT_EQ(Binding().Page()->GetXMLRoot(), Velta()->Get_PMEProjects().Get_Item(0));
    EXPECT_EQ(pageLog.filter("Display").size(), 1);
    EXPECT_TRUE(Binding().ModeSaisiFormulaire());
    EXPECT_TRUE(window.FormMode);
    // The stored 0 does not survive the open; it is replaced by 2.
    EXPECT_EQ(Study()->Get_WorkIsComplete()->Get_Value(), "2");
    EXPECT_FALSE(window.StartPanel);
    EXPECT_TRUE(window.CommandsEnabled);
    EXPECT_EQ(App().BuildingKind(), TOrvBuildingKind::bkReference);
}

TEST_F(DocumentBindingTest, TheStudySaysWhetherTheBuildingIsNew)
{
    // The new building comes first, so the second open must also replace the kind left behind by
    // the first.
    for (const bool isNew : {true, false}) {
        Open(RefrigerationVelta("A=1"), {}, isNew);
        EXPECT_EQ(App().ProjectKind(),
                  isNew ? TOrvProjectKind::pkNewConstruction : TOrvProjectKind::pkExistingBuilding);
        // The application and the engine describe the project with separate enumerations, so the
        // same answer is checked in both. The cast is needed to read back the type the engine was
        // given.
        const auto* engine = dynamic_cast<const TOrvNullEngineServices*>(&App().Engine());
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(engine->CurrentProjectType(),
                  isNew ? TOrvProjectType::ptNewConstruction : TOrvProjectType::ptExistingBuilding);
    }
}

// A control that receives its value raises the same change event as a user's edit. The binders
// here raise one on purpose while binding, and the document must still count as unmodified
// afterwards.
TEST_F(DocumentBindingTest, BindingTheWindowsControlsMarksNothingModified)
{
    QStringList steps;
    // Makes a binder that logs its calls in steps. Name is captured by value because the callbacks
    // outlive the call that creates them, whereas steps is a local of the whole test.
    const auto binder = [&](TOrvAdminBinderStep Step, const QString& Name, bool Releases) {
        TOrvAdminBinder b;
        b.Step = Step;
        b.Bind = [&, Name](const TOrvAdminBindContext& Context) {
            steps << "bind " + Name;
            EXPECT_TRUE(App().DisplayingData());
            EXPECT_EQ(Context.Study, Study());
            EXPECT_EQ(Context.Velta, Velta());
            EXPECT_EQ(Context.MainPrj, &mainPrj);
            // What a control does when it loads its value.
            int control = 0;
            App().HandleEvents(&control, {TOrvApplicationEvent::aeProjectChanged});
        };
        // Release stays unset for a binder that has nothing to let go of, so the binding has to
        // cope with an empty one.
        if (Releases)
            b.Release = [&, Name] { steps << "release " + Name; };
        b.SetFormMode = [&, Name](bool FormMode) {
            steps << QStringLiteral("form %1 %2").arg(Name).arg(FormMode);
        };
        return b;
    };
    // Added out of order: they run by step.
    Binding().AddAdminBinder(binder(TOrvAdminBinderStep::abAidFields, "aid", true));
    Binding().AddAdminBinder(binder(TOrvAdminBinderStep::abSubmissionControls, "submission", false));
    Binding().AddAdminBinder(binder(TOrvAdminBinderStep::abStudyControls, "study", true));
    int changes = 0;
    // Notifications may arrive while the document is being displayed; only those raised outside
    // that state would count as real changes.
    App().SetOnDataChange([&](void*) {
        if (!App().DisplayingData())
            ++changes;
    });

    Open(RefrigerationVelta("A=1"));
    // An open first lets go of the document before.
    EXPECT_EQ(steps, QStringList({"release study", "release aid", "bind study", "bind submission", "bind aid",
                                  "form study 1", "form submission 1", "form aid 1"}));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(window.Modified);

    steps.clear();
    Commands().CloseFile(false);
    // Closing releases in step order and sets no form mode. The submission binder has no Release,
    // so it leaves no entry.
    EXPECT_EQ(steps, QStringList({"release study", "release aid"}));
    App().SetOnDataChange({});
}

TEST_F(DocumentBindingTest, AFormWithoutAPageLeavesTheWindowWorking)
{
    int refreshes = 0;
    Binding().SetOnRefreshFinancialAid([&] { ++refreshes; });
    // Form code 201 has no page in this set-up, so the module text A=1 is not turned into a
    // project either, and the project list stays empty.
    Open(QStringLiteral("<CodeFormulaire><Value>201</Value></CodeFormulaire><PMEProject><ProjectData>A=1</"
                        "ProjectData></PMEProject>"));
    EXPECT_EQ(Binding().Page(), nullptr);
    EXPECT_EQ(mainPrj.Projects().Count(), 0);
    EXPECT_TRUE(pageLog.isEmpty());
    EXPECT_FALSE(window.StartPanel);
    EXPECT_TRUE(window.CommandsEnabled);
    EXPECT_EQ(refreshes, 1);  // the recalculation at the end of the rebuild
    // With no page there is nothing to commit, so the count stays at 1 instead of rising to 2.
    Binding().CommitModulePage();
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(Commands().SaveProject(false));
}

TEST_F(DocumentBindingTest, TheProgrammeFlagFollowsTheDocument)
{
    struct Case
    {
        const char* Name;
        bool Stored;
        bool TickedBefore;
        bool TickedAfter;
        int Runs;  // of the command
    };
    // The command toggles the flag, so it must run only where the stored value and the tick
    // disagree. In the first row a stored true meets a cleared tick and one run sets it; in the
    // third both are already true, and a run would wrongly clear the flag.
    const Case cases[] = {
        {"enabled, unticked", true, false, true, 1},
        {"disabled, ticked", false, true, false, 1},
        {"enabled, ticked", true, true, true, 0},
        {"disabled, unticked", false, false, false, 0},
    };
    Open(RefrigerationVelta("A=1"));
    for (const Case& c : cases) {
        Velta()->Get_VeltaEnabled()->Set_ValueBoolean(c.Stored);
        window.FlagTicked = c.TickedBefore;
        window.Calls.clear();
        window.DataChangeSenders.clear();
        // Called directly on the open document, so each row repeats the rebuild alone, starting
        // from the flag state and the emptied records set above.
        Binding().LoadProjectModel();
        EXPECT_EQ(window.FlagTicked, c.TickedAfter) << c.Name;
        EXPECT_EQ(window.Calls.count("AppDataChange"), c.Runs) << c.Name;
        EXPECT_EQ(window.DataChangeSenders.count(window.ProgrammeFlagSender()), c.Runs) << c.Name;
        // The default passed in is the opposite of the expected value, so a missing value fails
        // the check instead of passing by accident.
        EXPECT_EQ(Velta()->Get_VeltaEnabled()->ValueAsBoolean(!c.TickedAfter), c.TickedAfter) << c.Name;
        EXPECT_FALSE(window.Modified) << c.Name;  // the rebuild ends unmodified
    }
}

TEST_F(DocumentBindingTest, TickingTheProgrammeFlagIsASimulationChange)
{
    Open(RefrigerationVelta("A=1"));
    Velta()->Get_VeltaEnabled()->Set_ValueBoolean(false);
    window.FlagTicked = false;
    QList<void*> simulationChanges;
    App().SetOnSimDataChange([&](void* Sender) { simulationChanges << Sender; });
    Binding().mnuCalcGistolExecute();
    EXPECT_TRUE(window.FlagTicked);
    EXPECT_TRUE(Velta()->Get_VeltaEnabled()->ValueAsBoolean(false));
    // Exactly one simulation change, sent in the name of the flag's control rather than of the
    // binding.
    EXPECT_EQ(simulationChanges, QList<void*>({window.ProgrammeFlagSender()}));
    EXPECT_TRUE(window.Modified);

    Binding().mnuCalcGistolExecute();
    EXPECT_FALSE(window.FlagTicked);
    EXPECT_FALSE(Velta()->Get_VeltaEnabled()->ValueAsBoolean(true));
    // Still one: clearing the flag is reported as an ordinary data change, not as a second
    // simulation change.
    EXPECT_EQ(simulationChanges.size(), 1);
    EXPECT_FALSE(window.DataChangeSenders.isEmpty());
    // The count equals the size only if every recorded sender is the flag's control.
    EXPECT_EQ(window.DataChangeSenders.count(window.ProgrammeFlagSender()), window.DataChangeSenders.size());
    App().SetOnSimDataChange({});
}

TEST_F(DocumentBindingTest, ThePagesChangesReachTheController)
{
    Open(RefrigerationVelta("A=1"));
    QList<void*> senders;
    App().SetOnDataChange([&](void* Sender) { senders << Sender; });
    // The cast relies on the fixture supplying recording pages for this form; ChangeData then acts
    // as an edit made on the page.
    static_cast<TOrvRecordingModulePage*>(Binding().Page())->ChangeData();
    EXPECT_EQ(senders, QList<void*>({Binding().Page()}));
    App().SetOnDataChange({});
}

TEST_F(DocumentBindingTest, RecalculatingLeavesNoListInADocumentWithoutOne)
{
    Open(RefrigerationVelta("A=1"));
    // Recalculating must not create an empty results node as a side effect, or a document without
    // a list would gain one on its next save.
    Binding().CalculerACTExecute();
    EXPECT_EQ(App().Project()->XMLRoot()->FindChildNode(u"PrevalidationItems"), nullptr);
    EXPECT_TRUE(window.Calls.contains("LeaveActiveControl"));
}

// Each writer of the review results resets only what it writes again: the
// modules their items (keyed by an object), the template checks theirs; a
// submission file keeps what it recorded. No one touches the reviewer's
// approvals and comments.
TEST_F(DocumentBindingTest, EachEvaluationResetsOnlyItsOwnResults)
{
    // Two stored results, one with a UID for a module and one with only an ID for a template
    // check. Both start invalid but approved and commented, so a reset shows as Valid turning true
    // while the approval and the comment must stay as they are.
    const QString items = QStringLiteral(
        "<PrevalidationItems>"
        "<PrevalidationItem><ID>11200</ID><UID>M1_11200</UID><Name>Module</Name><Valid>0</Valid>"
        "<MessageType>2</MessageType><Approved><Value>1</Value></Approved><Comments><Value>vu</Value></"
        "Comments>"
        "</PrevalidationItem>"
        "<PrevalidationItem><ID>99</ID><Name>Gabarit</Name><Valid>0</Valid><MessageType>3</MessageType>"
        "<Approved><Value>1</Value></Approved><Comments><Value>ok</Value></Comments>"
        "</PrevalidationItem>"
        "</PrevalidationItems>");
    // Goes into the study part of the two .orvvpr files, the submission cases below.
    const QString marked =
        QStringLiteral("<AdmProjectPhase><Value>x</Value><Validated>2</Validated></AdmProjectPhase>");
    // The template document's check 99 has no rule: its result reads valid.
    TXMLDocument templates;
    templates.LoadFromBytes(
        "<Root><PrevalidationTemplates><PrevalidationTemplate><ID>99</ID><Name>Gabarit</Name>"
        "</PrevalidationTemplate></PrevalidationTemplates></Root>");
    auto* checks = dynamic_cast<TXMLPrevalidationTemplates*>(
        templates.DocumentElementAs<TXMLVocationContainer>(u"Root")->FindChildNode(
            u"PrevalidationTemplates"));
    ASSERT_NE(checks, nullptr);
    // Looked up again on each call, because every case opens another document and a kept pointer
    // would refer to the one already closed.
    const auto results = [this] {
        return dynamic_cast<TXMLPrevalidationItems*>(
            App().Project()->XMLRoot()->FindChildNode(u"PrevalidationItems"));
    };
    struct Case
    {
        const char* name;
        QString file;
        std::function<void()> evaluate;
        bool moduleValid, templateValid;
    };
    // Each case has its own file, written while this table is built, so every one starts with both
    // results invalid whatever the cases before it did.
    const Case cases[] = {
        {"opening a working file recalculates the modules",
         WriteProject("w.orvipr", RefrigerationVelta("A=1"), {}, true, items), [] {}, true, false},
        {"a recalculation, again", WriteProject("r.orvipr", RefrigerationVelta("A=1"), {}, true, items),
         [this] { Binding().CalculerACTExecute(); }, true, false},
        {"the template checks, after the modules wrote their result again",
         WriteProject("p.orvipr", RefrigerationVelta("A=1"), {}, true, items),
         [&] {
             // Opening has just made the module result valid. It is set back to false so that a
             // template check resetting it too would show up as true.
             results()->Get_ItemList()->Get_Item(0)->Set_Valid(false);
             checks->Prevalidate(results());
         },
         false, true},
        {"opening a submission file recomputes nothing",
         WriteProject("s.orvvpr", RefrigerationVelta("A=1"), marked, true, items), [] {}, false, false},
        {"a recalculation of a submission file",
         WriteProject("t.orvvpr", RefrigerationVelta("A=1"), marked, true, items),
         [this] { Binding().CalculerACTExecute(); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Commands().CloseFile(false);
        Commands().OpenFileByName(c.file);
        ASSERT_TRUE(Commands().HasProject());
        c.evaluate();
        const std::vector<TXMLNode*> list =
            App().Project()->XMLRoot()->FindChildNode(u"PrevalidationItems")->ChildElements();
        // Still two entries: an evaluation updates the stored ones and neither adds nor drops any.
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0]->ChildBoolean(u"Valid"), c.moduleValid);
        EXPECT_EQ(list[1]->ChildBoolean(u"Valid"), c.templateValid);
        // The node's whole text is compared, so any change inside the approval is noticed, not
        // just a different value.
        EXPECT_EQ(list[0]->FindChildNode(u"Approved")->XmlText(), "<Approved><Value>1</Value></Approved>");
        EXPECT_EQ(list[0]->FindChildNode(u"Comments")->XmlText(), "<Comments><Value>vu</Value></Comments>");
        EXPECT_EQ(list[1]->FindChildNode(u"Approved")->XmlText(), "<Approved><Value>1</Value></Approved>");
        EXPECT_EQ(list[1]->FindChildNode(u"Comments")->XmlText(), "<Comments><Value>ok</Value></Comments>");
    }
}

// A stand-in for the generation pass: reports two steps, makes Made.
int gMade = 0;
// Calls the catalogue's progress handler with steps 0 and 1 of 2, so a handler must be set before
// the pass runs. The result comes from a global because a plain function cannot capture the value
// of the current case.
int TwoStepGeneration(TXMLMesuresContainer& Catalogue, TXMLNode*, TXMLNode*, bool)
{
    for (int step = 0; step < 2; ++step)
        Catalogue.Get_OnProgressionEvent()(&Catalogue, step, 2);
    return gMade;
}

// The generation reports its progress in the status bar, then marks the
// document by its outcome; a pass that makes nothing tells the user.
TEST_F(DocumentBindingTest, GeneratingMeasuresMarksTheDocumentByItsOutcome)
{
    // The installed pass is static and shared by other tests in the same process, so the previous
    // one is kept here and put back at the end.
    const auto previous = TXMLMesuresContainer::InstalledGenerateMeasures;
    TXMLMesuresContainer::InstalledGenerateMeasures = &TwoStepGeneration;
    struct Case
    {
        int Made;
        bool Generated;
        bool NoneGenerated;
        QStringList Messages;
    };
    // A result of 3 sets only the generated mark; 0 sets only the opposite mark and adds the
    // message. The two marks exclude each other in both rows.
    const Case cases[] = {
        {3, true, false, {}},
        {0,
         false,
         true,
         {QString::fromUtf8("Votre bâtiment proposé ne contient aucune mesure d'efficacité "
                            "énergétique !")}},
    };
    for (const Case& c : cases) {
        Open(RefrigerationVelta("A=1"));
        gMade = c.Made;
        window.StatusTexts.clear();
        window.Calls.clear();
        // Messages pile up over the cases, so only those added after this position are compared.
        const qsizetype shown = Messages().size();
        Binding().GenerateMeasures();
        // The two reported steps appear as 0/2 and 1/2, between the title shown at the start and
        // the panels entry that comes last.
        EXPECT_EQ(window.StatusTexts,
                  QStringList({QString::fromUtf8("Génération des mesures"), "0/2", "1/2", "<panels>"}))
            << c.Made;
        EXPECT_EQ(Study()->Get_MesuresGenerated()->ValueAsBoolean(false), c.Generated) << c.Made;
        EXPECT_EQ(Study()->Get_NoMesuresGenerated()->ValueAsBoolean(false), c.NoneGenerated) << c.Made;
        EXPECT_EQ(Messages().mid(shown), c.Messages) << c.Made;
        EXPECT_EQ(window.Calls, QStringList({"AppDataChange", "Invalidate CalculateFinancialAid",
                                             "Invalidate UpdateMesuresStatusBar"}))
            << c.Made;
        // The handler must be gone once the pass ends, or a later pass could report to one left
        // over from this run.
        EXPECT_FALSE(TemplateCatalogue()->Get_OnProgressionEvent()) << c.Made;
    }
    TXMLMesuresContainer::InstalledGenerateMeasures = previous;
}

TEST_F(DocumentBindingTest, LeavingTheDocumentReleasesItsPage)
{
    Open(RefrigerationVelta("A=1"));
    ASSERT_EQ(TOrvRecordingModulePage::LiveCount(), 1);
    Open(RefrigerationVelta("A=2"));
    // The second open creates a page of its own, so a count of 2 here would mean that the first
    // was still alive.
    EXPECT_EQ(TOrvRecordingModulePage::LiveCount(), 1);  // the first page was freed
    EXPECT_EQ(pageLog.filter("Fermer").size(), 1);
    // Closing opens nothing in exchange, so both the page count and the project list must fall to
    // zero.
    Commands().CloseFile(false);
    EXPECT_EQ(TOrvRecordingModulePage::LiveCount(), 0);
    EXPECT_EQ(mainPrj.Projects().Count(), 0);
}

}  // namespace
