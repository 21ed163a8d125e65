/*
 * Checks the submission tab from validation to the written file. The fixture builds a bare window
 * with a few named widgets, opens a project and adds one computed module; callbacks record what
 * the tab would otherwise do on screen. Validation fills the tree and the status, and together
 * with the ticked declaration decides whether the file may be prepared. Resetting the status
 * withdraws that permission until the next validation. Further tests cover the review panel, whose
 * boxes write into the open document, and the filter on web addresses.
 */
#include "ui/shell/submission_tab.h"

#include "document/controller/project_test_fixture.h"
#include "document/core/control_parameters.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/module_test_support.h"
#include "ui/controls/widgets/value_widgets.h"
#include "ui/shell/review_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{

using namespace project_test;

// Every element the checks ask for, filled; commissioned 2012-04-02. The
// test lists hold entry 1 alone: network 1, a tariff of neither 3 nor 4,
// so a 299 account with its contract.
const QString ValidStudy = [] {
    QString text;
    const QList<std::pair<QString, QString>> values = {
        {"WorkStartDate", "40910"},
        {"ProjectRun", "41000"},
        {"NetEnergySavings", "30000"},
        {"ProjectTitle", "Usine"},
        {"GenericElement1", "ZQ1234567"},
        {"ProjectAdress1", "1 rue du Port"},
        {"ProjectTown", "Laval"},
        {"ProjectPostalCode", "H1H 1H1"},
        {"DistributionNetwork", "1"},
        {"ClientOrvAccountProjectTarif", "1"},
        {"ClientOrvAccountProject", "299000 000000"},
        {"ClientOrvContractNumber", "1234 56789"},
        {"ClientName", "Froid inc."},
        {"ClientNEQNumber", "1234567890"},
        {"ClientAdmRecipientName", "Roy"},
        {"ClientAdmRecipientEmail", "roy@froid.ca"},
        {"ClientMailingAdressIsSite", "1"},
    };
    // Each value is written both as text and as number, so ProjectTown holds Laval in Value and in
    // ValueDouble. The two-argument arg fills both marks in one pass, so a percent sign in a value
    // would not be replaced again.
    for (const auto& [tag, value] : values)
        text += QStringLiteral("<%1><Value>%2</Value><ValueDouble>%2</ValueDouble></%1>").arg(tag, value);
    return text;
}();

// Joins a project test with a window holding just the widgets the tests need. A project is opened
// by each test through OpenProject, not by the constructor.
class ValidationTabTest : public TProjectTest
{
protected:
    ValidationTabTest()
    {
        // Loaded before any module is created and cleared in the destructor, so the library does
        // not carry over to the next test.
        PmeLibrary().InitLib(TestLibraryFile());
        auto* layout = new QVBoxLayout(&window);
        label = new QLabel(QStringLiteral("Titre du projet"), &window);
        // The object names tie this label and the field below to ProjectTitle: the label's text
        // names the problem in the tree, and the field is what a double click activates.
        label->setObjectName(QStringLiteral("lbProjectTitle"));
        title = new QLineEdit(&window);
        title->setObjectName(QStringLiteral("edProjectTitle"));
        layout->addWidget(label);
        layout->addWidget(title);
        // The page already exists here, since its member initializer runs before the constructor
        // body.
        layout->addWidget(page);
        declaration = new QCheckBox(QStringLiteral("Déclaration"), &window);
        declaration->setObjectName(QStringLiteral("chkInformationConfirmed"));
        tab = new TOrvSubmissionTab(window, *page, App());
        tab->SetMainProject(&main);
        tab->SetSpecialField([](const QString&, int) { return true; });
        // Records the widget instead of moving the focus, so the tests can check it without an
        // active window.
        tab->SetActivateControl([this](QWidget* Control) { activated << Control; });
        // Stands for the file dialog: it keeps the proposed name and returns chosen, which counts
        // as cancelled until a test sets it.
        tab->SetChooseFile([this](const QString& Proposed) {
            proposals << Proposed;
            return chosen;
        });
    }
    ~ValidationTabTest() override { PmeLibrary().Clear(); }

    // Opens a project with the study given and a valid module of 30 000 kWh.
    void OpenProject(const QString& Study, const QString& Sections = {})
    {
        // A failed ASSERT leaves only this helper; the calling test would still go on.
        ASSERT_TRUE(App().OpenProject(Write("Projet.orvipr", ProjectXml("2.1", Study, Sections)), true,
                                      DefaultProjectFileKey()));
        TOrvPmeCustomProject* project = main.NewProject(TOrvPmeProjectType::pptVent);
        // The 30000 kWh saved agree with NetEnergySavings in ValidStudy; a different figure here
        // would no longer match the study.
        project->NewMeasure(QStringLiteral("M"), QStringLiteral("C"), 30000, 60000)->SetCosts(5000);
        // Computes the totals, so it must follow the creation of the measure.
        main.Execute();
    }
    QStringList ShownTree() const
    {
        QStringList lines;
        // The iterator visits a group before its children, which gives one flat list: group, its
        // leaves, next group.
        for (QTreeWidgetItemIterator it(tab->tvValidation); *it; ++it)
            lines << (*it)->text(0);
        return lines;
    }

