/*
 * Checks the main window's commands from their table to the screen: the actions created under
 * their names, the ribbon that shows them, the rules that run when a page is left or entered, and
 * the debug page. A handler is what makes a command usable: the ribbon hides a button until its
 * action has one, and groups with nothing usable disappear whole. The page tests log the rules as
 * they run, so that their order and number can be compared.
 */
#include "framework/model/orv_object.h"
#include "framework/model/var_list.h"
#include "ui/shell/main_window_actions.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/ribbon_bar.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

TEST(MainWindowActions, EveryCommandExistsUnderItsNameWithItsCaptionAndCategory)
{
    QObject owner;
    TOrvMainActions actions(&owner);
    // Equal sizes show that no row was lost, for example to a name used twice.
    EXPECT_EQ(actions.All().size(), MainWindowActionTable().size());
    for (const TOrvActionRow& row : MainWindowActionTable()) {
        QAction* action = actions[row.Name];
        ASSERT_NE(action, nullptr) << row.Name;
        EXPECT_EQ(action->text(), row.Caption) << row.Name;
        EXPECT_EQ(TOrvMainActions::Category(action), QString::fromUtf8(row.Category)) << row.Name;
        // Creating the actions attaches no handler; that is left to SetHandler.
        EXPECT_FALSE(TOrvMainActions::IsHandled(action)) << row.Name;
    }
    QAction* units = actions["ChangeUnitsACT"];
    EXPECT_EQ(units->text(), "Utiliser unités SI");
    EXPECT_EQ(units->statusTip(), "Changement du système d'unités");
    EXPECT_EQ(TOrvMainActions::Tag(units), 1);
    EXPECT_EQ(actions["HelpACT"]->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(actions["OpenProjectACT"]->statusTip(), "Ouvrir un porjet");
    for (const char* name : {"actUniteSI", "actUniteIP", "actModeAnalyse", "mnuCalcGistol", "actRfgAffNoms"})
        EXPECT_TRUE(actions[name]->isCheckable()) << name;
    EXPECT_FALSE(actions["SaveProjectACT"]->isCheckable());

    // The two unit commands exclude one another.
    actions["actUniteSI"]->trigger();
    actions["actUniteIP"]->trigger();
    EXPECT_FALSE(actions["actUniteSI"]->isChecked());
    // Triggering the second command unticked the first, so exactly one unit system is ticked.
    EXPECT_TRUE(actions["actUniteIP"]->isChecked());
}

TEST(MainWindowActions, AHandlerRunsOnTriggerAndMarksTheCommandHandled)
{
    QObject owner;
    TOrvMainActions actions(&owner);
    int runs = 0;
    // Connects the function and marks the action as handled in one step; the ribbon relies on that
    // mark to decide what to show.
    actions.SetHandler("mnuAbout", [&runs] { ++runs; });
    actions["mnuAbout"]->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(TOrvMainActions::IsHandled(actions["mnuAbout"]));
}

TEST(RibbonBarTest, TheGeneralTabFollowsTheLayoutAndShowsOnlyHandledCommands)
{
    QWidget window;
    TOrvMainActions actions(&window);
    // Only these two commands get a handler, which decides what is hidden or visible in the checks
    // below.
    actions.SetHandler("OpenProjectACT", [] {});
    actions.SetHandler("actUniteIP", [] {});
    RibbonBar ribbon(actions, MainRibbonLayout(), &window);

    // The count includes the second tab, although it is hidden.
    ASSERT_EQ(ribbon.Tabs()->count(), 2);
    EXPECT_EQ(ribbon.Tabs()->tabText(0), "Général");
    EXPECT_TRUE(ribbon.Tabs()->isTabVisible(0));
    EXPECT_EQ(ribbon.GroupsOf(0), QStringList({"Fichier", "Rapport", "Outils", "Préférences", "Aide"}));
    // The layout lists commands whether or not they are handled, so the names without a handler
    // appear here too.
    EXPECT_EQ(ribbon.ActionsOf(0, "Fichier"),
              QStringList({"NewProjectAct", "OpenProjectACT", "VEHOpenACT", "mnuFermer1", "SaveProjectACT",
                           "SaveAsProjectACT", "mnuImportExcel", "mnuImportPrjRefrigeration",
                           "actImportInfoNominative"}));
    EXPECT_EQ(ribbon.ActionsOf(0, "Rapport"),
              QStringList({"PrescReportAct", "ActRappSaisie", "SubmitProjectACT"}));
    EXPECT_EQ(ribbon.ActionsOf(0, "Outils"), QStringList({"actShowCalculator", "actModeAnalyse"}));
    EXPECT_EQ(ribbon.ActionsOf(0, "Préférences"), QStringList({"actUniteSI", "actUniteIP"}));
    EXPECT_EQ(ribbon.ActionsOf(0, "Aide"), QStringList({"mnuAide1", "mnuWebsite", "mnuAbout"}));

    // Every command placed has a button; those without a handler are hidden.
    for (const QString& group : ribbon.GroupsOf(0))
        for (const QString& name : ribbon.ActionsOf(0, group))
            ASSERT_NE(ribbon.ButtonOf(name), nullptr) << name.toStdString();
    EXPECT_FALSE(ribbon.ButtonOf("OpenProjectACT")->isHidden());
    EXPECT_TRUE(ribbon.ButtonOf("NewProjectAct")->isHidden());
    EXPECT_TRUE(ribbon.ButtonOf("mnuAbout")->isHidden());
    // A group without a usable command is left out whole.
    EXPECT_TRUE(ribbon.ButtonOf("mnuAbout")->parentWidget()->isHidden());
    EXPECT_FALSE(ribbon.ButtonOf("OpenProjectACT")->parentWidget()->isHidden());

    // The first commands of a group are large, picture above caption; the
    // others small, picture beside caption; every one has a picture, and
    // the caption has no stray period where the dots were cut.
    QToolButton* create = ribbon.ButtonOf("NewProjectAct");
    EXPECT_EQ(create->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(create->text(), "Créer demande\nd'appui…");
    EXPECT_EQ(ribbon.ButtonOf("SaveAsProjectACT")->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(ribbon.ButtonOf("SaveAsProjectACT")->text(), "Enregistrer sous…");
    for (const QString& group : ribbon.GroupsOf(0))
        for (const QString& name : ribbon.ActionsOf(0, group))
            EXPECT_FALSE(ribbon.ButtonOf(name)->icon().isNull()) << name.toStdString();
    // Shortening and breaking the caption concerns the button alone; the action keeps its full
    // text.
    EXPECT_EQ(actions["NewProjectAct"]->text(), "Créer demande d'appui....");

    // The units drop-down holds both commands as ticks.
    QToolButton* units = ribbon.ButtonOf("actUniteSI");
    EXPECT_EQ(units->text(), "Unités de mesure");
    ASSERT_NE(units->menu(), nullptr);
    EXPECT_EQ(units->menu()->actions(), QList<QAction*>({actions["actUniteSI"], actions["actUniteIP"]}));
    // One handled command is enough to keep the drop-down visible: only actUniteIP has a handler
    // here.
    EXPECT_FALSE(units->isHidden());

    // A command the rules hide leaves the ribbon, and comes back.
    actions["OpenProjectACT"]->setVisible(false);
    // No refresh is called: the button follows its action's visibility by itself, unlike a new
    // handler, which needs UpdateButtons.
    EXPECT_TRUE(ribbon.ButtonOf("OpenProjectACT")->isHidden());
    actions["OpenProjectACT"]->setVisible(true);
    EXPECT_FALSE(ribbon.ButtonOf("OpenProjectACT")->isHidden());

    // A handler set later shows its button once the ribbon is refreshed.
    actions.SetHandler("mnuAbout", [] {});
    ribbon.UpdateButtons();
    EXPECT_FALSE(ribbon.ButtonOf("mnuAbout")->isHidden());
    // The group comes back together with its first usable command.
    EXPECT_FALSE(ribbon.ButtonOf("mnuAbout")->parentWidget()->isHidden());
    int runs = 0;
    actions.SetHandler("NewProjectAct", [&runs] { ++runs; });
    ribbon.UpdateButtons();
    // The button was built before the handler existed, yet its click reaches it, because it goes
    // through the action.
    ribbon.ButtonOf("NewProjectAct")->click();
    EXPECT_EQ(runs, 1);
}

// The diagram's tab is built whole but stays out of sight: nothing shows it.
TEST(RibbonBarTest, TheTechnicalDataTabIsBuiltAndHidden)
{
    QWidget window;
    TOrvMainActions actions(&window);
    RibbonBar ribbon(actions, MainRibbonLayout(), &window);
    // A child of a window not shown is never visible, so without this the check on the page below
    // would prove nothing.
    window.show();

    EXPECT_EQ(ribbon.Tabs()->tabText(1), "Données techniques");
    EXPECT_FALSE(ribbon.Tabs()->isTabVisible(1));
    // Hiding the second tab leaves the general one selected.
    EXPECT_EQ(ribbon.Tabs()->currentIndex(), 0);
    EXPECT_EQ(ribbon.GroupsOf(1), QStringList({"Ajout de composantes", "Graphique", "Affichage"}));
    EXPECT_EQ(ribbon.ActionsOf(1, "Ajout de composantes"),
              QStringList(
                  {"actRfgAddZone", "actRfgAddEvaporateur", "actRfgAddCompresseur", "actRfgAddCondenseur"}));
    EXPECT_EQ(ribbon.ActionsOf(1, "Graphique"), QStringList({"actRfgZoomReset"}));
    EXPECT_EQ(ribbon.ActionsOf(1, "Affichage"), QStringList({"actRfgAffNoms", "actRfgAffMesures"}));

    QWidget* page = ribbon.findChild<QWidget*>("rtTechnicalData");
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(page->findChildren<QSlider*>().size(), 1);
    const QList<QComboBox*> choices = page->findChildren<QComboBox*>();
    ASSERT_EQ(choices.size(), 1);
    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    // The label must be tied to the combo box as its buddy, not merely stand near it.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
        return label->text() == "Info" && label->buddy() == choices.first();
    }));
}

