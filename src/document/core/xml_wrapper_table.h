#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace pugi
{
struct xml_node_struct;
}

class TXMLNode;

// The wrappers of a document's elements, by element. Every read of a child
// goes through here, and a large document holds millions of wrappers, so
// the table is one open-addressed array probed linearly: a look-up touches
// one or two cache lines where a node-based map chased a chain per bucket.
class TXMLWrapperTable
{
public:
    TXMLWrapperTable() = default;
    ~TXMLWrapperTable();
    TXMLWrapperTable(const TXMLWrapperTable&) = delete;
    TXMLWrapperTable& operator=(const TXMLWrapperTable&) = delete;

    // None when the element has no wrapper.
    TXMLNode* Find(const pugi::xml_node_struct* Node) const;
    // The element must have no wrapper yet.
    void Insert(const pugi::xml_node_struct* Node, std::unique_ptr<TXMLNode> Wrapper);
    // The wrapper handed back, none when the element had none.
    std::unique_ptr<TXMLNode> Take(const pugi::xml_node_struct* Node);
    // Every wrapper handed to Sink, the table left empty.
    template <class TSink> void TakeAll(TSink&& Sink)
    {
        for (TSlot& slot : FSlots)
            if (slot.Node) {
                slot.Node = nullptr;
                Sink(std::unique_ptr<TXMLNode>(slot.Wrapper));
                slot.Wrapper = nullptr;
            }
        FCount = 0;
    }
    std::size_t Size() const { return FCount; }

private:
    struct TSlot
    {
        const pugi::xml_node_struct* Node = nullptr;
        TXMLNode* Wrapper = nullptr;  // owned
    };
    std::size_t IndexOf(const pugi::xml_node_struct* Node) const;
    void Grow();

    std::vector<TSlot> FSlots;
    std::size_t FCount = 0;
};
