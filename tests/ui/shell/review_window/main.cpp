// The main window on a small refrigeration project whose template holds one
// prevalidation check and two required documents: the validation shows
// both groups; the review panel beside the tree approves the check and
// confirms a document, which resets the status; the next validation shows
// the approval and counts the same problems. The screenshot of the tab with
// the panel is kept as a test artefact (looked at, not compared by pixels).
//   orv_review_window <screenshot.png>

#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/programme/prevalidation_items.h"
#include "document/programme/required_documents.h"
#include "support/main_window_setup.h"
#include "ui/controls/widgets/value_widgets.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/modules/widgets/recording_module_page.h"
#include "ui/shell/data_module.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_actions.h"
#include "ui/shell/review_panel.h"
#include "ui/shell/submission_tab.h"
#include "ui/shell/window_file_commands.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTreeWidget>

#include <cstdio>

namespace
{

// The program folder's template with the review templates added.
bool AddReviewTemplates(const QString& Name)
{
    // The text is read whole, changed in memory and written back over the same file. False means
    // that it could not be opened for reading or writing, or that nothing was written.
    QFile in(Name);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(in.readAll());
    // Both document templates get the same four flags set to 1: a single arg call fills every %1
    // in the inserted text.
    const QString always =
        QStringLiteral("<InNew>1</InNew><InExisting>1</InExisting><InWorkNotCompleted>1</InWorkNotCompleted>"
                       "<InWorkCompleted>1</InWorkCompleted>");
    text.replace(
        QStringLiteral("</Root>"),
        QStringLiteral("<PrevalidationTemplates><PrevalidationTemplate><ID>103</ID>"
                       "<Name>Surface de plancher</Name><Description>Surface des zones nulle.</Description>"
                       "<Solution>Décrire les zones du bâtiment.</Solution><MessageType>2</MessageType>"
                       "<Difference>0.1</Difference><NoSim>1</NoSim></PrevalidationTemplate>"
                       "</PrevalidationTemplates><RequiredDocumentTemplates>"
                       "<RequiredDocumentTemplate><ID>10</ID><Name>Plans signés</Name>%1"
                       "</RequiredDocumentTemplate><RequiredDocumentTemplate><ID>11</ID>"
                       "<Name>Factures des équipements</Name>%1</RequiredDocumentTemplate>"
                       "</RequiredDocumentTemplates></Root>")
            .arg(always));
    // Closed before the same file is opened again and truncated.
    in.close();
    QFile out(Name);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text.toUtf8()) > 0;
}

// The tree's lines: text and picture number, children indented.
QStringList Shown(const TOrvSubmissionTab& Tab)
{
    // The iterator gives a parent before its children, folded or not, so the lines follow the tree
    // from top to bottom. A check one level down with picture 3 reads "  Surface de plancher|3".
    QStringList lines;
    for (QTreeWidgetItemIterator it(Tab.tvValidation); *it; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++depth;
        lines << QString(depth * 2, u' ') + (*it)->text(0) + u'|' +
                     QString::number(Tab.NodeOf(*it)->ImageIndex());
    }
    return lines;
}

// Tells the two review groups from the window's own checks by the group type kept on the node, not
// by the text shown.
bool IsReviewGroup(const TOrvSubmissionTab& Tab, const QTreeWidgetItem* Item)
{
    const TOrvValidationGroup group = Tab.NodeOf(Item)->Data().FGroupType;
    return group == TOrvValidationGroup::vgPreValidation || group == TOrvValidationGroup::vgRequiredDoc;
}

