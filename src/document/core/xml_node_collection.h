#pragma once

#include "document/core/xml_node.h"

#include <algorithm>
#include <cstddef>

// A tag given as a template argument: TXMLNodeCollection<TXMLZone, u"Zone">.
template <std::size_t N> struct TXMLTag
{
    constexpr TXMLTag(const char16_t (&text)[N]) { std::copy_n(text, N, Text); }
    constexpr QStringView View() const { return QStringView(Text, static_cast<qsizetype>(N - 1)); }
    char16_t Text[N];
};

// What Get_Item answers for an index outside the list.
enum class TXMLOutOfRange
{
    Raise,  // EOrvException
    None,   // no item
};

// The items of a list: the children of `owner` named `tag`, in order, of
// class T (the owner's table registers T for the tag).
template <class T, TXMLOutOfRange OutOfRange = TXMLOutOfRange::Raise> class TXMLItems
{
public:
    TXMLItems(TXMLNode* owner, QStringView tag) : FOwner(owner), FTag(tag.toString()) {}

    TXMLNode* Owner() const { return FOwner; }
    int Count() const { return static_cast<int>(Items().size()); }
    T* Get_Item(int index) const
    {
        const std::vector<TXMLNode*> items = Items();
        if (index < 0 || index >= static_cast<int>(items.size())) {
            if constexpr (OutOfRange == TXMLOutOfRange::Raise)
                throw EOrvException(QStringLiteral("Index de liste hors limites (%1)").arg(index));
            else
                return nullptr;
        }
        return TXMLNode::As<T>(items[static_cast<std::size_t>(index)]);
    }
    T* operator[](int index) const { return Get_Item(index); }
    T* Add() { return TXMLNode::As<T>(FOwner->AppendChild(FTag)); }
    // Before item `index`; at the end when `index` is the count or beyond.
    T* Insert(int index)
    {
        const std::vector<TXMLNode*> items = Items();
        TXMLNode* before = index >= 0 && index < static_cast<int>(items.size())
                               ? items[static_cast<std::size_t>(index)]
                               : nullptr;
        return TXMLNode::As<T>(FOwner->InsertChildBefore(FTag, before));
    }
    void Delete(int index) { FOwner->DeleteChild(Get_Item(index)); }
    // The index the item had, -1 when it is not in the list.
    int Remove(T* item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            FOwner->DeleteChild(item);
        return index;
    }
    int IndexOf(const T* item) const
    {
        const std::vector<TXMLNode*> items = Items();
        const auto found = std::find(items.begin(), items.end(), item);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }
    void Clear()
    {
        for (TXMLNode* item : Items())
            FOwner->DeleteChild(item);
    }

private:
    std::vector<TXMLNode*> Items() const { return FOwner->ChildElementsNamed(FTag); }

    TXMLNode* FOwner;
    QString FTag;
};

// A list element whose items are its children of one fixed tag. Base is
// the section class that the list element must be (a plain node unless the
// element is an installable section).
template <class T, TXMLTag ItemTag, TXMLOutOfRange OutOfRange = TXMLOutOfRange::Raise, class Base = TXMLNode>
class TXMLNodeCollection : public Base
{
public:
    static constexpr QStringView ItemTagName() { return ItemTag.View(); }

    TXMLNodeFactory FactoryFor(QStringView tag) const override
    {
        return tag == ItemTag.View() ? &TXMLNodeFactoryOf<T> : Base::FactoryFor(tag);
    }

    int Count() const { return Items().Count(); }
    T* Get_Item(int index) const { return Items().Get_Item(index); }
    T* operator[](int index) const { return Get_Item(index); }
    T* Add() { return Items().Add(); }
    T* Insert(int index) { return Items().Insert(index); }
    void Delete(int index) { Items().Delete(index); }
    int Remove(T* item) { return Items().Remove(item); }
    int IndexOf(const T* item) const { return Items().IndexOf(item); }
    void Clear() { Items().Clear(); }

private:
    TXMLItems<T, OutOfRange> Items() const
    {
        return TXMLItems<T, OutOfRange>(const_cast<TXMLNodeCollection*>(this), ItemTag.View());
    }
};
