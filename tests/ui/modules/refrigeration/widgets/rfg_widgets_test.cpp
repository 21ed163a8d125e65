/*
 * Covers the collapsible group, the picture lookup and the dialog that creates a new refrigeration
 * project. The dialog is driven in two ways: Prepare and Finish bracket tests that inspect the
 * controls step by step, while Affiche runs it to its end, with the user's actions queued
 * beforehand on a zero timer. After an accepted run the new project is read from the dialog, and
 * the test deletes it from the main project.
 */
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_test_support.h"
#include "ui/modules/refrigeration/widgets/collapsible_group.h"
#include "ui/modules/refrigeration/widgets/rfg_new_project_dialog.h"
#include "ui/modules/refrigeration/widgets/rfg_pictures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgIDrefrigerant;

// Sets the index only, with no activated signal, so the tests rely on the dialog reacting to the
// index change itself. An identifier not in the list would clear the selection.
void Choose(QComboBox* Combo, TOrvrfgIDrefrigerant Id)
{
    Combo->setCurrentIndex(Combo->findData(static_cast<int>(Id)));
}

void ChooseFamily(QComboBox* Combo, TOrvrfgTypeRefrigerant Family)
{
    Combo->setCurrentIndex(Combo->findData(static_cast<int>(Family)));
}

// Works for the standard item model that a combo box has by default; the row must exist, since the
// item is used unchecked.
bool ItemEnabled(QComboBox* Combo, int Row)
{
    return qobject_cast<QStandardItemModel*>(Combo->model())->item(Row)->isEnabled();
}

class RfgNewProjectDialog : public TRfgTest
{
protected:
    TdlgRfgNewProject Dialog;
};

}  // namespace

TEST(RfgCollapsibleGroup, OpensAndClosesItsBody)
{
    TOrvCollapsibleGroup group("Erreurs");
    auto* memo = new TOrvRfgMemo;
    group.SetBody(memo);
    // Has to be shown, because isVisible stays false for a body whose parent is not. The first
    // check also proves that a group starts open.
    group.show();
    EXPECT_TRUE(memo->isVisible());
    group.findChild<QWidget*>("header")->setFocus();
    // A click on the header toggles the group, and closing it hides the body; Expand below opens
    // it again from code.
    QTest::mouseClick(group.findChild<QWidget*>("header"), Qt::LeftButton);
    EXPECT_FALSE(group.IsExpanded());
    EXPECT_FALSE(memo->isVisible());
    group.Expand();
    EXPECT_TRUE(memo->isVisible());

    group.SetCaption("Erreurs ( 2 )");
    group.SetPictureIndex(10);
    EXPECT_EQ(group.Caption(), "Erreurs ( 2 )");
    EXPECT_EQ(group.PictureIndex(), 10);

    memo->SetLines({"a", "b"});
    memo->SetReadOnly(true);
    EXPECT_EQ(memo->toPlainText(), "a\nb");
    EXPECT_TRUE(memo->isReadOnly());
}

TEST(RfgPictures, TheUsedIndexesAreDrawn)
{
    // Index 11 is left out on purpose and checked separately below.
    for (int index : {9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}) {
        const QImage image = RfgPicture(index).toImage();
        EXPECT_EQ(image.size(), QSize(32, 32)) << index;
        // A centre pixel that is not fully transparent shows that something was drawn, without
        // fixing what the picture looks like.
        EXPECT_NE(image.pixelColor(16, 16).alpha(), 0) << index;
    }
    // An index no editor uses is blank; outside the list there is none.
    EXPECT_EQ(RfgPicture(11).toImage().pixelColor(16, 16).alpha(), 0);
    // The blank picture still has the full size, so it takes up the same room as a drawn one.
    EXPECT_EQ(RfgPicture(11).size(), QSize(32, 32));
    EXPECT_TRUE(RfgPicture(30).isNull());
    EXPECT_FALSE(RfgNewProjectPicture(0).isNull());
    EXPECT_FALSE(RfgNewProjectPicture(1).isNull());
}