// Searches all levels for the exact text and returns the first match, or null when there is none.
QTreeWidgetItem* Find(const TOrvSubmissionTab& Tab, const QString& Text)
{
    const QList<QTreeWidgetItem*> found =
        Tab.tvValidation->findItems(Text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

}  // namespace

// The first failure is kept: later checks run only while status is 0. The steps between them still
// run, so that the session is detached and the project closed either way.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    test_support::TMainWindowSetup setup({QStringLiteral("ui/shell/Entrepot.orvipr")});
    const QString path = setup.Path();
    // The template is extended before the window is created and the project opened, so that
    // validation finds the added checks.
    if (!setup.Ready() || !AddReviewTemplates(path + "Vocation.xml"))
        return test_support::Fail("fixtures not copied");
    // Module kind 205 gets a recording page for as long as this object lives.
    TOrvModulePageMakerScope page(205, [](QWidget* Parent) -> std::unique_ptr<IZqProject> {
        return std::make_unique<TOrvRecordingModulePage>(nullptr, Parent);
    });

    int status = 0;
    {
        TOrvNuvApplication& controller = setup.Controller();
        TDM dataModule;
        TfrmVokPME window(controller);
        if (!window.FormCreate())
            return test_support::Fail("the window was not created");
        TOrvQtFileCommandUi ui(dataModule);
        {
            // Declared after the window, the controller and the ui it uses, so it is destroyed
            // before them.
            TOrvWindowFileCommands commands(window, controller, ui);
            window.SetProjectSession(&commands.Commands());
            commands.Commands().OpenFileByName(path + "Entrepot.orvipr");
            if (!commands.Commands().HasProject())
                status = test_support::Fail("the project did not open");
            // Nobody to greet: the window is activated for the focus.
            window.SetStartScreen({});
            window.resize(1024, 740);
            window.show();
            window.activateWindow();
            QApplication::processEvents();

            QAction* validate = window.Actions().Find(QStringLiteral("SubmitProjectACT"));
            validate->trigger();
            TOrvSubmissionTab& tab = window.SubmissionTab();
            TOrvReviewPanel& panel = *tab.pnlReview;
            // Kept from the first validation, to be compared with the status after the second.
            const QString counted = tab.lbValidationStatus->text();
            // These are the last five lines of the tree; the window's own checks come before them.
            // The number after the bar is the picture: 3 for the open check, 4 for a document not
            // yet supplied, and each group shows the same one as its entries.
            const QStringList groups = {"Prévalidation|3", "  Surface de plancher|3", "Documents requis|4",
                                        "  Plans signés|4", "  Factures des équipements|4"};
            if (status == 0 && Shown(tab).mid(Shown(tab).size() - 5) != groups)
                status = test_support::Fail("the review groups are not shown: " + Shown(tab).join(u'/'));

            // The check: the panel shows it and its box takes the focus.
            QTreeWidgetItem* check = Find(tab, QStringLiteral("Surface de plancher"));
            // Selecting the item fills the panel. The double click is emitted by hand, without a
            // mouse, and the events are then processed so that a focus change can take effect.
            tab.tvValidation->setCurrentItem(check);
            emit tab.tvValidation->itemDoubleClicked(check, 0);
            QApplication::processEvents();
            if (status == 0 && (panel.chkReview->text() != u"Approuvé" ||
                                panel.lbReviewSolution->text() != u"Décrire les zones du bâtiment." ||
                                !panel.chkReview->isEnabled()))
                status =
                    test_support::Fail("the panel does not show the check: " + panel.lbReviewTitle->text());
            // Focus depends on the window system activating the window, so its absence is only
            // noted and leaves status alone.
            if (status == 0 && QApplication::focusWidget() != panel.chkReview)
                std::fprintf(stderr, "note: the box did not take the focus (no active window)\n");
            // One click must do three things, all checked below: write 1 into the project's XML,
            // reset the validation status and mark the project as modified.
            panel.chkReview->click();
            auto* items = dynamic_cast<TXMLPrevalidationItems*>(
                controller.Project()->XMLRoot()->FindChildNode(u"PrevalidationItems"));
            // 103 is the ID of the check added to the template.
            TXMLPrevalidationItem* item = items ? &items->ItemByID(103) : nullptr;
            if (status == 0 &&
                (!item || item->Get_Approved()->Get_Value() != u"1" ||
                 tab.lbValidationStatus->text() != u"Validation requise." || !window.ProjectModified()))
                status = test_support::Fail("approving did not write 1 and reset the status: " +
                                            tab.lbValidationStatus->text());

            // A document confirmed with a comment.
            tab.tvValidation->setCurrentItem(Find(tab, QStringLiteral("Plans signés")));
            // The same box now stands for the selected document, so this click confirms it instead
            // of approving the check.
            panel.chkReview->click();
            panel.memReviewComments->setPlainText(QStringLiteral("Reçus le 3 mars."));

            // Validated again: approved and supplied, the same problems counted.
            validate->trigger();
            // The only check is approved, so its group goes from 3 to 1 with it. The signed plans
            // go from 4 to 5, but the invoices are still missing and keep their group at 4.
            const QStringList reviewed = {"Prévalidation|1", "  Surface de plancher|1", "Documents requis|4",
                                          "  Plans signés|5", "  Factures des équipements|4"};
            // The status must be the one from the first validation: approving or supplying an
            // entry does not lower the count.
            if (status == 0 && (Shown(tab).mid(Shown(tab).size() - 5) != reviewed ||
                                tab.lbValidationStatus->text() != counted))
                status = test_support::Fail("the review is not shown: " + Shown(tab).join(u'/') + " " +
                                            tab.lbValidationStatus->text());
            // Looked up again by its text, not through the pointer taken before the second
            // validation; selecting it puts the approved check in the panel for the picture.
            tab.tvValidation->setCurrentItem(Find(tab, QStringLiteral("Surface de plancher")));
            // The screenshot shows the review groups: the window's checks fold.
            for (int i = 0; i < tab.tvValidation->topLevelItemCount(); ++i)
                if (!IsReviewGroup(tab, tab.tvValidation->topLevelItem(i)))
                    tab.tvValidation->topLevelItem(i)->setExpanded(false);
            // The grab closes the window, which would ask to save the review.
            window.SetProjectModified(false);
            // No picture is taken after a failure.
            if (status == 0)
                status = ShowAndGrabWindow(window, screenshot);
            setup.EchoMessages();
            // The window lets go of the session before the commands object it points to is
            // destroyed at the end of this block.
            window.SetProjectSession(nullptr);
            commands.Commands().CloseFile(false);
        }
    }
    return status;
}
