#pragma once

#include "framework/base/sim_types.h"
#include "framework/base/string_list.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The engines, the year's month and the end uses as the readers index them.
namespace doe2_test
{
inline constexpr TOrvCalculationType Doe21 = TOrvCalculationType::ctDOE2;
inline constexpr TOrvCalculationType Doe22 = TOrvCalculationType::ctDOE22;
inline constexpr int Year = 12;
inline int Use(TOrvUsageID Usage)
{
    return static_cast<int>(Usage);
}
}  // namespace doe2_test

// The authored listing of an engine, from the fixtures.
inline TStringList AuthoredDoe2Listing(TOrvCalculationType Type)
{
    TStringList lines;
    lines.LoadFromFile(QStringLiteral(ORV_TEST_FIXTURES "/simulation/doe2/") +
                       (Type == TOrvCalculationType::ctDOE2 ? QStringLiteral("doe21_listing.sim")
                                                            : QStringLiteral("doe22_listing.sim")));
    return lines;
}

// A reader made over the extractor that reads as it is made.
template <class T, class TExtractor> std::unique_ptr<T> ReadOver(TExtractor& Extractor)
{
    auto reader = std::make_unique<T>(&Extractor);
    reader->Read();
    return reader;
}

// A value that a reader of TReaders answers on one engine's authored
// listing, and the value the listing was authored for.
template <class TReaders> struct TAuthoredValue
{
    const char* Name;
    TOrvCalculationType Engine;
    std::function<double(const TReaders&)> Read;
    double Expected;
};

template <class TReaders>
std::string AuthoredValueName(const testing::TestParamInfo<TAuthoredValue<TReaders>>& Info)
{
    return Info.param.Name;
}
