/*
 * Holds the error tree as a flat vector in which a node's number is its index. Entries are only
 * flagged as deleted and never erased, so numbers handed out earlier keep pointing at the same
 * node.
 */
#include "models/modules/base/error_tree.h"

IOrvPmeErrorTree::TNode TOrvPmeMemoryErrorTree::AddChild(TNode Parent, const QString& Caption,
                                                         TOrvObject0* Project)
{
    FItems.push_back(TItem{Parent, Caption, Project, false});
    return static_cast<TNode>(FItems.size()) - 1;
}

IOrvPmeErrorTree::TNode TOrvPmeMemoryErrorTree::FirstNode() const
{
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (!FItems[i].Deleted && FItems[i].Parent == NoNode)
            return static_cast<TNode>(i);
    }
    return NoNode;
}

QString TOrvPmeMemoryErrorTree::Caption(TNode Node) const
{
    return Item(Node).Caption;
}

void TOrvPmeMemoryErrorTree::SetCaption(TNode Node, const QString& Caption)
{
    FItems.at(static_cast<std::size_t>(Node)).Caption = Caption;
}

void TOrvPmeMemoryErrorTree::DeleteNode(TNode Node)
{
    // Flagged first, then each live child goes through the same call: with node 1 under 0 and 2
    // under 1, deleting 0 flags all three. A number outside the vector, NoNode included, throws
    // std::out_of_range.
    FItems.at(static_cast<std::size_t>(Node)).Deleted = true;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (FItems[i].Parent == Node && !FItems[i].Deleted)
            DeleteNode(static_cast<TNode>(i));
    }
}

std::vector<TOrvPmeMemoryErrorTree::TItem> TOrvPmeMemoryErrorTree::Nodes() const
{
    std::vector<TItem> nodes;
    for (const TItem& item : FItems) {
        if (!item.Deleted)
            nodes.push_back(item);
    }
    return nodes;
}
