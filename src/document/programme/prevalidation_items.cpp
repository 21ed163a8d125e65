/*
 * Keeps a tree of validation items in which an item may hold a nested list of further items. The
 * finders search one level only, and those that may create add an item when nothing matches.
 * Validity and acceptance are worked out on each call by walking down the tree, so nothing has to
 * be refreshed after a change below. The resets write the stored flags through the same tree. An
 * item's UID, empty or not, decides which of the two partial resets covers it.
 */
#include "document/programme/prevalidation_items.h"

#include "document/building/vocation.h"

namespace
{

// Applies Visit to every item of the list and of every nested list.
void ForEachItem(TXMLPrevalidationItems* Items, const std::function<void(TXMLPrevalidationItem&)>& Visit)
{
    // An item without a nested list passes null here, which ends the recursion.
    if (!Items)
        return;
    for (TXMLPrevalidationItem* item : Items->Items()) {
        Visit(*item);
        ForEachItem(item->NestedItems(), Visit);
    }
}

// The top-level items that Match chooses read valid, with everything below them.
void ResetTopLevel(TXMLPrevalidationItems& Items,
                   const std::function<bool(const TXMLPrevalidationItem&)>& Match)
{
    for (TXMLPrevalidationItem* item : Items.Items()) {
        // Only the top-level item is tested; what lies below follows it, whatever its own UID.
        if (!Match(*item))
            continue;
        item->Set_Valid(true);
        // Setting the parent alone would not do: Get_Valid also needs every nested item to be
        // valid.
        ForEachItem(item->NestedItems(), [](TXMLPrevalidationItem& nested) { nested.Set_Valid(true); });
    }
}

}  // namespace

// ---- list ----

TXMLPrevalidationItem* TXMLPrevalidationItemList::AddItem(const QString& Name, int MessageType, int ID)
{
    // No search for an existing item, so two calls with one ID leave two items.
    TXMLPrevalidationItem* item = Add();
    item->Set_Name(Name);
    item->Set_MessageType(MessageType);
    item->Set_ID(ID);
    return item;
}

int TXMLPrevalidationItemList::CountInvalid() const
{
    int count = 0;
    const auto* owner = dynamic_cast<const TXMLPrevalidationItems*>(FItems.Owner());
    if (!owner)
        return 0;
    for (const TXMLPrevalidationItem* item : owner->Items()) {
        // An item with nested items stands for them and is not counted itself: with three nested
        // leaves, two of them invalid, it adds 2, whatever its own stored flag.
        if (item->HasNestedItems())
            count += item->NestedItems()->Get_ItemList()->CountInvalid();
        else if (!item->Get_Valid())
            ++count;
    }
    return count;
}

// ---- items ----

TXMLNodeFactory TXMLPrevalidationItems::FactoryFor(QStringView tag) const
{
    return tag == u"PrevalidationItem" ? &TXMLNodeFactoryOf<TXMLPrevalidationItem>
                                       : IXMLPrevalidationItems::FactoryFor(tag);
}

TXMLPrevalidationItem*
TXMLPrevalidationItems::FindFirst(const std::function<bool(TXMLPrevalidationItem&)>& Match) const
{
    for (TXMLPrevalidationItem* item : Items())
        if (Match(*item))
            return item;
    return nullptr;
}

std::vector<TXMLPrevalidationItem*> TXMLPrevalidationItems::Items() const
{
    return ChildElementsAs<TXMLPrevalidationItem>(u"PrevalidationItem");
}

TXMLPrevalidationItem& TXMLPrevalidationItems::ItemByID(int ID)
{
    // The first item of that ID wins, whether or not it has a UID; TemplateItemByID skips those
    // with one.
    if (TXMLPrevalidationItem* item = FindFirst([ID](TXMLPrevalidationItem& i) { return i.Get_ID() == ID; }))
        return *item;
    TXMLPrevalidationItem* item = FItemList.Add();
    item->Set_ID(ID);
    return *item;
}

TXMLPrevalidationItem& TXMLPrevalidationItems::ItemByUID(const QString& UID)
{
    if (TXMLPrevalidationItem* item =
            FindFirst([&UID](TXMLPrevalidationItem& i) { return i.Get_UID() == UID; }))
        return *item;
    TXMLPrevalidationItem* item = FItemList.Add();
    item->Set_UID(UID);
    return *item;
}

