/*
 * Checks the code that turns a control's option into what Qt widgets, actions, images and tab
 * sheets show. An option can arrive in several ways: set on the control, by freezing a form,
 * handed down from a parent, or through a rule. Freezing goes down through plain panels, whereas a
 * hand-down stops at them unless told to go deeper. Most forms here are never shown, so visibility
 * is read through isHidden, which reports the widget's own state.
 */
#include "ui/controls/widgets/control_widgets.h"

#include "framework/base/orv_exception.h"
#include "ui/controls/control_fixture.h"
#include "ui/controls/control_rules.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

using enum TOrvControlOption;

// A line edit that is a control of the layer, showing its looks itself.
class TFakeEdit : public QLineEdit, public control_test::TTextControl
{
public:
    // Name serves both as the Qt object name and as the control's name.
    TFakeEdit(const QString& Name, QWidget* Parent) : QLineEdit(Parent), TTextControl(Name), FView(this)
    {
        setObjectName(Name);
        SetView(&FView);
    }

private:
    // Built after both base classes, which is why the constructor body passes it on rather than
    // the TTextControl initialiser.
    TOrvWidgetView FView;
};

// Returns a label that shows a small picture instead of text. Parent owns it.
QLabel* Picture(QWidget* Parent)
{
    auto* label = new QLabel(Parent);
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    label->setPixmap(pixmap);
    return label;
}

TEST(ControlWidgetsTest, RolesComeFromThePaletteAndFixedColoursStay)
{
    // Each role gets a colour of its own, so a role resolved from the wrong place cannot pass by
    // chance.
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(4, 5, 6));
    palette.setColor(QPalette::Active, QPalette::Button, QColor(7, 8, 9));
    // The one entry outside the Active group: clInactiveCaption resolves to the text colour of
    // disabled widgets.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(10, 11, 12));
    palette.setColor(QPalette::Active, QPalette::Link, QColor(13, 14, 15));
    EXPECT_EQ(ResolveColor(clWindow, palette), QColor(1, 2, 3));
    EXPECT_EQ(ResolveColor(clWindowText, palette), QColor(4, 5, 6));
    EXPECT_EQ(ResolveColor(clBtnFace, palette), QColor(7, 8, 9));
    EXPECT_EQ(ResolveColor(clInactiveCaption, palette), QColor(10, 11, 12));
    EXPECT_EQ(ResolveColor(clHotLight, palette), QColor(13, 14, 15));
    // No palette entry was set to this colour: it is fixed and must come back unchanged whatever
    // the palette holds.
    EXPECT_EQ(ResolveColor(clModifiedOrange, palette), QColor(255, 102, 0));
}

TEST(ControlWidgetsTest, AWidgetShowsTheLookOfItsOption)
{
    QWidget form;
    // Declared after form, so it is destroyed first and leaves form's list of children before form
    // deletes what remains there.
    TFakeEdit edit(QStringLiteral("edit"), &form);
    edit.Loaded();
    edit.SetControlOptionNotUsed(true);
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_FALSE(edit.hasFrame());
    // The expected colour comes from the application palette, since the edit's own palette has
    // already been altered by the look.
    EXPECT_EQ(edit.palette().color(QPalette::Base), ResolveColor(clBtnFace, QApplication::palette(&edit)));
    edit.SetControlOptionNotUsed(false);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_TRUE(edit.hasFrame());
    edit.SetControlOptionHidden(true);
    // isVisible would be false in any case here, because form is never shown.
    EXPECT_TRUE(edit.isHidden());
}

