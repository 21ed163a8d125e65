/*
 * Checks that expanding a tree to a level first collapses it entirely and then opens the right
 * nodes. A fake tree stands behind the node interface and logs each call by node name, so both the
 * choice of nodes and their order are compared.
 */
#include "framework/model/tree_expand.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace
{

// A scripted tree: nodes in tree order, every call logged.
class FakeTree : public ITreeViewNodes
{
public:
    struct Node
    {
        QString name;
        int level;
        bool hasChildren;
        bool expanded = true;  // starts fully open to show the collapse
    };

    explicit FakeTree(std::vector<Node> nodes) : FNodes(std::move(nodes)) {}

    int NodeCount() const override { return static_cast<int>(FNodes.size()); }
    int NodeLevel(int index) const override { return FNodes.at(index).level; }
    bool NodeHasChildren(int index) const override { return FNodes.at(index).hasChildren; }
    // Logs every call, even for a node already open, so a needless call would show as well.
    void ExpandNode(int index) override
    {
        FNodes.at(index).expanded = true;
        Log << FNodes.at(index).name;
    }
    void FullCollapse() override
    {
        for (Node& node : FNodes)
            node.expanded = false;
        Log << QStringLiteral("collapse");
    }

    QStringList Log;

private:
    std::vector<Node> FNodes;
};

// Holds a leaf beside nodes with children at levels 0 and 1, so that choosing by level alone would
// give a wrong log.
FakeTree SampleTree()
{
    return FakeTree({{"A", 0, true},
                     {"A1", 1, true},
                     {"A1a", 2, false},
                     {"A2", 1, false},
                     {"B", 0, true},
                     {"B1", 1, true},
                     {"B1a", 2, false},
                     {"C", 0, false}});
}

TEST(ExpandTreeToLevel, CollapsesThenOpensNodesAboveTheLevelInTreeOrder)
{
    // Level 2 opens the parents at levels 0 and 1. Level 9 gives the same log, since no deeper
    // node has children.
    const std::pair<int, QStringList> cases[] = {
        {0, {"collapse"}},
        {1, {"collapse", "A", "B"}},
        {2, {"collapse", "A", "A1", "B", "B1"}},
        {9, {"collapse", "A", "A1", "B", "B1"}},
    };
    for (const auto& [level, log] : cases)
    {
        // A fresh tree for each case, because the log keeps growing.
        FakeTree tree = SampleTree();
        ExpandTreeToLevel(tree, level);
        EXPECT_EQ(tree.Log, log) << "level " << level;
    }
}

}  // namespace
