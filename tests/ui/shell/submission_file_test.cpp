/*
 * Checks how a project becomes a submission file. The export tests fill an XML document's measure
 * list, either from the main project's records or from groups stored in the module records, and
 * compare it with the tab-separated listing returned. The file tests write a whole submission,
 * reopen it, and check that stamped or cleared answers exist only in the written copy while the
 * open project is unchanged.
 */
#include "ui/shell/submission_file.h"

#include "document/controller/project_test_fixture.h"
#include "document/core/xml_document_io.h"
#include "document/programme/module_project_records.h"
#include "document/programme/utility_record.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/module_test_support.h"

#include <QFile>

namespace
{

// A document of form code Code whose study is commissioned on day 41000
// (2012-04-02), with Measures as the first module record's measures.
QByteArray ProgrammeDocument(int Code, const QString& Measures = {})
{
    // The first arg call replaces both occurrences of %1, so Value and ValueDouble carry the same
    // code; the second puts the measures inside the PMEProject record.
    return QStringLiteral(
               "<Root><Project><Velta><CodeFormulaire><Value>%1</Value><ValueDouble>%1</ValueDouble>"
               "</CodeFormulaire><PMEProject><Measures>%2</Measures></PMEProject></Velta></Project>"
               "<VocationItem><Etude><ProjectRun><Value>2012.04.02</Value><ValueDouble>41000"
               "</ValueDouble></ProjectRun></Etude></VocationItem></Root>")
        .arg(Code)
        .arg(Measures)
        .toUtf8();
}

class MeasureExportTest : public TModuleLibraryTest
{
protected:
    // The programme's node classes are installed before any document is parsed, because the casts
    // below need nodes of those classes.
    MeasureExportTest() { InstallProgrammeClasses(); }