    // Must stay ahead of page, whose initializer takes this window as parent.
    QWidget window;
    QWidget* page = new QWidget(&window);
    QLabel* label = nullptr;
    QLineEdit* title = nullptr;
    QCheckBox* declaration = nullptr;
    TOrvSubmissionTab* tab = nullptr;
    TOrvPmeMainProject main;
    QList<QWidget*> activated;
    QStringList proposals;
    QString chosen;
    TUserFormatSettingsScope french{FrenchUserFormatSettings()};
};

TEST_F(ValidationTabTest, TheTreeListsTheProblemsAndADoubleClickBringsTheFieldToFront)
{
    // Only Value is emptied; ValueDouble keeps its text. One error is still reported, so the text
    // alone decides whether the title is missing.
    OpenProject(QString(ValidStudy).replace("<Value>Usine</Value>", "<Value></Value>"));
    tab->ResetValidationStatus();
    EXPECT_EQ(tab->lbValidationStatus->text(), "Validation requise.");

    tab->ValidateProject();
    // The field's own label names the problem.
    EXPECT_EQ(ShownTree(), QStringList({"Données obligatoires", "Titre du projet"}));
    EXPECT_EQ(tab->lbValidationStatus->text(), "Projet non valide. 1 erreur");
    EXPECT_FALSE(tab->btnSaveValidatedProject->isEnabled());

    QTreeWidgetItem* leaf = tab->tvValidation->topLevelItem(0)->child(0);
    tab->tvValidationDblClick(leaf);
    EXPECT_EQ(activated, QList<QWidget*>{title});
    tab->tvValidationDblClick(tab->tvValidation->topLevelItem(0));  // a group points to nothing
    tab->tvValidationDblClick(nullptr);
    // Still the single entry left by the leaf: neither the group nor the null item added one.
    EXPECT_EQ(activated.size(), 1);
}

TEST_F(ValidationTabTest, TheFileCanBePreparedOnlyAfterAValidationWithTheDeclarationTicked)
{
    OpenProject(ValidStudy);
    tab->ValidateProject();
    EXPECT_EQ(ShownTree(), QStringList());
    // The trailing space belongs to the expected text. It separates the verdict from an error
    // count, as in "Projet non valide. 1 erreur", and stays when there is none.
    EXPECT_EQ(tab->lbValidationStatus->text(), "Projet valide. ");
    EXPECT_FALSE(tab->btnSaveValidatedProject->isEnabled());  // not declared

    declaration->setChecked(true);
    EXPECT_FALSE(tab->btnSaveValidatedProject->isEnabled());  // until the next validation
    tab->ValidateProject();
    EXPECT_TRUE(tab->btnSaveValidatedProject->isEnabled());

    // The declaration is still ticked, so the button goes off because of the reset alone.
    tab->ResetValidationStatus();
    EXPECT_EQ(tab->lbValidationStatus->text(), "Validation requise.");
    EXPECT_FALSE(tab->btnSaveValidatedProject->isEnabled());
}

TEST_F(ValidationTabTest, PreparingTheFileWritesTheChosenSubmissionAndCancellingWritesNothing)
{
    OpenProject(ValidStudy);
    tab->CreateSubmissionFile();  // cancelled
    // The proposal is the project's folder with its file name in lower case and without extension:
    // Projet.orvipr gives projet.
    EXPECT_EQ(proposals, QStringList{Folder() + "projet"});
    EXPECT_EQ(QDir(Folder()).entryList({"*.orvvpr"}), QStringList());

    chosen = Folder() + "soumis.orvvpr";
    tab->CreateSubmissionFile();
    // Writing the submission must not leave the application in its loading state.
    EXPECT_FALSE(App().IsProjectLoading());
    std::unique_ptr<TGUIRootContainer> submitted = Open(chosen, false);
    EXPECT_TRUE(submitted->IsProjectValidated());
    // The validated mark is set in the written file only; the open project stays a working file.
    EXPECT_FALSE(App().Project()->IsProjectValidated());
}

// A result to approve and a document to confirm, beside a valid application.
const QString ReviewSections = QStringLiteral(
    "<PrevalidationItems><PrevalidationItem><ID>100</ID><Name>Ratio toiture / sol</Name><Valid>0</Valid>"
    "<MessageType>3</MessageType><Description>Ratio : 1,30</Description><Solution>Revoir les zones</Solution>"
    "</PrevalidationItem></PrevalidationItems>"
    "<RequiredDocuments><RequiredDocument><ID>200</ID><Name>Plans</Name><Visible>1</Visible>"
    "<Description>Plans signés</Description></RequiredDocument></RequiredDocuments>");