// Three tabs, the second holding a field, recording the rules that run.
class PageRulesTest : public testing::Test
{
protected:
    PageRulesTest()
    {
        tabs = new QTabWidget(&window);
        for (const char* name : {"a", "b", "c"}) {
            auto* page = new QWidget;
            page->setObjectName(name);
            tabs->addTab(page, QString::fromLatin1(name));
        }
        field = new QLineEdit(tabs->widget(1));
        (new QVBoxLayout(tabs->widget(1)))->addWidget(field);
        rules = new TOrvPageRules(tabs);
        // The rules are added once all pages exist, so building the tabs writes nothing to the
        // log.
        for (int i = 0; i < tabs->count(); ++i) {
            QWidget* page = tabs->widget(i);
            // The page is captured by value, so each rule keeps its own page after the loop moves
            // on.
            rules->AddLeaveRule(page, [this, page] { log << "leave " + page->objectName(); });
            rules->AddEnterRule(page, [this, page] { log << "enter " + page->objectName(); });
        }
    }

    QWidget window;
    QTabWidget* tabs;
    QLineEdit* field;
    TOrvPageRules* rules;
    QStringList log;
};

TEST_F(PageRulesTest, AClickShowPageAndShowFirstTabsEachRunLeaveThenEnterOnce)
{
    window.show();
    QTabBar* bar = tabs->tabBar();
    // Clicks the middle of the third tab; the window has to be shown first so that the tab bar is
    // laid out and the rectangle is right.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(log, QStringList({"leave a", "enter c"}));

    log.clear();
    // Takes a control, not only a page: the field lies on the second tab, so that tab is brought
    // forward.
    ShowPage(field);
    EXPECT_EQ(log, QStringList({"leave c", "enter b"}));
    EXPECT_EQ(tabs->currentIndex(), 1);

    log.clear();
    ShowFirstTabs(&window);
    EXPECT_EQ(log, QStringList({"leave b", "enter a"}));
    EXPECT_EQ(tabs->currentIndex(), 0);

    // The first tab already shown: its rules still run; a hidden tab is passed over.
    log.clear();
    tabs->setTabVisible(0, false);
    // Hiding the current tab makes Qt select another one, which may run rules of its own; they are
    // cleared so that only the next call is judged.
    log.clear();
    ShowFirstTabs(&window);
    // With the first tab hidden, the first visible one is b. It is already current, yet its enter
    // rule runs, and just once.
    EXPECT_EQ(log.last(), "enter b");
    EXPECT_EQ(log.count("enter b"), 1);

    // The tab already shown: its enter rules only.
    log.clear();
    ShowPage(tabs->widget(1));
    EXPECT_EQ(log, QStringList({"enter b"}));
}

