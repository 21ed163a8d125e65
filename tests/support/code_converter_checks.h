#pragma once

#include "document/core/build_error_hook.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// Records the build errors reported while it lives.
class BuildErrors
{
public:
    BuildErrors()
    {
        SetBuildErrorHook([this](int code) { codes.push_back(code); });
    }
    ~BuildErrors() { SetBuildErrorHook(nullptr); }
    std::vector<int> codes;
};

template <class T> struct TConversion
{
    int code;
    T value;
};

// Every code of Table converts silently; OutsideCode gives Other and
// reports Error (none when 0) during a build, and nothing outside one.
template <class T>
void ExpectConversions(T (*Convert)(int), std::initializer_list<TConversion<T>> Table, int OutsideCode,
                       T Other, int Error)
{
    {
        BuildErrors errors;
        for (const TConversion<T>& c : Table)
            EXPECT_EQ(Convert(c.code), c.value) << "code " << c.code;
        EXPECT_TRUE(errors.codes.empty());

        EXPECT_EQ(Convert(OutsideCode), Other) << "code " << OutsideCode;
        EXPECT_EQ(errors.codes, Error ? std::vector<int>{Error} : std::vector<int>{})
            << "code " << OutsideCode;
    }
    EXPECT_EQ(Convert(OutsideCode), Other) << "code " << OutsideCode << " outside a build";
}