TEST_F(ValidationTabTest, ReviewResultsShowBesideTheTreeAndTheirBoxesAreBoundToTheDocument)
{
    OpenProject(ValidStudy, ReviewSections);
    // The window hears its fields and resets the status on a data change,
    // not while data are being shown.
    int changes = 0;
    // The handler captures the local counter by reference, so it has to be removed before the test
    // ends.
    NuvControlParameters().SetOnApplicationEvents({[&](IOrvObject*, TOrvApplicationEvents) {
                                                       if (App().DisplayingData())
                                                           return;
                                                       ++changes;
                                                       tab->ResetValidationStatus();
                                                   },
                                                   this});
    declaration->setChecked(true);
    tab->ValidateProject();
    // An application with no errors still gets a tree: one group for results to approve and one
    // for documents to provide, each with its leaf.
    EXPECT_EQ(ShownTree(),
              QStringList({"Prévalidation", "Ratio toiture / sol", "Documents requis", "Plans"}));
    // Shown, not counted: the application may still be submitted.
    EXPECT_EQ(tab->lbValidationStatus->text(), "Projet valide. ");
    EXPECT_TRUE(tab->btnSaveValidatedProject->isEnabled());
    const QTreeWidgetItem* group = tab->tvValidation->topLevelItem(0);
    // Icons are compared as rendered images, since separately built icons have no useful equality
    // of their own.
    EXPECT_EQ(group->icon(0).pixmap(16).toImage(), ValidationPicture(2).toImage());
    EXPECT_EQ(tab->tvValidation->topLevelItem(1)->icon(0).pixmap(16).toImage(),
              RequiredDocumentPicture(4).toImage());

    TOrvReviewPanel& panel = *tab->pnlReview;
    EXPECT_FALSE(panel.lbReviewTitle->isVisibleTo(&panel));  // nothing chosen yet
    // A single selection is enough to fill the panel; no double click is needed.
    tab->tvValidation->setCurrentItem(tab->tvValidation->topLevelItem(1)->child(0));
    EXPECT_EQ(panel.lbReviewTitle->text(), "Plans");
    EXPECT_EQ(panel.chkReview->text(), "Document fourni");

    window.show();
    // Qt reports a focus widget only for an active window, so the focus check below depends on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // A double click on a review leaf selects it and also puts the focus on its box.
    tab->tvValidationDblClick(tab->tvValidation->topLevelItem(0)->child(0));
    EXPECT_EQ(panel.lbReviewTitle->text(), "Ratio toiture / sol");
    EXPECT_EQ(panel.lbReviewDescription->text(), "Ratio : 1,30");
    EXPECT_EQ(panel.lbReviewSolution->text(), "Revoir les zones");
    EXPECT_EQ(panel.chkReview->text(), "Approuvé");
    EXPECT_EQ(QApplication::focusWidget(), panel.chkReview);
    EXPECT_EQ(changes, 0);  // showing a result changes nothing

    // A click goes through the same signals as a user's, so the value reaches the document and the
    // data change resets the status.
    panel.chkReview->click();
    TXMLNode* item = App().Project()->XMLRoot()->FindChildNode(u"PrevalidationItems")->ChildElements()[0];
    // The loaded section had no Approved element, so binding the box also has to create it.
    EXPECT_EQ(item->FindChildNode(u"Approved")->FindChildNode(u"Value")->Text(), "1");
    EXPECT_EQ(tab->lbValidationStatus->text(), "Validation requise.");
    EXPECT_FALSE(tab->btnSaveValidatedProject->isEnabled());
    panel.memReviewComments->setPlainText(QStringLiteral("Bâtiment en L"));
    EXPECT_EQ(item->FindChildNode(u"Comments")->FindChildNode(u"Value")->Text().trimmed(), "Bâtiment en L");

    // Approved, the result reads as a message; the tree is built again.
    tab->ValidateProject();
    // The item is fetched again from the tree because validation rebuilt it; the group pointer
    // taken earlier must not be used after that. The picture goes from 2 to 1 once the result is
    // approved.
    EXPECT_EQ(tab->tvValidation->topLevelItem(0)->child(0)->icon(0).pixmap(16).toImage(),
              ValidationPicture(1).toImage());
    // The rebuilt tree has no current item, so the panel goes back to showing nothing.
    EXPECT_FALSE(panel.lbReviewTitle->isVisibleTo(&panel));

    // Removed before the counter it refers to goes out of scope.
    NuvControlParameters().SetOnApplicationEvents({});
    // Must empty both the widget and the tree of problems behind it.
    tab->ReleaseTree();
    EXPECT_EQ(tab->tvValidation->topLevelItemCount(), 0);
    EXPECT_EQ(tab->Tree().Count(), 0);
}

TEST_F(ValidationTabTest, OnlyWebAddressesAreOpened)
{
    QStringList opened;
    // Returning false plays a desktop that could not open the address, which brings up the message
    // checked below.
    tab->SetOpenUrl([&](const QString& Address) {
        opened << Address;
        return false;
    });
    tab->btnGotoEnvoiDocClick();
    EXPECT_EQ(opened, QStringList{App().Parameters().LinkModuleEnvoi()});
    EXPECT_EQ(Messages(),
              QStringList{"Message EXC-001: La demande pour joindre le site Internet a échouée."});
}

TEST(WebAddress, OnlyHttpAddressesWithAHostAreHandedToTheDesktop)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://www.example.org/soumission", true},
        {"http://envoi.example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const auto& [address, web] : cases)
        EXPECT_EQ(IsWebAddress(address), web) << address;
}

}  // namespace
