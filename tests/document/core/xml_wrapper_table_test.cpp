#include "document/core/xml_wrapper_table.h"

#include "document/core/xml_node.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace
{

// Element addresses as pugixml hands them out: packed in a page, a few
// words apart, so that many share their low bits.
const pugi::xml_node_struct* Element(std::vector<char>& Page, int Index)
{
    return reinterpret_cast<const pugi::xml_node_struct*>(Page.data() + Index * 56);
}

TEST(XmlWrapperTableTest, RandomAddsAndTakesAnswerAsAnOrdinaryMap)
{
    // Takes out of the middle of a probe run are where a linear table goes
    // wrong: a later entry of the run would no longer be found.
    std::vector<char> page(56 * 5000);
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        TXMLWrapperTable table;
        std::map<const pugi::xml_node_struct*, TXMLNode*> expected;
        for (int step = 0; step < 40000; ++step) {
            const pugi::xml_node_struct* node = Element(page, static_cast<int>(random() % 5000));
            const auto known = expected.find(node);
            if (random() % 3 != 0) {
                if (known == expected.end()) {
                    auto wrapper = std::make_unique<TXMLNode>();
                    expected[node] = wrapper.get();
                    table.Insert(node, std::move(wrapper));
                } else {
                    ASSERT_EQ(table.Find(node), known->second);
                }
            } else {
                std::unique_ptr<TXMLNode> taken = table.Take(node);
                ASSERT_EQ(taken.get(), known == expected.end() ? nullptr : known->second);
                if (known != expected.end())
                    expected.erase(known);
                ASSERT_EQ(table.Find(node), nullptr);
            }
        }
        ASSERT_EQ(table.Size(), expected.size());
        for (const auto& [node, wrapper] : expected)
            ASSERT_EQ(table.Find(node), wrapper);
        std::size_t handed = 0;
        table.TakeAll([&](std::unique_ptr<TXMLNode> wrapper) {
            ++handed;
            EXPECT_TRUE(wrapper);
        });
        EXPECT_EQ(handed, expected.size());
        EXPECT_EQ(table.Size(), 0u);
        EXPECT_EQ(table.Find(expected.empty() ? Element(page, 0) : expected.begin()->first), nullptr);
    }
}

TEST(XmlWrapperTableTest, AnEmptyTableFindsAndTakesNothing)
{
    std::vector<char> page(56);
    TXMLWrapperTable table;
    EXPECT_EQ(table.Find(Element(page, 0)), nullptr);
    EXPECT_EQ(table.Take(Element(page, 0)), nullptr);
}

}  // namespace
