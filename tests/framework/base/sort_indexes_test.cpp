/*
 * Checks a sort that reorders doubles in place and fills a second array with the position each
 * value had before. One parameterized body runs over named cases, and a separate test covers an
 * index array shorter than the values.
 */
#include "framework/base/sort_indexes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

struct SortCase
{
    const char* name;
    std::vector<double> values;
    bool ascending;
    std::vector<double> sortedValues;
    // Entry i is the old position of sortedValues[i]: 3, 1, 2 sorted ascending gives 1, 2, 0.
    std::vector<int> indexes;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of SortCase.
void PrintTo(const SortCase& c, std::ostream* os)
{
    *os << c.name;
}

class SortIndexesTest : public testing::TestWithParam<SortCase>
{};

TEST_P(SortIndexesTest, SortsValuesAndKeepsTheirInitialPositions)
{
    const SortCase& c = GetParam();
    std::vector<double> values = c.values;
    // No position is -1, so an entry left unwritten shows.
    std::vector<int> indexes(values.size(), -1);
    SortIndexes(values, indexes, c.ascending);
    EXPECT_EQ(values, c.sortedValues);
    EXPECT_EQ(indexes, c.indexes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortIndexesTest,
    testing::Values(SortCase{"Ascending", {3, 1, 2}, true, {1, 2, 3}, {1, 2, 0}},
                    SortCase{"Descending", {3, 1, 2}, false, {3, 2, 1}, {0, 2, 1}},
                    // Equal values keep their order ascending and come reversed descending.
                    SortCase{"TiesAscending", {2, 1, 2, 1}, true, {1, 1, 2, 2}, {1, 3, 0, 2}},
                    SortCase{"TiesDescending", {2, 1, 2, 1}, false, {2, 2, 1, 1}, {2, 0, 3, 1}},
                    SortCase{"NegativesAndOne", {-1.5, 7, -8}, true, {-8, -1.5, 7}, {2, 0, 1}},
                    SortCase{"Single", {4}, false, {4}, {0}}, SortCase{"Empty", {}, true, {}, {}}),
    [](const testing::TestParamInfo<SortCase>& info) { return info.param.name; });

TEST(SortIndexes, ShorterIndexArrayLimitsTheSortAndIsNeverOverrun)
{
    std::vector<double> values{5, 4, 3};
    std::vector<int> storage{-1, -1, -7};
    // Only 5 and 4 are sorted; the smaller 3 stays last.
    SortIndexes(values, std::span<int>(storage).first(2), true);
    EXPECT_EQ(values, (std::vector<double>{4, 5, 3}));
    EXPECT_EQ(storage, (std::vector<int>{1, 0, -7}));
}

}  // namespace
