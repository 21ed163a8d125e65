/*
 * Resets a tree, then opens its shallow parents; Level 2 opens levels 0 and 1.
 */
#include "framework/model/tree_expand.h"

void ExpandTreeToLevel(ITreeViewNodes& TreeView, int Level)
{
    TreeView.FullCollapse();
    for (int i = 0; i < TreeView.NodeCount(); ++i)
        if (TreeView.NodeLevel(i) < Level && TreeView.NodeHasChildren(i))
            TreeView.ExpandNode(i);
}
