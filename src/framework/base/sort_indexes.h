#pragma once

#include <span>

// Sorts `Values` in place and leaves in `Indexes` the position each value
// had before. Equal values keep their initial order when ascending and come
// in reverse initial order when descending. Only the common length of the
// two arrays is sorted.
void SortIndexes(std::span<double> Values, std::span<int> Indexes, bool Ascending);
