#pragma once

#include "document/building/building_sections.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node_collection.h"
#include "document/programme/measure_fields.h"
#include "models/modules/base/pme_services.h"

#include <QString>

#include <functional>
#include <vector>

// The results of the review checks, kept in the project document: one item
// per check, with the user's approval and comment beside the result. The
// module models write their own items into the same list through the
// services interface; their items carry a "UID" holding "_".

class TXMLPrevalidationItem;
class TXMLPrevalidationItems;
class TXMLVocationContainer;

// The "PrevalidationItem" children of one "PrevalidationItems" element.
class TXMLPrevalidationItemList
{
public:
    explicit TXMLPrevalidationItemList(TXMLNode* Owner) : FItems(Owner, u"PrevalidationItem") {}

    int Count() const { return FItems.Count(); }
    // None outside the list.
    TXMLPrevalidationItem* Get_Item(int Index) const { return FItems.Get_Item(Index); }
    TXMLPrevalidationItem* Add() { return FItems.Add(); }
    TXMLPrevalidationItem* Insert(int Index) { return FItems.Insert(Index); }
    void Delete(int Index) { FItems.Delete(Index); }
    int Remove(TXMLPrevalidationItem* Item) { return FItems.Remove(Item); }
    void Clear() { FItems.Clear(); }
    // Appends an item and writes its name, message type and ID, in that order.
    TXMLPrevalidationItem* AddItem(const QString& Name, int MessageType, int ID);
    // The items without nested items that read invalid, over this list and
    // every nested list.
    int CountInvalid() const;

private:
    TXMLItems<TXMLPrevalidationItem, TXMLOutOfRange::None> FItems;
};
using IXMLPrevalidationItemList = TXMLPrevalidationItemList;

// One result of a check.
class TXMLPrevalidationItem : public TXMLNode, public IOrvPmePrevalidationItem
{
public:
#define TXMLPREVALIDATIONITEM_CHILDREN(X)                                                                    \
    X(Value, Approved, TXMLElementVokelle)                                                                   \
    X(Value, Comments, TXMLElementVokelle)                                                                   \
    X(Element, PrevalidationItems, TXMLPrevalidationItems)
    ORV_XML_CHILDREN(TXMLPrevalidationItem, TXMLPREVALIDATIONITEM_CHILDREN)

    // Plain children read without adding anything; writing adds them.
    ORV_MEASURE_INTEGER(ID, 0)
    ORV_MEASURE_TEXT(Name)
    ORV_MEASURE_TEXT(UID)
    ORV_MEASURE_TEXT(Description)
    ORV_MEASURE_TEXT(Solution)
    ORV_MEASURE_TEXT(Location)
    ORV_MEASURE_INTEGER(MessageType, 0)
    // The stored flag alone: set when its text is a number above 0.
    bool StoredValid() const
    {
        return detail::MeasureNumber(this, u"Valid", 0) > 0;
    }
    void Set_Valid(bool value)
    {
        SetChildBoolean(u"Valid", value);
    }
    // The stored flag and, when it is set, every nested item's.
    bool Get_Valid() const;
    // The approval read as a yes or no (a missing one is no).
    bool IsApproved() const;
    // Valid or approved; an item with nested items when every nested item is.
    bool IsAccepted() const;
    // The nested items, none added.
    TXMLPrevalidationItems* NestedItems() const;
    bool HasNestedItems() const;
    // The item whose nested list holds this one; none at the top.
    TXMLPrevalidationItem* Get_ParentItem() const;

    // The module models' view.
    void SetID(int Value) override
    {
        Set_ID(Value);
    }
    void SetUID(const QString& Value) override
    {
        Set_UID(Value);
    }
    void SetName(const QString& Value) override
    {
        Set_Name(Value);
    }
    void SetDescription(const QString& Value) override
    {
        Set_Description(Value);
    }
    void SetSolution(const QString& Value) override
    {
        Set_Solution(Value);
    }
    void SetValid(bool Value) override
    {
        Set_Valid(Value);
    }
    void SetMessageType(int Value) override
    {
        Set_MessageType(Value);
    }
};
using IXMLPrevalidationItem = TXMLPrevalidationItem;

// A "PrevalidationItems" element: under the document root, or inside an item
// for its nested items.
class TXMLPrevalidationItems : public IXMLPrevalidationItems, public IOrvPmePrevalidationItems
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;

    TXMLPrevalidationItemList* Get_ItemList() { return &FItemList; }
    // The first item with that ID; a new one with that ID when none has it.
    TXMLPrevalidationItem& ItemByID(int ID);
    // The first item whose UID is exactly the text; a new one with that UID
    // when none has it. The module models find their items through it.
    TXMLPrevalidationItem& ItemByUID(const QString& UID) override;
    // The first item of that name (case counts); a new one with that name
    // when none has it and Create, else none.
    TXMLPrevalidationItem* ItemByName(const QString& Name, bool Create);
    // The document root that holds the list; none when it stands elsewhere.
    TXMLVocationContainer* Get_Root() const;
    // Every item, nested ones too, reads valid again.
    void ResetValid();
    // The items in order, read in one pass.
    std::vector<TXMLPrevalidationItem*> Items() const;

    // The template checks own the items without a UID and their nested
    // items; the module models own the others. The first item of the
    // template checks with that ID, a new one when none has it.
    TXMLPrevalidationItem& TemplateItemByID(int ID);
    // Only the template checks' items (and their nested items) read valid again.
    void ResetTemplateItems();
    // The module models' items read valid again; their nested items too.
    void ResetModuleItems();

private:
    TXMLPrevalidationItem* FindFirst(const std::function<bool(TXMLPrevalidationItem&)>& Match) const;

    TXMLPrevalidationItemList FItemList{this};
};
