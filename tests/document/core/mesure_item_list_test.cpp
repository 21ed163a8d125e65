/*
 * Walks one list of XML nodes through adding, inserting and removing, with calls on an empty list
 * and outside its range.
 */
#include "document/core/mesure_item_list.h"

#include <gtest/gtest.h>

namespace
{

TEST(MesureItemListTest, KeepsMeasuresInOrderWithoutOwningThem)
{
    TXMLDocument document;
    document.LoadFromBytes("<Mesures><M/><M/><M/></Mesures>");
    const std::vector<TXMLNode*> m = document.DocumentElement()->ChildElements();
    TMesureItemList list;
    EXPECT_THROW(list.First(), EOrvException);
    EXPECT_EQ(list.Add(m[0]), 0);
    EXPECT_EQ(list.Add(m[2]), 1);
    list.Insert(1, m[1]);
    EXPECT_EQ(list.Items(1), m[1]);
    EXPECT_EQ(list.First(), m[0]);
    EXPECT_EQ(list.Last(), m[2]);
    // Extract hands back the node, or null once it is gone, while Remove returns the index the
    // node had.
    EXPECT_EQ(list.Extract(m[1]), m[1]);
    EXPECT_EQ(list.Extract(m[1]), nullptr);
    EXPECT_EQ(list.Remove(m[2]), 1);
    EXPECT_EQ(list.IndexOf(m[2]), -1);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_THROW(list.Insert(3, m[1]), EOrvException);
    EXPECT_THROW(list.Items(-1), EOrvException);
}

}  // namespace
