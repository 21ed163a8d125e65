/*
 * Feeds a listing through a list object into a tree sink and checks the tree that results:
 * nesting, captions, the line number kept under Qt::UserRole, and the emptying on a new Init.
 */
#include "framework/model/widgets/tree_widget_sink.h"

#include "framework/model/var_list.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

TEST(TOrvTreeWidgetSink, ListingNodesBecomeTreeItems)
{
    QTreeWidget tree;
    TOrvTreeWidgetSink sink(&tree);
    TOrvvarList sl(&sink);
    sl.Init("Projet");
    sl.AddNodeAndTitle("Zones", 1);
    sl.AddNodeAndTitle("Zone1");
    sl.addFmt("A", "1");

    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_EQ(root->text(0), "Projet");
    ASSERT_EQ(root->childCount(), 1);
    QTreeWidgetItem* zones = root->child(0);
    EXPECT_EQ(zones->text(0), "Zones (1)");
    ASSERT_EQ(zones->childCount(), 1);
    EXPECT_EQ(zones->child(0)->text(0), "Zone1");
    // The item points at the first line written after its node: the title.
    EXPECT_EQ(zones->child(0)->data(0, Qt::UserRole).toInt(), 1);

    // A second Init drops the old tree, and Item(0) must then give null rather than an item of
    // that tree.
    sl.Init("");
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(sink.Item(0), nullptr);
}
