#pragma once

#include <QString>

#include <vector>

class TOrvObject0;

// The tree in which the main window shows the errors of the module projects.
// The models only add, rename and delete nodes through this interface; the
// main window gives a tree view behind it.
class IOrvPmeErrorTree
{
public:
    using TNode = int;
    static constexpr TNode NoNode = -1;

    virtual ~IOrvPmeErrorTree() = default;
    // A new node under `Parent` (top level for NoNode); `Project` is its data:
    // the project, or the part of it (an audit, a measure) the node is about.
    virtual TNode AddChild(TNode Parent, const QString& Caption, TOrvObject0* Project) = 0;
    // The first top-level node, NoNode when the tree is empty.
    virtual TNode FirstNode() const = 0;
    virtual QString Caption(TNode Node) const = 0;
    virtual void SetCaption(TNode Node, const QString& Caption) = 0;
    // Removes the node with its children.
    virtual void DeleteNode(TNode Node) = 0;
};

// An error tree held in memory.
class TOrvPmeMemoryErrorTree : public IOrvPmeErrorTree
{
public:
    struct TItem
    {
        TNode Parent = NoNode;
        QString Caption;
        TOrvObject0* Project = nullptr;
        bool Deleted = false;
    };

    TNode AddChild(TNode Parent, const QString& Caption, TOrvObject0* Project) override;
    TNode FirstNode() const override;
    QString Caption(TNode Node) const override;
    void SetCaption(TNode Node, const QString& Caption) override;
    void DeleteNode(TNode Node) override;

    // The nodes still in the tree, in the order they were added.
    std::vector<TItem> Nodes() const;
    const TItem& Item(TNode Node) const { return FItems.at(static_cast<std::size_t>(Node)); }

private:
    std::vector<TItem> FItems;
};
