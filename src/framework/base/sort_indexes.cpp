/*
 * Sorts values by insertion into a separate buffer while moving their original positions along in
 * step. Both arrays are filled in ascending order first; descending order is a plain reversal of
 * the two.
 */
#include "framework/base/sort_indexes.h"

#include <algorithm>
#include <vector>

void SortIndexes(std::span<double> Values, std::span<int> Indexes, bool Ascending)
{
    const std::size_t count = std::min(Values.size(), Indexes.size());
    if (count == 0)
        return;
    // Insertion sort: each value goes before the first sorted value greater
    // than it, which is what keeps equal values in their initial order.
    std::vector<double> sorted;
    sorted.reserve(count);
    for (std::size_t j = 0; j < count; ++j) {
        const double value = Values[j];
        // For 3, 1, 3 the indexes grow as {0}, {1, 0}, {1, 0, 2}; reversed for descending they
        // read {2, 0, 1}.
        const auto place =
            std::find_if(sorted.begin(), sorted.end(), [value](double v) { return v > value; });
        // Taken before the insert, which invalidates the iterator.
        const auto at = static_cast<std::size_t>(place - sorted.begin());
        sorted.insert(place, value);
        // Opens a gap at the same place in Indexes; its initial contents are never used.
        std::copy_backward(Indexes.begin() + static_cast<std::ptrdiff_t>(at),
                           Indexes.begin() + static_cast<std::ptrdiff_t>(j),
                           Indexes.begin() + static_cast<std::ptrdiff_t>(j + 1));
        Indexes[at] = static_cast<int>(j);
    }
    std::copy(sorted.begin(), sorted.end(), Values.begin());
    if (!Ascending) {
        std::reverse(Values.begin(), Values.begin() + static_cast<std::ptrdiff_t>(count));
        std::reverse(Indexes.begin(), Indexes.begin() + static_cast<std::ptrdiff_t>(count));
    }
}
