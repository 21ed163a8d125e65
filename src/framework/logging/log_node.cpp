/*
 * Keeps the links of the log tree: a parent owns its children, and each child points back to it.
 */
#include "framework/logging/log_node.h"

int TKestoLogNode::Level() const
{
    // Starting at -1 makes the hidden root -1, its rows 0 and their children 1.
    int level = -1;
    for (const TKestoLogNode* node = FParent; node; node = node->FParent)
        ++level;
    return level;
}

TKestoLogNode* TKestoLogNode::LastChild() const
{
    return FChildren.empty() ? nullptr : FChildren.back().get();
}

TKestoLogNode& TKestoLogNode::AddChild()
{
    // Each node has its own allocation, so references to nodes survive growth of the vector.
    FChildren.push_back(std::make_unique<TKestoLogNode>());
    FChildren.back()->FParent = this;
    return *FChildren.back();
}

void TKestoLogNode::ClearChildren() { FChildren.clear(); }

void TKestoLogNode::SetExpandedAll(bool expanded)
{
    FExpanded = expanded;
    for (const auto& child : FChildren)
        child->SetExpandedAll(expanded);
}
