#pragma once

// The little of a tree view that ExpandTreeToLevel needs: its nodes in tree
// order (each parent before its children), with the level of each (0 for
// the roots). A widget tree and a test fake both implement it.
class ITreeViewNodes
{
public:
    virtual ~ITreeViewNodes() = default;

    virtual int NodeCount() const = 0;
    virtual int NodeLevel(int index) const = 0;
    virtual bool NodeHasChildren(int index) const = 0;
    virtual void ExpandNode(int index) = 0;  // opens this node only
    virtual void FullCollapse() = 0;
};

// Collapses the whole tree, then opens every node with children above level
// `Level`, so that the nodes of level `Level` show and none deeper.
void ExpandTreeToLevel(ITreeViewNodes& TreeView, int Level);
