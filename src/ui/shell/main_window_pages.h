#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QWidget;
class TOrvObject;

// Rules run when a page control leaves one tab and enters another. A tab
// widget tells only that its tab has changed, so the tab shown before is
// kept: the old tab's leave rules run, then the new tab's enter rules, for
// a click and for a switch made in code alike.
class TOrvPageRules : public QObject
{
public:
    explicit TOrvPageRules(QTabWidget* Pages);

    QTabWidget* Pages() const { return FPages; }
    void AddLeaveRule(QWidget* Page, std::function<void()> Rule);
    void AddEnterRule(QWidget* Page, std::function<void()> Rule);

    // Makes Page the shown tab. A different tab: leave rules, then enter
    // rules; the tab already shown: its enter rules only.
    void ShowTab(QWidget* Page);
    // The first tab whose tab is visible; leave and enter rules run even
    // when it was already shown.
    void ShowFirstTab();

    // The page controls with rules, by their widget (for ShowPage).
    static TOrvPageRules* Of(const QTabWidget* Pages);

private:
    void Changed(int Index);
    void RunLeave(QWidget* Page);
    void RunEnter(QWidget* Page);

    QTabWidget* FPages;
    QWidget* FShown = nullptr;
    bool FSwitching = false;
    QMultiHash<QWidget*, std::function<void()>> FLeave;
    QMultiHash<QWidget*, std::function<void()>> FEnter;
};

// Brings a control into view: the parents of a control that cannot take the
// focus first, a tab sheet becomes its page control's shown tab (its rules
// run), any other control that can take the focus gets it.
void ShowPage(QWidget* Control);
// Every page control under Root shows its first visible tab.
void ShowFirstTabs(QWidget* Root);

// The "Debug" tab: Project recalculated and listed into the tree and into
// the value grid, the tree open at its first level.
void FillDebugPage(TOrvObject& Project, QTreeWidget* Tree, QTableWidget* Values);
