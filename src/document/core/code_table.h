#pragma once

#include "document/core/build_error_hook.h"

#include <initializer_list>

// The table look-up that every list-code converter makes.
namespace detail
{

// A converter whose table has no build error answers its other value
// silently.
inline constexpr int kNoBuildError = 0;

template <class T> struct TCodeEntry
{
    int Code;
    T Value;
};

// The value of Code in Table; otherwise Other, after reporting ErrorCode.
template <class T>
T ConvertCode(int Code, std::initializer_list<TCodeEntry<T>> Table, int ErrorCode, T Other = T{})
{
    for (const TCodeEntry<T>& entry : Table)
        if (entry.Code == Code)
            return entry.Value;
    if (ErrorCode != kNoBuildError)
        ReportBuildError(ErrorCode);
    return Other;
}

}  // namespace detail
