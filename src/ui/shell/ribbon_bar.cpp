/*
 * Builds the ribbon from a layout table: a tab bar over stacked pages, each page a row of framed
 * groups with buttons for the main window's actions. The constructor makes the widgets once and
 * records each button with its actions and its group in FButtons. From then on a change of an
 * action calls UpdateButtons, which shows or hides buttons and whole groups from that list.
 * ButtonOf searches the same list, while GroupsOf and ActionsOf answer from the layout.
 */
#include "ui/shell/ribbon_bar.h"

#include "ui/shell/main_window_actions.h"
#include "ui/shell/ribbon_look.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Sets both the height of a large button and the number of small items stacked in one column, so
// the two stay aligned.
constexpr int RibbonRowsPerColumn = 3;
constexpr int RibbonLargeIcon = 32;
constexpr int RibbonSmallIcon = 16;

// An item for a single command. The empty caption is what tells NewButton to take the text from
// the action and to trigger it directly instead of opening a menu.
TOrvRibbonItem One(const char* Name, const char* Icon)
{
    return {{QString::fromLatin1(Name)}, {}, QString::fromLatin1(Icon)};
}

// A button of the group frame, large or small, for one command or a list.
QToolButton* NewButton(QWidget* Frame, const TOrvRibbonItem& Item, const QList<QAction*>& Actions, bool Large)
{
    auto* button = new QToolButton(Frame);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Large ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    button->setIconSize(
        QSize(Large ? RibbonLargeIcon : RibbonSmallIcon, Large ? RibbonLargeIcon : RibbonSmallIcon));
    // A large button stretches over the height of the group; a small one keeps its own height so
    // that three fit in a column.
    button->setSizePolicy(QSizePolicy::Minimum, Large ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    // The list must not be empty here, since a button without a caption of its own takes
    // everything from its first action.
    const QString caption = Item.Caption.isEmpty() ? Actions.first()->text() : Item.Caption;
    const QIcon icon = RibbonIcon(Item.Icon, caption);
    if (Item.Caption.isEmpty()) {
        QAction* action = Actions.first();
        // The icon is set on the action itself, so other places showing this action get it too.
        // The wrapped caption goes only into the icon text, which tool buttons display, and leaves
        // the action's text as it was.
        action->setIcon(icon);
        action->setIconText(RibbonCaption(action->text(), Large));
        // The button then follows the action's enabled and checked state and triggers it when
        // clicked.
        button->setDefaultAction(action);
    } else {
        // The menu belongs to the button, but adding an action to it does not transfer ownership
        // of the action.
        auto* menu = new QMenu(button);
        for (QAction* action : Actions)
            menu->addAction(action);
        button->setText(RibbonCaption(Item.Caption, Large));
        button->setIcon(icon);
        button->setMenu(menu);
        // A click opens the list at once, as the button has no command of its own.
        button->setPopupMode(QToolButton::InstantPopup);
    }
    return button;
}

// A track bar or a captioned choice box.
QWidget* ControlOf(const TOrvRibbonItem& Item, QWidget* Parent)
{
    if (Item.Kind == TOrvRibbonItemKind::rikTrackBar)
        return new QSlider(Qt::Horizontal, Parent);
    auto* control = new QWidget(Parent);
    auto* row = new QHBoxLayout(control);
    row->setContentsMargins(0, 0, 0, 0);
    auto* choice = new QComboBox(control);
    auto* caption = new QLabel(Item.Caption, control);
    caption->setBuddy(choice);
    row->addWidget(caption);
    row->addWidget(choice, 1);
    return control;
}

}  // namespace

