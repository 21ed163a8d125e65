/*
 * Checks the three import commands of the main window: a refrigeration 1.x project, an Excel
 * workbook, and administrative values alone. A scripted file dialog supplies the chosen file and
 * filter, the inherited fixture supplies the open document and the dialog answers, and the tests
 * compare the records, the model and the study elements afterwards. A working file must be open
 * first, and an import that fails must leave records and projects as they were. The remaining
 * tests cover the helpers that read workbook lines and the ribbon button shared by the commands.
 */
#include "ui/shell/import_commands.h"

#include "ui/shell/admin_import.h"
#include "ui/shell/file_commands_fixture.h"

#include "document/building/study_record.h"
#include "document/controller/gui_root_container.h"
#include "framework/base/date_time.h"
#include "models/modules/base/aggregate_financial_aid.h"
#include "models/modules/base/excel_translator.h"
#include "models/modules/base/workbook_test_support.h"

#include "ui/shell/main_window_actions.h"
#include "ui/shell/ribbon_bar.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace
{

using namespace file_commands_test;

// Plays the file dialog from a queue: each call takes the next answer, and an empty queue acts as
// a cancelled dialog. Requests are recorded even then, so a test can prove that the dialog was
// never opened.
class TScriptedImportUi : public IOrvImportUi
{
public:
    std::optional<TOrvChosenFile> ExecuteImportDialog(const TOrvOpenFileRequest& Request) override
    {
        Requests.push_back(Request);
        if (Answers.empty())
            return std::nullopt;
        // Copied before the pop, which destroys the element that front refers to.
        const TOrvChosenFile answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    std::deque<TOrvChosenFile> Answers;
    std::vector<TOrvOpenFileRequest> Requests;
};

// A 1.x refrigeration text with one zone, its project item described as "Hello".
const char* Rfg1xText = "<PMERefrigeration><Projet>[RFGOBJ-P]\nTypeOF=0\nName=Usine\nDesc=48656C6C6F\n"
                        "[RFGOBJ-Z]\nTypeOF=1\nName=Chambre\n</Projet></PMERefrigeration>";

// Adds the import commands to the file-command fixture. The counter tells how often the study
// controls were bound again, which is how the tests see whether the form was refreshed.
class ImportCommandsTest : public TFileCommandsTest
{
protected:
    ImportCommandsTest()
    {
        imports = std::make_unique<TOrvImportCommands>(App(), window, importUi, Binding());
        imports->SetOnBindStudyControls([this](TXMLEtudeContainer&) { ++bindings; });
    }
    // Frees the commands before the window, the dialog script and the base fixture they refer to.
    ~ImportCommandsTest() override { imports.reset(); }

    // A new working file, its study titled "Titre actuel".
    void NewWorkingFile()
    {
        window.Modified = false;  // the previous file is dropped unasked
        fileUi.NewProjectAnswer = {{"Description", "Titre actuel"}};
        Commands().NewProjectActExecute();
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Commands().HasProject());
    }
    TXMLElementVokelle* StudyElement(const char* Name) const
    {
        return Study()->ChildByName<TXMLElementVokelle>(QString::fromLatin1(Name));
    }
    // A new file already holds one record, the form's own, so a successful import brings the count
    // to 2.
    int Records() const { return Velta()->Get_PMEProjects().Count(); }

    TScriptedImportUi importUi;
    std::unique_ptr<TOrvImportCommands> imports;
    int bindings = 0;
};

}  // namespace

TEST_F(ImportCommandsTest, ImportsNeedAWorkingFile)
{
    EXPECT_FALSE(imports->CanImport());
    // Both commands must stop before asking for a file, as the empty request list shows.
    imports->mnuImportPrjRefrigerationExecute();
    imports->mnuImportExcelExecute();
    EXPECT_TRUE(importUi.Requests.empty());

    NewWorkingFile();
    EXPECT_TRUE(imports->CanImport());
    // A validated project stays open but may no longer receive imports.
    App().Project()->SetProjectValidated();
    EXPECT_FALSE(imports->CanImport());
}

