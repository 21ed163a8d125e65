/*
 * Checks the value lists of a resources document: named lists, each with a default ID and a series
 * of entries. One test reads a document with gaps in it to fix the defaults, and the other writes
 * and looks at the stored form. Lists keep their name and default in attributes, while entries use
 * child elements.
 */
#include "document/programme/value_lists.h"

#include <gtest/gtest.h>

namespace
{

TEST(ValueListsTest, ListsAndEntriesReadInOrderWithTheirDefaults)
{
    TXMLDocument document;
    document.LoadFromBytes(
        "<Ressources><Lists>"
        "<ItemList Name=\"B\" DefaultID=\"2\"><ListData><ID>2</ID><Description>Deux</Description>"
        "<DescriptionEn>Two</DescriptionEn><ReplacedByID>0</ReplacedByID>"
        "<ExtendedDescription>Long</ExtendedDescription></ListData>"
        "<ListData><ReplacedByID>abc</ReplacedByID></ListData><ListData/></ItemList>"
        "<ItemList Name=\"A\"/></Lists></Ressources>");
    auto* resources = document.DocumentElementAs<TXMLRessources>(u"Ressources");
    TXMLLists* lists = resources->Get_Lists()->Get_ItemLists();
    // "B" is stored before "A" and stays first: the lists are not sorted by name.
    ASSERT_EQ(lists->Count(), 2);
    TXMLItemList* first = lists->Get_Item(0);
    EXPECT_EQ(first->Get_Name(), QStringLiteral("B"));
    EXPECT_EQ(first->Get_DefaultID(), 2);
    EXPECT_EQ(lists->Get_Item(1)->Get_Name(), QStringLiteral("A"));
    // A missing default reads as 0.
    EXPECT_EQ(lists->Get_Item(1)->Get_DefaultID(), 0);

    TXMLListDataList* entries = first->Get_ListData();
    ASSERT_EQ(entries->Count(), 3);
    TXMLListData* two = entries->Get_Item(0);
    EXPECT_EQ(two->Get_ID(), 2);
    EXPECT_EQ(two->Get_Description(), QStringLiteral("Deux"));
    EXPECT_EQ(two->Get_DescriptionEn(), QStringLiteral("Two"));
    EXPECT_EQ(two->Get_ExtendedDescription(), QStringLiteral("Long"));
    // A stored 0 remains 0, whereas the unreadable "abc" and the absent element below both read as
    // -1, so the two cases can be told apart.
    EXPECT_EQ(two->Get_ReplacedByID(), 0);
    EXPECT_EQ(entries->Get_Item(1)->Get_ReplacedByID(), -1);
    EXPECT_EQ(entries->Get_Item(2)->Get_ReplacedByID(), -1);
    EXPECT_EQ(entries->Get_Item(2)->Get_ID(), 0);
}

TEST(ValueListsTest, SettersWriteAttributesAndDecimalText)
{
    TXMLDocument document;
    // A template written with child elements reads too; the attribute wins.
    document.LoadFromBytes("<Lists><ItemList><Name>Old</Name><DefaultID>4</DefaultID></ItemList></Lists>");
    auto* container = document.DocumentElementAs<TXMLListsContainer>(u"Lists");
    TXMLItemList* list = container->Get_ItemLists()->Get_Item(0);
    EXPECT_EQ(list->Get_Name(), QStringLiteral("Old"));
    EXPECT_EQ(list->Get_DefaultID(), 4);
    list->Set_Name(QStringLiteral("New"));
    list->Set_DefaultID(-3);
    // The old name came from a child element, yet the setter writes an attribute; the default
    // changes from 4 to -3 in the same way.
    EXPECT_EQ(list->Attribute(u"Name"), QStringLiteral("New"));
    EXPECT_EQ(list->Get_DefaultID(), -3);

    // Inserting at 0 puts the new list ahead of the loaded one.
    TXMLItemList* inserted = container->Get_ItemLists()->Insert(0);
    EXPECT_EQ(container->Get_ItemLists()->Get_Item(0), inserted);
    TXMLListData* entry = inserted->Get_ListData()->Add();
    entry->Set_ReplacedByID(7);
    entry->Set_ID(12);
    EXPECT_EQ(entry->ChildText(u"ReplacedByID"), QStringLiteral("7"));
    EXPECT_EQ(entry->Get_ID(), 12);
}

}  // namespace
