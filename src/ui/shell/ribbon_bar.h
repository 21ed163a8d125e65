#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QStackedWidget;
class QTabBar;
class QToolButton;
class TOrvMainActions;

enum class TOrvRibbonItemKind
{
    rikCommand,   // a button, or a drop-down of buttons
    rikTrackBar,  // a slider bound to no command
    rikChoice,    // a captioned choice box bound to no command
};

// One place on the ribbon: a button for one command, or a drop-down button
// (Caption) holding several commands; or a control of its own kind. Icon is
// the freedesktop name of a button's picture.
struct TOrvRibbonItem
{
    QStringList Actions;
    QString Caption;  // for a drop-down and a choice box
    QString Icon;
    TOrvRibbonItemKind Kind = TOrvRibbonItemKind::rikCommand;
};

// The first Large items of a group are large buttons (picture above the
// caption), the others small ones, three to a column.
struct TOrvRibbonGroup
{
    QString Caption;
    QList<TOrvRibbonItem> Items;
    int Large = 1;
};

struct TOrvRibbonTab
{
    QString Name;
    QString Caption;
    QList<TOrvRibbonGroup> Groups;
    bool Visible = true;
};

// The main window's ribbon as it is laid out.
const QList<TOrvRibbonTab>& MainRibbonLayout();

// A ribbon in the style of the 2010 ribbons: a tab bar over stacked pages;
// each page a row of groups, each group its buttons with its caption below. A command shows only while
// it has a handler and is visible: a button never runs nothing.
class RibbonBar : public QWidget
{
public:
    RibbonBar(const TOrvMainActions& Actions, const QList<TOrvRibbonTab>& Layout, QWidget* Parent = nullptr);

    QTabBar* Tabs() const { return FTabs; }
    // The button of a command (a drop-down: the button of its first command).
    QToolButton* ButtonOf(const QString& ActionName) const;
    // Group captions and their commands' names, in the order shown, of a tab.
    QStringList GroupsOf(int Tab) const;
    QStringList ActionsOf(int Tab, const QString& Group) const;
    // Shows or hides each button after a handler was set.
    void UpdateButtons();

private:
    struct TButton
    {
        QToolButton* Button;
        QList<QAction*> Actions;
        QWidget* Group;
    };
    QTabBar* FTabs = nullptr;
    QStackedWidget* FPages = nullptr;
    QList<TOrvRibbonTab> FLayout;
    QList<TButton> FButtons;
};