TEST_F(ImportCommandsTest, ARefrigeration1xProjectBecomesAModuleRecordWithOrWithoutItsAdministrativeValues)
{
    const QString file = WriteProject("ancien.ipr", Rfg1xText,
                                      "<ProjectTitle><Value>Titre ancien</Value></ProjectTitle>"
                                      "<ClientName><Value>Client ancien</Value><PEBCValue>P</PEBCValue>"
                                      "</ClientName>");
    // Both answers run from a fresh working file, so values taken under one cannot show up under
    // the other.
    for (const char* answer : {"Non", "Oui"}) {
        NewWorkingFile();
        const int projects = mainPrj.Projects().Count();
        importUi.Answers.push_back({file, 0});
        // Answers the question whether to take over the administrative values as well; the module
        // itself is imported either way.
        dialogs.Answer(answer);
        const int before = bindings;
        imports->mnuImportPrjRefrigerationExecute();

        EXPECT_EQ(importUi.Requests.back().Filter,
                  "Fichiers projet (*.ipr)|*.ipr|Fichiers soumission (*.vpr)|*.vpr");
        ASSERT_EQ(Records(), 2) << answer;
        TXMLZqProject* record = Velta()->Get_PMEProjects().Get_Item(1);
        EXPECT_EQ(record->Get_TypeOf(), TOrvZqProjectTypes::TType::zqptRefrigeration) << answer;
        EXPECT_EQ(record->Get_Description(), "Hello") << answer;
        EXPECT_EQ(mainPrj.Projects().Count(), projects + 1) << answer;
        // The imported project is appended, so the count taken before the import is its index:
        // with one project before, it is item 1.
        auto* imported = dynamic_cast<TOrvrfgProject*>(mainPrj.Projects().GetItem(projects));
        ASSERT_NE(imported, nullptr);
        // Record and model project carry the same name.
        EXPECT_EQ(record->Get_ShortName(), imported->Name());
        EXPECT_TRUE(record->ProjectData().contains("Chambre")) << answer;
        EXPECT_TRUE(window.Modified);
        const bool yes = QString::fromLatin1(answer) == "Oui";
        // With a refusal the study keeps the title of the working file; only an acceptance
        // replaces it with the old one.
        EXPECT_EQ(StudyElement("ProjectTitle")->Get_Value(), yes ? "Titre ancien" : "Titre actuel") << answer;
        EXPECT_EQ(StudyElement("ClientName")->Get_PEBCValue(), yes ? "P" : "") << answer;
        // The controls are bound again only when study values changed, so a refusal leaves the
        // counter alone.
        EXPECT_EQ(bindings, before + (yes ? 1 : 0)) << answer;
    }
}

// An imported module lives in its own record after the form's: the file
// saved and opened again gives the model back whole.
TEST_F(ImportCommandsTest, AnImportedProjectComesBackWhenTheFileIsOpenedAgain)
{
    NewWorkingFile();
    importUi.Answers.push_back({WriteProject("ancien.ipr", Rfg1xText), 0});
    dialogs.Answer("Non");
    imports->mnuImportPrjRefrigerationExecute();
    ASSERT_EQ(mainPrj.Projects().Count(), 2);
    // Takes a picture of the whole model as texts: the values of each project, then the savings,
    // costs and dollars of the total. Equal lists before and after mean that nothing was lost on
    // the way through the file.
    const auto model = [this] {
        QStringList texts;
        for (int i = 0; i < mainPrj.Projects().Count(); ++i)
            texts << mainPrj.Projects().GetItem(i)->GetValues().Text();
        TOrvPmeMainFinancialAid& total = mainPrj.TotFinancialAid();
        texts << QString::number(total.GetTotalKwhSavings()) << QString::number(total.Costs())
              << QString::number(total.Dollars());
        return texts;
    };
    const QStringList before = model();

    ui.AnswerSave(Folder() + "avec import");
    ASSERT_TRUE(Commands().SaveProject(true));
    Commands().CloseFile(false);
    // The model must be empty here, or the later comparison could succeed on what was left in
    // memory.
    EXPECT_EQ(mainPrj.Projects().Count(), 0);
    // The name was given without an extension when saving; the file is found under the one added
    // to it.
    Commands().OpenFileByName(Folder() + "avec import.orvipr");
    ASSERT_TRUE(Commands().HasProject());
    ASSERT_EQ(mainPrj.Projects().Count(), 2);
    // The order survives too: the second project still belongs to the second record.
    EXPECT_EQ(mainPrj.Projects().GetItem(1)->Name(), Velta()->Get_PMEProjects().Get_Item(1)->Get_ShortName());
    EXPECT_EQ(model(), before);
    // The page keeps showing the form's own project.
    EXPECT_EQ(mainPrj.Projects().GetItem(0)->Name(), "Chambre froide");
}