TXMLPrevalidationItem* TXMLPrevalidationItems::ItemByName(const QString& Name, bool Create)
{
    if (TXMLPrevalidationItem* item =
            FindFirst([&Name](TXMLPrevalidationItem& i) { return i.Get_Name() == Name; }))
        return item;
    if (!Create)
        return nullptr;
    TXMLPrevalidationItem* item = FItemList.Add();
    item->Set_Name(Name);
    return item;
}

TXMLVocationContainer* TXMLPrevalidationItems::Get_Root() const
{
    // The search starts above this list and stops at the nearest container; a list outside one
    // gives null.
    for (TXMLNode* node = ParentNode(); node; node = node->ParentNode())
        if (auto* root = dynamic_cast<TXMLVocationContainer*>(node))
            return root;
    return nullptr;
}

void TXMLPrevalidationItems::ResetValid()
{
    ForEachItem(this, [](TXMLPrevalidationItem& item) { item.Set_Valid(true); });
}

TXMLPrevalidationItem& TXMLPrevalidationItems::TemplateItemByID(int ID)
{
    // With an item of UID "a" and ID 5 ahead of one with ID 5 and no UID, this returns the second,
    // where ItemByID(5) returns the first.
    if (TXMLPrevalidationItem* item =
            FindFirst([ID](TXMLPrevalidationItem& i) { return i.Get_UID().isEmpty() && i.Get_ID() == ID; }))
        return *item;
    TXMLPrevalidationItem* item = FItemList.Add();
    item->Set_ID(ID);
    return *item;
}

void TXMLPrevalidationItems::ResetTemplateItems()
{
    ResetTopLevel(*this, [](const TXMLPrevalidationItem& item) { return item.Get_UID().isEmpty(); });
}

void TXMLPrevalidationItems::ResetModuleItems()
{
    ResetTopLevel(*this, [](const TXMLPrevalidationItem& item) { return !item.Get_UID().isEmpty(); });
}

// ---- item ----

TXMLPrevalidationItems* TXMLPrevalidationItem::NestedItems() const
{
    return dynamic_cast<TXMLPrevalidationItems*>(FindChildNode(u"PrevalidationItems"));
}

bool TXMLPrevalidationItem::HasNestedItems() const
{
    const TXMLPrevalidationItems* nested = NestedItems();
    // An empty nested list counts as none, so its item is treated as a leaf.
    return nested && nested->FindChildNode(u"PrevalidationItem");
}

bool TXMLPrevalidationItem::Get_Valid() const
{
    // A stored false is final: valid nested items do not lift it. A stored true still fails on one
    // invalid item at any depth.
    if (!StoredValid())
        return false;
    const TXMLPrevalidationItems* nested = NestedItems();
    if (!nested)
        return true;
    for (const TXMLPrevalidationItem* item : nested->Items())
        if (!item->Get_Valid())
            return false;
    return true;
}

bool TXMLPrevalidationItem::IsApproved() const
{
    const auto* approved = dynamic_cast<const TXMLElementVokelle*>(FindChildNode(u"Approved"));
    return approved && approved->ValueAsBoolean(false);
}

bool TXMLPrevalidationItem::IsAccepted() const
{
    // A leaf can be accepted by approval alone. With nested items, the item's own flag and
    // approval are ignored: one valid and one approved leaf make the parent accepted, while
    // approving the parent does not cover a refused leaf.
    if (!HasNestedItems())
        return Get_Valid() || IsApproved();
    for (const TXMLPrevalidationItem* item : NestedItems()->Items())
        if (!item->IsAccepted())
            return false;
    return true;
}

TXMLPrevalidationItem* TXMLPrevalidationItem::Get_ParentItem() const
{
    TXMLNode* list = ParentNode();
    // Two steps up, since an item's parent is its list and the list's parent the owning item. At
    // the top level the cast fails and gives null.
    return list ? dynamic_cast<TXMLPrevalidationItem*>(list->ParentNode()) : nullptr;
}
