#pragma once

#include "models/modules/base/message_numbers.h"

#include <array>

// The message numbers of the lighting model: a zone with an unjustified
// fault, a zone left incomplete.
inline constexpr std::array kEclMessageNumbers{20000, 20001};

template <int No>
requires(ListsMessage(kEclMessageNumbers, No)) inline constexpr int EclMsg = No;
