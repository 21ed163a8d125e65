/*
 * Checks the Qt form that displays a log window, driven through the log component as a program
 * would use it. Calls on the component change the window's nodes and settings, and the tests then
 * look at the tree, buttons and menu to see that the form followed. In the other direction, clicks
 * and menu actions on the form must reach the window. Scrolling is put off until events run, so
 * the tests that depend on it process events first.
 */
#include "framework/logging/widgets/adv_log_window_form.h"

#include "framework/base/kesto_desktop.h"
#include "framework/logging/adv_log_window_comp.h"
#include "framework/logging/log_user_dialogs.h"
#include "support/process_state.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace
{
using Col = TKestoLogTreeColumn;

// A log component whose window appears through the form, shown.
class LogWindowFormTest : public ::testing::Test
{
protected:
    // The forms are installed before Show, so that the window opened by the component has a form
    // for Form() to find. The fixed clock makes each time read 12:00:00.
    LogWindowFormTest()
    {
        InstallLogWindowForms();
        Log.SetClock([] { return 41338.5; });
        Log.SetOutputTarget(TKestoOutputTarget::kotInterne);
        Log.Show();
    }
    // Members are destroyed in reverse order, so this one goes after Log and the window that
    // belongs to it.
    const test_support::TResetAtExit ResetFactory{"log window factory"};

    // Casting to a reference throws if the view is of another class, so a wrong form fails the
    // test at once instead of yielding a null pointer.
    TAdvLogWindowForm& Form() { return dynamic_cast<TAdvLogWindowForm&>(*Log.LogWindow()->View()); }
    QTreeWidget& Tree() { return *Form().Tree(); }
    void Info(const QString& msg)
    {
        Log.AddToLog(msg, TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    }
    // The tree numbers its columns in its own way, so every lookup goes through TreeColumn.
    bool Shown(Col column) { return !Tree().isColumnHidden(TAdvLogWindowForm::TreeColumn(column)); }

    TKestoAdvLogWindowComp Log;
};

TEST_F(LogWindowFormTest, ShowsTheWindowWithItsDefaults)
{
    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Journal des messages"));
    EXPECT_TRUE(Shown(Col::colMsg));
    EXPECT_TRUE(Shown(Col::colDate));
    for (Col hidden : {Col::colGrp, Col::colValue, Col::colTyp, Col::colProgress, Col::colTimer})
        EXPECT_FALSE(Shown(hidden)) << int(hidden);
    // Asks whether the button would show inside the form, which depends on the button's own
    // setting and not on the form being on screen.
    EXPECT_FALSE(Form().Button(TKestoLogButton::klbClear)->isVisibleTo(&Form()));
    for (TKestoLogButton visible :
         {TKestoLogButton::klbCopy, TKestoLogButton::klbSave, TKestoLogButton::klbClose})
        EXPECT_TRUE(Form().Button(visible)->isVisibleTo(&Form())) << int(visible);
    EXPECT_EQ(Tree().contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(LogWindowFormTest, TreeMirrorsEntriesGroupsAndProgress)
{
    Log.AddGroup(QStringLiteral("Zone"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    Info(QStringLiteral("a"));
    Log.EndGroup(false);
    Log.AddProgressGroup(QStringLiteral("Calcul"), 2, true);
    Log.IncStepProgressGroup();

    ASSERT_EQ(Tree().topLevelItemCount(), 2);
    QTreeWidgetItem* zone = Tree().topLevelItem(0);
    EXPECT_EQ(zone->text(TAdvLogWindowForm::TreeColumn(Col::colMsg)), QStringLiteral("Zone"));
    EXPECT_EQ(zone->child(0)->text(TAdvLogWindowForm::TreeColumn(Col::colDate)),
              QStringLiteral("12:00:00"));
    EXPECT_TRUE(zone->font(0).bold());
    QTreeWidgetItem* progress = Tree().topLevelItem(1);
    // The message is in tree column 0, as the same text could be read through TreeColumn.
    EXPECT_EQ(progress->child(0)->text(0), QStringLiteral("Étape 1 de 2 "));
    // Hidden by default; adding the progress group is what brought this column up.
    EXPECT_TRUE(Shown(Col::colProgress));
    EXPECT_TRUE(progress->isExpanded());
}

TEST_F(LogWindowFormTest, AutoScrollShowsTheLatestEntryOnceEventsRun)
{
    for (int number = 0; number < 200; ++number)
        Info(QString::number(number));
    // The scroll to the newest row is delayed, so 200 quick entries are followed by events before
    // row 199 is looked for in the visible area.
    QCoreApplication::processEvents();
    QTreeWidgetItem* last = Tree().topLevelItem(199);
    EXPECT_TRUE(Tree().viewport()->rect().intersects(Tree().visualItemRect(last)));

    Log.SetAutoScroll(false);
    Tree().scrollToTop();
    Info(QStringLiteral("sans défilement"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Tree().verticalScrollBar()->value(), 0);

    Log.SetAutoScroll(true);
    // The scroll for this row is still pending when ClearLog deletes the row, so it must cope with
    // a target that no longer exists.
    Info(QStringLiteral("effacé avant le défilement"));
    Log.ClearLog();
    QCoreApplication::processEvents();
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
}

TEST_F(LogWindowFormTest, GroupRowsSpanTheRowOnlyWithGroupsOnOneLine)
{
    Log.AddGroup(QStringLiteral("Zone"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    EXPECT_TRUE(Tree().topLevelItem(0)->isFirstColumnSpanned());
    // The setting also applies to rows that are already in the tree, not only to groups added
    // later.
    Log.SetShowGroupsOnOneLine(false);
    EXPECT_FALSE(Tree().topLevelItem(0)->isFirstColumnSpanned());
}

TEST_F(LogWindowFormTest, LanguageRewritesCaptionsAndHints)
{
    // Copy is left out of the set, so its button must disappear, as checked further down. The
    // language change then has to reach captions, hints and column headers that already exist.
    Log.SetButtons({TKestoLogButton::klbClear, TKestoLogButton::klbSave});
    Log.SetLanguage(TKestoLangue::klEN);

    EXPECT_EQ(Form().Button(TKestoLogButton::klbClear)->text(), QStringLiteral("Clear"));
    EXPECT_EQ(Form().Button(TKestoLogButton::klbSave)->toolTip(), QStringLiteral("Save messages to file"));
    EXPECT_EQ(Tree().headerItem()->text(TAdvLogWindowForm::TreeColumn(Col::colValue)),
              QStringLiteral("Value"));
    EXPECT_FALSE(Form().Button(TKestoLogButton::klbCopy)->isVisibleTo(&Form()));

    Log.SetLanguage(TKestoLangue::klFR);
    EXPECT_EQ(Form().Button(TKestoLogButton::klbSave)->text(), QStringLiteral("Enregistrer..."));
    EXPECT_EQ(Form().Button(TKestoLogButton::klbSave)->toolTip(),
              QStringLiteral("Enregtrer les messages dans un fichier"));
}

TEST_F(LogWindowFormTest, PopupMenuOffersLevelsAndExpansion)
{
    Log.SetShowPopupMenu(true);
    EXPECT_EQ(Tree().contextMenuPolicy(), Qt::CustomContextMenu);
    const QList<QAction*> actions = Form().PopupMenu()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Afficher"));
    // The submenu starts at one level, so the entry at index i shows i + 1 levels: index 4 is "5
    // Niveaux" and index 1, used below, is "2 Niveaux".
    EXPECT_EQ(actions[0]->menu()->actions()[4]->text(), QStringLiteral("5 Niveaux"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Développer tout"));

    Log.AddGroup(QStringLiteral("G"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    Info(QStringLiteral("a"));
    actions[2]->trigger();  // "Réduire tout"
    EXPECT_FALSE(Tree().topLevelItem(0)->isExpanded());
    // Two levels are enough to open G again and show "a" beneath it.
    actions[0]->menu()->actions()[1]->trigger();  // "2 Niveaux"
    EXPECT_TRUE(Tree().topLevelItem(0)->isExpanded());
}

TEST_F(LogWindowFormTest, ButtonsRunTheirCommands)
{
    int closes = 0;
    Log.LogWindow()->OnCloseClick = [&] { ++closes; };
    Info(QStringLiteral("a"));

    Form().Button(TKestoLogButton::klbCopy)->click();
    EXPECT_EQ(QApplication::clipboard()->text(), Log.LogWindow()->CopyText());

    // Close only raises the event, so the form stays on screen for the handler's owner to deal
    // with.
    Form().Button(TKestoLogButton::klbClose)->click();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Form().isVisible());

    // This button is hidden by default, but click() needs it only to be enabled. Both the rows and
    // the window's own nodes have to go.
    Form().Button(TKestoLogButton::klbClear)->click();
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    EXPECT_TRUE(Log.LogWindow()->Root().Children().empty());
}

TEST_F(LogWindowFormTest, SaveWritesTheChosenFileOrSaysWhyNot)
{
    QTemporaryDir dir;
    Info(QStringLiteral("a"));
    QString chosen = dir.filePath(QStringLiteral("journal.html"));
    // Stands in for the file dialog, which would otherwise wait for a user. It captures by
    // reference, so the new value given to the variable later on is what the second save gets.
    Form().AskSaveFileName = [&] { return chosen; };
    Form().Button(TKestoLogButton::klbSave)->click();
    EXPECT_TRUE(QFile::exists(chosen));

    struct TRecordingDialogs : ILogUserDialogs
    {
        void ShowLogError(const QString& Msg) override { Errors << Msg; }
        bool ShowLogErrorWithVerification(const QString&, const QString&, const QString&,
                                          const QString&) override
        {
            return false;
        }
        QStringList Errors;
    } dialogs;
    SetLogUserDialogs(&dialogs);
    // The folder "absent" was never created, so the file cannot be opened and the save has to
    // report an error.
    chosen = dir.filePath(QStringLiteral("absent/journal.txt"));
    Form().Button(TKestoLogButton::klbSave)->click();
    // The dialogs object is local and registered by pointer, so it is taken out again before it
    // goes out of scope.
    SetLogUserDialogs(nullptr);
    EXPECT_EQ(dialogs.Errors,
              QStringList{QStringLiteral("Impossible d'enregistrer les messages dans « %1 ».").arg(chosen)});
}

TEST_F(LogWindowFormTest, LinksInMessagesOpenOnlyWebAndFileAddresses)
{
    THeadlessDesktop desktop;
    // Declared after the desktop and therefore destroyed before it, so the reset happens while the
    // registered object still exists.
    const test_support::TResetAtExit reset{"desktop"};
    SetKestoDesktop(&desktop);
    Info(QStringLiteral("Rapport : file:///tmp/r.html"));

    // A message with a link is shown by a label placed over the cell, because plain item text
    // cannot be clicked.
    auto* label = qobject_cast<QLabel*>(
        Tree().itemWidget(Tree().topLevelItem(0), TAdvLogWindowForm::TreeColumn(Col::colMsg)));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(),
              QStringLiteral("Rapport : <a href=\"file:///tmp/r.html\">file:///tmp/r.html</a>"));
    // Emits what a click on a link would emit. The second address gets as far as the handler too,
    // but its scheme is neither web nor file, so only one address is opened.
    emit label->linkActivated(QStringLiteral("file:///tmp/r.html"));
    emit label->linkActivated(QStringLiteral("javascript:alert(1)"));
    ASSERT_EQ(desktop.OpenedUrls().size(), 1u);
    EXPECT_EQ(desktop.OpenedUrls()[0], QUrl(QStringLiteral("file:///tmp/r.html")));
}

TEST_F(LogWindowFormTest, AProgressGroupWithALinkKeepsOnlyItsLinkLabelAsItCounts)
{
    Log.AddProgressGroup(QStringLiteral("Voir https://exemple.org"), 2, true);
    Log.IncStepProgressGroup();  // redraws the progress group's row

    QTreeWidgetItem* progress = Tree().topLevelItem(0);
    // The label is drawn on top of the cell, so text left in the item would show through behind
    // it. The redraw caused by the step must not put that text back.
    EXPECT_EQ(progress->text(TAdvLogWindowForm::TreeColumn(Col::colMsg)), QString());
    EXPECT_NE(qobject_cast<QLabel*>(
                  Tree().itemWidget(progress, TAdvLogWindowForm::TreeColumn(Col::colMsg))),
              nullptr);
}

TEST_F(LogWindowFormTest, HideKeepsTheWindow)
{
    // Hiding does not destroy the form: Form() still finds it, and Show brings it back.
    Log.Hide();
    EXPECT_FALSE(Form().isVisible());
    Log.Show();
    EXPECT_TRUE(Form().isVisible());
}
}  // namespace