TEST_F(ImportCommandsTest, AnUnreadableRefrigeration1xFileChangesNothing)
{
    NewWorkingFile();
    const int projects = mainPrj.Projects().Count();
    // The first content is no XML at all. The second is well formed and holds a zone, but its
    // temperature is not a number, so the failure comes only once the module text is read.
    for (const QByteArray& content :
         {QByteArray("pas un projet"),
          QByteArray("<?xml version=\"1.0\"?><Root><Project><Velta><PMERefrigeration><Projet>[RFGOBJ-Z]\n"
                     "TypeOF=1\nTemperature=abc</Projet></PMERefrigeration></Velta></Project></Root>")}) {
        importUi.Answers.push_back({Write("abîmé.vpr", content), 0});
        imports->mnuImportPrjRefrigerationExecute();
        EXPECT_TRUE(Messages().back().startsWith("Fichier illisible !")) << Messages().back().toStdString();
        // Nothing half-built may stay behind: neither a record nor a project.
        EXPECT_EQ(Records(), 1);
        EXPECT_EQ(mainPrj.Projects().Count(), projects);
    }
}

TEST_F(ImportCommandsTest, ALightingWorkbookAddsARecordThatIsSavedAndReopened)
{
    NewWorkingFile();
    // The workbook is built in memory and installed in the translator, so the path answered below
    // need not exist on disk; its file name matches the one given here.
    TWorkbookBuilder book(QStringLiteral("Éclairage usine.xlsx"));
    // The number in this cell tells the kind of workbook; 24 is accepted as lighting, and zero
    // zones is still a valid import.
    book.Cell("IDFIC", TOrvCellValue::FromNumber(24)).Cell("t4.nbZones", TOrvCellValue::FromNumber(0));
    book.InstallIn(mainPrj.ExcelTranslator());
    int shown = 0;
    imports->SetOnShowTechnicalData([&shown] { ++shown; });
    importUi.Answers.push_back({"/x/Éclairage usine.xlsx", 0});
    dialogs.Answer("Non");
    imports->mnuImportExcelExecute();

    EXPECT_EQ(importUi.Requests.back().Filter, "Fichiers Excel (*.xls, *.xlsx)|*.xls;*.xlsx");
    ASSERT_EQ(Records(), 2);
    TXMLZqProject* record = Velta()->Get_PMEProjects().Get_Item(1);
    EXPECT_EQ(record->Get_TypeOf(), TOrvZqProjectTypes::TType::zqptLighting);
    // The record takes the file name without its folder.
    EXPECT_EQ(record->Get_ShortName(), "Éclairage usine.xlsx");
    EXPECT_FALSE(record->ProjectData().isEmpty());
    EXPECT_EQ(StudyElement("ProjectTitle")->Get_Value(), "Titre actuel");
    // A successful workbook import asks once for the technical data to be shown.
    EXPECT_EQ(shown, 1);

    ui.AnswerSave(Folder() + "avec éclairage");
    ASSERT_TRUE(Commands().SaveProject(true));
    Commands().CloseFile(false);
    Commands().OpenFileByName(Folder() + "avec éclairage.orvipr");
    ASSERT_TRUE(Commands().HasProject());
    // The form's record and the lighting record are both read back, in the same order.
    ASSERT_EQ(Records(), 2);
    EXPECT_EQ(Velta()->Get_PMEProjects().Get_Item(1)->Get_ShortName(), "Éclairage usine.xlsx");
}

TEST_F(ImportCommandsTest, AWorkbookOfAnotherKindChangesNothing)
{
    NewWorkingFile();
    const int projects = mainPrj.Projects().Count();
    struct Case
    {
        int IdFic;
        QString Message;
    };
    // Two refusals with different messages: 15 is answered as an unsupported type, 3 as an
    // unsupported file format.
    for (const Case& c : {Case{15, "Type non supporté..."}, Case{3, "Format de fichier non supporté."}}) {
        TWorkbookBuilder book(QStringLiteral("Autre.xlsx"));
        // One measure of no module kind.
        book.Cell("IDFIC", TOrvCellValue::FromNumber(c.IdFic))
            .Cell("t00.nbmes", TOrvCellValue::FromNumber(1));
        book.Name("app.debmes", {{1, 10}}).Put("app.debmes", 1, 1, 6, TOrvCellValue::FromText("Mesure"));
        book.InstallIn(mainPrj.ExcelTranslator());
        importUi.Answers.push_back({"/x/Autre.xlsx", 0});
        imports->mnuImportExcelExecute();
        EXPECT_EQ(Messages().back(), c.Message) << c.IdFic;
        // The refusal must come before a record is added, so the count stays at the form's own.
        EXPECT_EQ(Records(), 1) << c.IdFic;
        EXPECT_EQ(mainPrj.Projects().Count(), projects) << c.IdFic;
    }
}

