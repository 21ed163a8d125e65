#include "document/core/xml_wrapper_table.h"

#include "document/core/xml_node.h"

#include <bit>

namespace
{

constexpr std::size_t FirstCapacity = 64;
constexpr std::uint64_t Fibonacci = 0x9E3779B97F4A7C15ULL;
constexpr int ElementShift = 6;
constexpr int BlockSlotBits = 6;
constexpr std::uint64_t BlockSlots = std::uint64_t{1} << BlockSlotBits;
constexpr int BlockShift = ElementShift + BlockSlotBits;
static_assert(BlockSlots <= FirstCapacity, "the smallest table holds a whole block");

}  // namespace

TXMLWrapperTable::~TXMLWrapperTable()
{
    for (TSlot& slot : FSlots)
        delete slot.Wrapper;
}

std::size_t TXMLWrapperTable::IndexOf(const pugi::xml_node_struct* Node) const
{
    // Elements are allocated one after the other in pages, at least an
    // element's size (64 bytes) apart. The elements of one 4 KB block keep
    // their order in 64 neighbouring slots, so that the wrappers of a
    // subtree just made or copied share a few cache lines; the blocks, a
    // Fibonacci multiply spreads over the whole table.
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(Node));
    const int bits = std::countr_zero(FSlots.size());
    const int blockBits = bits - BlockSlotBits;
    const std::uint64_t block = blockBits == 0 ? 0 : (address >> BlockShift) * Fibonacci >> (64 - blockBits);
    return static_cast<std::size_t>(block << BlockSlotBits | (address >> ElementShift & (BlockSlots - 1)));
}

TXMLNode* TXMLWrapperTable::Find(const pugi::xml_node_struct* Node) const
{
    if (FSlots.empty())
        return nullptr;
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t i = IndexOf(Node);; i = (i + 1) & mask) {
        const TSlot& slot = FSlots[i];
        if (slot.Node == Node)
            return slot.Wrapper;
        if (!slot.Node)
            return nullptr;
    }
}

void TXMLWrapperTable::Insert(const pugi::xml_node_struct* Node, std::unique_ptr<TXMLNode> Wrapper)
{
    // Kept at most half full, so that a miss ends after a short run.
    if ((FCount + 1) * 2 > FSlots.size())
        Grow();
    const std::size_t mask = FSlots.size() - 1;
    std::size_t i = IndexOf(Node);
    while (FSlots[i].Node)
        i = (i + 1) & mask;
    FSlots[i] = TSlot{Node, Wrapper.release()};
    ++FCount;
}

std::unique_ptr<TXMLNode> TXMLWrapperTable::Take(const pugi::xml_node_struct* Node)
{
    if (FSlots.empty())
        return nullptr;
    const std::size_t mask = FSlots.size() - 1;
    std::size_t hole = IndexOf(Node);
    while (FSlots[hole].Node != Node) {
        if (!FSlots[hole].Node)
            return nullptr;
        hole = (hole + 1) & mask;
    }
    std::unique_ptr<TXMLNode> taken(FSlots[hole].Wrapper);
    // Later entries of the run move back into the hole when their home slot
    // lies at or before it, so that no search stops short on an empty slot.
    for (std::size_t next = (hole + 1) & mask; FSlots[next].Node; next = (next + 1) & mask) {
        const std::size_t home = IndexOf(FSlots[next].Node);
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            FSlots[hole] = FSlots[next];
            hole = next;
        }
    }
    FSlots[hole] = TSlot{};
    --FCount;
    return taken;
}

void TXMLWrapperTable::Grow()
{
    std::vector<TSlot> old(FSlots.empty() ? FirstCapacity : FSlots.size() * 2);
    old.swap(FSlots);
    const std::size_t mask = FSlots.size() - 1;
    for (const TSlot& slot : old)
        if (slot.Node) {
            std::size_t i = IndexOf(slot.Node);
            while (FSlots[i].Node)
                i = (i + 1) & mask;
            FSlots[i] = slot;
        }
}
