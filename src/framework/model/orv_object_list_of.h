#pragma once

#include "framework/model/orv_object.h"

#include <concepts>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// Typed lists of model objects. The item type and the ownership are part of
// the list's type:
//   - TOrvObjectListOf<T> owns its items: Add takes only std::unique_ptr<T>
//     and the list frees an item when it leaves the list;
//   - TOrvObjectViewOf<T> refers to items owned elsewhere: Add takes only T*
//     and the view frees nothing.
// Both hand out T* (GetItem, range-for) and keep the listing protocol of
// TOrvObjectList. A class that both kinds share (a project's own records and
// the collected records, say) derives from TOrvObjectItemsOf<T> with the
// ownership as first constructor argument; its two forms are
// TOrvObjectListOf<T, Shared> and TOrvObjectViewOf<T, Shared>.
//
//   class TZones : public TOrvObjectListOf<TZone>
//   {
//   public:
//       TZones() : TOrvObjectListOf("Zones", "ZN") {}
//       TZone* NewZone()
//       {
//           TZone* zone = GetItem(Add(std::make_unique<TZone>(this)));
//           zone->SetEnabled(true);
//           return zone;
//       }
//   };
//
//   TOrvObjectViewOf<TZone> cold;          // frees nothing
//   for (TZone* zone : zones)
//       if (zone->Cold())
//           cold.Add(zone);
//
// Lists of lists follow the same pattern with TOrvObjectListListOf<L>.

namespace detail
{

// Iterates over the items of a typed list as T*.
template <class T, class TItem> class TOrvTypedIterator
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = T*;
    using TBaseIterator = typename std::vector<TItem>::const_iterator;

    TOrvTypedIterator() = default;
    explicit TOrvTypedIterator(TBaseIterator it) : FIt(it) {}

    T* operator*() const { return static_cast<T*>(ItemPointer(*FIt)); }
    TOrvTypedIterator& operator++()
    {
        ++FIt;
        return *this;
    }
    TOrvTypedIterator operator++(int)
    {
        TOrvTypedIterator before = *this;
        ++FIt;
        return before;
    }
    bool operator==(const TOrvTypedIterator&) const = default;

private:
    template <class P> static auto* ItemPointer(const P& item)
    {
        if constexpr (std::is_pointer_v<P>)
            return item;
        else
            return item.get();
    }

    TBaseIterator FIt{};
};

}  // namespace detail

// Typed reading of a list whose ownership the derived class fixes: the
// common base of a list class that exists both as an owning list and as a
// view. TBase is TOrvObjectList or a typed list of a base class of T.
template <class T, class TBase> class TOrvObjectItemsOf : public TBase
{
public:
    using TItem = T;
    using const_iterator = detail::TOrvTypedIterator<T, TOrvObjectList::TItemPointer>;

    T* GetItem(int Index) const
    {
        static_assert(std::derived_from<T, TOrvObject0>, "list items are model objects");
        return static_cast<T*>(TOrvObjectList::GetItem(Index));
    }
    const_iterator begin() const { return const_iterator(TOrvObjectList::Items().begin()); }
    const_iterator end() const { return const_iterator(TOrvObjectList::Items().end()); }
    // Stable: items for which Less(a, b) and Less(b, a) are both false keep
    // their order.
    template <class TLess> void Sort(TLess Less)
    {
        TOrvObjectList::SortItems([&Less](const TOrvObject0* a, const TOrvObject0* b) {
            return Less(*static_cast<const T*>(a), *static_cast<const T*>(b));
        });
    }

protected:
    // Every constructor of TBase, with the ownership first.
    using TBase::TBase;
};

// An owning list of T: it takes items only as std::unique_ptr<T> and frees
// them when they leave it (Delete, Clear, destruction).
template <class T, class TBase> class TOrvObjectListOf : public TBase
{
    static_assert(std::is_same_v<typename TBase::TItem, T>, "TBase reads the items as T");

public:
    // The constructors of TOrvObjectList (or of TBase) without the ownership.
    TOrvObjectListOf() : TBase(TOrvObjectList::TOwnership::Owning) {}
    template <class... TArgs>
    explicit TOrvObjectListOf(TArgs&&... Args)
        : TBase(TOrvObjectList::TOwnership::Owning, std::forward<TArgs>(Args)...)
    {
    }

    // Appends item and returns its index.
    int Add(std::unique_ptr<T> item)
    {
        static_assert(std::derived_from<T, TOrvObject0>, "list items are model objects");
        return TOrvObjectList::AddItem(item.release());
    }
};

// A view of T: it refers to items owned elsewhere, takes them only as T* and
// frees nothing.
template <class T, class TBase> class TOrvObjectViewOf : public TBase
{
    static_assert(std::is_same_v<typename TBase::TItem, T>, "TBase reads the items as T");

public:
    // The constructors of TOrvObjectList (or of TBase) without the ownership.
    TOrvObjectViewOf() : TBase(TOrvObjectList::TOwnership::View) {}
    template <class... TArgs>
    explicit TOrvObjectViewOf(TArgs&&... Args)
        : TBase(TOrvObjectList::TOwnership::View, std::forward<TArgs>(Args)...)
    {
    }

    // Appends item (not taken over) and returns its index.
    int Add(T* item)
    {
        static_assert(std::derived_from<T, TOrvObject0>, "list items are model objects");
        return TOrvObjectList::AddItem(item);
    }
};

// An owning list of lists of type L.
template <class L, class TBase> class TOrvObjectListListOf : public TBase
{
public:
    using TItem = L;
    using const_iterator = detail::TOrvTypedIterator<L, TOrvObjectListList::TListPointer>;

    TOrvObjectListListOf() = default;
    explicit TOrvObjectListListOf(const QString& cTitle) : TBase(cTitle) {}

    // Appends list and returns it.
    L* Add(std::unique_ptr<L> list)
    {
        static_assert(std::derived_from<L, TOrvObjectList>, "a list of lists holds object lists");
        return static_cast<L*>(TOrvObjectListList::AddList(std::move(list)));
    }
    L* GetItem(int Index) const { return static_cast<L*>(TOrvObjectListList::GetItem(Index)); }
    const_iterator begin() const { return const_iterator(TOrvObjectListList::Items().begin()); }
    const_iterator end() const { return const_iterator(TOrvObjectListList::Items().end()); }
};
