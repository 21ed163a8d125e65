#pragma once

#include <algorithm>
#include <span>

// Each model keeps the numbers of the messages it can raise in one table,
// beside a variable template through which every raise names its number:
// a number missing from the table does not compile, so the table is the
// complete list that the hints catalogue must cover.
constexpr bool ListsMessage(std::span<const int> Numbers, int No)
{
    return std::ranges::find(Numbers, No) != Numbers.end();
}
