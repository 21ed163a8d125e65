/*
 * Fills a tree widget through plain node numbers: every added item is recorded in a list, and its
 * position there is the number a caller passes back as parent.
 */
#include "framework/model/widgets/tree_widget_sink.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

TOrvTreeWidgetSink::TOrvTreeWidgetSink(QTreeWidget* tree) : FTree(tree)
{
}

void TOrvTreeWidgetSink::Clear()
{
    FTree->clear();
    // The widget has just deleted these items.
    FItems.clear();
}

TOrvTreeSink::TNode TOrvTreeWidgetSink::AddChild(TNode parent, const QString& text, int data)
{
    QTreeWidgetItem* parentItem = Item(parent);
    // A parent outside the list, such as -1, makes a top-level item.
    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(FTree);
    item->setText(0, text);
    item->setData(0, Qt::UserRole, data);
    FItems.push_back(item);
    return static_cast<TNode>(FItems.size()) - 1;
}

QTreeWidgetItem* TOrvTreeWidgetSink::Item(TNode node) const
{
    if (node < 0 || node >= static_cast<TNode>(FItems.size()))
        return nullptr;
    return FItems[static_cast<std::size_t>(node)];
}