TEST(ControlWidgetsTest, FreezingSkipsTheExceptedPanelAndReachesTheRest)
{
    QWidget form;
    auto* a = new TFakeEdit(QStringLiteral("a"), &form);
    auto* button = new QPushButton(&form);
    auto* tool = new QToolButton(&form);
    auto* action = new QAction(&form);
    // A tool button follows the enabled state of its default action, so freezing has to switch off
    // both, and unfreezing must bring the action back.
    tool->setDefaultAction(action);
    auto* grid = new QTableView(&form);
    QStandardItemModel model(1, 1);
    grid->setModel(&model);
    // Freezing replaces the triggers with NoEditTriggers, so the original set is kept here to
    // prove that unfreezing restores it.
    const auto triggers = grid->editTriggers();
    auto* excepted = new QWidget(&form);
    auto* b = new TFakeEdit(QStringLiteral("b"), excepted);
    auto* keptButton = new QPushButton(excepted);
    auto* nested = new QWidget(&form);
    auto* c = new TFakeEdit(QStringLiteral("c"), nested);
    QWidget* except[] = {excepted};

    // The exception covers what lies inside the panel, so b and keptButton stay usable. The panel
    // named nested is not listed, and the walk goes through it to c.
    FreezeControls(&form, except);
    EXPECT_TRUE(a->GetControlOptionFreezed());
    EXPECT_TRUE(c->GetControlOptionFreezed());
    EXPECT_FALSE(b->GetControlOptionFreezed());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(keptButton->isEnabled());
    EXPECT_FALSE(tool->isEnabled());
    EXPECT_FALSE(action->isEnabled());
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);

    UnfreezeControls(&form);
    EXPECT_FALSE(a->GetControlOptionFreezed());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(action->isEnabled());
    EXPECT_EQ(grid->editTriggers(), triggers);
}

TEST(ControlWidgetsTest, ActionsAndImagesShowTheOptionsTheyKnow)
{
    // Expected result for one option. Freezing is where the two targets differ: the action stays
    // visible but disabled, while the image disappears. With coNotUsed, coPrescribed and
    // coComputed the action is disabled too, yet the image remains.
    struct Case
    {
        TOrvControlOption Option;
        bool ActionVisible, ActionEnabled, ImageVisible;
    };
    const Case cases[] = {
        // A hidden action cannot be triggered: Qt reports it disabled.
        {coInexistant, false, false, false}, {coHidden, false, false, false},
        {coNormal, true, true, true},        {coFreezed, true, false, false},
        {coNotUsed, true, false, true},      {coPrescribed, true, false, true},
        {coComputed, true, false, true},
    };
    QWidget form;
    for (const Case& c : cases) {
        // All rows share the same checks, so the option's number is added to a failure message to
        // tell which row failed.
        SCOPED_TRACE(static_cast<int>(c.Option));
        QAction action;
        QLabel* image = Picture(&form);
        ApplyOptionToAction(c.Option, &action);
        ApplyOptionToImage(c.Option, image);
        EXPECT_EQ(action.isVisible(), c.ActionVisible);
        EXPECT_EQ(action.isEnabled(), c.ActionEnabled);
        EXPECT_EQ(!image->isHidden(), c.ImageVisible);
    }
    QAction action;
    try {
        ApplyOptionToAction(coDeleted, &action);
        // Ends the test when the call returns normally, so a missing exception is reported.
        FAIL();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "ControlOption non supporté pour une action !!");
    }
    try {
        ApplyOptionToImage(coToBeCompute, &form);
        FAIL();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "ControlOption non supporté pour une image !!");
    }
}

TEST(ControlWidgetsTest, TabSheetsHideTheirTabOrDisableTheirPage)
{
    QTabWidget tabs;
    auto* sheet = new QWidget;
    tabs.addTab(sheet, QStringLiteral("A"));
    auto* inside = new TFakeEdit(QStringLiteral("in"), sheet);
    // The last argument decides whether controls on the sheet receive the option too: with false,
    // inside keeps coUndefined; with true, further down, it gets coNotUsed. Hiding acts on the tab
    // alone, so the page stays enabled.
    ApplyOptionToTabSheet(coHidden, sheet, false);
    EXPECT_FALSE(tabs.isTabVisible(0));
    EXPECT_TRUE(sheet->isEnabled());
    EXPECT_EQ(inside->GetControlOptionByAncestors(), coUndefined);
    // Each call replaces the effect of the one before: the tab hidden above comes back and the
    // page is disabled, then coFreezed enables the page again.
    ApplyOptionToTabSheet(coNotUsed, sheet, true);
    EXPECT_TRUE(tabs.isTabVisible(0));
    EXPECT_FALSE(sheet->isEnabled());
    EXPECT_EQ(inside->GetControlOptionByAncestors(), coNotUsed);
    ApplyOptionToTabSheet(coFreezed, sheet, false);
    EXPECT_TRUE(sheet->isEnabled());
}