TEST_F(RfgNewProjectDialog, TheControlsFollowTheState)
{
    // Fills the dialog without running it, so the state can be checked after each change.
    Dialog.Prepare(Main);
    EXPECT_EQ(Dialog.edNomClient->text(), "Nouveau projet");
    EXPECT_TRUE(Dialog.rbMaintenance->isChecked());
    EXPECT_EQ(Dialog.cboRefriInitial->count(), 2);
    EXPECT_EQ(Dialog.cboNoRefriFinal->count(), 2);
    // No refrigerant identifier has been chosen yet, so the project cannot be accepted.
    EXPECT_FALSE(Dialog.OKBtn->isEnabled());
    EXPECT_TRUE(Dialog.lbMessage->isHidden());

    // Initial ammonia in a replacement: the final halocarbons are greyed.
    EXPECT_FALSE(ItemEnabled(Dialog.cboRefriFinal, 1));
    ChooseFamily(Dialog.cboRefriInitial, TOrvrfgTypeRefrigerant::rtrfHalocarbone);
    EXPECT_TRUE(ItemEnabled(Dialog.cboRefriFinal, 1));

    // A new construction: not admissible shown with its picture.
    Dialog.rbNew->setChecked(true);
    // A new construction replaces nothing, so its initial refrigerant cannot be set.
    EXPECT_FALSE(Dialog.cboRefriInitial->isEnabled());
    ChooseFamily(Dialog.cboRefriFinal, TOrvrfgTypeRefrigerant::rtrfHalocarbone);
    // The family comes first, because the identifier list depends on it.
    Choose(Dialog.cboNoRefriFinal, rr22);
    EXPECT_FALSE(Dialog.lbMessage->isHidden());
    EXPECT_EQ(Dialog.lbMessage->text(), "Projet non admissible");
    EXPECT_FALSE(Dialog.Image1->isHidden());
    EXPECT_FALSE(Dialog.OKBtn->isEnabled());

    // Another refrigerant of the same family clears the refusal, so admissibility is worked out
    // again on each identifier choice.
    Choose(Dialog.cboNoRefriFinal, rr404A);
    EXPECT_TRUE(Dialog.lbMessage->isHidden());
    EXPECT_TRUE(Dialog.OKBtn->isEnabled());

    // An empty name blocks OK even though the refrigerants are admissible, and the red title shows
    // why.
    Dialog.edNomClient->clear();
    EXPECT_EQ(Dialog.lbProjectTitle->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(Dialog.OKBtn->isEnabled());
    Dialog.Finish(QDialog::Rejected);
}

TEST_F(RfgNewProjectDialog, MakesARefrigerationProjectEndToEnd)
{
    // Queued before Affiche, which returns only when the dialog closes; the entries are made
    // inside its event loop.
    QTimer::singleShot(0, &Dialog, [this] {
        Dialog.edNomClient->setText("Entrepôt");
        Dialog.meDescriptionProjet->setPlainText("Chambres froides");
        ChooseFamily(Dialog.cboRefriInitial, TOrvrfgTypeRefrigerant::rtrfHalocarbone);
        Choose(Dialog.cboNoRefriInitial, rr22);
        ChooseFamily(Dialog.cboRefriFinal, TOrvrfgTypeRefrigerant::rtrfAmmoniac);
        Choose(Dialog.cboNoRefriFinal, rr717);
        Dialog.OKBtn->click();
    });
    // Fatal on failure, since the checks below need the project that only an accepted dialog
    // leaves.
    ASSERT_EQ(Dialog.Affiche(Main), QDialog::Accepted);
    TOrvrfgProject* project = Dialog.RfgProjet();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->Name(), "Entrepôt");
    EXPECT_EQ(Dialog.Title(), "Entrepôt");
    EXPECT_EQ(Dialog.Description(), "Chambres froides");
    EXPECT_EQ(project->Info()->GetIDrefrigerant(0), rr22);
    EXPECT_EQ(project->Info()->GetIDrefrigerant(1), rr717);
    // The maintenance button is the one checked at the start and was left so, which gives an
    // existing building.
    EXPECT_EQ(project->Info()->TypeOfProj(), TOrvProjectType::ptExistingBuilding);
    // The caller records it, then deletes it.
    Main.DeleteProject(project);

    // Cancel and Escape both leave the main project as it was.
    const int before = Main.Projects().Count();
    QTimer::singleShot(0, &Dialog, [this] { Dialog.CancelBtn->click(); });
    EXPECT_EQ(Dialog.Affiche(Main), QDialog::Rejected);
    // The project from the accepted run is already deleted, so the dialog must not still return
    // its pointer.
    EXPECT_EQ(Dialog.RfgProjet(), nullptr);
    EXPECT_EQ(Main.Projects().Count(), before);
    // Sent to the name field rather than the dialog, to show that Escape works while the user is
    // typing.
    QTimer::singleShot(0, &Dialog, [this] { QTest::keyClick(Dialog.edNomClient, Qt::Key_Escape); });
    EXPECT_EQ(Dialog.Affiche(Main), QDialog::Rejected);
    EXPECT_EQ(Main.Projects().Count(), before);
}

TEST_F(RfgNewProjectDialog, F1AsksHelpForTheFocusedControl)
{
    QStringList asked;
    Dialog.SetOnHelp([&asked](const QStringList& Keys) { asked = Keys; });
    Dialog.Prepare(Main);
    Dialog.show();
    Dialog.activateWindow();
    // Keyboard focus takes effect only in the active window, so the test stops here if the window
    // never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    Dialog.cboRefriFinal->setFocus();
    QTest::keyClick(Dialog.cboRefriFinal, Qt::Key_F1);
    // The help key joins the form's class name and the control's object name. value(0) gives an
    // empty string if no help was asked, so the check fails without crashing.
    EXPECT_EQ(asked.value(0), "TdlgRfgNewProject.cboRefriFinal");
    Dialog.meDescriptionProjet->setFocus();
    // A text editor takes many keys for itself; F1 has to get through to the help all the same.
    QTest::keyClick(Dialog.meDescriptionProjet, Qt::Key_F1);
    EXPECT_EQ(asked.value(0), "TdlgRfgNewProject.meDescriptionProjet");
    Dialog.Finish(QDialog::Rejected);
}

TEST(RfgNewProjectDialogInstance, IsReplaceableAndFreed)
{
    EXPECT_EQ(dlgRfgNewProject(), nullptr);
    TdlgRfgNewProject& made = CreatedlgRfgNewProject();
    EXPECT_EQ(dlgRfgNewProject(), &made);
    // Freeing also clears the global pointer, so later code sees null instead of a deleted dialog.
    FreedlgRfgNewProject();
    EXPECT_EQ(dlgRfgNewProject(), nullptr);
}