    // Each call reloads the one document of the fixture, so a reference from an earlier call must
    // not be used afterwards.
    TXMLVocationContainer& Root(int Code, const QString& Measures = {})
    {
        document.LoadFromBytes(ProgrammeDocument(Code, Measures));
        return *document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    TXMLXelMeasures& Items(TXMLVocationContainer& root)
    {
        return *TXMLNode::As<TXMLVeltaProject>(root.Get_Project()->Get_Velta())->Get_XelMeasures();
    }
    // A record of the main project with its system text and figures.
    TOrvPmeEEEmeasure* Record(const QString& System, TDateTime Date = 0)
    {
        // The project is made with the first record. A test that never calls Record therefore
        // exports from a main project without any.
        if (!project)
            project = main.NewProject(TOrvPmeProjectType::pptRefrigeration);
        // Of the two figures, 100 is the saving and 400 the consumption before, as the listing
        // check below shows. The code is "C" followed by the system text.
        TOrvPmeEEEmeasure* record =
            project->NewMeasure(QStringLiteral("M"), QStringLiteral("C") + System, 100, 400);
        record->Info().SetSystem(System);
        // A date of 0 stands for none, and the export then uses the commissioning date.
        record->Info().SetDate(Date);
        return record;
    }

    TXMLDocument document;
    TOrvPmeMainProject main;
    TOrvPmeCustomProject* project = nullptr;
    TScriptedDialogBackend dialogs;
};

// Systems "3", "", "1" and "A" come out as 3, 2, 1 and 4. The blank record cannot take 1, though
// the record claiming it comes later, so claimed numbers have to be known before any is generated.
// "A" is not a number and gets the next free one.
TEST_F(MeasureExportTest, GeneratedSystemNumbersSkipTheNumbersRecordsGiveThemselves)
{
    Record("3");
    Record("");
    Record("1");
    Record("A", 41100.6)->SetCosts(1234.5);
    // Both form codes must give the same result from the same records.
    for (int code : {202, 204}) {
        SCOPED_TRACE(code);
        TXMLVocationContainer& root = Root(code);
        const QStringList listing = ExportMeasures(root, &main, true);
        TXMLXelMeasures& items = Items(root);
        ASSERT_EQ(items.Count(), 4);
        const int expected[] = {3, 2, 1, 4};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(items[i]->Get_NoSystem(), expected[i]);
        EXPECT_EQ(items[0]->Get_ImplementationDate(), 41000);  // the commissioning date
        // Day 41100.6 loses its time of day and becomes 41100.
        EXPECT_EQ(items[3]->Get_ImplementationDate(), 41100);
        ASSERT_EQ(listing.size(), 5);
        EXPECT_EQ(listing[0],
                  "ID\tNom\tNoSystem\tNoContrat\tDescEquipment\tNoEquipment\tHP\tkWhConsumptionBefore\t"
                  "kWhSavings\tEligibleCosts\tImplementationDate");
        EXPECT_EQ(listing[4].section(u'\t', 2, 2), "4");
        EXPECT_EQ(listing[4].section(u'\t', 7, 10),
                  "400\t100\t1234,50\t" + DateToStr(41100, gUserFormatSettings));
    }
}

TEST_F(MeasureExportTest, ExportingAgainReplacesTheRecordsAndOtherCodesWriteNone)
{
    Record("");
    TXMLVocationContainer& root = Root(202);
    // Exported twice on purpose: a second run that appended would leave two records.
    ExportMeasures(root, &main, true);
    ExportMeasures(root, &main, true);
    EXPECT_EQ(Items(root).Count(), 1);

    // In form mode these codes write no measure even though the main project has one.
    for (int code : {205, 0}) {
        TXMLVocationContainer& other = Root(code);
        EXPECT_EQ(ExportMeasures(other, &main, true).size(), 1);  // the header alone
        EXPECT_EQ(Items(other).Count(), 0);
        // Outside form mode the main project's records go, whatever the code.
        ExportMeasures(other, &main, false);
        EXPECT_EQ(Items(other).Count(), 1);
    }
}

TEST_F(MeasureExportTest, WithoutRecordsTheUserIsToldAndOnlyTheHeaderIsWritten)
{
    // The recorder is installed for the export alone and removed before the assertions, so an
    // early exit cannot leave a pointer to it.
    SetKestoDialogBackend(&dialogs);
    TXMLVocationContainer& root = Root(202);
    EXPECT_EQ(ExportMeasures(root, &main, true).size(), 1);
    SetKestoDialogBackend(nullptr);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    // Instruction and content are joined, so the test does not depend on how the message is split
    // between them.
    EXPECT_EQ(dialogs.Shown()[0].Instruction + dialogs.Shown()[0].Content,
              "Aucune EEEMeasure .... manque un execute ???");
}

TEST_F(MeasureExportTest, ModuleRecordGroupsAreWrittenOnlyWhenValid)
{
    // For code 203 the measures come from the module record, as the main project is empty here.
    // The group with IsValid 0 is skipped, leaving R2 alone. Its system name "B" is no number, so
    // it gets the first free one, 1.
    TXMLVocationContainer& root = Root(
        203, "<MeasureMod IsValid=\"0\" HalvekCode=\"R1\"/>"
             "<MeasureNew IsValid=\"1\" HalvekCode=\"R2\" InfoSystemName=\"B\" InfoEquipmentMeter=\"M-1\" "
             "InfoEquipmentName=\"Refroidisseur\" InfoEquipmentNumber=\"7\" InfoEquipmentHP=\"50\" "
             "ReferenceConsumption=\"1000.5\" kWhSavings=\"250.4\" Costs=\"99.5\"/>");
    const QStringList listing = ExportMeasures(root, &main, true);
    TXMLXelMeasures& items = Items(root);
    ASSERT_EQ(items.Count(), 1);
    TXMLXelMeasure& item = *items[0];
    EXPECT_EQ(item.Get_ID(), "R2");
    EXPECT_EQ(item.Get_NoSystem(), 1);
    EXPECT_EQ(item.Get_NoContrat(), "M-1");
    EXPECT_EQ(item.Get_DescEquipment(), "Refroidisseur");
    EXPECT_EQ(item.Get_NoEquipment(), "7");
    EXPECT_EQ(item.Get_HP(), "50");
    EXPECT_EQ(item.Get_kWhConsumptionBefore(), 1000);  // halves to even
    EXPECT_EQ(item.Get_kWhSavings(), 250);
    EXPECT_DOUBLE_EQ(item.Get_EligibleCosts(), 99.5);
    EXPECT_EQ(item.Get_ImplementationDate(), 41000);
    EXPECT_EQ(listing.size(), 2);

    // The pump group stands first in the document, yet the fan group is written first. It has no
    // system name and gets 1, since the pump keeps its own 12.
    TXMLVocationContainer& fans = Root(201, "<MeasurePompNew IsValid=\"1\" InfoSystemName=\"12\"/>"
                                            "<MeasureVentMod IsValid=\"1\"/>");
    ExportMeasures(fans, &main, true);
    ASSERT_EQ(Items(fans).Count(), 2);
    EXPECT_EQ(Items(fans)[0]->Get_NoSystem(), 1);  // the fans' group comes first
    EXPECT_EQ(Items(fans)[1]->Get_NoSystem(), 12);
}

TEST(SubmissionNames, TheProposalLowersTheFileNameAndTheListingGoesBesideTheFile)
{
    // Only the file name is lowered, accents included, and "Dossiers" keeps its capital. Just the
    // last extension goes, so ".v2" stays.
    EXPECT_EQ(ProposedSubmissionName("/D/Dossiers/Projet.orvipr"), "/D/Dossiers/projet");
    EXPECT_EQ(ProposedSubmissionName("/D/Projet Été.v2.orvipr"), "/D/projet été.v2");
    EXPECT_EQ(ProposedSubmissionName(""), "");
    EXPECT_EQ(MeasureListingFileName("/D/Soumis/projet.orvvpr"), "/D/Soumis/projet.Mesures Halvek.txt");
}

using namespace project_test;

class SubmissionFileTest : public TProjectTest
{};

TEST_F(SubmissionFileTest, TheSubmissionIsWrittenAndTheOpenProjectKeepsItsAnswers)
{
    const QString answers = "<ConfirmationLetter><Value>1</Value></ConfirmationLetter>"
                            "<ConfirmationLetterRequired><Value>1</Value></ConfirmationLetterRequired>"
                            "<ConfirmationLetterIsExact><Value>0</Value></ConfirmationLetterIsExact>"
                            "<PrescRespName><Value>Roy</Value></PrescRespName>";
    const QString path =
        Write("Projet.orvipr", ProjectXml("2.1", answers, ModuleRecords({{"R", RefrigerationType()}})));
    std::unique_ptr<TGUIRootContainer> project = Open(path);
    ASSERT_TRUE(project->XMLDoc());
    // A snapshot of the whole document, compared after the export to prove that each temporary
    // change was undone.
    const QByteArray before = project->XMLDoc()->SaveToBytes();
    // A form showing an answer never hears of the values stamped for the file.
    int changes = 0;
    project->XMLRoot()->ReferenceStudy()->Get_ConfirmationLetter()->SetOnChange(
        {[&changes](TXMLNode*) { ++changes; }, this});

    const QString target = Folder() + "projet.orvvpr";
    QStringList listing;
    // No main project is passed, so the listing holds its header alone.
    ASSERT_TRUE(WriteSubmissionFile(*project, target, nullptr, true, listing));
    EXPECT_EQ(listing, QStringList{XelMeasureListingHeader()});
    EXPECT_EQ(changes, 0);
    // Proves the handler is still connected after the export: the zero above means silence, not a
    // lost handler. The value is then set back to 1, or the comparison with the snapshot would
    // fail.
    project->XMLRoot()->ReferenceStudy()->Get_ConfirmationLetter()->Set_Value("0");
    EXPECT_EQ(changes, 1);
    project->XMLRoot()->ReferenceStudy()->Get_ConfirmationLetter()->Set_Value("1");

    // The open project: the same document, its own file, still locked.
    EXPECT_EQ(project->XMLDoc()->SaveToBytes(), before);
    EXPECT_EQ(project->FileName(), path);
    // The project's own file must still be locked by this session, whereas the finished submission
    // must be free for others.
    EXPECT_FALSE(LockableElsewhere(path));
    EXPECT_TRUE(LockableElsewhere(target));

    // The submission is not stored as plain text, so it is read back through the normal opening
    // path.
    EXPECT_FALSE(IsPlainProjectText(ReadAll(target)));
    std::unique_ptr<TGUIRootContainer> submitted = Open(target, false);
    ASSERT_TRUE(submitted->XMLRoot());
    EXPECT_TRUE(submitted->IsProjectValidated());
    TXMLEtudeContainer* study = submitted->XMLRoot()->ReferenceStudy();
    // The source project holds 1, 1 and 0 for these three answers; the submitted copy has them
    // blank.
    EXPECT_EQ(study->Get_ConfirmationLetter()->Get_Value(), "");
    EXPECT_EQ(study->Get_ConfirmationLetterRequired()->Get_Value(), "");
    EXPECT_EQ(study->Get_ConfirmationLetterIsExact()->Get_Value(), "");
    // No company: the whole external contact goes.
    EXPECT_EQ(study->Get_PrescRespName()->Get_Value(), "");
    EXPECT_EQ(study->Get_AdmSoumissionCreationDate()->Get_Value(), DateToStr(Date(), gUserFormatSettings));
}

// The counterpart of the case above: the same contact name survives once a company name
// accompanies it.
TEST_F(SubmissionFileTest, AnExternalContactWithACompanyIsKept)
{
    const QString contact = "<PrescCompanyName><Value>Conseil inc.</Value></PrescCompanyName>"
                            "<PrescRespName><Value>Roy</Value></PrescRespName>";
    std::unique_ptr<TGUIRootContainer> project = Open(Write("p.orvipr", ProjectXml("2.1", contact)));
    QStringList listing;
    ASSERT_TRUE(WriteSubmissionFile(*project, Folder() + "p.orvvpr", nullptr, true, listing));
    std::unique_ptr<TGUIRootContainer> submitted = Open(Folder() + "p.orvvpr", false);
    EXPECT_EQ(submitted->XMLRoot()->ReferenceStudy()->Get_PrescRespName()->Get_Value(), "Roy");
}

TEST_F(SubmissionFileTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothing)
{
    const QString answers = "<ConfirmationLetter><Value>1</Value></ConfirmationLetter>"
                            "<PrescRespName><Value>Roy</Value></PrescRespName>";
    std::unique_ptr<TGUIRootContainer> project = Open(Write("p.orvipr", ProjectXml("2.1", answers)));
    const QByteArray before = project->XMLDoc()->SaveToBytes();
    QStringList listing;
    // The folder "absent" does not exist, so the file cannot be created.
    const QString target = Folder() + "absent/p.orvvpr";
    EXPECT_FALSE(WriteSubmissionFile(*project, target, nullptr, true, listing));
    EXPECT_FALSE(QFile::exists(target));
    // Exactly one message is expected, the save error.
    EXPECT_EQ(Messages(), QStringList{SaveError});
    // The answers and everything else stamped for the file are back.
    EXPECT_EQ(project->XMLDoc()->SaveToBytes(), before);
}

}  // namespace