TEST_F(ImportCommandsTest, AdministrativeValuesAloneFromAnEarlierFileOrAWorkbook)
{
    NewWorkingFile();
    // The refrigeration text is left empty: this command needs only the study part of the file.
    const QString earlier = WriteProject("ancien.iap", "",
                                         "<ClientName><Value>Client A</Value><ValueDouble>2</ValueDouble>"
                                         "<PEBCValue>B</PEBCValue><PEBCValueDouble>3</PEBCValueDouble>"
                                         "</ClientName>");
    const QString text = Write("texte.xls", "ceci n'est pas un classeur", {});
    struct Case
    {
        const char* Name;
        TOrvChosenFile File;
        QString Message;
    };
    // The number beside each file is the filter chosen in the dialog: 0 reads an earlier file, 1
    // reads a workbook. The dialog offers just those two, so 2 checks the answer for a filter that
    // has no import behind it.
    const Case cases[] = {
        {"earlier file", {earlier, 0}, {}},
        {"text as workbook", {text, 1}, "Une erreur s'est produite durant l'importation."},
        {"third filter", {earlier, 2}, "Importation impossible pour ce type de fichier."},
    };
    for (const Case& c : cases) {
        // Remembered so that a success can be proved silent and a failure proved to show exactly
        // one message.
        const size_t before = dialogs.Shown().size();
        const int bound = bindings;
        importUi.Answers.push_back(c.File);
        imports->actImportInfoNominativeExecute();
        EXPECT_EQ(importUi.Requests.back().Filter, "Fichiers Rivan|*.iap;*.vap|Fichiers Excel|*.xls;*.xlsx");
        if (c.Message.isEmpty()) {
            EXPECT_EQ(dialogs.Shown().size(), before) << c.Name;
        } else {
            ASSERT_EQ(dialogs.Shown().size(), before + 1) << c.Name;
            EXPECT_EQ(Messages().back(), c.Message) << c.Name;
        }
        // Unlike the project import, this command binds the controls again even after a failure.
        EXPECT_EQ(bindings, bound + 1) << c.Name;
    }
    // Read after all three cases: the values of the first are still there, so the two failures did
    // not clear them. Text, number and both PEBC parts are copied.
    TXMLElementVokelle* client = StudyElement("ClientName");
    EXPECT_EQ(client->Get_Value(), "Client A");
    EXPECT_DOUBLE_EQ(client->Get_ValueDouble(), 2);
    EXPECT_EQ(client->Get_PEBCValue(), "B");
    EXPECT_DOUBLE_EQ(client->Get_PEBCValueDouble(), 3);
    EXPECT_EQ(AdminStudyElementNames().size(), 58);
}

