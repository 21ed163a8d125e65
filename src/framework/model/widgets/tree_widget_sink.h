#pragma once

#include "framework/model/tree_sink.h"

#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// Shows a variable list's nodes in a tree widget. Each item keeps, under
// Qt::UserRole, the index of the first list line written after its node, so
// that selecting a node can bring that line into view.
class TOrvTreeWidgetSink : public TOrvTreeSink
{
public:
    explicit TOrvTreeWidgetSink(QTreeWidget* tree);

    void Clear() override;
    TNode AddChild(TNode parent, const QString& text, int data) override;

    QTreeWidgetItem* Item(TNode node) const;

private:
    QTreeWidget* FTree;
    std::vector<QTreeWidgetItem*> FItems;
};
