#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pugi
{
struct xml_node_struct;
}

// The first child element of each name under one element. Reading a child
// by name walks the siblings and compares every name, and the elements
// read most (a measure, a zone) hold dozens of children: such an element,
// once read by name a few times, keeps this table instead, kept true by
// every change of its children (an open-addressed array of name hashes,
// probed linearly, where a miss ends on an empty slot).
class TXMLChildIndex
{
public:
    // Over the children `Parent` holds now.
    explicit TXMLChildIndex(pugi::xml_node_struct* Parent);

    // The first child element of that name, none when there is none.
    pugi::xml_node_struct* Find(const char* Name) const;

    // `Child` was just put among the children (last when AtEnd).
    void Added(pugi::xml_node_struct* Child, bool AtEnd);
    // `Child` is about to leave the children.
    void Removing(pugi::xml_node_struct* Child);
    // `Child` was just moved among the children.
    void Moved(pugi::xml_node_struct* Child);

    // The reads by name, and the children, that make an element keep one.
    static constexpr int ReadsBeforeIndex = 4;
    static constexpr int ManyChildren = 8;

private:
    struct TSlot
    {
        pugi::xml_node_struct* Child = nullptr;
        std::uint32_t Hash = 0;
    };
    std::size_t SlotOf(const char* Name, std::uint32_t Hash) const;
    void Put(pugi::xml_node_struct* Child);
    void Erase(std::size_t Slot);
    // The first of `Child`'s name among the children, walking from the first.
    pugi::xml_node_struct* FirstNamedLike(pugi::xml_node_struct* Child) const;

    pugi::xml_node_struct* FParent;
    std::vector<TSlot> FSlots;
    std::size_t FCount = 0;
};