TEST_F(ImportCommandsTest, WorkbookAdministrativeLinesFillTheStudy)
{
    NewWorkingFile();
    // Creates 49 empty lines, indexes 0 to 48. The meaning of a line is its index, so those left
    // out below count as empty values.
    QStringList lines(49);
    lines[1] = "Titre";
    lines[2] = "dossier 12";
    // Same nine digits as the next line, but with spaces; the contract number and the client
    // number come out grouped by their own patterns whatever the spacing given.
    lines[4] = "1 2 3 4 5 6 7 8 9";
    lines[5] = "123456789";
    lines[6] = "foo";
    // Not a date, to provoke the message checked below; the line after it is a valid day number.
    lines[7] = "41275";
    lines[14] = "";
    lines[15] = "A";
    lines[16] = "B";
    lines[22] = "555-1234";
    lines[25] = "1 rue";
    lines[26] = "app. 2";
    ImportWorkbookAdminData(*Study(), lines);

    // A bad date costs one message and does not stop the import: the elements checked below were
    // filled all the same.
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages().back(),
              "Erreur conversion de date de début des travaux !\n\n« foo » n'est pas une date correcte.");
    EXPECT_EQ(StudyElement("ProjectTitle")->Get_Value(), "Titre");
    // This element is stored in capitals.
    EXPECT_EQ(StudyElement("GenericElement1")->Get_Value(), "DOSSIER 12");
    // A start date that cannot be read is replaced by the first of January 2004, both as a number
    // and as text.
    EXPECT_DOUBLE_EQ(StudyElement("WorkStartDate")->Get_ValueDouble(), EncodeDate(2004, 1, 1));
    EXPECT_EQ(StudyElement("WorkStartDate")->Get_Value(), "2004.01.01");
    // A day number is read as such: 41275 gives the first of January 2013.
    EXPECT_DOUBLE_EQ(StudyElement("ProjectRun")->Get_ValueDouble(), EncodeDate(2013, 1, 1));
    EXPECT_EQ(StudyElement("ProjectRun")->Get_Value(), "2013.01.01");
    // Two address lines are joined into one element with a single space.
    EXPECT_EQ(StudyElement("ProjectAdress1")->Get_Value(), "A B");
    EXPECT_EQ(StudyElement("ClientMailingAdress1")->Get_Value(), "1 rue");
    EXPECT_EQ(StudyElement("ClientMailingAdress2")->Get_Value(), "app. 2");
    EXPECT_EQ(StudyElement("ClientOrvContractNumber")->Get_Value(), "1234 56789");
    EXPECT_EQ(StudyElement("ClientNumber")->Get_Value(), "123 456 789");
    // Filled although no line given above holds this text.
    EXPECT_EQ(StudyElement("DistributionNetwork")->Get_Value(), "VeltaPower");
    EXPECT_EQ(StudyElement("ClientTechnicalManagerTel")->Get_Value(), "555-1234");
    // The telephone text has no extension part, so the extension stays empty.
    EXPECT_EQ(StudyElement("ClientTechnicalManagerTelExt")->Get_Value(), "");
}

TEST(WorkbookAdminText, NumbersAreRegroupedOnlyWhereDigitsFollow)
{
    struct Case
    {
        const char* Text;
        // Positions count digits, not the spaces added on the way: 3 and 6 turn 123456789 into 123
        // 456 789.
        std::initializer_list<int> Positions;
        const char* Expected;
    };
    // Old spaces are dropped before grouping. A space is added only when a digit follows it, so
    // 123 stays whole while 1234 becomes 123 4, and four digits with position 4 gain nothing.
    const Case cases[] = {
        {"123", {3, 6}, "123"}, {"1234", {3, 6}, "123 4"}, {" 12 34 56 789 ", {3, 6}, "123 456 789"},
        {"", {4}, ""},          {"1234", {4}, "1234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegroupDigits(c.Text, c.Positions), c.Expected) << c.Text;
}

TEST(ImportDropDown, TheThreeImportsShareOneDropDownEndingTheFileGroup)
{
    QWidget window;
    TOrvMainActions actions(&window);
    const QStringList imports = {"mnuImportExcel", "mnuImportPrjRefrigeration", "actImportInfoNominative"};
    // Commands without a handler are hidden in the ribbon, so the three get an empty one to make
    // their button appear.
    for (const QString& name : imports)
        actions.SetHandler(name.toLatin1().constData(), [] {});
    RibbonBar ribbon(actions, MainRibbonLayout(), &window);

    // Skips the first six commands of the group; what remains must be the imports alone, in this
    // order.
    EXPECT_EQ(ribbon.ActionsOf(0, "Fichier").mid(6), imports);
    QToolButton* button = ribbon.ButtonOf("mnuImportExcel");
    ASSERT_NE(button, nullptr);
    // Looking up another of the three names gives the very same button.
    EXPECT_EQ(ribbon.ButtonOf("actImportInfoNominative"), button);
    EXPECT_EQ(button->text(), "Importer");
    EXPECT_FALSE(button->isHidden());
    ASSERT_NE(button->menu(), nullptr);
    QStringList captions;
    for (QAction* action : button->menu()->actions())
        captions << action->text();
    // The menu keeps the full caption of each command, while the button carries the short common
    // one.
    EXPECT_EQ(captions, QStringList({"Importer chiffrier Excel ...", "Importer fichier Réfrigération 1.0 ...",
                                     "Importation des données nominatives d'un fichier..."}));
}