// An object listing two figures under a node of its own.
class ListedObject : public TOrvObject
{
public:
    // Counts the recalculations, so that the test can tell that the page asked for one.
    void Execute() override { ++Runs; }
    // Lists one node and two name=value lines. An override hides the base's other functions of the
    // same name, so the using declaration below brings them back.
    void Vlist(TOrvvarList& sl) override
    {
        sl.AddNode(QStringLiteral("Projet"));
        sl.Add(QStringLiteral("Surface=100"));
        sl.Add(QStringLiteral("Zones=2"));
    }
    using TOrvObject::Vlist;
    int Runs = 0;
};

TEST(DebugPage, RecalculatesTheProjectAndListsItIntoTheTreeAndTheValueGrid)
{
    QTreeWidget tree;
    QTableWidget values;
    ListedObject project;
    FillDebugPage(project, &tree, &values);
    EXPECT_EQ(project.Runs, 1);
    // The node is no value, so it takes no row. Each line is split at its equals sign: Surface=100
    // puts the name in column 0 and 100 in column 1.
    ASSERT_EQ(values.rowCount(), 2);
    EXPECT_EQ(values.item(0, 0)->text(), "Surface");
    EXPECT_EQ(values.item(0, 1)->text(), "100");
    EXPECT_EQ(values.item(1, 0)->text(), "Zones");
    ASSERT_GE(tree.topLevelItemCount(), 1);
    // The top node is opened so that the figures under it can be seen at once.
    EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
}

}  // namespace
