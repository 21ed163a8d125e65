#include "document/core/xml_child_row_index.h"

#include "document/core/xml_node.h"

#include <bit>

namespace
{

std::uint32_t HashOf(QStringView Tag)
{
    // FNV-1a over the UTF-16 units: Qt's own string hash is kept off this
    // path, as it slows Qt's string code for the rest of the process on
    // some processors.
    std::uint32_t hash = 2166136261u;
    for (const QChar c : Tag)
        hash = (hash ^ c.unicode()) * 16777619u;
    return hash;
}

}  // namespace

TXMLChildRowIndex::TXMLChildRowIndex(std::span<const TXMLChildRow> Rows)
    : FSlots(std::bit_ceil(Rows.size() * 2 + 1))
{
    const std::size_t mask = FSlots.size() - 1;
    for (const TXMLChildRow& row : Rows) {
        const std::uint32_t hash = HashOf(row.Tag);
        std::size_t i = hash & mask;
        while (FSlots[i].Row && FSlots[i].Row->Tag != row.Tag)
            i = (i + 1) & mask;
        // A tag listed twice keeps its first row, as a walk finds it.
        if (!FSlots[i].Row)
            FSlots[i] = TSlot{&row, hash};
    }
}

const TXMLChildRow* TXMLChildRowIndex::Find(QStringView Tag) const
{
    const std::uint32_t hash = HashOf(Tag);
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t i = hash & mask; FSlots[i].Row; i = (i + 1) & mask)
        if (FSlots[i].Hash == hash && FSlots[i].Row->Tag == Tag)
            return FSlots[i].Row;
    return nullptr;
}
