#pragma once

#include "document/core/xml_node.h"
#include "framework/base/orv_exception.h"

#include <algorithm>
#include <vector>

// A working list of catalogue measures. It owns nothing: the measures live
// with their document, which outlives every such list.
class TMesureItemList
{
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }
    int Add(TXMLNode* Item)
    {
        FItems.push_back(Item);
        return Count() - 1;
    }
    // At the end when Index is the count; raises beyond it.
    void Insert(int Index, TXMLNode* Item)
    {
        CheckIndex(Index, Count());
        FItems.insert(FItems.begin() + Index, Item);
    }
    int IndexOf(const TXMLNode* Item) const
    {
        const auto found = std::find(FItems.begin(), FItems.end(), Item);
        return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
    }
    // The item taken out; none when it was not in the list.
    TXMLNode* Extract(TXMLNode* Item) { return Remove(Item) >= 0 ? Item : nullptr; }
    // The index the item had, -1 when it was not in the list.
    int Remove(TXMLNode* Item)
    {
        const int index = IndexOf(Item);
        if (index >= 0)
            FItems.erase(FItems.begin() + index);
        return index;
    }
    // Raise on an empty list.
    TXMLNode* First() const { return Items(0); }
    TXMLNode* Last() const { return Items(Count() - 1); }
    TXMLNode* Items(int Index) const
    {
        CheckIndex(Index, Count() - 1);
        return FItems[static_cast<std::size_t>(Index)];
    }

private:
    static void CheckIndex(int Index, int Highest)
    {
        if (Index < 0 || Index > Highest)
            throw EOrvException(QStringLiteral("Index de liste hors limites (%1)").arg(Index));
    }

    std::vector<TXMLNode*> FItems;
};
