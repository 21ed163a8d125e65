/*
 * Checks the stored results of prevalidation and the templates that describe the checks: finding
 * or adding items, deriving validity and acceptance through nested items, resetting them, and
 * receiving messages from modules. Items and Item build the XML, Project places it under a root,
 * and the tests work through the typed nodes. Template results and module results share one list
 * and may have the same ID; a UID marks the module's, and several tests depend on that separation.
 */
#include "document/programme/prevalidation_items.h"

#include "models/modules/base/memory_services.h"
#include "models/modules/base/msg_validation_list.h"
#include "prevalidation_test_fixture.h"

#include <gtest/gtest.h>

namespace
{

class PrevalidationItemsTest : public PrevalidationTest
{
protected:
    // The project's items; each given item XML is one top-level item.
    TXMLPrevalidationItems* Items(const QString& Body)
    {
        // The items go in as the third argument of Project and the first two stay empty, as these
        // tests need no study or building data.
        return Project(QString(), QString(),
                       QStringLiteral("<PrevalidationItems>%1</PrevalidationItems>").arg(Body));
    }
};

// An item with children of `Body` and nested items `Nested` (none when empty).
QString Item(const QString& Body, const QString& Nested = QString())
{
    return QStringLiteral("<PrevalidationItem>%1%2</PrevalidationItem>")
        .arg(Body, Nested.isEmpty()
                       ? QString()
                       : QStringLiteral("<PrevalidationItems>%1</PrevalidationItems>").arg(Nested));
}

// Searches by ID and UID append an item when nothing matches; the search by name does so when its
// second argument is true. An appended item already carries the value searched for.
TEST_F(PrevalidationItemsTest, LookupsFindTheFirstMatchOrAppend)
{
    // Both items have ID 7, so the first must win, while their names differ in case alone to show
    // that names are compared exactly.
    TXMLPrevalidationItems* items =
        Items(Item("<ID>7</ID><UID>a</UID><Name>Un</Name>") + Item("<ID>7</ID><UID>b</UID><Name>un</Name>"));
    TXMLPrevalidationItemList* list = items->Get_ItemList();
    EXPECT_EQ(&items->ItemByID(7), list->Get_Item(0));
    EXPECT_EQ(&items->ItemByUID(QStringLiteral("b")), list->Get_Item(1));
    EXPECT_EQ(items->ItemByName(QStringLiteral("un"), false), list->Get_Item(1));
    // With false a failed search returns null and leaves the list at 2.
    EXPECT_EQ(items->ItemByName(QStringLiteral("UN"), false), nullptr);
    EXPECT_EQ(list->Count(), 2);

    TXMLPrevalidationItem& byID = items->ItemByID(8);
    // "B" does not match the stored UID "b", so this adds an item. With the searches before and
    // after it the list goes from 2 to 5.
    TXMLPrevalidationItem& byUID = items->ItemByUID(QStringLiteral("B"));
    TXMLPrevalidationItem* byName = items->ItemByName(QStringLiteral("Deux"), true);
    ASSERT_EQ(list->Count(), 5);
    EXPECT_EQ(byID.Get_ID(), 8);
    EXPECT_EQ(byUID.Get_UID(), QStringLiteral("B"));
    EXPECT_EQ(byName->Get_Name(), QStringLiteral("Deux"));
    EXPECT_EQ(list->Get_Item(4), byName);
}

TEST_F(PrevalidationItemsTest, AddItemWritesNameTypeAndIDInThatOrder)
{
    TXMLPrevalidationItems* items = Items(QString());
    // The order of the children is part of the saved text, which is why the whole XML is compared
    // and not the separate fields.
    TXMLPrevalidationItem* item = items->Get_ItemList()->AddItem(QStringLiteral("Nom"), 3, 12);
    EXPECT_EQ(item->XmlText(),
              QStringLiteral("<PrevalidationItem><Name>Nom</Name><MessageType>3</MessageType>"
                             "<ID>12</ID></PrevalidationItem>"));
}

// An item is valid when its own flag and its nested items are valid. It is accepted when its
// nested items are accepted or, without nested items, when it is valid or approved.
TEST_F(PrevalidationItemsTest, ValidityAndAcceptanceFollowNestedItems)
{
    const QString approved = QStringLiteral("<Approved><Value>1</Value></Approved>");
    TXMLPrevalidationItems* items = Items(
        // 0: valid itself, one nested item invalid and not approved.
        Item("<Valid>1</Valid>", Item("<Valid>1</Valid>") + Item("<Valid>0</Valid>")) +
        // 1: the same with the invalid nested item approved.
        Item("<Valid>1</Valid>", Item("<Valid>1</Valid>") + Item("<Valid>0</Valid>" + approved)) +
        // 2: stored invalid, nested items valid; approved but its nested items decide.
        Item("<Valid>0</Valid>" + approved, Item("<Valid>1</Valid>")) +
        // 3: no nested item, invalid and approved.
        Item("<Valid>0</Valid>" + approved) +
        // 4: nothing stored at all.
        Item(QString()) +
        // 5: a stored flag of 0.5 is a number above 0.
        Item("<Valid>0.5</Valid>"));
    TXMLPrevalidationItemList* list = items->Get_ItemList();
    // The rows follow the numbered items above. Row 2 shows the difference best: its stored 0
    // makes it invalid, but its sole nested item is valid, so it is accepted.
    const struct
    {
        bool Valid;
        bool Accepted;
    } expected[] = {{false, false}, {false, true},  {false, true},
                    {false, true},  {false, false}, {true, true}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list->Get_Item(i)->Get_Valid(), expected[i].Valid);
        EXPECT_EQ(list->Get_Item(i)->IsAccepted(), expected[i].Accepted);
    }
    // Items 0 and 1 count their one invalid nested item each, item 2 none
    // (its nested item is valid), items 3 and 4 count themselves.
    EXPECT_EQ(list->CountInvalid(), 4);
    // Reading added nothing.
    EXPECT_EQ(list->Get_Item(4)->XmlText(), QStringLiteral("<PrevalidationItem/>"));
}