// The table is built on the first call and shared afterwards. Its entries are filled by position.
// The number closing a group says how many of its leading items become large buttons: "Fichier"
// has 2, so new and open are large and its other five items small. The false closing the second
// tab keeps it hidden.
const QList<TOrvRibbonTab>& MainRibbonLayout()
{
    static const QList<TOrvRibbonTab> layout = {
        {QStringLiteral("rtGeneral"),
         QStringLiteral("Général"),
         {
             {QStringLiteral("Fichier"),
              {One("NewProjectAct", "document-new"),
               One("OpenProjectACT", "document-open"),
               One("VEHOpenACT", "document-open-recent"),
               One("mnuFermer1", "document-close"),
               One("SaveProjectACT", "document-save"),
               One("SaveAsProjectACT", "document-save-as"),
               {{QStringLiteral("mnuImportExcel"), QStringLiteral("mnuImportPrjRefrigeration"),
                 QStringLiteral("actImportInfoNominative")},
                QStringLiteral("Importer"),
                QStringLiteral("document-import")}},
              2},
             {QStringLiteral("Rapport"),
              {One("PrescReportAct", "document-print-preview"), One("ActRappSaisie", "x-office-document"),
               One("SubmitProjectACT", "document-send")},
              3},
             {QStringLiteral("Outils"),
              {One("actShowCalculator", "accessories-calculator"), One("actModeAnalyse", "edit-find")},
              2},
             {QStringLiteral("Préférences"),
              {{{QStringLiteral("actUniteSI"), QStringLiteral("actUniteIP")},
                QStringLiteral("Unités de mesure"),
                QStringLiteral("preferences-desktop-locale")}},
              0},
             {QStringLiteral("Aide"),
              {One("mnuAide1", "help-contents"), One("mnuWebsite", "web-browser"),
               One("mnuAbout", "help-about")},
              3},
         }},
        // The refrigeration diagram's commands; no command shows this tab.
        {QStringLiteral("rtTechnicalData"),
         QStringLiteral("Données techniques"),
         {
             {QStringLiteral("Ajout de composantes"),
              {One("actRfgAddZone", "list-add"), One("actRfgAddEvaporateur", "list-add"),
               One("actRfgAddCompresseur", "list-add"), One("actRfgAddCondenseur", "list-add")},
              0},
             {QStringLiteral("Graphique"),
              {{{}, {}, {}, TOrvRibbonItemKind::rikTrackBar}, One("actRfgZoomReset", "zoom-original")},
              0},
             {QStringLiteral("Affichage"),
              {One("actRfgAffNoms", "format-text-bold"), One("actRfgAffMesures", "view-list-details"),
               {{}, QStringLiteral("Info"), {}, TOrvRibbonItemKind::rikChoice}},
              0},
         },
         false},
    };
    return layout;
}

RibbonBar::RibbonBar(const TOrvMainActions& Actions, const QList<TOrvRibbonTab>& Layout, QWidget* Parent)
    : QWidget(Parent), FLayout(Layout)
{
    setObjectName(QStringLiteral("dxRibbon1"));
    // The pale blue page, framed groups and blue group captions of the 2010
    // ribbons, kept to this widget, and their captions in a narrow face one
    // point smaller: the general tab then fits the window's design width
    // with its captions whole.
    setStyleSheet(
        QStringLiteral(
            "QWidget { font-family: \"Liberation Sans Narrow\"; font-size: %1pt; }"
            "QStackedWidget#ribbonPages { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
            "stop:0 #fafcfe, stop:1 #dce7f5); border-bottom: 1px solid #a0b8d8; }"
            "QFrame#ribbonGroup { border: 1px solid #b4c8e2; border-radius: 3px; background: transparent; }"
            "QLabel#ribbonGroupCaption { color: #3b5f93; border: none; }"
            "QToolButton { border: 1px solid transparent; border-radius: 2px; padding: 1px; }"
            "QToolButton:hover { background: #fdeeb3; border-color: #e5c365; }"
            "QToolButton:pressed, QToolButton:checked { background: #f9d77e; border-color: #c2a35a; }")
            .arg(font().pointSizeF() - 1));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FTabs = new QTabBar(this);
    // Removes the line Qt draws under the tabs, so that they meet the page below.
    FTabs->setDrawBase(false);
    FPages = new QStackedWidget(this);
    FPages->setObjectName(QStringLiteral("ribbonPages"));
    layout->addWidget(FTabs);
    layout->addWidget(FPages);
    // Each pass adds exactly one tab and one page, hidden tabs included, so a tab's index is also
    // the index of its page. The connection made after the loop depends on this.
    for (const TOrvRibbonTab& tab : Layout) {
        FTabs->setTabVisible(FTabs->addTab(tab.Caption), tab.Visible);
        auto* page = new QWidget(FPages);
        page->setObjectName(tab.Name);
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(2, 2, 2, 2);
        row->setSpacing(3);
        for (const TOrvRibbonGroup& group : tab.Groups) {
            auto* frame = new QFrame(page);
            frame->setObjectName(QStringLiteral("ribbonGroup"));
            frame->setFrameShape(QFrame::StyledPanel);
            auto* box = new QVBoxLayout(frame);
            box->setContentsMargins(3, 3, 3, 1);
            // Large buttons one to a column over the group's height, then
            // the small ones three to a column.
            auto* buttons = new QGridLayout;
            buttons->setSpacing(0);
            // Counts the large buttons placed so far, one column each, while small counts the
            // small items. In "Fichier" column ends at 2, and the five small items take rows 0, 1,
            // 2 of column 2, then rows 0 and 1 of column 3.
            int column = 0;
            int small = 0;
            for (int i = 0; i < group.Items.size(); ++i) {
                const TOrvRibbonItem& item = group.Items.at(i);
                // Sliders and choice boxes take a small cell but are not entered in FButtons, so
                // they have no say in whether their group is shown. They belong after the large
                // buttons: the column of a small cell is right only once all large ones are
                // counted.
                if (item.Kind != TOrvRibbonItemKind::rikCommand) {
                    buttons->addWidget(ControlOf(item, frame), small % RibbonRowsPerColumn,
                                       column + small / RibbonRowsPerColumn, Qt::AlignLeft);
                    ++small;
                    continue;
                }
                QList<QAction*> actions;
                for (const QString& name : item.Actions)
                    actions << Actions.Find(name);
                const bool large = i < group.Large;
                // Made before the actions are connected below, so the icon and caption it sets on
                // an action do not yet call UpdateButtons.
                QToolButton* button = NewButton(frame, item, actions, large);
                for (QAction* action : actions)
                    connect(action, &QAction::changed, this, [this] { UpdateButtons(); });
                if (large) {
                    // Spans the three rows, then moves on so that the next item starts in a fresh
                    // column.
                    buttons->addWidget(button, 0, column++, RibbonRowsPerColumn, 1);
                } else {
                    buttons->addWidget(button, small % RibbonRowsPerColumn,
                                       column + small / RibbonRowsPerColumn, Qt::AlignLeft);
                    ++small;
                }
                // The frame is kept with the button so that UpdateButtons can tell which group it
                // belongs to.
                FButtons.push_back({button, actions, frame});
            }
            box->addLayout(buttons);
            auto* caption = new QLabel(group.Caption, frame);
            caption->setObjectName(QStringLiteral("ribbonGroupCaption"));
            caption->setAlignment(Qt::AlignHCenter);
            box->addWidget(caption);
            row->addWidget(frame);
        }
        // Takes up the free width, keeping the groups packed to the left at their natural size.
        row->addStretch();
        FPages->addWidget(page);
    }
    connect(FTabs, &QTabBar::currentChanged, FPages, &QStackedWidget::setCurrentIndex);
    // Sets the first state, since the actions signal only later changes.
    UpdateButtons();
}

