#pragma once

#include <QString>

// Where a variable list mirrors its listing as a tree of nodes, so that the
// whole object tree can be inspected on screen. Core code only sees this
// interface; a tree widget implements it in the widgets library.
class TOrvTreeSink
{
public:
    // Handle of a node; NoNode stands for "no parent" (a top-level node).
    using TNode = int;
    static constexpr TNode NoNode = -1;

    virtual ~TOrvTreeSink() = default;

    // Removes every node.
    virtual void Clear() = 0;
    // Adds a node under `parent` (top level for NoNode); `data` is the index
    // of the first list line written after the node. Returns its handle.
    virtual TNode AddChild(TNode parent, const QString& text, int data) = 0;
};