TEST_F(PrevalidationItemsTest, ParentsAndRoot)
{
    TXMLPrevalidationItems* items = Items(Item("<ID>1</ID>", Item("<ID>2</ID>")));
    TXMLPrevalidationItem* top = items->Get_ItemList()->Get_Item(0);
    TXMLPrevalidationItems* nested = top->NestedItems();
    ASSERT_NE(nested, nullptr);
    // A top-level item has no parent item even though it sits inside an items node.
    EXPECT_EQ(top->Get_ParentItem(), nullptr);
    EXPECT_EQ(nested->Get_ItemList()->Get_Item(0)->Get_ParentItem(), top);
    EXPECT_EQ(items->Get_Root(), root);
    // The root is found from a nested list as well, through the item that contains it.
    EXPECT_EQ(nested->Get_Root(), root);

    // Here the items node is itself the document element, so there is no root above it and the
    // answer is null.
    TXMLDocument loose;
    loose.LoadFromBytes("<PrevalidationItems/>");
    EXPECT_EQ(loose.DocumentElementAs<TXMLPrevalidationItems>(u"PrevalidationItems")->Get_Root(), nullptr);
}

// The reset goes by the top-level item: one without a UID belongs to the template checks, one with
// a UID to a module. Nested items follow their top-level item, even though the nested item of the
// module's has no UID itself.
TEST_F(PrevalidationItemsTest, ResetsReachOnlyTheirOwnItems)
{
    const QString body = Item("<Valid>0</Valid>", Item("<Valid>0</Valid>")) +
                         Item("<UID>z_1200</UID><Valid>0</Valid>", Item("<Valid>0</Valid>"));
    // The stored flag is read because Get_Valid would also turn false for an invalid nested item
    // and hide which of the two was reset.
    auto stored = [](TXMLPrevalidationItems* items, int i) {
        TXMLPrevalidationItem* item = items->Get_ItemList()->Get_Item(i);
        return std::pair(item->StoredValid(),
                         item->NestedItems()->Get_ItemList()->Get_Item(0)->StoredValid());
    };

    TXMLPrevalidationItems* items = Items(body);
    items->ResetTemplateItems();
    EXPECT_EQ(stored(items, 0), std::pair(true, true));
    EXPECT_EQ(stored(items, 1), std::pair(false, false));

    // The items are loaded afresh before each kind of reset, otherwise the flags set by the
    // previous one would remain.
    items = Items(body);
    items->ResetModuleItems();
    EXPECT_EQ(stored(items, 0), std::pair(false, false));
    EXPECT_EQ(stored(items, 1), std::pair(true, true));

    items = Items(body);
    items->ResetValid();
    EXPECT_EQ(stored(items, 0), std::pair(true, true));
    EXPECT_EQ(stored(items, 1), std::pair(true, true));
}

