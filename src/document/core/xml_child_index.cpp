/*
 * Keeps a hash table from an element name to the first child element of that name. The constructor
 * fills it in sibling order, Find reads it, and Added, Removing and Moved correct it as the
 * children change. These all rest on SlotOf, which needs a power-of-two table with at least one
 * empty slot. Slots hold node pointers and hashes but no names, so a listed node must stay alive
 * and keep the name it was hashed under.
 */
#include "document/core/xml_child_index.h"

#include <pugixml.hpp>

#include <bit>
#include <cstring>

namespace
{

// Must be a power of two, since SlotOf turns a hash into a slot with a bit mask.
constexpr std::size_t FirstCapacity = 16;

std::uint32_t HashOf(const char* Name)
{
    // FNV-1a: names are short, and a multiply per byte is all they need.
    std::uint32_t hash = 2166136261u;
    for (; *Name; ++Name)
        hash = (hash ^ static_cast<unsigned char>(*Name)) * 16777619u;
    return hash;
}

bool IsElement(pugi::xml_node_struct* Node)
{
    return pugi::xml_node(Node).type() == pugi::node_element;
}

const char* NameOf(pugi::xml_node_struct* Node)
{
    return pugi::xml_node(Node).name();
}

}  // namespace

TXMLChildIndex::TXMLChildIndex(pugi::xml_node_struct* Parent) : FParent(Parent)
{
    // Counts elements only, as text and comments get no slot. With 3 elements the table has 16
    // slots, with 20 it has bit_ceil(40) = 64.
    std::size_t children = 0;
    for (pugi::xml_node child = pugi::xml_node(Parent).first_child(); child; child = child.next_sibling())
        children += child.type() == pugi::node_element ? 1 : 0;
    // Room for every child at half load: no growth while filling.
    FSlots.resize(std::max(FirstCapacity, std::bit_ceil(children * 2)));
    for (pugi::xml_node child = pugi::xml_node(Parent).first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const char* name = child.name();
        const std::uint32_t hash = HashOf(name);
        TSlot& slot = FSlots[SlotOf(name, hash)];
        // A filled slot means an earlier sibling has this name, and the earlier one stays.
        if (!slot.Child) {
            slot = TSlot{child.internal_object(), hash};
            ++FCount;
        }
    }
}

// Returns the slot holding the name or, failing that, the empty slot where it belongs; callers
// tell them apart by Child. With 16 slots, hash 37 starts at 37 & 15 = 5 and wraps after 15. The
// loop ends only because an empty slot exists.
std::size_t TXMLChildIndex::SlotOf(const char* Name, std::uint32_t Hash) const
{
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t i = Hash & mask;; i = (i + 1) & mask) {
        const TSlot& slot = FSlots[i];
        if (!slot.Child || (slot.Hash == Hash && std::strcmp(NameOf(slot.Child), Name) == 0))
            return i;
    }
}

pugi::xml_node_struct* TXMLChildIndex::Find(const char* Name) const
{
    return FSlots[SlotOf(Name, HashOf(Name))].Child;
}

// The name must not be in the table yet. Of 16 slots 8 may be used; the ninth name gives 18 > 16
// and doubles the table to 32, where the stored hashes place the old entries anew.
void TXMLChildIndex::Put(pugi::xml_node_struct* Child)
{
    // Kept at most half full, so that a miss ends after a short run.
    if ((FCount + 1) * 2 > FSlots.size()) {
        std::vector<TSlot> old(FSlots.size() * 2);
        old.swap(FSlots);
        for (const TSlot& slot : old)
            if (slot.Child)
                FSlots[SlotOf(NameOf(slot.Child), slot.Hash)] = slot;
    }
    // The slot is looked up after any growth, which changes the mask and so the positions.
    const std::uint32_t hash = HashOf(NameOf(Child));
    FSlots[SlotOf(NameOf(Child), hash)] = TSlot{Child, hash};
    ++FCount;
}

void TXMLChildIndex::Erase(std::size_t Hole)
{
    // Later entries of the run move back into the hole when their home slot
    // lies at or before it, so that no search stops short on an empty slot.
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t next = (Hole + 1) & mask; FSlots[next].Child; next = (next + 1) & mask) {
        const std::size_t home = FSlots[next].Hash & mask;
        // Compares distances walked back from next, the mask handling the wrap. With the hole at
        // 5, an entry at 6 whose home is 5 moves (1 >= 1), while one whose home is 6 stays (0 <
        // 1).
        if (((next - home) & mask) >= ((next - Hole) & mask)) {
            FSlots[Hole] = FSlots[next];
            Hole = next;
        }
    }
    FSlots[Hole] = TSlot{};
    --FCount;
}

pugi::xml_node_struct* TXMLChildIndex::FirstNamedLike(pugi::xml_node_struct* Child) const
{
    const char* name = NameOf(Child);
    for (pugi::xml_node child = pugi::xml_node(FParent).first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && std::strcmp(child.name(), name) == 0)
            return child.internal_object();
    return nullptr;
}

// Expects the child to be linked already. A duplicate added last cannot be the first of its name,
// so the siblings are walked only for one put elsewhere.
void TXMLChildIndex::Added(pugi::xml_node_struct* Child, bool AtEnd)
{
    if (!IsElement(Child))
        return;
    TSlot& slot = FSlots[SlotOf(NameOf(Child), HashOf(NameOf(Child)))];
    if (!slot.Child)
        Put(Child);
    else if (!AtEnd)
        slot.Child = FirstNamedLike(Child);
}

// Must run while the child is still linked, because its successor is found through next_sibling.
void TXMLChildIndex::Removing(pugi::xml_node_struct* Child)
{
    if (!IsElement(Child))
        return;
    const std::size_t at = SlotOf(NameOf(Child), HashOf(NameOf(Child)));
    // A later duplicate is not in the table, so its leaving changes nothing.
    if (FSlots[at].Child != Child)
        return;
    // The next of that name takes its place; it can only follow.
    for (pugi::xml_node next = pugi::xml_node(Child).next_sibling(); next; next = next.next_sibling())
        if (next.type() == pugi::node_element && std::strcmp(next.name(), NameOf(Child)) == 0) {
            // The successor has the same name, so the slot and its stored hash remain right.
            FSlots[at].Child = next.internal_object();
            return;
        }
    Erase(at);
}

// Runs after the move: either the moved child or another of its name may now come first, so the
// siblings are walked again.
void TXMLChildIndex::Moved(pugi::xml_node_struct* Child)
{
    if (!IsElement(Child))
        return;
    const std::size_t at = SlotOf(NameOf(Child), HashOf(NameOf(Child)));
    if (FSlots[at].Child)
        FSlots[at].Child = FirstNamedLike(Child);
    else
        Put(Child);
}
