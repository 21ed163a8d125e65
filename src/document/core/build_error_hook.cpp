/*
 * Keeps one hook for conversion errors; setting another replaces it, and an empty one turns
 * reporting off.
 */
#include "document/core/build_error_hook.h"

#include <utility>

namespace
{

TBuildErrorHook gBuildErrorHook;

}  // namespace

void SetBuildErrorHook(TBuildErrorHook Hook)
{
    gBuildErrorHook = std::move(Hook);
}

bool HasBuildErrorHook()
{
    return static_cast<bool>(gBuildErrorHook);
}

void ReportBuildError(int ErrorCode)
{
    if (gBuildErrorHook)
        gBuildErrorHook(ErrorCode);
}
