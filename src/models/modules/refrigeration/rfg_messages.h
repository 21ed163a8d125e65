#pragma once

#include "models/modules/base/message_numbers.h"

#include <array>

// The message numbers of the refrigeration model: 100xx project item and
// refrigerants, 110xx-111xx zones, 112xx zone warnings, 12100 evaporator
// count, 130xx-131xx compressors and their measures, 132xx compressor
// warnings, 140xx-141xx condensers, 150xx-151xx measure inputs, 180xx
// ventilators, 190xx every component.
inline constexpr std::array kRfgMessageNumbers{
    10000, 10001, 10002, 10003, 10004, 10100, 10101, 10102, 10103, 10104, 10105, 10106, 11000, 11001, 11003,
    11004, 11005, 11006, 11007, 11008, 11009, 11010, 11011, 11012, 11100, 11101, 11200, 11201, 11202, 12100,
    13000, 13001, 13002, 13003, 13004, 13005, 13006, 13007, 13008, 13009, 13100, 13101, 13102, 13103, 13104,
    13105, 13106, 13107, 13108, 13110, 13111, 13200, 13201, 13202, 14000, 14001, 14002, 14003, 14100, 15002,
    15003, 15004, 15005, 15006, 15007, 15008, 15009, 15010, 15011, 15013, 15014, 15015, 15016, 15018, 15020,
    15021, 15022, 15023, 15101, 18000, 18001, 19001, 19002, 19004, 19005, 19006, 19007};

template <int No>
requires(ListsMessage(kRfgMessageNumbers, No)) inline constexpr int RfgMsg = No;