TEST_F(PrevalidationItemsTest, ModuleMessagesLandInTheDocumentList)
{
    // This item has the number the module will use but no UID, so the module's message must not
    // overwrite it.
    TXMLPrevalidationItems* items = Items(Item("<ID>1200</ID><Name>Template check</Name><Valid>1</Valid>"));
    TOrvPmeMemoryHintsCatalogue hints;
    hints.Add(TOrvPmeHint{
        1200, QStringLiteral("Titre"), QStringLiteral("Texte"), {}, {}, QStringLiteral("Solution")});
    // The message list is not handed these services, so they have to be in place before the first
    // message is added. They hold pointers to the hints and items, which must outlive them.
    TOrvPmeMemoryApplicationServices services;
    services.SetHints(&hints);
    services.SetPrevalidationItems(items);

    TOrvPmeMsgValidationList messages;
    // Object and number make the UID, here "C1_1200". The second identical message finds that item
    // again, so the list ends with 2 items and not 3.
    messages.AddError(1200, {QStringLiteral("ObjectID=C1")});
    messages.AddError(1200, {QStringLiteral("ObjectID=C1")});

    TXMLPrevalidationItemList* list = items->Get_ItemList();
    ASSERT_EQ(list->Count(), 2);
    TXMLPrevalidationItem* item = list->Get_Item(1);
    EXPECT_EQ(item->Get_UID(), QStringLiteral("C1_1200"));
    EXPECT_EQ(item->Get_ID(), 1200);
    EXPECT_EQ(item->Get_Name(), QStringLiteral("Titre"));
    EXPECT_EQ(item->Get_Description(), QStringLiteral("Texte"));
    EXPECT_EQ(item->Get_Solution(), QStringLiteral("Solution"));
    EXPECT_EQ(item->Get_MessageType(), 2);
    EXPECT_FALSE(item->Get_Valid());
    // The template check's item of the same number is not the module's.
    EXPECT_TRUE(list->Get_Item(0)->Get_Valid());
    // This search passes over items with a UID, so it stays correct even when a module uses the
    // same number.
    EXPECT_EQ(&items->TemplateItemByID(1200), list->Get_Item(0));
}

TEST_F(PrevalidationItemsTest, TemplatesAreFoundDepthFirst)
{
    // The tree is 1 with children 2 and 5, then 2, then 3. Number 2 occurs twice to show that the
    // children of 1 are searched before its next sibling.
    TXMLPrevalidationTemplates* templates =
        Templates(TemplateXml(1, 0, 0,
                              QStringLiteral("<PrevalidationTemplates>") + TemplateXml(2) + TemplateXml(5) +
                                  QStringLiteral("</PrevalidationTemplates>")) +
                  TemplateXml(2) + TemplateXml(3));
    TXMLPrevalidationTemplate* first = templates->Get_TemplateList()->Get_Item(0);
    TXMLPrevalidationTemplate* nested = templates->FindTemplate(2);
    ASSERT_NE(nested, nullptr);
    // The parent tells the two apart, as the top-level 2 would have none.
    EXPECT_EQ(nested->Get_ParentTemplate(), first);
    EXPECT_EQ(templates->FindTemplate(3)->Get_ParentTemplate(), nullptr);
    EXPECT_EQ(templates->FindTemplate(5)->Get_ParentTemplate(), first);
    EXPECT_EQ(templates->FindTemplate(4), nullptr);
    EXPECT_EQ(first->Get_Name(), QStringLiteral("Check 1"));
    EXPECT_EQ(first->Get_MessageType(), 2);
}

TEST_F(PrevalidationItemsTest, TemplateFieldsReadWithTheirDefaults)
{
    // A decimal comma and a decimal point are both read as numbers, and a flag is true for a
    // number above 0 such as 0.5.
    TXMLPrevalidationTemplates* templates = Templates(QStringLiteral(
        "<PrevalidationTemplate><Difference>0,25</Difference><Value>1.5</Value><NoSim>0.5</NoSim>"
        "<Vocations>1-3</Vocations></PrevalidationTemplate><PrevalidationTemplate/>"));
    TXMLPrevalidationTemplate* given = templates->Get_TemplateList()->Get_Item(0);
    EXPECT_DOUBLE_EQ(given->Get_Difference(), 0.25);
    EXPECT_DOUBLE_EQ(given->Get_Value(), 1.5);
    EXPECT_TRUE(given->Get_NoSim());
    EXPECT_EQ(given->Get_Vocations(), QStringLiteral("1-3"));
    // Missing fields read as 0 or false, and reading them must not add children, as the unchanged
    // XML at the end confirms.
    TXMLPrevalidationTemplate* empty = templates->Get_TemplateList()->Get_Item(1);
    EXPECT_EQ(empty->Get_ID(), 0);
    EXPECT_EQ(empty->Get_Difference(), 0);
    EXPECT_FALSE(empty->Get_NoSim());
    EXPECT_FALSE(empty->HasNestedTemplates());
    EXPECT_EQ(empty->XmlText(), QStringLiteral("<PrevalidationTemplate/>"));
}

}  // namespace
