/*
 * Runs callbacks as tab widgets change page, brings controls into view and fills the debug page.
 * Each rules object remembers the page last shown, because Qt's change signal names only the new
 * one, and from the two it runs the leave rules, then the enter rules. The object is recorded as a
 * property of its tab widget, which lets the free functions find it from the widget alone. Those
 * functions switch through the rules object where there is one and set the tab directly otherwise.
 */
#include "ui/shell/main_window_pages.h"

#include "framework/model/orv_object.h"
#include "framework/model/var_list.h"
#include "framework/model/widgets/tree_widget_sink.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>

namespace
{

const char* const RulesProperty = "orvPageRules";

void RunRules(const QMultiHash<QWidget*, std::function<void()>>& Rules, QWidget* Page)
{
    // A multi-hash hands its values back newest first: run them as added.
    QList<std::function<void()>> rules = Rules.values(Page);
    // Rules added as A, B, C come back as C, B, A and are turned round here. The list is a copy,
    // so a rule that adds another does not disturb this loop.
    std::reverse(rules.begin(), rules.end());
    for (const auto& rule : rules)
        rule();
}

}  // namespace

TOrvPageRules::TOrvPageRules(QTabWidget* Pages) : QObject(Pages), FPages(Pages)
{
    FShown = Pages->currentWidget();
    Pages->setProperty(RulesProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    connect(Pages, &QTabWidget::currentChanged, this, [this](int Index) { Changed(Index); });
}

TOrvPageRules* TOrvPageRules::Of(const QTabWidget* Pages)
{
    // A tab widget without the property gives a null pointer, which callers take to mean that it
    // has no rules.
    return static_cast<TOrvPageRules*>(Pages->property(RulesProperty).value<QObject*>());
}

void TOrvPageRules::AddLeaveRule(QWidget* Page, std::function<void()> Rule)
{
    FLeave.insert(Page, std::move(Rule));
}

void TOrvPageRules::AddEnterRule(QWidget* Page, std::function<void()> Rule)
{
    FEnter.insert(Page, std::move(Rule));
}

void TOrvPageRules::RunLeave(QWidget* Page)
{
    RunRules(FLeave, Page);
}

void TOrvPageRules::RunEnter(QWidget* Page)
{
    RunRules(FEnter, Page);
}

void TOrvPageRules::Changed(int Index)
{
    if (FSwitching)
        return;
    QWidget* next = FPages->widget(Index);
    QWidget* previous = FShown;
    // Updated before any rule runs, so a rule that switches tabs itself starts from the right
    // page. When the last tab goes, the index is -1, next is null and only the leave rules run.
    FShown = next;
    if (previous)
        RunLeave(previous);
    if (next)
        RunEnter(next);
}

void TOrvPageRules::ShowTab(QWidget* Page)
{
    const int index = FPages->indexOf(Page);
    if (index < 0)
        return;
    // Setting the current index again would emit no signal, so the enter rules are run by hand.
    if (FPages->currentIndex() == index) {
        FShown = Page;
        RunEnter(Page);
        return;
    }
    FPages->setCurrentIndex(index);  // the change signal runs the rules
}

void TOrvPageRules::ShowFirstTab()
{
    for (int i = 0; i < FPages->count(); ++i) {
        if (!FPages->isTabVisible(i))
            continue;
        QWidget* previous = FShown;
        if (previous)
            RunLeave(previous);
        // The leave rules have just run and the enter rules follow below; the flag silences the
        // change signal, which would otherwise run both a second time.
        FSwitching = true;
        FPages->setCurrentIndex(i);
        FSwitching = false;
        FShown = FPages->widget(i);
        RunEnter(FShown);
        return;
    }
}

void ShowPage(QWidget* Control)
{
    if (!Control)
        return;
    QWidget* parent = Control->parentWidget();
    // A tab sheet sits in the tab widget's stack, under the tab widget.
    QTabWidget* tabs = parent ? qobject_cast<QTabWidget*>(parent->parentWidget()) : nullptr;
    if (tabs && tabs->indexOf(Control) >= 0) {
        // Outer tab widgets are switched first, so nested tabs open from the outside in.
        ShowPage(tabs);
        if (TOrvPageRules* rules = TOrvPageRules::Of(tabs))
            rules->ShowTab(Control);
        else
            tabs->setCurrentWidget(Control);
        return;
    }
    if (Control->focusPolicy() == Qt::NoFocus || !Control->isEnabled()) {
        ShowPage(parent);
        return;
    }
    ShowPage(parent);
    Control->setFocus();
}

void ShowFirstTabs(QWidget* Root)
{
    QList<QTabWidget*> all = Root->findChildren<QTabWidget*>();
    // findChildren returns descendants only, so Root is added when it is itself a tab widget.
    if (auto* self = qobject_cast<QTabWidget*>(Root))
        all.prepend(self);
    for (QTabWidget* tabs : all) {
        if (TOrvPageRules* rules = TOrvPageRules::Of(tabs)) {
            rules->ShowFirstTab();
            continue;
        }
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i)) {
                tabs->setCurrentIndex(i);
                break;
            }
    }
}

void FillDebugPage(TOrvObject& Project, QTreeWidget* Tree, QTableWidget* Values)
{
    TOrvTreeWidgetSink sink(Tree);
    TOrvvarList list(&sink, false, false, true);
    Project.Execute();
    Project.Vlist(list);
    // clear() removes the header labels too, so they are set again afterwards.
    Values->clear();
    Values->setColumnCount(2);
    Values->setHorizontalHeaderLabels({QStringLiteral("Clé"), QStringLiteral("Valeur")});
    Values->setRowCount(list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        const QString line = list.Strings(i);
        // Only the first equals sign splits: "a=b=c" gives key "a" and value "b=c". A line without
        // one becomes a key with an empty value.
        const int equals = line.indexOf(QLatin1Char('='));
        Values->setItem(i, 0, new QTableWidgetItem(equals < 0 ? line : line.left(equals)));
        Values->setItem(i, 1, new QTableWidgetItem(equals < 0 ? QString() : line.mid(equals + 1)));
    }
    Values->horizontalHeader()->setStretchLastSection(true);
    Tree->collapseAll();
    Tree->expandToDepth(0);
}
