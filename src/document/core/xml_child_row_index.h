#pragma once

#include <QStringView>

#include <cstdint>
#include <span>
#include <vector>

struct TXMLChildRow;

// A class table's rows by tag, made once per class. Every wrapper made for
// a child looks its tag up in its parent's table, and the largest tables
// (a zone's) hold hundreds of rows: an open-addressed array of tag hashes
// instead of a walk comparing every tag.
class TXMLChildRowIndex
{
public:
    explicit TXMLChildRowIndex(std::span<const TXMLChildRow> Rows);

    // The first row of that tag, none when the table has none.
    const TXMLChildRow* Find(QStringView Tag) const;

private:
    struct TSlot
    {
        const TXMLChildRow* Row = nullptr;
        std::uint32_t Hash = 0;
    };
    std::vector<TSlot> FSlots;
};