// Matches on the object name of the action. For a command inside a list it returns the button that
// opens the list, and null when no button carries the name.
QToolButton* RibbonBar::ButtonOf(const QString& ActionName) const
{
    for (const TButton& entry : FButtons)
        for (QAction* action : entry.Actions)
            if (action->objectName() == ActionName)
                return entry.Button;
    return nullptr;
}

// Reads the layout, not the widgets, so groups currently hidden are listed too. Tab must be a
// valid index.
QStringList RibbonBar::GroupsOf(int Tab) const
{
    QStringList result;
    for (const TOrvRibbonGroup& group : FLayout.at(Tab).Groups)
        result << group.Caption;
    return result;
}

// Gives the action names in layout order, those of a list item one after the other. A slider or
// choice box adds nothing, and an unknown group gives an empty list.
QStringList RibbonBar::ActionsOf(int Tab, const QString& Group) const
{
    QStringList result;
    for (const TOrvRibbonGroup& group : FLayout.at(Tab).Groups)
        if (group.Caption == Group)
            for (const TOrvRibbonItem& item : group.Items)
                result << item.Actions;
    return result;
}

// Works in two passes, because a group can be judged only once all its buttons are settled. It
// changes widgets and not actions, so it does not set off the signal that calls it.
void RibbonBar::UpdateButtons()
{
    for (const TButton& entry : FButtons) {
        bool shown = false;
        for (QAction* action : entry.Actions) {
            // An action must be handled and visible to count; being disabled does not hide it. One
            // usable action is enough to keep a list button: "Unités de mesure" disappears only
            // when neither of its two units is usable.
            const bool usable = TOrvMainActions::IsHandled(action) && action->isVisible();
            shown = shown || usable;
        }
        entry.Button->setVisible(shown);
    }
    // A group with nothing to offer leaves the ribbon with its caption.
    QHash<QWidget*, bool> groups;
    // Asks isHidden and not isVisible, because isVisible is also false for a button on a page that
    // is not in front or in a window not yet shown; whole groups would then be hidden by mistake.
    for (const TButton& entry : FButtons)
        groups[entry.Group] = groups.value(entry.Group) || !entry.Button->isHidden();
    // Only groups with at least one recorded button are in the hash; a group made of sliders or
    // choice boxes alone keeps its visibility.
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        it.key()->setVisible(it.value());
}