TEST(ControlWidgetsTest, AnOptionHandedDownReachesControlsImagesAndSubForms)
{
    QWidget form;
    auto* direct = new TFakeEdit(QStringLiteral("direct"), &form);
    QLabel* image = Picture(&form);
    auto* frame = new TOrvFrame(&form);
    auto* inFrame = new TFakeEdit(QStringLiteral("inFrame"), frame);
    auto* panel = new QWidget(&form);
    auto* inPanel = new TFakeEdit(QStringLiteral("inPanel"), panel);

    // With false the option reaches direct children and goes through a TOrvFrame, but not through
    // a plain widget, so inPanel is left out. With true, below, plain widgets are entered as well.
    PropagateOptionToChildren(coHidden, &form, false);
    EXPECT_EQ(direct->GetControlOptionByAncestors(), coHidden);
    EXPECT_EQ(inFrame->GetControlOptionByAncestors(), coHidden);
    EXPECT_EQ(inPanel->GetControlOptionByAncestors(), coUndefined);
    EXPECT_TRUE(image->isHidden());
    PropagateOptionToChildren(coNotUsed, &form, true);
    EXPECT_EQ(inPanel->GetControlOptionByAncestors(), coNotUsed);
}

TEST(ControlWidgetsTest, ARuleDrivesActionsAndTabSheetsUntilTheyGo)
{
    TOrvNuvControlParameters parameters;
    SetNuvControlParameters(&parameters);
    TOrvProjectKindRule rule(nullptr, nullptr);
    // With this set, Evaluate applies the default value coNotUsed to the rule's objects, although
    // the rule was built from two null pointers.
    rule.SetAlwaysEvaluate(true);
    rule.SetDefaultValue(coNotUsed);
    QTabWidget tabs;
    auto* sheet = new QWidget;
    tabs.addTab(sheet, QStringLiteral("A"));
    auto* action = new QAction(&tabs);
    QWidget panel;
    panel.setObjectName(QStringLiteral("Panel1"));
    QObject* objects[] = {action, sheet};
    AssignWidgets(&rule, objects);
    EXPECT_EQ(rule.DependantList().size(), 2u);
    rule.Evaluate();
    EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(sheet->isEnabled());
    // A deleted object has to leave the rule's list by itself, here from 2 entries to 1, or a
    // later Evaluate would reach a dead action.
    delete action;
    EXPECT_EQ(rule.DependantList().size(), 1u);
    // A plain widget that is no page of a tab widget is refused, and the message ends with its
    // object name.
    QObject* unsupported[] = {&panel};
    try {
        AssignWidgets(&rule, unsupported);
        FAIL();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "Les règles ne supporte pas Le controle :Panel1");
    }
    // The global pointer refers to a local object, so it is cleared before that object is
    // destroyed.
    SetNuvControlParameters(nullptr);
}

TEST(ControlWidgetsTest, AModalFormOpensAtTheCentreOfTheMainWindow)
{
    QMainWindow main;
    main.setGeometry(100, 100, 600, 400);
    main.show();
    QDialog dialog;
    dialog.resize(200, 100);
    // The timer fires only once the dialog's own event loop runs, so the modal call closes itself
    // instead of waiting for a user.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
    // Only the dialog is passed, so the call must find the main window by itself. Frames aside, a
    // 600 by 400 window at (100, 100) has its centre near (400, 300), which puts the 200 by 100
    // dialog near (300, 250). The tolerance of 2 absorbs rounding.
    EXPECT_EQ(ShowModalCentered(&dialog), QDialog::Accepted);
    EXPECT_NEAR(dialog.frameGeometry().center().x(), main.frameGeometry().center().x(), 2);
    EXPECT_NEAR(dialog.frameGeometry().center().y(), main.frameGeometry().center().y(), 2);
}

}  // namespace
