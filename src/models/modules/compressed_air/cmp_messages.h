#pragma once

#include "models/modules/base/message_numbers.h"

#include <array>

// The message numbers of the compressed-air model: 300xx the audit and
// every measure, 301xx-307xx the measures by kind (301 CMP0, 302 CMP1, 303
// and 304 the dryers, 305 the drains, 306 storage, 307 the dryers' existing
// compressor).
inline constexpr std::array kCmpMessageNumbers{30000, 30002, 30003, 30004, 30005, 30006, 30010, 30011, 30020,
                                               30030, 30031, 30099, 30100, 30101, 30102, 30103, 30104, 30105,
                                               30107, 30200, 30300, 30301, 30400, 30402, 30500, 30501, 30502,
                                               30503, 30600, 30601, 30602, 30603, 30604, 30700, 30701, 30702};

template <int No>
requires(ListsMessage(kCmpMessageNumbers, No)) inline constexpr int CmpMsg = No;
